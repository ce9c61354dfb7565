#ifndef SAMPLE_RECORD_STATE_H
#define SAMPLE_RECORD_STATE_H

#include "record_file_control.h"
#include "sample_interval.h"

#include <memory>

class QAbstractButton;
class QLineEdit;
class QTextEdit;
class QWidget;
class SaveFile;

// The sample page of a multi-demodulator lock-in window (QK6160, QK6120): the sample interval
// within the window's limits (one chart sample in `decimation` ring entries, 0.1 s to start
// with), its countdown, and the record file over the window's own parentless writer. GUI thread.
struct sample_record_state
{
    explicit sample_record_state(const sample_interval_limits &limits);
    ~sample_record_state();

    sample_interval_limits limits;
    sample_interval interval;
    sample_countdown countdown;
    // The writer goes after the record control, whose recordings still write through it.
    std::unique_ptr<SaveFile> save_file;
    std::unique_ptr<record_file_control> file;

    // The writer and the record button with the file name beside it, once the form exists.
    void create_file(const data_record_format &format, QWidget *window, QAbstractButton *button,
                     QTextEdit *file_name_view);
    // A finished entry of the sample interval field: Return and leaving the field both end the
    // edit; the first call only takes the focus away, and the call that follows applies the
    // value. The field shows the interval applied; the next chart sample comes a whole new
    // interval later.
    void take_interval_entry(QLineEdit *field);
};

#endif
