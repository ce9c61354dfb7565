// The scope window's measurement monitors on the Measure page: the chooser behind New, the
// panels newest first under the head, and their values from channel 1 of each drawn block.

#include "scope.h"

#include "ui_scope.h"

#include "lock_in_component_tools.h"

#include <QLabel>
#include <QPushButton>

using namespace qk6160_scope;

// The chooser opens centred on the main window.
void scope::on_new_button_clicked()
{
    auto *chooser = new Measurement_Window(this);
    chooser->show();
    const QRect around = parent_widget ? parent_widget->geometry() : geometry();
    const QRect own = chooser->geometry();
    chooser->move((around.left() + around.right()) / 2 - (own.right() - own.left()) / 2,
                  (around.top() + around.bottom()) / 2 - (own.bottom() - own.top()) / 2);
    connect(chooser, &Measurement_Window::Send_Measurement_Mode, this, &scope::new_create_measure_monitor_slot);
}

void scope::new_create_measure_monitor_slot(measurement_mode_enum measure_mode)
{
    lock_in_numeric_monitor_tools tools;
    measure_monitor_node *node = tools.create_measure_monitor_panel(quint32(monitor_kind(measure_mode)),
                                                                    ui->measure_widget);
    last_monitor = tools.append_measure_monitor_node(node, last_monitor);
    layout_measure_monitors();
    node->panel->show();
    connect(node->close, &QPushButton::clicked, this, &scope::measure_numeric_monitor_delte_slot);
}

// The panel is hidden at once and deleted later, so a close from its own button is safe.
void scope::measure_numeric_monitor_delte_slot()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    last_monitor = lock_in_numeric_monitor_tools().delete_measure_monitor_node(button, last_monitor);
    layout_measure_monitors();
}

// The panels from the oldest, 35 pixels apart, New below the newest; the page grows to hold them.
void scope::layout_measure_monitors()
{
    const int needed = lock_in_numeric_monitor_tools().layout_measure_monitor_nodes(ui->new_button, last_monitor);
    if (needed > 0)
        ui->measure_widget->setMinimumHeight(needed);
}

// The values of one block, newest panel first; a panel beyond the list gets none.
void scope::adc_numeric_display_slot(QList<qreal> numeric_display_list)
{
    lock_in_component_tools tools;
    int next = 0;
    for (const measure_monitor_node *node = last_monitor; node && node != monitor_head.get(); node = node->previous) {
        if (!is_measurement_kind(int(node->type)))
            continue;
        if (next >= numeric_display_list.size())
            return;
        tools.adc_numeric_value_display(numeric_display_list[next++], measurement_unit(int(node->type)),
                                        node->value);
    }
}
