// The scope window's measurement monitors on the Measure page: the chooser behind New, the
// panels newest first, and their values from channel 1 of each drawn block.

#include "scope.h"

#include "ui_scope.h"

void scope::on_new_button_clicked()
{
}

void scope::new_create_measure_monitor_slot(measurement_mode_enum)
{
}

void scope::measure_numeric_monitor_delte_slot()
{
}

void scope::adc_numeric_display_slot(QList<qreal>)
{
}
