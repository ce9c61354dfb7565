// Every model the simulated instrument serves, connected to the console over TCP: each function
// page its launcher offers is entered as the operator does, and data reaches the window the page
// shows through the console's own road (link, data store, display thread). A page that is still a
// placeholder, or whose window does not take display data yet, is passed over by name. CTest runs
// the models in parts.

#include "data_road.h"
#include "settings_file.h"
#include "sim_models.h"
#include "test_parts.h"

#include <QTemporaryDir>

namespace {

const char *function_name(control_interface_serialnum function)
{
    switch (function) {
    case function_oscilloscope:
        return "oscilloscope";
    case function_spectrum:
        return "spectrum";
    case function_pid:
        return "PID";
    case function_sweeper:
        return "sweeper";
    default:
        return "lock-in panel";
    }
}

} // namespace

class tst_model_pages_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void data_reaches_every_built_page_data();
    void data_reaches_every_built_page();

private:
    QTemporaryDir settings_directory;
};

void tst_model_pages_road::initTestCase()
{
    init_console_resources();
    QVERIFY(settings_directory.isValid());
    SettingsFile::set_program_directory(settings_directory.path());
}

void tst_model_pages_road::data_reaches_every_built_page_data()
{
    QTest::addColumn<QString>("model");
    const QStringList models = sim_model_names();
    for (int row = 0; row < models.size(); ++row) {
        if (row_in_test_part(row))
            QTest::newRow(qPrintable(models[row])) << models[row];
    }
}

// A built page's window is registered for its display role and takes entries of data handed over
// while its page is shown.
void tst_model_pages_road::data_reaches_every_built_page()
{
    QFETCH(QString, model);
    data_road road(model);
    QVERIFY(road.connect());
    const QList<control_interface_serialnum> functions = road.offered_functions();
    QVERIFY(!functions.isEmpty());

    QStringList passed_over;
    for (control_interface_serialnum function : functions) {
        if (function != functions.first())
            QVERIFY(road.enter(function));
        QWidget *page = road.page();
        QVERIFY(page);
        if (qobject_cast<model_window_placeholder *>(page)) {
            passed_over << QString("%1 (%2)").arg(page->objectName(), function_name(function));
            continue;
        }
        const std::optional<display_window_role> role = road.display_role_of(page);
        QVERIFY2(role, qPrintable(QString("%1: no display role for %2").arg(function_name(function), page->objectName())));
        const quint64 before = road.display_thread->handed_over_entries(*role);
        // Named now: a lost link deletes the page while the test waits.
        const QString page_name = page->objectName();
        QTRY_VERIFY2_WITH_TIMEOUT(road.display_thread->handed_over_entries(*role) > before,
                                  qPrintable(QString("no data reached %1 on the %2 page")
                                                 .arg(page_name, function_name(function))),
                                  connect_step_wait_ms());
    }
    if (!passed_over.isEmpty())
        qInfo("%s: passed over the pages %s", qPrintable(model), qPrintable(passed_over.join(", ")));
}

QTEST_MAIN(tst_model_pages_road)
#include "tst_model_pages_road.moc"
