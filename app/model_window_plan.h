#ifndef MODEL_WINDOW_PLAN_H
#define MODEL_WINDOW_PLAN_H

#include "instrument_types.h"

#include <QVector>

#include <optional>

class QWidget;

// The windows a connected model gets. Each kind has one global pointer below.
enum class model_window_kind {
    qk5230,
    qk5140,
    qk5140d,
    chopper_qk7210,
    lockin_60m,
    pxie,
    qk6160,
    qk6120,
    oscilloscope,
    frequency_analyser,
    scope,
    fft,
    pid_control,
    new_pid_control,
    sweeper,
};
constexpr int model_window_kind_count = 15;

// The global window pointers: each holds the window of the connected model or is empty. Only the
// main window writes them, on the GUI thread.
extern QWidget *lockin_amplifier_qk5230_instance;
extern QWidget *lockin_amplifier_qk5140_instance;
extern QWidget *lockin_amplifier_qk5140d_instance;
extern QWidget *chopper_qk7210_instance;
extern QWidget *lockin_amplifier_60m_instance;
extern QWidget *lockin_amplifier_pxie_instance;
extern QWidget *lock_in_qk6160_window_instance;
extern QWidget *lock_in_qk6120_window_instance;
extern QWidget *oscilloscope_instance;
extern QWidget *frequency_analyser_instance;
extern QWidget *scope_instance;
extern QWidget *fft_instance;
extern QWidget *pid_control_window_instance;
extern QWidget *new_pid_control_window_instance;
extern QWidget *sweeper_window_instance;

// The global pointer of a kind.
QWidget *&model_window_instance(model_window_kind kind);
// The window class of a kind, e.g. "lockin_amplifier_QK5140".
const char *model_window_class_name(model_window_kind kind);
// The signal (normalized signature) that carries a kind's command texts.
const char *model_window_command_signal(model_window_kind kind);

// Constructor arguments after the parent; each class takes the ones it needs.
struct model_window_arguments
{
    int instrument_type = 0;       // sweeper, PID windows, oscilloscope, spectrum, QK6120 family
    bool sweeper_flag = false;     // sweeper
    int channel_count = 0;         // PXIe
    double minimum_frequency = 0;  // PXIe, Hz
    double maximum_frequency = 0;  // PXIe, Hz
    bool link_is_tcp = false;      // PXIe
    int group_count = 0;           // QK6120 family
};

struct model_window_entry
{
    model_window_kind kind;
    model_window_arguments arguments;
};

// A connection between two windows of a set; no sender means the data store.
struct model_window_pair
{
    std::optional<model_window_kind> sender;
    const char *signal;
    model_window_kind receiver;
    const char *slot;
};

// A receiver of the communication thread's replies: the slot takes the reply text, or, when the
// window offers the same slot with two texts, the command line and its reply.
struct model_window_reply
{
    model_window_kind receiver;
    const char *slot;
};

struct model_window_plan
{
    static constexpr int no_launcher = -1;

    // In creation order, which is also the page order (pages 1, 2, ...).
    QVector<model_window_entry> windows;
    // In connection order.
    QVector<model_window_pair> pairs;
    QVector<model_window_reply> replies;
    // The launcher's button set (Function_Menu), or no_launcher.
    int launcher_set = no_launcher;
    // The model's panel function, shown when the set is complete.
    control_interface_serialnum function = function_none;
    // The sweeper's command and pair connections wait until the launcher and the pages exist.
    bool sweeper_wired_last = false;
    // The deletion order of the kinds.
    QVector<model_window_kind> deletion_order;
};

// The window set of a model type (1 to 16) on a serial or TCP link; an empty plan for any other type.
model_window_plan window_plan(int instrument_type, bool link_is_tcp);

// The page of the main page stack that shows a function, the stack holding page_count pages.
int function_page_index(int function, int page_count);

#endif
