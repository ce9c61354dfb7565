/*
 * Helpers shared by the data-store tests. decoder_of maps a frame_kind to the store's matching
 * decode member, decode calls that member on a built frame, and stored reads one value from the
 * flat value_blocks array. debug_log_capture installs a message handler that gathers debug lines
 * into one static list while the object lives, and restores the earlier handler and filter rules
 * when it is destroyed. status_field_checks reads each expected value straight from the frame
 * bytes in the chosen byte order and adds a failure line for every field that does not match.
 */
#ifndef STORE_TEST_SUPPORT_H
#define STORE_TEST_SUPPORT_H

#include "frame_builder.h"
#include "lock_in_data_packet_manager.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QMetaType>
#include <QStringList>
#include <QtEndian>

#include <cstring>

// Registering both enums as metatypes lets them be stored in QVariant, which QTest data columns
// need.
Q_DECLARE_METATYPE(frame_kind)
Q_DECLARE_METATYPE(reply_kind)

using frame_slot = void (lock_in_data_packet_manager::*)(const QByteArray &);

// Each frame_kind enumerator has its own case, which returns the store's decode member for that
// frame; the trailing nullptr is reached only by a value outside them.
inline frame_slot decoder_of(frame_kind kind)
{
    switch (kind) {
    case frame_kind::qk6151_serial: return &lock_in_data_packet_manager::usb_packet_analysis_60m;
    case frame_kind::qk6151_tcp: return &lock_in_data_packet_manager::ethernet_packet_analysis_60m;
    case frame_kind::qk5140d_serial: return &lock_in_data_packet_manager::usb_packet_analysis_qk5140d;
    case frame_kind::pxie_tcp: return &lock_in_data_packet_manager::ethernet_packet_analysis_pxie;
    case frame_kind::qk6160: return &lock_in_data_packet_manager::qk6160_data_packet_analysis;
    case frame_kind::qk6120: return &lock_in_data_packet_manager::qk6120_data_packet_analysis;
    }
    return nullptr;
}

inline void decode(lock_in_data_packet_manager &store, frame_kind kind, const QByteArray &block)
{
    (store.*decoder_of(kind))(block);
}

inline double stored(const lock_in_data_packet_manager &store, int block, int slot)
{
    // Blocks are laid out one after another, so block 320, slot 999 is element 320 * ring_slots +
    // 999.
    return store.value_blocks()[block * store_layout::ring_slots + slot];
}

// Collects the debug lines written while it lives; the data stream's lines, off by default, are
// turned on unless stream_lines is false.
class debug_log_capture
{
public:
    explicit debug_log_capture(bool stream_lines = true)
    {
        previous = qInstallMessageHandler(&debug_log_capture::handle);
        lines().clear();
        if (stream_lines)
            QLoggingCategory::setFilterRules(QStringLiteral("kelvara.stream.debug=true"));
    }
    ~debug_log_capture()
    {
        // An empty rule set turns the stream category back off before the earlier handler is
        // restored.
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous);
    }
    QStringList take() { const QStringList taken = lines(); lines().clear(); return taken; }

private:
    static QStringList &lines()
    {
        static QStringList captured;
        return captured;
    }
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        // Only QtDebugMsg lines are kept; other message types are dropped, not passed on to the
        // earlier handler.
        if (type == QtDebugMsg)
            lines().append(message);
    }
    QtMessageHandler previous;
};

// How a status field is read from its frame bytes.
enum class field_type { byte, flag, one_minus_byte, word16, int32, real32, real64 };

// Compares status record fields with the bytes of the frame they came from.
class status_field_checks
{
public:
    status_field_checks(const QByteArray &frame, bool little_endian) : frame(frame), little_endian(little_endian) {}

    template <typename T>
    void check(const QString &name, int offset, field_type type, T actual)
    {
        const double expected = read(offset, type);
        // Written as a negated equality so that a NaN on either side counts as a mismatch.
        if (!(double(actual) == expected))
            failures << QString("%1 at %2: %3, expected %4").arg(name).arg(offset).arg(double(actual)).arg(expected);
        ++checked;
    }

    QStringList failures;
    int checked = 0;

private:
    template <typename W>
    W word(int offset) const
    {
        W w;
        // memcpy copies the bytes without needing an aligned access; offset plus the word size
        // must lie inside the frame.
        std::memcpy(&w, frame.constData() + offset, sizeof w);
        return little_endian ? qFromLittleEndian(w) : qFromBigEndian(w);
    }

    double read(int offset, field_type type) const
    {
        const quint8 b = quint8(frame.at(offset));
        switch (type) {
        case field_type::byte: return b;
        case field_type::flag: return b != 0 ? 1 : 0;
        // The result wraps in 8 bits: byte 0 reads as 1, byte 1 as 0, byte 2 as 255.
        case field_type::one_minus_byte: return quint8(1 - b);
        case field_type::word16: return word<quint16>(offset);
        // The word is swapped as unsigned and only then reinterpreted as signed, so four 0xFF
        // bytes read as -1.
        case field_type::int32: return qint32(word<quint32>(offset));
        case field_type::real32: {
            const quint32 w = word<quint32>(offset);
            float f;
            std::memcpy(&f, &w, sizeof f);
            return f;
        }
        case field_type::real64: {
            const quint64 w = word<quint64>(offset);
            double d;
            std::memcpy(&d, &w, sizeof d);
            return d;
        }
        }
        return 0;
    }

    QByteArray frame;
    bool little_endian;
};

#endif
