#pragma once

// The road of an instrument's data through the console, for the end-to-end tests of any window: a
// MainWindow as the program builds it (connection dialog, data store, both worker threads, the
// program's window factory, the model's window plan and the data road) and a simulated model on a
// thread of its own (instrument_thread), served where the console's link finds it. The console
// makes the model's windows and wires them; the test serves the instrument and acts as the
// operator, so a connection missing in the console fails the test.
//
// Tests that use it are named tst_*_road.cpp or tst_*_download.cpp: those link the console and
// run alone (kelvara_add_tests).

#include "main_window_test_support.h"
#include "served_instrument_road.h"

#include "display_process_thread.h"
#include "function_menu.h"
#include "lock_in_data_packet_manager.h"
#include "main_window.h"
#include "model_window_factory.h"

#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

// The program's window factory, telling the test of each window it makes before the console
// registers and wires it.
class watched_window_factory : public model_window_factory
{
public:
    explicit watched_window_factory(std::function<void(model_window_kind, QWidget *)> made) : made(std::move(made)) {}

    QWidget *create_window(model_window_kind kind, QWidget *parent, const model_window_arguments &arguments) override
    {
        QWidget *window = program_factory.create_window(kind, parent, arguments);
        made(kind, window);
        return window;
    }

private:
    console_window_factory program_factory;
    std::function<void(model_window_kind, QWidget *)> made;
};

// The launcher's button of a function; every model's own panel function is its Lock-in button.
inline const char *launcher_button_name(control_interface_serialnum function)
{
    switch (function) {
    case function_oscilloscope:
        return "Oscilloscoge_Function_pushButton";
    case function_spectrum:
        return "Frequency_Response_Function_pushButton";
    case function_pid:
        return "PID_Function_pushButton";
    case function_sweeper:
        return "Sweeper_Function_pushButton";
    default:
        return "LockIn_Function_pushButton";
    }
}

class data_road
{
public:
    // The simulated `model` on TCP (or on a pseudo-terminal the console's scan lists), and the
    // console, shown, its threads running.
    explicit data_road(const QString &model, sim_link link = sim_link::tcp)
    {
        install_test_link_timing();
        keep_production_answer_reads();
        instrument = std::make_unique<instrument_thread>(model, link);
        if (!instrument->serve())
            qFatal("data_road: the simulated %s does not serve", qPrintable(model));
        if (link == sim_link::tcp)
            link_seams::set_tcp_port(instrument->tcp_port());
        else
            link_seams::set_extra_serial_ports({instrument->port()});
        console = std::make_unique<MainWindow>();
        console->set_model_window_factory(
            std::make_unique<watched_window_factory>([this](model_window_kind kind, QWidget *window) {
                if (on_window_made)
                    on_window_made(kind, window);
            }));
        dialog = device_connect_window_instance;
        store = lock_in_data_packet_manager_instance;
        link_thread = console->findChild<Communication_Process_Thread *>();
        display_thread = console->findChild<Display_Process_Thread *>();
        console->resize(1400, 800);
        console->show();
    }

    ~data_road()
    {
        console.reset();
        instrument.reset();
        restore_link_seams();
        install_production_timing();
    }

    data_road(const data_road &) = delete;
    data_road &operator=(const data_road &) = delete;

    // Called with each window the console's factory makes, before the console registers and
    // wires it: the place for a test's spies and seams, never for the console's connections.
    std::function<void(model_window_kind, QWidget *)> on_window_made;

    // The operator's connect: the connection dialog asked for the served instrument. True once
    // the console has made the model's windows; it then shows the model's panel, which the
    // worker threads set up and feed.
    bool connect()
    {
        QSignalSpy created(dialog, &Device_Connect_Window::Send_Creator_Function_Widget);
        dialog->connect_device_by_link_type(instrument->address(), instrument->link_type());
        if (!wait_for_connect_step(*dialog, created)) {
            qWarning("data_road: no connection to the simulated instrument");
            return false;
        }
        connected_type = created.first().first().value<connect_instrument_type>();
        const model_window_plan plan = connected_plan();
        if (plan.windows.isEmpty()) {
            qWarning("data_road: the console has no windows for type %d", int(connected_type));
            return false;
        }
        if (!QTest::qWaitFor([&plan] { return model_window_instance(plan.windows.first().kind) != nullptr; },
                             connect_step_wait_ms())) {
            qWarning("data_road: the console made no windows");
            return false;
        }
        return true;
    }

    // The console's window of `kind`, or nullptr when its set has none of that class.
    template <typename Window>
    Window *window(model_window_kind kind) const
    {
        return dynamic_cast<Window *>(model_window_instance(kind));
    }

    // The page the console shows.
    QWidget *page() const { return console->findChild<QStackedWidget *>(QStringLiteral("Workpace_Main"))->currentWidget(); }

    // The functions the connected model's launcher offers, in button order (the Lock-in button as
    // the model's panel function); only the panel function for a model without a launcher.
    QList<control_interface_serialnum> offered_functions() const
    {
        const control_interface_serialnum panel = connected_plan().function;
        const Function_Menu *launcher = console->findChild<Function_Menu *>();
        if (!launcher)
            return {panel};
        QList<control_interface_serialnum> offered;
        for (control_interface_serialnum function :
             {panel, function_oscilloscope, function_spectrum, function_pid, function_sweeper}) {
            const auto *button = launcher->findChild<QPushButton *>(QLatin1String(launcher_button_name(function)));
            if (button && button->isVisibleTo(launcher))
                offered << function;
        }
        return offered;
    }

    // The operator chooses `function` on the launcher; true once the launcher has sent it and the
    // console shows its page.
    bool enter(control_interface_serialnum function)
    {
        Function_Menu *launcher = console->findChild<Function_Menu *>();
        auto *button = launcher ? launcher->findChild<QPushButton *>(QLatin1String(launcher_button_name(function)))
                                : nullptr;
        if (!button || !button->isVisibleTo(launcher)) {
            qWarning("data_road: the launcher offers no %s", launcher_button_name(function));
            return false;
        }
        QSignalSpy switched(launcher, &Function_Menu::Send_Toggle_Interface_Mode);
        button->click();
        if (!QTest::qWaitFor([&switched] { return !switched.isEmpty(); }, connect_step_wait_ms())) {
            qWarning("data_road: the launcher did not switch to %s", launcher_button_name(function));
            return false;
        }
        return true;
    }

    // The display role the console registered `window` under, if any.
    std::optional<display_window_role> display_role_of(const QObject *window) const
    {
        for (int role = 0; role < display_window_role_count; ++role) {
            if (window && display_thread->display_window(display_window_role(role)) == window)
                return display_window_role(role);
        }
        return std::nullopt;
    }

    // The operator's disconnect on the dialog's panel. True once the link scans again (on TCP,
    // once the instrument has lost the connection first) and the console has deleted the
    // model's windows and launcher.
    bool disconnect()
    {
        QVector<QPointer<QObject>> doomed;
        for (int kind = 0; kind < model_window_kind_count; ++kind)
            if (QWidget *window = model_window_instance(model_window_kind(kind)))
                doomed << window;
        for (Function_Menu *launcher : console->findChildren<Function_Menu *>())
            doomed << launcher;
        QPushButton *button = panel_button(*dialog, instrument->link_kind());
        const bool tcp = instrument->link_kind() == sim_link::tcp;
        const int clients_gone = tcp ? instrument->clients_gone() : 0;
        button->click();
        if (tcp && !QTest::qWaitFor([&] { return instrument->clients_gone() > clients_gone; }, connect_step_wait_ms())) {
            qWarning("data_road: the link did not close");
            return false;
        }
        const auto scanning = [this] {
            return link_thread->current_work_mode() == int(Communication_Process_Thread::mode_scan);
        };
        const auto all_gone = [&doomed] {
            return std::all_of(doomed.cbegin(), doomed.cend(), [](const QPointer<QObject> &o) { return o.isNull(); });
        };
        if (!QTest::qWaitFor([&] { return scanning() && all_gone(); }, connect_step_wait_ms())) {
            qWarning("data_road: the link did not return to scanning or the windows stayed");
            return false;
        }
        return true;
    }

    // Ends both worker threads (the console's destructor does it too): nothing reaches a window
    // any more.
    void stop()
    {
        link_thread->stop();
        display_thread->stop();
        link_thread->wait();
        display_thread->wait();
    }

    std::unique_ptr<instrument_thread> instrument;
    std::unique_ptr<MainWindow> console;
    // The console's own, for the test to watch.
    Device_Connect_Window *dialog = nullptr;
    lock_in_data_packet_manager *store = nullptr;
    Communication_Process_Thread *link_thread = nullptr;
    Display_Process_Thread *display_thread = nullptr;

private:
    model_window_plan connected_plan() const
    {
        return window_plan(connected_type, instrument->link_type() == tcp_link);
    }

    connect_instrument_type connected_type = instrument_none;
};
