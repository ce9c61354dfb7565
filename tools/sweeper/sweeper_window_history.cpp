// The sweeper window's history list: a row per kept pass, the highlight of a pass's curves and
// the removal of passes.

#include "sweeper_window.h"

#include "ui_sweeper_window.h"

#include "save_file.h"

#include <QStringListModel>

void sweeper_window::setup_history()
{
    record_file = new SaveFile(this);
    history_model = new QStringListModel(ui->history_list);
    ui->history_list->setModel(history_model);
}

void sweeper_window::set_history_clock(std::function<QDateTime()> clock)
{
    history_clock = std::move(clock);
}

void sweeper_window::append_history_entry(const QString &text)
{
    const int row = history_model->rowCount();
    history_model->insertRows(row, 1);
    history_model->setData(history_model->index(row), text);
}

// The newest pass is being recorded while a sweep runs.
bool sweeper_window::is_running_pass(int pass) const
{
    return run_mode != 0 && pass == int(sample_records.size()) - 1;
}

void sweeper_window::remove_pass(int pass)
{
    history_model->removeRows(pass, 1);
    lock_in_chart_tools tools;
    for (chart_view_state &state : chart_states) {
        if (pass < state.graphs.size()) {
            state.chart->removeGraph(state.graphs.takeAt(pass));
            tools.replot_chart_queued(state.chart);
        }
    }
    if (pass >= 0 && std::size_t(pass) < sample_records.size())
        sample_records.erase(sample_records.begin() + pass);
}

void sweeper_window::hide_range_overload_tips()
{
    for (const chart_view_state &state : chart_states)
        emit Send_Chart_Range_Check_Display(false, state.overload_label);
}

// Both charts select the whole curve of the row's pass and nothing else.
void sweeper_window::on_history_list_clicked(QModelIndex index)
{
    const int pass = index.row();
    lock_in_chart_tools tools;
    for (chart_view_state &state : chart_states) {
        state.chart->deselectAll();
        if (pass >= 0 && pass < state.graphs.size()) {
            QCPGraph *graph = state.graphs[pass];
            graph->setSelection(QCPDataSelection(QCPDataRange(0, graph->dataCount())));
        }
        tools.replot_chart_queued(state.chart);
    }
}

// The current row's pass goes, unless it is being recorded; with the last pass the count starts
// again at 0.
void sweeper_window::on_history_clear_button_clicked()
{
    const QModelIndex current = ui->history_list->currentIndex();
    if (!current.isValid())
        return;
    const int pass = current.row();
    if (is_running_pass(pass))
        return;
    remove_pass(pass);
    if (sample_records.empty()) {
        sweep_counter = 0;
        hide_range_overload_tips();
    }
    ui->history_list->clearSelection();
}

// Every pass but a running one goes; the count falls by one for each.
void sweeper_window::on_history_clear_all_button_clicked()
{
    const int rows = history_model->rowCount();
    if (rows == 0)
        return;
    for (int pass = rows - 1; pass >= 0; --pass) {
        if (is_running_pass(pass))
            continue;
        remove_pass(pass);
        --sweep_counter;
    }
    hide_range_overload_tips();
}
