/*
 * Builds and runs two kinds of floating monitor panels inside a parent area: numeric panels with
 * title, symbol, value, scale ends, two level bars and a close button, and small measurement
 * panels with a badge, a name, a value and a close button. Each panel has a heap node that records
 * its widgets, its position and what it shows, and the node is deleted when its panel is
 * destroyed. Nodes form a doubly linked list behind a head node with a negative index: callers
 * append a node, lay the list out so each panel sits after its predecessor, and then place the add
 * button after the tail, getting back the height the area needs. A close button's pointer
 * identifies the node to remove, and the display functions format values through the
 * numeric_monitor_rules helpers and write them into the node's labels and bars.
 */
#include "lock_in_numeric_monitor_tools.h"

#include "lock_in_windows_auxiliary_tools.h"
#include "numeric_monitor_rules.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>

namespace {

const char panel_font_family[] = "Microsoft New Tai Lue";
const char phase_font_family[] = "Microsoft YaHei UI";
const char close_icon_path[] = ":/Icon/Icon/Close_ON.png";

// Panel background drawn from a resource image; the child styles set border-image to none so the
// image is not repeated on each label.
const char numeric_panel_style[] =
    "QWidget{border-image: url(:/LockIn/Icon/LockIn/R display.png);border-radius:5px;}";
const char title_style[] = "QLabel{color: rgb(255, 0, 0);border:none;border-image: none;}";
const char green_style[] = "QLabel{color: rgb(3, 88, 38);border:none;border-image: none;}";
// A window's style sheet names one family for all its widgets; the phase symbol keeps its own.
const char phase_symbol_style[] = "QLabel{color: rgb(3, 88, 38);border:none;border-image: none;"
                                  "font-family:\"Microsoft YaHei UI\";}";
const char level_bar_style[] = "QWidget{border: none;background: rgb(0, 160, 230);"
                               "border-image:none;border-radius:0px;}";
const char numeric_close_style[] = "QPushButton{border:none;border-image:none;}";

const char measure_panel_style[] =
    "QWidget{background-color: rgb(255, 255, 255);border-style:solid;border-width:1px;"
    "border-color:rgb(225, 225, 225);color: rgb(70, 80, 98);}"
    "QWidget:hover{border-color:rgb(194, 194, 194);}";
const char badge_style[] = "QToolButton{border-radius:9px;border-style:none;"
                           "background-color: rgb(79 , 104 , 211);color:rgb(255,255,255);"
                           "text-align : center;}";
const char measure_name_style[] = "QPushButton{text-align : left center;border:none;}";
const char measure_value_style[] = "QLabel{border:none;}";
const char measure_close_style[] = "QPushButton{border:none;}";
const char tree_scroll_bar_style[] = "background: rgb(205,205,205);";

// Every label is vertically centred; only the alignment side differs.
constexpr Qt::Alignment left_centred = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment right_centred = Qt::AlignRight | Qt::AlignVCenter;

// Sizes are in pixels, so the text fits the fixed pixel rectangles the panels are laid out with.
QFont pixel_font(const char *family, int pixels, bool bold)
{
    QFont font{QLatin1String(family)};
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The label is parented to the panel, so Qt deletes it with the panel; the node only keeps the raw
// pointer.
QLabel *add_label(QWidget *panel, const QRect &geometry, const QFont &font, const char *style,
                  Qt::Alignment alignment = left_centred)
{
    auto *label = new QLabel(panel);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setStyleSheet(QLatin1String(style));
    label->setAlignment(alignment);
    return label;
}

// The bar starts at collapsed_level_bar until a reading arrives; this file only ever changes its
// geometry, never its progress value.
QProgressBar *add_level_bar(QWidget *panel)
{
    auto *bar = new QProgressBar(panel);
    bar->setStyleSheet(QLatin1String(level_bar_style));
    bar->setGeometry(collapsed_level_bar);
    return bar;
}

// Besides closing, the returned button pointer is the key remove_node looks for.
QPushButton *add_close_button(QWidget *panel, const QRect &geometry, const char *style)
{
    auto *button = new QPushButton(panel);
    button->setGeometry(geometry);
    button->setIcon(QIcon(QLatin1String(close_icon_path)));
    button->setStyleSheet(QLatin1String(style));
    return button;
}

// The numbers go unchanged to set_widget_drop_shadow of a temporary auxiliary-tools object.
void add_drop_shadow(QWidget *panel)
{
    lock_in_windows_auxiliary_tools().set_widget_drop_shadow(3, 3, QColor(210, 210, 210), 5,
                                                             panel);
}

// The node goes with its panel, however the panel ends.
template <typename Node>
void tie_node_to_panel(Node *node, QWidget *panel)
{
    // The lambda owns the node from here on: it is deleted whether the panel goes by deleteLater
    // in remove_node or with its parent, so holders of a node must never delete it themselves.
    QObject::connect(panel, &QObject::destroyed, [node] { delete node; });
}

template <typename Node>
void move_node(Node *node, const QPoint &position)
{
    // The node's x and y are updated even without a panel, because node_position reads them to
    // place the next node.
    node->x = position.x();
    node->y = position.y();
    if (node->panel)
        node->panel->move(position);
}

template <typename Node>
QPoint node_position(const Node *node)
{
    return QPoint(node->x, node->y);
}

template <typename Node>
Node *append_node(Node *node, Node *tail)
{
    // A null node or tail changes nothing and returns the old tail. The node is not checked for
    // already being in a list.
    if (!node || !tail)
        return tail;
    node->previous = tail;
    node->next = nullptr;
    // The index continues from the tail's: a tail with index 2 gives the new node 3, and the
    // head's negative index gives the first panel 0 if the head holds -1.
    node->index = tail->index + 1;
    tail->next = node;
    return node;
}

// The panels from index 0 to `tail`, each with its predecessor, in list order.
template <typename Node, typename Visit>
void for_each_panel_node(Node *tail, Visit visit)
{
    Node *node = tail;
    // Walks back until the predecessor has a negative index, which stops at the first panel whose
    // predecessor is the head.
    while (node->previous && node->previous->index >= 0)
        node = node->previous;
    // Runs forward in list order so each node's slot is computed from its predecessor's position
    // already updated in this pass; the head's own position seeds the first slot.
    for (; node && node->previous; node = node->next) {
        visit(node, node->previous);
        if (node == tail)
            break;
    }
}

template <typename Node>
void unlink_node(Node *node)
{
    // The neighbours are joined before the node's own links are cleared, so the list stays whole.
    if (node->previous)
        node->previous->next = node->next;
    if (node->next)
        node->next->previous = node->previous;
    node->previous = nullptr;
    node->next = nullptr;
}

// Renumbers the list behind its head, unlinking the node whose close button is `key`. Its panel
// is hidden now and deleted from the event loop (the node with it): `key` may be emitting its
// clicked() right now.
template <typename Node>
Node *remove_node(QPushButton *key, Node *tail)
{
    // A null tail yields null; a null key removes nothing but still renumbers from 0.
    if (!tail)
        return nullptr;
    Node *head = tail;
    while (head->previous)
        head = head->previous;
    Node *last = head;
    qint32 index = 0;
    // The head itself is never compared with the key, so it can never be removed. With indices 0,
    // 1, 2 and the key of 1, the nodes left become 0 and 1.
    for (Node *node = head->next; node;) {
        // next is saved first because unlink_node clears node->next.
        Node *next = node->next;
        if (key && node->close == key) {
            unlink_node(node);
            if (node->panel) {
                node->panel->hide();
                node->panel->deleteLater();
            }
        } else {
            node->index = index++;
            last = node;
        }
        node = next;
    }
    // The new tail is the last node kept, or the head when every panel went.
    return last;
}

void set_label_text(QLabel *label, const QString &text)
{
    if (label)
        label->setText(text);
}

void set_labels_text(const QList<QLabel *> &labels, const QString &text)
{
    for (QLabel *label : labels)
        set_label_text(label, text);
}

void set_bar_geometry(QWidget *bar, const QRect &geometry)
{
    if (bar)
        bar->setGeometry(geometry);
}

// Either bar may be null; each gets its own rectangle from the computed pair.
void show_level_bars(const level_bar_rects &bars, QWidget *bar_a, QWidget *bar_b)
{
    set_bar_geometry(bar_a, bars.bar_a);
    set_bar_geometry(bar_b, bars.bar_b);
}

} // namespace

numeric_monitor_node *lock_in_numeric_monitor_tools::create_numeric_monitor_panel(
    quint32 quantity, QWidget *monitor_area)
{
    numeric_panel_look look;
    // Only the phase and auxiliary flags come from the quantity; every other field of the look
    // keeps its default value.
    look.phase = numeric_monitor_quantity(quantity).kind == monitor_quantity_kind::phase;
    look.auxiliary = is_auxiliary_input_quantity(quantity);
    // Titles go on only after the widgets exist, since set_numeric_monitor_titles writes into the
    // title and symbol labels.
    numeric_monitor_node *node = create_numeric_monitor_panel(look, monitor_area);
    set_numeric_monitor_titles(quantity, node);
    return node;
}

numeric_monitor_node *lock_in_numeric_monitor_tools::create_numeric_monitor_panel(
    const numeric_panel_look &look, QWidget *monitor_area)
{
    const QFont title_font = pixel_font(panel_font_family, 13, true);
    const QFont scale_font = pixel_font(panel_font_family, 12, false);
    const QFont value_font = pixel_font(panel_font_family, look.value_font_pixels, true);
    const QFont phase_font = pixel_font(phase_font_family, look.phase_font_pixels, true);

    // The panel is tied to its node before anything else, so the node is freed with the panel from
    // its creation on.
    auto *node = new numeric_monitor_node;
    auto *panel = new QWidget(monitor_area);
    tie_node_to_panel(node, panel);
    node->panel = panel;
    node->title = add_label(panel, QRect(10, 5, 150, 15), title_font, title_style);
    // The symbol label is wider for auxiliary inputs and 4 pixels shorter for phase, which also
    // uses the phase font and the style naming its own family.
    node->symbol = add_label(panel, QRect(10, 20, look.auxiliary ? 90 : 40, look.phase ? 36 : 40),
                             look.phase ? phase_font : value_font,
                             look.phase ? phase_symbol_style : green_style);
    // Both value rectangles end at x = 240 (90 + 150 and 50 + 190), so the right-aligned value
    // keeps one edge in either look.
    node->value = add_label(panel, look.auxiliary ? QRect(90, 20, 150, 40) : QRect(50, 20, 190, 40),
                            value_font, green_style, right_centred);
    node->lower_end = add_label(panel, QRect(5, 85, 80, 14), scale_font, green_style);
    // The upper end spans 165..245 and is right-aligned to sit inside the 250-pixel panel.
    node->upper_end =
        add_label(panel, QRect(165, 85, 80, 14), scale_font, green_style, right_centred);
    node->bar_a = add_level_bar(panel);
    node->bar_b = add_level_bar(panel);
    node->close = add_close_button(panel, QRect(234, 1, 10, 15), numeric_close_style);

    // Until a layout runs, the panel sits at the node's initial x and y.
    panel->move(node->x, node->y);
    panel->setFixedSize(250, 100);
    panel->setStyleSheet(QLatin1String(numeric_panel_style));
    add_drop_shadow(panel);
    panel->show();
    return node;
}

void lock_in_numeric_monitor_tools::set_numeric_monitor_titles(quint32 quantity,
                                                               numeric_monitor_node *node)
{
    if (!node)
        return;
    // The stored quantity selects the formatting in the value, range and level-bar display
    // functions, so a panel's quantity must change through here.
    node->quantity = quantity;
    const monitor_quantity texts = numeric_monitor_quantity(quantity);
    set_label_text(node->title, texts.title);
    set_label_text(node->symbol, texts.symbol);
}

numeric_monitor_node *lock_in_numeric_monitor_tools::append_numeric_monitor_node(
    numeric_monitor_node *node, numeric_monitor_node *tail)
{
    return append_node(node, tail);
}

int lock_in_numeric_monitor_tools::layout_numeric_monitor_nodes(QPushButton *new_monitor_button,
                                                                quint32 available_width,
                                                                numeric_monitor_node *tail)
{
    // A null tail or a tail with negative index, meaning only the head, returns -1 without placing
    // the button; layout_measure_monitor_nodes places its button even in that case.
    if (!tail || tail->index < 0)
        return -1;
    for_each_panel_node(tail, [available_width](numeric_monitor_node *node,
                                                const numeric_monitor_node *previous) {
        move_node(node,
                  next_numeric_monitor_slot(node_position(previous), available_width).position);
    });
    // The button goes after the tail at its freshly computed position; the returned height comes
    // from that placement.
    return place_new_monitor_button(new_monitor_button, available_width, tail);
}

int lock_in_numeric_monitor_tools::place_new_monitor_button(QPushButton *button,
                                                            quint32 available_width,
                                                            numeric_monitor_node *node)
{
    if (!node || node->index < 0)
        return -1;
    // The button's place and the area height both follow from the tail's position and the
    // available width; a null button still yields the height.
    const button_place place = new_monitor_button_place(node_position(node), available_width);
    if (button)
        button->move(place.position);
    return place.needed_height;
}

numeric_monitor_node *lock_in_numeric_monitor_tools::delete_numeric_monitor_node(
    QPushButton *close_button, numeric_monitor_node *tail)
{
    return remove_node(close_button, tail);
}

void lock_in_numeric_monitor_tools::set_widget_minimum_height_checked(int height,
                                                                      QWidget *widget)
{
    // -1 is the value the layout functions return when nothing was placed, so the height is left
    // alone then; other values are applied as they are.
    if (height != -1 && widget)
        widget->setMinimumHeight(height);
}

void lock_in_numeric_monitor_tools::numeric_value_unit_display(double value, bool current_input,
                                                               numeric_monitor_node *node)
{
    // The node's quantity decides how the value is formatted; current_input is passed through to
    // that formatter.
    if (node)
        set_label_text(node->value, numeric_monitor_value_text(node->quantity, value,
                                                               current_input));
}

void lock_in_numeric_monitor_tools::numeric_range_labels_display(double value,
                                                                 bool current_input,
                                                                 int instrument_type,
                                                                 numeric_monitor_node *node)
{
    if (!node)
        return;
    // The scale ends depend on the quantity, the value, the input kind and the instrument type
    // together.
    const range_end_texts ends =
        numeric_monitor_range_texts(node->quantity, value, current_input, instrument_type);
    set_label_text(node->lower_end, ends.lower);
    set_label_text(node->upper_end, ends.upper);
}

void lock_in_numeric_monitor_tools::numeric_level_bar_display(double value, int instrument_type,
                                                              numeric_monitor_node *node)
{
    // Both bars of the node get rectangles from one computation; a node with null bars changes
    // nothing.
    if (node)
        show_level_bars(numeric_monitor_level_bars(node->quantity, value, instrument_type),
                        node->bar_a, node->bar_b);
}

void lock_in_numeric_monitor_tools::signed_value_text_display(double value, double multiplier,
                                                              value_text_mode mode,
                                                              const QString &unit,
                                                              const QList<QLabel *> &labels)
{
    // One text is formed and written into each label of the list; null entries are skipped.
    set_labels_text(labels, monitor_value_text(value, multiplier, mode, unit));
}

void lock_in_numeric_monitor_tools::frequency_value_text_display(double value,
                                                                 double multiplier,
                                                                 const QList<QLabel *> &labels)
{
    set_labels_text(labels, monitor_frequency_text(value, multiplier));
}

void lock_in_numeric_monitor_tools::range_labels_display(double range, value_text_mode mode,
                                                         const QString &unit, QLabel *lower,
                                                         QLabel *upper)
{
    const range_end_texts ends = monitor_range_texts(range, mode, unit);
    set_label_text(lower, ends.lower);
    set_label_text(upper, ends.upper);
}

void lock_in_numeric_monitor_tools::frequency_range_labels_display(double lowest,
                                                                   double highest,
                                                                   QLabel *lower, QLabel *upper)
{
    set_label_text(lower, monitor_frequency_scale_text(lowest));
    set_label_text(upper, monitor_frequency_scale_text(highest));
}

void lock_in_numeric_monitor_tools::level_bar_bipolar_display(double value, double divisor_1,
                                                              double divisor_2, QWidget *bar_a,
                                                              QWidget *bar_b)
{
    // The value and both divisors go unchanged to bipolar_level_bars, which yields one rectangle
    // for each bar.
    show_level_bars(bipolar_level_bars(value, divisor_1, divisor_2), bar_a, bar_b);
}

void lock_in_numeric_monitor_tools::level_bar_unipolar_display(double value, double full_scale,
                                                               QWidget *bar_a, QWidget *bar_b)
{
    show_level_bars(unipolar_level_bars(value, full_scale), bar_a, bar_b);
}

double lock_in_numeric_monitor_tools::si_prefix_multiplier(double value)
{
    // The :: prefix calls the free function; without it the call would find this member and
    // recurse.
    return ::si_prefix_multiplier(value);
}

measure_monitor_node *lock_in_numeric_monitor_tools::create_measure_monitor_panel(
    quint32 type, QWidget *parent)
{
    const QFont text_font = pixel_font(panel_font_family, 12, false);

    auto *node = new measure_monitor_node;
    node->type = type;
    auto *panel = new QWidget(parent);
    tie_node_to_panel(node, panel);
    node->panel = panel;
    // As for numeric panels, the panel starts at the node's initial x and y until a layout moves
    // it.
    panel->move(node->x, node->y);
    panel->setFixedSize(200, 25);
    panel->setFont(text_font);
    panel->setStyleSheet(QLatin1String(measure_panel_style));
    add_drop_shadow(panel);

    node->badge = new QToolButton(panel);
    node->badge->setGeometry(5, 3, 18, 18);
    node->badge->setFont(pixel_font(panel_font_family, 9, true));
    // The badge reads "OSC" whatever the measurement type.
    node->badge->setText(QStringLiteral("OSC"));
    node->badge->setStyleSheet(QLatin1String(badge_style));

    node->name = new QPushButton(panel);
    node->name->setGeometry(27, 3, 70, 20);
    node->name->setFont(text_font);
    node->name->setStyleSheet(QLatin1String(measure_name_style));
    // The name comes from the type given at creation; the node keeps that type for formatting
    // values later.
    node->name->setText(measurement_name(type));

    node->value = add_label(panel, QRect(90, 3, 80, 20), text_font, measure_value_style,
                            right_centred);
    node->close = add_close_button(panel, QRect(175, 3, 20, 20), measure_close_style);
    panel->show();
    return node;
}

measure_monitor_node *lock_in_numeric_monitor_tools::append_measure_monitor_node(
    measure_monitor_node *node, measure_monitor_node *tail)
{
    return append_node(node, tail);
}

int lock_in_numeric_monitor_tools::layout_measure_monitor_nodes(
    QPushButton *new_measure_button, measure_monitor_node *tail)
{
    if (!tail)
        return -1;
    // The walk runs only when at least one panel exists; with just the head the button is still
    // placed after the head.
    if (tail->index >= 0) {
        for_each_panel_node(tail, [](measure_monitor_node *node,
                                     const measure_monitor_node *previous) {
            move_node(node, next_measure_monitor_position(node_position(previous)));
        });
    }
    return place_new_measure_button(new_measure_button, tail);
}

int lock_in_numeric_monitor_tools::place_new_measure_button(QPushButton *button,
                                                            measure_monitor_node *node)
{
    if (!node)
        return -1;
    // The button's place and needed height depend only on the tail's position, with no
    // available-width limit unlike numeric panels.
    const button_place place = new_measure_button_place(node_position(node));
    if (button)
        button->move(place.position);
    return place.needed_height;
}

measure_monitor_node *lock_in_numeric_monitor_tools::delete_measure_monitor_node(
    QPushButton *close_button, measure_monitor_node *tail)
{
    return remove_node(close_button, tail);
}

void lock_in_numeric_monitor_tools::measure_value_display(double value,
                                                          measure_monitor_node *node)
{
    if (!node)
        return;
    // When measurement_value_text gives no text the label keeps what it showed before.
    if (const auto text = measurement_value_text(node->type, value))
        set_label_text(node->value, *text);
}

void lock_in_numeric_monitor_tools::initialize_numeric_unit_tree_view(QAbstractItemModel *model,
                                                                      QTreeView *view)
{
    if (!view)
        return;
    // The model is set even when null; the view does not take ownership of it.
    view->setModel(model);
    // NoEditTriggers makes the items read-only in this view, whatever flags the model reports.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setHeaderHidden(true);
    view->setIconSize(QSize(40, 40));
    view->verticalScrollBar()->setStyleSheet(QLatin1String(tree_scroll_bar_style));
}
