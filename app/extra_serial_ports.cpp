/*
 * Takes the operator's ':'-separated port names, keeps only those that name usable terminals, and
 * appends them to link_seams' extra port list. Each name is first made into a device path. That
 * path must exist, and on Unix it must also open read-write and pass isatty. Off Unix only
 * existence is checked.
 */
#include "extra_serial_ports.h"

#include "link_seams.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The device the serial port opens for a name.
QString device_path(const QString &name)
{
    // "ttyUSB0" becomes "/dev/ttyUSB0", while "/tmp/pty" and "./pty" stay as given. "a/b" becomes
    // "/dev/a/b".
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1String("./"))
        || name.startsWith(QLatin1String("../")))
        return name;
    return QStringLiteral("/dev/") + name;
}

// Why the device is no usable terminal; empty when it is one.
QString unusable_reason(const QString &path)
{
    if (!QFileInfo::exists(path))
        return QStringLiteral("does not exist");
#ifdef Q_OS_UNIX
    // Opened as the link opens it, without becoming the program's controlling terminal.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        // errno is saved before anything else can overwrite it.
        const int error = errno;
        return QStringLiteral("cannot be opened (%1)").arg(QString::fromLocal8Bit(std::strerror(error)));
    }
    // The descriptor is closed right after the test, so the check holds nothing open.
    const bool terminal = ::isatty(descriptor) == 1;
    ::close(descriptor);
    if (!terminal)
        return QStringLiteral("is not a terminal");
#endif
    return QString();
}

} // namespace

QStringList usable_serial_ports(const QString &paths)
{
    QStringList ports;
    // "a::b:" yields a and b.
    for (const QString &name : paths.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString reason = unusable_reason(device_path(name));
        // The warning names the entry as given, not its /dev path.
        if (reason.isEmpty())
            ports.append(name);
        else
            qWarning("%s: %s %s; it is left out of the port list", extra_serial_ports_variable, qUtf8Printable(name),
                     qUtf8Printable(reason));
    }
    return ports;
}

void add_serial_ports_from_environment()
{
    if (!qEnvironmentVariableIsSet(extra_serial_ports_variable))
        return;
    // Appends to the list already set, and no duplicates are removed. A variable that is set but
    // empty re-sets the unchanged list.
    link_seams::set_extra_serial_ports(link_seams::extra_serial_ports()
                                       + usable_serial_ports(qEnvironmentVariable(extra_serial_ports_variable)));
}
