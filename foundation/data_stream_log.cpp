/*
 * Defines the stream category, which shows warnings and worse by default.
 */
#include "data_stream_log.h"

Q_LOGGING_CATEGORY(data_stream_log, "kelvara.stream", QtWarningMsg)
