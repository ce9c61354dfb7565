/*
 * Provides the connection dialog and the single entry point through which the rest of the program
 * opens, uses and closes the instrument link. The USB/RS232 and TCP/IP panels are each described
 * by a panel bundle, and set_panel_state moves them through connecting, connected, failed and
 * disconnected. A connect request is emitted as Send_Device_Connect and its outcome returns
 * through the success and failure entries. Those entries, the disconnect entries and the port-list
 * edits may be called from the communication thread, so each hands its widget work to the dialog's
 * thread through run_on_thread_of. The link operations simply forward to the owned
 * device_link_facade.
 */
#include "device_connect_window.h"

#include "thread_handover.h"

#include "circle_procees_bar.h"
#include "communication.h"
#include "instrument_identification.h"
#include "ui_device_connect_window.h"

#include <QCloseEvent>
#include <QDebug>
#include <QFont>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

// Must be set before link_device is called, because link_device dereferences it without a check.
Device_Connect_Window *device_connect_window_instance = nullptr;

Device_Connect_Window &link_device()
{
    return *device_connect_window_instance;
}

namespace {

// These texts double as state: the connect buttons compare their own text with connect_text to
// choose connect or disconnect, and closeEvent looks for connecting_text in the state labels.
const QString connect_text = QStringLiteral("Connect");
const QString disconnect_text = QStringLiteral("Disconnect");
const QString connecting_text = QStringLiteral("Connecting...");

const char *const fail_box_button_style =
    "QPushButton{width:55px;height:25px;border-radius: 5px;color: rgb(70, 80, 98);"
    "border: 1px solid rgb(225, 225, 225);background-color: rgb(255, 255, 255);}"
    "QPushButton:hover{border: 1px solid rgb(194, 194, 194);}"
    "QPushButton:pressed{border: 1px solid rgb(194, 194, 194);background-color: rgb(242, 242, 242);}";

} // namespace

// The widgets of one panel, with the panel's state and its progress signal.
struct Device_Connect_Window::panel
{
    QPushButton *button;
    QLabel *state_label;
    QWidget *input;
    // Points at usb_state or ethernet_state, so writing through it updates the member that
    // connection_under_way and disconnect_device read.
    int *state;
    // A pointer to the panel's progress signal, emitted through this->* in set_panel_state to
    // reset that panel's ring.
    void (Device_Connect_Window::*progress)(int);
};

Device_Connect_Window::Device_Connect_Window(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Device_Connect_Window)
{
    // Registration lets connect_instrument_type travel through queued signal connections, such as
    // Send_Creator_Function_Widget across threads.
    qRegisterMetaType<connect_instrument_type>("connect_instrument_type");
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/Company_Logo/Icon/Logo/KVA_LOGO.ico")));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowModality(Qt::ApplicationModal);

    build_connect_fail_box();
    usb_connect_ring = new Circle_Procees_Bar(ui->Connect_Process_Bar_Widget);
    build_connect_ring(usb_connect_ring, ui->Connect_Process_Bar_Widget);
    ethernet_connect_ring = new Circle_Procees_Bar(ui->Ethernet_Connect_Process_Bar_Widget);
    build_connect_ring(ethernet_connect_ring, ui->Ethernet_Connect_Process_Bar_Widget);
    // The progress signals feed the rings; emit_usb_connect_progress and
    // emit_ethernet_connect_progress can be called from any thread, and Qt queues the update to
    // the ring's thread.
    connect(this, &Device_Connect_Window::Send_USB_Upgrade_Process_Bar, usb_connect_ring,
            &Circle_Procees_Bar::set_outside_circle_dynamicvalue);
    connect(this, &Device_Connect_Window::Send_Ethernet_Upgrade_Process_Bar, ethernet_connect_ring,
            &Circle_Procees_Bar::set_outside_circle_dynamicvalue);

    // The serial panel is visible first, which matches the facade's default link type serial_link.
    ui->USB_Connect_Widget->show();
    ui->Ethernet_Connect_Widget->hide();
    connect(this, &Device_Connect_Window::Send_Connect_Fail_Tips_Display, this,
            &Device_Connect_Window::commnunication_connect_fail_tips_display_handle);
}

Device_Connect_Window::~Device_Connect_Window()
{
    delete ui;
}

void Device_Connect_Window::build_connect_fail_box()
{
    // Parented to the dialog, so it is deleted with it; it is shown with show(), not exec(), so
    // showing it never blocks the caller.
    connect_fail_box = new QMessageBox(this);
    connect_fail_box->setIcon(QMessageBox::Critical);
    connect_fail_box->setWindowTitle(tr("Connection failed!"));
    connect_fail_box->setText(tr("Couldn't find a device at the commucation port or is occupied by another program."));
    QPushButton *ok = connect_fail_box->addButton(tr("OK"), QMessageBox::NoRole);
    ok->setStyleSheet(QString::fromLatin1(fail_box_button_style));
    connect_fail_box->hide();
}

void Device_Connect_Window::build_connect_ring(Circle_Procees_Bar *ring, QWidget *holder)
{
    ring->setGeometry(holder->rect());
    ring->set_start_angle_and_direction(270, true);
    // The range 0 to 100 is what set_panel_state's reset to 0 and the progress emitters write.
    ring->set_value_range(0, 100);
    ring->set_arc_width(15);
    ring->set_outer_ring_width(15);
    ring->set_outer_ring_color(QColor(250, 250, 240));
    ring->set_arc_gradient_colors(QColor(0, 88, 38), QColor(3, 183, 83));
    ring->set_text_color(QColor(3, 183, 83));
    QFont text_font(QStringLiteral("Microsoft New Tai Lue"));
    text_font.setPixelSize(20);
    text_font.setWeight(QFont::Bold);
    ring->set_text_font(text_font);
    ring->add_draw_flags(-1);
}

connect_instrument_type Device_Connect_Window::instrument_type() const
{
    // The load is atomic because the communication thread reads and writes the model while the GUI
    // thread may read it.
    return connect_instrument_type(connected_type.load());
}

void Device_Connect_Window::set_instrument_type(connect_instrument_type type)
{
    connected_type = type;
}

int Device_Connect_Window::link_type() const
{
    return link.link_type();
}

connect_instrument_type Device_Connect_Window::identify_instrument_type(const QString &reply)
{
    return connect_instrument_type(instrument_identification::identify_instrument_type(reply));
}

void Device_Connect_Window::create_communication()
{
    link.create_communication();
}

void Device_Connect_Window::destroy_communication()
{
    link.destroy_communication();
}

QStringList Device_Connect_Window::list_available_ports() const
{
    return link.list_available_ports();
}

bool Device_Connect_Window::open_link(const QStringList &arguments)
{
    return link.open_link(arguments);
}

void Device_Connect_Window::close_link()
{
    link.close_link();
}

bool Device_Connect_Window::link_open() const
{
    return link.link_open();
}

bool Device_Connect_Window::link_lost() const
{
    return link.link_lost();
}

void Device_Connect_Window::write_text(const QString &text)
{
    link.write_text(text);
}

void Device_Connect_Window::write_line(const QString &line)
{
    // Only a carriage return is appended, with no line feed.
    link.write_text(line + QLatin1Char('\r'));
}

void Device_Connect_Window::write_bytes(const QByteArray &bytes)
{
    link.write_bytes(bytes);
}

QString Device_Connect_Window::read_text()
{
    return link.read_text();
}

QByteArray Device_Connect_Window::read_bytes()
{
    return link.read_bytes();
}

int Device_Connect_Window::read_into_buffer(char *destination, int capacity)
{
    return link.read_into_buffer(destination, capacity);
}

void Device_Connect_Window::clear_port_buffers()
{
    link.clear_port_buffers();
}

void Device_Connect_Window::set_receive_bound(int bytes)
{
    link.set_receive_bound(bytes);
}

bool Device_Connect_Window::link_flooded() const
{
    return link.link_flooded();
}

receive_state Device_Connect_Window::received() const
{
    return link.received();
}

Device_Connect_Window::panel Device_Connect_Window::usb_panel()
{
    return {ui->USB_Connect_Button, ui->USB_Connect_State, ui->USB_Device, &usb_state,
            &Device_Connect_Window::Send_USB_Upgrade_Process_Bar};
}

Device_Connect_Window::panel Device_Connect_Window::ethernet_panel()
{
    return {ui->Ethernet_Connect_Button, ui->Ethernet_Connect_State, ui->Ethernet_Address_lineEdit, &ethernet_state,
            &Device_Connect_Window::Send_Ethernet_Upgrade_Process_Bar};
}

void Device_Connect_Window::set_usb_panel_state(int state)
{
    set_panel_state(usb_panel(), state);
}

void Device_Connect_Window::set_ethernet_panel_state(int state)
{
    set_panel_state(ethernet_panel(), state);
}

void Device_Connect_Window::set_panel_state(const panel &target, int state)
{
    // Link choice is enabled again only after a disconnect or a failure; for example, panel_failed
    // clears the label, enables the button and input, enables both radio buttons and sets the ring
    // to 0.
    const bool link_choice_enabled = state == panel_disconnected || state == panel_failed;
    switch (state) {
    case panel_connecting:
        target.state_label->setText(connecting_text);
        target.button->setEnabled(false);
        target.input->setEnabled(false);
        break;
    case panel_disconnected:
        target.button->setText(connect_text);
        target.input->setEnabled(true);
        break;
    case panel_failed:
        target.state_label->clear();
        target.button->setEnabled(true);
        target.input->setEnabled(true);
        break;
    case panel_connected:
        target.state_label->clear();
        target.button->setEnabled(true);
        target.button->setText(disconnect_text);
        break;
    // Unknown values change nothing, not even the stored state.
    default:
        return;
    }
    *target.state = state;
    // When connected, the radio buttons keep the disabled state that panel_connecting gave them,
    // so the link type cannot change under an open link.
    if (state != panel_connected) {
        ui->USB_RS232_radioButton->setEnabled(link_choice_enabled);
        ui->Ethernet_radioButton->setEnabled(link_choice_enabled);
    }
    if (link_choice_enabled)
        emit (this->*target.progress)(0);
}

bool Device_Connect_Window::connection_under_way() const
{
    // Both panels are checked, so at most one link is opening or open at a time.
    const auto busy = [](int state) { return state == panel_connecting || state == panel_connected; };
    return busy(usb_state) || busy(ethernet_state);
}

void Device_Connect_Window::on_USB_RS232_radioButton_clicked()
{
    link.set_link_type(serial_link);
    ui->USB_Connect_Widget->show();
    ui->Ethernet_Connect_Widget->hide();
}

void Device_Connect_Window::on_Ethernet_radioButton_clicked()
{
    link.set_link_type(tcp_link);
    ui->USB_Connect_Widget->hide();
    ui->Ethernet_Connect_Widget->show();
}

void Device_Connect_Window::on_USB_Connect_Button_clicked()
{
    if (ui->USB_Connect_Button->text() == connect_text)
        start_usb_connect(ui->USB_Device->currentText());
    else
        disconnect_usb_device();
}

void Device_Connect_Window::on_Ethernet_Connect_Button_clicked()
{
    if (ui->Ethernet_Connect_Button->text() == connect_text)
        start_ethernet_connect(ui->Ethernet_Address_lineEdit->text());
    else
        disconnect_ethernet_device();
}

// A connection starts only while no link is being opened or open, so a second request
// never reaches the communication thread in the middle of a connection.
void Device_Connect_Window::start_usb_connect(const QString &port_text)
{
    if (connection_under_way())
        return;
    // The first item containing port_text is selected. If no item contains it, index -1 leaves the
    // combo box with no selection. An empty port_text matches the first item, because every string
    // contains the empty string.
    int entry = -1;
    for (int i = 0; i < ui->USB_Device->count(); ++i) {
        if (ui->USB_Device->itemText(i).contains(port_text, Qt::CaseSensitive)) {
            entry = i;
            break;
        }
    }
    ui->USB_Device->setCurrentIndex(entry);
    // The request is emitted before the panel shows connecting, so the label already reads
    // connecting_text by the time closeEvent could be asked to close.
    emit Send_Device_Connect(port_text);
    set_usb_panel_state(panel_connecting);
}

void Device_Connect_Window::start_ethernet_connect(const QString &address)
{
    if (connection_under_way())
        return;
    ui->Ethernet_Address_lineEdit->setText(address);
    emit Send_Device_Connect(address);
    set_ethernet_panel_state(panel_connecting);
}

void Device_Connect_Window::connect_device_by_link_type(const QString &text, int link_kind)
{
    // Any kind other than serial_link means TCP. The radio click runs its clicked slot, which sets
    // the link type and the visible panel before the connect starts.
    if (link_kind != serial_link) {
        ui->Ethernet_radioButton->click();
        start_ethernet_connect(text);
    } else {
        ui->USB_RS232_radioButton->click();
        start_usb_connect(text);
    }
}

void Device_Connect_Window::usb_connect_succeeded()
{
    // Callable from any thread; the panel change runs on the dialog's thread.
    run_on_thread_of(this, [this] { connect_succeeded(usb_panel()); });
}

void Device_Connect_Window::usb_connect_failed()
{
    run_on_thread_of(this, [this] { connect_failed(usb_panel()); });
}

void Device_Connect_Window::ethernet_connect_succeeded()
{
    run_on_thread_of(this, [this] { connect_succeeded(ethernet_panel()); });
}

void Device_Connect_Window::ethernet_connect_failed()
{
    run_on_thread_of(this, [this] { connect_failed(ethernet_panel()); });
}

void Device_Connect_Window::disconnect_usb_device()
{
    run_on_thread_of(this, [this] { disconnect_device(usb_panel()); });
}

void Device_Connect_Window::disconnect_ethernet_device()
{
    run_on_thread_of(this, [this] { disconnect_device(ethernet_panel()); });
}

QString Device_Connect_Window::link_loss_text(int link_type, link_loss reason)
{
    const bool tcp = link_type == tcp_link;
    QString cause;
    // The switch has no default, so a value outside the three reasons leaves the cause empty. For
    // example, tcp_link with peer_gone gives "Link lost on TCP/IP: the instrument closed the
    // connection".
    switch (reason) {
    case link_loss::unanswered_polls:
        cause = QStringLiteral("the instrument stopped answering");
        break;
    case link_loss::peer_gone:
        cause = tcp ? QStringLiteral("the instrument closed the connection") : QStringLiteral("the port failed");
        break;
    case link_loss::firmware_failed:
        cause = QStringLiteral("the firmware transfer failed");
        break;
    }
    return QStringLiteral("Link lost on %1: %2").arg(tcp ? QStringLiteral("TCP/IP") : QStringLiteral("USB/RS232"), cause);
}

void Device_Connect_Window::report_link_lost(link_loss reason)
{
    qWarning().noquote() << link_loss_text(link_type(), reason);
    // The panel is chosen by the current link type, and disconnect_device ignores it unless that
    // panel is connected, so a report about an idle link changes nothing.
    if (link_type() == tcp_link)
        disconnect_ethernet_device();
    else
        disconnect_usb_device();
}

void Device_Connect_Window::connect_succeeded(const panel &target)
{
    const connect_instrument_type type = instrument_type();
    // Without an identified model no windows are requested, but the panel still becomes connected.
    if (type != instrument_none)
        emit Send_Creator_Function_Widget(type);
    set_panel_state(target, panel_connected);
    // The state label is cleared by set_panel_state before close(), otherwise closeEvent would
    // still see connecting_text and refuse to close.
    close();
}

void Device_Connect_Window::connect_failed(const panel &target)
{
    // The failure box is shown through a signal connected to its own slot, and the panel then
    // returns to a state where another connect can be started.
    emit Send_Connect_Fail_Tips_Display();
    set_panel_state(target, panel_failed);
}

// Only a connected panel disconnects: a link-lost report that crosses the operator's
// "Disconnect" (or a second report) must not delete the model's windows twice.
void Device_Connect_Window::disconnect_device(const panel &target)
{
    if (*target.state != panel_connected)
        return;
    // The model is read and sent for deleting its windows before Send_Device_Disconnect, since the
    // disconnect steps write the model.
    emit Send_Delte_Function_Widget(instrument_type());
    emit Send_Device_Disconnect();
    set_panel_state(target, panel_disconnected);
    close();
}

void Device_Connect_Window::emit_usb_connect_progress(int value)
{
    emit Send_USB_Upgrade_Process_Bar(value);
}

void Device_Connect_Window::emit_ethernet_connect_progress(int value)
{
    emit Send_Ethernet_Upgrade_Process_Bar(value);
}

void Device_Connect_Window::publish_version_and_serial(const QString &version, const QString &serial)
{
    emit Send_Version_And_Serial(version, serial);
}

void Device_Connect_Window::clear_port_list()
{
    // The port list is changed only on the dialog's thread; text is captured by value because the
    // caller's string may be gone when the lambda runs.
    run_on_thread_of(this, [this] { ui->USB_Device->clear(); });
}

void Device_Connect_Window::add_port_to_list(const QString &text)
{
    run_on_thread_of(this, [this, text] { ui->USB_Device->addItem(text); });
}

void Device_Connect_Window::commnunication_connect_fail_tips_display_handle()
{
    connect_fail_box->show();
}

void Device_Connect_Window::closeEvent(QCloseEvent *event)
{
    // Closing is refused while either panel shows connecting_text, so the dialog stays open until
    // that connect succeeds or fails.
    if (ui->USB_Connect_State->text() == connecting_text || ui->Ethernet_Connect_State->text() == connecting_text)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

// Overridden to do nothing; QDialog::showEvent is not called.
void Device_Connect_Window::showEvent(QShowEvent *)
{
}
