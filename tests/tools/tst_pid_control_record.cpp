// The PC-side PID window's record file: the header by the chosen name's kind, the titles, one line
// per step in which a channel ran, a cancelled dialog and a file that cannot be written.

#include "pid_control_window.h"
#include "ui_PID_Control_Window.h"

#include "form_checks.h"
#include "foundation_resources.h"
#include "lock_in_data_packet_manager.h"
#include "lock_in_data_store_layout.h"
#include "record_file_checks.h"
#include "save_file.h"
#include "tools_resources.h"
#include "window_commands.h"

#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <memory>

using namespace pid_control;

namespace {

// Written with its uneven spacing exactly as it appears in the file, because file lines are
// compared as text.
const QString titles = QStringLiteral("Channel 1 Input,Channel 1 Output , Channel 2 Input,Channel 2 Output");

} // namespace

class tst_pid_control_record : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void header_by_name_data();
    void header_by_name();
    void only_channel_2_running_writes_a_line_per_step();
    void cancelled_dialog_changes_nothing();
    void unwritable_file_is_reported_and_ends_recording();

private:
    Ui_PID_Control_Window &ui() { return *window->ui; }
    QString record_path(const QString &name) { return QDir(directory->path()).filePath(name); }

    std::unique_ptr<temporary_current_directory> directory;
    std::unique_ptr<lock_in_data_packet_manager> store;
    std::unique_ptr<PID_Control_Window> window;
    // Stands in for the file dialog. Queued answers are the names it returns, an empty queue acts
    // as a cancel, and offered names and notices are recorded for checks.
    record_dialog_stand_in dialog;
};

void tst_pid_control_record::initTestCase()
{
    init_foundation_resources();
    init_tools_resources();
}

void tst_pid_control_record::init()
{
    // The temporary directory is set up first so that every record file lands inside it.
    directory = std::make_unique<temporary_current_directory>();
    QVERIFY(directory->isValid());
    store = std::make_unique<lock_in_data_packet_manager>();
    lock_in_data_packet_manager_instance = store.get();
    window = std::make_unique<PID_Control_Window>(nullptr, 2);
    // A fixed clock makes the header's date and time predictable.
    window->record_writer->set_clock([] { return QDateTime(QDate(2026, 12, 14), QTime(10, 20, 30)); });
    dialog.install_on(*window);
}

void tst_pid_control_record::cleanup()
{
    window.reset();
    lock_in_data_packet_manager_instance = nullptr;
    store.reset();
    directory.reset();
}

void tst_pid_control_record::header_by_name_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("header");
    // A .csv name gives a comma-separated header and a .dat name a space-separated one, both with
    // the default period 0.100. Any other ending gives an empty first line.
    QTest::newRow("csv") << "run.csv" << "2026-12-14,10:20:30,Sample Rate(S):,0.100";
    QTest::newRow("dat") << "run.dat" << "2026-12-14 10:20:30 Sample Rate(S): 0.100";
    QTest::newRow("other") << "run.txt" << "";
}

void tst_pid_control_record::header_by_name()
{
    QFETCH(QString, name);
    QFETCH(QString, header);
    dialog.answers << record_path(name);
    ui().SaveFile_Button->click();
    QCOMPARE(ui().SaveFile_Button->text(), QString("Saving..."));
    QCOMPARE(ui().Save_Path_textEdit->toPlainText(), record_path(name));
    QCOMPARE(file_lines(record_path(name)), QStringList({header, titles}));
    ui().SaveFile_Button->click();
    QCOMPARE(ui().SaveFile_Button->text(), QString("Save Data"));
}

// Channel 1 stays off: its columns hold 0. The numbers keep the C notation under a German locale.
void tst_pid_control_record::only_channel_2_running_writes_a_line_per_step()
{
    // The default locale is saved so that it can be restored after the run.
    const QLocale former;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString suffix = QStringLiteral("_channel_2");
    for (const char *gain : {"p_value", "i_value", "d_value"})
        type_and_finish(required_child<QLineEdit>(window.get(), gain + suffix), "0");
    // Channel 2's lower limit of -1 and offset 0.25 with zero gains make each step's output 0.25.
    type_and_finish(required_child<QLineEdit>(window.get(), "dn_limit_value" + suffix), "-1");
    type_and_finish(required_child<QLineEdit>(window.get(), "pid_offset_value" + suffix), "0.25");
    ui().pid_switch_button_channel_2_output->click();
    dialog.answers << record_path("steps.csv");
    ui().SaveFile_Button->click();

    // The inputs cover ordinary, tiny and large magnitudes. They are written with six significant
    // digits in C notation, switching to an exponent where needed.
    const double inputs[] = {0.1234567, -2.5e-7, 1234567.0};
    for (int slot = 0; slot < 3; ++slot) {
        const_cast<double *>(store->value_blocks())[input_source_block(0) * store_layout::ring_slots + slot] =
            inputs[slot];
        // Each slot is filled just before its step runs, so each line carries that slot's input.
        window->run_pid_step_from_packet(slot);
    }
    ui().SaveFile_Button->click();
    QLocale::setDefault(former);

    // The first two lines are skipped: the header and the titles.
    QCOMPARE(file_lines(record_path("steps.csv")).mid(2),
             QStringList({"0,0,0.123457,0.25", "0,0,-2.5e-07,0.25", "0,0,1.23457e+06,0.25"}));
}

void tst_pid_control_record::cancelled_dialog_changes_nothing()
{
    // No queued answer, so the dialog acts as cancelled.
    ui().SaveFile_Button->click();
    QCOMPARE(ui().SaveFile_Button->text(), QString("Save Data"));
    QVERIFY(ui().Save_Path_textEdit->toPlainText().isEmpty());
    // The dialog is offered this default name.
    QCOMPARE(dialog.offered_names, QStringList{"KVA_Data_Record"});
    // A step run without recording writes no file into the directory.
    window->run_pid_step_from_packet(0);
    QVERIFY(QDir(directory->path()).entryList(QDir::Files).isEmpty());
}

void tst_pid_control_record::unwritable_file_is_reported_and_ends_recording()
{
    // The subdirectory is never created, so the file cannot be opened for writing.
    dialog.answers << record_path("missing/run.csv");
    ui().SaveFile_Button->click();
    QCOMPARE(dialog.notices.size(), 1);
    QCOMPARE(ui().SaveFile_Button->text(), QString("Save Data"));
}

QTEST_MAIN(tst_pid_control_record)
#include "tst_pid_control_record.moc"
