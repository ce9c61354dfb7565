// The search's steps without a window: the probes and the choice of direction, the walk's ends,
// the searched entries and the commands between them.

#include "bias_search.h"
#include "bias_table_entries.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// A NaN mean is how the tests feed a reading that is no number.
const float nan_mean = std::numeric_limits<float>::quiet_NaN();

// Means as a plant gives them for the offset sent last.
using plant = std::function<float(int offset)>;

// One entry from a fresh start to its finish: every offset sent, in order; the edit follows what
// the steps show. At most `limit` steps.
QList<int> run_entry(const plant &mean_of, int limit = 2000)
{
    // Starts entry 0 with 99 in the edit; each step gets the plant's mean for the last offset
    // sent, so the first mean is for 99.
    bias_search_state state;
    start_bias_entry(state, 0, 99);
    QList<int> sent;
    int last = 99;
    quint8 shown = 99;
    for (int i = 0; i < limit; ++i) {
        const bias_step step = next_bias_search_step(state, mean_of(last), shown);
        if (step.sent) {
            sent << *step.sent;
            last = *step.sent;
            // Only steps flagged as shown change the edit value passed to the next step, so probe
            // offsets never reach it.
            if (step.shown)
                shown = *step.sent;
        }
        if (step.finished)
            return sent;
    }
    // Reaching the limit without a finished step returns what was sent so far, so a search that
    // never ends fails on length instead of hanging.
    return sent;
}

} // namespace

class tst_bias_search : public QObject
{
    Q_OBJECT

private slots:
    void probes_data();
    void probes();
    void walk_ends_data();
    void walk_ends();
    void walk_reads_the_edit();
    void searched_entries();
    void moves_between_entries_data();
    void moves_between_entries();
    void commands_data();
    void commands();
    void program_state_resets();
};

// Means are fed in order; in the first row the upper probe 135 reads 1 and the lower 115 reads -2,
// and since |-2| > |1| the walk goes up from 125.
void tst_bias_search::probes_data()
{
    QTest::addColumn<QList<float>>("means");
    QTest::addColumn<QList<int>>("sent");
    QTest::addColumn<bool>("walking");
    QTest::addColumn<bool>("walk_up");
    QTest::newRow("lower probe further off: up") << QList<float>{9, 1, -2, 0} << QList<int>{135, 115, 115, 125} << true
                                                 << true;
    QTest::newRow("upper probe further off: down") << QList<float>{9, -2, 1, 0} << QList<int>{135, 115, 115, 125}
                                                   << true << false;
    // Both probes read magnitude 1, so no direction is chosen and the next probes are 140 and 110.
    QTest::newRow("tie widens") << QList<float>{9, 1, -1, 0, 0, 0, 0} << QList<int>{135, 115, 115, 140, 110, 110}
                                << false << false;
    // A probe that is no number counts as no decision and, like a tie, widens to 140.
    QTest::newRow("upper probe no number") << QList<float>{9, nan_mean, 1, 0, 0}
                                           << QList<int>{135, 115, 115, 140} << false << false;
    QTest::newRow("lower probe no number") << QList<float>{9, 1, nan_mean, 0, 0}
                                           << QList<int>{135, 115, 115, 140} << false << false;
}

// Only the decision shows its value (125); a tie sends nothing and probes again 5 wider.
void tst_bias_search::probes()
{
    // The edit is held at 40 throughout, so only the means decide; no step may finish while
    // probing.
    QFETCH(QList<float>, means);
    QFETCH(QList<int>, sent);
    QFETCH(bool, walking);
    QFETCH(bool, walk_up);
    bias_search_state state;
    start_bias_entry(state, 0, 40);
    QList<int> got;
    QList<int> shown;
    for (float mean : means) {
        const bias_step step = next_bias_search_step(state, mean, 40);
        QVERIFY(!step.finished);
        if (step.sent)
            got << *step.sent;
        if (step.shown)
            shown << *step.sent;
    }
    QCOMPARE(got, sent);
    QCOMPARE(shown, walking ? QList<int>{125} : QList<int>{});
    // The state's probing flag must be false exactly when the row expects walking.
    QCOMPARE(!state.probing, walking);
    if (walking)
        QCOMPARE(state.walk_up, walk_up);
}

// plant_kind indexes the plant list in walk_ends, tail is the last offsets sent and length the
// total count.
void tst_bias_search::walk_ends_data()
{
    QTest::addColumn<int>("plant_kind");
    QTest::addColumn<QList<int>>("tail");
    QTest::addColumn<int>("length");
    // Offsets sent: 3 probes and 125, the walk up to its marker, then the best.
    QTest::newRow("best at 125, 15 worse downward")
        << 0 << QList<int>{124, 123, 122, 121, 120, 119, 118, 117, 116, 115, 114, 113, 112, 111, 110, 255, 125}
        << 4 + 15 + 2;
    // v + 1 makes 135 read 136 and 115 read 116, so the walk goes down from 125 and improves at
    // each step until 0.
    QTest::newRow("improving downward to 0") << 1 << QList<int>{2, 1, 0, 255, 0} << 4 + 126 + 1;
    QTest::newRow("improving upward to 255") << 2 << QList<int>{253, 254, 255, 0, 255} << 4 + 131 + 1;
    // Equal magnitudes never count as worse, so the walk runs to 0; the best stays 125 because an
    // equal mean does not replace it.
    QTest::newRow("equal magnitudes are not worse") << 3 << QList<int>{1, 0, 255, 125} << 4 + 126 + 1;
    QTest::newRow("no number neither improves nor counts") << 4 << QList<int>{1, 0, 255, 125} << 4 + 126 + 1;
}

// In the first plant, 135 reads 110 and 115 reads 10, so the walk goes down, and 124 to 110 are
// fifteen steps each reading worse than the 0 at 125.
void tst_bias_search::walk_ends()
{
    QFETCH(int, plant_kind);
    QFETCH(QList<int>, tail);
    QFETCH(int, length);
    const plant plants[] = {
        // Zero at 125, the upper side much further off: down, then only worse.
        [](int v) { return float(std::abs(v - 125) + (v > 125 ? 100 : 0)); },
        [](int v) { return float(v + 1); },
        [](int v) { return float(v - 256); },
        // Down (135 further off than 115), then the same magnitude, signs alternating.
        [](int v) { return v == 135 ? 5.0f : (v % 2 ? 1.0f : -1.0f); },
        [](int v) { return v == 135 ? 5.0f : v == 115 || v == 125 ? 1.0f : nan_mean; },
    };
    const QList<int> sent = run_entry(plants[plant_kind]);
    QCOMPARE(sent.size(), length);
    QCOMPARE(sent.mid(sent.size() - tail.size()), tail);
}

// The edit carries the walk's position: an offset typed there is where the walk goes on from.
void tst_bias_search::walk_reads_the_edit()
{
    // Starting from 0, the means are 9 for the start, 5 for 135, 1 for 115 and 0 for the fourth
    // step, after which the walk runs downward.
    bias_search_state state;
    start_bias_entry(state, 0, 0);
    for (float mean : {9.0f, 5.0f, 1.0f, 0.0f})
        next_bias_search_step(state, mean, 0);
    QVERIFY(!state.probing);
    // The mean 10 is credited to the offset the edit shows, 125, and the next offset is one below
    // it.
    QCOMPARE(next_bias_search_step(state, 10, 125).sent, std::optional<quint8>(124));
    QCOMPARE(next_bias_search_step(state, 5, 60).sent, std::optional<quint8>(59));
    // 5 beats 10, so 60, read from the edit, becomes the best; the probe readings never set the
    // best.
    QCOMPARE(state.best_bias, quint8(60));
    // A text that is no offset leaves the position as the walk had it.
    QCOMPARE(next_bias_search_step(state, 1, std::nullopt).sent, std::optional<quint8>(58));
}

// Scanning from -1 to bias_entry_count inclusive makes numbers just outside the table on both
// sides report false too.
void tst_bias_search::searched_entries()
{
    QList<int> searched;
    for (int entry = -1; entry <= bias_entry_count; ++entry) {
        if (is_searched_bias_entry(entry))
            searched << entry;
    }
    QList<int> expected;
    for (int row = 0; row < bias_rows; ++row) {
        for (int gain = 0; gain <= (row < 8 ? 5 : 4); ++gain)
            expected << bias_entry(row, gain);
    }
    QCOMPARE(searched, expected);
    // With entries numbered row * 7 + gain, as the moves below bear out (5 to 7 starts a new row),
    // these are gain 6 of rows 0 to 7 and gains 5 and 6 of rows 8 and 9.
    for (int entry : {6, 13, 20, 27, 34, 41, 48, 55, 61, 62, 68, 69})
        QVERIFY(!searched.contains(entry));
}

// Entry 5 is the last searched in row 0, so the next is 7 in a new row; 60 skips 61 and 62 to
// reach 63; 67, the last searched entry, moves to 70, one past the table.
void tst_bias_search::moves_between_entries_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("next");
    QTest::addColumn<bool>("new_row");
    QTest::newRow("0") << 0 << 1 << false;
    QTest::newRow("4") << 4 << 5 << false;
    QTest::newRow("5") << 5 << 7 << true;
    QTest::newRow("59") << 59 << 60 << false;
    QTest::newRow("60") << 60 << 63 << true;
    QTest::newRow("67") << 67 << 70 << true;
}

void tst_bias_search::moves_between_entries()
{
    QFETCH(int, entry);
    QFETCH(int, next);
    QFETCH(bool, new_row);
    const bias_entry_move move = next_searched_bias_entry(entry);
    QCOMPARE(move.next, next);
    QCOMPARE(move.new_row, new_row);
}

// Gain commands exist only for 0 to 5; the input presets set ISRC from the row's parity, the
// higher FREQ for rows 2 and 3, INHZ1 for rows 4, 5, 8 and 9, and ICPL1 for rows 6 to 9, so row 5
// gives ISRC1 with INHZ1.
void tst_bias_search::commands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("expected");
    QTest::newRow("gain 0") << bias_gain_command(0) << "GAIN0";
    QTest::newRow("gain 5") << bias_gain_command(5) << "GAIN5";
    QTest::newRow("gain 6") << bias_gain_command(6) << "";
    QTest::newRow("gain -1") << bias_gain_command(-1) << "";
    QTest::newRow("row 0") << bias_input_preset(0) << "ISRC0;ICPL0;INHZ0;FMOD1;FREQ10000";
    QTest::newRow("row 1") << bias_input_preset(1) << "ISRC1;ICPL0;INHZ0;FMOD1;FREQ10000";
    QTest::newRow("row 2") << bias_input_preset(2) << "ISRC0;ICPL0;INHZ0;FMOD1;FREQ10000000";
    QTest::newRow("row 3") << bias_input_preset(3) << "ISRC1;ICPL0;INHZ0;FMOD1;FREQ10000000";
    QTest::newRow("row 4") << bias_input_preset(4) << "ISRC0;ICPL0;INHZ1;FMOD1;FREQ10000";
    QTest::newRow("row 5") << bias_input_preset(5) << "ISRC1;ICPL0;INHZ1;FMOD1;FREQ10000";
    QTest::newRow("row 6") << bias_input_preset(6) << "ISRC0;ICPL1;INHZ0;FMOD1;FREQ10000";
    QTest::newRow("row 7") << bias_input_preset(7) << "ISRC1;ICPL1;INHZ0;FMOD1;FREQ10000";
    QTest::newRow("row 8") << bias_input_preset(8) << "ISRC0;ICPL1;INHZ1;FMOD1;FREQ10000";
    QTest::newRow("row 9") << bias_input_preset(9) << "ISRC1;ICPL1;INHZ1;FMOD1;FREQ10000";
    QTest::newRow("row 10") << bias_input_preset(10) << "";
    QTest::newRow("offset") << bias_entry_command(17, 131) << "BIAS17,131";
}

// Each command is built in the data function, so this slot only compares the two strings.
void tst_bias_search::commands()
{
    QFETCH(QString, command);
    QFETCH(QString, expected);
    QCOMPARE(command, expected);
}

// The program's state starts as at program start: probes 135/115, countdown 2, no best mean.
void tst_bias_search::program_state_resets()
{
    // bias_search() returns the shared state by reference; two fields are disturbed first so
    // reset_bias_search must overwrite them rather than leave them.
    bias_search().probe_high = 7;
    bias_search().entry = 30;
    reset_bias_search();
    const bias_search_state &state = bias_search();
    QVERIFY(state.probing);
    QCOMPARE(state.probe_countdown, qint8(2));
    QCOMPARE(state.probe_high, quint8(135));
    QCOMPARE(state.probe_low, quint8(115));
    QCOMPARE(state.best_mean, 4294967296.0f);
    // After the reset no entry is selected.
    QVERIFY(!state.entry);
}

QTEST_MAIN(tst_bias_search)
#include "tst_bias_search.moc"
