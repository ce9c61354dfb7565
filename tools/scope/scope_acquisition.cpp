// The scope window's run state: Run toggles between running and stopped (and leaves a single
// shot into running), Single shows the next block and stops.

#include "scope.h"

#include "ui_scope.h"

using namespace qk6160_scope;

void scope::on_chart_run_button_clicked()
{
    apply_run_event(run_event::run_pressed);
}

void scope::on_chart_single_button_clicked()
{
    apply_run_event(run_event::single_pressed);
}

void scope::apply_run_event(run_event event)
{
    run = next_run_state(run, event);
    show_run_state(run);
}

void scope::show_run_state(int state)
{
    lock_in_chart_tools().set_run_single_button_icons(state, {ui->chart_run_button, ui->chart_single_button});
}
