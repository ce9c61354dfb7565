/*
 * Simulates the instrument's firmware-update handshake as a stage machine. The instrument passes
 * raw input to take_image_bytes first and command lines to take_line, which move current from idle
 * through receiving, received, burning and burned, and back to idle. Every reply goes out through
 * the send_reply callback via answer, which drops only the reply whose stage matches the silent
 * switch. The burn is a single-shot timer started by STUP whose timeout runs finish_burn. reset
 * stops that timer, so a reset or a new announcement during a burn means no burn_finished.
 */
#include "sim_firmware.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// This is compared against the front of raw input, carriage return included, so a cancel sent
// while the image is expected is not swallowed as image bytes.
const QByteArray cancel_write = QByteArrayLiteral("CPLCLUP\r");
const QString cancel_command = QStringLiteral("CPLCLUP");
const QString end_command = QStringLiteral("STUP");
const QString close_command = QStringLiteral("CLUP");

const QByteArray ready_answer = QByteArrayLiteral("open flash burn\r");
const QByteArray finish_answer = QByteArrayLiteral("burn finish\r");
const QByteArray close_answer = QByteArrayLiteral("update closed\r");
const QByteArray cancel_answer = QByteArrayLiteral("update cancelled\r");

// Pairs each silent stage with its option name; silent_stage::none has no entry, so it cannot be
// chosen by name.
struct silent_stage_name
{
    sim_firmware::silent_stage stage;
    const char *name;
};

const silent_stage_name silent_stage_names_table[] = {
    {sim_firmware::silent_stage::ready, "ready"},
    {sim_firmware::silent_stage::finish, "finish"},
    {sim_firmware::silent_stage::close, "close"},
    {sim_firmware::silent_stage::cancel, "cancel"},
};

} // namespace

sim_firmware::sim_firmware(std::function<void(const QByteArray &)> reply, QObject *parent)
    : QObject(parent)
    , send_reply(std::move(reply))
    , burn_timer(this)
{
    burn_timer.setSingleShot(true);
    // Single-shot, so each STUP that starts a burn leads to exactly one finish_burn unless reset
    // stops the timer first.
    connect(&burn_timer, &QTimer::timeout, this, &sim_firmware::finish_burn);
}

sim_firmware::~sim_firmware() = default;

void sim_firmware::set_silent_stage(silent_stage mode)
{
    silent = mode;
}

void sim_firmware::set_burn_ms(int ms)
{
    // Negative durations become 0; even at 0 ms the single-shot timer fires only once control
    // returns to the event loop, never inside take_line.
    burn_ms = std::max(0, ms);
}

sim_firmware::stage sim_firmware::current_stage() const
{
    return current;
}

int sim_firmware::announced_size() const
{
    return image_size;
}

QByteArray sim_firmware::received_image() const
{
    return image;
}

int sim_firmware::take_image_bytes(const QByteArray &input)
{
    // Returning 0 lets the whole input go on to the command-line parser.
    if (current != stage::receiving || input.startsWith(cancel_write))
        return 0;
    // Takes only what the announced size still lacks: with 10 bytes announced, 7 held and a 5-byte
    // write, 3 bytes are taken and the other 2 are left to the instrument as ordinary input.
    const int taken = std::min(image_size - int(image.size()), int(input.size()));
    image.append(input.constData(), taken);
    if (image.size() == image_size)
        current = stage::received;
    return taken;
}

bool sim_firmware::take_line(const QString &line)
{
    // At most nine digits, so toInt cannot overflow; the size range itself is checked in announce.
    static const QRegularExpression announcement(QStringLiteral("^OPUP(\\d{1,9})$"));
    // Any line starting with OPUP is consumed; a malformed one ends the update under way and gets
    // no answer.
    if (line.startsWith(QLatin1String("OPUP"))) {
        const QRegularExpressionMatch match = announcement.match(line);
        if (match.hasMatch())
            announce(match.captured(1));
        else
            reset();
        return true;
    }
    // STUP and CLUP are always consumed, but each acts only in its own stage and is otherwise
    // ignored without an answer.
    if (line == end_command) {
        if (current == stage::received)
            start_burn();
        return true;
    }
    if (line == close_command) {
        if (current == stage::burned)
            close_update();
        return true;
    }
    // Outside an update CPLCLUP returns false, so the instrument handles it as its plain reset.
    if (line == cancel_command && current != stage::idle) {
        cancel_update();
        return true;
    }
    return false;
}

// The image is kept, so received_image still shows the last update after a reset.
void sim_firmware::reset()
{
    burn_timer.stop();
    current = stage::idle;
}

void sim_firmware::announce(const QString &digits)
{
    // A new announcement drops any update in progress, including a running burn.
    reset();
    const int size = digits.toInt();
    // An out-of-range size leaves the stage idle and sends no answer.
    if (size < 1 || size > max_image_bytes)
        return;
    image_size = size;
    image.clear();
    image.reserve(size);
    current = stage::receiving;
    answer(silent_stage::ready, ready_answer);
}

void sim_firmware::start_burn()
{
    current = stage::burning;
    emit burn_started();
    burn_timer.start(burn_ms);
}

void sim_firmware::finish_burn()
{
    current = stage::burned;
    answer(silent_stage::finish, finish_answer);
    // Emitted even when the finish answer is suppressed.
    emit burn_finished(image);
}

void sim_firmware::close_update()
{
    current = stage::idle;
    answer(silent_stage::close, close_answer);
}

void sim_firmware::cancel_update()
{
    reset();
    answer(silent_stage::cancel, cancel_answer);
    emit update_cancelled();
}

void sim_firmware::answer(silent_stage when, const QByteArray &text)
{
    // With silent set to none every answer is sent.
    if (silent != when)
        send_reply(text);
}

QStringList sim_firmware::silent_stage_names()
{
    QStringList names;
    for (const silent_stage_name &entry : silent_stage_names_table)
        names.append(QLatin1String(entry.name));
    return names;
}

// On an unknown name this returns false and leaves *mode untouched.
bool sim_firmware::silent_stage_from_name(const QString &name, silent_stage *mode)
{
    for (const silent_stage_name &entry : silent_stage_names_table) {
        if (name == QLatin1String(entry.name)) {
            *mode = entry.stage;
            return true;
        }
    }
    return false;
}
