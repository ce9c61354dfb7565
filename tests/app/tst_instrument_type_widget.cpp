#include "app_resources.h"
#include "circle_procees_bar.h"
#include "instrument_type_widget.h"
#include "timing_test_support.h"

#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolBox>
#include <QtTest>

#include <memory>
#include <vector>

// Stands in for Device_Connect_Window: the three signals the cards follow and the entry their
// connect requests reach.
class fake_connect_dialog : public QObject
{
    Q_OBJECT

public:
    // Every request received, in order, as the text and link kind the card sent; tests compare the
    // whole list, so a second request shows up as an extra entry.
    QList<QPair<QString, int>> requests;

signals:
    // Both progress signals reach the same card slot, so a test may use either; the cases below
    // treat 100 as a finished connection and 0 as a failed one.
    void Send_USB_Upgrade_Process_Bar(int value);
    void Send_Ethernet_Upgrade_Process_Bar(int value);
    void Send_Device_Disconnect();

public slots:
    // Only records the request and never answers with progress, so each test drives the cards'
    // state by emitting the dialog's signals itself.
    void connect_device_by_link_type(const QString &text, int link_kind)
    {
        requests.append({text, link_kind});
    }
};

namespace {

// The connections the main window makes for each card.
void wire(instrument_type_widget *card, fake_connect_dialog *dialog)
{
    // Card to dialog carries the connect request; the three connections after it run the other
    // way, from the dialog to the card's progress and disconnect handlers.
    QObject::connect(card, &instrument_type_widget::Send_Instrument_Connect_Request, dialog,
                     &fake_connect_dialog::connect_device_by_link_type);
    QObject::connect(dialog, &fake_connect_dialog::Send_USB_Upgrade_Process_Bar, card,
                     &instrument_type_widget::instrument_connect_process_handle);
    QObject::connect(dialog, &fake_connect_dialog::Send_Ethernet_Upgrade_Process_Bar, card,
                     &instrument_type_widget::instrument_connect_process_handle);
    QObject::connect(dialog, &fake_connect_dialog::Send_Device_Disconnect, card,
                     &instrument_type_widget::instrument_disconnect_event_handle);
}

// Looks a child up by type and object name; a missing child aborts the whole run through qFatal,
// because every later check would dereference it.
template <typename T>
T *part(instrument_type_widget &card, const char *name)
{
    auto *child = card.findChild<T *>(QLatin1String(name));
    if (!child)
        qFatal("card has no %s", name);
    return child;
}

QPushButton *connect_button(instrument_type_widget &card)
{
    return part<QPushButton>(card, "instrument_connect_pushButton");
}

// Idle: button usable with the connect_off image, link choice usable.
bool is_idle(instrument_type_widget &card)
{
    // All three must hold at once: an enabled button, the flag property unset and an enabled link
    // tool box. A busy card fails at least one of them.
    return connect_button(card)->isEnabled() && !connect_button(card)->property("flag").toBool()
           && part<QToolBox>(card, "instrument_link_toolBox")->isEnabled();
}

// The ring stops at value after its animation.
void expect_ring(instrument_type_widget &card, float value)
{
    // The ring is found by its type under the connect area, not by name; QTRY_COMPARE polls until
    // the animation has stopped at its final value.
    auto *ring = part<QWidget>(card, "instrument_connect_widget")->findChild<Circle_Procees_Bar *>();
    QTRY_COMPARE(ring->curve_start_value(), value);
}

void finish_address(instrument_type_widget &card, const QString &text)
{
    auto *edit = part<QLineEdit>(card, "instrument_ethernet_lineEdit");
    edit->setText(text);
    // Setting the text alone does not finish it; only Return makes the card take the address, and
    // the rows with unfinished text rely on that.
    QTest::keyClick(edit, Qt::Key_Return);
}

// Two cards, as the main window lists them, and the dialog they talk to.
struct card_row
{
    card_row()
    {
        // Each card's port and serial number come from its index, so card 0 is ttyUSB0 with SN0
        // and card 1 is ttyUSB1 with SN1.
        for (int i = 0; i < 2; ++i) {
            cards.push_back(std::make_unique<instrument_type_widget>());
            cards[i]->set_instrument_model_display(instrument_qk6151);
            cards[i]->set_usb_port_name(QStringLiteral("ttyUSB%1").arg(i));
            cards[i]->set_serial_number_text(QStringLiteral("SN%1").arg(i));
            wire(cards[i].get(), &dialog);
        }
    }
    instrument_type_widget &operator[](int i) { return *cards[i]; }

    // Declared before cards, so it is destroyed after them, since members go in reverse order of
    // declaration.
    fake_connect_dialog dialog;
    // Held through unique_ptr because QObject widgets can be neither copied nor moved into the
    // vector.
    std::vector<std::unique_ptr<instrument_type_widget>> cards;
};

}  // namespace

class tst_instrument_type_widget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictures_load_data();
    void pictures_load();
    void model_by_type_data();
    void model_by_type();
    void fresh_card();
    void connect_request_data();
    void connect_request();
    void address_check_data();
    void address_check();
    void click_makes_the_card_busy_and_stops_all_cards();
    void progress_follows_the_selected_card_only();
    void final_progress_releases_every_card();
    void connection_from_the_dialog_stops_the_cards();
    void disconnect_releases_every_card();
    void selection_sets_border_and_shadow();
    void press_selects_an_unselected_card();
    void tab_icons_follow_the_page();
};

void tst_instrument_type_widget::initTestCase()
{
    init_app_resources();
    install_scaled_timing(0.1);   // the rings turn in 50 ms
}

void tst_instrument_type_widget::pictures_load_data()
{
    QTest::addColumn<QString>("path");
    // Each row is named after its file; a null image means the resource path is missing or the
    // file cannot be decoded.
    for (const char *file : {"QK5230.jpg", "QK5140.jpg", "QK5140D.jpg", "QK7210.jpg", "QK6151.jpg",
                             "QK5150.png", "QK5360_hub.jpg", "QK6160.jpg", "connect_on.png",
                             "connect_off.png"})
        QTest::newRow(file) << QStringLiteral(":/Mainwindow/Icon/Mainwindow/") + QLatin1String(file);
    QTest::newRow("Down") << QStringLiteral(":/Oscilloscope/Icon/Oscilloscope_Icon/Down.png");
    QTest::newRow("Close") << QStringLiteral(":/Oscilloscope/Icon/Oscilloscope_Icon/Close.png");
}

void tst_instrument_type_widget::pictures_load()
{
    QFETCH(QString, path);
    QVERIFY(!QImage(path).isNull());
}

void tst_instrument_type_widget::model_by_type_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("picture");  // empty: no picture
    const char *const names[] = {"QK5230", "QK5140", "QK5140D", "QK7210", "QK6140", "QK6150",
                                 "QK6151", "QK5361", "QK5371", "QK5391", "QK5360 Hub", "QK6160",
                                 "QK6120", "QK6121", "QK6130", "QK6131"};
    const char *const pictures[] = {"QK5230.jpg", "QK5140.jpg", "QK5140D.jpg", "QK7210.jpg",
                                    "QK6151.jpg", "QK6151.jpg", "QK6151.jpg", "QK5150.png",
                                    "QK5150.png", "QK5150.png", "QK5360_hub.jpg", "QK6160.jpg",
                                    "QK6160.jpg", "QK6160.jpg", "QK6160.jpg", "QK6160.jpg"};
    // Types 1 to 16 index both tables at type - 1, so type 5 reads names[4] and pictures[4];
    // several models share one picture.
    for (int type = 1; type <= 16; ++type)
        QTest::addRow("type %d", type) << type << names[type - 1] << pictures[type - 1];
    // Zero, one above the last type and a negative type all give no model name and an empty
    // picture style.
    QTest::newRow("none") << 0 << QString() << QString();
    QTest::newRow("above the table") << 17 << QString() << QString();
    QTest::newRow("negative") << -3 << QString() << QString();
}

void tst_instrument_type_widget::model_by_type()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, picture);

    instrument_type_widget card;
    card.set_instrument_model_display(connect_instrument_type(type));
    // The type comes back unchanged even when it lies outside the table.
    QCOMPARE(int(card.get_instrument_type()), type);
    QCOMPARE(part<QLabel>(card, "instrument_model_label")->text(), name);
    const QString style = part<QWidget>(card, "instrument_picture")->styleSheet();
    if (picture.isEmpty())
        QVERIFY(style.isEmpty());
    else
        QCOMPARE(style, QStringLiteral("QWidget{border-image: url(:/Mainwindow/Icon/Mainwindow/%1);}")
                            .arg(picture));
}

void tst_instrument_type_widget::fresh_card()
{
    instrument_type_widget card;
    QCOMPARE(card.size(), QSize(330, 350));
    QCOMPARE(part<QLabel>(card, "instrument_serial_caption")->text(), QStringLiteral("Serial Number\uFF1A"));
    QCOMPARE(part<QLineEdit>(card, "instrument_ethernet_lineEdit")->text(), QStringLiteral("192.168.1.1"));
    QVERIFY(!part<QLineEdit>(card, "instrument_usb_lineEdit")->isEnabled());
    QVERIFY(is_idle(card));
    // A fresh card has no graphics effect; the shadow appears only on its first selection.
    QVERIFY(!card.graphicsEffect());

    card.set_usb_port_name(QStringLiteral("ttyACM3"));
    card.set_serial_number_text(QStringLiteral("K-0042"));
    QCOMPARE(card.get_usb_port_name(), QStringLiteral("ttyACM3"));
    QCOMPARE(part<QLineEdit>(card, "instrument_usb_lineEdit")->text(), QStringLiteral("ttyACM3"));
    QCOMPARE(card.get_serial_number_text(), QStringLiteral("K-0042"));
}

void tst_instrument_type_widget::connect_request_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("finished");    // address typed and finished; null: none
    QTest::addColumn<QString>("unfinished");  // then typed without finishing; null: none
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");

    // USB rows ignore any typed address and send the port name with kind 0. Ethernet rows send
    // kind 1 with the last finished address, trimmed, or the offered one if none was finished, so
    // text typed without Return never reaches the request.
    QTest::newRow("USB") << 0 << QString() << QString() << "ttyUSB0" << 0;
    QTest::newRow("USB, an address typed") << 0 << "10.0.0.7" << QString() << "ttyUSB0" << 0;
    QTest::newRow("Ethernet, offered address") << 1 << QString() << QString() << "192.168.1.1" << 1;
    QTest::newRow("Ethernet, finished address") << 1 << "10.0.0.7" << QString() << "10.0.0.7" << 1;
    QTest::newRow("Ethernet, blanks trimmed") << 1 << "  10.0.0.7 " << QString() << "10.0.0.7" << 1;
    QTest::newRow("Ethernet, unfinished text") << 1 << QString() << "10.0.0.9" << "192.168.1.1" << 1;
    QTest::newRow("Ethernet, finished then unfinished") << 1 << "10.0.0.7" << "10.0.0.9" << "10.0.0.7" << 1;
}

void tst_instrument_type_widget::connect_request()
{
    QFETCH(int, page);
    QFETCH(QString, finished);
    QFETCH(QString, unfinished);
    QFETCH(QString, text);
    QFETCH(int, kind);

    card_row row;
    // Page 0 is the USB page and page 1 the Ethernet page, as the kind column shows.
    part<QToolBox>(row[0], "instrument_link_toolBox")->setCurrentIndex(page);
    if (!finished.isNull())
        finish_address(row[0], finished);
    if (!unfinished.isNull())
        part<QLineEdit>(row[0], "instrument_ethernet_lineEdit")->setText(unfinished);

    connect_button(row[0])->click();
    // Exactly one request, carrying the expected text and kind.
    QCOMPARE(row.dialog.requests, (QList<QPair<QString, int>>{{text, kind}}));
}

void tst_instrument_type_widget::address_check_data()
{
    // Only numeric IPv4 or IPv6 addresses pass; blanks, host names, octets out of range, a port
    // suffix and appended text are refused.
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::newRow("IPv4") << "172.16.0.20" << true;
    QTest::newRow("IPv6") << "fe80::1" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks") << "   " << false;
    QTest::newRow("host name") << "lockin.lab" << false;
    QTest::newRow("octet out of range") << "192.168.1.300" << false;
    QTest::newRow("with port") << "192.168.1.1:10001" << false;
    QTest::newRow("command text") << "192.168.1.1;*RST" << false;
}

void tst_instrument_type_widget::address_check()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);

    card_row row;
    part<QToolBox>(row[0], "instrument_link_toolBox")->setCurrentIndex(1);
    finish_address(row[0], address);
    auto *edit = part<QLineEdit>(row[0], "instrument_ethernet_lineEdit");
    // The invalid property marks the field as soon as the address is finished, before any click.
    QCOMPARE(edit->property("invalid").toBool(), !valid);

    QSignalSpy selected(&row[0], &instrument_type_widget::Send_Instrument_Connect_Selected);
    connect_button(row[0])->click();
    QCOMPARE(row.dialog.requests.size(), valid ? 1 : 0);
    QCOMPARE(selected.size(), valid ? 1 : 0);
    // A refused address sends no request and no selection and leaves both cards idle, while a
    // valid one makes both busy.
    QCOMPARE(is_idle(row[0]), !valid);
    QCOMPARE(is_idle(row[1]), !valid);

    if (!valid) {
        // Mended, the field loses its mark and the connection starts.
        finish_address(row[0], QStringLiteral("10.1.2.3"));
        QVERIFY(!edit->property("invalid").toBool());
        connect_button(row[0])->click();
        QCOMPARE(row.dialog.requests, (QList<QPair<QString, int>>{{"10.1.2.3", 1}}));
    }
}

void tst_instrument_type_widget::click_makes_the_card_busy_and_stops_all_cards()
{
    card_row row;
    QStringList order;
    QObject::connect(&row[1], &instrument_type_widget::Send_Instrument_Connect_Request,
                     [&] { order << "request"; });
    QObject::connect(&row[1], &instrument_type_widget::Send_Instrument_Connect_Selected,
                     [&](const QString &serial) { order << serial; });

    connect_button(row[1])->click();
    // The connection starts first; then the card asks to be selected.
    QCOMPARE(order, (QStringList{"request", "SN1"}));
    // The flag property set means the button shows its busy image.
    QVERIFY(connect_button(row[1])->property("flag").toBool());
    QVERIFY(!part<QToolBox>(row[1], "instrument_link_toolBox")->isEnabled());
    QVERIFY(!connect_button(row[1])->isEnabled());
    // One card's click also disables the other card's connect button.
    QVERIFY(!connect_button(row[0])->isEnabled());

    // Neither the busy card nor the other one can start a second connection.
    connect_button(row[1])->click();
    connect_button(row[0])->click();
    // Still one request after the two further clicks, because click() does nothing on a disabled
    // button.
    QCOMPARE(row.dialog.requests.size(), 1);
}

void tst_instrument_type_widget::progress_follows_the_selected_card_only()
{
    card_row row;
    connect_button(row[1])->click();
    row[1].set_card_selected(true);  // as the main window does on the card's request
    // Only the selected card passes progress on to its ring signal, so the unselected card stays
    // silent.
    QSignalSpy ring0(&row[0], &instrument_type_widget::Send_Instrument_Connect_Button_Process_Bar);
    QSignalSpy ring1(&row[1], &instrument_type_widget::Send_Instrument_Connect_Button_Process_Bar);

    emit row.dialog.Send_USB_Upgrade_Process_Bar(50);
    emit row.dialog.Send_Ethernet_Upgrade_Process_Bar(100);
    QCOMPARE(ring0.size(), 0);
    // The USB and Ethernet progress both count, two emissions in all.
    QCOMPARE(ring1.size(), 2);
    expect_ring(row[1], 100);
    // At 100 the card stays busy until a disconnect.
    QVERIFY(!is_idle(row[1]));

    // Failure: the ring empties and the card is free again.
    emit row.dialog.Send_USB_Upgrade_Process_Bar(0);
    expect_ring(row[1], 0);
    QVERIFY(is_idle(row[1]));
    QVERIFY(is_idle(row[0]));
}

void tst_instrument_type_widget::final_progress_releases_every_card()
{
    card_row row;
    connect_button(row[0])->click();
    row[0].set_card_selected(false);
    // The card that started the connection is no longer selected, yet the 0 progress below still
    // frees both cards, so the release does not depend on selection.
    row[1].set_card_selected(true);  // the operator picked the other card meanwhile

    emit row.dialog.Send_USB_Upgrade_Process_Bar(50);
    QVERIFY(!is_idle(row[0]));
    emit row.dialog.Send_USB_Upgrade_Process_Bar(0);
    QVERIFY(is_idle(row[0]));
    QVERIFY(is_idle(row[1]));
}

void tst_instrument_type_widget::connection_from_the_dialog_stops_the_cards()
{
    card_row row;
    // Progress arrives with no card clicked and still disables every card, so a connection started
    // from the dialog locks the cards too.
    emit row.dialog.Send_Ethernet_Upgrade_Process_Bar(50);
    QVERIFY(!connect_button(row[0])->isEnabled());
    QVERIFY(!connect_button(row[1])->isEnabled());
    emit row.dialog.Send_Ethernet_Upgrade_Process_Bar(100);  // connected: stays so until the link ends
    QVERIFY(!connect_button(row[0])->isEnabled());
    emit row.dialog.Send_Device_Disconnect();
    QVERIFY(connect_button(row[0])->isEnabled());
    QVERIFY(connect_button(row[1])->isEnabled());
}

void tst_instrument_type_widget::disconnect_releases_every_card()
{
    card_row row;
    connect_button(row[0])->click();
    row[0].set_card_selected(true);
    emit row.dialog.Send_USB_Upgrade_Process_Bar(50);
    emit row.dialog.Send_USB_Upgrade_Process_Bar(100);
    expect_ring(row[0], 100);

    // Disconnect frees both cards whatever their selection.
    emit row.dialog.Send_Device_Disconnect();
    QVERIFY(is_idle(row[0]));
    QVERIFY(is_idle(row[1]));
    // The ring follows the progress signals only.
    auto *ring = part<QWidget>(row[0], "instrument_connect_widget")->findChild<Circle_Procees_Bar *>();
    // Disconnect leaves the ring at 100; only a progress signal would change it.
    QCOMPARE(ring->curve_start_value(), 100.0f);

    connect_button(row[1])->click();
    // The other card can start a new connection, which brings the count to two.
    QCOMPARE(row.dialog.requests.size(), 2);
}

void tst_instrument_type_widget::selection_sets_border_and_shadow()
{
    instrument_type_widget card;
    auto *frame = part<QWidget>(card, "instrument_widget");
    // The flag on the frame drives the selected border.
    QVERIFY(!frame->property("flag").toBool());

    card.set_card_selected(true);
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(card.graphicsEffect());
    QVERIFY(shadow);
    QVERIFY(frame->property("flag").toBool());
    QCOMPARE(shadow->color(), QColor(160, 160, 160));
    QCOMPARE(shadow->blurRadius(), 120.0);

    card.set_card_selected(false);
    // Deselecting keeps the same effect object and only turns its colour white.
    QCOMPARE(card.graphicsEffect(), shadow);
    QVERIFY(!frame->property("flag").toBool());
    QCOMPARE(shadow->color(), QColor(Qt::white));
}

void tst_instrument_type_widget::press_selects_an_unselected_card()
{
    instrument_type_widget card;
    card.set_serial_number_text(QStringLiteral("SN7"));
    QSignalSpy spy(&card, &instrument_type_widget::Send_Instrument_Connect_Selected);

    // A press on the picture of an unselected card asks for selection with its serial number.
    QTest::mouseClick(part<QWidget>(card, "instrument_picture"), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("SN7"));

    card.set_card_selected(true);
    QTest::mouseClick(part<QLabel>(card, "instrument_model_label"), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(200, 200));
    // Once the card is selected, presses on the label or the card body emit nothing more, so the
    // count stays at one.
    QCOMPARE(spy.size(), 1);
}

void tst_instrument_type_widget::tab_icons_follow_the_page()
{
    instrument_type_widget card;
    auto *tool_box = part<QToolBox>(card, "instrument_link_toolBox");
    // Icons are compared as images because QIcon has no equality. The open page shows the Down
    // icon and the closed page the Close icon.
    const QImage down = QIcon(":/Oscilloscope/Icon/Oscilloscope_Icon/Down.png").pixmap(16).toImage();
    const QImage other = QIcon(":/Oscilloscope/Icon/Oscilloscope_Icon/Close.png").pixmap(16).toImage();
    QVERIFY(down != other);
    QCOMPARE(tool_box->itemIcon(0).pixmap(16).toImage(), down);
    QCOMPARE(tool_box->itemIcon(1).pixmap(16).toImage(), other);

    // Opening page 1 swaps the two icons.
    tool_box->setCurrentIndex(1);
    QCOMPARE(tool_box->itemIcon(0).pixmap(16).toImage(), other);
    QCOMPARE(tool_box->itemIcon(1).pixmap(16).toImage(), down);
}

QTEST_MAIN(tst_instrument_type_widget)
#include "tst_instrument_type_widget.moc"
