#ifndef AUXILIARY_FUNCTION_DISPLAY_PROCESSER_H
#define AUXILIARY_FUNCTION_DISPLAY_PROCESSER_H

#include "display_context.h"
#include "display_window_sinks.h"

#include <QObject>

struct function_buffer;

// The display steps of the function windows: oscilloscope and spectrum segments, the QK6160's
// converter blocks, the newest PID entry and the sweeper's readings.
class auxiliary_function_display_processer : public QObject
{
    Q_OBJECT

public:
    explicit auxiliary_function_display_processer(const display_context &context);

    // Display modes 9 and 10: the QK6160's scope and fft windows, else the oscilloscope and
    // the frequency analyser.
    void show_waveform();
    void show_spectrum();

    void show_oscilloscope();
    void show_frequency_analyser();
    void show_scope();
    void show_fft();
    void show_pid();
    void show_sweeper();

private:
    // Copies the segment at the buffer's read index, if the decoders have written past it,
    // and moves the read index on by one segment.
    static bool take_segment(function_buffer &buffer, QVector<double> &samples);
    // Copies the converter block at the read block index, if one is pending, and moves on.
    bool take_converter_block(scope_channel_buffers &channels, scope_source_scale_row &scales) const;
    // The connected model's input overload flag for the sweeper; for the QK6160 also the OR of
    // its two channels' flags in qk6160_overload.
    quint8 sweeper_input_overload(quint8 &qk6160_overload) const;
    void wait_for_ticks(int display_timing::*ticks);

    display_context context;
    qint64 step_mark = 0;
    quint8 oscilloscope_passes = 0;
    quint8 spectrum_passes = 0;
};

#endif
