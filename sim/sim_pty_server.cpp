/*
 * Serves the simulated instrument over a POSIX pseudo-terminal. open() creates the master/slave
 * pair, keeps the slave open in raw mode and watches the non-blocking master with Qt socket
 * notifiers. Bytes read from the master go to instrument.receive, and replies from the transmit
 * signal are queued in pending_output and written as far as the master takes them, with the write
 * notifier resuming the rest. While the instrument floods, the queue is refilled with flood chunks
 * whenever it empties. close_terminal tears everything down and is the shared path of failure,
 * hang-up and destruction.
 */
#include "sim_pty_server.h"

#include "simulated_instrument.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

sim_pty_server::sim_pty_server(simulated_instrument &instrument, QObject *parent)
    : QObject(parent)
    , instrument(instrument)
{
    // These connections exist before open(); send and the flooding lambda check master_fd
    // themselves, so signals arriving with no terminal open are dropped.
    connect(&instrument, &simulated_instrument::transmit, this, &sim_pty_server::send);
    connect(&instrument, &simulated_instrument::hang_up, this, &sim_pty_server::hang_up);
    connect(&instrument, &simulated_instrument::flooding_changed, this, [this] {
        if (master_fd >= 0)
            write_pending();
    });
}

sim_pty_server::~sim_pty_server()
{
    close_terminal();
}

// Closing first lets open() be called again for a fresh pair with a new path; every failing step
// goes through fail(), which leaves both descriptors at -1.
bool sim_pty_server::open()
{
    close_terminal();
    master_fd = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_fd < 0) {
        fail(QStringLiteral("posix_openpt"));
        return false;
    }
    char name[128];
    // ptsname_r writes the slave's path into name; a path longer than the buffer makes it fail.
    if (::grantpt(master_fd) != 0 || ::unlockpt(master_fd) != 0 || ::ptsname_r(master_fd, name, sizeof name) != 0) {
        fail(QStringLiteral("pseudo-terminal set-up"));
        return false;
    }
    ::fcntl(master_fd, F_SETFL, ::fcntl(master_fd, F_GETFL) | O_NONBLOCK);

    // Keeping the slave open here keeps the terminal alive while the console closes its side, and
    // cfmakeraw turns off echo and line editing so bytes such as '\r' pass unchanged.
    slave_fd = ::open(name, O_RDWR | O_NOCTTY);
    termios settings;
    if (slave_fd < 0 || ::tcgetattr(slave_fd, &settings) != 0) {
        fail(QString::fromLocal8Bit(name));
        return false;
    }
    ::cfmakeraw(&settings);
    ::tcsetattr(slave_fd, TCSANOW, &settings);

    path = QString::fromLocal8Bit(name);
    read_notifier = std::make_unique<QSocketNotifier>(master_fd, QSocketNotifier::Read, this);
    connect(read_notifier.get(), &QSocketNotifier::activated, this, &sim_pty_server::read_master);
    write_notifier = std::make_unique<QSocketNotifier>(master_fd, QSocketNotifier::Write, this);
    // Starts disabled because a writable descriptor would fire constantly; it is enabled only
    // while output waits on a full terminal.
    write_notifier->setEnabled(false);
    connect(write_notifier.get(), &QSocketNotifier::activated, this, &sim_pty_server::write_pending);
    return true;
}

QString sim_pty_server::slave_path() const
{
    return path;
}

QString sim_pty_server::error_text() const
{
    return error;
}

void sim_pty_server::fail(const QString &what)
{
    // errno is read before close_terminal runs, since its close calls could change it.
    error = what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    close_terminal();
}

// Notifiers are destroyed before the descriptors they watch are closed. The error text is kept, so
// error_text() still explains a failed open().
void sim_pty_server::close_terminal()
{
    read_notifier.reset();
    write_notifier.reset();
    if (slave_fd >= 0)
        ::close(slave_fd);
    if (master_fd >= 0)
        ::close(master_fd);
    slave_fd = master_fd = -1;
    path.clear();
    pending_output.clear();
}

// Afterwards send ignores output because master_fd is -1, until open() makes a new terminal.
void sim_pty_server::hang_up()
{
    close_terminal();
    instrument.reset_connection();
}

// Drains the master until EAGAIN, passing each chunk of up to 4096 bytes to the instrument; EINTR
// retries, while end of file or any other error disables the read notifier.
void sim_pty_server::read_master()
{
    char chunk[4096];
    for (;;) {
        const ssize_t count = ::read(master_fd, chunk, sizeof chunk);
        if (count > 0) {
            instrument.receive(QByteArray(chunk, int(count)));
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno == EAGAIN)
            return;
        // The terminal has failed; stop watching it rather than spin on the error.
        read_notifier->setEnabled(false);
        return;
    }
}

void sim_pty_server::send(const QByteArray &bytes)
{
    if (master_fd < 0)
        return;
    pending_output.append(bytes);
    write_pending();
}

// A flooding instrument writes until the terminal takes no more, and goes on when it can.
void sim_pty_server::write_pending()
{
    for (;;) {
        // The flood refill happens only on an empty queue, so replies already queued go out first.
        if (pending_output.isEmpty() && instrument.is_flooding())
            pending_output = simulated_instrument::flood_chunk();
        if (pending_output.isEmpty())
            break;
        const ssize_t count = ::write(master_fd, pending_output.constData(), size_t(pending_output.size()));
        if (count > 0) {
            // A partial write removes just the bytes that left; the rest waits for the next pass.
            pending_output.remove(0, int(count));
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else if (count < 0 && errno == EAGAIN) {
            write_notifier->setEnabled(true);
            return;
        } else {
            pending_output.clear();
            break;   // the terminal has failed: nothing more goes out
        }
    }
    // Reached once nothing is left to write, so the notifier no longer fires on a writable
    // terminal.
    write_notifier->setEnabled(false);
}
