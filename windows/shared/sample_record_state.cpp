/*
 * Sets up a sample page: the interval starts as "0.100" parsed against the window's limits, and
 * the countdown starts from that interval's decimation. create_file makes the writer before the
 * record control, because the control only receives a raw pointer to it. Interval entries are
 * parsed and applied against the same limits.
 */
#include "sample_record_state.h"

#include "save_file.h"
#include "typed_value_entry.h"

sample_record_state::sample_record_state(const sample_interval_limits &limits)
    : limits(limits), interval(parse_sample_interval(QStringLiteral("0.100"), limits))
{
    countdown.restart(interval.decimation);
}

sample_record_state::~sample_record_state() = default;

void sample_record_state::create_file(const data_record_format &format, QWidget *window, QAbstractButton *button,
                                      QTextEdit *file_name_view)
{
    save_file = std::make_unique<SaveFile>();
    file = std::make_unique<record_file_control>(format, save_file.get(), window, button, file_name_view);
}

void sample_record_state::take_interval_entry(QLineEdit *field)
{
    take_sample_interval_entry(field, limits, interval, countdown);
}
