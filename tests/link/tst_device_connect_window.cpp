/*
 * Tests the connect dialog, which reaches an instrument over a serial port or a TCP address. It
 * checks the dialog's fixed layout and texts, how each panel's label, button and input and the two
 * shared link radios follow the panel state codes, and which signals go out and in what order.
 * init gives each test function and data row a fresh dialog. The helpers find widgets by object
 * name, so a renamed widget fails as a null pointer. signal_log turns every dialog signal into a
 * short text entry, and the tests compare those lists. One test calls the dialog from a second
 * thread and checks that the updates wait for the GUI thread.
 */
#include "circle_procees_bar.h"
#include "device_connect_window.h"
#include "text_fit_check.h"
#include "timing_test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <thread>

namespace {

// Searches the whole tree below the dialog by type and object name. findChild returns a null
// pointer when nothing matches, so a caller that dereferences the result fails hard on a renamed
// widget.
template <typename T>
T *child(QWidget &dialog, const char *name)
{
    return dialog.findChild<T *>(QString::fromLatin1(name));
}

// The widgets of one panel, found by their object names.
struct panel_widgets
{
    // The serial flag picks the USB object names and the port combo box, otherwise the Ethernet
    // names and the address line edit. The input is held as a plain QWidget so both kinds fit one
    // field. The radio buttons belong to neither panel, so both instances point at the same pair.
    panel_widgets(QWidget &dialog, bool serial)
        : button(child<QPushButton>(dialog, serial ? "USB_Connect_Button" : "Ethernet_Connect_Button"))
        , state(child<QLabel>(dialog, serial ? "USB_Connect_State" : "Ethernet_Connect_State"))
        , input(serial ? static_cast<QWidget *>(child<QComboBox>(dialog, "USB_Device"))
                       : child<QLineEdit>(dialog, "Ethernet_Address_lineEdit"))
        , usb_radio(child<QRadioButton>(dialog, "USB_RS232_radioButton"))
        , ethernet_radio(child<QRadioButton>(dialog, "Ethernet_radioButton"))
    {
    }
    QPushButton *button;
    QLabel *state;
    // Holds the combo box for the serial panel and the line edit for the TCP panel; only QWidget
    // calls such as isEnabled are made through it.
    QWidget *input;
    QRadioButton *usb_radio;
    QRadioButton *ethernet_radio;
};

// Records the dialog's signals in the order they come.
struct signal_log
{
    // A connection made without a context object runs the lambda directly in the emitting thread.
    // Because the dialog emits on the test's thread, entries land in emission order. Instrument
    // types are logged as their enum number, so "create 2" is the number of the type given to
    // set_instrument_type.
    explicit signal_log(Device_Connect_Window &dialog)
    {
        QObject::connect(&dialog, &Device_Connect_Window::Send_Device_Connect,
                         [this](const QString &target) { entries << "connect " + target; });
        QObject::connect(&dialog, &Device_Connect_Window::Send_Device_Disconnect, [this] { entries << "disconnect"; });
        QObject::connect(&dialog, &Device_Connect_Window::Send_Creator_Function_Widget,
                         [this](connect_instrument_type type) { entries << QString("create %1").arg(type); });
        QObject::connect(&dialog, &Device_Connect_Window::Send_Delte_Function_Widget,
                         [this](connect_instrument_type type) { entries << QString("delete %1").arg(type); });
        QObject::connect(&dialog, &Device_Connect_Window::Send_Connect_Fail_Tips_Display, [this] { entries << "fail"; });
        QObject::connect(&dialog, &Device_Connect_Window::Send_USB_Upgrade_Process_Bar,
                         [this](int value) { entries << QString("usb %1").arg(value); });
        QObject::connect(&dialog, &Device_Connect_Window::Send_Ethernet_Upgrade_Process_Bar,
                         [this](int value) { entries << QString("tcp %1").arg(value); });
    }
    // The tests clear this between steps so that each comparison sees only the signals of the step
    // under test.
    QStringList entries;
};

} // namespace

class tst_device_connect_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void form_places_every_widget_data();
    void form_places_every_widget();
    void form_texts_and_rings();
    void texts_fit();

    void panel_states_data();
    void panel_states();

    void connect_button_starts_with_the_list_text_data();
    void connect_button_starts_with_the_list_text();
    void card_connects_over_either_link();
    void close_is_refused_while_connecting();
    void failure_shows_the_box_and_frees_the_panel();
    void success_then_disconnect_in_order();
    void link_lost_over_tcp_leaves_the_serial_panel();
    void link_lost_after_disconnect_is_ignored();
    void second_connection_is_refused_until_the_first_ends();
    void worker_entries_reach_widgets_queued();

private:
    void connect_serial(connect_instrument_type type);

    std::unique_ptr<Device_Connect_Window> dialog;
};

// The timing is scaled once for the whole run, before any dialog exists, so every dialog built in
// init is created with the shortened durations.
void tst_device_connect_window::initTestCase()
{
    install_scaled_timing(0.1);   // the rings turn in 50 ms
}

// QtTest calls init before every test function and every data row. Each row therefore starts with
// the serial panel shown, no link and no instrument.
void tst_device_connect_window::init()
{
    dialog = std::make_unique<Device_Connect_Window>();
}

// Destroying the dialog after each row keeps any state, shown window or message box from carrying
// into the next row.
void tst_device_connect_window::cleanup()
{
    dialog.reset();
}

// Brings the serial panel to the connected state. The instrument type has to be set before the
// success call, because success announces the function widget for that type, which is logged as
// "create N".
void tst_device_connect_window::connect_serial(connect_instrument_type type)
{
    dialog->start_usb_connect("ttyUSB0");
    dialog->set_instrument_type(type);
    dialog->usb_connect_succeeded();
}

// Each row names a widget, the object name of its direct parent, its geometry relative to that
// parent, and the text it shows. Widgets with no text of their own, such as the panels, the port
// list and the ring holders, expect an empty string.
void tst_device_connect_window::form_places_every_widget_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");

    const QString dialog_name = "Device_Connect_Window";
    QTest::newRow("serial choice") << "USB_RS232_radioButton" << dialog_name << QRect(10, 10, 89, 16) << "USB/RS232";
    QTest::newRow("TCP choice") << "Ethernet_radioButton" << dialog_name << QRect(120, 10, 89, 16) << "TCP/IP";
    QTest::newRow("serial panel") << "USB_Connect_Widget" << dialog_name << QRect(10, 40, 201, 231) << "";
    QTest::newRow("serial label") << "USB_label" << "USB_Connect_Widget" << QRect(0, 0, 181, 16)
                                  << "Enter device Communication:";
    QTest::newRow("port list") << "USB_Device" << "USB_Connect_Widget" << QRect(0, 20, 200, 25) << "";
    QTest::newRow("serial ring holder") << "Connect_Process_Bar_Widget" << "USB_Connect_Widget"
                                        << QRect(40, 70, 120, 120) << "";
    QTest::newRow("serial state") << "USB_Connect_State" << "USB_Connect_Widget" << QRect(5, 50, 100, 25) << "";
    QTest::newRow("serial button") << "USB_Connect_Button" << "USB_Connect_Widget" << QRect(63, 195, 75, 25)
                                   << "Connect";
    QTest::newRow("TCP panel") << "Ethernet_Connect_Widget" << dialog_name << QRect(10, 40, 201, 231) << "";
    QTest::newRow("TCP label") << "Ethernet_label" << "Ethernet_Connect_Widget" << QRect(0, 0, 181, 16)
                               << "Input IP Address:";
    QTest::newRow("address") << "Ethernet_Address_lineEdit" << "Ethernet_Connect_Widget" << QRect(0, 20, 200, 25)
                             << "192.168.1.1";
    QTest::newRow("TCP ring holder") << "Ethernet_Connect_Process_Bar_Widget" << "Ethernet_Connect_Widget"
                                     << QRect(40, 70, 120, 120) << "";
    QTest::newRow("TCP state") << "Ethernet_Connect_State" << "Ethernet_Connect_Widget" << QRect(5, 50, 100, 25) << "";
    QTest::newRow("TCP button") << "Ethernet_Connect_Button" << "Ethernet_Connect_Widget" << QRect(63, 195, 75, 25)
                                << "Connect";
}

// The text is read by trying QLabel first, then QAbstractButton, which covers both the radios and
// the push buttons, then QLineEdit. Any other type, the combo box included, leaves the text empty,
// which is why those rows expect "".
void tst_device_connect_window::form_places_every_widget()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QWidget *widget = dialog->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), place);
    QString shown;
    if (auto *label = qobject_cast<QLabel *>(widget))
        shown = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        shown = button->text();
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        shown = edit->text();
    QCOMPARE(shown, text);
}

// Equal minimum and maximum sizes mean the dialog cannot be resized. By default the serial radio
// is checked, only the serial panel is visible, the link type is 0 and no instrument is set.
void tst_device_connect_window::form_texts_and_rings()
{
    QCOMPARE(dialog->objectName(), QString("Device_Connect_Window"));
    QCOMPARE(dialog->windowTitle(), QString("Connect to device"));
    QCOMPARE(dialog->minimumSize(), QSize(230, 270));
    QCOMPARE(dialog->maximumSize(), QSize(230, 270));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    QVERIFY(child<QRadioButton>(*dialog, "USB_RS232_radioButton")->isChecked());
    QVERIFY(!child<QRadioButton>(*dialog, "Ethernet_radioButton")->isChecked());
    QCOMPARE(dialog->font().family(), QString("Microsoft New Tai Lue"));
    QCOMPARE(child<QLabel>(*dialog, "USB_label")->font().family(), QString("Microsoft New Tai Lue"));
    QVERIFY(child<QRadioButton>(*dialog, "USB_RS232_radioButton")->font().bold());
    QVERIFY(!child<QComboBox>(*dialog, "USB_Device")->font().bold());
    QCOMPARE(child<QPushButton>(*dialog, "USB_Connect_Button")->focusPolicy(), Qt::StrongFocus);
    QVERIFY(!child<QWidget>(*dialog, "USB_Connect_Widget")->isHidden());
    QVERIFY(child<QWidget>(*dialog, "Ethernet_Connect_Widget")->isHidden());
    QCOMPARE(dialog->link_type(), 0);
    QCOMPARE(dialog->instrument_type(), instrument_none);

    // The failure message box already exists as a hidden child of the dialog, with one OK button,
    // so a failure only has to show it.
    auto *box = dialog->findChild<QMessageBox *>();
    QVERIFY(box);
    QVERIFY(!box->isVisible());
    QCOMPARE(box->windowTitle(), QString("Connection failed!"));
    QCOMPARE(box->text(), QString("Couldn't find a device at the commucation port or is occupied by another program."));
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->buttons().first()->text(), QString("OK"));

    // Each holder must contain a ring that fills it at the full 120 by 120.
    for (const char *holder : {"Connect_Process_Bar_Widget", "Ethernet_Connect_Process_Bar_Widget"}) {
        auto *ring = child<QWidget>(*dialog, holder)->findChild<Circle_Procees_Bar *>();
        QVERIFY2(ring, holder);
        QCOMPARE(ring->geometry(), QRect(0, 0, 120, 120));
    }
}

// State codes pass through the panel setter in order: 0 connecting, 2 failed, 3 connected and 1
// disconnected, while any other value is ignored. The signals column holds only what the last code
// emitted, because the log is cleared before each call. For example, {0, 2} on the serial panel
// expects just "usb 0", a progress value of 0, while {0, 3} expects no signal.
void tst_device_connect_window::panel_states_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("button_text");
    QTest::addColumn<bool>("button_enabled");
    QTest::addColumn<bool>("input_enabled");
    QTest::addColumn<bool>("radios_enabled");
    QTest::addColumn<QStringList>("signals");

    for (const bool serial : {true, false}) {
        const QString progress = serial ? "usb 0" : "tcp 0";
        const QByteArray panel = serial ? "serial " : "TCP ";
        QTest::newRow(panel + "connecting") << serial << QList<int>{0} << "Connecting..." << "Connect" << false << false
                                            << false << QStringList();
        QTest::newRow(panel + "failed") << serial << QList<int>{0, 2} << "" << "Connect" << true << true << true
                                        << QStringList{progress};
        QTest::newRow(panel + "connected") << serial << QList<int>{0, 3} << "" << "Disconnect" << true << false
                                           << false << QStringList();
        QTest::newRow(panel + "disconnected") << serial << QList<int>{0, 3, 1} << "" << "Connect" << true << true
                                              << true << QStringList{progress};
        // Code 1 right after code 0 re-enables the input and both radios. The "Connecting..."
        // label and the disabled Connect button stay as code 0 left them.
        QTest::newRow(panel + "disconnected keeps label and button state")
            << serial << QList<int>{0, 1} << "Connecting..." << "Connect" << false << true << true
            << QStringList{progress};
        // Codes 4 and -1 change nothing, so the panel keeps the look of code 0 and emits no
        // signal.
        QTest::newRow(panel + "unknown state changes nothing")
            << serial << QList<int>{0, 4, -1} << "Connecting..." << "Connect" << false << false << false
            << QStringList();
    }
}

// QTEST reads the expected value from the named column of the current row, so one body checks
// every row for both panels.
void tst_device_connect_window::panel_states()
{
    QFETCH(bool, serial);
    QFETCH(QList<int>, states);
    signal_log log(*dialog);
    for (int state : states) {
        // Clearing before each call leaves in the log only what the final state emitted.
        log.entries.clear();
        if (serial)
            dialog->set_usb_panel_state(state);
        else
            dialog->set_ethernet_panel_state(state);
    }
    const panel_widgets panel(*dialog, serial);
    QTEST(panel.state->text(), "label");
    QTEST(panel.button->text(), "button_text");
    QTEST(panel.button->isEnabled(), "button_enabled");
    QTEST(panel.input->isEnabled(), "input_enabled");
    QTEST(panel.usb_radio->isEnabled(), "radios_enabled");
    QTEST(panel.ethernet_radio->isEnabled(), "radios_enabled");
    QTEST(log.entries, "signals");

    // The other panel is not touched.
    const panel_widgets other(*dialog, !serial);
    // Both panels start with an empty label and enabled controls, so any change here means the
    // setter reached the wrong panel.
    QVERIFY(other.state->text().isEmpty());
    QVERIFY(other.button->isEnabled());
    QVERIFY(other.input->isEnabled());
}

// The index is set before the click; -1 stands for no selection in an empty list.
void tst_device_connect_window::connect_button_starts_with_the_list_text_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("current");
    QTest::newRow("with model code") << QStringList{"ttyS0", "/dev/pts/7 -> QK5140"} << 1;
    QTest::newRow("plain port") << QStringList{"ttyS0", "ttyUSB0"} << 0;
    QTest::newRow("empty list") << QStringList() << -1;
}

// The click sends the combo box's whole current text as the connect target, model suffix included.
// With index -1, entries.value gives an empty string, so the expected entry is "connect " with
// nothing after it. The selection stays as it was, and the panel switches to connecting.
void tst_device_connect_window::connect_button_starts_with_the_list_text()
{
    QFETCH(QStringList, entries);
    QFETCH(int, current);
    for (const QString &entry : entries)
        dialog->add_port_to_list(entry);
    auto *list = child<QComboBox>(*dialog, "USB_Device");
    QCOMPARE(list->count(), entries.size());
    list->setCurrentIndex(current);
    signal_log log(*dialog);
    child<QPushButton>(*dialog, "USB_Connect_Button")->click();
    QCOMPARE(log.entries, QStringList{"connect " + entries.value(current)});
    QCOMPARE(list->currentIndex(), current);
    const panel_widgets panel(*dialog, true);
    QCOMPARE(panel.state->text(), QString("Connecting..."));
    QVERIFY(!panel.button->isEnabled());
    QVERIFY(!panel.usb_radio->isEnabled());
}

// connect_device_by_link_type works like a card that picks both the target and the link. Link 1
// switches to the TCP panel, copies the address into the line edit and connects; link 0 switches
// back. A failure is needed between the cards because the dialog drops a new connection while one
// is pending.
void tst_device_connect_window::card_connects_over_either_link()
{
    dialog->add_port_to_list("ttyS0");
    dialog->add_port_to_list("ttyUSB1 -> QK6151");
    signal_log log(*dialog);

    dialog->connect_device_by_link_type("10.0.0.7", 1);
    QCOMPARE(dialog->link_type(), 1);
    QVERIFY(child<QWidget>(*dialog, "USB_Connect_Widget")->isHidden());
    QVERIFY(!child<QWidget>(*dialog, "Ethernet_Connect_Widget")->isHidden());
    QCOMPARE(child<QLineEdit>(*dialog, "Ethernet_Address_lineEdit")->text(), QString("10.0.0.7"));
    QCOMPARE(log.entries, QStringList{"connect 10.0.0.7"});
    QCOMPARE(child<QLabel>(*dialog, "Ethernet_Connect_State")->text(), QString("Connecting..."));

    dialog->ethernet_connect_failed();
    log.entries.clear();
    // A port missing from the list still connects by name, and the combo box is left with no
    // selection.
    dialog->connect_device_by_link_type("ttyACM3", 0);
    QCOMPARE(dialog->link_type(), 0);
    QVERIFY(!child<QWidget>(*dialog, "USB_Connect_Widget")->isHidden());
    QCOMPARE(child<QComboBox>(*dialog, "USB_Device")->currentIndex(), -1);
    QCOMPARE(log.entries, QStringList{"connect ttyACM3"});

    dialog->usb_connect_failed();
    // The bare port name selects index 1, the listed entry that shows that port followed by a
    // model code.
    dialog->connect_device_by_link_type("ttyUSB1", 0);
    QCOMPARE(child<QComboBox>(*dialog, "USB_Device")->currentIndex(), 1);
}

// The dialog is shown first so that its visibility can be checked. close() returns false and the
// window stays up while a TCP connect is pending. Once that connect has failed, the same call
// succeeds and hides the window.
void tst_device_connect_window::close_is_refused_while_connecting()
{
    dialog->show();
    dialog->start_ethernet_connect("127.0.0.1");
    QVERIFY(!dialog->close());
    QVERIFY(dialog->isVisible());
    dialog->ethernet_connect_failed();
    QVERIFY(dialog->close());
    QVERIFY(!dialog->isVisible());
}

// An empty port name is still accepted as a target. The log is attached after the connect starts,
// so it holds only the failure's two signals, "fail" before the progress value 0. The panel
// returns to Connect with every control enabled, and the dialog stays visible under the message
// box.
void tst_device_connect_window::failure_shows_the_box_and_frees_the_panel()
{
    dialog->show();
    dialog->start_usb_connect("");
    signal_log log(*dialog);
    dialog->usb_connect_failed();
    QCOMPARE(log.entries, QStringList({"fail", "usb 0"}));
    QVERIFY(dialog->findChild<QMessageBox *>()->isVisible());
    QVERIFY(dialog->isVisible());
    const panel_widgets panel(*dialog, true);
    QCOMPARE(panel.button->text(), QString("Connect"));
    QVERIFY(panel.button->isEnabled());
    QVERIFY(panel.input->isEnabled());
    QVERIFY(panel.usb_radio->isEnabled() && panel.ethernet_radio->isEnabled());
    auto *ring = child<QWidget>(*dialog, "Connect_Process_Bar_Widget")->findChild<Circle_Procees_Bar *>();
    // The ring winds back through an animation, so QTRY keeps running the event loop until its
    // start value reaches 0.
    QTRY_COMPARE(ring->curve_start_value(), 0.0f);
}

// A successful connect announces the widget for the instrument type, which the log shows as 2, and
// then hides the dialog. The panel then offers Disconnect, with the input and the radios locked.
// Clicking Disconnect tears down in a fixed order: delete the widget, disconnect, then progress 0.
// It hides the dialog again and frees the panel.
void tst_device_connect_window::success_then_disconnect_in_order()
{
    dialog->show();
    signal_log log(*dialog);
    connect_serial(instrument_qk5140);
    QCOMPARE(log.entries, QStringList({"connect ttyUSB0", "create 2"}));
    QVERIFY(!dialog->isVisible());
    const panel_widgets panel(*dialog, true);
    QCOMPARE(panel.button->text(), QString("Disconnect"));
    QVERIFY(panel.button->isEnabled());
    QVERIFY(!panel.input->isEnabled());
    QVERIFY(!panel.usb_radio->isEnabled() && !panel.ethernet_radio->isEnabled());

    // The dialog is shown again so the test can see the click hide it.
    dialog->show();
    log.entries.clear();
    panel.button->click();
    QCOMPARE(log.entries, QStringList({"delete 2", "disconnect", "usb 0"}));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(panel.button->text(), QString("Connect"));
    QVERIFY(panel.input->isEnabled());
    QVERIFY(panel.usb_radio->isEnabled() && panel.ethernet_radio->isEnabled());
}

// Losing the TCP link emits the same teardown sequence as a serial disconnect, but with the TCP
// progress signal. The serial panel's label and button stay untouched.
void tst_device_connect_window::link_lost_over_tcp_leaves_the_serial_panel()
{
    dialog->connect_device_by_link_type("127.0.0.1", 1);
    dialog->set_instrument_type(instrument_qk6151);
    dialog->ethernet_connect_succeeded();
    signal_log log(*dialog);
    dialog->disconnect_ethernet_device();
    QCOMPARE(log.entries, QStringList({"delete 7", "disconnect", "tcp 0"}));
    const panel_widgets serial(*dialog, true);
    QCOMPARE(serial.button->text(), QString("Connect"));
    QVERIFY(serial.state->text().isEmpty());
    QCOMPARE(child<QPushButton>(*dialog, "Ethernet_Connect_Button")->text(), QString("Connect"));
}

// Only the first report tears down. A repeat on the same panel, and a report for a panel that
// never connected, emit nothing, so the log holds a single sequence.
void tst_device_connect_window::link_lost_after_disconnect_is_ignored()
{
    connect_serial(instrument_qk5230);
    signal_log log(*dialog);
    dialog->disconnect_usb_device();
    dialog->disconnect_usb_device();       // a link-lost report crossing the operator's disconnect
    dialog->disconnect_ethernet_device();  // the other panel was never connected
    QCOMPARE(log.entries, QStringList({"delete 1", "disconnect", "usb 0"}));
}

// While the serial connect is pending, both a TCP card and a second serial start are dropped: one
// connect entry, link type still 0 and an empty TCP label. Once connected, a card is dropped as
// well. A new start goes out only after the disconnect.
void tst_device_connect_window::second_connection_is_refused_until_the_first_ends()
{
    signal_log log(*dialog);
    dialog->start_usb_connect("ttyUSB0");
    dialog->connect_device_by_link_type("10.0.0.9", 1);  // a card while connecting
    dialog->start_usb_connect("ttyUSB1");
    QCOMPARE(log.entries, QStringList{"connect ttyUSB0"});
    QCOMPARE(dialog->link_type(), 0);
    QVERIFY(child<QLabel>(*dialog, "Ethernet_Connect_State")->text().isEmpty());

    dialog->set_instrument_type(instrument_qk5140d);
    dialog->usb_connect_succeeded();
    log.entries.clear();
    dialog->connect_device_by_link_type("ttyUSB1", 0);   // a card while connected
    QCOMPARE(log.entries, QStringList());
    dialog->disconnect_usb_device();
    log.entries.clear();
    dialog->start_usb_connect("ttyUSB1");
    QCOMPARE(log.entries, QStringList{"connect ttyUSB1"});
}

// Calls made from a plain thread are queued for the GUI thread instead of touching the widgets.
// Joining the worker ensures every call has been queued before the checks that nothing has changed
// yet. QTRY_COMPARE then runs the event loop, and the queued calls apply in order: the list is
// refilled, the type is set and the failure is shown.
void tst_device_connect_window::worker_entries_reach_widgets_queued()
{
    dialog->start_usb_connect("ttyUSB0");
    QSignalSpy fails(dialog.get(), &Device_Connect_Window::Send_Connect_Fail_Tips_Display);
    std::thread worker([this] {
        dialog->clear_port_list();
        dialog->add_port_to_list("ttyUSB0 -> QK5140");
        dialog->set_instrument_type(instrument_qk5140);
        dialog->usb_connect_failed();
    });
    worker.join();
    // Nothing has touched the widgets yet: the changes wait for the GUI thread.
    QCOMPARE(child<QComboBox>(*dialog, "USB_Device")->count(), 0);
    QCOMPARE(child<QLabel>(*dialog, "USB_Connect_State")->text(), QString("Connecting..."));
    QCOMPARE(fails.count(), 0);
    QTRY_COMPARE(fails.count(), 1);
    QCOMPARE(child<QComboBox>(*dialog, "USB_Device")->itemText(0), QString("ttyUSB0 -> QK5140"));
    QVERIFY(child<QLabel>(*dialog, "USB_Connect_State")->text().isEmpty());
    QCOMPARE(dialog->instrument_type(), instrument_qk5140);
}

// With the console's fonts, every text of both panels fits.
void tst_device_connect_window::texts_fit()
{
    // The look object lives for the whole check. The window must be exposed first so that the
    // widgets are laid out at their real size before any text width is measured.
    const console_look look;
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    check_design_font_in_use(*dialog);
    check_texts_fit(*dialog);
}

QTEST_MAIN(tst_device_connect_window)
#include "tst_device_connect_window.moc"
