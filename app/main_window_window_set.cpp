// MainWindow: a connected model's window set, the function pages and the page slide.
#include "main_window.h"

#include "communication_process_thread.h"
#include "device_connect_window.h"
#include "display_process_thread.h"
#include "function_menu.h"
#include "logo_animation.h"
#include "lock_in_data_packet_manager.h"
#include "model_window_factory.h"
#include "sweeper_dwell_publisher.h"
#include "timing_profile.h"
#include "ui_mainwindow.h"
#include "upgrade.h"

#include <QAction>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// What the worker threads know of a window kind: the set-up source, the function set-up source
// and the display role it is registered as.
struct worker_registration
{
    std::optional<lock_in_setup_window> setup;
    std::optional<function_setup_window> function_setup;
    display_window_role role;
};

worker_registration registration_of(model_window_kind kind)
{
    using k = model_window_kind;
    using role = display_window_role;
    switch (kind) {
    case k::qk5230:
        return {lock_in_setup_window::qk5230, std::nullopt, role::lock_in_panel};
    case k::qk5140:
        return {lock_in_setup_window::qk5140, std::nullopt, role::lock_in_panel};
    case k::qk5140d:
        return {lock_in_setup_window::qk5140d, std::nullopt, role::lock_in_panel};
    case k::chopper_qk7210:
        return {lock_in_setup_window::qk7210, std::nullopt, role::lock_in_panel};
    case k::lockin_60m:
        return {lock_in_setup_window::lockin_60m, std::nullopt, role::lock_in_panel};
    case k::pxie:
        return {lock_in_setup_window::pxie, std::nullopt, role::lock_in_panel};
    case k::qk6160:
        return {std::nullopt, std::nullopt, role::lock_in_panel};
    case k::qk6120:
        return {lock_in_setup_window::qk6120, std::nullopt, role::lock_in_panel};
    case k::oscilloscope:
        return {std::nullopt, function_setup_window::oscilloscope, role::oscilloscope};
    case k::frequency_analyser:
        return {std::nullopt, function_setup_window::frequency_analyser, role::frequency_analyser};
    case k::scope:
        return {std::nullopt, function_setup_window::scope, role::scope};
    case k::fft:
        return {std::nullopt, std::nullopt, role::fft};
    case k::pid_control:
        return {std::nullopt, std::nullopt, role::pid_control};
    case k::new_pid_control:
        return {std::nullopt, function_setup_window::instrument_pid, role::instrument_pid};
    case k::sweeper:
        break;
    }
    return {std::nullopt, std::nullopt, role::sweeper};
}

// A page standing in for a window this build lacks has none of the window's members.
bool is_wired(const QObject *object)
{
    return !qobject_cast<const model_window_placeholder *>(object);
}

// Connects by signature, as the model windows' members are found by name.
void connect_by_name(const QObject *sender, const char *signal, const QObject *receiver, const char *slot)
{
    if (!is_wired(sender) || !is_wired(receiver))
        return;
    QObject::connect(sender, QByteArray("2") + signal, receiver, QByteArray("1") + slot);
}

bool involves_sweeper(const model_window_pair &pair)
{
    return pair.sender == model_window_kind::sweeper || pair.receiver == model_window_kind::sweeper;
}

} // namespace

void MainWindow::set_model_window_factory(std::unique_ptr<model_window_factory> factory)
{
    if (factory)
        window_factory = std::move(factory);
}

QWidget *MainWindow::window_of_set(model_window_kind kind) const
{
    for (const auto &window : current_window_set.windows) {
        if (window.first == kind)
            return window.second;
    }
    return nullptr;
}

// The set-up sources and display windows follow the global pointers.
void MainWindow::register_with_workers(model_window_kind kind, QWidget *window)
{
    const worker_registration registration = registration_of(kind);
    if (registration.setup)
        communication_thread->set_setup_source(*registration.setup, dynamic_cast<lock_in_setup_source *>(window));
    if (registration.function_setup)
        communication_thread->set_function_setup_source(*registration.function_setup,
                                                         dynamic_cast<function_setup_source *>(window));
    if (auto *publisher = dynamic_cast<sweeper_dwell_publisher *>(window))
        publisher->set_sweeper_dwell_state(&communication_thread->sweeper_state());
    display_thread->set_display_window(registration.role, window);
}

// The window's command signal, and every pair connection whose two ends now exist.
void MainWindow::wire_window(const model_window_plan &plan, model_window_kind kind, QVector<bool> &pairs_made,
                             bool with_sweeper)
{
    if (with_sweeper || kind != model_window_kind::sweeper)
        connect_by_name(window_of_set(kind), model_window_command_signal(kind), communication_thread,
                        "device_command_get_handle_activate(QString)");
    for (int i = 0; i < plan.pairs.size(); ++i) {
        const model_window_pair &pair = plan.pairs[i];
        if (pairs_made[i] || (!with_sweeper && involves_sweeper(pair)))
            continue;
        const QObject *sender = pair.sender ? static_cast<const QObject *>(window_of_set(*pair.sender))
                                            : lock_in_data_packet_manager_instance;
        const QObject *receiver = window_of_set(pair.receiver);
        if (!sender || !receiver)
            continue;
        connect_by_name(sender, pair.signal, receiver, pair.slot);
        pairs_made[i] = true;
    }
}

// A window that pairs each reply with the command line it answers takes both texts.
void MainWindow::connect_replies(const model_window_plan &plan)
{
    for (const model_window_reply &reply : plan.replies) {
        QWidget *window = window_of_set(reply.receiver);
        if (!window)
            continue;
        const QByteArray with_line = QByteArray(reply.slot) + "(QString,QString)";
        if (window->metaObject()->indexOfSlot(with_line) >= 0)
            connect_by_name(communication_thread, "Send_Command_Line_Reply(QString,QString)", window, with_line);
        else
            connect_by_name(communication_thread, "Send_Callback_Configure_Parameters(QString)", window,
                            QByteArray(reply.slot) + "(QString)");
    }
}

void MainWindow::instrument_function_windows_create_slot_set(connect_instrument_type instrument_name)
{
    if (!is_known_instrument_type(instrument_name))
        return;
    const int link_type = device_connect_window_instance->link_type();
    const model_window_plan plan = window_plan(instrument_name, link_type == 1);
    display_thread->set_connected_instrument(instrument_name, link_type);
    // The link reports a disconnect before the next connection; a set left over is removed as then.
    if (!current_window_set.empty())
        instrument_function_windows_delete_slot_set(current_window_set.type);

    current_window_set.type = instrument_name;
    current_window_set.deletion_order = plan.deletion_order;
    QVector<bool> pairs_made(plan.pairs.size(), false);
    for (const model_window_entry &entry : plan.windows) {
        QWidget *window = window_factory->create_window(entry.kind, this, entry.arguments);
        model_window_instance(entry.kind) = window;
        current_window_set.windows.append({entry.kind, window});
        register_with_workers(entry.kind, window);
        wire_window(plan, entry.kind, pairs_made, !plan.sweeper_wired_last);
    }
    if (plan.launcher_set != model_window_plan::no_launcher) {
        function_menu = new Function_Menu(function_panel, instrument_name, plan.launcher_set);
        current_window_set.launcher = function_menu;
        connect(function_menu, &Function_Menu::Send_Toggle_Interface_Mode, this,
                &MainWindow::instrument_function_mode_display_slot_set);
    } else {
        function_menu = nullptr;
    }
    connect_replies(plan);
    if (function_menu)
        function_menu->show();
    for (int page = 0; page < current_window_set.windows.size(); ++page)
        ui->Workpace_Main->insertWidget(page + 1, current_window_set.windows[page].second);
    if (plan.sweeper_wired_last)
        wire_window(plan, model_window_kind::sweeper, pairs_made, true);
    instrument_function_mode_display_slot_set(plan.function);
}

// The set is taken at once: a set created during the wait is not touched by this deletion.
void MainWindow::instrument_function_windows_delete_slot_set(connect_instrument_type)
{
    if (function_menu)
        function_menu->cancel_pending_switch_slot_set();
    function_menu = nullptr;
    instrument_function_mode_display_slot_set(function_none);
    if (current_window_set.empty())
        return;
    const window_set doomed = std::exchange(current_window_set, window_set{});
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, timer, doomed] {
        delete_window_set(doomed);
        timer->deleteLater();
    });
    timer->start(timing_profile::active().windows.window_set_delete_ms);
}

// Each pointer is cleared and each worker registration dropped before its window goes; a pointer
// that a newer set has taken over stays as it is.
void MainWindow::delete_window_set(const window_set &set)
{
    QVector<QPair<model_window_kind, QPointer<QWidget>>> windows = set.windows;
    std::stable_sort(windows.begin(), windows.end(), [&set](const auto &a, const auto &b) {
        return set.deletion_order.indexOf(a.first) < set.deletion_order.indexOf(b.first);
    });
    for (const auto &entry : windows) {
        QWidget *window = entry.second;
        if (!window)
            continue;
        // The dwell state outlives the window: taken back, it says that no sweep runs, unless a
        // newer window publishes into it now.
        auto *publisher = dynamic_cast<sweeper_dwell_publisher *>(window);
        if (publisher)
            publisher->set_sweeper_dwell_state(nullptr);
        if (model_window_instance(entry.first) == window) {
            model_window_instance(entry.first) = nullptr;
            register_with_workers(entry.first, nullptr);
            if (publisher)
                communication_thread->sweeper_state().publish_idle();
        }
        ui->Workpace_Main->removeWidget(window);
        window->deleteLater();
    }
    if (set.launcher)
        set.launcher->deleteLater();
}

void MainWindow::instrument_function_mode_display_slot_set(control_interface_serialnum wokrspace_num)
{
    // A launcher whose set is being deleted has nothing left to show.
    if (wokrspace_num != function_none && current_window_set.empty())
        return;
    show_function_frame(wokrspace_num);
    const bool home = wokrspace_num == function_none;
    slide_to_page(home ? 0 : function_page_index(wokrspace_num, ui->Workpace_Main->count()), home);
    emit Send_Sub_Thread_Active_Mode(wokrspace_num);
    lock_in_data_packet_manager_instance->reset_ring_buffers();
    close_function_panel_if_open();
}

// The title bar and menus change with the first function page and with the return home. The
// chopper has no launcher, so it never shows the Function button.
void MainWindow::show_function_frame(control_interface_serialnum function)
{
    const bool shown = function != function_none;
    if (shown == function_frame_shown)
        return;
    function_frame_shown = shown;
    update_firmware_action->setEnabled(shown);
    if (shown) {
        if (function != function_qk7210_panel) {
            ui->Help_pushButton->setGeometry(190, 3, 50, 25);
            ui->Function_pushButton->show();
        }
        logo->set_enabled(false);
        return;
    }
    ui->Help_pushButton->setGeometry(115, 3, 50, 25);
    ui->Function_pushButton->hide();
    // The upgrade dialog refuses to close while it burns firmware.
    if (upgrade_instance->isVisible())
        upgrade_instance->close();
    logo->set_enabled(true);
}

void MainWindow::build_page_slide()
{
    page_slide_label = new QLabel(ui->Workpace_Main);
    page_slide_label->setObjectName(QStringLiteral("page_slide_label"));
    page_slide_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    page_slide_label->hide();
    page_slide_group = new QParallelAnimationGroup(this);
    // Queued, so the group is not cleared while it reports its own end.
    connect(page_slide_group, &QAbstractAnimation::finished, this, [this] {
        if (page_slide_group->state() != QAbstractAnimation::Stopped)
            return;
        page_slide_group->clear();
        page_slide_label->hide();
    }, Qt::QueuedConnection);
}

// A snapshot of the current page slides out while the new page slides in from the other side.
void MainWindow::slide_to_page(int page, bool towards_home)
{
    QStackedWidget *stack = ui->Workpace_Main;
    const int w = stack->width();
    const int h = stack->height();
    const int duration = timing_profile::active().windows.page_slide_ms;
    page_slide_group->stop();
    page_slide_group->clear();

    page_slide_label->resize(w, h);
    page_slide_label->setPixmap(stack->currentWidget()->grab());
    page_slide_label->show();
    page_slide_label->raise();
    auto *outgoing = new QPropertyAnimation(page_slide_label, "geometry");
    outgoing->setDuration(duration);
    outgoing->setStartValue(QRect(stack->x(), 0, w, h));
    outgoing->setEndValue(QRect(towards_home ? w : -w, 0, w, h));

    stack->setCurrentIndex(page);
    auto *incoming = new QPropertyAnimation(stack->currentWidget(), "geometry");
    incoming->setDuration(duration);
    incoming->setStartValue(QRect(towards_home ? -w : w, 0, w, h));
    incoming->setEndValue(QRect(0, 0, w, h));
    page_slide_label->raise();

    page_slide_group->addAnimation(outgoing);
    page_slide_group->addAnimation(incoming);
    page_slide_group->start();
}
