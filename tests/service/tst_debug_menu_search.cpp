// The table window's automatic search against a plant stand-in: a simulated QK6151 takes the
// window's commands, and each mean value is the level its bias plant gives for the entry that its
// gain and input settings select, with noise when a case asks for it. Start, cancel, resume, the
// transitions between entries and rows, and whole runs.

#include "debug_menu.h"

#include "bias_search.h"
#include "bias_table_entries.h"
#include "form_checks.h"
#include "sim_bias_plant.h"
#include "sim_data_service.h"
#include "simulated_instrument.h"
#include "storage_resources.h"
#include "window_commands.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

#include <array>
#include <memory>

namespace {

using bias_table = std::array<quint8, bias_entry_count>;

bias_table power_on_table()
{
    bias_table table{};
    for (int entry = 0; entry < bias_entry_count; ++entry)
        table[std::size_t(entry)] = sim_data_service::bias_entry(entry);
    return table;
}

// The window on `table` beside the instrument stand-in that takes its commands.
struct search_bench
{
    explicit search_bench(bias_table &table, double noise = 0)
        : instrument(*find_sim_model("QK6151"), sim_link::tcp)
        , window(new Debug_Menu(&host, table.data()))
        , commands(command_spy(window.data(), &Debug_Menu::Send_Instrument_Command))
        , noise(noise)
    {
        QObject::connect(window.data(), &Debug_Menu::Send_Instrument_Command, &instrument,
                         &simulated_instrument::change_setting);
    }
    ~search_bench() { delete window; }

    float mean()
    {
        const double level = sim_bias_plant::level(instrument);
        const double factor = sim_bias_plant::gain_factor(sim_bias_plant::selected_entry(instrument) % bias_gains);
        const double jitter = noise * factor * sim_bias_plant::volts_per_step * (2 * random.generateDouble() - 1);
        return float(level + jitter);
    }

    void click_auto() { window->findChild<QPushButton *>("auto_configure_bias_pushButton")->click(); }
    QString button_text() const { return window->findChild<QPushButton *>("auto_configure_bias_pushButton")->text(); }

    // Mean values until `done` holds; false when the search stopped first, or `done` did not come
    // within a bound far beyond a whole run.
    template <typename Done>
    bool feed_until(Done done)
    {
        for (int i = 0; i < 100000; ++i) {
            if (done())
                return true;
            if (!window->search_running())
                return false;
            window->bias_auto_configure(mean());
        }
        return false;
    }
    bool feed_whole_run()
    {
        return feed_until([this] { return !window->search_running(); });
    }

    // The offsets the window sent to `entry`, in order.
    QStringList offsets_of(int entry) const
    {
        const QString prefix = QStringLiteral("BIAS%1,").arg(entry);
        QStringList values;
        for (const QString &command : sent_commands(*commands)) {
            if (command.startsWith(prefix))
                values << command.mid(prefix.size());
        }
        return values;
    }

    QWidget host;
    simulated_instrument instrument;
    QPointer<Debug_Menu> window;
    std::unique_ptr<QSignalSpy> commands;
    double noise;
    QRandomGenerator random{20261213};
};

const QString row_0_preset = QStringLiteral("ISRC0;ICPL0;INHZ0;FMOD1;FREQ10000");

} // namespace

class tst_debug_menu_search : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { init_storage_resources(); }
    void init() { reset_bias_search(); }
    void auto_sends_gain_and_preset_first();
    void stopped_during_probes_data();
    void stopped_during_probes();
    void cancel_and_auto_resume_the_walk();
    void new_window_starts_entry_0_afresh();
    void edits_refused_while_running();
    void whole_run_data();
    void whole_run();
};

void tst_debug_menu_search::auto_sends_gain_and_preset_first()
{
    bias_table table = power_on_table();
    search_bench bench(table);
    QCOMPARE(bench.button_text(), QStringLiteral("Auto "));
    bench.click_auto();
    QVERIFY(bench.window->search_running());
    QCOMPARE(bench.button_text(), QStringLiteral("Cancel"));
    QCOMPARE(sent_commands(*bench.commands), QStringList({"GAIN0", row_0_preset}));
    bench.window->bias_auto_configure(0.5f);
    QCOMPARE(last_command(*bench.commands), QStringLiteral("BIAS0,135"));
    // No step without a running search.
    bench.click_auto();
    QCOMPARE(bench.button_text(), QStringLiteral("Auto"));
    const int sent = bench.commands->size();
    bench.window->bias_auto_configure(0.5f);
    QCOMPARE(bench.commands->size(), sent);
}

void tst_debug_menu_search::stopped_during_probes_data()
{
    QTest::addColumn<int>("means");
    QTest::addColumn<bool>("by_close");
    QTest::addColumn<int>("shown");
    QTest::newRow("cancel after the upper probe") << 1 << false << 135;
    QTest::newRow("cancel after the lower probe") << 2 << false << 115;
    QTest::newRow("close after the upper probe") << 1 << true << 135;
    QTest::newRow("close after the lower probe") << 3 << true << 115;
}

// The edit of the searched entry shows the probe the instrument holds, and the table gets it.
void tst_debug_menu_search::stopped_during_probes()
{
    QFETCH(int, means);
    QFETCH(bool, by_close);
    QFETCH(int, shown);
    bias_table table = power_on_table();
    search_bench bench(table);
    bench.click_auto();
    for (int i = 0; i < means; ++i)
        bench.window->bias_auto_configure(bench.mean());
    QCOMPARE(bench.window->entry_edit(0)->text(), QString::number(table[0]));
    if (by_close) {
        bench.window->show();
        QVERIFY(bench.window->close());
        // A mean value that comes before the closed window is gone makes no step.
        const int sent = bench.commands->count();
        bench.window->bias_auto_configure(bench.mean());
        QCOMPARE(bench.commands->count(), sent);
        QTRY_VERIFY(bench.window.isNull());
        QCOMPARE(int(table[0]), shown);
        return;
    }
    bench.click_auto();
    QCOMPARE(bench.window->entry_edit(0)->text(), QString::number(shown));
    // Auto again resumes the probes: the next step sends what the uninterrupted search sends.
    bench.click_auto();
    bench.window->bias_auto_configure(bench.mean());
    QCOMPARE(last_command(*bench.commands), QStringLiteral("BIAS0,115"));
}

// Cancel and Auto during the walk of entry 30 go on with the same walk: the offsets entry 30 gets
// are those of a search left alone.
void tst_debug_menu_search::cancel_and_auto_resume_the_walk()
{
    QStringList alone;
    {
        bias_table table = power_on_table();
        search_bench bench(table);
        bench.click_auto();
        QVERIFY(bench.feed_until([&] { return bench.window->search_entry() == 31; }));
        alone = bench.offsets_of(30);
    }
    reset_bias_search();
    bias_table table = power_on_table();
    search_bench bench(table);
    bench.click_auto();
    QVERIFY(bench.feed_until([&] { return bench.offsets_of(30).size() == 8; }));
    QVERIFY(!bias_search().probing);
    const QString walked = bench.offsets_of(30).last();
    bench.click_auto();
    QVERIFY(!bench.window->search_running());
    QCOMPARE(bench.window->entry_edit(30)->text(), walked);
    bench.window->bias_auto_configure(bench.mean());
    bench.click_auto();
    QCOMPARE(sent_commands(*bench.commands).mid(bench.commands->size() - 2), QStringList({"GAIN2", "ISRC0;ICPL0;INHZ1;FMOD1;FREQ10000"}));
    QVERIFY(bench.feed_until([&] { return bench.window->search_entry() == 31; }));
    QCOMPARE(bench.offsets_of(30), alone);
}

// A search left on entry 30 does not go on in a new window: entry 0 starts with its probes.
void tst_debug_menu_search::new_window_starts_entry_0_afresh()
{
    bias_table table = power_on_table();
    {
        search_bench bench(table);
        bench.click_auto();
        QVERIFY(bench.feed_until([&] { return bench.offsets_of(30).size() == 8; }));
        bench.window->show();
        QVERIFY(bench.window->close());
        QTRY_VERIFY(bench.window.isNull());
    }
    search_bench bench(table);
    QCOMPARE(bench.window->search_entry(), quint8(0));
    bench.click_auto();
    bench.window->bias_auto_configure(bench.mean());
    QCOMPARE(sent_commands(*bench.commands), QStringList({"GAIN0", row_0_preset, "BIAS0,135"}));
    QVERIFY(bias_search().probing);
    QCOMPARE(bias_search().best_bias, table[0]);
}

void tst_debug_menu_search::edits_refused_while_running()
{
    bias_table table = power_on_table();
    search_bench bench(table);
    bench.click_auto();
    const int sent = bench.commands->size();
    type_and_finish(bench.window->entry_edit(10), "99");
    QCOMPARE(bench.commands->size(), sent);
    QCOMPARE(bench.window->entry_edit(10)->text(), QString::number(table[10]));
}

void tst_debug_menu_search::whole_run_data()
{
    QTest::addColumn<double>("noise");   // in offset steps of the entry's level
    QTest::addColumn<int>("tolerance");
    QTest::newRow("exact") << 0.0 << 0;
    QTest::newRow("noisy") << 0.6 << 1;
}

// Every searched entry ends at its target, the others keep their values and are never sent; the
// transitions carry the next entry's gain and, between rows, its preset, after the finishing
// offset; after entry 67 the search stops on entry 0 with row 0's configuration; the table
// receives the edits at close.
void tst_debug_menu_search::whole_run()
{
    QFETCH(double, noise);
    QFETCH(int, tolerance);
    bias_table table = power_on_table();
    const bias_table before = table;
    search_bench bench(table, noise);
    bench.click_auto();
    QVERIFY(bench.feed_whole_run());
    QVERIFY(!bench.window->search_running());
    QCOMPARE(bench.window->search_entry(), quint8(0));
    QCOMPARE(bench.button_text(), QStringLiteral("Auto"));

    bias_table shown{};
    for (int entry = 0; entry < bias_entry_count; ++entry) {
        shown[std::size_t(entry)] = quint8(bench.window->entry_edit(entry)->text().toInt());
        if (is_searched_bias_entry(entry)) {
            const int off = shown[std::size_t(entry)] - sim_bias_plant::target(entry);
            QVERIFY2(qAbs(off) <= tolerance, qPrintable(QStringLiteral("entry %1 ends %2 off").arg(entry).arg(off)));
            QCOMPARE(sim_bias_plant::offset(bench.instrument, entry), int(shown[std::size_t(entry)]));
        } else {
            QCOMPARE(shown[std::size_t(entry)], before[std::size_t(entry)]);
            QVERIFY(bench.offsets_of(entry).isEmpty());
        }
    }

    const QStringList commands = sent_commands(*bench.commands);
    const auto after_last_offset_of = [&commands](int entry, int count) {
        int last = -1;
        for (int i = 0; i < commands.size(); ++i) {
            if (commands[i].startsWith(QStringLiteral("BIAS%1,").arg(entry)))
                last = i;
        }
        return commands.mid(last + 1, count);
    };
    QCOMPARE(after_last_offset_of(4, 2), QStringList({"GAIN5", "BIAS5,135"}));
    QCOMPARE(after_last_offset_of(5, 3), QStringList({"GAIN0", "ISRC1;ICPL0;INHZ0;FMOD1;FREQ10000", "BIAS7,135"}));
    QCOMPARE(after_last_offset_of(60, 3), QStringList({"GAIN0", "ISRC1;ICPL1;INHZ1;FMOD1;FREQ10000", "BIAS63,135"}));
    QCOMPARE(after_last_offset_of(67, 3), QStringList({"GAIN0", row_0_preset}));

    bench.window->show();
    QVERIFY(bench.window->close());
    QTRY_VERIFY(bench.window.isNull());
    QCOMPARE(table, shown);
}

QTEST_MAIN(tst_debug_menu_search)
#include "tst_debug_menu_search.moc"
