#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QSocketNotifier;
class simulated_instrument;

// Serves the instrument on a pseudo-terminal, which the console opens as a serial port.
// The server keeps the terminal's slave side open itself, in raw mode, so that the
// console can open and close it as often as it likes.
class sim_pty_server : public QObject
{
    Q_OBJECT

public:
    explicit sim_pty_server(simulated_instrument &instrument, QObject *parent = nullptr);
    ~sim_pty_server() override;

    bool open();
    // The path the console opens, such as "/dev/pts/3"; empty until open() succeeded.
    QString slave_path() const;
    QString error_text() const;
    // The terminal goes away as an unplugged device does: the console's port is hung up. The
    // server serves no more until it is opened again.
    void hang_up();

private:
    void fail(const QString &what);
    void close_terminal();
    void read_master();
    void send(const QByteArray &bytes);
    void write_pending();

    simulated_instrument &instrument;
    int master_fd = -1;
    int slave_fd = -1;
    QString path;
    QString error;
    std::unique_ptr<QSocketNotifier> read_notifier;
    std::unique_ptr<QSocketNotifier> write_notifier;
    QByteArray pending_output;
};
