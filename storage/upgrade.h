#ifndef UPGRADE_H
#define UPGRADE_H

#include <QByteArray>
#include <QDialog>
#include <QMutex>
#include <QString>

#include <atomic>
#include <functional>

QT_BEGIN_NAMESPACE
namespace Ui {
class Upgrade;
}
QT_END_NAMESPACE

namespace upgrade_limits {
// Largest firmware image the dialog loads; larger files are refused before anything is sent.
constexpr qint64 maximum_image_bytes = 16 * 1024 * 1024;
} // namespace upgrade_limits

// What one transfer works on, taken when Start is accepted. The image is the transfer's own
// copy: nothing the dialog does afterwards changes it.
struct firmware_transfer_job
{
    QByteArray firmware_image;
    int image_size = 0;
    int progress_maximum = 0; // image size plus one ten-thousandth of it, truncated
};

// The firmware upgrade dialog. The operator picks a .Bin image, starts the transfer, follows
// it and may cancel it; the transfer itself runs on the communication thread.
//
// A transfer step uses, from its own thread:
//   transfer_job()             the image, its size and the progress maximum;
//   set_burn_state_display()   phase 0 when it begins, then exactly one of 1, 2 or 3;
//   advance_bytes_sent()       after each block, then report the total to
//                              upgrade_process_bar_display (queued), and at a successful
//                              end report progress_maximum;
//   cancel_requested()         after each block (and while it waits for the burn).
// Every Start it is asked for must end in phase 1, 2 or 3, also when it cannot run at all.
// Widgets change only on the dialog's (GUI) thread; calls from other threads are queued.
class Upgrade : public QDialog
{
    Q_OBJECT

public:
    // Values of burn_state.
    enum burn_state_code {
        burn_burning = 0,
        burn_idle = 1,
        burn_cancel_requested = 2, // stays after a cancelled transfer until the next start
        burn_failed = 3,
    };

    // Phases the transfer step reports through set_burn_state_display.
    enum burn_phase {
        phase_begun = 0,
        phase_burned = 1,
        phase_cancelled = 2,
        phase_failed = 3,
    };

    // Seams: the image file choice, the warning box and whether an instrument is connected.
    using file_chooser = std::function<QString(QWidget *parent)>;
    using warning_presenter =
        std::function<void(QWidget *parent, const QString &title, const QString &text)>;
    using connection_check = std::function<bool()>;

    explicit Upgrade(QWidget *parent = nullptr);
    ~Upgrade() override;

    // Default: the file dialog titled "Open" with the filter "BIN File(*.Bin)".
    void set_file_chooser(file_chooser chooser);
    // Default: a warning box with only an OK button.
    void set_warning_presenter(warning_presenter presenter);
    // Start refuses while this answers false; until one is set no instrument counts as connected.
    void set_connection_check(connection_check check);

    // Any thread.
    void set_burn_state_display(int phase, const QString &text);
    void set_version_and_serial_labels(const QString &version, const QString &serial_number);
    firmware_transfer_job transfer_job() const;
    int current_burn_state() const;
    bool cancel_requested() const;
    // Adds a sent block's length and returns the new total.
    int advance_bytes_sent(int block_length);
    int sent_byte_count() const;

    // GUI thread: from an accepted Start until the transfer reports its end.
    bool transfer_running() const;

signals:
    void Send_Update_Program();

public slots:
    void upgrade_process_bar_display(int bar_value);
    // Esc ends up here; refused while a transfer runs.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void on_Browse_pushButton_clicked();
    void on_Burn_pushButton_clicked();
    void on_BinFile_radioButton_clicked();

private:
    void setup_window_attributes();
    void reset_for_show();
    void prepare_progress_range();
    void start_transfer();
    void load_firmware_image(const QString &path);
    void show_burn_phase(int phase, const QString &text);
    void warn(const QString &title, const QString &text);

    std::atomic<int> burn_state{burn_idle};
    QByteArray firmware_image; // the loaded file; GUI thread only
    std::atomic<int> bytes_sent{0};
    Ui::Upgrade *ui;
    QString file_path;
    bool running = false;

    mutable QMutex job_mutex;
    firmware_transfer_job job; // guarded by job_mutex

    file_chooser choose_file;
    warning_presenter show_warning;
    connection_check instrument_connected;
};

#endif
