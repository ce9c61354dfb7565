#pragma once

// For the rule tables whose rows follow a window's status pass: frames of a model whose status
// area reports what a simulated instrument keeps (its power-on settings, and the setting lines the
// row lets it take), decoded by the data store's own decoder behind the global pointer, their ring
// slots handed to the window as the display thread hands them over. An instrument that refuses a
// choice is one that is not given the line.

#include "display_window_sinks.h"
#include "frame_builder.h"
#include "instrument_types.h"
#include "lock_in_data_packet_manager.h"
#include "lock_in_data_store_layout.h"
#include "lockin_60m_status_area.h"
#include "qk5140d_status_area.h"
#include "qk6120_status_area.h"
#include "qk6160_status_area.h"
#include "sim_command.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <memory>

class reported_settings_feed
{
public:
    // The frames of a connected `instrument_type` (a 60M, QK5140D, QK6160 or QK6120 family model).
    explicit reported_settings_feed(int instrument_type)
        : kind(kind_of(instrument_type)), qk6120(instrument_type == instrument_qk6121 || instrument_type == instrument_qk6131)
    {
        lock_in_data_packet_manager_instance = &store;
        base = frame_builder(kind).frame();
    }
    ~reported_settings_feed() { lock_in_data_packet_manager_instance = nullptr; }

    reported_settings_feed(const reported_settings_feed &) = delete;
    reported_settings_feed &operator=(const reported_settings_feed &) = delete;

    // The instrument takes the settings of `line` ("SENSD1,27", "HARMD1,1,0") and reports them.
    void take(const QString &line)
    {
        static const QRegularExpression numbered(QStringLiteral("^(\\d+),(.+)$"));
        for (const sim_command_item &item : parse_command_line(line)) {
            stored.insert(item.key(), item.value);
            // "HARM0,3": the leading number names the demodulator or output the rest is for.
            const QRegularExpressionMatch match = numbered.match(item.value);
            if (item.selector.isEmpty() && match.hasMatch())
                stored.insert(item.mnemonic + '#' + match.captured(1), match.captured(2));
            if (kind == frame_kind::qk5140d_serial)
                qk5140d.apply(item);
            else if (kind == frame_kind::qk6160)
                qk6160.apply(item);
            else if (kind == frame_kind::qk6120)
                qk6120.apply(item);
        }
    }

    // One frame decoded, its ring slots handed to `sink` and the work they queued done.
    void feed_frame(lock_in_data_sink &sink)
    {
        const int first = store.ring_write_index();
        (store.*decoder())(next_frame());
        QVector<int> entries;
        for (int i = 0, slot = first; i < layout_of(kind).records; ++i, slot = store_layout::next_ring_index(slot))
            entries << slot;
        sink.update_display_from_packet(entries);
        QCoreApplication::processEvents();
    }

    void feed_frames(lock_in_data_sink &sink, int frames)
    {
        for (int i = 0; i < frames; ++i)
            feed_frame(sink);
    }

    // Frames until `done` holds; false when it does not within `frames` frames (at least ten
    // status passes of every window).
    bool feed_until(lock_in_data_sink &sink, const std::function<bool()> &done, int frames = 24)
    {
        for (int i = 0; i < frames && !done(); ++i)
            feed_frame(sink);
        return done();
    }

private:
    static frame_kind kind_of(int type)
    {
        if (is_60m_lock_in(type))
            return frame_kind::qk6151_tcp;
        if (type == instrument_qk6160)
            return frame_kind::qk6160;
        if (type == instrument_qk5140d)
            return frame_kind::qk5140d_serial;
        return frame_kind::qk6120;
    }

    using decode = void (lock_in_data_packet_manager::*)(const QByteArray &);
    decode decoder() const
    {
        switch (kind) {
        case frame_kind::qk6151_tcp: return &lock_in_data_packet_manager::ethernet_packet_analysis_60m;
        case frame_kind::qk6160: return &lock_in_data_packet_manager::qk6160_data_packet_analysis;
        case frame_kind::qk5140d_serial: return &lock_in_data_packet_manager::usb_packet_analysis_qk5140d;
        default: return &lock_in_data_packet_manager::qk6120_data_packet_analysis;
        }
    }

    // The frame under the next sequence byte (the store drops one that repeats the last).
    QByteArray next_frame()
    {
        const frame_layout &layout = layout_of(kind);
        QByteArray frame = base;
        if (kind == frame_kind::qk6151_tcp)
            write_lockin_60m_status(frame, layout.status_ranges.constFirst().first,
                                    [this](const QString &key) { return stored.value(key); });
        else if (kind == frame_kind::qk5140d_serial)
            qk5140d.write_into(frame);
        else if (kind == frame_kind::qk6160)
            qk6160.write_into(frame);
        else
            qk6120.write_into(frame);
        frame[layout.sequence_offset] = char(++sequence);
        return frame;
    }

    const frame_kind kind;
    lock_in_data_packet_manager store;
    QByteArray base;
    QHash<QString, QString> stored;
    qk5140d_status_area qk5140d;
    qk6160_status_area qk6160;
    qk6120_status_area qk6120;
    quint8 sequence = 0;
};
