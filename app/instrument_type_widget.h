#ifndef INSTRUMENT_TYPE_WIDGET_H
#define INSTRUMENT_TYPE_WIDGET_H

#include "instrument_types.h"

#include <QString>
#include <QWidget>

class Circle_Procees_Bar;
class QGraphicsDropShadowEffect;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBox;

// A card of the home page for one instrument found by the port scan: the model's picture and
// name, its serial number, the link choice ("USB": the scanned port; "Ethernet": a typed
// address) and a round connect button whose ring follows the connection's progress while the
// card is selected. The card reaches the connection dialog only through the signals and slots
// that the main window connects (see the app readme).
class instrument_type_widget : public QWidget
{
    Q_OBJECT

public:
    explicit instrument_type_widget(QWidget *parent = nullptr);
    ~instrument_type_widget() override;

    // Stores the type; a type of 1 to 16 also sets the model name and picture.
    void set_instrument_model_display(connect_instrument_type type);
    connect_instrument_type get_instrument_type() const;

    void set_usb_port_name(const QString &name);
    QString get_usb_port_name() const;
    void set_serial_number_text(const QString &text);
    QString get_serial_number_text() const;

    // Green border and grey shadow while selected; the shadow turns white when deselected.
    void set_card_selected(bool selected);

signals:
    // The card asks to be selected; carries its serial number text.
    void Send_Instrument_Connect_Selected(QString serial_number);
    void Send_Instrument_Connect_Button_Process_Bar(int value);
    // Connect over link_kind (0 USB to the port name, 1 Ethernet to the address); for
    // Device_Connect_Window::connect_device_by_link_type.
    void Send_Instrument_Connect_Request(QString link_text, int link_kind);

public slots:
    // Progress 0 to 100 of a connection attempt; 0: the attempt or the link has ended.
    void instrument_connect_process_handle(int value);
    void instrument_disconnect_event_handle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void instrument_toolbox_event_handle(int index);
    void instrument_ethernet_address_edit_event_handle();
    void instrument_connect_button_event_handle(bool checked);

private:
    void build_card();
    void build_link_tool_box();
    void build_connect_button();
    void set_button_busy(bool busy);
    void set_connect_allowed(bool allowed);
    bool check_ethernet_address();

    QWidget *frame;
    QWidget *picture;
    QLabel *model_label;
    QLabel *serial_caption;
    QLabel *serial_number_label;
    QToolBox *link_tool_box;
    QLineEdit *usb_line_edit;
    QLineEdit *ethernet_line_edit;
    QWidget *connect_holder;
    QPushButton *connect_button;
    Circle_Procees_Bar *progress_ring;
    QGraphicsDropShadowEffect *shadow;

    QString usb_port_name;
    QString ethernet_address;
    bool selected = false;
    connect_instrument_type instrument_type = instrument_none;
    int link_kind = 0;  // 0 USB, 1 Ethernet: the tool box page last chosen
    bool busy = false;  // this card started the connection that is under way or open
};

#endif
