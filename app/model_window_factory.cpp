/*
 * Turns each model_window_kind into a new window widget under the given parent, passing only the
 * arguments that window's constructor takes. A kind with no case falls back to a placeholder page.
 * The placeholder takes the real window's class name as its object name and shows a centred
 * notice. It also records its kind, which kind() returns.
 */
#include "model_window_factory.h"

#include "chopper_qk7210.h"
#include "lockin_amplifier_60m.h"
#include "lock_in_qk6120_window.h"
#include "lock_in_qk6160_window.h"
#include "fft.h"
#include "frequency_analyser.h"
#include "lockin_amplifier_pxie.h"
#include "lockin_amplifier_qk5140.h"
#include "lockin_amplifier_qk5140d.h"
#include "lockin_amplifier_qk5230.h"
#include "new_pid_control_window.h"
#include "oscilloscope.h"
#include "pid_control_window.h"
#include "scope.h"
#include "sweeper_window.h"

#include <QLabel>
#include <QVBoxLayout>

QWidget *console_window_factory::create_window(model_window_kind kind, QWidget *parent,
                                                const model_window_arguments &arguments)
{
    switch (kind) {
    case model_window_kind::qk5230:
        return new Lockin_amplifier_qk5230(parent);
    case model_window_kind::qk5140:
        return new lockin_amplifier_QK5140(parent);
    case model_window_kind::qk5140d:
        return new lockin_amplifier_qk5140d(parent);
    case model_window_kind::lockin_60m:
        return new Lockin_Amplifier_60M(parent);
    case model_window_kind::qk6160:
        return new lock_in_qk6160_window(parent);
    case model_window_kind::qk6120:
        // group_count comes from qk6120_family: 2 for two of the family's types and 1 for the
        // rest.
        return new lock_in_qk6120_window(parent, arguments.group_count, arguments.instrument_type);
    case model_window_kind::chopper_qk7210:
        return new Chopper_QK7210(parent);
    case model_window_kind::pxie:
        // Only this window takes a channel count, a frequency range and the link type, all filled
        // by pxie_arguments.
        return new Lockin_Amplifier_PXIE(parent, arguments.channel_count, arguments.minimum_frequency,
                                         arguments.maximum_frequency, arguments.link_is_tcp);
    case model_window_kind::frequency_analyser:
        return new FrequencyAnalyser(parent, arguments.instrument_type);
    case model_window_kind::oscilloscope:
        return new Oscilloscope(parent, arguments.instrument_type);
    case model_window_kind::scope:
        return new scope(parent);
    case model_window_kind::fft:
        return new fft(parent);
    case model_window_kind::new_pid_control:
        return new new_pid_control_window(parent, arguments.instrument_type);
    case model_window_kind::pid_control:
        return new PID_Control_Window(parent, arguments.instrument_type);
    case model_window_kind::sweeper:
        // quint8 turns the bool flag into 0 or 1 for the constructor.
        return new sweeper_window(parent, arguments.instrument_type, quint8(arguments.sweeper_flag));
    default:
        return new model_window_placeholder(kind, parent);
    }
}

model_window_placeholder::model_window_placeholder(model_window_kind kind, QWidget *parent)
    : QWidget(parent), window_kind(kind)
{
    // The page carries the same object name as the window it stands for.
    setObjectName(QString::fromLatin1(model_window_class_name(kind)));
    auto *label = new QLabel(tr("This window is not available in this version of the console."), this);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: rgb(84, 100, 120); font-size: 16px;"));
    // Built with this as its widget, so it becomes the page's layout and keeps the label centred
    // as the page resizes.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
}
