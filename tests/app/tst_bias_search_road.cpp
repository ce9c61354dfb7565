// The bias table window on the console's road: the console connects to the simulated QK6151 over
// TCP (both worker threads), which answers the table at connection and, with its bias plant on,
// carries the offset of the entry its gain and input select in the sample blocks. The service
// shortcut opens the window the console wires; an edit reaches the instrument; with the
// oscilloscope's Mean monitor open, Auto searches entries 0 and 1 from the oscilloscope's mean
// values, step by step; closing stores the edits, and the next window shows them.

#include "bias_table_entries.h"
#include "data_road.h"
#include "debug_menu.h"
#include "form_checks.h"
#include "oscilloscope.h"
#include "sim_bias_plant.h"
#include "sim_data_service.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace {

// The window is top-level, without a parent.
Debug_Menu *open_table_window(data_road &road)
{
    required_child<QPushButton>(road.console.get(), "QK6151_DebugWindow_pushButton")->click();
    const QList<Debug_Menu *> windows = top_level_widgets_of<Debug_Menu>();
    return windows.size() == 1 ? windows.first() : nullptr;
}

QList<int> shown_values(const Debug_Menu &window)
{
    QList<int> values;
    for (int entry = 0; entry < bias_entry_count; ++entry)
        values << window.entry_edit(entry)->text().toInt();
    return values;
}

QList<int> table_values(const quint8 *table)
{
    return QList<int>(table, table + bias_entry_count);
}

int instrument_offset(instrument_thread &instrument, int entry)
{
    return instrument.call([entry](served_instrument &served) { return sim_bias_plant::offset(served.instrument, entry); });
}

QStringList sent_commands(const QSignalSpy &sent)
{
    QStringList commands;
    for (const QList<QVariant> &signal : sent)
        commands << signal.first().toString();
    return commands;
}

// One step of the search. The paced plant lets two more blocks carry its level only once the
// instrument has taken every command the window sent (in the lines from `from` on); the Mean goes
// out on every second measured block, so the one that steps the search belongs to the offset the
// step before sent, however late the console draws its blocks.
bool search_step(data_road &road, int from, const QSignalSpy &sent, const QSignalSpy &means)
{
    const auto taken = [&] { return took_commands(road.instrument->lines().mid(from), sent_commands(sent)); };
    if (!QTest::qWaitFor(taken, connect_step_wait_ms())) {
        qWarning("the instrument did not take %s", qPrintable(sent_commands(sent).join(" | ")));
        return false;
    }
    const int before = means.count();
    road.instrument->release_plant_blocks(2);
    if (!QTest::qWaitFor([&] { return means.count() > before; }, connect_step_wait_ms())) {
        qWarning("no mean value after %d", before);
        return false;
    }
    return true;
}

} // namespace

class tst_bias_search_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { init_console_resources(); }
    void table_edit_and_search_through_the_console();
};

void tst_bias_search_road::table_edit_and_search_through_the_console()
{
    data_road road("QK6151");
    road.instrument->set_bias_plant(sim_function_service::bias_plant{0, true});
    QVERIFY(road.connect());
    QList<int> power_on;
    for (int entry = 0; entry < bias_entry_count; ++entry)
        power_on << sim_data_service::bias_entry(entry);
    QTRY_COMPARE_WITH_TIMEOUT(table_values(road.store->bias_calibration_table()), power_on, connect_step_wait_ms());

    // The oscilloscope measures the mean before the modal window opens.
    auto *scope = road.window<Oscilloscope>(model_window_kind::oscilloscope);
    QVERIFY(scope);
    QVERIFY(QMetaObject::invokeMethod(scope, "new_create_measurement_monitor", Q_ARG(measurement_mode_enum, Mode_Mean)));
    QSignalSpy means(scope, &Oscilloscope::Send_Oscilloscope_Mean_Value);
    QVERIFY(road.enter(function_oscilloscope));

    QPointer<Debug_Menu> window = open_table_window(road);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(shown_values(*window), power_on);

    type_and_finish(window->entry_edit(3), "77");
    QTRY_COMPARE_WITH_TIMEOUT(instrument_offset(*road.instrument, 3), 77, connect_step_wait_ms());

    const int search_from = road.instrument->lines().size();
    QSignalSpy sent(window.data(), &Debug_Menu::Send_Instrument_Command);
    required_child<QPushButton>(window.data(), "auto_configure_bias_pushButton")->click();
    // Probes and a walk of at most a byte's values for each of the two entries.
    for (int step = 0; window->search_entry() < 2; ++step) {
        QVERIFY2(step < 600, "the search does not end");
        QVERIFY(window->search_running());
        QVERIFY(search_step(road, search_from, sent, means));
    }
    required_child<QPushButton>(window.data(), "auto_configure_bias_pushButton")->click();
    QVERIFY(!window->search_running());
    for (int entry : {0, 1}) {
        const int shown = window->entry_edit(entry)->text().toInt();
        QTRY_COMPARE_WITH_TIMEOUT(instrument_offset(*road.instrument, entry), shown, connect_step_wait_ms());
        QVERIFY2(std::abs(shown - sim_bias_plant::target(entry)) <= 1,
                 qPrintable(QStringLiteral("entry %1 at %2, target %3").arg(entry).arg(shown).arg(sim_bias_plant::target(entry))));
    }

    const QList<int> edits = shown_values(*window);
    QCOMPARE(edits.at(3), 77);
    QVERIFY(window->close());
    QTRY_VERIFY(window.isNull());
    QCOMPARE(table_values(road.store->bias_calibration_table()), edits);
    QPointer<Debug_Menu> again = open_table_window(road);
    QVERIFY(again);
    QCOMPARE(shown_values(*again), edits);
    QVERIFY(again->close());
}

QTEST_MAIN(tst_bias_search_road)
#include "tst_bias_search_road.moc"
