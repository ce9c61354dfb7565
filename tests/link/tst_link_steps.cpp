/*
 * Drives the connect dialog's link steps against simulated instruments on serial and TCP links,
 * and checks what each step emits, writes and leaves behind. The steps are scanning ports,
 * connecting, disconnecting, exchanging commands and mapping panel functions to work modes. init
 * builds a fresh dialog, then the sleeper and link processor over it, then a command processor
 * over the sleeper. cleanup releases the command processor first, closes the links before dropping
 * the served instruments, and resets seams and timing for the next test. Serial ports reach the
 * scan through the extra-port seam that use_ports replaces. The results are read back from the
 * scan result, the dialog's port combo box and each instrument's received lines. The function
 * table tests call a static mapping directly and open no link.
 */
#include "command_transfer_processer.h"
#include "communication_process_thread.h"
#include "instruments_link_tranfser_processer.h"
#include "link_test_support.h"
#include "worker_sleeper.h"

#include <QComboBox>

// Lets std::optional<int> serve as a QTest data column, used for the function table's expected
// work mode, where nullopt stands for inputs that map to no mode.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Reads the dialog's port list back in display order through the combo box named USB_Device, so
// the dialog must keep that object name.
QStringList port_list(Device_Connect_Window &dialog)
{
    auto *list = dialog.findChild<QComboBox *>("USB_Device");
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries.append(list->itemText(i));
    return entries;
}

} // namespace

// The scan, connect, disconnect and command steps, run on the test's own thread: the
// simulated instruments answer during the steps' waits.
class tst_link_steps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void scan_probes_only_when_the_port_count_changes();
    void scan_lists_ports_that_name_no_known_model();
    void scan_probes_nothing_on_tcp_or_while_a_link_is_open();
    void scan_stops_when_probing_is_no_longer_wanted();

    void serial_connect_identifies_the_instrument();
    void serial_connect_failures_data();
    void serial_connect_failures();
    void tcp_connect_identifies_the_instrument_data();
    void tcp_connect_identifies_the_instrument();
    void tcp_connect_failures_data();
    void tcp_connect_failures();

    void exchange_rules_data();
    void exchange_rules();
    void exchange_ends_when_every_reply_is_in();
    void exchange_gives_up_on_a_flooded_link();
    void qk5230_line_is_written_twice_and_answered_once();

    void function_table_data();
    void function_table();

private:
    // Starts a simulated instrument of the model on the given link type and keeps it in
    // instruments until cleanup. The vector holds unique_ptrs, so the returned reference stays
    // valid as more instruments are served.
    served_instrument &serve(const QString &model, sim_link link);
    // Replaces, rather than adds to, the extra serial ports the scan sees: use_ports({}) leaves
    // none.
    void use_ports(const QStringList &ports);

    std::unique_ptr<Device_Connect_Window> dialog;
    std::unique_ptr<worker_sleeper> sleeper;
    std::unique_ptr<instruments_link_tranfser_processer> links;
    std::unique_ptr<command_transfer_processer> commands;
    // Owns every instrument served during one test; cleanup clears it only after the links are
    // closed.
    std::vector<std::unique_ptr<served_instrument>> instruments;
};

void tst_link_steps::initTestCase()
{
    // Runs once per test run. cleanup calls install_scaled_timing(0.1) after every test, so each
    // later test starts on the timing that call sets, not this one.
    install_test_link_timing();
}

void tst_link_steps::init()
{
    dialog = open_connect_dialog();
    // open_links fills sleeper and links through their references. The command processor is built
    // over *sleeper, so it has to come last.
    open_links(*dialog, sleeper, links);
    commands = std::make_unique<command_transfer_processer>(*sleeper);
}

void tst_link_steps::cleanup()
{
    // The command processor was built over *sleeper, so it goes before close_links takes the links
    // and sleeper down.
    commands.reset();
    close_links(*dialog, sleeper, links);
    // Instruments are dropped only after the links that reached their ports are closed.
    instruments.clear();
    close_connect_dialog(dialog);
    restore_link_seams();
    install_scaled_timing(0.1);
}

served_instrument &tst_link_steps::serve(const QString &model, sim_link link)
{
    return serve_instrument(instruments, model, link);
}

void tst_link_steps::use_ports(const QStringList &ports)
{
    link_seams::set_extra_serial_ports(ports);
}

// A scan probes only when the number of ports differs from the last probed count. Here the counts
// run 0, 1, 1, 2, 0: the first 0 matches the starting count and the second 1 matches the last
// count, so only those two scans probe nothing.
void tst_link_steps::scan_probes_only_when_the_port_count_changes()
{
    QVERIFY(!links->scan_serial_ports().probed);   // no port yet, as at the last count

    served_instrument &qk5140 = serve("QK5140", sim_link::serial);
    use_ports({qk5140.port()});
    serial_scan_result found = links->scan_serial_ports();
    QVERIFY(found.probed);
    QCOMPARE(found.port_names, QStringList{qk5140.port()});
    // The three result lists run in step, one entry per identified port, with the model type held
    // as text.
    QCOMPARE(found.model_types, QStringList{"2"});
    QCOMPARE(found.serial_numbers, QStringList{"L514022071"});
    // An identified port is listed as its name, an arrow and the model.
    QCOMPARE(port_list(*dialog), QStringList{qk5140.port() + " -> QK5140"});
    QCOMPARE(qk5140.lines, QStringList{"*IDN?"});   // answered at the first rate it opened at
    // Probing leaves no link open behind it.
    QVERIFY(!dialog->link_open());

    // Another instrument on the same number of ports is not probed.
    served_instrument &qk6151 = serve("QK6151", sim_link::serial);
    use_ports({qk6151.port()});
    // The count is still one port, so this instrument is never asked to identify itself, even
    // though the port name changed.
    QVERIFY(!links->scan_serial_ports().probed);
    QVERIFY(qk6151.lines.isEmpty());

    // A port that never answers is tried at both rates, listed plain and not published.
    served_instrument &silent = serve("QK5230", sim_link::serial);
    silent.instrument.set_identification(sim_identification::none);
    use_ports({qk6151.port(), silent.port()});
    found = links->scan_serial_ports();
    QVERIFY(found.probed);
    // Only the port that answered reaches the result lists; the silent one shows up only in the
    // combo box.
    QCOMPARE(found.port_names, QStringList{qk6151.port()});
    QCOMPARE(found.model_types, QStringList{"7"});
    QCOMPARE(port_list(*dialog), QStringList({qk6151.port() + " -> QK6151", silent.port()}));
    QCOMPARE(silent.lines, QStringList({"*IDN?", "*IDN?"}));

    // The last port gone: three empty lists, an empty port list.
    use_ports({});
    found = links->scan_serial_ports();
    QVERIFY(found.probed);
    // A drop to zero ports is a change of count, so it probes and reports three empty lists rather
    // than keeping the old ones.
    QVERIFY(found.port_names.isEmpty() && found.model_types.isEmpty() && found.serial_numbers.isEmpty());
    QVERIFY(port_list(*dialog).isEmpty());
}

// A port whose reply names no known model still enters the result, with an empty model type beside
// its serial number. The combo box shows only the bare port name, with no arrow.
void tst_link_steps::scan_lists_ports_that_name_no_known_model()
{
    served_instrument &unknown = serve("QK5140", sim_link::serial);
    unknown.instrument.set_identification(sim_identification::unknown_model);
    use_ports({unknown.port()});
    const serial_scan_result found = links->scan_serial_ports();
    QCOMPARE(found.port_names, QStringList{unknown.port()});
    QCOMPARE(found.model_types, QStringList{QString()});
    QCOMPARE(found.serial_numbers, QStringList{"L900021001"});
    QCOMPARE(port_list(*dialog), QStringList{unknown.port()});
}

// With TCP chosen, or with a link open, the scan probes nothing even though the port count
// changed, and it leaves an open link usable.
void tst_link_steps::scan_probes_nothing_on_tcp_or_while_a_link_is_open()
{
    served_instrument &qk5140 = serve("QK5140", sim_link::serial);
    use_ports({qk5140.port()});
    // Link type 1 selects TCP and 0 selects serial, matching the address and port passed with them
    // in this test.
    dialog->connect_device_by_link_type("127.0.0.1", 1);
    QVERIFY(!links->scan_serial_ports().probed);
    QVERIFY(qk5140.lines.isEmpty());

    // The TCP attempt is ended before switching to serial and connecting.
    dialog->ethernet_connect_failed();
    dialog->connect_device_by_link_type(qk5140.port(), 0);
    links->connect_instrument(qk5140.port());
    QVERIFY(dialog->link_open());
    // Connecting wrote its own lines to qk5140; clearing them leaves only what the later write
    // sends.
    qk5140.lines.clear();

    served_instrument &other = serve("QK6160", sim_link::serial);
    use_ports({qk5140.port(), other.port()});
    QVERIFY(!links->scan_serial_ports().probed);
    QVERIFY(dialog->link_open());
    QVERIFY(other.lines.isEmpty());
    dialog->write_text("FREQ?\r");   // the connected instrument is still reached
    QTRY_COMPARE(qk5140.lines, QStringList{"FREQ?"});

    links->disconnect_instrument();
    QVERIFY(!dialog->link_open());
    QCOMPARE(dialog->instrument_type(), instrument_none);
    // The refused scans recorded no count, so two ports now differ from the last probed count of
    // one. This scan probes, and the newly served port gets its query.
    QVERIFY(links->scan_serial_ports().probed);
    QCOMPARE(other.lines, QStringList{"*IDN?"});
}

// The predicate is asked as the scan proceeds and returns false from its fourth call on. A scan
// stopped this way reports probed false and records no count.
void tst_link_steps::scan_stops_when_probing_is_no_longer_wanted()
{
    served_instrument &first = serve("QK5140", sim_link::serial);
    served_instrument &second = serve("QK7210", sim_link::serial);
    use_ports({first.port(), second.port()});
    int asked = 0;
    // Allowed for the first port's opening rates, refused before the second port.
    const serial_scan_result stopped = links->scan_serial_ports([&] { return ++asked <= 3; });
    QVERIFY(!stopped.probed);
    QVERIFY(second.lines.isEmpty());

    const serial_scan_result found = links->scan_serial_ports();   // same count: probed again
    QCOMPARE(found.port_names, QStringList({first.port(), second.port()}));
    QCOMPARE(found.model_types, QStringList({"2", "4"}));
}

// The click comes before connect_instrument, which receives the combo box entry with its arrow
// suffix and still reaches the port behind it.
void tst_link_steps::serial_connect_identifies_the_instrument()
{
    served_instrument &qk5140 = serve("QK5140", sim_link::serial);
    dialog->add_port_to_list(qk5140.port() + " -> QK5140");
    QSignalSpy progress(dialog.get(), &Device_Connect_Window::Send_USB_Upgrade_Process_Bar);
    QSignalSpy versions(dialog.get(), &Device_Connect_Window::Send_Version_And_Serial);
    QSignalSpy created(dialog.get(), &Device_Connect_Window::Send_Creator_Function_Widget);
    dialog->on_USB_Connect_Button_clicked();

    links->connect_instrument(qk5140.port() + " -> QK5140");
    QCOMPARE(dialog->instrument_type(), instrument_qk5140);
    QVERIFY(dialog->link_open());
    // CPLCLUP is written before the identification query, each as its own line.
    QCOMPARE(qk5140.lines, QStringList({"CPLCLUP", "*IDN?"}));
    // Progress goes out twice, at 50 and then at 100, once the instrument is identified.
    QCOMPARE(progress.count(), 2);
    QCOMPARE(progress.at(0).at(0).toInt(), 50);
    QCOMPARE(progress.at(1).at(0).toInt(), 100);
    QCOMPARE(versions.count(), 1);
    // Version and serial number are emitted together, as two strings taken from the identification
    // reply.
    QCOMPARE(versions.at(0), QVariantList({"3.12", "L514022071"}));
    QCOMPARE(created.count(), 1);
    QCOMPARE(created.at(0).at(0).value<connect_instrument_type>(), instrument_qk5140);
}

// idn_queries counts the identification queries the port receives. A port that opens but yields no
// known model is asked twice, one query per rate tried. A port that cannot be opened is asked
// nothing.
void tst_link_steps::serial_connect_failures_data()
{
    QTest::addColumn<int>("identification");
    QTest::addColumn<bool>("port_exists");
    QTest::addColumn<int>("idn_queries");
    QTest::newRow("never answers") << int(sim_identification::none) << true << 2;
    QTest::newRow("no known model") << int(sim_identification::unknown_model) << true << 2;
    QTest::newRow("no such port") << int(sim_identification::model) << false << 0;
}

void tst_link_steps::serial_connect_failures()
{
    QFETCH(int, identification);
    QFETCH(bool, port_exists);
    QFETCH(int, idn_queries);
    served_instrument &instrument = serve("QK6120", sim_link::serial);
    instrument.instrument.set_identification(sim_identification(identification));
    // A port name no served instrument uses, so opening it fails.
    const QString target = port_exists ? instrument.port() : QStringLiteral("ttyKELVARA_MISSING");
    dialog->start_usb_connect(target);
    // The spies start after start_usb_connect, so they count only what connect_instrument emits.
    QSignalSpy failed(dialog.get(), &Device_Connect_Window::Send_Connect_Fail_Tips_Display);
    QSignalSpy created(dialog.get(), &Device_Connect_Window::Send_Creator_Function_Widget);

    links->connect_instrument(target);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(created.count(), 0);
    QVERIFY(!dialog->link_open());
    QCOMPARE(dialog->instrument_type(), instrument_none);
    // QStringList::count(value) counts how many received lines equal "*IDN?".
    QCOMPARE(instrument.lines.count("*IDN?"), idn_queries);
}

void tst_link_steps::tcp_connect_identifies_the_instrument_data()
{
    QTest::addColumn<int>("delay_polls");   // of the reply to "*IDN?"
    QTest::newRow("answers at once") << 0;
    // Five reads 50 ms apart used to give up before this reply.
    QTest::newRow("answers after eight reads") << 8;
}

void tst_link_steps::tcp_connect_identifies_the_instrument()
{
    QFETCH(int, delay_polls);
    served_instrument &qk6121 = serve("QK6121", sim_link::tcp);
    // The delay is a whole number of identification polls. With 8, the reply lands only after
    // eight poll intervals, so the connect step must keep reading at least that long.
    qk6121.instrument.set_reply_delay_ms(delay_polls * timing_profile::active().link.identification_poll_ms);
    dialog->connect_device_by_link_type("127.0.0.1", 1);
    QSignalSpy progress(dialog.get(), &Device_Connect_Window::Send_Ethernet_Upgrade_Process_Bar);
    QSignalSpy versions(dialog.get(), &Device_Connect_Window::Send_Version_And_Serial);
    QSignalSpy created(dialog.get(), &Device_Connect_Window::Send_Creator_Function_Widget);

    links->connect_instrument("127.0.0.1");
    QCOMPARE(dialog->instrument_type(), instrument_qk6121);
    QVERIFY(dialog->link_open());
    QCOMPARE(qk6121.lines, QStringList({"CPLCLUP", "*IDN?"}));
    QCOMPARE(progress.count(), 2);
    // The TCP connect emits the version and serial number the same way the serial connect does.
    QCOMPARE(versions.at(0), QVariantList({"1.42", "M612122077"}));
    QCOMPARE(created.count(), 1);
    QCOMPARE(created.at(0).at(0).value<connect_instrument_type>(), instrument_qk6121);

    // Disconnecting clears the instrument type as well as closing the link.
    links->disconnect_instrument();
    QVERIFY(!dialog->link_open());
    QCOMPARE(dialog->instrument_type(), instrument_none);
}

// Each row breaks one thing: the address, the identification, or the instrument's behaviour named
// by fault. An empty fault leaves the instrument behaving normally.
void tst_link_steps::tcp_connect_failures_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("identification");
    QTest::addColumn<QString>("fault");
    // Nothing listens on this loopback address, unlike 127.0.0.1.
    QTest::newRow("nobody listens") << "127.0.0.2" << int(sim_identification::model) << "";
    QTest::newRow("not an address") << "instrument" << int(sim_identification::model) << "";
    QTest::newRow("no known model") << "127.0.0.1" << int(sim_identification::unknown_model) << "";
    QTest::newRow("no reply within the wait") << "127.0.0.1" << int(sim_identification::model) << "late";
    QTest::newRow("hangs up after answering") << "127.0.0.1" << int(sim_identification::model) << "hang up";
    QTest::newRow("floods the link") << "127.0.0.1" << int(sim_identification::model) << "flood";
}

void tst_link_steps::tcp_connect_failures()
{
    QFETCH(QString, address);
    QFETCH(int, identification);
    QFETCH(QString, fault);
    served_instrument &instrument = serve("QK6151", sim_link::tcp);
    instrument.instrument.set_identification(sim_identification(identification));
    // Each fault flag is true only in its own row, so every other row runs with it off.
    instrument.instrument.set_late_replies(fault == "late");
    instrument.instrument.set_hang_up_after_identification(fault == "hang up");
    instrument.instrument.set_flooding(fault == "flood");
    dialog->connect_device_by_link_type(address, 1);
    QSignalSpy failed(dialog.get(), &Device_Connect_Window::Send_Connect_Fail_Tips_Display);
    QSignalSpy created(dialog.get(), &Device_Connect_Window::Send_Creator_Function_Widget);
    QSignalSpy versions(dialog.get(), &Device_Connect_Window::Send_Version_And_Serial);

    links->connect_instrument(address);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(created.count(), 0);
    // No version is emitted in any failure row, including the one where the instrument answered
    // before hanging up.
    QCOMPARE(versions.count(), 0);
    QVERIFY(!dialog->link_open());
    QCOMPARE(dialog->instrument_type(), instrument_none);
}

// reply is what transfer_command returns: one CR-ended answer per query, in order, with settings
// adding nothing. lines is what the instrument receives, which is the whole text as a single line,
// or nothing for empty text.
void tst_link_steps::exchange_rules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty text") << "" << "" << "" << QStringList();
    QTest::newRow("settings only") << "FREQ5;PHAS2" << "" << "" << QStringList{"FREQ5;PHAS2"};
    QTest::newRow("one line per query") << "FREQ5;FREQ?;PHAS?;HARM?0" << "" << "5\r0\r0\r"
                                        << QStringList{"FREQ5;FREQ?;PHAS?;HARM?0"};
    // MISS? yields no bytes, so the reply holds answers for FREQ? and PHAS? only, with no empty
    // entry between them.
    QTest::newRow("missing answer dropped") << "FREQ7;FREQ?;MISS?;PHAS?" << "" << "7\r0\r"
                                            << QStringList{"FREQ7;FREQ?;MISS?;PHAS?"};
    QTest::newRow("silent instrument") << "FREQ?;PHAS?" << "silent" << "" << QStringList{"FREQ?;PHAS?"};
    // The instrument sends its replies in pieces, and the exchange still returns each line whole,
    // in order.
    QTest::newRow("split reply lines") << "FREQ3;FREQ?;*IDN?" << "split"
                                       << "3\rKelvara,QK6130,VER:1.40 ,LM613022015,\r"
                                       << QStringList{"FREQ3;FREQ?;*IDN?"};
    // Both replies arrive together, and the exchange still returns them as two lines.
    QTest::newRow("merged reply lines") << "SLVL1;SLVL?;OFLT?" << "merge" << "1\r0\r"
                                        << QStringList{"SLVL1;SLVL?;OFLT?"};
}

void tst_link_steps::exchange_rules()
{
    QFETCH(QString, text);
    QFETCH(QString, fault);
    served_instrument &qk6130 = serve("QK6130", sim_link::tcp);
    // Any query named MISS returns an empty byte array, so it produces no reply line.
    qk6130.instrument.set_query_handler("MISS", [](const sim_command_item &, sim_link) { return QByteArray(); });
    qk6130.instrument.set_silent(fault == "silent");
    qk6130.instrument.set_split_replies(fault == "split");
    qk6130.instrument.set_merge_replies(fault == "merge");
    dialog->on_Ethernet_radioButton_clicked();
    QVERIFY(dialog->open_link({"127.0.0.1"}));

    QFETCH(QStringList, lines);
    // QTEST compares the exchange's result with the row's reply column.
    QTEST(commands->transfer_command(text), "reply");
    // A line without queries returns before the instrument has taken it.
    QTRY_COMPARE(qk6130.lines, lines);
    // The exchange leaves no reply bytes behind for a later read.
    QVERIFY(dialog->read_text().isEmpty());
}

void tst_link_steps::exchange_ends_when_every_reply_is_in()
{
    // A query given up would cost a quarter of an hour: the exchange returns only because it
    // stops once every reply is in.
    use_timing([](link_timing &timing) {
        timing.command_poll_ms = 10;
        timing.command_empty_poll_limit = 90000;
    });
    served_instrument &qk5140 = serve("QK5140", sim_link::tcp);
    // Both replies arrive in one piece, so the second query's answer is already in when the first
    // is read.
    qk5140.instrument.set_merge_replies(true);
    dialog->on_Ethernet_radioButton_clicked();
    QVERIFY(dialog->open_link({"127.0.0.1"}));

    QCOMPARE(commands->transfer_command("FREQ?;PHAS?"), QString("0\r0\r"));
}

// Over a link that drops what it cannot hold, no reply line can be trusted: the exchange gives up
// instead of handing the flood on as replies.
void tst_link_steps::exchange_gives_up_on_a_flooded_link()
{
    served_instrument &qk6130 = serve("QK6130", sim_link::tcp);
    dialog->on_Ethernet_radioButton_clicked();
    QVERIFY(dialog->open_link({"127.0.0.1"}));
    // Flooding starts only after the link is open.
    qk6130.instrument.set_flooding(true);
    // Waits until the link reports the flood before starting the exchange.
    QTRY_VERIFY(dialog->link_flooded());

    // An empty result is how the exchange reports that it gave up.
    QCOMPARE(commands->transfer_command("FREQ?;PHAS?"), QString());
    // The line is still written to the instrument, even though its replies are not used.
    QTRY_VERIFY(qk6130.lines.contains("FREQ?;PHAS?"));
    // The receive buffer's highest fill never went past its limit during the flood.
    QVERIFY(dialog->received().peak <= dialog->received().limit);
}

// For QK5230 each command line is written twice but its reply comes back only once; for QK5140 it
// is written once.
void tst_link_steps::qk5230_line_is_written_twice_and_answered_once()
{
    for (const QString model : {"QK5230", "QK5140"}) {
        served_instrument &instrument = serve(model, sim_link::serial);
        // Sets the instrument type from the model's identification text, skipping the connect
        // step.
        dialog->set_instrument_type(Device_Connect_Window::identify_instrument_type(
            instrument.instrument.model().identification));
        // Opens the port directly at 115200 with the type already set.
        QVERIFY(dialog->open_link({instrument.port(), "115200"}));
        const QString reply = commands->transfer_command("FREQ5;FREQ?");
        QCOMPARE(reply, QString("5\r"));
        const int writes = model == "QK5230" ? 2 : 1;
        // Builds the expected list from `writes` copies of the same line.
        QCOMPARE(instrument.lines, QStringList(QVector<QString>(writes, "FREQ5;FREQ?").toList()));
        // Closed before the next model is served, so each pass opens its own port.
        dialog->close_link();
    }
}

// expected is the work mode that function_work_mode picks from a panel function, an instrument
// type and the current mode. The same function and type can map differently by current mode: the
// QK6151 panel gives 3 from mode_scan but 4 from the sweeper poll mode. The nullopt rows cover
// function values none, 13 and -1.
void tst_link_steps::function_table_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mode");
    QTest::addColumn<std::optional<int>>("expected");
    using T = Communication_Process_Thread;
    // Adds one named row with its four columns; the lambda keeps each row on one line.
    const auto row = [](const char *name, int function, int type, int mode, std::optional<int> expected) {
        QTest::newRow(name) << function << type << mode << expected;
    };
    row("none changes nothing", function_none, instrument_qk5140, 10, std::nullopt);
    row("beyond the table", 13, instrument_qk5140, 10, std::nullopt);
    row("negative", -1, instrument_qk5140, 10, std::nullopt);
    row("QK6151 after connecting", function_qk6151_panel, instrument_qk6151, T::mode_scan, 3);
    row("QK6151 from a poll loop", function_qk6151_panel, instrument_qk6151, T::mode_sweeper_poll, 4);
    row("PXIe after connecting", function_pxie_panel, instrument_pxie, T::mode_connect, 5);
    row("PXIe from a poll loop", function_pxie_panel, instrument_qk5391, T::mode_pid_poll, 6);
    row("hub after connecting", function_pxie_panel, instrument_qk5360, T::mode_scan, 7);
    row("hub from a poll loop", function_pxie_panel, instrument_qk5360, T::mode_command, 8);
    row("QK5140 after connecting", function_qk5140_panel, instrument_qk5140, T::mode_scan, 9);
    row("QK5140 from the sweeper", function_qk5140_panel, instrument_qk5140, T::mode_sweeper_poll, 10);
    row("QK5140D after connecting", function_qk5140d_panel, instrument_qk5140d, T::mode_scan, 11);
    row("QK5140D from disconnecting", function_qk5140d_panel, instrument_qk5140d, T::mode_disconnect, 12);
    row("QK7210 always sets up", function_qk7210_panel, instrument_qk7210, T::mode_qk7210_poll, 15);
    row("QK5230 after connecting", function_qk5230_panel, instrument_qk5230, T::mode_scan, 13);
    row("QK5230 from a poll loop", function_qk5230_panel, instrument_qk5230, T::mode_qk5230_poll, 14);
    row("QK6160 always sets up", function_qk6160_panel, instrument_qk6160, T::mode_qk6160_poll, 17);
    row("QK6120 always sets up", function_qk6120_panel, instrument_qk6131, T::mode_qk6120_poll, 19);
    row("oscilloscope", function_oscilloscope, instrument_qk6150, T::mode_qk6151_poll, 21);
    row("oscilloscope of the QK6160", function_oscilloscope, instrument_qk6160, T::mode_qk6160_poll, 25);
    row("spectrum", function_spectrum, instrument_pxie, T::mode_pxie_poll, 23);
    row("spectrum of the QK6160", function_spectrum, instrument_qk6160, T::mode_qk6160_poll, 25);
    row("PID QK5230", function_pid, instrument_qk5230, T::mode_sweeper_poll, 14);
    row("PID QK5140", function_pid, instrument_qk5140, T::mode_qk5140_poll, 10);
    row("PID QK5140D", function_pid, instrument_qk5140d, T::mode_qk5140d_poll, 12);
    row("PID QK6140", function_pid, instrument_qk6140, T::mode_qk6151_poll, 4);
    row("PID QK6151", function_pid, instrument_qk6151, T::mode_qk6151_setup, 4);
    row("PID PXIe", function_pid, instrument_pxie, T::mode_pxie_poll, 27);
    row("PID QK5391", function_pid, instrument_qk5391, T::mode_pxie_poll, 27);
    row("PID QK6160", function_pid, instrument_qk6160, T::mode_qk6160_poll, 18);
    row("PID QK7210 keeps the mode", function_pid, instrument_qk7210, T::mode_qk7210_poll, 16);
    row("PID hub keeps the mode", function_pid, instrument_qk5360, T::mode_hub_poll, 8);
    row("PID without instrument keeps the mode", function_pid, instrument_none, T::mode_scan, 0);
    row("PID QK6120 keeps the mode", function_pid, instrument_qk6120, T::mode_qk6120_poll, 20);
    row("sweeper", function_sweeper, instrument_qk5140d, T::mode_qk5140d_poll, 29);
}

void tst_link_steps::function_table()
{
    QFETCH(int, function);
    QFETCH(int, type);
    QFETCH(int, mode);
    // The static mapping is called without any link or thread, and its optional result is compared
    // with the expected column.
    QTEST(Communication_Process_Thread::function_work_mode(function, type, mode), "expected");
}

// QTEST_MAIN builds the application object the dialog widget needs; the transport tests need only
// the guiless form.
QTEST_MAIN(tst_link_steps)
#include "tst_link_steps.moc"
