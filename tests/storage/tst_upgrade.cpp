/*
 * Drives the firmware update dialog, Upgrade, through its file choice, burn button, progress bar
 * and burn phases, and checks what its widgets show at each point. init builds a fresh dialog for
 * every test, with a file chooser, warning presenter and connection check that answer from this
 * fixture's fields. A QSignalSpy counts the Send_Update_Program requests. run_steps turns short
 * step words into clicks and phase calls, so that data-driven rows can describe whole sequences.
 * The last two tests call the dialog from a QThread to check that widget updates arrive queued on
 * the GUI thread and that a cancel becomes visible to the worker.
 */
#include "storage_resources.h"
#include "upgrade.h"
#include "text_fit_check.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The title and text are joined with '|' as the warning presenter in init records them; the
// trailing spaces are part of the expected text and must match exactly.
const char bin_file_warning[] = "BIN File State|Please Open The Bin File That Will Be Burned!    ";
const char restart_text[] = "Please Restart The Instrument";

// Byte i holds (i * 7 + 3) & 0xff, so i = 0 gives 3, i = 1 gives 10 and i = 37 gives 262 & 0xff =
// 6; the varied content lets a byte-for-byte comparison of the job image catch truncation or
// shifting.
QByteArray patterned_bytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + 3) & 0xff);
    return bytes;
}

} // namespace

// Each test slot runs against a new dialog made in init and destroyed in cleanup, so no burn state
// carries over between tests or data rows.
class tst_upgrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void window_set_up();
    void texts_fit();
    void progress_range_and_text_data();
    void progress_range_and_text();
    void burn_button_data();
    void burn_button();
    void phases_data();
    void phases();
    void close_refused_while_burning_data();
    void close_refused_while_burning();
    void bad_image_files_data();
    void bad_image_files();
    void showing_again_during_a_burn_keeps_it();
    void worker_calls_reach_the_widgets_queued();
    void worker_sees_the_cancel();

private:
    // Looks a child up by objectName and aborts the whole run with qFatal when it is absent,
    // instead of returning null for the caller to dereference.
    template <typename T>
    T *widget(const char *name) const
    {
        T *found = dialog->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }
    QString write_image(const QString &name, const QByteArray &bytes);
    void choose_file(const QString &path);
    void choose_good_image(int size = 10);
    void press_burn() { widget<QPushButton>("Burn_pushButton")->click(); }
    void run_steps(const QStringList &steps);

    // One temporary directory serves the whole run, so files with the same name, such as good.Bin,
    // are overwritten by later tests.
    QTemporaryDir dir;
    std::unique_ptr<Upgrade> dialog;
    std::unique_ptr<QSignalSpy> program_requests;
    // The path the injected file chooser returns; an empty string plays a cancelled file dialog.
    QString chosen_path;
    QStringList warnings;
    // Answer of the injected connection check; the "disconnect" step clears it and init sets it
    // back.
    bool connected = true;
};

void tst_upgrade::initTestCase()
{
    // Runs once, before any dialog is constructed in init.
    init_storage_resources();
    QVERIFY(dir.isValid());
}

void tst_upgrade::init()
{
    // The fields are reset before the dialog is made, because its hooks capture this fixture and
    // read them on every call.
    connected = true;
    warnings.clear();
    chosen_path.clear();
    dialog = std::make_unique<Upgrade>();
    dialog->set_file_chooser([this](QWidget *) { return chosen_path; });
    dialog->set_warning_presenter([this](QWidget *, const QString &title, const QString &text) {
        warnings << title + '|' + text;
    });
    dialog->set_connection_check([this] { return connected; });
    // The spy is attached before show, so any request the dialog makes from then on is counted.
    program_requests = std::make_unique<QSignalSpy>(dialog.get(), &Upgrade::Send_Update_Program);
    dialog->show();
}

void tst_upgrade::cleanup()
{
    // The spy is released before the dialog whose signal it watches.
    program_requests.reset();
    dialog.reset();
}

QString tst_upgrade::write_image(const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // A short write aborts the run, so a test never picks a file whose size differs from the bytes
    // it expects.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void tst_upgrade::choose_file(const QString &path)
{
    auto *radio = widget<QRadioButton>("BinFile_radioButton");
    // The file widgets stay disabled until the radio button is clicked, and it is clicked only
    // when not yet checked.
    if (!radio->isChecked())
        radio->click();
    chosen_path = path;
    widget<QPushButton>("Browse_pushButton")->click();
}

void tst_upgrade::choose_good_image(int size)
{
    choose_file(write_image(QStringLiteral("good.Bin"), patterned_bytes(size)));
}

// Steps: file, no file (file dialog cancelled), disconnect, burn, show, phase<n>.
void tst_upgrade::run_steps(const QStringList &steps)
{
    // For a phase step the number after "phase" is the argument, so "phase0" gives 0 and "phase7"
    // gives 7; only phase1 carries the restart text, the others an empty string. Unknown words
    // abort the run.
    for (const QString &step : steps) {
        if (step == "file")
            choose_good_image();
        else if (step == "no file")
            choose_file(QString());
        else if (step == "disconnect")
            connected = false;
        else if (step == "burn")
            press_burn();
        else if (step == "show")
            dialog->show();
        else if (step.startsWith("phase"))
            dialog->set_burn_state_display(step.mid(5).toInt(), step == "phase1" ? restart_text : "");
        else
            qFatal("unknown step %s", qPrintable(step));
    }
}

void tst_upgrade::window_set_up()
{
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Update Firmware"));
    QCOMPARE(dialog->size(), QSize(420, 305));
    QVERIFY(!dialog->windowIcon().isNull());
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(widget<QLineEdit>("FilePath_lineEdit")->focusPolicy(), Qt::NoFocus);
    // U+FF1A is the full-width colon the label text uses.
    QCOMPARE(widget<QLabel>("Serial_Number_label")->text(), QStringLiteral("Serial Number\uFF1A"));
    QCOMPARE(dialog->current_burn_state(), int(Upgrade::burn_idle));
    QCOMPARE(widget<QProgressBar>("Upgrade_progressBar")->format(), QStringLiteral("0.00%"));
    QVERIFY(!widget<QLabel>("Upgrade_Tips_label")->isVisible());
    QVERIFY(!widget<QLabel>("Upgrade_State_label")->isVisible());

    // The file widgets wait for the radio button.
    QVERIFY(!widget<QLineEdit>("FilePath_lineEdit")->isEnabled());
    QVERIFY(!widget<QPushButton>("Browse_pushButton")->isEnabled());
    widget<QRadioButton>("BinFile_radioButton")->click();
    QVERIFY(widget<QLineEdit>("FilePath_lineEdit")->isEnabled());
    QVERIFY(widget<QPushButton>("Browse_pushButton")->isEnabled());

    // Version and serial number stay across showings.
    dialog->set_version_and_serial_labels("V2.0300000", "L61204711");
    // Hiding and showing again must keep the labels, although other showings reset the file and
    // progress widgets.
    dialog->hide();
    dialog->show();
    QCOMPARE(widget<QLabel>("Version_Value_label")->text(), QStringLiteral("V2.0300000"));
    QCOMPARE(widget<QLabel>("Serial_Number_Value_label")->text(), QStringLiteral("L61204711"));
}

void tst_upgrade::progress_range_and_text_data()
{
    // The rows follow maximum = size + size / 10000 in integer division, and the text is value /
    // maximum as a percentage with two decimals.
    QTest::addColumn<int>("image_size");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("200000 bytes") << 200000 << 200020 << QList<int>{200000, 200020}
                                  << QStringList{"99.99%", "100.00%"};
    // 10000 bytes give a maximum of 10000 + 1 = 10001; 3752 / 10001 is 37.516%, shown as 37.52%,
    // and the full image of 10000 still shows only 99.99%.
    QTest::newRow("10000 bytes") << 10000 << 10001 << QList<int>{3752, 10000, 10001}
                                 << QStringList{"37.52%", "99.99%", "100.00%"};
    // Below 10000 bytes the extra term is 0, so the maximum equals the size and the last byte
    // reaches 100.00%.
    QTest::newRow("9999 bytes") << 9999 << 9999 << QList<int>{100, 9999}
                                << QStringList{"1.00%", "100.00%"};
    QTest::newRow("1 byte") << 1 << 1 << QList<int>{1} << QStringList{"100.00%"};
    const int limit = int(upgrade_limits::maximum_image_bytes);
    QTest::newRow("at the size limit") << limit << limit + limit / 10000 << QList<int>{limit}
                                       << QStringList{"99.99%"};
}

void tst_upgrade::progress_range_and_text()
{
    QFETCH(int, image_size);
    QFETCH(int, maximum);
    QFETCH(QList<int>, values);
    QFETCH(QStringList, texts);

    QString path = dir.filePath(QStringLiteral("sized.Bin"));
    QByteArray bytes;
    // Images above a million bytes are made by resizing an empty file, which fills it with zeros,
    // so the expected bytes are zeros too.
    if (image_size > 1000000) { // a sparse file of zeros
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(image_size));
        bytes = QByteArray(image_size, '\0');
    } else {
        bytes = patterned_bytes(image_size);
        path = write_image(QStringLiteral("sized.Bin"), bytes);
    }
    choose_file(path);
    QCOMPARE(widget<QLineEdit>("FilePath_lineEdit")->text(), path);

    // A stale count from an earlier transfer; pressing burn must bring sent_byte_count back to 0.
    dialog->advance_bytes_sent(77); // left from an earlier transfer
    press_burn();
    QCOMPARE(program_requests->count(), 1);
    QVERIFY(warnings.isEmpty());

    auto *bar = widget<QProgressBar>("Upgrade_progressBar");
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), maximum);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(bar->format(), QStringLiteral("0.00%"));
    QCOMPARE(dialog->sent_byte_count(), 0);

    // The job must carry the size, the progress maximum and the exact bytes of the chosen file.
    const firmware_transfer_job job = dialog->transfer_job();
    QCOMPARE(job.image_size, image_size);
    QCOMPARE(job.progress_maximum, maximum);
    QVERIFY(job.firmware_image == bytes);

    for (int i = 0; i < values.size(); ++i) {
        dialog->upgrade_process_bar_display(values[i]);
        QCOMPARE(bar->value(), values[i]);
        QCOMPARE(bar->format(), texts[i]);
    }
}

void tst_upgrade::burn_button_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("burn_state");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QStringList>("shown_warnings");

    // Together the rows imply that burn_idle is 1 and burn_burning is 0, with 2 after a cancel
    // request and 3 after a failure.
    const QStringList none;
    const QStringList no_file{bin_file_warning};
    QTest::newRow("no file") << QStringList{"burn"} << 1 << 0 << "Start" << true << no_file;
    QTest::newRow("file dialog cancelled") << QStringList{"file", "no file", "burn"} << 1 << 0 << "Start"
                                           << true << no_file;
    QTest::newRow("no instrument") << QStringList{"file", "disconnect", "burn"} << 1 << 0 << "Start"
                                   << true << QStringList{"Instrument State|No Instrument Is Connected!"};
    QTest::newRow("start") << QStringList{"file", "burn"} << 0 << 1 << "Start" << true << none;
    QTest::newRow("begun") << QStringList{"file", "burn", "phase0"} << 0 << 1 << "Cancel" << true << none;
    // During a burn the button asks for a cancel: state 2, and no second request is sent.
    QTest::newRow("cancel asked") << QStringList{"file", "burn", "phase0", "burn"} << 2 << 1 << "Cancel"
                                  << true << none;
    // A press while the cancel is still pending changes nothing.
    QTest::newRow("pressed again before the cancel ends")
        << QStringList{"file", "burn", "phase0", "burn", "burn"} << 2 << 1 << "Cancel" << true << none;
    QTest::newRow("cancelled, started again")
        << QStringList{"file", "burn", "phase0", "burn", "phase2", "burn"} << 0 << 2 << "Start" << true
        << none;
    QTest::newRow("ended unasked, started again")
        << QStringList{"file", "burn", "phase0", "phase2", "burn"} << 0 << 2 << "Start" << true << none;
    QTest::newRow("burned") << QStringList{"file", "burn", "phase0", "phase1"} << 1 << 1 << "Done" << true
                            << none;
    // Once the burn is done, the button closes the dialog instead of starting again.
    QTest::newRow("done closes") << QStringList{"file", "burn", "phase0", "phase1", "burn"} << 1 << 1
                                 << "Done" << false << none;
    // Showing after a done burn drops the chosen file, so the next press only warns that there is
    // no file.
    QTest::newRow("shown after done") << QStringList{"file", "burn", "phase1", "burn", "show", "burn"} << 1
                                      << 1 << "Start" << true << no_file;
    // Phase 3 leaves the button reading Cancel, sets state 3 and hides the dialog.
    QTest::newRow("failed") << QStringList{"file", "burn", "phase0", "phase3"} << 3 << 1 << "Cancel"
                            << false << none;
    QTest::newRow("started after a failure")
        << QStringList{"file", "burn", "phase3", "show", "file", "burn"} << 0 << 2 << "Start" << true
        << none;
}

void tst_upgrade::burn_button()
{
    QFETCH(QStringList, steps);
    QFETCH(int, burn_state);
    QFETCH(int, requests);
    QFETCH(QString, button);
    QFETCH(bool, visible);
    QFETCH(QStringList, shown_warnings);

    run_steps(steps);

    // The warnings must match the whole list, so an extra warning also fails the row.
    QCOMPARE(dialog->current_burn_state(), burn_state);
    QCOMPARE(program_requests->count(), requests);
    QCOMPARE(widget<QPushButton>("Burn_pushButton")->text(), button);
    QCOMPARE(dialog->isVisible(), visible);
    QCOMPARE(warnings, shown_warnings);
}

void tst_upgrade::phases_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("tips");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("state_label_shown");
    QTest::addColumn<bool>("browse_enabled");
    QTest::addColumn<int>("burn_state");
    QTest::addColumn<bool>("running");

    QTest::newRow("0 begun") << QStringList{"phase0"} << "Do Not Disconnect" << "Cancel" << true << false
                             << 0 << true;
    QTest::newRow("1 burned") << QStringList{"phase0", "phase1"} << restart_text << "Done" << false << true
                              << 1 << false;
    QTest::newRow("2 cancelled") << QStringList{"phase0", "burn", "phase2"} << "The Burn Has Been Cancelled"
                                 << "Start" << false << true << 2 << false;
    // Phase 7 right after the request, without phase 0, shows only the tips: the button stays
    // Start, the state label stays hidden and the state stays 0.
    QTest::newRow("other phase only shows the tips")
        << QStringList{"phase7"} << "Do Not Disconnect" << "Start" << false << true << 0 << true;
}

void tst_upgrade::phases()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, tips);
    QFETCH(QString, button);
    QFETCH(bool, state_label_shown);
    QFETCH(bool, browse_enabled);
    QFETCH(int, burn_state);
    QFETCH(bool, running);

    // Every row begins with a good file and a burn request, so the phase steps act on a started
    // transfer.
    run_steps(QStringList{"file", "burn"} + steps);

    auto *tips_label = widget<QLabel>("Upgrade_Tips_label");
    QVERIFY(tips_label->isVisible());
    QCOMPARE(tips_label->text(), tips);
    QCOMPARE(widget<QPushButton>("Burn_pushButton")->text(), button);
    QCOMPARE(widget<QLabel>("Upgrade_State_label")->isVisible(), state_label_shown);
    // The state label text is checked only for rows where the label is expected to be shown.
    if (state_label_shown)
        QCOMPARE(widget<QLabel>("Upgrade_State_label")->text(), QStringLiteral("Updating..."));
    QCOMPARE(widget<QPushButton>("Browse_pushButton")->isEnabled(), browse_enabled);
    QCOMPARE(dialog->current_burn_state(), burn_state);
    QCOMPARE(dialog->transfer_running(), running);
    QVERIFY(dialog->isVisible());
}

void tst_upgrade::close_refused_while_burning_data()
{
    QTest::addColumn<QString>("request");
    QTest::newRow("close") << "close";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("reject") << "reject";
}

void tst_upgrade::close_refused_while_burning()
{
    QFETCH(QString, request);
    // The three requests take different routes to closing the dialog, and each must be refused in
    // the same way.
    const auto ask_to_close = [&] {
        if (request == "close")
            dialog->close();
        else if (request == "Esc")
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            dialog->reject();
    };

    run_steps({"file", "burn", "phase0"});
    ask_to_close();
    QVERIFY(dialog->isVisible());

    // State 2 still counts as burning, so closing stays refused.
    press_burn(); // cancel asked, not yet answered: still burning
    ask_to_close();
    QVERIFY(dialog->isVisible());

    // Only after phase 2 has ended the burn may the dialog close.
    run_steps({"phase2"});
    ask_to_close();
    QVERIFY(!dialog->isVisible());
}

void tst_upgrade::bad_image_files_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size"); // -1: no file, -2: a directory
    QTest::addColumn<QString>("warning");

    QTest::newRow("missing") << "missing.Bin" << qint64(-1) << "The Bin File Does Not Exist!";
    QTest::newRow("directory") << "folder.Bin" << qint64(-2) << "The Bin File Cannot Be Read!";
    QTest::newRow("empty") << "empty.Bin" << qint64(0) << "The Bin File Is Empty!";
    QTest::newRow("one byte over the limit")
        << "huge.Bin" << upgrade_limits::maximum_image_bytes + 1 << "The Bin File Is Larger Than 16 MB!";
}

void tst_upgrade::bad_image_files()
{
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(QString, warning);

    const QString path = dir.filePath(name);
    // A directory under the file's name exists but cannot be read as a file; size -1 creates
    // nothing at all.
    if (size == -2) {
        QVERIFY(QDir(dir.path()).mkpath(name));
    } else if (size >= 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(size));
    }

    choose_good_image(); // a refused file also drops the image chosen before it
    choose_file(path);
    // The good image chosen first raises no warning, so the refused file must produce exactly one.
    QCOMPARE(warnings, QStringList{"BIN File State|" + warning});
    QVERIFY(widget<QLineEdit>("FilePath_lineEdit")->text().isEmpty());

    press_burn();
    // The press adds the no-file warning after the one raised by the refused file.
    QCOMPARE(warnings.last(), QString::fromLatin1(bin_file_warning));
    QCOMPARE(program_requests->count(), 0);
    QCOMPARE(dialog->current_burn_state(), int(Upgrade::burn_idle));
}

void tst_upgrade::showing_again_during_a_burn_keeps_it()
{
    choose_good_image(1000);
    const QString path = widget<QLineEdit>("FilePath_lineEdit")->text();
    // 500 of a 1000-byte image gives 50.00%, since below 10000 bytes the maximum equals the size.
    run_steps({"burn", "phase0"});
    dialog->upgrade_process_bar_display(500);

    dialog->hide();
    dialog->show();
    // Clicking the radio button during a burn must not enable Browse again.
    widget<QRadioButton>("BinFile_radioButton")->click();

    auto *bar = widget<QProgressBar>("Upgrade_progressBar");
    QCOMPARE(bar->value(), 500);
    QCOMPARE(bar->format(), QStringLiteral("50.00%"));
    QCOMPARE(widget<QPushButton>("Burn_pushButton")->text(), QStringLiteral("Cancel"));
    QVERIFY(widget<QLabel>("Upgrade_State_label")->isVisible());
    QVERIFY(!widget<QPushButton>("Browse_pushButton")->isEnabled());
    QCOMPARE(widget<QLineEdit>("FilePath_lineEdit")->text(), path);
    QCOMPARE(dialog->current_burn_state(), int(Upgrade::burn_burning));

    // Once the burn has ended, the next showing resets the dialog.
    run_steps({"phase1", "show"});
    QCOMPARE(widget<QPushButton>("Burn_pushButton")->text(), QStringLiteral("Done"));
    dialog->hide();
    dialog->show();
    QCOMPARE(widget<QPushButton>("Burn_pushButton")->text(), QStringLiteral("Start"));
    QCOMPARE(bar->format(), QStringLiteral("0.00%"));
    QVERIFY(widget<QLineEdit>("FilePath_lineEdit")->text().isEmpty());
    QVERIFY(!widget<QLabel>("Upgrade_Tips_label")->isVisible());
}

// A stand-in for the transfer step: every call comes from another thread.
void tst_upgrade::worker_calls_reach_the_widgets_queued()
{
    // With chunks of min(100, remaining), 250 bytes are sent as 100, 100 and 50, so the running
    // totals are 100, 200 and 250.
    const int image_size = 250;
    choose_good_image(image_size);
    press_burn();

    QList<int> reported;
    // The lambda captures locals by reference, which holds only because wait joins the thread
    // before they go out of scope.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        dialog->set_version_and_serial_labels("V3.1", "L6120");
        dialog->set_burn_state_display(Upgrade::phase_begun, QString());
        const firmware_transfer_job job = dialog->transfer_job();
        int sent = 0;
        while (sent < job.image_size) {
            // advance_bytes_sent returns the running total, which becomes the next loop bound.
            sent = dialog->advance_bytes_sent(std::min(100, job.image_size - sent));
            reported << sent;
            QMetaObject::invokeMethod(dialog.get(), "upgrade_process_bar_display", Qt::QueuedConnection,
                                      Q_ARG(int, sent));
        }
        // For 250 bytes the maximum is also 250, so this last value repeats the final total and
        // must still show 100.00%.
        QMetaObject::invokeMethod(dialog.get(), "upgrade_process_bar_display", Qt::QueuedConnection,
                                  Q_ARG(int, job.progress_maximum));
        dialog->set_burn_state_display(Upgrade::phase_burned, restart_text);
    }));
    worker->start();
    QVERIFY(worker->wait(5000));

    // Nothing has changed on the widgets before the GUI thread runs its events.
    QCOMPARE(widget<QPushButton>("Burn_pushButton")->text(), QStringLiteral("Start"));
    QCOMPARE(widget<QLabel>("Version_Value_label")->text(), QStringLiteral("V1.0100000"));
    QCOMPARE(reported, (QList<int>{100, 200, 250}));
    // The byte counter, unlike the widgets, is already up to date, since the worker advanced it
    // directly.
    QCOMPARE(dialog->sent_byte_count(), image_size);

    // QTRY_COMPARE runs the event loop until the queued calls arrive or its timeout passes.
    QTRY_COMPARE(widget<QPushButton>("Burn_pushButton")->text(), QStringLiteral("Done"));
    QCOMPARE(widget<QProgressBar>("Upgrade_progressBar")->format(), QStringLiteral("100.00%"));
    QCOMPARE(widget<QLabel>("Upgrade_Tips_label")->text(), QString::fromLatin1(restart_text));
    QCOMPARE(widget<QLabel>("Version_Value_label")->text(), QStringLiteral("V3.1"));
    QCOMPARE(widget<QLabel>("Serial_Number_Value_label")->text(), QStringLiteral("L6120"));
    // After the burned phase the state goes back to burn_idle.
    QCOMPARE(dialog->current_burn_state(), int(Upgrade::burn_idle));
}

void tst_upgrade::worker_sees_the_cancel()
{
    choose_good_image();
    press_burn();

    bool seen = false;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        dialog->set_burn_state_display(Upgrade::phase_begun, QString());
        QElapsedTimer waited;
        waited.start();
        // The worker polls every millisecond for at most 10 seconds, so it ends even if the cancel
        // never arrives.
        while (!dialog->cancel_requested() && waited.elapsed() < 10000)
            QThread::msleep(1);
        seen = dialog->cancel_requested();
        dialog->set_burn_state_display(Upgrade::phase_cancelled, QString());
    }));
    worker->start();

    // Waiting for Cancel makes sure phase_begun has been delivered first, so the press below
    // requests a cancel instead of starting a new burn.
    QTRY_COMPARE(widget<QPushButton>("Burn_pushButton")->text(), QStringLiteral("Cancel"));
    press_burn();
    // The 15-second wait exceeds the worker's 10-second polling limit, so a missed cancel fails on
    // seen rather than on the wait.
    QVERIFY(worker->wait(15000));
    QVERIFY(seen);
    QTRY_COMPARE(widget<QLabel>("Upgrade_Tips_label")->text(), QStringLiteral("The Burn Has Been Cancelled"));
    QCOMPARE(widget<QPushButton>("Burn_pushButton")->text(), QStringLiteral("Start"));
    // After the cancelled phase the dialog must no longer report a running transfer.
    QVERIFY(!dialog->transfer_running());
}

// With the console's fonts, every text of the dialog fits, the full-width colons included.
void tst_upgrade::texts_fit()
{
    const console_look look;
    dialog->show();
    // The window must be exposed so the layout and fonts are final before the texts are measured.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    check_design_font_in_use(*dialog);
    check_texts_fit(*dialog);
}

// Creates the application object and runs every private slot as a test; the moc include is needed
// because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(tst_upgrade)
#include "tst_upgrade.moc"
