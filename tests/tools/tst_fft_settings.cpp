// The QK6160 spectrum window's rate and length: the commands a choice sends, the answers to its
// own queries (and no other window's), a query that draws no answer, and the scope window's rate
// and length.

#include "qk6160_spectrum_test_support.h"
#include "ui_fft.h"

#include <QSignalSpy>
#include <QtTest>

class tst_fft_settings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void changes_and_answers_data();
    void changes_and_answers();
    void two_queries_answered_in_one_reply();
    void time_out_drops_the_query();
    void sync_from_the_scope_window_data();
    void sync_from_the_scope_window();

private:
    Ui_fft &ui() { return *window->ui; }
    QList<quint32> last_sync() const { return syncs->last().at(0).value<QList<quint32>>(); }

    std::unique_ptr<fft> window;
    std::unique_ptr<QSignalSpy> commands;
    std::unique_ptr<QSignalSpy> syncs;
};

void tst_fft_settings::initTestCase()
{
    init_fft_test_resources();
    qRegisterMetaType<QList<quint32>>("QList<quint32>");
}

void tst_fft_settings::init()
{
    window = make_fft();
    commands = command_spy(window.get(), fft_command_signal);
    syncs = std::make_unique<QSignalSpy>(window.get(), &fft::scope_configure_sync_osci_signal_send);
}

void tst_fft_settings::cleanup()
{
    syncs.reset();
    commands.reset();
    window.reset();
}

void tst_fft_settings::changes_and_answers_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QList<quint32>>("sync");   // empty: nothing emitted
    const QString rate_list = "sample_rate_value_combobox";
    const QString length_list = "sample_length_value_combobox";
    const QString rate_5 = ":SCOP:RATE 5;:SCOP:RATE?";
    const QString length_0 = ":SCOP:LENG 0;:SCOP:LENG?";
    QTest::newRow("rate 5") << rate_list << 5 << rate_5 << "5\r" << 31250000.0 << 8192 << "31.25 MSPS"
                            << QList<quint32>{5, 3};
    QTest::newRow("length 0") << length_list << 0 << length_0 << "0\r" << 1e9 << 65536 << "65536"
                              << QList<quint32>{0, 0};
    QTest::newRow("rate answer in other words") << rate_list << 5 << rate_5 << "abc\r" << 1e9 << 8192 << "1 GSPS"
                                                << QList<quint32>{};
    QTest::newRow("rate answer past the table") << rate_list << 5 << rate_5 << "16\r" << 1e9 << 8192 << "1 GSPS"
                                                << QList<quint32>{};
    QTest::newRow("length answer past the table") << length_list << 0 << length_0 << "4\r" << 1e9 << 8192 << "8192 "
                                                  << QList<quint32>{};
    QTest::newRow("empty rate answer") << rate_list << 5 << rate_5 << "\r" << 1e9 << 8192 << "1 GSPS"
                                       << QList<quint32>{};
}

// A choice sends its setting with the read-back query and changes nothing yet; the answer alone
// sets the field and the list (without a slot call) and tells the scope window. An answer that is
// no index of its table changes nothing, and the list shows the held setting again.
void tst_fft_settings::changes_and_answers()
{
    QFETCH(QString, list);
    QFETCH(int, index);
    QFETCH(QString, command);
    QFETCH(QString, reply);
    QFETCH(double, rate);
    QFETCH(int, length);
    QFETCH(QString, shown);
    QFETCH(QList<quint32>, sync);
    auto *box = required_child<QComboBox>(window.get(), list);
    choose(box, index);
    QCOMPARE(sent_commands(*commands), QStringList{command});
    QCOMPARE(window->sampling.rate, 1e9);
    QCOMPARE(window->sampling.length, 8192);
    QVERIFY(syncs->isEmpty());

    answer_last_command(*window, &fft::config_status_update_set_slot, *commands, reply);
    QCOMPARE(window->sampling.rate, rate);
    QCOMPARE(window->sampling.length, length);
    QCOMPARE(box->currentText(), shown);
    QCOMPARE(commands->count(), 1);
    QCOMPARE(syncs->isEmpty(), sync.isEmpty());
    if (!sync.isEmpty())
        QCOMPARE(last_sync(), sync);
    QVERIFY(window->pending_replies.isEmpty());

    // The same answer again is no longer this window's.
    answer_last_command(*window, &fft::config_status_update_set_slot, *commands, "3\r");
    QCOMPARE(window->sampling.rate, rate);
    QCOMPARE(window->sampling.length, length);
}

// Rate, then length before any answer, both answered in one reply: each query takes its own
// answer.
void tst_fft_settings::two_queries_answered_in_one_reply()
{
    choose(ui().sample_rate_value_combobox, 5);
    choose(ui().sample_length_value_combobox, 0);
    QCOMPARE(sent_commands(*commands), (QStringList{":SCOP:RATE 5;:SCOP:RATE?", ":SCOP:LENG 0;:SCOP:LENG?"}));
    window->config_status_update_set_slot(sent_commands(*commands).join(';'), "5\r0\r");
    QCOMPARE(window->sampling.rate_index, quint16(5));
    QCOMPARE(window->sampling.rate, 31250000.0);
    QCOMPARE(window->sampling.length_index, quint16(0));
    QCOMPARE(window->sampling.length, 65536);
    QCOMPARE(last_sync(), (QList<quint32>{5, 0}));
    QCOMPARE(commands->count(), 2);
}

// A query that drew no answer is dropped: the length stays 8192, the list shows "8192 " again and
// nothing is emitted; an answer that comes later, or one to another window's query, changes
// nothing.
void tst_fft_settings::time_out_drops_the_query()
{
    choose(ui().sample_length_value_combobox, 0);
    QCOMPARE(ui().sample_length_value_combobox->currentText(), QString("65536"));
    answer_last_command(*window, &fft::config_status_update_set_slot, *commands, "");
    QCOMPARE(window->sampling.length, 8192);
    QCOMPARE(ui().sample_length_value_combobox->currentText(), QString("8192 "));
    QVERIFY(syncs->isEmpty());
    QVERIFY(window->pending_replies.isEmpty());

    answer_last_command(*window, &fft::config_status_update_set_slot, *commands, "0\r");
    window->config_status_update_set_slot(":SCOP:TRIG:SOUR 3;:SCOP:TRIG:SOUR?", "3\r");
    window->config_status_update_set_slot(":SCOP:RATE 2;:SCOP:RATE?", "2\r");
    QCOMPARE(window->sampling.length, 8192);
    QCOMPARE(window->sampling.rate, 1e9);
    QVERIFY(syncs->isEmpty());
    QCOMPARE(commands->count(), 1);
}

void tst_fft_settings::sync_from_the_scope_window_data()
{
    QTest::addColumn<QList<quint32>>("list");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("rate_text");
    QTest::addColumn<QString>("length_text");
    QTest::newRow("3, 1") << QList<quint32>{3, 1} << 125e6 << 32768 << "125 MSPS" << "32768";
    QTest::newRow("15, 3") << QList<quint32>{15, 3} << 30520.0 << 8192 << "30.52 kSPS" << "8192 ";
    QTest::newRow("rate past the table") << QList<quint32>{16, 2} << 1e9 << 8192 << "1 GSPS" << "8192 ";
    QTest::newRow("length past the table") << QList<quint32>{2, 4} << 1e9 << 8192 << "1 GSPS" << "8192 ";
    QTest::newRow("one entry") << QList<quint32>{3} << 1e9 << 8192 << "1 GSPS" << "8192 ";
    QTest::newRow("three entries") << QList<quint32>{3, 1, 0} << 1e9 << 8192 << "1 GSPS" << "8192 ";
}

// The scope window's pair is taken silently when both entries are in range: nothing is sent or
// emitted, and the list slots do not run.
void tst_fft_settings::sync_from_the_scope_window()
{
    QFETCH(QList<quint32>, list);
    QFETCH(double, rate);
    QFETCH(int, length);
    QFETCH(QString, rate_text);
    QFETCH(QString, length_text);
    window->scope_configure_sync_flush_slot(list);
    QCOMPARE(window->sampling.rate, rate);
    QCOMPARE(window->sampling.length, length);
    QCOMPARE(ui().sample_rate_value_combobox->currentText(), rate_text);
    QCOMPARE(ui().sample_length_value_combobox->currentText(), length_text);
    QCOMPARE(commands->count(), 0);
    QVERIFY(syncs->isEmpty());
}

QTEST_MAIN(tst_fft_settings)
#include "tst_fft_settings.moc"
