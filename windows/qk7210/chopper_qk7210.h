#ifndef CHOPPER_QK7210_H
#define CHOPPER_QK7210_H

#include "command_reply_matching.h"
#include "display_window_sinks.h"
#include "lock_in_setup_source.h"
#include "lock_in_panel_navigation.h"
#include "lock_in_windows_auxiliary_tools.h"
#include "qk7210_commands.h"
#include "qk7210_live_data.h"
#include "qk7210_parameters.h"
#include "record_file_control.h"
#include "sample_interval.h"
#include "strip_chart_history.h"
#include "tool_panel_handles.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QAction;
class QEvent;
class QMenu;
class QMouseEvent;
class QResizeEvent;
class QShowEvent;
class QToolButton;
class SaveFile;
class Ui_Chopper_QK7210;

// The page of a connected QK7210 optical chopper: its reference source, internal frequency,
// blade and run mode, the measured chopping frequency as digits, as a bar against the blade's
// full scale and on a chart, and its record file. It hands the link its configuration line when
// the chopper's function is entered. GUI thread only.
class Chopper_QK7210 : public QWidget, public lock_in_setup_source, public lock_in_data_sink
{
    Q_OBJECT
    Q_INTERFACES(lock_in_data_sink)

public:
    explicit Chopper_QK7210(QWidget *parent);
    // Saves the settings file first, while every widget still exists.
    ~Chopper_QK7210() override;

    // "REFE=r;FREQ=f;BLAD=c" from the confirmed settings, without the line end.
    QString build_chopper_configuration_command() const;
    // lock_in_setup_source: the chopper's whole configuration for the chopper section.
    QString configuration_command(lock_in_configuration_part part, int channel) const override;

    // ---- Live data, chart and data recording (chopper_qk7210_live_data.cpp, _chart.cpp,
    // _recording.cpp) ------------------------------------------------------------------------------

    // lock_in_data_sink, on the GUI thread: each ring slot of the data store, oldest first, is one
    // measured frequency.
    void update_display_from_packet(const QVector<int> &ring_entries) override;
    // The digits' cadence runs on from window to window; tests start over.
    static void reset_entry_counters();

    // The record file's save dialog and failure notice (replaced by tests).
    void set_record_file_chooser(record_file_control::file_chooser chooser);
    void set_record_failure_notice(record_file_control::failure_notice notice);

signals:
    void Send_Instrument_Command(QString command);
    // The measured frequency in hertz for the digits and the bar.
    void Send_ChangeFrequency_ProcessBar(double frequency);

public slots:
    // A command line as it was written, with the replies it drew: the answers to this window's
    // own queries in it are applied.
    void lcok_in_windows_object_update_slot_set(QString command_line, QString reply);

private slots:
    void on_Configure_Button_clicked();
    void on_Sample_Button_clicked();

    // ---- Commands (chopper_qk7210_commands.cpp) -------------------------------------------------
    // Each choice sends its setting with the read-back query; the members and the panel follow
    // only the answer.
    void on_ReferenceSource_Combox_Tab_currentIndexChanged(int index);
    void on_BladeType_Combox_Tab_currentIndexChanged(int index);
    void on_RunMode_Combox_Tab_currentIndexChanged(int index);
    void on_Frequency_Value_Tab_editingFinished();
    // The unit menu's choice: the unit taken, the shown number sent in it.
    void frequencyunit_menu_display(QAction *active);

    // The digits and the bar of a measured frequency in hertz.
    void frequency_state_display(double frequency_value);

    // Sample interval, chart zoom, the chart's presses and the record button.
    void on_Sample_Rate_Value_editingFinished();
    void on_Vertical_Button_clicked();
    void on_Auto_Button_clicked();
    void chart_mouse_press_handle(QMouseEvent *event);
    void on_SaveFile_Button_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Set-up, in the order the constructor runs it.
    void initialize_window();
    void load_style_sheet();
    void initialize_unit_menu();
    void initialize_chart_area();
    void initialize_chart();
    void create_zero_marker_button();
    void initialize_tool_bar_buttons();
    void connect_frequency_display();
    void create_save_file();
    void load_settings_file();
    void save_settings_file();

    void show_tool_page(int page);
    diagram_window_frame window_frame();

    // ---- Commands and replies (chopper_qk7210_commands.cpp, _replies.cpp) -----------------------
    // Emits the command of `kind` (qk7210::command_kind) and keeps its queries as pending; sends
    // nothing for a value that may not go into a command line.
    void send_chopper_command(const QString &value, int kind);
    void apply_answer(qk7210::reply_code code, std::optional<double> value);
    void apply_reported_reference(qint64 source);
    void apply_reported_frequency(double hertz);
    void apply_reported_blade_code(std::optional<qint64> code);
    // value x unit hertz in Hz below 1000, else in kHz, with three decimals.
    void show_internal_frequency(double value, double unit);
    // The chart's value axis at ± the blade's full scale.
    void show_blade_range();

    // ---- Live data and chart -------------------------------------------------------------------
    // One measured frequency: a chart point and a record row when the sample interval keeps it,
    // the range label always, the digits and the bar on every fourth.
    void take_measured_frequency(double hertz);
    void show_range_overload(bool overload);
    void set_zoom_mode(bool automatic);

    // ---- Settings file (chopper_qk7210_settings.cpp) --------------------------------------------
    // The members shown, the lists set silently: nothing is sent.
    void apply_chopper_settings();

    std::unique_ptr<Ui_Chopper_QK7210> ui;

    // What the instrument last confirmed (and the unit last chosen).
    qk7210::chopper_parameters parameters;
    QMenu *unit_menu = nullptr;
    pending_queries<qk7210::reply_code> pending_replies;

    tool_panel_handles tool_panel;
    // Share of the window height that the top panel takes at least.
    double process_height_ratio = lock_in_diagram_height_ratio;
    panel_split_drag split_drag;

    QCPGraph *chart_graph = nullptr;
    QToolButton *zero_marker_button = nullptr;
    // Automatic range: the value axis follows the data and the mouse does not move it.
    bool chart_auto_range = false;
    chart_history chart_series{qk7210::chart_classes()};

    ::sample_interval sample_interval = parse_sample_interval(QStringLiteral("0.100"), qk7210::sample_limits);
    ::sample_countdown sample_countdown;

    SaveFile *save_file = nullptr;
    // The record button over the record file (rows written 100 at a time).
    std::unique_ptr<record_file_control> recording;

    // Counts the entries to the next refresh of the digits, for the whole program.
    static quint8 frequency_display_cycle;

    friend class tst_qk7210_window;
    friend class tst_qk7210_commands;
    friend class tst_qk7210_settings;
    friend class tst_qk7210_live_data;
};

#endif
