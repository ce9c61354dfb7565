#ifndef INSTRUMENT_TYPES_H
#define INSTRUMENT_TYPES_H

#include <QMetaType>

// The connected model, as identified from the "*IDN?" reply.
enum connect_instrument_type : int {
    instrument_none = 0,
    instrument_qk5230 = 1,  // also sold as the Marbeck MBX725QT
    instrument_qk5140 = 2,
    instrument_qk5140d = 3,
    instrument_qk7210 = 4,  // also sold as the Marbeck MBX733
    instrument_qk6140 = 5,
    instrument_qk6150 = 6,
    instrument_qk6151 = 7,
    instrument_pxie = 8,    // PXIe lock-in or QK5361
    instrument_qk5371 = 9,
    instrument_qk5391 = 10,
    instrument_qk5360 = 11, // ten-channel hub
    instrument_qk6160 = 12,
    instrument_qk6120 = 13,
    instrument_qk6121 = 14,
    instrument_qk6130 = 15,
    instrument_qk6131 = 16,
};

constexpr int instrument_type_count = 17;

constexpr bool is_known_instrument_type(int type)
{
    return type > instrument_none && type < instrument_type_count;
}

// Model families.

// The QK6140, QK6150 and QK6151 (one window, up to 60 MHz).
constexpr bool is_60m_lock_in(int type)
{
    return type == instrument_qk6140 || type == instrument_qk6150 || type == instrument_qk6151;
}

// The PXIe lock-in (also the QK5361), the QK5371 and the QK5391; not the hub.
constexpr bool is_pxie_lock_in(int type)
{
    return type == instrument_pxie || type == instrument_qk5371 || type == instrument_qk5391;
}

// The QK6120, QK6121, QK6130 and QK6131 (one window, one or two groups).
constexpr bool is_qk6120_family(int type)
{
    return type == instrument_qk6120 || type == instrument_qk6121 || type == instrument_qk6130
        || type == instrument_qk6131;
}

// The models whose PID runs in the console (PID_Control_Window).
constexpr bool has_console_pid(int type)
{
    return type == instrument_qk5230 || type == instrument_qk5140 || type == instrument_qk5140d
        || is_60m_lock_in(type);
}

// The models whose PID runs in the instrument (new_pid_control_window).
constexpr bool has_instrument_pid(int type)
{
    return is_pxie_lock_in(type) || type == instrument_qk6160;
}

// The models the service button opens a bias calibration window for.
constexpr bool has_bias_calibration(int type)
{
    return is_60m_lock_in(type) || is_pxie_lock_in(type);
}

// The function the operator has chosen; carried from the launcher to both worker threads.
enum control_interface_serialnum : int {
    function_none = 0,
    function_qk6151_panel = 1,
    function_pxie_panel = 2,
    function_qk5140_panel = 3,
    function_qk5140d_panel = 4,
    function_qk7210_panel = 5,
    function_qk5230_panel = 6,
    function_qk6160_panel = 7,
    function_qk6120_panel = 8,
    function_oscilloscope = 9,
    function_spectrum = 10,
    function_pid = 11,
    function_sweeper = 12,
};

Q_DECLARE_METATYPE(connect_instrument_type)
Q_DECLARE_METATYPE(control_interface_serialnum)

#endif
