// The Oscilloscope window's run state: Run starts and stops the display of blocks, Single takes
// the next block and then stops. The instrument keeps sending blocks either way.

#include "oscilloscope.h"

#include "ui_Oscilloscope.h"

#include "lock_in_chart_tools.h"

void Oscilloscope::on_Run_Button_clicked()
{
    apply_run_event(oscilloscope::run_event::run_pressed);
}

void Oscilloscope::on_Single_Button_clicked()
{
    apply_run_event(oscilloscope::run_event::single_pressed);
}

void Oscilloscope::finish_single_acquisition()
{
    apply_run_event(oscilloscope::run_event::block_finished);
}

void Oscilloscope::apply_run_event(oscilloscope::run_event event)
{
    run = oscilloscope::next_run_state(run, event);
    update_run_buttons();
}

void Oscilloscope::update_run_buttons()
{
    lock_in_chart_tools().set_run_single_button_icons(oscilloscope::chart_tools_run_state(run),
                                                      {ui->Run_Button, ui->Single_Button});
}
