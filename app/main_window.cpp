/*
 * Builds and runs the main window for the whole session. The constructor lays out the UI, then
 * creates the connection dialog, the upgrade dialog and the data store, and only then the two
 * worker threads, because the threads are wired to those objects and the display thread takes the
 * store by reference. Instrument frames travel from the communication thread through queued
 * signals to the store's decoders on the GUI thread. The destructor undoes this in reverse:
 * parentless service windows first, then the threads are stopped and joined, and only then are the
 * objects they use released. Dialog centring, screen changes and title-strip presses are handled
 * here too.
 */
#include "main_window.h"

#include "about_window.h"
#include "communication_process_thread.h"
#include "debug_menu.h"
#include "debug_menu_pxie.h"
#include "device_connect_window.h"
#include "display_process_thread.h"
#include "lock_in_data_packet_manager.h"
#include "maker_web_page.h"
#include "model_window_factory.h"
#include "oscilloscope.h"
#include "ui_mainwindow.h"
#include "upgrade.h"
#include "upgrade_transfer_client.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>

// Set by create_global_objects and set back to null in the destructor right after the dialog is
// deleted.
Upgrade *upgrade_instance = nullptr;

namespace {

// Comes from a build-time macro; the constructor adds it to the version label after a space.
const QString software_version = QStringLiteral(KELVARA_CONSOLE_VERSION);

// The strip at the top of the window where a non-client press counts as a title bar press.
constexpr int title_strip_height = 30;

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
    , maker_web_address(maker_web_page::address())
    , window_factory(std::make_unique<console_window_factory>())
{
    ui->setupUi(this);
    ui->Version_label_4->setText(ui->Version_label_4->text() + QLatin1Char(' ') + software_version);
    set_up_title_bar();
    build_page_slide();
    // Must come before create_worker_threads, which dereferences the data store and connects to
    // both dialogs.
    create_global_objects();
    create_worker_threads();
}

MainWindow::~MainWindow()
{
    // These windows have no parent, so nothing else deletes them. They go first, while the store
    // and threads they are connected to still exist. A QPointer already emptied because its window
    // was destroyed gives null, and deleting null does nothing.
    for (const QPointer<QWidget> &window : qAsConst(service_windows))
        delete window.data();
    // The threads are joined before the upgrade client is reset, because the communication thread
    // holds a raw pointer to that client.
    stop_worker_threads();
    // The model windows are children of the page stack and go with it.
    for (int kind = 0; kind < model_window_kind_count; ++kind)
        model_window_instance(model_window_kind(kind)) = nullptr;
    // The client holds a reference to the upgrade dialog, so it is reset before that dialog is
    // deleted below.
    upgrade_client.reset();
    delete device_connect_window_instance;
    device_connect_window_instance = nullptr;
    delete upgrade_instance;
    upgrade_instance = nullptr;
    // The data store is a child and goes with the window.
    lock_in_data_packet_manager_instance = nullptr;
    delete ui;
}

QPoint MainWindow::centred_dialog_position(const QRect &window, const QRect &dialog)
{
    // Each edge pair is halved with integer division. Example: window QRect(0,0,1000,800) and a
    // 400×300 dialog give x = 999/2 − 399/2 = 499 − 199 = 300 and y = 799/2 − 299/2 = 399 − 149 =
    // 250.
    return QPoint((window.left() + window.right()) / 2 - (dialog.right() - dialog.left()) / 2,
                  (window.top() + window.bottom()) / 2 - (dialog.bottom() - dialog.top()) / 2);
}

void MainWindow::create_global_objects()
{
    device_connect_window_instance = new Device_Connect_Window(this);
    upgrade_instance = new Upgrade(this);
    lock_in_data_packet_manager_instance = new lock_in_data_packet_manager(this);
    // Registered so these types can be passed through queued connections between the worker
    // threads and the GUI thread.
    qRegisterMetaType<control_interface_serialnum>("control_interface_serialnum");
    qRegisterMetaType<connect_instrument_type>("connect_instrument_type");
    qRegisterMetaType<QList<int>>("QList<int>");

    Device_Connect_Window *const dialog = device_connect_window_instance;
    connect(dialog, &Device_Connect_Window::Send_Creator_Function_Widget, this,
            &MainWindow::instrument_function_windows_create_slot_set, Qt::UniqueConnection);
    connect(dialog, &Device_Connect_Window::Send_Delte_Function_Widget, this,
            &MainWindow::instrument_function_windows_delete_slot_set, Qt::UniqueConnection);
    connect(dialog, &Device_Connect_Window::Send_Version_And_Serial, upgrade_instance,
            &Upgrade::set_version_and_serial_labels, Qt::UniqueConnection);
    // The upgrade dialog treats any instrument type other than instrument_none as a live
    // connection. The captured dialog pointer stays valid until the destructor deletes the dialog.
    upgrade_instance->set_connection_check([dialog] { return dialog->instrument_type() != instrument_none; });
    // Holds a reference to the upgrade dialog, so it can only be made once that dialog exists.
    upgrade_client = std::make_unique<upgrade_transfer_client>(*upgrade_instance);
    // Stays hidden until the Connect button or device_connect_window_display_slot_set centres and
    // shows it.
    dialog->hide();
}

void MainWindow::create_worker_threads()
{
    communication_thread = new Communication_Process_Thread(this);
    display_thread = new Display_Process_Thread(*lock_in_data_packet_manager_instance, this);
    // A raw pointer; stop_worker_threads runs before upgrade_client is reset, so the thread never
    // sees it dangle.
    communication_thread->set_firmware_transfer_client(upgrade_client.get());

    connect(communication_thread, &Communication_Process_Thread::Send_Flush_Connecting_Instrument_List, this,
            &MainWindow::connect_instrument_widget_slot_set, Qt::UniqueConnection);
    // The communication thread takes a new function first.
    connect(this, &MainWindow::Send_Sub_Thread_Active_Mode, communication_thread,
            &Communication_Process_Thread::device_transfer_type_handle_activate, Qt::UniqueConnection);
    connect(this, &MainWindow::Send_Sub_Thread_Active_Mode, display_thread,
            &Display_Process_Thread::set_dsiplay_thread_mode, Qt::UniqueConnection);
    connect(device_connect_window_instance, &Device_Connect_Window::Send_Device_Connect, communication_thread,
            &Communication_Process_Thread::device_connect_handle_activate, Qt::UniqueConnection);
    connect(device_connect_window_instance, &Device_Connect_Window::Send_Device_Disconnect, communication_thread,
            &Communication_Process_Thread::device_disconnect_handle_activate, Qt::UniqueConnection);
    connect(upgrade_instance, &Upgrade::Send_Update_Program, communication_thread,
            &Communication_Process_Thread::device_update_program_handle_activate, Qt::UniqueConnection);
    // Everything is wired before either thread starts, so no early frame or scan result goes out
    // unconnected.
    connect_data_road();

    communication_thread->start(QThread::InheritPriority);
    display_thread->start(QThread::InheritPriority);
    // Set only after start, because QThread::setPriority does nothing on a thread that is not
    // running. The communication thread is raised and the display thread lowered.
    communication_thread->setPriority(QThread::HighPriority);
    display_thread->setPriority(QThread::LowPriority);
}

// Frames and replies of the polling steps reach the store's decoders queued, each with its own
// copy; the decoders run on this (the GUI) thread.
void MainWindow::connect_data_road()
{
    using thread = Communication_Process_Thread;
    using store = lock_in_data_packet_manager;
    thread *const from = communication_thread;
    store *const to = lock_in_data_packet_manager_instance;
    connect(from, &thread::Send_QK6151_Usb_Data_Buffer_Signal, to, &store::usb_packet_analysis_60m,
            Qt::UniqueConnection);
    connect(from, &thread::Send_QK6151_Ethernet_Data_Buffer_Signal, to, &store::ethernet_packet_analysis_60m,
            Qt::UniqueConnection);
    connect(from, &thread::Send_Pxie_Usb_Data_Buffer_Signal, to, &store::usart_buffer_analysis_pxie,
            Qt::UniqueConnection);
    connect(from, &thread::Send_Pxie_Ethernet_Data_Buffer_Signal, to, &store::ethernet_packet_analysis_pxie,
            Qt::UniqueConnection);
    connect(from, &thread::Send_Pxie_Chunk_Data_Buffer_Signal, to, &store::chunk_packet_analysis_pxie,
            Qt::UniqueConnection);
    connect(from, &thread::Send_QK5140_Usb_Data_Buffer_Signal, to, &store::usart_buffer_analysis_qk5140,
            Qt::UniqueConnection);
    connect(from, &thread::Send_QK5140D_Usb_Data_Buffer_Signal, to, &store::usb_packet_analysis_qk5140d,
            Qt::UniqueConnection);
    connect(from, &thread::Send_QK7210_Usb_Data_Buffer_Signal, to, &store::usart_buffer_analysis_qk7210,
            Qt::UniqueConnection);
    connect(from, &thread::Send_QK5230_Usb_Data_Buffer_Signal, to, &store::usart_buffer_analysis_qk5230,
            Qt::UniqueConnection);
    connect(from, &thread::Send_Qk6160_Usb_Data_Buffer_Signal, to, &store::qk6160_data_packet_analysis,
            Qt::UniqueConnection);
    connect(from, &thread::Send_Qk6120_Usb_Data_Buffer_Signal, to, &store::qk6120_data_packet_analysis,
            Qt::UniqueConnection);
    connect(from, &thread::Send_Bias_Initial_Signal, to, &store::bias_analysis_60m, Qt::UniqueConnection);
    // The function steps' blocks and readings.
    connect(from, &thread::Send_Oscilloscope_Data_Buffer_Signal, to, &store::oscilloscope_data_packet_analysis,
            Qt::UniqueConnection);
    connect(from, &thread::Send_Fft_Data_Buffer_Signal, to, &store::fft_data_packet_analysis, Qt::UniqueConnection);
    connect(from, &thread::adc_scope_data_buffer_signal_send, to, &store::adc_data_packet_qk6160_analysis,
            Qt::UniqueConnection);
    connect(from, &thread::Send_Pid_Data_Buffer_Signal, to, &store::pid_buffer_analysis, Qt::UniqueConnection);
    connect(from, &thread::Send_Sweeper_Data_Buffer_Signal, to, &store::sweeper_buffer_analysis,
            Qt::UniqueConnection);
}

// Each thread ends the pass under way (or does not start its loop at all) and is joined
// before it is deleted.
void MainWindow::stop_worker_threads()
{
    communication_thread->stop();
    communication_thread->wait();
    delete communication_thread;
    // Cleared so that no later step of the destructor reaches a deleted thread.
    communication_thread = nullptr;
    display_thread->stop();
    display_thread->wait();
    delete display_thread;
    display_thread = nullptr;
}

void MainWindow::centre_dialog(QWidget *dialog)
{
    // Shown first so the dialog's geometry has its laid-out size when the centred position is
    // computed.
    dialog->show();
    dialog->move(centred_dialog_position(geometry(), dialog->geometry()));
}

void MainWindow::on_Connect_pushButton_clicked()
{
    centre_dialog(device_connect_window_instance);
}

void MainWindow::device_connect_window_display_slot_set()
{
    centre_dialog(device_connect_window_instance);
}

void MainWindow::upgrade_display_slot_set()
{
    centre_dialog(upgrade_instance);
}

void MainWindow::website_display_slot_set()
{
    maker_web_page::open(maker_web_address);
}

void MainWindow::about_display_slot_set()
{
    // A new About window, parented to this window, is made on each call. Its text depends on the
    // model connected at that moment, and it is wired to close when the device disconnects.
    auto *about = new About_Window(this, about_model_text(device_connect_window_instance->instrument_type()));
    connect(device_connect_window_instance, &Device_Connect_Window::Send_Device_Disconnect, about,
            &About_Window::window_close_hanle, Qt::UniqueConnection);
    centre_dialog(about);
}

// The service shortcut: the bias window of a 60M or PXIe lock-in, a top-level window without a
// parent. The window closes when the link ends, so it never works on the model that was
// connected when it opened once that model is gone.
void MainWindow::on_QK6151_DebugWindow_pushButton_clicked()
{
    const int type = device_connect_window_instance->instrument_type();
    // Models without bias calibration open nothing.
    if (!has_bias_calibration(type))
        return;
    QWidget *window = nullptr;
    if (is_60m_lock_in(type)) {
        // Given the store's bias calibration table; it sends its commands through the
        // communication thread.
        auto *table = new Debug_Menu(nullptr, lock_in_data_packet_manager_instance->bias_calibration_table());
        connect(table, &Debug_Menu::Send_Instrument_Command, communication_thread,
                &Communication_Process_Thread::device_command_get_handle_activate);
        // The search steps on the oscilloscope's mean values; a placeholder page gives none.
        if (auto *scope = qobject_cast<Oscilloscope *>(oscilloscope_instance))
            connect(scope, &Oscilloscope::Send_Oscilloscope_Mean_Value, table, &Debug_Menu::bias_auto_configure);
        window = table;
    } else {
        // Any type that passes has_bias_calibration but is not a 60M lock-in gets this window,
        // which shows the command-line replies.
        auto *single = new debug_menu_pxie(nullptr);
        connect(communication_thread, &Communication_Process_Thread::Send_Command_Line_Reply, single,
                &debug_menu_pxie::flush_bias_display);
        connect(single, &debug_menu_pxie::Send_Instrument_Command, communication_thread,
                &Communication_Process_Thread::device_command_get_handle_activate);
        window = single;
    }
    connect(device_connect_window_instance, &Device_Connect_Window::Send_Device_Disconnect, window, &QWidget::close,
            Qt::UniqueConnection);
    // Drops entries whose window has already been destroyed, so the list does not grow each time
    // the shortcut is used.
    service_windows.removeAll(nullptr);
    service_windows.append(window);
    centre_dialog(window);
}

int MainWindow::current_screen_number() const
{
    const int number = QGuiApplication::screens().indexOf(screen());
    // indexOf gives −1 when the window's screen is not in the list; that case counts as screen 0.
    return number < 0 ? 0 : number;
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // screen_number is kept up to date by resizeEvent. On any screen but the first, a maximised
    // window is narrowed by a pixel and maximised again so its layout is redone there.
    if (screen_number != 0 && isMaximized()) {
        resize(width() - 1, height());
        showMaximized();
    }
}

// On another screen the window is nudged by a pixel so that its layout follows the new
// screen; the function panel always spans the window.
void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    const int w = event->size().width();
    const int h = event->size().height();
    const int number = current_screen_number();
    // The two resize calls send nested resize events. Those see the updated screen_number, so the
    // nudge does not repeat.
    if (number != screen_number) {
        screen_number = number;
        resize(w + 1, h);
        resize(w - 1, h);
    }
    // The panel is two pixels narrower than the window; for example, a 1350-pixel window gives
    // 1348, the default width.
    function_panel_width = w - 2;
    function_panel->resize(function_panel_width, function_panel_height);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only events on the window itself are handled; everything else goes to the base class.
    if (watched != this)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::NonClientAreaMouseButtonPress: {
        const QPoint at = static_cast<QMouseEvent *>(event)->localPos().toPoint();
        // Only a press in the top 30 pixels arms the drag check. It records the window's x and
        // bottom edge at that moment.
        if (QRect(0, 0, width(), title_strip_height).contains(at)) {
            title_press_x = x();
            title_press_bottom = y() + height();
            title_strip_pressed = true;
        }
        // Every non-client press is consumed, whether or not it falls in the strip.
        return true;
    }
    case QEvent::NonClientAreaMouseMove:
        // Only the first move after an armed press is checked, because the flag is cleared before
        // the comparison.
        if (title_strip_pressed) {
            title_strip_pressed = false;
            // Dragged away: lay the window out again.
            if (x() != title_press_x && y() + height() != title_press_bottom)
                resize(size());
        }
        return true;
    case QEvent::NonClientAreaMouseButtonDblClick:
        // A double click disarms the check, so the next move does not trigger a relayout.
        title_strip_pressed = false;
        return true;
    case QEvent::MouseButtonPress:
        // Any client-area press on the window closes an open function panel, and the press is
        // consumed.
        close_function_panel_if_open();
        return true;
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}
