#ifndef LOCK_IN_QK6120_WINDOW_H
#define LOCK_IN_QK6120_WINDOW_H

#include "display_window_sinks.h"
#include "lock_in_chart_tools.h"
#include "lock_in_command_tools.h"
#include "lock_in_component_tools.h"
#include "lock_in_component_update_type.h"
#include "lock_in_numeric_monitor_tools.h"
#include "lock_in_panel_navigation.h"
#include "lock_in_setup_source.h"
#include "lock_in_status_records.h"
#include "lock_in_windows_auxiliary_tools.h"
#include "numeric_monitor_list.h"
#include "qk6120_commands.h"
#include "qk6120_live_data.h"
#include "qk6120_settings.h"
#include "record_file_control.h"
#include "sample_record_state.h"
#include "status_report_filter.h"
#include "tool_panel_handles.h"
#include "trace_chart.h"

#include <QList>
#include <QModelIndex>
#include <QString>
#include <QVariantList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QAction;
class QEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QResizeEvent;
class QShowEvent;
class SaveFile;
class Ui_lock_in_qk6120_window;

// The page of a connected QK6120 family instrument (QK6120, QK6121, QK6130, QK6131): one group
// of demodulators (types 13 and 15) or two, A and B, chosen with the "CH-1" and "CH-2" view
// buttons (types 14 and 16). A block diagram of the viewed group with its demodulator and
// channel-output pop-ups, four tool pages chosen from the tool bar's button row, and below a
// draggable divider the display area with one or two charts and the numeric monitors. It sends
// nothing while it is built; its widgets follow the instrument through the status reports of the
// data frames. GUI thread only.
class lock_in_qk6120_window : public QWidget,
                              public lock_in_windows_auxiliary_tools,
                              public lock_in_numeric_monitor_tools,
                              public lock_in_chart_tools,
                              public lock_in_component_tools,
                              public lock_in_command_tools,
                              public lock_in_data_sink,
                              public lock_in_setup_source
{
    Q_OBJECT
    Q_INTERFACES(lock_in_data_sink)

public:
    // `group_count` 1 or 2 (anything above 1 counts as two); `instrument_type` 13 to 16.
    lock_in_qk6120_window(QWidget *parent, int group_count, int instrument_type);
    ~lock_in_qk6120_window() override;

    // lock_in_data_sink, on the GUI thread: each ring slot of the data store, oldest first, is
    // one entry of the charts, monitors, record file and status steps.
    void update_display_from_packet(const QVector<int> &ring_entries) override;
    // The entry's counters run on from window to window, as its cadences do; tests start over.
    static void reset_entry_counters();
    // The report filter's counts, too, live for the whole run; tests start over.
    static void reset_report_counts();

    // lock_in_setup_source, on the GUI thread: the input, demodulator, reference and output
    // lines of the settings records (the channel is not used).
    QString configuration_command(lock_in_configuration_part part, int channel) const override;
    QString build_input_configuration_command() const;
    QString build_demodulator_configuration_command() const;
    QString build_reference_configuration_command() const;
    QString build_output_configuration_command() const;

    // The record file's save dialog and failure notice (replaced by tests).
    void set_record_file_chooser(record_file_control::file_chooser chooser);
    void set_record_failure_notice(record_file_control::failure_notice notice);

    // Asks `test` whether the mouse is outside a pop-up, instead of the cursor (tests).
    void set_cursor_outside_test(diagram_popups::cursor_outside_test test);

signals:
    void sned_monitor_numeric_display_signal(QList<double> numeric_display_list);
    void send_compent_display_signal(QList<QVariant> value_list, lock_in_component_update_type update_type);
    void send_chart_range_overload_signal(bool state, QLabel *label_text);
    void send_instrument_command(QString command);

private slots:
    // ---- Tool bar, view buttons, block-diagram buttons (_navigation.cpp) ---------------------
    void on_lock_in_tool_button_clicked();
    void on_reference_tool_button_clicked();
    void on_output_tool_button_clicked();
    void on_sample_tool_button_clicked();
    // "CH-1" and "CH-2" of a two-group window.
    void function_tab_button_handle_slot(bool checked);

    void on_coupling_button_a_clicked();
    void on_gain_button_a_clicked();
    void on_sync_button_a_clicked();
    void on_filter_button_a_clicked();
    void on_slope_mode_button_a_clicked();
    void on_time_constant_button_a_clicked();
    void on_frequency_button_a_clicked();
    void on_phase_button_a_clicked();
    void on_sineout_button_a_clicked();
    void on_sine_out_offset_a_clicked();
    void on_harm_button_a_clicked();
    void on_channel_button_a_clicked();

    // ---- Setting controls and unit menus (_commands.cpp) -------------------------------------
    // Each sends one command text; the twins of a list lead to one setting.
    void on_input_source_different_button_a_clicked();
    void on_grounding_button_a_clicked();
    void on_sineout_switch_button_a_clicked();
    void on_ttl_switch_button_a_clicked();
    void on_input_source_combobox_a_currentIndexChanged(int index);
    void on_input_source_combobox_tab_a_currentIndexChanged(int index);
    void on_grounding_combox_tab_a_currentIndexChanged(int index);
    void on_coupling_combobox_a_currentIndexChanged(int index);
    void on_coupling_combox_tab_a_currentIndexChanged(int index);
    void on_voltage_gain_combobox_a_currentIndexChanged(int index);
    void on_voltage_gain_combobox_tab_a_currentIndexChanged(int index);
    void on_current_gain_combobox_a_currentIndexChanged(int index);
    void on_current_gain_combobox_tab_a_currentIndexChanged(int index);
    void on_reference_source_combox_a_currentIndexChanged(int index);
    void on_reference_source_combobox_tab_a_currentIndexChanged(int index);
    void on_slope_mode_combobox_a_currentIndexChanged(int index);
    void on_slope_mode_combox_tab_a_currentIndexChanged(int index);
    void on_ch_out_source_combox_sub_widget_a_currentIndexChanged(int index);
    void on_ch_out_source_combobox_tab_a_currentIndexChanged(int index);
    void on_ch_out_sensitivity_combox_sub_widget_a_currentIndexChanged(int index);
    void on_ch_out_sensitivity_combox_tab_a_currentIndexChanged(int index);
    void on_sineout_output_mode_combox_tab_a_currentIndexChanged(int index);
    void on_ttl_output_mode_combox_tab_a_currentIndexChanged(int index);
    void on_sync_combobox_a_currentIndexChanged(int index);
    void on_sync_combox_tab_a_currentIndexChanged(int index);
    void on_filter_combobox_a_currentIndexChanged(int index);
    void on_filter_combox_tab_a_currentIndexChanged(int index);
    void on_demo_mode_combox_sub_widget_a_currentIndexChanged(int index);
    void on_demo_mode_combox_tab_a_currentIndexChanged(int index);
    void on_equation_osc_currentIndexChanged(int index);
    void on_equation_osc_tab_currentIndexChanged(int index);
    void on_equation_freq_currentIndexChanged(int index);
    void on_equation_freq_tab_currentIndexChanged(int index);
    void on_time_constant_value_a_editingFinished();
    void on_time_constant_value_tab_a_editingFinished();
    void on_demo_phase_value_edit_a_editingFinished();
    void on_demo_phase_value_edit_tab_a_editingFinished();
    void on_demo_harm_value_edit_sub_widget_a_editingFinished();
    void on_demo_harm_value_edit_tab_a_editingFinished();
    void on_internal_frequency_value_edit_a_editingFinished();
    void on_internal_ref_value_edit_tab_a_editingFinished();
    void on_demo_frequency_value_sub_widget_a_editingFinished();
    void on_demo_frequency_value_tab_a_editingFinished();
    void on_equation_f2_value_editingFinished();
    void on_equation_f2_value_tab_editingFinished();
    void on_equation_a_value_editingFinished();
    void on_equation_a_value_tab_editingFinished();
    void on_equation_b_value_editingFinished();
    void on_equation_b_value_tab_editingFinished();
    void on_auxout_value_sub_widget_a_editingFinished();
    void on_auxout_value_tab_a_editingFinished();
    void on_offset_value_sub_widget_a_editingFinished();
    void on_offset_value_edit_tab_a_editingFinished();
    void on_expand_value_sub_widget_a_editingFinished();
    void on_expand_value_edit_tab_a_editingFinished();
    void on_fix_sineout_value_a_editingFinished();
    void on_fix_sineout_value_tab_a_editingFinished();
    void on_offset_sineout_value_a_editingFinished();
    void on_offset_sineout_value_tab_a_editingFinished();
    // A unit chosen in one of the unit menus: the pair's entry in that unit.
    void lock_in_qk6120_unit_display_slot(QAction *button);

    // ---- Numeric monitors and charts (_monitors.cpp, _charts.cpp) ----------------------------
    void on_numeric_unit_tree_view_doubleClicked(const QModelIndex &index);
    void lock_in_qk6120_numeric_monitor_delte_slot();
    // Every open panel's value from the 54 values of an entry, newest panel first.
    void lock_in_qk6120_numeric_display_slot(QList<double> numeric_display_list);
    void lock_in_qk6120_chart_range_overload_display_slot(bool state, QLabel *label_text);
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
    void lock_in_qk6120_component_display_slot(QList<QVariant> value_list,
                                               lock_in_component_update_type update_type);
    // The demodulator shown, from either selector; with CH-2 viewed index 0 is demodulator 5.
    void on_demo_channel_combox_sub_widget_a_currentIndexChanged(int index);
    void on_demo_channel_combox_tab_a_currentIndexChanged(int index);
    // The output channel shown (its low byte), from either selector.
    void on_ch_out_channel_combox_sub_widget_a_currentIndexChanged(int index);
    void on_ch_out_channel_combobox_tab_a_currentIndexChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Construction, in the order the constructor runs it.
    void apply_drop_shadows();
    void initialize_popups();
    void create_unit_menus();
    void create_default_numeric_monitors();
    void build_numeric_unit_tree();
    void set_up_charts();
    void fill_wave_class_lists();
    void create_tool_bar_handles();
    void connect_own_signals();
    void show_initial_display();
    void connect_view_buttons();

    // Navigation.
    enum popup_id : int { demodulator_popup, channel_output_popup };
    void show_tool_page(int page);
    diagram_window_frame diagram_frame();
    QList<QAbstractButton *> view_buttons() const;
    void lay_out_numeric_monitors();

    // Setting controls: what a command is addressed by, one command sent (false when its text is
    // refused), a choice, a switch, a finished typed value, a value sent, an equation change.
    qk6120::command_context command_context();
    bool send_command(const qk6120::command_rule &rule, const QStringList &values);
    void send_choice(qk6120::choice_setting setting, int index);
    void send_toggle(qk6120::choice_setting setting, quint16 remembered);
    void finish_value_entry(qk6120::value_setting setting, QLineEdit *edit, QPushButton *unit);
    void send_admitted_value(qk6120::value_setting setting, std::optional<double> value, QLineEdit *edit);
    void send_value(qk6120::value_setting setting, double value);
    void send_equation(const std::function<void(qk6120::equation_settings &)> &change);
    void finish_equation_entry(QLineEdit *edit, bool operand_a);
    void send_equation_choice(int index, bool oscillator);
    std::array<QPushButton *, qk6120::unit_menu_count> unit_menu_buttons() const;
    QLineEdit *unit_menu_entry(qk6120::value_setting setting) const;

    // Charts: the trace of chart A or B.
    void choose_chart_quantity(trace_chart &chart, const QString &item);

    // Data entry (_live_data.cpp): one ring entry, its chart sample and its status steps.
    void take_ring_entry(const qk6120::entry_values &entry, const qk6120_status_record &status);
    void add_chart_sample(trace_chart &chart, const qk6120::entry_values &entry, const chart_sample_map &samples);
    void check_chart_range_overload();
    void emit_frequency_state(const qk6120::entry_values &entry);
    void apply_instrument_status(const qk6120_status_record &status);
    void apply_group_input_status(const qk6120_status_record &status, int group);
    void apply_demodulator_status(const qk6120_status_record &status, int demodulator, bool shown);
    void apply_channel_output_status(const qk6120_status_record &status, int output_channel, bool shown);
    void apply_group_output_status(const qk6120_status_record &status, int group);
    void take_pll_lock(const qk6120_status_record &status, int group);
    // One setting of one entry through the report filter; true when taken (then `kept` holds
    // it). A list setting naming no item of its list and a number outside the setting's limits
    // are refused, a real that is no finite number ignored.
    template <typename Kept>
    bool take_item_report(lock_in_component_update_type code, int entry, Kept &kept, quint32 reported,
                          bool *refresh_due);
    template <typename Kept>
    bool take_real_report(lock_in_component_update_type code, int entry, Kept &kept, double reported,
                          bool *refresh_due);
    // False, and the count started again, for a finite number outside the setting's limits.
    bool within_report_limits(lock_in_component_update_type code, int key, double reported);
    void send_taken(lock_in_component_update_type code, const QVariant &value);
    // A setting of the viewed group `group`, shown whenever taken (a real on the count of `entry`).
    void take_group_item(int group, lock_in_component_update_type code, quint16 &kept, quint32 reported);
    template <typename Kept>
    void take_group_real(int group, lock_in_component_update_type code, Kept &kept, double reported, int entry);
    static status_report_filter &report_filter();
    void create_record_file_control();
    void append_record_row(const qk6120::entry_values &entry);

    // The group the view shows (0 A, 1 B) and its record.
    int viewed_group() const { return qk6120::group_of_view(view_choice); }
    qk6120::group_settings &viewed_record() { return groups[std::size_t(viewed_group())]; }
    qk6120::group_settings &record_a() { return groups[0]; }

    // The component display slot's action for each code (none for the codes that change
    // nothing).
    using component_display_row = void (*)(lock_in_qk6120_window &window, const QVariant &value);
    static constexpr int component_display_codes = 43;
    static const std::array<component_display_row, component_display_codes> &component_display_rows();
    void show_component(lock_in_component_update_type code, const QVariant &value);

    // Panel switches.
    void show_input_range_combos(quint16 current);
    void show_reference_source(quint16 source);
    void show_demodulator_mode_panels(quint16 mode);
    void show_equation_f2(quint16 source);
    void show_sine_output_page(quint16 on);
    void show_channel_output_source_panels(quint16 source);
    // Refreshes of a section from the records.
    void select_group_view(int view);
    void show_group_input_settings(int group);
    void show_group_reference_settings(int group);
    void relabel_demodulator_selectors(int group);
    void show_demodulator_settings(quint16 demodulator);
    void select_demodulator_from_selector(int index);
    void show_group_output_settings(int group);
    void show_channel_output(quint16 output);
    void show_channel_output_values(quint16 output);

    std::unique_ptr<Ui_lock_in_qk6120_window> ui;

    // The unit menus, two a pair, in the order of create_unit_menus.
    std::array<QMenu *, qk6120::unit_menu_count> unit_menus{};

    const int group_count;
    const bool two_groups;
    const int instrument_type;
    // 1 "CH-1" or 2 "CH-2"; "All" is never chosen.
    int view_choice = qk6120::view_group_a;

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
    // The demodulator pop-up, then the channel-output pop-up: a press outside closes only the
    // first of them that is open.
    diagram_popups popups;

    // The sample interval and the record file.
    sample_record_state data_record{qk6120::sample_limits};
    static const data_record_format record_format;

    // Process-wide counts of the data entry: entries to the next status steps, entries to the
    // next monitor list below rate 100, record rows to the next write of every pending row.
    static quint16 status_entry_counter;
    static quint16 monitor_entry_counter;
    static quint8 record_row_counter;

    // The settings records: groups A and B, and the channel outputs.
    std::array<qk6120::group_settings, qk6120::group_count> groups{};
    qk6120::output_settings output{};

    friend class tst_qk6120_window;
    friend class tst_qk6120_live_data;
    friend class tst_qk6120_status;
    friend struct status_pass_bench;
    friend class tst_qk6120_commands;
    friend class tst_qk6120_road;
};

#endif
