#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <functional>

// The firmware update handshake of the simulated instrument:
//   "OPUP<n>\r"  announces an image of n bytes (plain decimal digits, 1 to max_image_bytes);
//                answered "open flash burn\r", after which the next n bytes are the image
//   image bytes  counted and kept whatever they hold ("\r" included); a write that starts
//                with "CPLCLUP\r" is the cancel command, not image
//   "STUP\r"     the image is complete: the burn runs and "burn finish\r" follows it
//   "CLUP\r"     closes a finished update; answered "update closed\r"
//   "CPLCLUP\r"  cancels the update under way; answered "update cancelled\r" (outside an
//                update it is the plain connection reset: no answer)
// A malformed announcement, a "STUP" before the image is complete and a "CLUP" before the
// burn has finished get no answer. Lives on the instrument's thread; the fault switches may
// be set from any thread.
class sim_firmware : public QObject
{
    Q_OBJECT

public:
    enum class stage { idle, receiving, received, burning, burned };
    // The stage at which the instrument stops answering (the update itself goes on).
    enum class silent_stage { none, ready, finish, close, cancel };

    static constexpr int max_image_bytes = 16 * 1024 * 1024;

    // reply sends an answer the way the instrument sends its replies.
    explicit sim_firmware(std::function<void(const QByteArray &)> reply, QObject *parent = nullptr);
    ~sim_firmware() override;

    // Fault switches.
    void set_silent_stage(silent_stage mode);
    void set_burn_ms(int ms);   // from "STUP" to "burn finish"; 0 answers at once

    stage current_stage() const;
    int announced_size() const;
    // The image bytes taken by the current or last update.
    QByteArray received_image() const;

    // Hooks of the instrument's input. take_image_bytes: how many bytes at the front of
    // input belong to the image (0 outside the image). take_line: whether a command line
    // was a firmware command, which then goes no further.
    int take_image_bytes(const QByteArray &input);
    bool take_line(const QString &line);
    // The peer has gone: the update under way ends.
    void reset();

    // The silent stages by name ("ready", "finish", "close", "cancel"), for the program's options.
    static QStringList silent_stage_names();
    static bool silent_stage_from_name(const QString &name, silent_stage *mode);

signals:
    void burn_started();
    // After the burn, whether "burn finish" is answered or not.
    void burn_finished(const QByteArray &image);
    void update_cancelled();

private:
    void announce(const QString &digits);
    void start_burn();
    void finish_burn();
    void close_update();
    void cancel_update();
    void answer(silent_stage when, const QByteArray &text);

    std::function<void(const QByteArray &)> send_reply;
    std::atomic<silent_stage> silent{silent_stage::none};
    std::atomic<int> burn_ms{0};
    stage current = stage::idle;
    int image_size = 0;
    QByteArray image;
    QTimer burn_timer;
};
