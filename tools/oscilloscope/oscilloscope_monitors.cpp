// The Oscilloscope window's measurement monitors below the chart: the chooser behind New, the
// monitor boxes flowing in rows across the area, and their values from each drawn block.

#include "oscilloscope.h"

#include "ui_Oscilloscope.h"

#include "measurement_window.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include <cmath>

namespace {

// One count for every Mean monitor of every oscilloscope window: the bias search takes every
// second Mean that is a number.
int mean_evaluations = 0;
constexpr int mean_emission_pace = 2;

} // namespace

void Oscilloscope::on_New_clicked()
{
    auto *chooser = new Measurement_Window(this);
    chooser->show();
    const QRect around = parent_widget ? parent_widget->geometry() : geometry();
    chooser->move((around.left() + around.right()) / 2 - (chooser->width() - 1) / 2,
                  (around.top() + around.bottom()) / 2 - (chooser->height() - 1) / 2);
    connect(chooser, &Measurement_Window::Send_Measurement_Mode, this,
            &Oscilloscope::new_create_measurement_monitor);
}

int Oscilloscope::measure_area_width() const
{
    return ui->scrollArea->width() + 2;
}

bool Oscilloscope::has_measurement_monitors() const
{
    return last_monitor && last_monitor->index >= 0;
}

void Oscilloscope::new_create_measurement_monitor(measurement_mode_enum mode)
{
    lock_in_numeric_monitor_tools tools;
    measure_monitor_node *node = tools.create_measure_monitor_panel(quint32(mode), ui->Measure_Widget);
    node->name->setText(oscilloscope::monitor_title(mode));
    const QPoint place = oscilloscope::next_monitor_position(QPoint(last_monitor->x, last_monitor->y),
                                                             measure_area_width());
    node->x = place.x();
    node->y = place.y();
    node->panel->move(place);
    connect(node->close, &QPushButton::clicked, this, &Oscilloscope::close_measurement_widget);
    last_monitor = tools.append_measure_monitor_node(node, last_monitor);
    place_new_button();
}

void Oscilloscope::place_new_button()
{
    const oscilloscope::new_button_place place =
        oscilloscope::new_button_place_after(QPoint(last_monitor->x, last_monitor->y), measure_area_width());
    ui->New->move(place.position);
    if (place.needed_height) {
        measure_area_height = *place.needed_height;
        ui->Measure_Widget->setMinimumHeight(measure_area_height);
    }
}

// The panel is hidden at once and deleted later, so a close from its own button is safe.
void Oscilloscope::close_measurement_widget()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    last_monitor = lock_in_numeric_monitor_tools().delete_measure_monitor_node(button, last_monitor);
    if (!has_measurement_monitors())
        ui->New->move(15, 10);
    else
        relayout_measurement_monitors();
}

void Oscilloscope::relayout_measurement_monitors()
{
    if (!has_measurement_monitors())
        return;
    const int width = measure_area_width();
    for (measure_monitor_node *node = monitor_head->next; node; node = node->next) {
        const QPoint place = oscilloscope::next_monitor_position(QPoint(node->previous->x, node->previous->y), width);
        node->x = place.x();
        node->y = place.y();
        node->panel->move(place);
    }
    place_new_button();
}

// Over the usable samples of the block, from the last monitor created to the first. A block of
// 12 samples or fewer is not measured.
void Oscilloscope::update_measurement_monitors(const QVector<double> &samples)
{
    if (run == oscilloscope::stopped || !has_measurement_monitors())
        return;
    const int first = oscilloscope::block_margin;
    const int n = int(samples.size()) - 2 * oscilloscope::block_margin;
    if (n <= 0)
        return;
    const oscilloscope::block_statistics statistics = oscilloscope::statistics_of_block(samples, first, n);
    oscilloscope::time_measurements times{0.0, 0.0, 0.0};
    bool times_taken = false;
    for (measure_monitor_node *node = last_monitor; node && node->index >= 0; node = node->previous) {
        const int mode = int(node->type);
        if (mode <= Mode_Pulse_Width && !times_taken) {
            const double level = double(trigger_level * level_unit);
            times = oscilloscope::time_measurements_of_block(samples, first, n, level,
                                                             1.0 / (double(sample_interval) * sample_period));
            times_taken = true;
        }
        const std::optional<QString> text = oscilloscope::monitor_value_text(mode, statistics, times);
        if (!text)
            continue;
        node->value->setText(*text);
        if (mode == Mode_Frequency)
            node->name->setText(oscilloscope::monitor_title(mode));
        if (mode == Mode_Mean && ++mean_evaluations >= mean_emission_pace) {
            mean_evaluations = 0;
            // The bias search steers by it: a block holding a NaN or an infinity sends nothing.
            if (std::isfinite(statistics.mean))
                emit Send_Oscilloscope_Mean_Value(statistics.mean);
        }
    }
}
