// The sweeper window under load: a worker thread hands sweep readings to the data store's
// decoder, and the display thread passes each to the window through the window entry relay,
// while the operator clears the history, switches the display classes and saves. Nothing may
// crash or trip a sanitizer, and every save is written.

#include "ui_sweeper_window.h"

#include "communication.h"
#include "display_process_thread.h"
#include "form_checks.h"
#include "foundation_resources.h"
#include "instrument_types.h"
#include "permit_feeder.h"
#include "record_file_checks.h"
#include "served_instrument_road.h"
#include "sweeper_window.h"
#include "tools_resources.h"

#include <QSignalSpy>
#include <QStringListModel>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Posts QK5140 sweep reading `number` to the store's decoder; on the feeder's thread.
std::function<void(int)> sweep_readings(lock_in_data_packet_manager &store)
{
    // The lambda keeps only this raw pointer, so the store must outlive the feeder; the test stops
    // the feeder before freeing the store.
    lock_in_data_packet_manager *decoder = &store;
    return [decoder](int number) {
        // Reading 3 gives "0.003,0.002,1003,0.1,0.2,0.3,0.4,0.5,1": the first and third fields
        // grow with the number, and the last alternates between 0 and 1.
        const QString reply = QStringLiteral("%1,0.002,%2,0.1,0.2,0.3,0.4,0.5,%3")
                                  .arg(0.001 * number)
                                  .arg(1000 + number)
                                  .arg(number % 2);
        // The call is queued so that the decode runs on the thread that owns the store, not on the
        // feeder's.
        QMetaObject::invokeMethod(
            decoder, [decoder, reply] { decoder->sweeper_buffer_analysis(reply, instrument_qk5140); },
            Qt::QueuedConnection);
    };
}

} // namespace

class tst_sweeper_stress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void operator_works_the_window_while_readings_stream_in();
};

void tst_sweeper_stress::initTestCase()
{
    init_foundation_resources();
    init_tools_resources();
}

void tst_sweeper_stress::operator_works_the_window_while_readings_stream_in()
{
    temporary_current_directory directory;
    QVERIFY(directory.isValid());
    // The store is also reached through the global instance, which is cleared by hand before the
    // store is freed.
    std::unique_ptr<lock_in_data_packet_manager> store = install_data_store();
    auto window = std::make_unique<sweeper_window>(nullptr, instrument_qk5140, 0);
    Ui_sweeper_window &ui = *window->ui;
    record_dialog_stand_in dialogs;
    dialogs.install_on(*window);

    // Every recorded point lets the feeder post one reading more.
    permit_feeder feeder(sweep_readings(*store));
    // Pacing the feeder by drawn points keeps readings from piling up ahead of the window, so each
    // operator action meets a sweep in progress.
    QObject::connect(window.get(), &sweeper_window::send_chart_display_signal, window.get(),
                     [&feeder] { feeder.allow_one(); });
    QSignalSpy points(window.get(), &sweeper_window::send_chart_display_signal);

    auto display = std::make_unique<Display_Process_Thread>(*store);
    display->set_display_window(display_window_role::sweeper, window.get());
    display->set_connected_instrument(instrument_qk5140, serial_link);
    display->set_dsiplay_thread_mode(function_sweeper);
    // The display thread and the loop sweep are running before the feeder starts, so the first
    // readings find a window ready to take them.
    display->start();
    ui.sweeper_loop_button->click();
    feeder.start(2);

    // Eighty steps cycle through six actions, and step / 6 rotates the chosen display classes and
    // coordinate mode on each round.
    for (int step = 0; step < 80; ++step) {
        switch (step % 6) {
        case 0:
            ui.history_clear_all_button->click();
            break;
        case 1:
            ui.history_list->setCurrentIndex(window->history_model->index(0));
            ui.history_clear_button->click();
            break;
        case 2:
            choose(ui.sweeper_chart_display_class, (step / 6) % ui.sweeper_chart_display_class->count());
            break;
        case 3:
            choose(ui.sweeper_chart_2_display_class, (step / 6 + 1) % ui.sweeper_chart_2_display_class->count());
            break;
        case 4:
            ui.history_list->setCurrentIndex(window->history_model->index(window->history_model->rowCount() - 1));
            dialogs.answers << QStringLiteral("pass%1.csv").arg(step);
            ui.sample_save_file_button->click();
            break;
        case 5:
            ui.coordinate_mode_combox->setCurrentIndex((step / 6) % 2);
            break;
        }
        // Each action must be followed by a new point within 10 s, so a stalled pipeline fails and
        // names the step where it stopped.
        QVERIFY2(points.wait(10000), qPrintable(QStringLiteral("no point after step %1").arg(step)));
    }

    // Teardown works downstream first: stop the sweep and the feeder so nothing more is posted,
    // join the display thread and free it before the window it holds, then clear the global
    // instance and free the store.
    ui.sweeper_stop_button->click();
    feeder.stop();
    display->stop();
    display->wait();
    display.reset();
    window.reset();
    lock_in_data_packet_manager_instance = nullptr;
    store.reset();
    QVERIFY2(dialogs.notices.isEmpty(), qPrintable(dialogs.notices.join(" | ")));
    // Each save holds the history line first and the column titles second.
    for (const QString &file : QDir().entryList({"pass*.csv"}, QDir::Files)) {
        const QStringList lines = file_lines(file);
        QVERIFY2(lines.size() >= 2 && lines.at(1).startsWith(QStringLiteral("X1(Int Frequency),")), qPrintable(file));
    }
}

QTEST_MAIN(tst_sweeper_stress)
#include "tst_sweeper_stress.moc"
