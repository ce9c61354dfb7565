#ifndef DATA_STREAM_LOG_H
#define DATA_STREAM_LOG_H

#include <QLoggingCategory>

// Debug lines about the instruments' data streams: sequence gaps between frames, chunk streams
// that do not parse. Off by default, so that a garbled stream does not flood the log; the rule
// "kelvara.stream.debug=true" (QT_LOGGING_RULES) turns them on.
Q_DECLARE_LOGGING_CATEGORY(data_stream_log)

#endif
