/*
 * Turns a numeric_monitor_set into live panels. The free functions look up a kind by mode or tree
 * text and work out a panel's range texts and reading display. numeric_monitor_panels builds the
 * tree, creates panels and pushes readings into them. Panels form a list linked backwards from
 * `tail` to the head node; every walk follows `previous` until the head, which has none, so the
 * head itself is never read or written. A new panel takes the slot after the tail, is appended by
 * the tools object, then gets its range texts, and the New button moves after it.
 */
#include "numeric_monitor_panels.h"

#include "numeric_monitor_rules.h"

#include <QIcon>
#include <QLabel>
#include <QMetaType>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace {

// The tree column right of the panels.
constexpr int tree_column_width = 250;

} // namespace

// Linear search that returns the first kind with this mode, so with duplicate modes the later ones
// are never found.
const numeric_monitor_kind *find_monitor_kind(const numeric_monitor_set &set, qint32 mode)
{
    const auto found = std::find_if(set.kinds.begin(), set.kinds.end(),
                                    [mode](const numeric_monitor_kind &kind) { return kind.mode == mode; });
    return found == set.kinds.end() ? nullptr : &*found;
}

// Group rows have no kind, so their text falls through to no_monitor_mode, which
// new_create_numeric_monitor ignores.
qint32 monitor_mode_of_tree_text(const numeric_monitor_set &set, const QString &text)
{
    for (const numeric_monitor_kind &kind : set.kinds) {
        if (text == QLatin1String(kind.tree_text))
            return kind.mode;
    }
    return no_monitor_mode;
}

std::optional<range_end_texts> monitor_range_texts(const numeric_monitor_set &set, qint32 mode,
                                                   const amplitude_scale &scale)
{
    // The order of the checks matters: a frequency kind whose set has
    // frequency_range_follows_amplitude passes every test and ends on the amplitude path below.
    const numeric_monitor_kind *kind = find_monitor_kind(set, mode);
    if (!kind)
        return std::nullopt;
    if (kind->value == monitor_value_kind::phase)
        return set.phase_range;
    if (kind->value == monitor_value_kind::frequency && !set.frequency_range_follows_amplitude)
        return set.frequency_range;
    if (kind->value == monitor_value_kind::auxiliary)
        return set.auxiliary_range;
    // A window's own amplitude rule wins over the shared step texts, and its empty result is
    // passed through unchanged.
    if (set.amplitude_range)
        return set.amplitude_range(scale);
    return amplitude_range_end_texts(scale.step, scale.current_input);
}

std::optional<monitor_reading_display> monitor_reading_display_of(const numeric_monitor_set &set,
                                                                  qint32 mode, double value,
                                                                  const amplitude_scale &scale)
{
    const numeric_monitor_kind *kind = find_monitor_kind(set, mode);
    if (!kind)
        return std::nullopt;
    // Phase and frequency return at once with no `range`, so their range texts never change on a
    // reading.
    switch (kind->value) {
    case monitor_value_kind::phase:
        return monitor_reading_display{angle_value_text(value, set.angle_decimals), angle_bars(value), {}};
    case monitor_value_kind::frequency:
        return monitor_reading_display{frequency_value_text(value, set.frequency_text),
                                       frequency_bars(value, set.frequency_bar_full_scale), {}};
    case monitor_value_kind::amplitude:
        // Without the set's own rule, amplitude leaves the switch and shares the step path with
        // auxiliary.
        if (set.amplitude_reading)
            return set.amplitude_reading(value, scale);
        break;
    case monitor_value_kind::auxiliary:
        break;
    }
    // The auxiliary inputs keep their 10 V step and their range texts.
    const bool follows = kind->value == monitor_value_kind::amplitude && set.amplitude_range_follows_value;
    const int step = kind->value == monitor_value_kind::auxiliary ? auxiliary_amplitude_step
        : follows                                                 ? amplitude_step_holding(value)
                                                                  : scale.step;
    monitor_reading_display shown{scaled_value_text(value, step, scale.current_input),
                                  value_bars(value, step, scale.current_input), {}};
    // Only panels whose step follows the value carry range texts; for the others `range` stays
    // empty and set_range_texts keeps what is shown.
    if (follows)
        shown.range = amplitude_range_end_texts(step, scale.current_input);
    return shown;
}

numeric_monitor_panels::numeric_monitor_panels(numeric_monitor_set set,
                                               const numeric_monitor_widgets &widgets,
                                               const amplitude_scale &scale, QObject *parent)
    : QObject(parent)
    , set(std::move(set))
    , widgets(widgets)
    , current_scale(scale)
{
    // The head sits one 280-pixel pitch left of the first slot. With room of at least 300, the
    // next slot from (-255, 10) is (25, 10). With less room, the first panel starts a new row at
    // (25, 130).
    head.x = -255;
    head.y = 10;
    head.index = -1;
}

void numeric_monitor_panels::create_default_numeric_monitors()
{
    // Registers the name with Qt's meta-type system before the first panel is made.
    qRegisterMetaType<qint32>("Measurement_Mode_enum");
    for (qint32 mode : set.default_modes)
        new_create_numeric_monitor(mode);
}

void numeric_monitor_panels::build_numeric_unit_tree()
{
    // The tree widget is the model's parent and so owns it.
    auto *model = new QStandardItemModel(widgets.unit_tree);
    // Only kinds whose tree_group equals a listed group by strcmp appear, so a kind with an
    // unlisted group is never shown in the tree.
    for (const char *group_text : set.tree_groups) {
        auto *group = new QStandardItem(QLatin1String(group_text));
        for (const numeric_monitor_kind &kind : set.kinds) {
            if (std::strcmp(kind.tree_group, group_text) != 0)
                continue;
            const QIcon icon(numeric_unit_icon(QLatin1String(kind.icon)));
            group->appendRow(new QStandardItem(icon, QLatin1String(kind.tree_text)));
        }
        model->appendRow(group);
    }
    tools.initialize_numeric_unit_tree_view(model, widgets.unit_tree);
    connect(widgets.unit_tree, &QAbstractItemView::doubleClicked, this,
            &numeric_monitor_panels::on_Unit_treeView_doubleClicked);
}

int numeric_monitor_panels::layout_numeric_monitor_nodes()
{
    relayout();
    // Set again even when the placement reported no new row (-1), so the area always has the last
    // known minimum.
    widgets.monitor_area->setMinimumHeight(minimum_height);
    return minimum_height;
}

void numeric_monitor_panels::numeric_monitor_ranges_display(const amplitude_scale &scale)
{
    // Kept so that panels made later without a channel or new-panel source use this scale.
    current_scale = scale;
    for (numeric_monitor_node *node = tail; node->previous; node = node->previous)
        set_range_texts(node, monitor_range_texts(set, qint32(node->quantity), current_scale));
}

void numeric_monitor_panels::numeric_monitor_ranges_display(const channel_scales &scale_of)
{
    // Unlike the single-scale form, this does not change current_scale.
    for (numeric_monitor_node *node = tail; node->previous; node = node->previous)
        set_range_texts(node, monitor_range_texts(set, qint32(node->quantity), scale_of(node->channel)));
}

void numeric_monitor_panels::take_channel_scales_from(channel_scales source)
{
    channel_scale = std::move(source);
}

void numeric_monitor_panels::take_new_panel_scale_from(std::function<amplitude_scale()> source)
{
    new_panel_scale = std::move(source);
}

void numeric_monitor_panels::update_values(const double *values, std::size_t value_count,
                                           const amplitude_scale &scale)
{
    // Every channel gets the same scale.
    update_values(values, value_count, [&scale](quint16) { return scale; });
}

void numeric_monitor_panels::update_values(const double *values, std::size_t value_count,
                                           const channel_scales &scale_of)
{
    for (numeric_monitor_node *node = tail; node->previous; node = node->previous) {
        const numeric_monitor_kind *kind = find_monitor_kind(set, qint32(node->quantity));
        // Panels of an unknown mode or channel 0 keep their last text and bars.
        if (!kind || node->channel < 1)
            continue;
        // Example: with channel_block 6, value_index 2 and channel 3, index = 2 + 6 × 2 = 14. With
        // channel_block 0, every channel reads value_index itself.
        const std::size_t index = kind->value_index + set.channel_block * (node->channel - 1u);
        const double value = values && index < value_count ? values[index]
                                                           : std::numeric_limits<double>::quiet_NaN();
        // Never empty here, because the kind was found above.
        const auto shown = monitor_reading_display_of(set, kind->mode, value, scale_of(node->channel));
        node->value->setText(shown->text);
        node->bar_a->setGeometry(shown->bars.bar_a);
        node->bar_b->setGeometry(shown->bars.bar_b);
        // An empty `range` keeps the current texts.
        set_range_texts(node, shown->range);
    }
}

void numeric_monitor_panels::new_create_numeric_monitor(qint32 numeric_mode)
{
    const numeric_monitor_kind *kind = find_monitor_kind(set, numeric_mode);
    // A mode outside the set still gets a panel, on channel 1.
    const quint16 channel = kind ? kind->channel : 1;
    // The channel source takes priority and leaves current_scale alone. Otherwise the new-panel
    // source, when set, overwrites current_scale, so later range updates start from it.
    if (channel_scale) {
        new_create_numeric_monitor(numeric_mode, channel, channel_scale(channel));
        return;
    }
    if (new_panel_scale)
        current_scale = new_panel_scale();
    new_create_numeric_monitor(numeric_mode, channel, current_scale);
}

void numeric_monitor_panels::new_create_numeric_monitor(qint32 numeric_mode, quint16 channel,
                                                        const amplitude_scale &scale)
{
    if (numeric_mode == no_monitor_mode)
        return;
    // The slot follows the tail, which is the head while no panel is open.
    const QPoint position =
        next_numeric_monitor_slot(QPoint(tail->x, tail->y), available_width()).position;
    numeric_monitor_node *node = create_numeric_monitor_panel(numeric_mode, channel, position);
    tail = tools.append_numeric_monitor_node(node, tail);
    set_range_texts(node, monitor_range_texts(set, numeric_mode, scale));
    // After appending, the New button moves to the slot after the new tail and may grow the
    // monitor area by a row.
    place_monitor_new_button();
}

void numeric_monitor_panels::on_Unit_treeView_doubleClicked(const QModelIndex &index)
{
    // The item's display text is the key, so renaming a tree text without changing the kind breaks
    // the lookup.
    new_create_numeric_monitor(monitor_mode_of_tree_text(set, index.data().toString()));
}

// Negative room (a display area narrower than the tree column) is no room.
quint32 numeric_monitor_panels::available_width() const
{
    return quint32(std::max(widgets.display_area->width() - tree_column_width, 0));
}

// The panel of `mode` at `position` in the monitor area, titled; the node goes with the panel.
numeric_monitor_node *numeric_monitor_panels::create_numeric_monitor_panel(qint32 mode, quint16 channel,
                                                                         const QPoint &position)
{
    const numeric_monitor_kind *kind = find_monitor_kind(set, mode);
    numeric_panel_look look;
    look.value_font_pixels = set.font_pixels;
    look.phase_font_pixels = set.font_pixels;
    // A mode outside the set gets neither the phase look nor the auxiliary look.
    look.phase = kind && kind->value == monitor_value_kind::phase;
    look.auxiliary = kind && kind->value == monitor_value_kind::auxiliary;

    numeric_monitor_node *node = tools.create_numeric_monitor_panel(look, widgets.monitor_area);
    node->quantity = quint32(mode);
    node->channel = channel;
    node->x = position.x();
    node->y = position.y();
    node->panel->move(position);
    if (kind) {
        const QString title = QLatin1String(kind->title);
        // Example: the title "Demod %1" on channel 2 reads "Demod 2"; a title without "%1" is
        // shown as it is.
        node->title->setText(title.contains(QLatin1String("%1")) ? title.arg(channel) : title);
        node->symbol->setText(QString::fromUtf8(kind->symbol));
    }
    connect(node->close, &QPushButton::clicked, this,
            [this, button = node->close] { close_numeric_widget(button); });
    return node;
}

void numeric_monitor_panels::set_range_texts(numeric_monitor_node *node,
                                             const std::optional<range_end_texts> &ends)
{
    // Nothing to show leaves both end texts unchanged.
    if (!ends)
        return;
    node->lower_end->setText(ends->lower);
    node->upper_end->setText(ends->upper);
}

void numeric_monitor_panels::relayout()
{
    // Re-places every node from the head onward and the New button, then adopts any new height.
    take_needed_height(
        tools.layout_numeric_monitor_nodes(widgets.new_button, available_width(), tail));
}

void numeric_monitor_panels::place_monitor_new_button()
{
    take_needed_height(
        tools.place_new_monitor_button(widgets.new_button, available_width(), tail));
}

// The panel goes at once, though it is deleted only once its button has finished emitting.
void numeric_monitor_panels::close_numeric_widget(QPushButton *close_button)
{
    tail = tools.delete_numeric_monitor_node(close_button, tail);
    // Closing the last panel leaves the head as tail, and the layout is then not redone.
    if (tail->index != -1)
        relayout();
}

// A new row makes the monitor area as high as it needs; -1 from the placement means no new row.
void numeric_monitor_panels::take_needed_height(int height)
{
    if (height == -1)
        return;
    minimum_height = height;
    widgets.monitor_area->setMinimumHeight(minimum_height);
}
