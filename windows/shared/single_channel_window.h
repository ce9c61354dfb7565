#ifndef SINGLE_CHANNEL_WINDOW_H
#define SINGLE_CHANNEL_WINDOW_H

#include "typed_value_entry.h"

#include <QObject>
#include <QWidget>

// What the single-channel diagram windows (QK5140, QK5230) do alike over their members of the
// same names: their destruction, the set-up of their display area, the connections of their
// data entry's display signals and the data entry of one reading. Each window names this piece a
// friend and keeps its members of these names as one-line calls into it. GUI thread only.
struct single_channel_window
{
    // First in the destructor, while every widget still exists: the settings file saved, rows
    // whose write failed written to their own files, every child's connection to the window cut.
    template <typename Window>
    static void close(Window &window)
    {
        window.save_settings_file();
        window.recording->flush_on_close();
        disconnect_child_signals(&window);
    }

    // The chart, its zero marker and the default monitors; the drag handle and the display options
    // stay hidden until the wave display switch shows them.
    template <typename Window>
    static void initialize_displays(Window &window)
    {
        window.setup_chart();
        window.create_zero_marker_button();
        window.create_default_numeric_monitors();
        window.ui->Separate->hide();
        window.ui->Display_Option->hide();
    }

    // The data entry's display signals to the window's own slots; emitted on another thread, the
    // automatic connection queues them here.
    template <typename Window>
    static void connect_status_displays(Window &window)
    {
        using w = Window;
        QObject::connect(&window, &w::Send_Chart_Range_Check_Display, &window, &w::chart_range_overload_state_display);
        QObject::connect(&window, &w::Send_Frequencystate_Display, &window, &w::frequency_state_display);
        QObject::connect(&window, &w::Send_Pll_State_Display, &window, &w::pll_state_display);
        QObject::connect(&window, &w::Send_Gain_Overload_Display, &window, &w::gain_overload_state_display);
        QObject::connect(&window, &w::Send_Input_Overload_Display, &window, &w::input_overload_state_display);
    }

    // One reading with the status bytes of the latest reply. While the wave display is off the
    // chart, the monitors and the record file stand still and the countdown keeps its value; the
    // synchronous filter and the lamps follow every reading.
    template <typename Window, typename Reading, typename Status>
    static void take_reading(Window &window, bool wave_display_on, const Reading &reading, double frequency,
                             const Status &status)
    {
        if (wave_display_on) {
            if (window.sample_countdown.keep_reading()) {
                window.append_chart_point(reading);
                window.update_numeric_monitors(reading);
                window.append_record_row(reading);
            }
            emit window.Send_Chart_Range_Check_Display(window.chart_range_exceeded());
        }
        window.switch_sync_filter_off_above_limit(frequency);
        emit window.Send_Gain_Overload_Display(status[2] != 0);
        emit window.Send_Input_Overload_Display(status[0] != 0);
        emit window.Send_Frequencystate_Display(frequency);
        emit window.Send_Pll_State_Display(status[1] != 0);
    }
};

#endif
