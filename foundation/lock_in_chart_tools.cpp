/*
 * Shared chart set-up for the lock-in windows: axis styling, strip-chart building, graphs on extra
 * left axes, selection and visibility of graphs, zoom-mode buttons and their icons, and a value
 * tooltip panel. Wave class codes map to a unit and an optional range through
 * chart_axis_class_for_wave, which set_chart_axis_unit_by_class applies to a graph's value axis.
 * Highlighting moves the chosen graph onto the top layer that initialize_chart_style adds, so that
 * set-up runs on the chart first. Units reach the tick labels through set_tick_label_unit, which
 * installs the custom axis painter.
 */
#include "lock_in_chart_tools.h"

#include "kelvara_chart_axis_painter.h"

#include <QAbstractButton>
#include <QGraphicsDropShadowEffect>
#include <QLabel>

namespace {

// Names of the layers that initialize_chart_style adds; highlight_chart_graph moves the chosen
// graph onto the top one.
const QString top_layer = QStringLiteral("topLayer");
const QString bottom_layer = QStringLiteral("bottomLayer");
const QString chart_font_family = QStringLiteral("Microsoft New Tai Lue");

// Inclusive at both ends: code_in(c, 24, 31) takes both 24 and 31.
bool code_in(quint32 code, quint32 first, quint32 last)
{
    return code >= first && code <= last;
}

QString chart_icon(const char *name)
{
    return QStringLiteral(":/Chart/Icon/Chart_Icon/") + QLatin1String(name);
}

QString oscilloscope_icon(const char *name)
{
    return QStringLiteral(":/Oscilloscope/Icon/Oscilloscope_Icon/") + QLatin1String(name);
}

// A null button is skipped, so a button list may hold null entries.
void set_button_icon(QAbstractButton *button, const QString &path)
{
    if (button)
        button->setIcon(QIcon(path));
}


// The mouse drags and zooms only `axis` of the chart's first axis rectangle.
void set_drag_zoom_axis(QCustomPlot *chart, QCPAxis *axis)
{
    // Only the first axis rectangle changes; a chart that has none is left as it is.
    QCPAxisRect *rect = chart->axisRect(0);
    if (!rect)
        return;
    // Drag and zoom take the same one-axis list, so the other axis stays fixed while the mouse
    // works on this one.
    const QList<QCPAxis *> axes{axis};
    rect->setRangeDragAxes(axes);
    rect->setRangeZoomAxes(axes);
}

// The label starts hidden at 103 x 25 in bold 12-pixel type; the caller places, fills and shows
// it.
QLabel *create_value_label(QWidget *panel)
{
    static const QString style = QStringLiteral(
        "QLabel                                 {"
        "                                     color: rgb(70, 80, 98);"
        "                                     background-color: none;"
        "                                    border: none;"
        "                                 }");
    // Parented to the panel, which deletes it.
    auto *label = new QLabel(panel);
    label->resize(103, 25);
    QFont font(chart_font_family);
    font.setPixelSize(12);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(style);
    label->hide();
    return label;
}

} // namespace

// A tick length of 0 hides the tick marks, leaving the grid and subgrid to show the scale; tick
// labels are drawn inside the axis rectangle.
void style_chart_axis(QCPAxis *axis, int tick_count)
{
    axis->setTickLabelFont(QFont(chart_font_family, 9, QFont::Normal));
    axis->setSelectedTickLabelFont(QFont(chart_font_family, 8));
    axis->setTickLabelColor(QColor(50, 50, 50));
    axis->ticker()->setTickCount(tick_count);
    axis->setTickLabelSide(QCPAxis::lsInside);
    axis->setBasePen(QPen(QBrush(Qt::white), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    axis->setTickLength(0, 0);
    axis->setSubTicks(true);
    axis->setTickPen(QPen(QBrush(Qt::white), 0));
    axis->grid()->setVisible(true);
    axis->grid()->setSubGridVisible(true);
    axis->grid()->setPen(
        QPen(QBrush(QColor(200, 200, 200)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
}

QCPGraph *set_up_lock_in_strip_chart(QCustomPlot *chart, const strip_chart_look &look)
{
    // Vertical drag and zoom are on from the start; set_strip_chart_zoom_mode turns them off for
    // the automatic mode.
    allow_vertical_drag_and_zoom(chart);
    chart->xAxis->setRange(-100, 100);
    style_chart_axis(chart->xAxis, look.tick_count);
    style_chart_axis(chart->yAxis, look.tick_count);
    // "gbc" asks the library for general numbers with beautiful powers and a multiplication cross;
    // the painter then rewrites each label with a prefix and the "V" unit set below.
    chart->yAxis->setNumberFormat(QStringLiteral("gbc"));
    chart->legend->setVisible(false);
    chart->xAxis2->setVisible(false);
    chart->yAxis2->setVisible(false);
    chart->axisRect()->setMinimumMargins(QMargins(0, 0, 0, 0));

    const int height = chart->height();
    // Both ends share the same y, so the gradient runs left to right over the first 85 pixels,
    // from the band tint to white.
    QLinearGradient background(0, height, 85, height);
    background.setColorAt(0, look.band_tint);
    background.setColorAt(1, Qt::white);
    chart->axisRect()->setBackground(QBrush(background));

    // Negative margins pull the axis rectangle 10 pixels beyond each edge of the widget; the
    // minimum margins get the same values so the layout cannot grow them back.
    const QMargins outside(-10, -10, -10, -10);
    chart->plotLayout()->setMargins(outside);
    chart->plotLayout()->setMinimumMargins(outside);
    // Installs the custom painter on yAxis, so labels read like "500 mV".
    set_tick_label_unit(chart->yAxis, QStringLiteral("V"));

    QCPGraph *graph = chart->addGraph(chart->xAxis, chart->yAxis);
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 6));
    // With adaptive sampling off, every data point is drawn.
    graph->setAdaptiveSampling(false);
    graph->setPen(QPen(look.curve, 1));
    return graph;
}

void allow_vertical_drag_and_zoom(QCustomPlot *chart)
{
    // Drag is vertical only, and zoom follows the y axis orientation, which is vertical too.
    chart->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    chart->axisRect()->setRangeDrag(Qt::Vertical);
    chart->axisRect()->setRangeZoom(chart->yAxis->orientation());
}

void set_strip_chart_zoom_mode(QCustomPlot *chart, QAbstractButton *vertical_button,
                               QAbstractButton *automatic_button, bool automatic)
{
    // The two icons are opposite: automatic lights the automatic button and dims the vertical one,
    // and the other way round.
    vertical_button->setIcon(QIcon(vertical_zoom_icon_path(!automatic)));
    automatic_button->setIcon(QIcon(automatic_range_icon_path(automatic)));
    // Clearing all interactions stops the mouse from moving the range in the automatic mode.
    if (automatic)
        chart->setInteractions(QCP::Interactions());
    else
        allow_vertical_drag_and_zoom(chart);
}

void show_wave_display(const wave_display_widgets &widgets, bool on)
{
    // Every widget pointer in the struct is dereferenced, so none may be null.
    widgets.record_button->setEnabled(on);
    widgets.split_bar->setVisible(on);
    widgets.display_area->setVisible(on);
    widgets.zero_marker->setVisible(on);
    widgets.switch_button->setIcon(QIcon(on ? QStringLiteral(":/Chart/Icon/Chart_Icon/Wave_on_Button_A.png")
                                            : QStringLiteral(":/Chart/Icon/Chart_Icon/Wave_off_Button.png")));
}

// Class 25 falls in 24 .. 31 and gives degrees with the range -200 .. 200; class 50 on model type
// 13 gives Hz with 1e-5 .. 250000.
chart_axis_class chart_axis_class_for_wave(quint32 wave_class, int model_type)
{
    const quint32 c = wave_class;
    if (code_in(c, 0, 23) || code_in(c, 55, 59) || c == 91 || c == 93 || code_in(c, 95, 98))
        return {QStringLiteral("V"), QCPRange(-1, 1)};
    if (code_in(c, 24, 31) || c == 60)
        return {QStringLiteral("\u00B0"), QCPRange(-200, 200)};
    // These classes get a unit but no range, so the axis keeps its current range.
    if (code_in(c, 32, 47) || c == 89)
        return {QStringLiteral("V/\u221AHz"), std::nullopt};
    if (code_in(c, 48, 53) || c == 94) {
        // The model types are compared as bare numbers; in the instrument type enum, 12 to 16 are
        // the QK6160, QK6120, QK6121, QK6130 and QK6131.
        switch (model_type) {
        case 12:
            return {QStringLiteral("Hz"), QCPRange(1e-7, 4e8)};
        case 13:
        case 14:
            return {QStringLiteral("Hz"), QCPRange(1e-5, 250000)};
        case 15:
        case 16:
            return {QStringLiteral("Hz"), QCPRange(1e-5, 1500000)};
        default:
            return {QStringLiteral("Hz"), std::nullopt};
        }
    }
    // Class 54 sets an empty unit and keeps the range, which differs from an unlisted class: the
    // empty unit still gets the general prefixes.
    if (c == 54)
        return {QString(), std::nullopt};
    // Both parts are left empty, so set_chart_axis_unit_by_class leaves the axis untouched.
    return {};
}

QString vertical_zoom_icon_path(bool on)
{
    return chart_icon(on ? "vertical_Zoom_On.png" : "vertical_Zoom_Off.png");
}

QString horizontal_zoom_icon_path(bool on)
{
    return chart_icon(on ? "Horizontal_Zoom_On.png" : "Horizontal_Zoom_Off.png");
}

QString automatic_range_icon_path(bool on)
{
    return chart_icon(on ? "Zoom_On.png" : "ZOOM_Off.png");
}

// Run states 0, 1 and 2 pick the stop, run and idle pictures; any other state gives empty text,
// which set_run_single_button_icons treats as a reason to change nothing.
QString run_stop_icon_path(int run_state)
{
    switch (run_state) {
    case 0:
        return oscilloscope_icon("Stop.png");
    case 1:
        return oscilloscope_icon("Run.png");
    case 2:
        return oscilloscope_icon("Run_Stop_Idle.png");
    default:
        return QString();
    }
}

QString single_icon_path(bool on)
{
    return oscilloscope_icon(on ? "Single_On.png" : "Single_Off.png");
}

chart_context lock_in_chart_tools::initialize_chart_style(const QList<QColor> &colours,
                                                          QCustomPlot *chart)
{
    // A null chart still returns a context, with its chart pointer null and nothing styled.
    chart_context context;
    context.chart = chart;
    if (!chart)
        return context;

    // The stock value axes are hidden; each graph gets its own left axis from
    // make_chart_axis_pair.
    chart->yAxis->setVisible(false);
    chart->yAxis2->setVisible(false);

    const int height = chart->height();
    QLinearGradient gradient(0, height, 85, height);
    // QList::value yields a default-constructed colour for a missing entry, so a list with fewer
    // than two colours does not index out of range.
    gradient.setColorAt(0, colours.value(0));
    gradient.setColorAt(1, colours.value(1));
    if (QCPAxisRect *rect = chart->axisRect(0))
        rect->setBackground(QBrush(gradient));

    const QMargins margins(-10, -10, -10, -10);
    chart->plotLayout()->setMargins(margins);
    chart->plotLayout()->setMinimumMargins(margins);

    // Layers are added only when missing, so a second call on the same chart makes no duplicates;
    // the top layer sits just above "main".
    if (!chart->layer(top_layer))
        chart->addLayer(top_layer, chart->layer(QStringLiteral("main")), QCustomPlot::limAbove);
    // Without a reference layer the library inserts next to its topmost layer.
    if (!chart->layer(bottom_layer))
        chart->addLayer(bottom_layer, nullptr, QCustomPlot::limBelow);
    return context;
}

chart_axis_pair lock_in_chart_tools::make_chart_axis_pair(QCustomPlot *chart)
{
    if (!chart || !chart->axisRect(0))
        return {};
    // Each call adds one more left axis to the first rectangle, so every graph has its own value
    // scale, while all graphs share the stock bottom axis as their key axis.
    QCPAxis *value = chart->axisRect(0)->addAxis(QCPAxis::atLeft);
    // Installed at once, so the new axis is measured with the rewritten labels from its first
    // layout on.
    kelvara_chart_axis_painter::install(value);
    return {chart->xAxis, value};
}

QCPGraph *lock_in_chart_tools::add_styled_chart_graph(quint16 pen_width,
                                                      const QList<QColor> &colours,
                                                      const QStringList &units,
                                                      QCustomPlot *chart)
{
    const chart_axis_pair axes = make_chart_axis_pair(chart);
    // A null chart, or one without an axis rectangle, yields no axes, and then no graph is made.
    if (!axes.key || !axes.value)
        return nullptr;

    style_chart_axis(axes.key);
    style_chart_axis(axes.value);
    axes.value->setNumberFormat(QStringLiteral("gbc"));
    chart->legend->setVisible(false);
    axes.key->setRange(-100, 100);
    axes.value->setRange(-1, 1);
    // Entry 0 is the key unit and entry 1 the value unit; a missing entry gives empty text, which
    // still gets the general prefixes.
    set_tick_label_unit(axes.key, units.value(0));
    set_tick_label_unit(axes.value, units.value(1));
    axes.key->axisRect()->setMinimumMargins(QMargins(0, 0, 0, 0));

    QCPGraph *graph = chart->addGraph(axes.key, axes.value);
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 6));
    graph->setAdaptiveSampling(false);
    graph->setPen(QPen(colours.value(0), qreal(pen_width)));
    // The second colour is the selection pen, seen when highlight_chart_graph selects the whole
    // graph.
    graph->selectionDecorator()->setPen(QPen(colours.value(1), qreal(pen_width)));
    graph->setSelectable(QCP::stWhole);
    return graph;
}

void lock_in_chart_tools::set_chart_axis_unit_by_class(quint32 wave_class, int model_type,
                                                       QCPGraph *graph)
{
    // The unit and range go to the graph's own value axis, which need not be the chart's yAxis.
    QCPAxis *axis = graph ? graph->valueAxis() : nullptr;
    if (!axis)
        return;
    const chart_axis_class axis_class = chart_axis_class_for_wave(wave_class, model_type);
    if (axis_class.unit)
        set_tick_label_unit(axis, *axis_class.unit);
    if (axis_class.range)
        axis->setRange(*axis_class.range);
}

void lock_in_chart_tools::set_chart_graph_visible(bool visible, QCPLayerable *item)
{
    if (item)
        item->setVisible(visible);
}

void lock_in_chart_tools::set_graph_axes_visible(bool visible, QCPGraph *graph)
{
    if (!graph)
        return;
    if (QCPAxis *key = graph->keyAxis())
        key->setVisible(visible);
    if (QCPAxis *value = graph->valueAxis())
        value->setVisible(visible);
}

QCPGraph *lock_in_chart_tools::first_selected_graph(QCustomPlot *chart)
{
    if (!chart)
        return nullptr;
    // The first graph in chart order wins; any later selected graphs are not reported.
    for (int i = 0; i < chart->graphCount(); ++i) {
        if (chart->graph(i)->selected())
            return chart->graph(i);
    }
    return nullptr;
}

QCPGraph *lock_in_chart_tools::show_chart_graph(QCPGraph *graph)
{
    // Null for a null graph or one already visible, so a non-null result means the graph was just
    // shown.
    if (!graph || graph->visible())
        return nullptr;
    graph->setVisible(true);
    return graph;
}

QCPGraph *lock_in_chart_tools::hide_chart_graph(QCPGraph *graph,
                                                const QVector<QCPGraph *> &graphs,
                                                QCustomPlot *chart)
{
    if (!graph)
        return nullptr;
    // The graph is hidden in every case; its axes are hidden as well only when it was the selected
    // graph.
    graph->setVisible(false);
    // Also null when no graph is selected, since first_selected_graph then returns null; the
    // selection does not move.
    if (graph != first_selected_graph(chart))
        return nullptr;
    set_graph_axes_visible(false, graph);
    // The result is the graph to select next. With graphs {A, B, C}, B selected and hidden, and A
    // visible, A is returned; with no other graph visible, the list's last entry is returned, even
    // if it is hidden.
    for (QCPGraph *other : graphs) {
        if (other && other != graph && other->visible())
            return other;
    }
    return graphs.isEmpty() ? nullptr : graphs.last();
}

void lock_in_chart_tools::highlight_chart_graph(QCPGraph *graph, QCustomPlot *chart)
{
    if (!graph || !chart)
        return;
    for (int i = 0; i < chart->graphCount(); ++i) {
        QCPGraph *other = chart->graph(i);
        // Every graph loses its selection and its axes first, so afterwards only the chosen
        // graph's axes are shown.
        other->setSelection(QCPDataSelection());
        set_graph_axes_visible(false, other);
    }
    // The data range 0 .. dataCount covers every point, so the whole graph is drawn with its
    // selection pen.
    graph->setSelection(QCPDataSelection(QCPDataRange(0, graph->dataCount())));
    graph->setLayer(top_layer);   // to the end of the layer: drawn above every other graph
    set_graph_axes_visible(true, graph);
}

int lock_in_chart_tools::select_chart_graph(QCPGraph *graph, const QVector<QCPGraph *> &graphs,
                                            QCustomPlot *chart)
{
    highlight_chart_graph(graph, chart);
    // -1 when the graph is not in the list; the highlight is applied anyway.
    return chart_graph_index(graph, graphs);
}

int lock_in_chart_tools::chart_graph_index(const QCPGraph *graph,
                                           const QVector<QCPGraph *> &graphs)
{
    for (int i = 0; i < graphs.size(); ++i) {
        if (graphs.at(i) == graph)
            return i;
    }
    return -1;
}

void lock_in_chart_tools::set_chart_zoom_buttons(quint32 range_mode, QCPGraph *graph,
                                                 QCustomPlot *chart,
                                                 const QList<QAbstractButton *> &buttons)
{
    if (!graph)
        return;
    set_chart_zoom_buttons(range_mode, chart_axis_pair{graph->keyAxis(), graph->valueAxis()}, chart, buttons);
}

void lock_in_chart_tools::set_chart_zoom_buttons(quint32 range_mode, const chart_axis_pair &axes,
                                                 QCustomPlot *chart,
                                                 const QList<QAbstractButton *> &buttons)
{
    // A mode above chart_range_automatic, a missing axis or chart, or fewer than two buttons leave
    // the buttons and the interactions unchanged.
    if (!axes.key || !axes.value || !chart || buttons.size() < 2 || range_mode > chart_range_automatic)
        return;
    // Two buttons are vertical and automatic; three add horizontal in the middle.
    const bool three = buttons.size() >= 3;
    QAbstractButton *vertical = buttons.at(0);
    QAbstractButton *horizontal = three ? buttons.at(1) : nullptr;
    QAbstractButton *automatic = buttons.at(three ? 2 : 1);
    // With only two buttons the key-axis mode has no button to show it, so the call is ignored.
    if (!three && range_mode == chart_range_key_axis)
        return;

    // Only the button that matches range_mode shows its on icon.
    set_button_icon(vertical, vertical_zoom_icon_path(range_mode == chart_range_value_axis));
    if (three)
        set_button_icon(horizontal, horizontal_zoom_icon_path(range_mode == chart_range_key_axis));
    set_button_icon(automatic, automatic_range_icon_path(range_mode == chart_range_automatic));

    if (range_mode == chart_range_automatic) {
        chart->setInteractions(QCP::Interactions());
        return;
    }
    chart->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    // Drag and zoom act on the value axis in the value mode and on the key axis in the key mode,
    // within the first axis rectangle.
    set_drag_zoom_axis(chart, range_mode == chart_range_value_axis ? axes.value : axes.key);
}

void lock_in_chart_tools::set_run_single_button_icons(int run_state,
                                                      const QList<QAbstractButton *> &buttons)
{
    // An unknown run state changes neither icon.
    if (buttons.size() < 2 || run_stop_icon_path(run_state).isEmpty())
        return;
    set_button_icon(buttons.at(0), run_stop_icon_path(run_state));
    // The single button shows its on icon only in run state 2.
    set_button_icon(buttons.at(1), single_icon_path(run_state == 2));
}

void lock_in_chart_tools::create_chart_value_tooltip(chart_value_tooltip &tooltip, int count_a,
                                                     int count_b, QWidget *parent)
{
    static const QString panel_style = QStringLiteral(
        "QWidget                                    {"
        "                                         background-color: rgba(255, 187, 114 , 100);"
        "                                         border-style:solid;"
        "                                         border-width:1px;"
        "                                         border-color:rgb(255, 132, 0);"
        "                                         color: rgb(70, 80, 98);"
        "                                         border-radius:10px;"
        "                                    }");

    // The panel is a child of `parent` and the labels are children of the panel, so Qt deletes
    // them with their parent; the struct holds plain pointers only.
    tooltip.panel = new QWidget(parent);
    tooltip.shadow = new QGraphicsDropShadowEffect(tooltip.panel);
    tooltip.shadow->setOffset(3, 3);
    tooltip.shadow->setBlurRadius(5);
    tooltip.shadow->setColor(QColor(210, 210, 210));
    tooltip.panel->setStyleSheet(panel_style);
    tooltip.panel->setGraphicsEffect(tooltip.shadow);   // the panel owns it
    // Placed at 80, 35 in the parent and raised above its siblings; it stays hidden until a caller
    // fills and shows it.
    tooltip.panel->move(80, 35);
    tooltip.panel->raise();
    tooltip.panel->hide();

    // The lists are refilled from empty, so labels_a holds count_a labels and labels_b holds
    // count_b; a count of zero or less leaves its list empty.
    tooltip.labels_a.clear();
    tooltip.labels_b.clear();
    for (int i = 0; i < count_a; ++i)
        tooltip.labels_a.append(create_value_label(tooltip.panel));
    for (int i = 0; i < count_b; ++i)
        tooltip.labels_b.append(create_value_label(tooltip.panel));
}
