// The sweeper window's two charts: set-up, passes and their points, display classes, ranges,
// read-outs and the second chart.

#include "sweeper_window.h"

#include "ui_sweeper_window.h"

#include "kelvara_chart_axis_painter.h"
#include "lock_in_windows_auxiliary_tools.h"
#include "ring_slot_values.h"
#include "sweeper_name_tables.h"

#include <QComboBox>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// The sweeper window's two charts draw one graph per sweep pass, and each pass also keeps a sample
// record whose columns let its curve be redrawn for any display class. A new pass greys the
// previous curve, adds a blue graph to both charts, appends an empty record and writes a history
// row. record_sweep_point then reads one ring slot and feeds each chart's newest graph and the
// newest record. refresh_chart_for_class rebuilds the curves from the records when a class or the
// coordinate mode changes, and auto_range_chart refits the axes of a chart in automatic zoom;
// graphs and records are paired by index, oldest first.
const QColor newest_pen_colour(79, 104, 211);
const QColor older_pen_colour(150, 150, 150);
const QColor selection_colour(102, 47, 147);

} // namespace

// Routes the window's own chart signals to its chart slots; with Qt's automatic connection type an
// emit on the GUI thread runs the slot at once.
void sweeper_window::connect_internal_signals()
{
    connect(this, &sweeper_window::Send_Chart_Range_Check_Display, this,
            &sweeper_window::chart_range_overload_state_display);
    connect(this, &sweeper_window::Send_Chart_Flush_Vale_Display, this,
            &sweeper_window::sweeper_chart_class_value_display_handle);
    connect(this, &sweeper_window::Send_Sweeper_New_Chart_Create, this,
            &sweeper_window::sweeper_new_sweeper_graph_create);
    connect(this, &sweeper_window::send_chart_intput_state_signal, this,
            &sweeper_window::sweeper_chart_intput_state_display_slot);
    connect(this, &sweeper_window::send_chart_display_signal, this, &sweeper_window::sweeper_chart_display_slot);
}

void sweeper_window::setup_chart(chart_view_state &state, const QColor &colour, const QColor &band)
{
    QCustomPlot *chart = state.chart;
    // Starts in value-axis zoom, so auto_range is false and no fit runs before the first pass.
    set_zoom_mode(state, chart_range_value_axis);
    chart->xAxis->setRange(-10, 10);
    chart->yAxis->setRange(-1, 1);
    for (QCPAxis *axis : {chart->xAxis, chart->yAxis}) {
        style_chart_axis(axis);
        axis->setSelectedTickLabelFont(axis->tickLabelFont());
    }
    // QCustomPlot's "g" general format with "b" for beautiful powers and "c" for a cross as the
    // multiplication sign.
    chart->yAxis->setNumberFormat(QStringLiteral("gbc"));
    chart->legend->setVisible(false);
    chart->xAxis2->setVisible(false);
    chart->yAxis2->setVisible(false);
    apply_coordinate_mode(state);
    chart->axisRect()->setMinimumMargins(QMargins(0, 0, 0, 0));
    chart->plotLayout()->setMargins(QMargins(-10, -10, -10, -10));
    chart->plotLayout()->setMinimumMargins(QMargins(-10, -10, -10, -10));

    // The left 85 pixels of the plot fade from the chart's colour into white.
    const int height = chart->height() + 1;
    QLinearGradient background(0, height, 85, height);
    background.setColorAt(0, band);
    background.setColorAt(1, Qt::white);
    chart->axisRect()->setBackground(QBrush(background));

    set_tick_label_unit(chart->xAxis, QStringLiteral("Hz"));
    set_tick_label_unit(chart->yAxis, QStringLiteral("V"));
    connect(chart, &QCustomPlot::mousePress, this, &sweeper_window::sweeper_chart_mouse_press_handle);
    // The label starts hidden so that check_chart_ranges, which compares against isHidden, signals
    // the first overload.
    state.zero_marker = create_chart_zero_marker(QStringLiteral("OSC"), chart, colour);
    state.zero_marker->show();
    state.overload_label->hide();
}

void sweeper_window::apply_dual_chart()
{
    // The button names what the next click does: "Disable" while the second chart shows.
    ui->sweeper_chart_2->setVisible(dual_chart);
    ui->sweeper_separate_channel->setVisible(dual_chart);
    ui->dual_chart_button->setText(dual_chart ? QStringLiteral("Disable") : QStringLiteral("Enable"));
}

void sweeper_window::on_dual_chart_button_clicked()
{
    dual_chart = !dual_chart;
    apply_dual_chart();
}

// Both axes of a chart share one ticker, logarithmic or ordinary.
void sweeper_window::apply_coordinate_mode(chart_view_state &state)
{
    QCustomPlot *chart = state.chart;
    const bool log = state.log_scale != 0;
    // One ticker object serves both axes, so the tick count set below applies to both; the log
    // ticker keeps its own default count.
    QSharedPointer<QCPAxisTicker> ticker = log ? QSharedPointer<QCPAxisTicker>(new QCPAxisTickerLog)
                                               : QSharedPointer<QCPAxisTicker>(new QCPAxisTicker);
    for (QCPAxis *axis : {chart->xAxis, chart->yAxis}) {
        axis->setScaleType(log ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
        axis->setTicker(ticker);
    }
    if (!log)
        ticker->setTickCount(10);
}

void sweeper_window::on_coordinate_mode_combox_currentIndexChanged(int index)
{
    // The combo index is stored as log_scale for both charts: 0 is linear, any other index
    // logarithmic.
    for (chart_view_state &state : chart_states) {
        state.log_scale = index;
        apply_coordinate_mode(state);
        refresh_chart_for_class(state);
    }
}

void sweeper_window::set_zoom_mode(chart_view_state &state, quint32 mode)
{
    // Only the automatic mode fits and replots at once; the other modes leave the current range in
    // place.
    state.auto_range = mode == chart_range_automatic;
    lock_in_chart_tools().set_chart_zoom_buttons(mode, chart_axis_pair{state.chart->xAxis, state.chart->yAxis},
                                                 state.chart, state.zoom_buttons);
    if (state.auto_range) {
        auto_range_chart(state);
        lock_in_chart_tools().replot_chart_queued(state.chart);
    }
}

void sweeper_window::on_sweeper_chart_vertical_button_clicked()
{
    set_zoom_mode(chart_states[0], chart_range_value_axis);
}

void sweeper_window::on_sweeper_chart_horizontal_button_clicked()
{
    set_zoom_mode(chart_states[0], chart_range_key_axis);
}

void sweeper_window::on_sweeper_chart_auto_button_clicked()
{
    set_zoom_mode(chart_states[0], chart_range_automatic);
}

void sweeper_window::on_sweeper_chart_2_vertical_button_clicked()
{
    set_zoom_mode(chart_states[1], chart_range_value_axis);
}

void sweeper_window::on_sweeper_chart_2_horizontal_button_clicked()
{
    set_zoom_mode(chart_states[1], chart_range_key_axis);
}

void sweeper_window::on_sweeper_chart_2_auto_button_clicked()
{
    set_zoom_mode(chart_states[1], chart_range_automatic);
}

void sweeper_window::sweeper_chart_mouse_press_handle(QMouseEvent *)
{
    lock_in_windows_auxiliary_tools().post_centre_press(this);
}

// A name of no class keeps the chart's class; either way the chart is drawn again.
void sweeper_window::on_sweeper_chart_display_class_currentIndexChanged(QString arg1)
{
    if (const std::optional<int> code = sweeper::display_class_code(arg1))
        chart_states[0].display_class = *code;
    refresh_chart_for_class(chart_states[0]);
}

void sweeper_window::on_sweeper_chart_2_display_class_currentIndexChanged(QString arg1)
{
    if (const std::optional<int> code = sweeper::display_class_code(arg1))
        chart_states[1].display_class = *code;
    refresh_chart_for_class(chart_states[1]);
}

// Both combos were refilled: each chart takes the class of its first entry.
void sweeper_window::take_first_display_classes()
{
    // A first entry that names no class keeps the chart's previous class, but the chart is still
    // redrawn.
    const std::array<QComboBox *, 2> combos{ui->sweeper_chart_display_class, ui->sweeper_chart_2_display_class};
    for (int c = 0; c < 2; ++c) {
        if (const std::optional<int> code = sweeper::display_class_code(combos[c]->itemText(0)))
            chart_states[c].display_class = *code;
        refresh_chart_for_class(chart_states[c]);
    }
}

// A new pass: the older curves turn grey, each chart gets a blue graph and the pass an empty
// record.
void sweeper_window::sweeper_new_sweeper_graph_create()
{
    for (chart_view_state &state : chart_states) {
        // Only the last graph needs greying; earlier ones were greyed when their own successors
        // were added.
        if (!state.graphs.isEmpty())
            state.graphs.last()->setPen(QPen(older_pen_colour, 1));
        QCPGraph *graph = state.chart->addGraph(state.chart->xAxis, state.chart->yAxis);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 6));
        graph->selectionDecorator()->setPen(QPen(selection_colour, 2));
        graph->setPen(QPen(newest_pen_colour, 1));
        state.graphs.append(graph);
    }
    // The record is pushed after the graphs, so graph n of each chart and sample_records[n]
    // describe the same pass.
    sample_records.push_back(std::make_unique<sweep_sample_record>());
    for (chart_view_state &state : chart_states)
        refresh_chart_for_class(state);
    // The row starts with the pass number, counted from 0, then a comma and the clock's time.
    append_history_entry(QString::number(sweep_counter) + QLatin1Char(',')
                         + history_clock().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    ++sweep_counter;
}

void sweeper_window::record_sweep_point(double x, const double *value_blocks, int slot)
{
    const QVector<sweeper::record_column> columns = sweeper::recorded_columns(instrument_type);
    // The first two blocks belong to the charts (0 for a chart with no class), the model's columns
    // follow, so column i's value is at index 2 + i; with three model columns, five blocks are
    // read.
    QVector<int> blocks;
    for (const chart_view_state &state : chart_states)
        blocks.append(sweeper::is_display_class(state.display_class) ? sweeper::display_class_block(state.display_class)
                                                                     : 0);
    for (const sweeper::record_column &column : columns)
        blocks.append(column.block);
    const std::optional<QVector<double>> values = read_ring_slot_values(value_blocks, slot, blocks);
    if (!values)
        return;

    for (int c = 0; c < 2; ++c) {
        chart_view_state &state = chart_states[c];
        double value = 0;
        // A chart with no class, or with no graph yet, still gets a read-out of 0, which the value
        // slot blanks only for the no-class case.
        if (sweeper::is_display_class(state.display_class) && !state.graphs.isEmpty()) {
            value = values->at(c);
            state.graphs.last()->addData(x, value);
        }
        emit Send_Chart_Flush_Vale_Display(value, state.chart);
    }
    // The record takes every model column plus the swept value, so any class can later be
    // re-plotted from it.
    if (!sample_records.empty()) {
        sweep_sample_record &record = *sample_records.back();
        for (int i = 0; i < columns.size(); ++i)
            record.columns[columns[i].column].append(values->at(2 + i));
        record.columns[sweeper::swept_value_column].append(x);
        ++record.point_count;
    }
    // Both charts are checked because each may be in automatic zoom independently.
    for (chart_view_state &state : chart_states) {
        if (state.auto_range)
            auto_range_chart(state);
    }
}

// Every pass's curve from its record for the chart's class; a class outside the table leaves
// the curves as they are.
void sweeper_window::refresh_chart_for_class(chart_view_state &state)
{
    const int code = state.display_class;
    if (sweeper::is_display_class(code)) {
        const int column = sweeper::display_class_column(code);
        // Only passes that have both a graph and a record are redrawn.
        const int passes = std::min<int>(state.graphs.size(), int(sample_records.size()));
        for (int pass = 0; pass < passes; ++pass) {
            const sweep_sample_record &record = *sample_records[std::size_t(pass)];
            state.graphs[pass]->setData(record.columns[sweeper::swept_value_column], record.columns[column]);
        }
        // The axis unit changes only for a class in the table; otherwise the previous unit stays.
        set_tick_label_unit(state.chart->yAxis, sweeper::display_class_axis_unit(code));
    }
    if (state.auto_range)
        auto_range_chart(state);
    lock_in_chart_tools().replot_chart_queued(state.chart);
}

int sweeper_window::range_start_graph(const chart_view_state &state) const
{
    // With no graphs this gives -1; with three graphs whose newest is empty it gives 1; a single
    // empty graph still gives 0.
    int start = state.graphs.size() - 1;
    if (start > 0 && state.graphs[start]->data()->isEmpty())
        --start;
    return start;
}

// Both axes fit every point from the starting pass back to the oldest: 10 % of the span added in
// linear mode (10 % of the value when all are equal), the extremes scaled by 0.8 and 1.2 in log
// mode. Nothing changes while the starting pass has no point.
void sweeper_window::auto_range_chart(chart_view_state &state)
{
    const int start = range_start_graph(state);
    // Returns for no graphs, and also when both the newest graph and the one before it are still
    // empty.
    if (start < 0 || state.graphs[start]->data()->isEmpty())
        return;
    const QCPGraphData &first = *state.graphs[start]->data()->constBegin();
    double min_value = first.value, max_value = first.value, min_key = first.key, max_key = first.key;
    // Every pass from the starting one back to the oldest is included, so older curves stay inside
    // the view.
    for (int pass = start; pass >= 0; --pass) {
        const QCPGraphDataContainer &data = *state.graphs[pass]->data();
        for (auto point = data.constBegin(); point != data.constEnd(); ++point) {
            min_value = std::min(min_value, point->value);
            max_value = std::max(max_value, point->value);
            min_key = std::min(min_key, point->key);
            max_key = std::max(max_key, point->key);
        }
    }
    // Linear points from 2 to 6 give a margin of 0.4 and the range 1.6 .. 6.4; all points at 5
    // give 4.5 .. 5.5; log mode turns 2 .. 6 into 1.6 .. 7.2.
    const auto widened = [&state](double low, double high) {
        if (state.log_scale != 0)
            return QCPRange(low - 0.2 * low, high + 0.2 * high);
        const double margin = high == low ? 0.1 * high : 0.1 * (high - low);
        return QCPRange(low - margin, high + margin);
    };
    // Both axes use the same widening rule, keys and values alike.
    state.chart->yAxis->setRange(widened(min_value, max_value));
    state.chart->xAxis->setRange(widened(min_key, max_key));
}

// The "Range Overload" tip of each chart with passes follows its points against the value range;
// a change only is signalled.
void sweeper_window::check_chart_ranges()
{
    lock_in_chart_tools tools;
    for (chart_view_state &state : chart_states) {
        // A chart with no passes keeps its tip as it is.
        if (state.graphs.isEmpty())
            continue;
        bool out = false;
        // The scan stops at the first graph found outside the value range.
        for (int pass = range_start_graph(state); pass >= 0 && !out; --pass)
            out = tools.is_graph_out_of_value_range(state.graphs[pass]);
        // Emits only when the tip must change: out of range while hidden, or back in range while
        // shown.
        if (out == state.overload_label->isHidden())
            emit Send_Chart_Range_Check_Display(out, state.overload_label);
    }
}

void sweeper_window::chart_range_overload_state_display(bool state, QLabel *text_label)
{
    lock_in_chart_tools().set_overload_label_visible(state, text_label);
}

sweeper_window::chart_view_state &sweeper_window::state_of(const QCustomPlot *chart)
{
    // Any chart other than the first is taken to be the second.
    return chart == chart_states[0].chart ? chart_states[0] : chart_states[1];
}

void sweeper_window::sweeper_chart_class_value_display_handle(double intput_value, QCustomPlot *chart)
{
    const chart_view_state &state = state_of(chart);
    // A chart with no display class shows an empty read-out rather than a number.
    state.value_label->setText(sweeper::is_display_class(state.display_class)
                                   ? measured_value_text(intput_value, sweeper::display_class_unit(state.display_class))
                                   : QString());
}

void sweeper_window::sweeper_chart_intput_state_display_slot(bool set_value)
{
    // Both charts share one input state: the overload labels show together and the "none" labels
    // take the opposite visibility.
    ui->sweeper_chart_1_intput_overload_label->setVisible(set_value);
    ui->sweeper_chart_2_intput_overload_label->setVisible(set_value);
    ui->sweeper_chart_1_intput_none_label->setVisible(!set_value);
    ui->sweeper_chart_2_intput_none_label->setVisible(!set_value);
}

void sweeper_window::sweeper_chart_display_slot()
{
    lock_in_chart_tools tools;
    // Queues a replot of both charts, whether or not the second is visible.
    for (const chart_view_state &state : chart_states)
        tools.replot_chart_queued(state.chart);
}
