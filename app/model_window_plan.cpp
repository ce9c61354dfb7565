/*
 * Describes, for each instrument type, what a connection builds. A plan lists the model windows
 * with their constructor arguments, the signal-slot pairs between them and the reply slots fed by
 * the communication thread. It also gives the launcher set, the first function page and the
 * deletion order. A table indexed by model_window_kind ties each kind to a global instance
 * pointer, a class name and its command signal signature. MainWindow reads plans and these lookups
 * to build and tear down a window set, and function_page_index maps a function to its page.
 */
#include "model_window_plan.h"

#include <array>

// One global pointer per kind, reached through model_window_instance; MainWindow sets it on
// creation and clears it before deletion.
QWidget *lockin_amplifier_qk5230_instance = nullptr;
QWidget *lockin_amplifier_qk5140_instance = nullptr;
QWidget *lockin_amplifier_qk5140d_instance = nullptr;
QWidget *chopper_qk7210_instance = nullptr;
QWidget *lockin_amplifier_60m_instance = nullptr;
QWidget *lockin_amplifier_pxie_instance = nullptr;
QWidget *lock_in_qk6160_window_instance = nullptr;
QWidget *lock_in_qk6120_window_instance = nullptr;
QWidget *oscilloscope_instance = nullptr;
QWidget *frequency_analyser_instance = nullptr;
QWidget *scope_instance = nullptr;
QWidget *fft_instance = nullptr;
QWidget *pid_control_window_instance = nullptr;
QWidget *new_pid_control_window_instance = nullptr;
QWidget *sweeper_window_instance = nullptr;

namespace {

using kind = model_window_kind;

// One row for each kind: where its global pointer lives, the class name a placeholder copies as
// its object name, and the signal MainWindow connects to the communication thread.
struct kind_description
{
    QWidget **instance;
    const char *class_name;
    const char *command_signal;
};

// description() indexes this array by the kind's numeric value, so the rows must stay in
// model_window_kind order.
const std::array<kind_description, model_window_kind_count> descriptions{{
    {&lockin_amplifier_qk5230_instance, "Lockin_amplifier_qk5230", "Send_Instrument_Command(QString)"},
    {&lockin_amplifier_qk5140_instance, "lockin_amplifier_QK5140", "Send_Instrument_Command(QString)"},
    {&lockin_amplifier_qk5140d_instance, "lockin_amplifier_qk5140d", "Send_Instrument_Command(QString)"},
    {&chopper_qk7210_instance, "Chopper_QK7210", "Send_Instrument_Command(QString)"},
    {&lockin_amplifier_60m_instance, "Lockin_Amplifier_60M", "Send_Instrument_Command(QString)"},
    {&lockin_amplifier_pxie_instance, "Lockin_Amplifier_PXIE", "instrument_command_send(QString)"},
    {&lock_in_qk6160_window_instance, "lock_in_qk6160_window", "send_instrument_command(QString)"},
    {&lock_in_qk6120_window_instance, "lock_in_qk6120_window", "send_instrument_command(QString)"},
    {&oscilloscope_instance, "Oscilloscope", "Send_Instrument_Command(QString)"},
    {&frequency_analyser_instance, "FrequencyAnalyser", "Send_Instrument_Command(QString)"},
    {&scope_instance, "scope", "scope_command_signal_send(QString)"},
    {&fft_instance, "fft", "scope_command_signal_send(QString)"},
    {&pid_control_window_instance, "PID_Control_Window", "Send_Instrument_Command(QString)"},
    {&new_pid_control_window_instance, "new_pid_control_window", "Send_Instrument_Command(QString)"},
    {&sweeper_window_instance, "sweeper_window", "Send_Instrument_Command(QString)"},
}};

// No range check is made; the kind must be below model_window_kind_count.
const kind_description &description(kind k)
{
    return descriptions[std::size_t(k)];
}

// Signatures without the prefix that connect_by_name adds. They must match the declared signatures
// exactly, parameter types included.
const char lockin_push[] = "Send_Lockin_Parameters_Update_Display(double,uchar)";
const char sweeper_push[] = "Send_Sweeper_Parameters_Update_Display(double,uchar)";
const char pxie_sweeper_push[] = "sweeper_parameters_update_display_send(double,uchar)";
const char qk6160_sweeper_push[] = "send_sweeper_parameters_update_display_signal(double,uchar)";
const char push_slot[] = "function_callback_data_display_update(double,uchar)";
const char scope_sync_to_fft[] = "scope_configure_sync_fft_signal_send(QList<quint32>)";
const char fft_sync_to_scope[] = "scope_configure_sync_osci_signal_send(QList<quint32>)";
const char sync_slot[] = "scope_configure_sync_flush_slot(QList<quint32>)";
const char hub_answer[] = "chunk_configure_data_analysis_answer_send(QString,int,QString)";
// Slot names without parameters; connect_replies appends (QString,QString) or (QString), depending
// on which one the window declares.
const char lock_in_reply[] = "lcok_in_windows_object_update_slot_set";
const char sweeper_reply[] = "sweeper_flush_configure_display_handle";
const char pid_reply[] = "pid_callback_display_process";
const char scope_reply[] = "config_status_update_set_slot";

// Only instrument_type is set; every other field keeps its model_window_arguments default.
model_window_arguments for_type(int type)
{
    model_window_arguments arguments;
    arguments.instrument_type = type;
    return arguments;
}

model_window_arguments sweeper_arguments(int type, bool flag)
{
    model_window_arguments arguments = for_type(type);
    arguments.sweeper_flag = flag;
    return arguments;
}

model_window_arguments pxie_arguments(int channels, double maximum_frequency, bool link_is_tcp)
{
    model_window_arguments arguments;
    arguments.channel_count = channels;
    // The lower bound is the same for every pxie window; only the upper bound varies.
    arguments.minimum_frequency = 1e-6;
    arguments.maximum_frequency = maximum_frequency;
    arguments.link_is_tcp = link_is_tcp;
    return arguments;
}

// The PC-side PID and the sweeper exchange parameters with the model window.
QVector<model_window_pair> lock_in_pairs(kind panel, kind pid, const char *panel_push)
{
    // The PID window and the sweeper both push lockin_push into the panel's push_slot, and the
    // panel pushes panel_push into the sweeper. Each pair is made once both of its windows exist.
    return {{pid, lockin_push, panel, push_slot},
            {kind::sweeper, lockin_push, panel, push_slot},
            {panel, panel_push, kind::sweeper, push_slot}};
}

// type indexes both tables directly, so the instrument constants must fall within 0..3; entry 0
// pairs the qk5230 panel with function_none.
model_window_plan qk5230_to_qk5140d(int type)
{
    static const std::array<kind, 4> panels{kind::qk5230, kind::qk5230, kind::qk5140, kind::qk5140d};
    static const std::array<control_interface_serialnum, 4> functions{
        function_none, function_qk5230_panel, function_qk5140_panel, function_qk5140d_panel};
    const kind panel = panels[std::size_t(type)];
    model_window_plan plan;
    // Only type 3, the qk5140d row in the tables, gets a sweeper flag of true.
    plan.windows = {{panel, {}}, {kind::pid_control, for_type(type)}, {kind::sweeper, sweeper_arguments(type, type == 3)}};
    plan.pairs = lock_in_pairs(panel, kind::pid_control, sweeper_push);
    // The qk5140d panel gets no reply connection, while the sweeper's reply is connected for every
    // type here.
    if (type != instrument_qk5140d)
        plan.replies.append({panel, lock_in_reply});
    plan.replies.append({kind::sweeper, sweeper_reply});
    plan.launcher_set = 1;
    plan.function = functions[std::size_t(type)];
    plan.deletion_order = {panel, kind::pid_control, kind::sweeper};
    return plan;
}

model_window_plan qk6151_family(int type, bool link_is_tcp)
{
    model_window_plan plan;
    // MainWindow inserts the windows into the page stack in this order, so the list order fixes
    // their page positions.
    plan.windows = {{kind::lockin_60m, {}},
                    {kind::oscilloscope, for_type(type)},
                    {kind::frequency_analyser, for_type(type)},
                    {kind::pid_control, for_type(type)},
                    {kind::sweeper, sweeper_arguments(type, !link_is_tcp)}};
    plan.pairs = lock_in_pairs(kind::lockin_60m, kind::pid_control, sweeper_push);
    plan.replies = {{kind::sweeper, sweeper_reply}};
    plan.launcher_set = 3;
    plan.function = function_qk6151_panel;
    plan.deletion_order = {kind::lockin_60m, kind::oscilloscope, kind::frequency_analyser, kind::pid_control,
                           kind::sweeper};
    return plan;
}

model_window_plan pxie_lock_in(int type, bool link_is_tcp)
{
    // Indexed by type - 8, so only types 8 to 10 fit. For example, type 9 reads index 1, an upper
    // bound of 1e5.
    static const std::array<double, 3> maximum_frequencies{1e6, 1e5, 5e5};
    model_window_plan plan;
    plan.windows = {{kind::pxie, pxie_arguments(1, maximum_frequencies[std::size_t(type - 8)], link_is_tcp)}};
    // Over TCP the oscilloscope and spectrum windows sit between the lock-in and PID windows,
    // giving five windows instead of three.
    if (link_is_tcp)
        plan.windows += {{kind::oscilloscope, for_type(type)}, {kind::frequency_analyser, for_type(type)}};
    plan.windows += {{kind::new_pid_control, for_type(type)}, {kind::sweeper, sweeper_arguments(type, link_is_tcp)}};
    plan.pairs = lock_in_pairs(kind::pxie, kind::new_pid_control, pxie_sweeper_push);
    plan.replies = {{kind::pxie, lock_in_reply}, {kind::new_pid_control, pid_reply}, {kind::sweeper, sweeper_reply}};
    plan.launcher_set = link_is_tcp ? 3 : 1;
    plan.function = function_pxie_panel;
    // MainWindow then skips every sweeper connection while creating windows and makes them in one
    // pass after all pages are inserted.
    plan.sweeper_wired_last = true;
    // The oscilloscope and the spectrum window go last; they exist only on TCP.
    plan.deletion_order = {kind::pxie, kind::new_pid_control, kind::sweeper, kind::oscilloscope,
                           kind::frequency_analyser};
    return plan;
}

model_window_plan qk5360_hub()
{
    model_window_plan plan;
    // Ten channels, an upper bound of 1e6 and a non-TCP link, whatever link is actually in use.
    plan.windows = {{kind::pxie, pxie_arguments(10, 1e6, false)}};
    // Each answer with its entry's name and channel, so the window matches it to its own query.
    plan.pairs = {{std::nullopt, hub_answer, kind::pxie, "lcok_in_windows_object_update_slot_set(QString,int,QString)"}};
    plan.launcher_set = 0;
    plan.function = function_pxie_panel;
    plan.deletion_order = {kind::pxie};
    return plan;
}

model_window_plan qk6160()
{
    model_window_plan plan;
    plan.windows = {{kind::qk6160, {}},
                    {kind::scope, {}},
                    {kind::fft, {}},
                    {kind::new_pid_control, for_type(instrument_qk6160)},
                    {kind::sweeper, sweeper_arguments(instrument_qk6160, false)}};
    // The scope and fft windows sync each other's configuration both ways through one slot; unlike
    // lock_in_pairs, no PID pair is made.
    plan.pairs = {{kind::scope, scope_sync_to_fft, kind::fft, sync_slot},
                  {kind::fft, fft_sync_to_scope, kind::scope, sync_slot},
                  {kind::sweeper, lockin_push, kind::qk6160, push_slot},
                  {kind::qk6160, qk6160_sweeper_push, kind::sweeper, push_slot}};
    plan.replies = {{kind::sweeper, sweeper_reply},
                    {kind::scope, scope_reply},
                    {kind::fft, scope_reply},
                    {kind::new_pid_control, pid_reply}};
    plan.launcher_set = 3;
    plan.function = function_qk6160_panel;
    plan.deletion_order = {kind::qk6160, kind::scope, kind::fft, kind::new_pid_control, kind::sweeper};
    return plan;
}

model_window_plan qk6120_family(int type)
{
    model_window_arguments arguments = for_type(type);
    // instrument_qk6121 and instrument_qk6131 get two groups; the rest of the family gets one.
    arguments.group_count = type == instrument_qk6121 || type == instrument_qk6131 ? 2 : 1;
    model_window_plan plan;
    plan.windows = {{kind::qk6120, arguments}};
    plan.launcher_set = 0;
    plan.function = function_qk6120_panel;
    plan.deletion_order = {kind::qk6120};
    return plan;
}

} // namespace

// Returns a reference, so callers assign the global pointer through it.
QWidget *&model_window_instance(model_window_kind which)
{
    return *description(which).instance;
}

const char *model_window_class_name(model_window_kind which)
{
    return description(which).class_name;
}

const char *model_window_command_signal(model_window_kind which)
{
    return description(which).command_signal;
}

// The family checks run before the switch, so a type claimed by one of them never reaches it. An
// unlisted type gets a default-constructed plan with no windows.
model_window_plan window_plan(int instrument_type, bool link_is_tcp)
{
    if (is_60m_lock_in(instrument_type))
        return qk6151_family(instrument_type, link_is_tcp);
    if (is_pxie_lock_in(instrument_type))
        return pxie_lock_in(instrument_type, link_is_tcp);
    if (is_qk6120_family(instrument_type))
        return qk6120_family(instrument_type);
    switch (instrument_type) {
    case instrument_qk5230:
    case instrument_qk5140:
    case instrument_qk5140d:
        return qk5230_to_qk5140d(instrument_type);
    // No pairs and no launcher set are given; the plan holds only the chopper window and its reply
    // connection.
    case instrument_qk7210: {
        model_window_plan plan;
        plan.windows = {{kind::chopper_qk7210, {}}};
        plan.replies = {{kind::chopper_qk7210, lock_in_reply}};
        plan.function = function_qk7210_panel;
        plan.deletion_order = {kind::chopper_qk7210};
        return plan;
    }
    case instrument_qk5360:
        return qk5360_hub();
    case instrument_qk6160:
        return qk6160();
    default:
        return {};
    }
}

// Maps a function to a stack page, given page_count, the stack's page count. The PID and sweeper
// pages depend on the count because plans insert different numbers of windows. For example,
// function_pid gives 4 when page_count is 6, but 2 when it is 5.
int function_page_index(int function, int page_count)
{
    // Every function from function_qk6151_panel through function_qk6120_panel maps to page 1,
    // where the first inserted window sits.
    if (function >= function_qk6151_panel && function <= function_qk6120_panel)
        return 1;
    switch (function) {
    case function_oscilloscope:
        return 2;
    case function_spectrum:
        return 3;
    case function_pid:
        return page_count > 5 ? 4 : 2;
    case function_sweeper:
        // Traced: a count of 7 or more gives 5, 5 or 6 gives 3, 4 gives 2, and under 4 gives 0,
        // the home page.
        if (page_count > 6)
            return 5;
        if (page_count > 4)
            return 3;
        return page_count == 4 ? 2 : 0;
    default:
        return 0;
    }
}
