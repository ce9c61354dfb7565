#ifndef MAIN_WINDOW_H
#define MAIN_WINDOW_H

#include "function_menu.h"
#include "instrument_types.h"
#include "model_window_plan.h"

#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class Communication_Process_Thread;
class Display_Process_Thread;
class FramelessHelper;
class QAction;
class QLabel;
class QParallelAnimationGroup;
class QGraphicsDropShadowEffect;
class QHBoxLayout;
class QPropertyAnimation;
class Upgrade;
class instrument_type_widget;
class logo_animation;
class model_window_factory;
class upgrade_transfer_client;

namespace Ui {
class MainWindow;
}

// The firmware upgrade dialog, set by the main window when it creates it.
extern Upgrade *upgrade_instance;

// The program's frameless main window: its own title bar (logo, Connect, Function, Help and the
// window buttons), the home page with a card per instrument that the port scan finds, and the
// page stack that takes a connected model's windows.
//
// It owns the three objects that live for the whole run (the connection dialog, the upgrade
// dialog and the data store, each in its global pointer) and the two worker threads, which it
// creates, wires and starts in its constructor and stops and joins in its destructor. Every
// connection it makes is made once.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The cards follow the scan results; more instruments than this get no card.
    static constexpr int maximum_card_count = 255;

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Where a dialog with geometry `dialog` goes to sit centred over a window with geometry
    // `window` (edges as QRect gives them; each half truncated towards zero).
    static QPoint centred_dialog_position(const QRect &window, const QRect &dialog);

    // The maker of the model windows; the program's own unless a test installs another.
    void set_model_window_factory(std::unique_ptr<model_window_factory> factory);

signals:
    void Send_Sub_Thread_Active_Mode(control_interface_serialnum mode);

public slots:
    void on_Connect_pushButton_clicked();
    void on_Function_pushButton_clicked();
    void on_QK6151_DebugWindow_pushButton_clicked();
    void update_maxminbutton_icon_slot_set(bool state);
    void instrument_function_windows_create_slot_set(connect_instrument_type instrument_name);
    void instrument_function_windows_delete_slot_set(connect_instrument_type instrument_name);
    void instrument_function_mode_display_slot_set(control_interface_serialnum wokrspace_num);
    void device_connect_window_display_slot_set();
    void website_display_slot_set();
    void upgrade_display_slot_set();
    void about_display_slot_set();
    void connect_instrument_widget_slot_set(QStringList device_name_list, QList<int> instrument_type_list,
                                            QStringList instrument_serial_number_list);
    void connect_instrument_widget_selected_event_slot_set(QString serial_number);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A connected model's windows with their kinds, in creation order, and its launcher.
    struct window_set
    {
        connect_instrument_type type = instrument_none;
        QVector<QPair<model_window_kind, QPointer<QWidget>>> windows;
        QVector<model_window_kind> deletion_order;
        QPointer<Function_Menu> launcher;

        bool empty() const { return windows.isEmpty() && !launcher; }
    };

    // Title bar, menus, panel, logo (main_window_title_bar.cpp).
    void set_up_title_bar();
    void build_help_menu();
    void build_function_panel();
    void build_logo_animation();
    void set_function_panel_open(bool open);
    void close_function_panel_if_open();

    // Instrument cards (main_window_cards.cpp).
    void build_card_list();
    void append_card(const QString &port_name, int instrument_type, const QString &serial_number);
    void remove_card(int index);

    // The model's window set and the page slide (main_window_window_set.cpp).
    void build_page_slide();
    void slide_to_page(int page, bool towards_home);
    void show_function_frame(control_interface_serialnum function);
    void wire_window(const model_window_plan &plan, model_window_kind kind, QVector<bool> &pairs_made,
                     bool with_sweeper);
    void register_with_workers(model_window_kind kind, QWidget *window);
    void connect_replies(const model_window_plan &plan);
    void delete_window_set(const window_set &set);
    QWidget *window_of_set(model_window_kind kind) const;

    void create_global_objects();
    void create_worker_threads();
    void connect_data_road();
    void stop_worker_threads();
    void centre_dialog(QWidget *dialog);
    int current_screen_number() const;

    Ui::MainWindow *ui;

    int function_panel_width = 1348;
    int function_panel_height = 95;
    QWidget *function_panel = nullptr;
    bool function_panel_open = false;
    QGraphicsDropShadowEffect *function_panel_shadow = nullptr;
    QPropertyAnimation *function_panel_animation = nullptr;
    QPoint function_panel_hidden_position{0, -95};
    QPoint function_panel_shown_position{0, 0};

    logo_animation *logo = nullptr;

    FramelessHelper *frameless_helper = nullptr;

    // Press in the title strip: the window's x and bottom edge then.
    int title_press_x = 0;
    int title_press_bottom = 0;
    bool title_strip_pressed = false;
    int screen_number = 0;

    QUrl maker_web_address;
    QAction *website_action = nullptr;
    QAction *update_firmware_action = nullptr;

    QHBoxLayout *card_layout = nullptr;
    QList<instrument_type_widget *> cards;  // in display order

    std::unique_ptr<model_window_factory> window_factory;
    window_set current_window_set;
    // The current function launcher; a child of the function panel.
    QPointer<Function_Menu> function_menu;
    // A function page is shown: the title bar and menus are in their connected state.
    bool function_frame_shown = false;
    QLabel *page_slide_label = nullptr;
    QParallelAnimationGroup *page_slide_group = nullptr;

    std::unique_ptr<upgrade_transfer_client> upgrade_client;
    // The service windows the shortcut opened: top-level without a parent, so the main window
    // deletes those still open when it goes (they work on its data store and threads).
    QVector<QPointer<QWidget>> service_windows;
    Communication_Process_Thread *communication_thread = nullptr;
    Display_Process_Thread *display_thread = nullptr;
};

#endif
