/*
 * Runs the firmware upgrade dialog: it loads and checks a .Bin image, and on an accepted Start
 * stores a copy as the transfer job and emits Send_Update_Program for the transfer step. That
 * step, on another thread, reads the job under job_mutex, counts bytes through the atomic
 * bytes_sent, polls the atomic burn_state for a cancel, and reports phases through
 * set_burn_state_display, which hands each widget change to run_on_thread_of. The GUI-thread flag
 * running blocks Browse, Esc, closing and the reset on show, from an accepted Start until a phase
 * 1, 2 or 3 arrives. File choice, warnings and the connection check go through replaceable
 * function objects.
 */
#include "upgrade.h"

#include "thread_handover.h"

#include "ui_upgrade.h"

#include <QCloseEvent>
#include <QDebug>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QMutexLocker>
#include <QThread>

#include <utility>

namespace {

// Each value other than ok picks its own warning text in load_firmware_image.
enum class image_read_result { ok, missing, unreadable, empty, oversized, incomplete };

// Reads the whole file into image. The size is checked before anything is read, and a file
// that yields fewer or more bytes than it announced is refused.
image_read_result read_image_file(const QString &path, QByteArray &image)
{
    const QFileInfo info(path);
    if (!info.exists())
        return image_read_result::missing;
    if (!info.isFile())
        return image_read_result::unreadable;
    const qint64 size = info.size();
    // A zero-length file is refused here, so an accepted image is never empty.
    if (size <= 0)
        return image_read_result::empty;
    // With the 16 MiB limit, a file of 16777217 bytes is refused before it is opened.
    if (size > upgrade_limits::maximum_image_bytes)
        return image_read_result::oversized;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return image_read_result::unreadable;
    // Asking for one byte more than announced catches a file that changed since the size check.
    // With size 1000, a read of 1001 or of 999 bytes gives incomplete instead of a cut or short
    // image.
    image = file.read(size + 1);
    return image.size() == size ? image_read_result::ok : image_read_result::incomplete;
}

} // namespace

// Until set_connection_check is called, instrument_connected answers false, so every Start ends in
// the warning that no instrument is connected.
Upgrade::Upgrade(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Upgrade)
    , choose_file([](QWidget *dialog) {
        return QFileDialog::getOpenFileName(dialog, tr("Open"), QString(), tr("BIN File(*.Bin)"));
    })
    , show_warning([](QWidget *dialog, const QString &title, const QString &text) {
        QMessageBox::warning(dialog, title, text, QMessageBox::Ok, QMessageBox::NoButton);
    })
    , instrument_connected([] { return false; })
{
    ui->setupUi(this);
    setup_window_attributes();
}

Upgrade::~Upgrade()
{
    delete ui;
}

void Upgrade::set_file_chooser(file_chooser chooser)
{
    // Q_ASSERT only checks in debug builds; calling an empty std::function throws
    // std::bad_function_call.
    Q_ASSERT(chooser);
    choose_file = std::move(chooser);
}

void Upgrade::set_warning_presenter(warning_presenter presenter)
{
    Q_ASSERT(presenter);
    show_warning = std::move(presenter);
}

void Upgrade::set_connection_check(connection_check check)
{
    Q_ASSERT(check);
    instrument_connected = std::move(check);
}

void Upgrade::setup_window_attributes()
{
    setWindowIcon(QIcon(QStringLiteral(":/Company_Logo/Icon/Logo/KVA_LOGO.ico")));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowModality(Qt::ApplicationModal);
    ui->FilePath_lineEdit->setFocusPolicy(Qt::NoFocus);
}

void Upgrade::set_burn_state_display(int phase, const QString &text)
{
    // phase and text are captured by value because the caller may be the transfer thread and its
    // arguments may not outlive the call.
    run_on_thread_of(this, [this, phase, text] { show_burn_phase(phase, text); });
}

void Upgrade::set_version_and_serial_labels(const QString &version, const QString &serial_number)
{
    run_on_thread_of(this, [this, version, serial_number] {
        ui->Version_Value_label->setText(version);
        ui->Serial_Number_Value_label->setText(serial_number);
    });
}

firmware_transfer_job Upgrade::transfer_job() const
{
    QMutexLocker lock(&job_mutex);
    return job;
}

int Upgrade::current_burn_state() const
{
    return burn_state.load();
}

bool Upgrade::cancel_requested() const
{
    return burn_state.load() == burn_cancel_requested;
}

int Upgrade::advance_bytes_sent(int block_length)
{
    // fetch_add returns the total before the addition, so the block is added again for the new
    // total. With 4096 sent and a 1024-byte block, it returns 5120.
    return bytes_sent.fetch_add(block_length) + block_length;
}

int Upgrade::sent_byte_count() const
{
    return bytes_sent.load();
}

bool Upgrade::transfer_running() const
{
    return running;
}

void Upgrade::upgrade_process_bar_display(int bar_value)
{
    QProgressBar *bar = ui->Upgrade_progressBar;
    bar->setValue(bar_value);
    // The maximum is slightly above the image size, so a bar that reaches the image size stays
    // just under 100%. With maximum 100010, a value of 100000 shows 99.99%; only reporting
    // progress_maximum shows 100.00%.
    const double percent = bar_value * 100.0 / bar->maximum();
    bar->setFormat(QStringLiteral("%1%").arg(QString::number(percent, 'f', 2)));
}

void Upgrade::show_burn_phase(int phase, const QString &text)
{
    if (ui->Upgrade_Tips_label->isHidden())
        ui->Upgrade_Tips_label->show();

    switch (phase) {
    case phase_begun:
        ui->Upgrade_Tips_label->setText(tr("Do Not Disconnect"));
        ui->Burn_pushButton->setText(tr("Cancel"));
        ui->Upgrade_State_label->show();
        ui->Browse_pushButton->setEnabled(false);
        break;
    case phase_burned:
        running = false;
        burn_state = burn_idle;
        ui->Upgrade_Tips_label->setText(text);
        ui->Burn_pushButton->setText(tr("Done"));
        ui->Upgrade_State_label->hide();
        ui->Browse_pushButton->setEnabled(true);
        break;
    case phase_cancelled:
        running = false;
        // Also when the transfer ended before the operator asked (e.g. the link went away
        // between Start and the transfer): the next press must start, not cancel.
        burn_state = burn_cancel_requested;
        ui->Upgrade_Tips_label->setText(tr("The Burn Has Been Cancelled"));
        ui->Burn_pushButton->setText(tr("Start"));
        ui->Upgrade_State_label->hide();
        ui->Browse_pushButton->setEnabled(true);
        break;
    case phase_failed:
        running = false;
        // running is cleared before close(), otherwise closeEvent would ignore the close.
        burn_state = burn_failed;
        close();
        break;
    default:
        break;
    }
}

void Upgrade::on_Browse_pushButton_clicked()
{
    if (running)
        return;
    const QString chosen = choose_file(this);
    // Recorded even when empty, so cancelling the file dialog clears the choice and Start then
    // asks for a file.
    file_path = chosen;
    if (chosen.isEmpty())
        return;
    load_firmware_image(chosen);
}

void Upgrade::load_firmware_image(const QString &path)
{
    QByteArray image;
    const image_read_result result = read_image_file(path, image);
    if (result == image_read_result::ok) {
        firmware_image = image;
        ui->FilePath_lineEdit->setText(path);
        return;
    }

    // All three are cleared, so Start cannot reuse an image loaded before the failed choice.
    file_path.clear();
    firmware_image.clear();
    ui->FilePath_lineEdit->clear();
    QString problem;
    switch (result) {
    case image_read_result::missing:
        problem = tr("The Bin File Does Not Exist!");
        break;
    case image_read_result::unreadable:
        problem = tr("The Bin File Cannot Be Read!");
        break;
    case image_read_result::empty:
        problem = tr("The Bin File Is Empty!");
        break;
    case image_read_result::oversized:
        problem = tr("The Bin File Is Larger Than %1 MB!")
                      .arg(upgrade_limits::maximum_image_bytes / (1024 * 1024));
        break;
    case image_read_result::incomplete:
        problem = tr("The Bin File Could Not Be Read Completely!");
        break;
    case image_read_result::ok:
        break;
    }
    qWarning().noquote() << "Firmware image" << path << "refused:" << problem;
    warn(tr("BIN File State"), problem);
}

void Upgrade::on_Burn_pushButton_clicked()
{
    // The button's translated text serves as the marker that the last transfer succeeded.
    if (ui->Burn_pushButton->text() == tr("Done")) {
        close();
        return;
    }
    int burning = burn_burning;
    // Only a running burn is turned atomically into a cancel request, which the transfer step sees
    // through cancel_requested.
    if (burn_state.compare_exchange_strong(burning, burn_cancel_requested))
        return;
    if (running)
        return; // the cancel has been asked for; its end has not arrived yet
    if (file_path.isEmpty() || firmware_image.isEmpty()) {
        warn(tr("BIN File State"), tr("Please Open The Bin File That Will Be Burned!    "));
        return;
    }
    if (!instrument_connected()) {
        warn(tr("Instrument State"), tr("No Instrument Is Connected!"));
        return;
    }
    start_transfer();
}

void Upgrade::on_BinFile_radioButton_clicked()
{
    ui->FilePath_lineEdit->setEnabled(true);
    // Browse stays disabled while a transfer runs.
    ui->Browse_pushButton->setEnabled(!running);
}

void Upgrade::start_transfer()
{
    // running and burn_burning are set, and the job is stored, before the signal. A transfer step
    // that runs at once therefore sees a burning state and a complete job.
    running = true;
    burn_state = burn_burning;
    prepare_progress_range();
    emit Send_Update_Program();
}

void Upgrade::prepare_progress_range()
{
    const int image_size = firmware_image.size();
    // Example: a 200000-byte image gives a maximum of 200020. Below 10000 bytes the extra
    // truncates to 0, so 9999 gives 9999.
    const int progress_maximum = static_cast<int>(image_size + image_size * 0.0001);
    {
        QMutexLocker lock(&job_mutex);
        // The copy is taken under the mutex, so a concurrent transfer_job() sees either the old
        // job or the new one whole.
        job = firmware_transfer_job{firmware_image, image_size, progress_maximum};
    }
    // The counter restarts for each transfer; the step's running totals start from here.
    bytes_sent = 0;
    ui->Upgrade_progressBar->setRange(0, progress_maximum);
    upgrade_process_bar_display(0);
}

void Upgrade::reset_for_show()
{
    upgrade_process_bar_display(0);
    file_path.clear();
    ui->FilePath_lineEdit->clear();
    ui->Upgrade_State_label->hide();
    ui->Upgrade_Tips_label->hide();
    ui->Burn_pushButton->setText(tr("Start"));
    // The path field and Browse follow the radio button again after a reset.
    const bool file_choice = ui->BinFile_radioButton->isChecked();
    ui->FilePath_lineEdit->setEnabled(file_choice);
    ui->Browse_pushButton->setEnabled(file_choice);
}

void Upgrade::warn(const QString &title, const QString &text)
{
    show_warning(this, title, text);
}

void Upgrade::reject()
{
    if (running)
        return;
    QDialog::reject();
}

void Upgrade::closeEvent(QCloseEvent *event)
{
    if (running) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void Upgrade::showEvent(QShowEvent *event)
{
    // The base handler runs first; a reset happens only when no transfer is running.
    QDialog::showEvent(event);
    // A dialog hidden during a transfer comes back as it was.
    if (!running)
        reset_for_show();
}
