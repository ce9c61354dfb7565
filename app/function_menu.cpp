/*
 * Builds the launcher's strip of round function buttons, hides the buttons outside the chosen set
 * and closes the rest up to the left, giving each shown button a progress ring and a shadow. Every
 * click goes through select_function, which switches the previously active button off and the
 * clicked one on, then restarts the single-shot switch_timer. When the timer fires,
 * finish_pending_switch emits Send_Toggle_Interface_Mode for the last button clicked. For Lock-in
 * the mode comes from lock_in_function_for_instrument and the instrument type.
 * cancel_pending_switch_slot_set stops the timer so that nothing is sent.
 */
#include "function_menu.h"

#include "button_progress_ring.h"
#include "circle_procees_bar.h"
#include "lock_in_windows_auxiliary_tools.h"
#include "timing_profile.h"
#include "ui_function_menu.h"

#include <QEvent>

#include <algorithm>
#include <vector>

namespace {

// One entry per button: the image file names under the menu resource path, the two ring colours
// and the mode that button sends.
struct function_button_look
{
    const char *active_image;
    const char *idle_image;
    QRgb arc;
    QRgb gradient_end;
    control_interface_serialnum mode;  // function_none: the Lock-in button, by instrument type
};

// In button order: Lock-in, Oscilloscope, FFT, PID, Sweeper.
constexpr function_button_look button_looks[] = {
    {"Lock-in_On.png", "Lock-in_Off.png", qRgb(9, 99, 32), qRgb(44, 155, 27), function_none},
    {"Oscilloscope_On.png", "Oscilloscope_Off.png", qRgb(0, 125, 255), qRgb(0, 173, 255),
     function_oscilloscope},
    {"FFT_On.png", "FFT_Off.png", qRgb(254, 174, 24), qRgb(230, 226, 65), function_spectrum},
    {"PID_On.png", "PID_Off.png", qRgb(40, 61, 251), qRgb(164, 118, 246), function_pid},
    {"sweeper_on.png", "sweeper_off.png", qRgb(255, 132, 0), qRgb(255, 187, 114), function_sweeper},
};

// Each button's ring follows that button's own progress signal; in button order.
using progress_signal = void (Function_Menu::*)(int);
// Indexed by function_button, like button_looks, so both tables and the enum must keep the same
// order.
constexpr progress_signal progress_signals[] = {
    &Function_Menu::Send_Lockin_Processbar_Process_Bar,
    &Function_Menu::Send_Oscilloscoge_Processbar_Process_Bar,
    &Function_Menu::Send_Frequency_Response_Processbar_Process_Bar,
    &Function_Menu::Send_PID_Processbar_Process_Bar,
    &Function_Menu::Send_Sweeper_Processbar_Process_Bar,
};

// Active: the active image, also on hover. Idle: the idle image, the active one on hover.
QString function_button_style(const function_button_look &look, bool active)
{
    // The inner %1 takes a file name and the outer %1 and %2 take the two image rules. For
    // example, the idle Oscilloscope button gets Oscilloscope_Off.png normally and
    // Oscilloscope_On.png on hover.
    const QString image = QStringLiteral("image: url(:/Menu/Icon/Menu/%1);");
    return QStringLiteral("QPushButton{%1 background-color: rgb(255, 255, 255); border-radius: 25px;}\n"
                          "QPushButton:hover{%2}")
        .arg(image.arg(QLatin1String(active ? look.active_image : look.idle_image)),
             image.arg(QLatin1String(look.active_image)));
}

// The buttons a set shows, left to right, by their index in button order.
std::vector<int> buttons_of_set(int button_set)
{
    // Every set includes index 0, so the Lock-in button always gets a ring, which the constructor
    // relies on when it switches that button on.
    switch (button_set) {
    case 0:
        return {0};  // Lock-in
    case 1:
        return {0, 3, 4};  // Lock-in, PID, Sweeper
    case 2:
        return {0, 4};  // Lock-in, Sweeper
    default:
        return {0, 1, 2, 3, 4};
    }
}

}  // namespace

// The family checks run before the switch, so a type they accept never reaches it. Any other
// unlisted type yields function_none, which emit_lockin_mode_for_instrument does not send.
control_interface_serialnum lock_in_function_for_instrument(int instrument_type)
{
    if (is_60m_lock_in(instrument_type))
        return function_qk6151_panel;
    if (is_pxie_lock_in(instrument_type))
        return function_pxie_panel;
    if (is_qk6120_family(instrument_type))
        return function_qk6120_panel;
    switch (instrument_type) {
    case instrument_qk5230:
        return function_qk5230_panel;
    case instrument_qk5140:
        return function_qk5140_panel;
    case instrument_qk5140d:
        return function_qk5140d_panel;
    case instrument_qk6160:
        return function_qk6160_panel;
    default:
        return function_none;
    }
}

Function_Menu::Function_Menu(QWidget *parent, connect_instrument_type instrument, int button_set)
    : QWidget(parent), ui(new Ui::Function_Menu), instrument_type(instrument)
{
    ui->setupUi(this);
    // Filled in enum order. ring stays nullptr until place_buttons creates it, and select_function
    // uses that to tell buttons outside the set.
    buttons[lock_in_button] = {false, nullptr, ui->LockIn_Function_widget,
                               ui->LockIn_Function_pushButton, ui->lock_in_label};
    buttons[oscilloscope_button] = {false, nullptr, ui->Oscilloscoge_Function_widget,
                                    ui->Oscilloscoge_Function_pushButton, ui->oscilloscope_label};
    buttons[fft_button] = {false, nullptr, ui->Frequency_Response_Function_widget,
                           ui->Frequency_Response_Function_pushButton, ui->frequency_response_label};
    buttons[pid_button] = {false, nullptr, ui->PID_Function_widget, ui->PID_Function_pushButton,
                           ui->pid_label};
    buttons[sweeper_button] = {false, nullptr, ui->Sweeper_Function_widget,
                               ui->Sweeper_Function_pushButton, ui->Sweeper_label};

    // Closing the launcher deletes it, and with it ui and switch_timer.
    setAttribute(Qt::WA_DeleteOnClose);
    // The launcher filters its own events; see eventFilter.
    installEventFilter(this);

    // A timer of the launcher's own: it dies with the launcher, so a switch never outlives it.
    switch_timer.setObjectName(QStringLiteral("switch_timer"));
    switch_timer.setSingleShot(true);
    switch_timer.setTimerType(Qt::PreciseTimer);
    switch_timer.setInterval(timing_profile::active().windows.launcher_switch_ms);
    // The timer is single-shot, so each start sends at most one switch.
    connect(&switch_timer, &QTimer::timeout, this, &Function_Menu::finish_pending_switch);

    // This must run before switch_button below, because the ring's connection to its progress
    // signal is made here and the fill to 100 would otherwise reach no ring.
    place_buttons(button_set);

    // The main window shows the lock-in page itself, so nothing is sent for the first button.
    buttons[lock_in_button].active = true;
    // The timer is not started, so no mode is emitted at construction.
    switch_button(lock_in_button, true);
}

Function_Menu::~Function_Menu()
{
    delete ui;
}

void Function_Menu::place_buttons(int button_set)
{
    // The x positions are read before anything moves, so they are the form's original places.
    std::array<int, function_button_count> slot_x;
    for (int i = 0; i < function_button_count; ++i)
        slot_x[i] = buttons[i].holder->x();

    const std::vector<int> shown = buttons_of_set(button_set);
    for (int i = 0; i < function_button_count; ++i) {
        if (std::find(shown.begin(), shown.end(), i) == shown.end()) {
            buttons[i].holder->hide();
            buttons[i].label->hide();
        }
    }
    // The shown buttons close up to the left: the n-th takes the n-th place of the form.
    for (std::size_t place = 0; place < shown.size(); ++place) {
        button_group &group = buttons[shown[place]];
        // For example, set 2 shows {0, 4}: Lock-in stays put and Sweeper moves to slot_x[1], the
        // Oscilloscope's x. Only x changes; each widget keeps its y.
        if (int(place) != shown[place]) {
            group.holder->move(slot_x[place], group.holder->y());
            group.label->move(slot_x[place], group.label->y());
        }
        // Only shown buttons get a ring, so hidden ones keep ring == nullptr.
        create_ring_and_shadow(function_button(shown[place]));
    }
}

void Function_Menu::create_ring_and_shadow(function_button which)
{
    button_group &group = buttons[which];
    const function_button_look &look = button_looks[which];
    // The ring lives in the button's holder, drawn in the look's arc colour and gradient end.
    group.ring = create_button_progress_ring(group.holder, QColor(look.arc), QColor(look.gradient_end));
    connect(this, progress_signals[which], group.ring, &Circle_Procees_Bar::set_outside_circle_dynamicvalue);
    lock_in_windows_auxiliary_tools().set_widget_drop_shadow(0, 0, QColor(200, 200, 200), 20,
                                                             group.holder);
    // Raising the button keeps it above the ring and shadow so that clicks reach it.
    group.button->raise();
}

void Function_Menu::on_LockIn_Function_pushButton_clicked()
{
    select_function(lock_in_button);
}

void Function_Menu::on_Oscilloscoge_Function_pushButton_clicked()
{
    select_function(oscilloscope_button);
}

void Function_Menu::on_Frequency_Response_Function_pushButton_clicked()
{
    select_function(fft_button);
}

void Function_Menu::on_PID_Function_pushButton_clicked()
{
    select_function(pid_button);
}

void Function_Menu::on_Sweeper_Function_pushButton_clicked()
{
    select_function(sweeper_button);
}

void Function_Menu::select_function(function_button clicked)
{
    // A hidden button has no ring, so nothing changes state and nothing is sent.
    if (!buttons[clicked].ring)
        return;  // not a button of this set

    // At most one button is active at a time, so the loop stops at the first one it finds.
    for (int i = 0; i < function_button_count; ++i) {
        if (i != clicked && buttons[i].active) {
            buttons[i].active = false;
            switch_button(function_button(i), false);
            break;
        }
    }
    // Clicking the already active button neither restarts the timer nor emits anything, so a
    // switch still pending for it goes ahead unchanged.
    if (buttons[clicked].active)
        return;

    buttons[clicked].active = true;
    switch_button(clicked, true);
    // A later switch replaces this one: only the last button clicked is sent.
    pending_button = clicked;
    // start() on a running timer restarts it, so quick clicks delay the sending until one interval
    // after the last click.
    switch_timer.start();
}

void Function_Menu::switch_button(function_button which, bool on)
{
    const progress_signal ring_signal = progress_signals[which];
    // The button's own ring signal is emitted through the member pointer: 100 fills the ring and 0
    // empties it.
    emit(this->*ring_signal)(on ? 100 : 0);
    buttons[which].button->setStyleSheet(function_button_style(button_looks[which], on));
}

void Function_Menu::finish_pending_switch()
{
    // The mode is sent only if the pending button is still the active one.
    if (buttons[pending_button].active)
        emit_function_mode(pending_button);
}

void Function_Menu::cancel_pending_switch_slot_set()
{
    // The active button and its filled ring stay as they are; only the sending is dropped.
    // Stopping an idle timer does nothing.
    switch_timer.stop();
}

void Function_Menu::emit_function_mode(function_button which)
{
    if (which == lock_in_button)
        emit_lockin_mode_for_instrument();
    else
        emit Send_Toggle_Interface_Mode(button_looks[which].mode);
}

void Function_Menu::emit_lockin_mode_for_instrument()
{
    // A function_none result, for a type without a panel, sends nothing.
    const control_interface_serialnum mode = lock_in_function_for_instrument(instrument_type);
    if (mode != function_none)
        emit Send_Toggle_Interface_Mode(mode);
}

// Returning true consumes presses on the launcher's own background. Presses on the child buttons
// go to those children, because the filter is installed only on the launcher itself.
bool Function_Menu::eventFilter(QObject *watched, QEvent *event)
{
    // Presses beside the buttons stop here, so they do not close the panel holding the launcher.
    if (watched == this && event->type() == QEvent::MouseButtonPress)
        return true;
    return QWidget::eventFilter(watched, event);
}
