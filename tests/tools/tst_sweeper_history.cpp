// The sweeper window's history list: a row per pass with the counter and the time, the highlight
// of a pass, "Clear" and "Clear All" with the running-pass rule, and the counter rules.

#include "ui_sweeper_window.h"

#include "chart_checks.h"
#include "foundation_resources.h"
#include "lock_in_data_store_layout.h"
#include "sweeper_window.h"
#include "tools_resources.h"

#include <QSignalSpy>
#include <QStringListModel>
#include <QtTest>

#include <memory>
#include <vector>

// Qt Test fixture for the history list: init builds a fresh window before every test and cleanup
// destroys it, so each test starts with no passes, no rows and no graphs.
class tst_sweeper_history : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rows_carry_counter_and_time();
    void clear_one_of_three_keeps_the_others();
    void clear_is_refused_data();
    void clear_is_refused();
    void clear_all_during_a_loop_keeps_the_running_pass();
    void next_row_text_data();
    void next_row_text();
    void many_passes_clear_only_their_own_graphs();

private:
    // Dereferences the window's form, so it is only usable between init and cleanup.
    Ui_sweeper_window &ui() { return *window->ui; }
    QStringList rows() const { return window->history_model->stringList(); }
    // `count` passes, pass p with one point (key p, value 10 + p) for chart class "R".
    void record_passes(int count);
    void select_row(int row) { ui().history_list->setCurrentIndex(window->history_model->index(row)); }

    std::unique_ptr<sweeper_window> window;
    // Sample buffer handed to record_sweep_point; it is sized as the whole data store, but the
    // tests only ever write slot 0, the value of the single point per pass.
    std::vector<double> store = std::vector<double>(store_layout::value_block_count * store_layout::ring_slots);
};

void tst_sweeper_history::initTestCase()
{
    init_foundation_resources();
    init_tools_resources();
}

void tst_sweeper_history::init()
{
    // A new window per test keeps the history counter at its starting value, which the counter
    // checks in next_row_text depend on.
    window = std::make_unique<sweeper_window>(nullptr, 2, 0);
    // A fixed clock makes every row's time part identical, so whole row texts can be compared
    // exactly.
    window->set_history_clock([] { return QDateTime(QDate(2024, 5, 6), QTime(14, 7, 31)); });
}

void tst_sweeper_history::cleanup()
{
    window.reset();
}

void tst_sweeper_history::record_passes(int count)
{
    // Each pass first creates its graphs, then gets one point; for example pass 2 records key 2
    // with value 12, which clear_one_of_three_keeps_the_others later finds at graph index 1.
    for (int p = 0; p < count; ++p) {
        window->sweeper_new_sweeper_graph_create();
        store[0] = 10 + p;
        window->record_sweep_point(p, store.data(), 0);
    }
}

void tst_sweeper_history::rows_carry_counter_and_time()
{
    // The list shows the window's model, and the model is parented to the list, so it goes away
    // with the list.
    QCOMPARE(ui().history_list->model(), window->history_model);
    QCOMPARE(window->history_model->parent(), ui().history_list);
    record_passes(2);
    // Row text is "counter,yyyy-MM-dd hh:mm:ss", with the counter starting at 0 for the first
    // pass.
    QCOMPARE(rows(), QStringList({"0,2024-05-06 14:07:31", "1,2024-05-06 14:07:31"}));
    QVERIFY(window->history_model->flags(window->history_model->index(0)) & Qt::ItemIsEditable);
}

// Row 1 of three goes; the new row 1 is the former third pass, highlighted on a click, and the
// curves keep their colours.
void tst_sweeper_history::clear_one_of_three_keeps_the_others()
{
    record_passes(3);
    select_row(1);
    ui().history_clear_button->click();
    // Counters are not renumbered after a clear: the remaining rows keep 0 and 2.
    QCOMPARE(rows(), QStringList({"0,2024-05-06 14:07:31", "2,2024-05-06 14:07:31"}));
    for (const auto &state : window->chart_states) {
        QCOMPARE(state.graphs.size(), 2);
        QCOMPARE(state.chart->graphCount(), 2);
        // Graph index 1 now holds the former third pass, whose only value is 12.
        QCOMPARE(graph_values(state.graphs[1]), QVector<double>({12}));
        QCOMPARE(state.graphs[0]->pen().color(), QColor(150, 150, 150));
        QCOMPARE(state.graphs[1]->pen().color(), QColor(79, 104, 211));
    }
    QCOMPARE(window->sample_records.size(), std::size_t(2));
    QCOMPARE(window->sample_records[1]->columns[0], QVector<double>({12}));
    // The clear also drops the selection, so nothing stays highlighted until the next click.
    QVERIFY(!ui().history_list->selectionModel()->hasSelection());

    // A click on row i selects graph i in every chart and deselects the others.
    window->on_history_list_clicked(window->history_model->index(1));
    for (const auto &state : window->chart_states) {
        QVERIFY(state.graphs[1]->selected());
        QVERIFY(!state.graphs[0]->selected());
    }
    window->on_history_list_clicked(window->history_model->index(0));
    QVERIFY(window->chart_states[0].graphs[0]->selected());
    QVERIFY(!window->chart_states[0].graphs[1]->selected());
}

void tst_sweeper_history::clear_is_refused_data()
{
    QTest::addColumn<int>("run_mode");
    QTest::addColumn<int>("row");   // -1: no current row
    // Two refusals: no current row at all, or run mode 2 with the last row, which is the pass
    // still running.
    QTest::newRow("no current row") << 0 << -1;
    QTest::newRow("running pass") << 2 << 2;
}

void tst_sweeper_history::clear_is_refused()
{
    QFETCH(int, run_mode);
    QFETCH(int, row);
    record_passes(3);
    // The run mode is set directly; no sweep is actually started.
    window->run_mode = run_mode;
    if (row >= 0)
        select_row(row);
    ui().history_clear_button->click();
    // A refused clear leaves rows, sample records and graphs all at three.
    QCOMPARE(rows().size(), 3);
    QCOMPARE(window->sample_records.size(), std::size_t(3));
    QCOMPARE(window->chart_states[0].graphs.size(), 3);
}

// During a loop the running pass stays and goes on taking points.
void tst_sweeper_history::clear_all_during_a_loop_keeps_the_running_pass()
{
    record_passes(3);
    window->run_mode = 2;
    QSignalSpy checks(window.get(), &sweeper_window::Send_Chart_Range_Check_Display);
    ui().history_clear_all_button->click();
    // Only the running pass, counter 2, survives Clear All.
    QCOMPARE(rows(), QStringList({"2,2024-05-06 14:07:31"}));
    QCOMPARE(window->chart_states[1].graphs.size(), 1);
    QCOMPARE(checks.count(), 2);
    store[0] = 99;
    // The survivor now sits at index 0 and still takes points: key 5, value 99 follows its earlier
    // 12, giving two points.
    window->record_sweep_point(5, store.data(), 0);
    QCOMPARE(graph_values(window->chart_states[0].graphs[0]), QVector<double>({12, 99}));
    QCOMPARE(window->sample_records[0]->point_count, 2);
}

void tst_sweeper_history::next_row_text_data()
{
    QTest::addColumn<int>("passes");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QString>("next");
    // Counter rule: once no pass is left, numbering restarts at 0; clearing one of three keeps
    // counting, so the next pass is 3.
    QTest::newRow("clear the only pass") << 1 << false << "0,";
    QTest::newRow("clear all of three") << 3 << true << "0,";
    QTest::newRow("clear one of three") << 3 << false << "3,";
}

void tst_sweeper_history::next_row_text()
{
    QFETCH(int, passes);
    QFETCH(bool, all);
    QFETCH(QString, next);
    record_passes(passes);
    if (all) {
        ui().history_clear_all_button->click();
    } else {
        select_row(0);
        ui().history_clear_button->click();
    }
    window->sweeper_new_sweeper_graph_create();
    // On failure the message shows the actual last row text.
    QVERIFY2(rows().last().startsWith(next), qPrintable(rows().last()));
}

// Beyond 256 passes a "Clear" still removes the graphs of its own pass only.
void tst_sweeper_history::many_passes_clear_only_their_own_graphs()
{
    // 300 passes go beyond 256, so graph positions above that number must still map to the right
    // pass.
    record_passes(300);
    select_row(280);
    ui().history_clear_button->click();
    QCOMPARE(rows().size(), 299);
    for (const auto &state : window->chart_states) {
        QCOMPARE(state.graphs.size(), 299);
        // Index 279 keeps pass 279 (value 289), index 280 now holds former pass 281 (value 291),
        // and a low index such as 24 is untouched.
        QCOMPARE(graph_values(state.graphs[279]), QVector<double>({10 + 279}));
        QCOMPARE(graph_values(state.graphs[280]), QVector<double>({10 + 281}));
        QCOMPARE(graph_values(state.graphs[24]), QVector<double>({10 + 24}));
    }
    // Row 280 carries counter 281, again not renumbered.
    QCOMPARE(rows().at(280), QString("281,2024-05-06 14:07:31"));
}

QTEST_MAIN(tst_sweeper_history)
#include "tst_sweeper_history.moc"
