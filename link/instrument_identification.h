#pragma once

#include <QString>

// Turns an instrument's "*IDN?" reply into the connected model's type (the values of
// connect_instrument_type, 0 for no known instrument), its firmware version and its
// serial number. Pure functions: they read nothing but their arguments, on any thread.
class instrument_identification
{
public:
    static constexpr int model_type_count = 16;

    // The first row of the ordered model table found in the reply, case-sensitively.
    static int identify_instrument_type(const QString &reply);
    static QString extract_version(const QString &reply);
    static QString extract_serial_number(const QString &reply);

    // The model code that labels a port in the port list (" -> QK5140"); empty for
    // type 0 and unknown types.
    static QString model_suffix(int type);
    // The port name of a port list entry: the entry without its model code.
    static QString port_name_of_list_entry(const QString &entry);
};
