/*
 * Checks that a firmware transfer driven from a worker thread through upgrade_transfer_client
 * reaches the Upgrade dialog. The dialog's file chooser, connection check and warning presenter
 * are replaced so no modal dialog opens, and a 20000-byte image is prepared by a Burn click. A
 * worker thread then reads the transfer order, reports phases and progress, and polls for
 * cancellation through the client. Back on the test thread, the order's contents are checked, and
 * so are the progress bar's final value and text and the dialog's burn state.
 */
#include "upgrade.h"
#include "upgrade_transfer_client.h"

#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

class tst_upgrade_transfer_client : public QObject
{
    Q_OBJECT

private slots:
    void transfer_reaches_the_dialog_from_a_worker();
};

void tst_upgrade_transfer_client::transfer_reaches_the_dialog_from_a_worker()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("image.Bin");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(20000, '\x5A'));
    file.close();

    Upgrade dialog;
    dialog.set_file_chooser([&](QWidget *) { return path; });
    dialog.set_connection_check([] { return true; });
    QStringList warnings;
    dialog.set_warning_presenter([&](QWidget *, const QString &title, const QString &text) { warnings << title + text; });
    dialog.findChild<QRadioButton *>("BinFile_radioButton")->click();
    dialog.findChild<QPushButton *>("Browse_pushButton")->click();
    dialog.findChild<QPushButton *>("Burn_pushButton")->click();
    QCOMPARE(warnings, QStringList());
    upgrade_transfer_client client(dialog);

    firmware_transfer_order order;
    // Starts true, so the later check proves that cancel_requested() actually returned false.
    bool cancel_seen = true;
    int total = 0;
    QThread *worker = QThread::create([&] {
        order = client.transfer_order();
        client.set_burn_state_display(firmware_transfer_client::phase_begun, QString());
        total = client.advance_bytes_sent(10000);
        client.upgrade_process_bar_display(total);
        cancel_seen = client.cancel_requested();
        client.upgrade_process_bar_display(order.progress_maximum);
        client.set_burn_state_display(firmware_transfer_client::phase_burned, "Please Restart The Instrument");
    });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;

    QCOMPARE(order.firmware_image, QByteArray(20000, '\x5A'));
    QCOMPARE(order.image_size, 20000);
    // The expected maximum is two above the 20000-byte image size.
    QCOMPARE(order.progress_maximum, 20002);
    QCOMPARE(total, 10000);
    QVERIFY(!cancel_seen);
    auto *bar = dialog.findChild<QProgressBar *>("Upgrade_progressBar");
    QVERIFY(bar);
    // Waits with the event loop running, so the bar updates made from the worker have time to
    // reach the dialog.
    QTRY_COMPARE(bar->value(), 20002);
    QCOMPARE(bar->text(), QString("100.00%"));
    // After phase_burned is reported, the dialog is back at its idle burn state.
    QCOMPARE(dialog.current_burn_state(), int(Upgrade::burn_idle));
}

QTEST_MAIN(tst_upgrade_transfer_client)
#include "tst_upgrade_transfer_client.moc"
