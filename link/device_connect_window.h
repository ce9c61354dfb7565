#pragma once

#include "device_link_facade.h"
#include "instrument_types.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <atomic>

class Circle_Procees_Bar;
class QMessageBox;

// Why a connected link is reported lost: a poll step's run of unanswered polls, the link ended
// from the other side (peer closed or reset the connection, serial port gone), or a failed
// firmware transfer.
enum class link_loss { unanswered_polls, peer_gone, firmware_failed };

namespace Ui {
class Device_Connect_Window;
}

// The connection dialog: the operator chooses the serial link ("USB/RS232") or the TCP
// link ("TCP/IP"), connects and disconnects. It is also the hub of the link's life: it
// holds the connected model and the link type, owns the link facade that the
// communication thread's steps use, and emits the signals that move that thread and make
// the main window create or delete the model's windows.
//
// Threads: the dialog lives on the GUI thread. The communication thread calls the facade
// operations, identify_instrument_type, the instrument type accessors, the success,
// failure and link-lost entries, the progress emitters, the port list operations and
// publish_version_and_serial; every widget change those entries make is handed to the
// GUI thread queued, so a worker never touches a widget and never waits for the GUI.
class Device_Connect_Window : public QDialog
{
    Q_OBJECT

public:
    // The panel states of set_usb_panel_state and set_ethernet_panel_state.
    enum panel_state : int { panel_connecting = 0, panel_disconnected = 1, panel_failed = 2, panel_connected = 3 };

    explicit Device_Connect_Window(QWidget *parent = nullptr);
    ~Device_Connect_Window() override;

    // The connected model; written by the connect and disconnect steps.
    connect_instrument_type instrument_type() const;
    void set_instrument_type(connect_instrument_type type);
    // 0 serial link, 1 TCP link; set by the radio buttons.
    int link_type() const;

    static connect_instrument_type identify_instrument_type(const QString &reply);

    // Link facade (communication thread, after create_communication).
    void create_communication();
    void destroy_communication();
    QStringList list_available_ports() const;
    bool open_link(const QStringList &arguments);
    void close_link();
    bool link_open() const;
    // The open link has ended from the other side; see device_link_facade::link_lost.
    bool link_lost() const;
    void write_text(const QString &text);
    // The line followed by "\r".
    void write_line(const QString &line);
    void write_bytes(const QByteArray &bytes);
    QString read_text();
    QByteArray read_bytes();
    int read_into_buffer(char *destination, int capacity);
    void clear_port_buffers();
    // See device_link_facade: the received bytes kept at most, and whether the link has
    // dropped some beyond that.
    void set_receive_bound(int bytes);
    bool link_flooded() const;
    receive_state received() const;

    void set_usb_panel_state(int state);
    void set_ethernet_panel_state(int state);

    void start_usb_connect(const QString &port_text);
    void start_ethernet_connect(const QString &address);
    // Instrument cards: link kind 0 serial, anything else TCP.
    void connect_device_by_link_type(const QString &text, int link_kind);

    // Entries of the connect steps and the link-lost reports (any thread).
    void usb_connect_succeeded();
    void usb_connect_failed();
    void ethernet_connect_succeeded();
    void ethernet_connect_failed();
    void disconnect_usb_device();
    void disconnect_ethernet_device();
    // A lost link, reported through the panel of the link in use, whatever the model; the
    // reason goes to the log ("Link lost on TCP/IP: the instrument closed the connection").
    void report_link_lost(link_loss reason);
    static QString link_loss_text(int link_type, link_loss reason);
    void emit_usb_connect_progress(int value);
    void emit_ethernet_connect_progress(int value);
    void publish_version_and_serial(const QString &version, const QString &serial);

    // Port list of the serial panel (any thread).
    void clear_port_list();
    void add_port_to_list(const QString &text);

signals:
    void Send_Device_Connect(QString target);
    void Send_Device_Disconnect();
    void Send_Connect_Fail_Tips_Display();
    void Send_Creator_Function_Widget(connect_instrument_type type);
    void Send_Delte_Function_Widget(connect_instrument_type type);
    void Send_USB_Upgrade_Process_Bar(int value);
    void Send_Ethernet_Upgrade_Process_Bar(int value);
    // The connected instrument's firmware version and serial number, for the upgrade
    // dialog's labels; emitted by the connect step just before its success entry.
    void Send_Version_And_Serial(QString version, QString serial);

public slots:
    void on_USB_Connect_Button_clicked();
    void on_USB_RS232_radioButton_clicked();
    void on_Ethernet_radioButton_clicked();
    void on_Ethernet_Connect_Button_clicked();
    void commnunication_connect_fail_tips_display_handle();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct panel;

    void build_connect_fail_box();
    void build_connect_ring(Circle_Procees_Bar *ring, QWidget *holder);
    panel usb_panel();
    panel ethernet_panel();
    void set_panel_state(const panel &target, int state);
    bool connection_under_way() const;
    void connect_succeeded(const panel &target);
    void connect_failed(const panel &target);
    void disconnect_device(const panel &target);

    Ui::Device_Connect_Window *ui;
    device_link_facade link;
    std::atomic<int> connected_type{instrument_none};
    QMessageBox *connect_fail_box = nullptr;
    Circle_Procees_Bar *usb_connect_ring = nullptr;
    Circle_Procees_Bar *ethernet_connect_ring = nullptr;
    int usb_state = panel_disconnected;
    int ethernet_state = panel_disconnected;
};

// The one connection dialog, set by the main window when it creates it.
extern Device_Connect_Window *device_connect_window_instance;

// The same dialog, for the communication thread's steps, which run only while it is set.
Device_Connect_Window &link_device();
