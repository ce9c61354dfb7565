#ifndef LOCK_IN_QK6160_WINDOW_H
#define LOCK_IN_QK6160_WINDOW_H

#include "display_window_sinks.h"
#include "lock_in_chart_tools.h"
#include "lock_in_command_tools.h"
#include "lock_in_component_tools.h"
#include "lock_in_component_update_type.h"
#include "lock_in_numeric_monitor_tools.h"
#include "lock_in_windows_auxiliary_tools.h"
#include "lock_in_status_records.h"
#include "numeric_monitor_list.h"
#include "qk6160_live_data.h"
#include "qk6160_commands.h"
#include "qk6160_quantities.h"
#include "qk6160_settings.h"
#include "qk6160_status_pass.h"
#include "record_file_control.h"
#include "status_report_filter.h"
#include "sample_record_state.h"
#include "tool_panel_handles.h"
#include "trace_chart.h"

#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QString>
#include <QVariantList>
#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>

class QAbstractButton;
class QAction;
class QComboBox;
class QEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QResizeEvent;
class QShowEvent;
class SaveFile;
class Ui_lock_in_qk6160_window;

// The page of a connected QK6160: a block diagram of the demodulator shown (D1..D4), five tool
// pages chosen from the tool bar's button row, and below a draggable divider the display area
// with two charts and the numeric monitors. It sends nothing while it is built; its widgets
// follow the instrument through the status reports of the data frames. GUI thread only.
class lock_in_qk6160_window : public QWidget,
                              public lock_in_windows_auxiliary_tools,
                              public lock_in_numeric_monitor_tools,
                              public lock_in_chart_tools,
                              public lock_in_component_tools,
                              public lock_in_command_tools,
                              public lock_in_data_sink
{
    Q_OBJECT
    Q_INTERFACES(lock_in_data_sink)

public:
    explicit lock_in_qk6160_window(QWidget *parent);
    ~lock_in_qk6160_window() override;

    // lock_in_data_sink, on the GUI thread: each ring slot of the data store, oldest first, is
    // one entry of the charts, monitors, record file and status steps.
    void update_display_from_packet(const QVector<int> &ring_entries) override;
    // The entry's counters run on from window to window, as its cadences do; tests start over.
    static void reset_entry_counters();
    // The report filter's counts, too, live for the whole run; tests start over.
    static void reset_report_counts();

    // The record file's save dialog and failure notice (replaced by tests).
    void set_record_file_chooser(record_file_control::file_chooser chooser);
    void set_record_failure_notice(record_file_control::failure_notice notice);

    // Where the mouse is (global), for closing the channel-output pop-up on a press outside it;
    // the cursor's position unless replaced (tests).
    using cursor_position_source = std::function<QPoint()>;
    void set_cursor_position_source(cursor_position_source source);

signals:
    void sned_monitor_numeric_display_signal(QList<qreal> numeric_display_list);
    void sned_adc_range_display_signal(QList<qreal> adc_range_display_list, quint16 channel);
    void send_compent_display_signal(QList<QVariant> value_list, lock_in_component_update_type update_type,
                                     quint16 channel);
    void send_chart_range_overload_signal(bool state, QLabel *label_text);
    void send_instrument_command(QString command);
    void send_sweeper_parameters_update_display_signal(double set_value, uchar data_type);

public slots:
    // A value the sweeper window has set on the instrument.
    void function_callback_data_display_update(double set_value, uchar data_type);

private slots:
    // ---- Tool bar, demodulator selection, block-diagram buttons (_navigation.cpp) ---------
    void on_lock_in_tool_button_clicked();
    void on_reference_tool_button_clicked();
    void on_output_tool_button_clicked();
    void on_demodulator_tool_button_clicked();
    void on_sample_tool_button_clicked();
    // The four demodulator buttons of the block diagram.
    void function_tab_button_handle_slot(bool checked);
    void on_demodulator_channel_combox_tab_a_currentIndexChanged(int index);
    void on_unwrapp_combox_tab_a_currentIndexChanged(int index);

    void on_impedance_button_a_clicked();
    void on_coupling_button_a_clicked();
    void on_gain_button_a_clicked();
    void on_filter_button_a_clicked();
    void on_sync_button_a_clicked();
    void on_slope_mode_button_a_clicked();
    void on_reference_range_button_a_clicked();
    void on_phase_button_a_clicked();
    void on_time_constant_button_a_clicked();
    void on_harm_button_a_clicked();
    void on_sineout_button_a_clicked();
    void on_add_sineout_button_a_clicked();
    void on_frequency_button_a_clicked();
    void on_channel_button_a_clicked();

    // ---- Setting controls and unit menus (_commands.cpp) -------------------------------------
    // Each sends one command; the twins of a list lead to one handler per setting.
    void on_auto_range_button_a_clicked();
    void on_auto_offset_button_a_clicked();
    void on_different_swtich_button_a_clicked();
    void on_sineout_switch_button_a_clicked();
    void on_demo_select_combobox_a_currentIndexChanged(int index);
    void on_demodulator_select_combox_tab_a_currentIndexChanged(int index);
    void on_intput_combobox_tab_a_currentIndexChanged(int index);
    void on_impedance_combobox_a_currentIndexChanged(int index);
    void on_impedance_combox_tab_a_currentIndexChanged(int index);
    void on_coupling_combobox_a_currentIndexChanged(int index);
    void on_coupling_combox_tab_a_currentIndexChanged(int index);
    void on_gain_combobox_a_currentIndexChanged(int index);
    void on_gain_combox_tab_a_currentIndexChanged(int index);
    void on_adc_combobox_a_currentIndexChanged(int index);
    void on_adc_combox_tab_a_currentIndexChanged(int index);
    void on_sync_combobox_a_currentIndexChanged(int index);
    void on_sync_combox_tab_a_currentIndexChanged(int index);
    void on_filter_combobox_a_currentIndexChanged(int index);
    void on_filter_combox_tab_a_currentIndexChanged(int index);
    void on_reference_source_combox_a_currentIndexChanged(int index);
    void on_reference_source_combox_tab_a_currentIndexChanged(int index);
    void on_ref_in_select_combobox_a_currentIndexChanged(int index);
    void on_ref_in_select_combox_tab_a_currentIndexChanged(int index);
    void on_slope_mode_combobox_a_currentIndexChanged(int index);
    void on_slope_mode_combox_tab_a_currentIndexChanged(int index);
    void on_reference_range_combobox_a_currentIndexChanged(int index);
    void on_reference_range_combox_tab_a_currentIndexChanged(int index);
    void on_sineout_output_mode_combox_tab_a_currentIndexChanged(int index);
    void on_sineout_unit_combobox_a_currentIndexChanged(int index);
    void on_sineout_unit_combox_tab_a_currentIndexChanged(int index);
    void on_sineout_impedance_combobox_a_currentIndexChanged(int index);
    void on_sineout_impedance_combox_tab_a_currentIndexChanged(int index);
    void on_ch_out_source_combox_sub_widget_a_currentIndexChanged(int index);
    void on_ch_out_source_combox_tab_a_currentIndexChanged(int index);
    void on_ch_out_sensitivity_combox_sub_widget_a_currentIndexChanged(int index);
    void on_ch_out_sensitivity_combox_tab_a_currentIndexChanged(int index);
    void on_ch_out_mode_combox_sub_widget_a_currentIndexChanged(int index);
    void on_ch_out_mode_combox_tab_a_currentIndexChanged(int index);
    // The channel output shown (its low byte), on both selectors.
    void on_ch_out_channel_combox_sub_widget_a_currentIndexChanged(int index);
    void on_ch_out_channel_combox_tab_a_currentIndexChanged(int index);
    void on_time_constant_value_a_editingFinished();
    void on_time_constant_value_tab_a_editingFinished();
    void on_phase_value_a_editingFinished();
    void on_phase_value_tab_a_editingFinished();
    void on_internal_frequency_value_a_editingFinished();
    void on_internal_frequency_value_tab_a_editingFinished();
    void on_harm_value_a_editingFinished();
    void on_harmonic_value_tab_a_editingFinished();
    void on_add_sineout_value_a_editingFinished();
    void on_add_sineout_value_tab_a_editingFinished();
    void on_fix_sineout_value_a_editingFinished();
    void on_fix_sineout_value_tab_a_editingFinished();
    void on_auxout_value_sub_widget_a_editingFinished();
    void on_auxout_value_tab_a_editingFinished();
    void on_offset_value_sub_widget_a_editingFinished();
    void on_offset_value_tab_a_editingFinished();
    void on_expand_value_sub_widget_a_editingFinished();
    void on_expand_value_tab_a_editingFinished();
    // A unit chosen in one of the unit menus: the setting's block-diagram number in that unit.
    void lock_in_qk6160_unit_display_slot(QAction *button);

    // ---- Numeric monitors and charts (_monitors.cpp, _charts.cpp) --------------------------
    void on_numeric_unit_tree_view_doubleClicked(const QModelIndex &index);
    void lock_in_qk6160_numeric_monitor_delte_slot();
    void lock_in_qk6160_chart_range_overload_display_slot(bool state, QLabel *label_text);
    void on_chart_vertical_button_a_clicked();
    void on_chart_vertical_button_b_clicked();
    void on_chart_auto_button_a_clicked();
    void on_chart_auto_button_b_clicked();
    void on_chart_display_wave_class_combobox_a_currentIndexChanged(const QString &item);
    void on_chart_display_wave_class_combobox_b_currentIndexChanged(const QString &item);

    // ---- Sample interval and record file (_recording.cpp) -----------------------------------
    void on_sample_rate_value_tab_editingFinished();
    void on_save_file_button_tab_clicked();

    // ---- Component display and refreshes (_component_display.cpp) ---------------------------
    void lock_in_qk6160_component_display_slot(QList<QVariant> value_list,
                                               lock_in_component_update_type update_type, quint16 channel);
    void lock_in_qk6160_numeric_display_slot(QList<qreal> numeric_display_list);
    void lock_in_qk6160_adc_range_display_slot(QList<qreal> adc_range_display_list, quint16 channel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Construction, in the order the constructor runs it.
    void apply_drop_shadows();
    void initialize_channel_output_popup();
    void create_unit_menus();
    void create_default_numeric_monitors();
    void build_numeric_unit_tree();
    void set_up_charts();
    void create_tool_bar_handles();
    void connect_own_signals();
    void show_initial_indicators();
    void connect_demodulator_buttons();

    // Tool bar and demodulator selection.
    void show_tool_page(int page);
    QList<QAbstractButton *> demodulator_buttons() const;
    // Checks the demodulator's button, sets the tool page's list silently and shows it.
    void mark_demodulator(int demodulator);
    void select_demodulator(quint16 demodulator);
    bool cursor_outside(QWidget *widget) const;
    void lay_out_numeric_monitors();

    // Setting controls: the selection a command is addressed by, one command sent (false when
    // its channel is out of range), a choice, a finished typed value, a number sent in a unit.
    qk6160::command_context command_context() const;
    bool send_setting(const qk6160::command_rule &rule, const QStringList &values);
    void send_choice(qk6160::choice_setting setting, int index);
    void finish_value_entry(qk6160::value_setting setting, QLineEdit *edit, QPushButton *unit);
    bool send_typed_value(qk6160::value_setting setting, QLineEdit *edit, double scale);
    QLineEdit *diagram_value_edit(qk6160::value_setting setting) const;
    std::array<QPushButton *, qk6160::unit_menu_count> unit_menu_buttons() const;

    // Charts: the trace of chart A or B.
    void choose_chart_quantity(trace_chart &chart, const QString &item);

    // Data entry (_live_data.cpp): one ring entry, its chart sample and its status steps.
    void take_ring_entry(qk6160::entry_values entry, const qk6160_status_record &status);
    void unwrap_packet_phases(qk6160::entry_values &entry);
    void check_chart_range_overload();
    void emit_adc_range(const qk6160_status_record &status);
    void emit_frequency_and_pll_state(const qk6160::entry_values &entry, const qk6160_status_record &status);
    void apply_instrument_status(const qk6160_status_record &status);
    // One setting of one entry through the report filter; true when taken (then `kept` holds it).
    template <typename Kept, typename Reported>
    bool take_report(lock_in_component_update_type code, int entry, Kept &kept, Reported reported);
    // A list setting shown in `views` while its entry is `shown`: a value naming no item of its
    // list is refused and starts the count again; it counts while one of the views strays
    // (status_report_filter::take_list).
    template <typename Kept>
    bool take_list_report(lock_in_component_update_type code, int entry, Kept &kept, quint32 reported, bool shown,
                          std::initializer_list<const QComboBox *> views);
    bool take_input_range(int input, quint8 reported, bool shown);
    void apply_status_sections(const qk6160_status_record &status, const qk6160::shown_selection &shown);
    void apply_input_status(const qk6160_status_record &status, int input, bool shown);
    void apply_demodulator_status(const qk6160_status_record &status, int demodulator, bool shown);
    void apply_reference_status(const qk6160_status_record &status, int reference, bool shown);
    void apply_sine_output_status(const qk6160_status_record &status, int output, bool shown);
    void apply_channel_output_status(const qk6160_status_record &status, int output, bool shown);
    static status_report_filter &report_filter();
    void create_record_file_control();
    void append_record_row(const qk6160::entry_values &entry);

    // The component display slot's action for each code (none for the codes that change
    // nothing); sine output codes act only for the selected sine output.
    struct component_display_row
    {
        void (*show)(lock_in_qk6160_window &window, const QVariant &value) = nullptr;
        bool sine_output = false;
    };
    static constexpr int component_display_codes = 43;
    static const std::array<component_display_row, component_display_codes> &component_display_rows();
    void show_component(lock_in_component_update_type code, const QVariant &value, quint16 channel);

    // Refreshes of a section from the remembered values.
    void show_signal_input_settings(quint16 input);
    void show_reference_input_settings(quint16 reference);
    void show_reference_source(quint16 source);
    void show_reference_settings(quint16 reference);
    void show_demodulator_settings(quint16 demodulator);
    void select_sine_output(quint16 output);
    void show_channel_output(quint16 output);
    void show_channel_output_source_panels(quint16 source);

    std::unique_ptr<Ui_lock_in_qk6160_window> ui;

    // The unit menus of the value fields, in the order of create_unit_menus.
    std::array<QMenu *, qk6160::unit_menu_count> unit_menus{};

    std::unique_ptr<numeric_monitor_list> numeric_monitors;
    trace_chart chart_trace_a;
    trace_chart chart_trace_b;

    // The tool bar's handles (collapsed or not), the divider's drag and the block diagram's
    // share of the window height (396 / 730 in single precision).
    struct panel_layout_state
    {
        tool_panel_handles tool_bar;
        panel_split_drag divider;
        double divider_ratio = 0.5424657464027405;
    };
    panel_layout_state panel_layout;

    // The sample interval and the record file.
    sample_record_state data_record{qk6160::sample_limits};
    static const data_record_format record_format;

    // Process-wide counts of the data entry: entries to the next status steps, chart samples to
    // the next monitor list, record rows to the next block.
    static quint16 status_entry_counter;
    static quint16 monitor_sample_counter;
    static quint8 record_row_counter;

    quint16 selected_demodulator = 0;
    quint16 selected_sine_output = 0;
    quint16 phase_unwrapping = 0;
    qk6160::remembered_settings remembered;

    cursor_position_source cursor_position;

    friend class tst_qk6160_window;
    friend class tst_qk6160_live_data;
    friend class tst_qk6160_commands;
    friend class tst_qk6160_status;
    friend class tst_qk6160_road;
    friend struct status_pass_bench;
};

#endif
