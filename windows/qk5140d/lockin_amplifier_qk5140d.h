#ifndef LOCKIN_AMPLIFIER_QK5140D_H
#define LOCKIN_AMPLIFIER_QK5140D_H

#include "display_window_sinks.h"
#include "lock_in_setup_source.h"
#include "qk5140d_display_options.h"
#include "qk5140d_parameters.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class QEvent;
class QLabel;
class QResizeEvent;
class QShowEvent;
class QToolButton;
class SaveFile;
class Ui_lockin_amplifier_qk5140d;

// The page of a connected QK5140D, the dual-channel lock-in: every setting twice, for channel A
// and channel B, on a drawn signal-path page per channel and on the tool pages, plus the two
// analogue outputs; two charts and the numeric monitors below. It sends each change as a
// channel-suffixed command and reads no reply: the panels follow the settings the instrument
// reports in its frames. It hands the link its nine configuration lines when the lock-in
// function is first entered. GUI thread only.
class lockin_amplifier_qk5140d : public QWidget, public lock_in_setup_source, public lock_in_data_sink
{
    Q_OBJECT
    Q_INTERFACES(lock_in_data_sink)

public:
    explicit lockin_amplifier_qk5140d(QWidget *parent);
    // Saves the settings file first, while every widget still exists.
    ~lockin_amplifier_qk5140d() override;

    // ---- Configuration lines (lockin_amplifier_qk5140d_configuration.cpp) ----------------------
    // ";"-terminated items, no line end; they read the parameter block only. Channel 0 is A, 1 B.
    QString build_input_configuration_command(short channel) const;
    QString build_reference_configuration_command(short channel) const;
    QString build_sineout_configuration_command(short channel) const;
    // Both outputs in one line.
    QString build_output_configuration_command() const;
    QString build_demodulator_configuration_command(short channel) const;

    // lock_in_setup_source: input, reference, sine out and demodulator of channel 0 or 1, the
    // output line with no_channel; any other part or channel gives an empty text.
    QString configuration_command(lock_in_configuration_part part, int channel) const override;

    // ---- Data entry (lockin_amplifier_qk5140d_live_data.cpp) -----------------------------------
    // lock_in_data_sink, on the GUI thread: the data store's ring slots, oldest first.
    void update_display_from_packet(const QVector<int> &ring_entries) override;

signals:
    void Send_Instrument_Command(QString command);
    void Send_Display_Change_State(int integer_parameter, double double_parameter, short channel_parameter,
                                   display_changeparameters_qk5140d_enum Option);
    void Send_Frequencystate_A_Display(double frequency);
    void Send_Frequencystate_B_Display(double frequency);
    void Send_Input_Overload_A_State(bool state);
    void Send_Input_Overload_B_State(bool state);
    void Send_Gain_Overload_A_State(bool state);
    void Send_Gain_Overload_B_State(bool state);
    void Send_PLL_A_State(bool state);
    void Send_PLL_B_State(bool state);
    void Send_Chart_Range_Check_Display(bool state, QLabel *label);
    void Send_Numericvalue_Flush(qk5140d_numeric_values values);
    void Send_Sweeper_Parameters_Update_Display(double set_value, uchar data_type);

public slots:
    // A value the sweeper or the PID window has set in the instrument.
    void function_callback_data_display_update(double set_value, uchar data_type);

private slots:
    // ---- Targets of the window's own signals -------------------------------------------------
    void dynamic_flush_display(int integer_parameter, double double_parameter, short channel_parameter,
                               display_changeparameters_qk5140d_enum option);
    void frequency_state_a_display(double frequency);
    void frequency_state_b_display(double frequency);
    void input_overload_state_a_display(bool state);
    void input_overload_state_b_display(bool state);
    void gain_overload_state_a_display(bool state);
    void gain_overload_state_b_display(bool state);
    void pll_state_a_display(bool state);
    void pll_state_b_display(bool state);
    void chart_range_overloadstate_display(bool state, QLabel *label);
    void dynamic_numericvalue_display(qk5140d_numeric_values values);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // ---- Set-up, in the order the constructor runs it (lockin_amplifier_qk5140d.cpp) ------------
    void init_window();
    void load_window_style_sheet();
    void set_zoom_button_icons();
    void init_signal_path_pages();
    void connect_channel_a_fields();
    void connect_channel_b_fields();
    void connect_own_signals();
    void attach_button_shadows(int channel);
    void attach_popup_shadows(int channel);
    void build_unit_menus(int channel);
    void place_popups();
    void init_charts();
    void setup_chart(int chart);
    void create_zero_marker(int chart);
    void init_numeric_monitors();
    void init_tool_bar();
    void create_tool_area_handles();
    void create_record_writer();
    void build_numeric_unit_tree();
    void load_settings_file();
    void save_settings_file();
    void toggle_chart(int chart);
    void show_initial_lamps();

    // ---- Command senders (lockin_amplifier_qk5140d_commands.cpp) --------------------------------
    // Each emits one item: the mnemonic of its type with the channel number, the second text
    // where the item has one, and the value text as it is ("SENSD2,5"). Nothing for a type
    // outside the table, for sine-out type 0, or for a text that may not go into a command line.
    void send_input_command(short channel, const QString &value, unsigned type);
    void send_reference_command(short channel, const QString &value, unsigned type);
    void send_sineout_command(short channel, const QString &value, unsigned type);
    void send_output_command(short channel, const QString &value, const QString &second, int type);
    void send_demodulator_command(short channel, const QString &value, const QString &second, int type);
    void send_item(const char *mnemonic, const QString &channel_text, const QString &value);

    std::unique_ptr<Ui_lockin_amplifier_qk5140d> ui;

    // The settings the panels show, per channel (0 = A, 1 = B), and the two outputs.
    qk5140d::parameter_block parameters;

    // Per chart (0 = A, 1 = B): the "OSC" marker beside its value axis.
    std::array<QToolButton *, qk5140d::channel_count> zero_marker{};

    // The data record writer, a child of the window.
    SaveFile *record_writer = nullptr;

    friend class tst_qk5140d_window;
};

#endif
