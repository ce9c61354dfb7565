#ifndef FUNCTION_MENU_H
#define FUNCTION_MENU_H

#include "instrument_types.h"

#include <QTimer>
#include <QWidget>

#include <array>

class Circle_Procees_Bar;
class QLabel;
class QPushButton;

namespace Ui {
class Function_Menu;
}

// The model's own panel function (1 to 8), or function_none for a type without one
// (none, QK7210, the QK5360 hub, anything outside 1 to 16).
control_interface_serialnum lock_in_function_for_instrument(int instrument_type);

// The strip of round function buttons shown while an instrument is connected: Lock-in,
// Oscilloscope, FFT, PID and Sweeper, of which the button set shows some. Exactly one button is
// active; clicking another one fills its ring and, 600 ms later, sends its function with
// Send_Toggle_Interface_Mode unless another click has taken the activity in the meantime.
class Function_Menu : public QWidget
{
    Q_OBJECT

public:
    // button_set: 0 Lock-in only; 1 Lock-in, PID, Sweeper; 2 Lock-in, Sweeper; any other all five.
    Function_Menu(QWidget *parent, connect_instrument_type instrument, int button_set);
    ~Function_Menu() override;

public slots:
    // Drops a switch still waiting to be sent. The main window calls it when the link ends, so
    // that no function page comes back after the return to the home page.
    void cancel_pending_switch_slot_set();

signals:
    void Send_Toggle_Interface_Mode(control_interface_serialnum mode);
    void Send_Lockin_Processbar_Process_Bar(int value);
    void Send_Oscilloscoge_Processbar_Process_Bar(int value);
    void Send_Frequency_Response_Processbar_Process_Bar(int value);
    void Send_PID_Processbar_Process_Bar(int value);
    void Send_Sweeper_Processbar_Process_Bar(int value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_LockIn_Function_pushButton_clicked();
    void on_Oscilloscoge_Function_pushButton_clicked();
    void on_Frequency_Response_Function_pushButton_clicked();
    void on_PID_Function_pushButton_clicked();
    void on_Sweeper_Function_pushButton_clicked();
    void finish_pending_switch();

private:
    enum function_button {
        lock_in_button,
        oscilloscope_button,
        fft_button,
        pid_button,
        sweeper_button,
        function_button_count
    };

    struct button_group
    {
        bool active = false;
        Circle_Procees_Bar *ring = nullptr;  // only for the buttons of the set
        QWidget *holder = nullptr;
        QPushButton *button = nullptr;
        QLabel *label = nullptr;
    };

    void place_buttons(int button_set);
    void create_ring_and_shadow(function_button which);
    void select_function(function_button clicked);
    void switch_button(function_button which, bool on);
    void emit_function_mode(function_button which);
    void emit_lockin_mode_for_instrument();

    Ui::Function_Menu *ui;
    std::array<button_group, function_button_count> buttons;
    connect_instrument_type instrument_type;
    QTimer switch_timer{this};
    function_button pending_button = lock_in_button;
};

#endif
