// The scope window's settings: the commands each control sends, the whole configuration line,
// the answers to its own queries (and no other window's) and the spectrum window's rate and length.

#include "scope_test_support.h"
#include "ui_scope.h"

#include <QSignalSpy>
#include <QtTest>

// Each test gets a fresh window from init, with one spy on its instrument command signal and one
// on the rate and length list it emits to the spectrum window.
class tst_scope_settings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void default_configuration();
    void commands_data();
    void commands();
    void typed_number_refused();
    void return_then_leaving_sends_once();
    void answers_data();
    void answers();
    void glued_answers_go_to_their_own_settings();
    void answers_to_other_windows_are_not_taken();
    void time_out_drops_the_query();
    void sync_from_the_spectrum_window_data();
    void sync_from_the_spectrum_window();

private:
    // Reaches the window's generated form; it is valid only between init and cleanup, while
    // `window` is set.
    Ui_scope &ui() { return *window->ui; }
    // Changes `control` as the operator does: a list to the index `choice`, an edit to the text.
    void change(const QString &control, const QString &choice);

    std::unique_ptr<scope> window;
    // Records each command line the window emits; sent_commands reads the lines back as strings.
    std::unique_ptr<QSignalSpy> commands_sent;
    // Each recorded emission's first argument is the [rate index, length index] list meant for the
    // spectrum window.
    std::unique_ptr<QSignalSpy> syncs;

    // The window's field named in a table row.
    static double field_value(const scope &window, const QString &field);
};

// Maps a row's field name to the window member and widens it to double, so a single table column
// covers both integer and floating fields. An unknown name stops the run through qFatal.
double tst_scope_settings::field_value(const scope &window, const QString &field)
{
    if (field == "trigger_source")
        return window.trigger_source;
    if (field == "trigger_slope")
        return window.trigger_slope;
    if (field == "trigger_level")
        return window.trigger_level;
    if (field == "channel_1_source")
        return window.channels[0].source;
    if (field == "sample_rate")
        return window.sampling.rate;
    if (field == "sample_length")
        return window.sampling.length;
    qFatal("no field %s", qPrintable(field));
    return 0;
}

namespace {

// Takes the list argument of the given emission. The rows show its order, e.g. {5, 3} after rate 5
// with the length still at its starting index 3.
QList<quint32> sync_list(const QSignalSpy &spy, int emission)
{
    return spy.at(emission).at(0).value<QList<quint32>>();
}

} // namespace

void tst_scope_settings::initTestCase()
{
    init_scope_test_resources();
}

void tst_scope_settings::init()
{
    // The spies attach before any test acts, so every count starts at zero.
    window = make_scope();
    commands_sent = command_spy(window.get(), scope_command_signal);
    syncs = std::make_unique<QSignalSpy>(window.get(), &scope::scope_configure_sync_fft_signal_send);
}

void tst_scope_settings::cleanup()
{
    // Released in the reverse of init's order, so each spy goes before the window it watches.
    syncs.reset();
    commands_sent.reset();
    window.reset();
}

void tst_scope_settings::change(const QString &control, const QString &choice)
{
    // Looks the control up by object name. A combo box takes choice as an index through toInt; any
    // other widget is treated as a line edit that gets the text typed and finished.
    QWidget *widget = required_child<QWidget>(window.get(), control);
    if (auto *box = qobject_cast<QComboBox *>(widget))
        choose(box, choice.toInt());
    else
        type_and_finish(qobject_cast<QLineEdit *>(widget), choice);
}

// Both builders give the same eleven-command line as the rules test's start values, and building
// it emits nothing.
void tst_scope_settings::default_configuration()
{
    const QString line = ":SCOP:TRIG:SOUR 2;:SCOP:TRIG:SLOP RISING;:SCOP:TRIG:LEV 0;:SCOP:TRIG:HYST 0.05;"
                         ":SCOP:TRIG:POS 0.5;:SCOP:SOUR0 0;:SCOP:SOUR1 1;:SCOP:SOUR2 2;:SCOP:SOUR3 3;"
                         ":SCOP:RATE 0;:SCOP:LENG 3";
    QCOMPARE(window->configure_command(), line);
    QCOMPARE(window->configuration_command(function_setup_source::no_channel), line);
    QCOMPARE(commands_sent->count(), 0);
}

// choice is a combo index or typed text. The third channel's combo writes SOUR2, 0.0000001 goes
// out as 1e-07, and 0.1234567 is cut to six significant digits.
void tst_scope_settings::commands_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("command");
    QTest::newRow("trigger source 4") << "source_value_tab_combobox" << "4" << ":SCOP:TRIG:SOUR 4;:SCOP:TRIG:SOUR?";
    QTest::newRow("FALLING") << "slope_value_tab_combobox" << "1" << ":SCOP:TRIG:SLOP FALLING;:SCOP:TRIG:SLOP?";
    QTest::newRow("channel 3 AUX Out 4") << "channel_3_tab_combobox" << "15" << ":SCOP:SOUR2 15;:SCOP:SOUR2?";
    QTest::newRow("rate 3") << "sample_rate_value_combobox" << "3" << ":SCOP:RATE 3;:SCOP:RATE?";
    QTest::newRow("length 0") << "sample_length_value_combobox" << "0" << ":SCOP:LENG 0;:SCOP:LENG?";
    QTest::newRow("level 0.0000001") << "level_value_tab_edit" << "0.0000001" << ":SCOP:TRIG:LEV 1e-07;:SCOP:TRIG:LEV?";
    QTest::newRow("hysteresis 0.25") << "hystersis_value_tab_edit" << "0.25" << ":SCOP:TRIG:HYST 0.25;:SCOP:TRIG:HYST?";
    QTest::newRow("position 0.1234567")
        << "position_value_tab_edit" << "0.1234567" << ":SCOP:TRIG:POS 0.123457;:SCOP:TRIG:POS?";
}

// Each change sends its setting with its read-back; the fields wait for the answer.
void tst_scope_settings::commands()
{
    QFETCH(QString, control);
    QFETCH(QString, choice);
    QFETCH(QString, command);
    change(control, choice);
    QCOMPARE(sent_commands(*commands_sent), QStringList{command});
    // The whole line keeps its eleven commands, and the fields keep their starting values (source
    // 2, rate index 0, level 0) because a change is applied only when its answer comes. For the
    // same reason, no sync is emitted yet.
    QCOMPARE(window->configure_command().count(';'), 10);
    QCOMPARE(window->trigger_source, quint16(2));
    QCOMPARE(window->sampling.rate_index, quint16(0));
    QCOMPARE(window->trigger_level, 0.0);
    QCOMPARE(syncs->count(), 0);
}

// Text that is no number sends nothing and shows the value the window holds.
void tst_scope_settings::typed_number_refused()
{
    // Refused text is replaced by the held value with three decimals: level 0 shows "0.000" and
    // position 0.5 shows "0.500". Empty text is refused like "abc".
    type_and_finish(ui().level_value_tab_edit, "abc");
    QCOMPARE(commands_sent->count(), 0);
    QCOMPARE(ui().level_value_tab_edit->text(), QString("0.000"));
    type_and_finish(ui().position_value_tab_edit, "");
    QCOMPARE(commands_sent->count(), 0);
    QCOMPARE(ui().position_value_tab_edit->text(), QString("0.500"));
}

void tst_scope_settings::return_then_leaving_sends_once()
{
    // The edit must have focus so that Return, and the focus loss that follows it, both reach it
    // as they would for the operator.
    type_with_focus(window.get(), ui().level_value_tab_edit, "0.25");
    QTest::keyClick(ui().level_value_tab_edit, Qt::Key_Return);
    // Waits until focus has really left, so the focus-out path has also had its chance to finish
    // the edit.
    QTRY_VERIFY(!ui().level_value_tab_edit->hasFocus());
    // Runs any queued handling from the focus change before counting, so a second send would be
    // seen.
    QCoreApplication::processEvents();
    QCOMPARE(sent_commands(*commands_sent), QStringList{":SCOP:TRIG:LEV 0.25;:SCOP:TRIG:LEV?"});
}

// reply is the instrument's answer with its trailing \r; field and value give the window member
// afterwards; shown is the control's text; sync is the emitted list, or empty for none.
void tst_scope_settings::answers_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QList<quint32>>("sync");
    const QList<quint32> none;
    QTest::newRow("level") << "level_value_tab_edit" << "0.1234" << "0.1234\r" << "trigger_level" << 0.1234
                           << "0.123" << none;
    QTest::newRow("level, no number") << "level_value_tab_edit" << "0.5" << "abc\r" << "trigger_level" << 0.0
                                      << "0.000" << none;
    // Rate index 5 means 31.25 MSPS, i.e. 31250000 samples per second. The sync carries {5, 3}
    // because the length index is still the starting 3.
    QTest::newRow("rate 5") << "sample_rate_value_combobox" << "5" << "5\r" << "sample_rate" << 31250000.0
                            << "31.25 MSPS" << QList<quint32>{5, 3};
    // Length index 1 gives 65536 >> 1 = 32768 samples, and the sync pairs it with the unchanged
    // rate index 0.
    QTest::newRow("length 1") << "sample_length_value_combobox" << "1" << "1\r" << "sample_length" << 32768.0
                              << "32768" << QList<quint32>{0, 1};
    // 7 lies past the length list, so the field keeps 8192 (65536 >> 3), the control shows its
    // item text as it stands with the trailing space, and nothing is synced.
    QTest::newRow("length 7") << "sample_length_value_combobox" << "1" << "7\r" << "sample_length" << 8192.0
                              << "8192 " << none;
    QTest::newRow("slope FALLING") << "slope_value_tab_combobox" << "1" << "FALLING\r" << "trigger_slope" << 1.0
                                   << "FALLING" << none;
    QTest::newRow("slope falling") << "slope_value_tab_combobox" << "1" << "falling\r" << "trigger_slope" << 0.0
                                   << "RISING" << none;
    // A channel source refuses 16 while the trigger source below takes 17, so the trigger list
    // runs longer. A refused answer restores the held value, whatever was chosen.
    QTest::newRow("channel source 16") << "channel_1_tab_combobox" << "5" << "16\r" << "channel_1_source" << 0.0
                                       << "Signal In 1" << none;
    QTest::newRow("trigger source 17") << "source_value_tab_combobox" << "17" << "17\r" << "trigger_source" << 17.0
                                       << "AUX Out 4" << none;
    QTest::newRow("trigger source abc") << "source_value_tab_combobox" << "4" << "abc\r" << "trigger_source" << 2.0
                                        << "Signal In 1" << none;
    // An empty reply stands for no answer: the choice of index 3 is undone and 1 GSPS, the held
    // rate, is shown again.
    QTest::newRow("time-out") << "sample_rate_value_combobox" << "3" << "" << "sample_rate" << 1e9 << "1 GSPS"
                              << none;
}

// An answer goes to its field and control without a new command; one that does not fit its
// setting, or none, leaves the setting and shows it again.
void tst_scope_settings::answers()
{
    QFETCH(QString, control);
    QFETCH(QString, choice);
    QFETCH(QString, reply);
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(QString, shown);
    QFETCH(QList<quint32>, sync);
    change(control, choice);
    // The reply is delivered against the last line sent. A count still at 1 afterwards shows that
    // taking an answer sends nothing further.
    answer_last_command(*window, &scope::config_status_update_set_slot, *commands_sent, reply);
    QCOMPARE(commands_sent->count(), 1);
    QCOMPARE(field_value(*window, field), value);
    QCOMPARE(shown_text(required_child<QWidget>(window.get(), control)), shown);
    QCOMPARE(syncs->count(), sync.isEmpty() ? 0 : 1);
    if (!sync.isEmpty())
        QCOMPARE(sync_list(*syncs, 0), sync);
}

// Two settings sent in one line: each answer goes to its own setting.
void tst_scope_settings::glued_answers_go_to_their_own_settings()
{
    // Each choice sends its own set-and-query line. Joining them makes one line with two queries,
    // and "5\r0\r" splits into answers in query order: rate 5, then length 0, which is 65536
    // samples.
    choose(ui().sample_rate_value_combobox, 5);
    choose(ui().sample_length_value_combobox, 0);
    const QString line = sent_commands(*commands_sent).join(';');
    window->config_status_update_set_slot(line, "5\r0\r");
    QCOMPARE(window->sampling.rate, 31250000.0);
    QCOMPARE(window->sampling.length_index, quint16(0));
    QCOMPARE(window->sampling.length, 65536);
    // Each taken answer emits its own sync; the second already carries both new indices.
    QCOMPARE(syncs->count(), 2);
    QCOMPARE(sync_list(*syncs, 1), (QList<quint32>{5, 0}));
}

// The spectrum window asks the same instrument: its answers are not this window's.
void tst_scope_settings::answers_to_other_windows_are_not_taken()
{
    // Neither line was sent by this window, even the first, which is exactly what choosing rate 5
    // would send, so both answers are ignored.
    window->config_status_update_set_slot(":SCOP:RATE 5;:SCOP:RATE?", "5\r");
    window->config_status_update_set_slot(":SCOP:RATE?", "7\r");
    QCOMPARE(window->sampling.rate_index, quint16(0));
    QCOMPARE(ui().sample_rate_value_combobox->currentIndex(), 0);
    QCOMPARE(syncs->count(), 0);
}

// A query whose answer does not come is dropped: a later answer to another line is not its.
void tst_scope_settings::time_out_drops_the_query()
{
    choose(ui().sample_rate_value_combobox, 3);
    // The empty reply drops the pending rate query and shows 1 GSPS again.
    answer_last_command(*window, &scope::config_status_update_set_slot, *commands_sent, "");
    QCOMPARE(ui().sample_rate_value_combobox->currentText(), QString("1 GSPS"));
    // A bare rate query answered later is not matched to the dropped one, so rate index 3 is never
    // applied.
    window->config_status_update_set_slot(":SCOP:RATE?", "3\r");
    QCOMPARE(window->sampling.rate, 1e9);
    QCOMPARE(window->sampling.rate_index, quint16(0));
    QCOMPARE(syncs->count(), 0);
    // Still the single command from the choice: a time-out does not resend.
    QCOMPARE(commands_sent->count(), 1);
}

// The list is [rate index, length index]. It is taken only with two entries that both fall inside
// their lists: 16 is past the rates, one entry is too few, and length index 4 is past the lengths.
// Each refused list leaves 1 GSPS and 8192.
void tst_scope_settings::sync_from_the_spectrum_window_data()
{
    QTest::addColumn<QList<quint32>>("list");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("rate_text");
    QTest::addColumn<QString>("length_text");
    QTest::newRow("[5, 2]") << QList<quint32>{5, 2} << 31250000.0 << 16384 << "31.25 MSPS" << "16384";
    QTest::newRow("[16, 2]") << QList<quint32>{16, 2} << 1e9 << 8192 << "1 GSPS" << "8192 ";
    QTest::newRow("[5]") << QList<quint32>{5} << 1e9 << 8192 << "1 GSPS" << "8192 ";
    QTest::newRow("[5, 4]") << QList<quint32>{5, 4} << 1e9 << 8192 << "1 GSPS" << "8192 ";
}

// Taken silently: no echo to the spectrum window, nothing to the instrument.
void tst_scope_settings::sync_from_the_spectrum_window()
{
    QFETCH(QList<quint32>, list);
    QFETCH(double, rate);
    QFETCH(int, length);
    QFETCH(QString, rate_text);
    QFETCH(QString, length_text);
    // Called directly, as the spectrum window's signal would call it.
    window->scope_configure_sync_flush_slot(list);
    QCOMPARE(window->sampling.rate, rate);
    QCOMPARE(window->sampling.length, length);
    QCOMPARE(ui().sample_rate_value_combobox->currentText(), rate_text);
    QCOMPARE(ui().sample_length_value_combobox->currentText(), length_text);
    QCOMPARE(syncs->count(), 0);
    QCOMPARE(commands_sent->count(), 0);
}

QTEST_MAIN(tst_scope_settings)
#include "tst_scope_settings.moc"
