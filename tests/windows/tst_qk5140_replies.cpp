// The QK5140 window's command replies: answers to its own queries reach the record, both twins
// and the sweeper; other answers, bad answers and lost answers change nothing; values pushed by
// the sweeper and PID windows are shown without a command.

#include "lockin_amplifier_qk5140.h"
#include "ui_lockin_amplifier_QK5140.h"

#include "qk5140_test_support.h"

#include <QComboBox>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Builds a list of `count` copies of `value`, so a check can ask that every twin box shows the
// same index; for example, repeated(2, 6) gives {6, 6}.
QList<int> repeated(int count, int value)
{
    return QVector<int>(count, value).toList();
}

// The input record's field by name, as an int.
int prime_field(const qk5140_prime_amplifier_parameters &p, const QString &name)
{
    // The record's fields are read into ints by name. A name missing from the table gives -1, so a
    // misspelled field in a data row fails its comparison instead of matching by accident.
    const QHash<QString, int> fields{
        {"input_source", p.input_source}, {"grounding", p.grounding},       {"coupling", p.coupling},
        {"sync_filter", p.sync_filter},   {"time_constant", p.time_constant}, {"filter_slope", p.filter_slope},
        {"sensitivity", p.sensitivity},   {"reserve_mode", p.reserve_mode},   {"notch_filter", p.notch_filter}};
    return fields.value(name, -1);
}

} // namespace

// Checks how the QK5140 window handles command replies. The operator's choice in a box sends one
// command, and the reply text is handed back through lcok_in_windows_object_update_slot_set
// together with the command it answers. The tests then inspect the parameter record, the twin
// boxes, the pending_replies queue and the two spies. A separate path,
// function_callback_data_display_update, shows values pushed by other windows without sending
// anything.
class tst_qk5140_replies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void answer_reaches_record_twins_and_sweeper_data();
    void answer_reaches_record_twins_and_sweeper();
    void bad_answer_changes_nothing_data();
    void bad_answer_changes_nothing();
    void answers_not_to_own_queries_are_ignored();
    void timed_out_read_back_is_asked_once_more_data();
    void timed_out_read_back_is_asked_once_more();
    void answers_in_one_reply_apply_each_to_its_own_query();
    void pushed_value_is_shown_without_a_command_data();
    void pushed_value_is_shown_without_a_command();

private:
    Ui_lockin_amplifier_QK5140 &ui() { return *window->ui; }
    QComboBox *combo(const QString &name) const { return window->findChild<QComboBox *>(name); }
    QString last_command() const { return ::last_command(*commands); }
    // The combo index of every listed box.
    QList<int> indexes(const QStringList &names) const;

    // Built fresh in init for every test function and every data row, so no test sees another's
    // record, boxes or pending queries.
    std::unique_ptr<lockin_amplifier_QK5140> window;
    // Records every command the window emits; last_command reads the newest one, which is what a
    // reply must be paired with.
    std::unique_ptr<QSignalSpy> commands;
    // Records the window's notices to the sweeper; each entry holds the value first and the
    // parameter code second.
    std::unique_ptr<QSignalSpy> sweeper;
};

void tst_qk5140_replies::initTestCase()
{
    init_window_test_resources();
}

void tst_qk5140_replies::init()
{
    // The window must exist before the spies, which attach to it.
    window = std::make_unique<lockin_amplifier_QK5140>(nullptr);
    commands = command_spy(window.get(), qk5140_command_signal);
    sweeper =
        std::make_unique<QSignalSpy>(window.get(), &lockin_amplifier_QK5140::Send_Sweeper_Parameters_Update_Display);
}

void tst_qk5140_replies::cleanup()
{
    // Tears down in the reverse order of init: the spies go before the window they watch.
    sweeper.reset();
    commands.reset();
    window.reset();
}

// Reads the current index of each named box, in the order the names are given, so the result can
// be compared with repeated().
QList<int> tst_qk5140_replies::indexes(const QStringList &names) const
{
    QList<int> result;
    for (const QString &name : names)
        result << combo(name)->currentIndex();
    return result;
}

// Each row names the box the operator changes and the index chosen, the instrument's reply, and
// the record field with the value it should hold. It also gives the twin boxes with the index they
// should all show, and what the sweeper should hear. For example, in the first row the operator
// picks index 6 and the reply is 7. The record then holds 7, both time-constant boxes show 6, and
// the sweeper gets 6.0 with code 17.
void tst_qk5140_replies::answer_reaches_record_twins_and_sweeper_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("twins");
    QTest::addColumn<int>("twin_index");
    // A code of -1 means the sweeper spy must stay empty for that row.
    QTest::addColumn<int>("sweeper_code");  // -1: nothing for the sweeper
    QTest::addColumn<double>("sweeper_value");

    const QStringList time_constant{"TimeConstant_ComboBox", "TimeConstant_ComboBox_Tab"};
    const QStringList sensitivity{"Sensitivity_ComboBox", "Sensitivity_Combox_Tab", "Sensitivity_A_ComboBox",
                                  "Sensitivity_A_Combox_Tab"};
    QTest::newRow("time constant 7: index 6, sweeper gets the index")
        << "TimeConstant_ComboBox" << 6 << "7\r" << "time_constant" << 7 << time_constant << 6 << 17 << 6.0;
    QTest::newRow("time constant 18, asked on the tab")
        << "TimeConstant_ComboBox_Tab" << 17 << "18\r" << "time_constant" << 18 << time_constant << 17 << 17 << 17.0;
    QTest::newRow("sync on") << "Sync_Combox_Tab" << 1 << "1\r" << "sync_filter" << 1
                             << QStringList{"Sync_ComboBox", "Sync_Combox_Tab"} << 1 << 21 << 1.0;
    QTest::newRow("slope 24 dB/oct") << "Filter_ComboBox" << 3 << "3\r" << "filter_slope" << 3
                                     << QStringList{"Filter_ComboBox", "Filter_Combox_Tab"} << 3 << 19 << 3.0;
    QTest::newRow("DC") << "Coupling_Combox_Tab" << 1 << "1\r" << "coupling" << 1
                        << QStringList{"Coupling_ComboBox", "Coupling_Combox_Tab"} << 1 << -1 << 0.0;
    QTest::newRow("Float") << "Grounding_ComBox_Tab" << 0 << "0\r" << "grounding" << 0
                           << QStringList{"Grounding_ComBox_Tab"} << 0 << -1 << 0.0;
    // Sensitivity answers map to the index one below them in all four lists; the next row, whose
    // reply is 28, lands on index 27 even though the operator chose index 3.
    QTest::newRow("first sensitivity: all four lists")
        << "Sensitivity_ComboBox" << 0 << "1\r" << "sensitivity" << 1 << sensitivity << 0 << -1 << 0.0;
    QTest::newRow("instrument answers another sensitivity")
        << "Sensitivity_A_Combox_Tab" << 3 << "28\r" << "sensitivity" << 28 << sensitivity << 27 << -1 << 0.0;
    QTest::newRow("Low Reserve") << "Reserve_ComboBox" << 0 << "0\r" << "reserve_mode" << 0
                                 << QStringList{"Reserve_ComboBox", "Reserve_Combox_Tab"} << 0 << -1 << 0.0;
    QTest::newRow("notch Both") << "Notch_ComboBox" << 2 << "2\r" << "notch_filter" << 2
                                << QStringList{"Notch_ComboBox", "Notch_Combox_Tab"} << 2 << -1 << 0.0;
    QTest::newRow("answer with a line feed") << "Notch_Combox_Tab" << 3 << "3\r\n" << "notch_filter" << 3
                                             << QStringList{"Notch_ComboBox", "Notch_Combox_Tab"} << 3 << -1 << 0.0;
}

// The refresh sets every box silently: the only command is the operator's.
void tst_qk5140_replies::answer_reaches_record_twins_and_sweeper()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, reply);
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(QStringList, twins);
    QFETCH(int, twin_index);
    QFETCH(int, sweeper_code);
    QFETCH(double, sweeper_value);

    // Choosing sends exactly one command. The reply is then paired with that same command, as the
    // communication thread would pair it.
    choose(combo(control), index);
    QCOMPARE(commands->count(), 1);
    window->lcok_in_windows_object_update_slot_set(last_command(), reply);

    QCOMPARE(prime_field(window->prime_amplifier_parameters, field), value);
    QCOMPARE(indexes(twins), repeated(twins.size(), twin_index));
    // The count is still one afterwards, so applying the answer to the twins sent no further
    // command.
    QCOMPARE(commands->count(), 1);
    // An answered query leaves no pending entry behind.
    QVERIFY(window->pending_replies.isEmpty());
    if (sweeper_code < 0) {
        QCOMPARE(sweeper->count(), 0);
    } else {
        QCOMPARE(sweeper->count(), 1);
        QCOMPARE(sweeper->at(0).at(0).toDouble(), sweeper_value);
        QCOMPARE(sweeper->at(0).at(1).value<uchar>(), uchar(sweeper_code));
    }
}

// Out-of-range values are tested just past each end, for example 0 and 19 for a time constant that
// accepts 1 to 18, and 0 and 29 for sensitivity. Malformed texts are tested too: letters, trailing
// characters, an empty field, a negative number, a value beyond 32 bits, nan, and two fields given
// for one query.
void tst_qk5140_replies::bad_answer_changes_nothing_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("reply");

    QTest::newRow("time constant 19") << "TimeConstant_ComboBox" << "19\r";
    QTest::newRow("time constant 0") << "TimeConstant_ComboBox" << "0\r";
    QTest::newRow("slope 4") << "Filter_ComboBox" << "4\r";
    QTest::newRow("sync 2") << "Sync_ComboBox" << "2\r";
    QTest::newRow("coupling 2") << "Coupling_ComboBox" << "2\r";
    QTest::newRow("grounding 2") << "Grounding_ComBox_Tab" << "2\r";
    QTest::newRow("sensitivity 29") << "Sensitivity_ComboBox" << "29\r";
    QTest::newRow("sensitivity 0") << "Sensitivity_ComboBox" << "0\r";
    QTest::newRow("input source 4") << "IntputSource_Combobox_Tab" << "4\r";
    QTest::newRow("reserve 3") << "Reserve_ComboBox" << "3\r";
    QTest::newRow("notch 4") << "Notch_ComboBox" << "4\r";
    QTest::newRow("letters") << "TimeConstant_ComboBox" << "abc\r";
    QTest::newRow("trailing garbage") << "Filter_ComboBox" << "2x\r";
    QTest::newRow("empty field") << "Sync_ComboBox" << "\r";
    QTest::newRow("negative") << "Reserve_ComboBox" << "-1\r";
    QTest::newRow("beyond 32 bits") << "Notch_ComboBox" << "4294967297\r";
    QTest::newRow("not a number") << "Coupling_ComboBox" << "nan\r";
    QTest::newRow("two fields for one") << "TimeConstant_ComboBox" << "7,1\r";
}

// The query is answered, so its entry goes; nothing else changes, and the sweeper hears nothing.
void tst_qk5140_replies::bad_answer_changes_nothing()
{
    QFETCH(QString, control);
    QFETCH(QString, reply);

    // Snapshots the record and every combo box before the choice, so that afterwards any change at
    // all can be detected.
    const qk5140_prime_amplifier_parameters before = window->prime_amplifier_parameters;
    QList<QComboBox *> boxes = window->findChildren<QComboBox *>();
    QList<int> shown;
    for (QComboBox *box : boxes)
        shown << box->currentIndex();

    // Only the box the operator touched may differ afterwards, and it must keep the operator's
    // choice rather than follow the rejected answer.
    choose(combo(control), 1);
    const int chosen = combo(control)->currentIndex();
    window->lcok_in_windows_object_update_slot_set(last_command(), reply);

    const qk5140_prime_amplifier_parameters &after = window->prime_amplifier_parameters;
    for (const char *name : {"input_source", "grounding", "coupling", "sync_filter", "time_constant", "filter_slope",
                             "sensitivity", "reserve_mode", "notch_filter"})
        QCOMPARE(prime_field(after, name), prime_field(before, name));
    for (int i = 0; i < boxes.size(); ++i)
        QCOMPARE(boxes[i]->currentIndex(), boxes[i] == combo(control) ? chosen : shown[i]);
    QCOMPARE(sweeper->count(), 0);
    QCOMPARE(commands->count(), 1);
    QVERIFY(window->pending_replies.isEmpty());
}

// An answer to a query this window never sent (the sweeper's, or no one's) is not taken, and
// leaves the window's own pending query waiting for its own answer.
void tst_qk5140_replies::answers_not_to_own_queries_are_ignored()
{
    // No query is pending, so this answer is not taken. The time constant keeps 9, the value it
    // holds before any answer is applied.
    window->lcok_in_windows_object_update_slot_set("OFLT7;OFLT?", "7\r");
    QCOMPARE(window->prime_amplifier_parameters.time_constant, 9);

    const int slope_shown = ui().Filter_Combox_Tab->currentIndex();
    choose(ui().TimeConstant_ComboBox, 4);
    const QString own = last_command();
    // Neither the sweeper's slope command nor a data query matches the pending time-constant
    // query. The record's slope stays at 1 and the pending entry survives for the answer that
    // follows.
    window->lcok_in_windows_object_update_slot_set("OFSL3;OFSL?", "3\r");
    window->lcok_in_windows_object_update_slot_set("SNAP?1,2", "0.5\r");
    QCOMPARE(window->prime_amplifier_parameters.filter_slope, 1);
    QCOMPARE(ui().Filter_Combox_Tab->currentIndex(), slope_shown);
    QCOMPARE(sweeper->count(), 0);

    // Once its own command comes back, the pending query is answered: reply 5 becomes record 5 and
    // index 4 on the tab twin.
    window->lcok_in_windows_object_update_slot_set(own, "5\r");
    QCOMPARE(window->prime_amplifier_parameters.time_constant, 5);
    QCOMPARE(ui().TimeConstant_ComboBox_Tab->currentIndex(), 4);
}

void tst_qk5140_replies::timed_out_read_back_is_asked_once_more_data()
{
    QTest::addColumn<QString>("second_reply");
    QTest::addColumn<int>("time_constant");
    QTest::addColumn<int>("index");

    // When the repeated query is answered with 3, the record holds 3 and the boxes show index 2.
    // When it is again unanswered, the operator's index 4 is shown, and the record holds 5 as if 5
    // had been answered.
    QTest::newRow("answered when asked again") << "3\r" << 3 << 2;
    QTest::newRow("unanswered again: the choice everywhere") << "" << 5 << 4;
}

// A line whose answers did not all come pairs none of them: the read-back is asked again, alone;
// its answer is applied, and when none comes the operator's choice is shown as an answer would
// be (the sweeper hears it too). A late answer after that finds nothing to apply.
void tst_qk5140_replies::timed_out_read_back_is_asked_once_more()
{
    QFETCH(QString, second_reply);
    QFETCH(int, time_constant);
    QFETCH(int, index);
    choose(ui().TimeConstant_ComboBox, 4);
    // An empty reply stands for an answer that never came. The window then emits a second command,
    // the read-back alone, and leaves the record at 9 for now.
    window->lcok_in_windows_object_update_slot_set(last_command(), QString());
    QCOMPARE(commands->count(), 2);
    QCOMPARE(last_command(), QString("OFLT?"));
    QCOMPARE(window->prime_amplifier_parameters.time_constant, 9);

    window->lcok_in_windows_object_update_slot_set("OFLT?", second_reply);
    QCOMPARE(window->prime_amplifier_parameters.time_constant, time_constant);
    QCOMPARE(indexes({"TimeConstant_ComboBox", "TimeConstant_ComboBox_Tab"}), repeated(2, index));
    QCOMPARE(sweeper->count(), 1);
    QCOMPARE(sweeper->at(0).at(0).toDouble(), double(index));
    // The count is still two, so a second silence does not trigger a third query.
    QCOMPARE(commands->count(), 2);
    QVERIFY(window->pending_replies.isEmpty());

    // Once the pending entry is gone, this late answer has nothing to pair with and leaves the
    // record untouched.
    window->lcok_in_windows_object_update_slot_set("OFLT?", "8\r");
    QCOMPARE(window->prime_amplifier_parameters.time_constant, time_constant);
}

// The communication thread joins the texts of several changes (and of the sweeper) into one line
// and collects all answers in one reply: each answer goes to its own query, none is glued.
void tst_qk5140_replies::answers_in_one_reply_apply_each_to_its_own_query()
{
    // The three choices emit three commands, and the sweeper's slope command is placed second in
    // the joined line. The four answers 5, 3, 1 and 7 therefore pair in order with the time
    // constant, the sweeper's slope, the sync filter and the second time constant.
    choose(ui().TimeConstant_ComboBox, 4);
    choose(ui().Sync_ComboBox, 1);
    choose(ui().TimeConstant_ComboBox, 6);
    const QStringList sent{commands->at(0).at(0).toString(), "OFSL3;OFSL?", commands->at(1).at(0).toString(),
                           commands->at(2).at(0).toString()};
    window->lcok_in_windows_object_update_slot_set(sent.join(';'), "5\r3\r1\r7\r");

    const qk5140_prime_amplifier_parameters &p = window->prime_amplifier_parameters;
    QCOMPARE(p.time_constant, 7);
    QCOMPARE(p.sync_filter, quint8(1));
    // The 3 belongs to the sweeper's query, so the window's slope stays at 1.
    QCOMPARE(p.filter_slope, 1);
    QCOMPARE(ui().TimeConstant_ComboBox_Tab->currentIndex(), 6);
    QCOMPARE(ui().Sync_Combox_Tab->currentIndex(), 1);
    // The sweeper hears the window's own three changes: time-constant index 4, sync 1 with code
    // 21, then time-constant index 6. It does not hear its own slope answer.
    QCOMPARE(sweeper->count(), 3);
    QCOMPARE(sweeper->at(0).at(0).toDouble(), 4.0);
    QCOMPARE(sweeper->at(1).at(0).toDouble(), 1.0);
    QCOMPARE(sweeper->at(1).at(1).value<uchar>(), uchar(21));
    QCOMPARE(sweeper->at(2).at(0).toDouble(), 6.0);
    QVERIFY(window->pending_replies.isEmpty());
}

// The value is an index into the box's list, and the code chooses the parameter; the rows use 17
// for the time constant, 19 for the slope and 21 for sync. For example, 6.0 with code 17 gives
// record 7 and index 6, and 2.9 is truncated to index 2, giving record 3. Values past the list,
// NaN, negative or huge values, and infinity all leave the record and boxes as they were. So do
// codes 0, 1 and 5.
void tst_qk5140_replies::pushed_value_is_shown_without_a_command_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QStringList>("twins");
    QTest::addColumn<int>("twin_index");  // -1: as before

    const QStringList time_constant{"TimeConstant_ComboBox", "TimeConstant_ComboBox_Tab"};
    const QStringList slope{"Filter_ComboBox", "Filter_Combox_Tab"};
    const QStringList sync{"Sync_ComboBox", "Sync_Combox_Tab"};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("time constant index 6") << 6.0 << 17 << "time_constant" << 7 << time_constant << 6;
    QTest::newRow("time constant index 17") << 17.0 << 17 << "time_constant" << 18 << time_constant << 17;
    QTest::newRow("time constant, fraction truncated") << 2.9 << 17 << "time_constant" << 3 << time_constant << 2;
    QTest::newRow("time constant past the list") << 18.0 << 17 << "time_constant" << 9 << time_constant << -1;
    QTest::newRow("time constant NaN") << nan << 17 << "time_constant" << 9 << time_constant << -1;
    QTest::newRow("time constant negative") << -1.0 << 17 << "time_constant" << 9 << time_constant << -1;
    QTest::newRow("time constant huge") << 1e300 << 17 << "time_constant" << 9 << time_constant << -1;
    QTest::newRow("slope 3") << 3.0 << 19 << "filter_slope" << 3 << slope << 3;
    QTest::newRow("slope 4") << 4.0 << 19 << "filter_slope" << 1 << slope << -1;
    QTest::newRow("slope infinite") << inf << 19 << "filter_slope" << 1 << slope << -1;
    QTest::newRow("sync on") << 1.0 << 21 << "sync_filter" << 1 << sync << 1;
    QTest::newRow("sync 2") << 2.0 << 21 << "sync_filter" << 0 << sync << -1;
    QTest::newRow("unknown code") << 3.0 << 5 << "filter_slope" << 1 << slope << -1;
    QTest::newRow("sine-out amplitude sends nothing") << 0.25 << 0 << "time_constant" << 9 << time_constant << -1;
    QTest::newRow("frequency sends nothing") << 1000.0 << 1 << "time_constant" << 9 << time_constant << -1;
}

void tst_qk5140_replies::pushed_value_is_shown_without_a_command()
{
    QFETCH(double, value);
    QFETCH(int, code);
    QFETCH(QString, field);
    QFETCH(int, expected);
    QFETCH(QStringList, twins);
    QFETCH(int, twin_index);

    const QList<int> shown = indexes(twins);
    // A pushed value must update the display without emitting a command and without being echoed
    // back to the sweeper.
    window->function_callback_data_display_update(value, uchar(code));

    QCOMPARE(prime_field(window->prime_amplifier_parameters, field), expected);
    QCOMPARE(indexes(twins), twin_index < 0 ? shown : repeated(twins.size(), twin_index));
    QCOMPARE(commands->count(), 0);
    QCOMPARE(sweeper->count(), 0);
}

QTEST_MAIN(tst_qk5140_replies)
#include "tst_qk5140_replies.moc"
