#pragma once

#include "sim_command.h"
#include "sim_firmware.h"
#include "sim_models.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QRandomGenerator>
#include <QTimer>

#include <atomic>
#include <deque>
#include <functional>

// Which link the instrument is served on; frames differ between the two.
enum class sim_link { serial, tcp };

// How the instrument answers "*IDN?": with its model's identification, not at all, or
// with an identification of no model the console knows.
enum class sim_identification { model, none, unknown_model };

// The instrument behind the simulated link: it reads "\r"-terminated command lines of
// ";"-separated items, keeps a value per mnemonic (a setting stores it, a query returns
// it, a query of a mnemonic never set answers "0"), answers "*IDN?" with the model's
// identification and each query with one "\r"-terminated line, and takes "CPLCLUP"
// without a reply. It also serves the firmware update handshake (sim_firmware), whose image
// bytes bypass the line reader. Every line it takes is announced by line_received. Bytes come in through receive() and go out through transmit(), one
// signal per write. It lives on one thread (the one that runs its transport); only the
// fault switches may be set from any thread.
class simulated_instrument : public QObject
{
    Q_OBJECT

public:
    // Answers a query in place of the stored value, with bytes sent as they are (no
    // "\r" added; empty bytes send nothing): the hook through which a model's data
    // query is served with frames.
    using query_handler = std::function<QByteArray(const sim_command_item &query, sim_link link)>;

    static constexpr int max_line_length = 65536;     // a longer line is dropped
    static constexpr int max_stored_values = 4096;    // settings of further mnemonics are dropped
    static constexpr int split_pause_ms = 20;         // between the two writes of a split reply

    simulated_instrument(const sim_model &model, sim_link link, QObject *parent = nullptr);
    ~simulated_instrument() override;

    const sim_model &model() const;
    sim_link link() const;

    // Set before the instrument serves, or on its own thread.
    void set_query_handler(const QString &mnemonic, query_handler handler);
    // Answers every query that has no handler of its own, in place of the stored value.
    void set_default_query_handler(query_handler handler);
    QString stored_value(const QString &key) const;
    // The firmware update handshake and its fault switches.
    sim_firmware &firmware();

    // Fault switches.
    void set_silent(bool on);             // no replies at all (settings are still stored)
    void set_identification(sim_identification mode);
    void set_reply_delay_ms(int ms);      // each reply leaves this long after its line came in
    void set_split_replies(bool on);      // each reply leaves in two writes, split_pause_ms apart
    void set_merge_replies(bool on);      // a reply is held back and leaves with the next one, in one write
    void set_garbage(bool on);            // every reply byte but "\r" is replaced by a random one
    // Late replies: while on, replies are held back; switching it off sends them at once, in
    // order: replies that come after the asker has given up waiting.
    void set_late_replies(bool on);
    // The instrument hangs up (hang_up) right after its "*IDN?" reply has left.
    void set_hang_up_after_identification(bool on);
    // Flooding: the instrument answers nothing and its transport sends flood_chunk after
    // flood_chunk without pause, as fast as the other side takes them.
    void set_flooding(bool on);
    bool is_flooding() const;
    static QByteArray flood_chunk();

public slots:
    void receive(const QByteArray &bytes);
    // A setting the instrument changes by itself ("GAIN3", or several joined by ";"): stored
    // as if it had been sent, with no reply and no line announced. Its thread.
    void change_setting(const QString &items);
    // The peer has gone: drops the partial line and every reply not yet sent.
    void reset_connection();

signals:
    void transmit(const QByteArray &bytes);
    // A command line as taken (without its "\r"), before it is answered.
    void line_received(const QString &line);
    // The instrument ends the connection: the server closes its side of the link.
    void hang_up();
    void flooding_changed(bool on);

private:
    struct pending_write
    {
        qint64 due_ms;
        QByteArray bytes;
        bool hang_up_after = false;
    };

    void process_line(QByteArray line);
    QByteArray answer(const sim_command_item &query) const;
    QByteArray identification_reply() const;
    void store(const sim_command_item &setting);
    void store_value(const QString &key, const QString &value);
    void send_replies(const QVector<QByteArray> &replies, bool then_hang_up = false);
    QByteArray scrambled(const QByteArray &reply);
    void schedule(const QByteArray &bytes, qint64 due_ms, bool hang_up_after = false);
    void write_due();

    const sim_model instrument_model;
    const sim_link served_link;
    QHash<QString, QString> values;
    QHash<QString, query_handler> query_handlers;
    query_handler default_query_handler;

    std::atomic<bool> silent{false};
    std::atomic<sim_identification> identification{sim_identification::model};
    std::atomic<int> reply_delay_ms{0};
    std::atomic<bool> split_replies{false};
    std::atomic<bool> merge_replies{false};
    std::atomic<bool> garbage{false};
    std::atomic<bool> late_replies{false};
    std::atomic<bool> hang_up_after_identification{false};
    std::atomic<bool> flooding{false};

    QByteArray input;
    QVector<QByteArray> late_reply_queue;
    QByteArray held_reply;
    bool holding_reply = false;
    std::deque<pending_write> pending_writes;
    qint64 last_due_ms = 0;
    QElapsedTimer clock;
    QTimer write_timer;
    QRandomGenerator garbage_generator;
    sim_firmware firmware_update;
};
