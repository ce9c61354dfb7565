#ifndef FRAME_BUILDER_H
#define FRAME_BUILDER_H

#include "frame_layouts.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// Builds one binary data frame of a model with known values at the documented offsets.
// A new builder holds a distinct in-range value for every column and record, a non-zero
// slot status byte per record (where the kind has them), zero status areas (the QK6160 with
// its scale factors 2.0, 0.5 and 4.0) and sequence byte 1.
class frame_builder
{
public:
    explicit frame_builder(frame_kind kind);

    const frame_layout &layout() const;

    void set_sequence_byte(quint8 sequence);

    // The value a column carries for a record, in the data store's units. A scaled column
    // keeps the nearest raw word for the frame's current scale factor (set the factor first);
    // a per-frame column keeps one value for all records.
    void set_value(int column, int record, double value);
    double value(int column, int record) const;
    // Scaled columns: the raw word itself.
    void set_raw_value(int column, int record, qint32 raw);

    // The column whose values land in `block`, or -1.
    int column_of_block(int block) const;

    void set_slot_status(int record, quint8 status);
    quint8 slot_status(int record) const;

    // Status fields at absolute frame offsets, in the frame's byte order.
    void set_status_byte(int offset, quint8 value);
    void set_status_word16(int offset, quint16 value);
    void set_status_int32(int offset, qint32 value);
    void set_status_real32(int offset, float value);
    void set_status_real64(int offset, double value);
    // Fills every status byte with a known non-zero byte that depends on its offset, so that
    // every field of any width holds a distinct, finite value.
    void fill_status_pattern();
    static quint8 status_pattern_byte(int offset);

    QByteArray frame() const;

private:
    template <typename T>
    void put(int offset, T value);
    template <typename T>
    T get(int offset) const;

    int element_offset(int column, int record) const;
    double scale_of(const frame_column_layout &column) const;
    double default_value(int column, int record) const;

    const frame_layout &format;
    QByteArray bytes;
};

// Builds one text data reply (the comma-joined text the console's decoder receives) with
// known field values; integer fields hold whole numbers.
class reply_builder
{
public:
    explicit reply_builder(reply_kind kind);

    const reply_layout &layout() const;
    void set_field(int field, double value);
    double field(int field) const;
    // The field that lands in `block`, or -1.
    int field_of_block(int block) const;
    QString text() const;

private:
    const reply_layout &format;
    QVector<double> values;
};

// The bias table text: each entry followed by ",".
QString bias_table_text(const QVector<uint> &entries);

#endif
