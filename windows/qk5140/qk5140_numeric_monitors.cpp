#include "qk5140_numeric_monitors.h"

#include "lock_in_windows_auxiliary_tools.h"

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace qk5140 {

namespace {

// The quantities of the tree, in tree order: group, text, mode, panel texts and icon.
struct unit_entry
{
    const char *group;
    const char *text;
    numeric_mode_enum mode;
    const char *title;
    const char *name;
    const char *icon;
};

const unit_entry unit_entries[] = {
    {"Base", "R", r_base, "Base", "R=", "Unit_R.png"},
    {"Base", "X", x_base, "Base", "X=", "Unit_X.png"},
    {"Base", "Y", y_base, "Base", "Y=", "Unit_Y.png"},
    {"Base", "Xita", theta_base, "Base", "\u03b8=", "Unit_XITA.png"},
    {"Base", "Noise", noise_base, "Noise", "X=", "Unit_Noise.png"},
    {"Base", "Frequency", reference_frequency, "", "F=", "Unit_Freq.png"},
    {"Harmonic", "R Harmonic 1", r_harmonic1, "Demod 1", "R=", "Unit_RD1.png"},
    {"Harmonic", "X Harmonic 1", x_harmonic1, "Demod 1", "X=", "Unit_XD1.png"},
    {"Harmonic", "Y Harmonic 1", y_harmonic1, "Demod 1", "Y=", "Unit_YD1.png"},
    {"Harmonic", "Xita Harmonic 1", theta_harmonic1, "Demod 1", "\u03b8=", "Unit_XITA_D1.png"},
    {"Harmonic", "R Harmonic 2", r_harmonic2, "Demod 2", "R=", "Unit_RD2.png"},
    {"Harmonic", "X Harmonic 2", x_harmonic2, "Demod 2", "X=", "Unit_XD2.png"},
    {"Harmonic", "Y Harmonic 2", y_harmonic2, "Demod 2", "Y=", "Unit_YD2.png"},
    {"Harmonic", "Xita Harmonic 2", theta_harmonic2, "Demod 2", "\u03b8=", "Unit_XITA_D2.png"},
    {"ADC", "ADC 1", adc_input1, "AUX 1", "ADC=", "Unit_ADC1.png"},
    {"ADC", "ADC 2", adc_input2, "AUX 2", "ADC=", "Unit_ADC2.png"},
    {"ADC", "ADC 3", adc_input3, "AUX 3", "ADC=", "Unit_ADC3.png"},
    {"ADC", "ADC 4", adc_input4, "AUX 4", "ADC=", "Unit_ADC4.png"},
};

const char *const unit_groups[] = {"Base", "Harmonic", "ADC"};
const char unit_icon_folder[] = ":/Numric_Monitor/Icon//Numric_Monitor/";

// The reading's quantity each mode shows.
struct mode_quantity
{
    numeric_mode_enum mode;
    quantity shown;
};

const mode_quantity mode_quantities[] = {
    {r_base, r},          {r_harmonic1, r_h1},     {r_harmonic2, r_h2},
    {x_base, x},          {x_harmonic1, x_h1},     {x_harmonic2, x_h2},
    {y_base, y},          {y_harmonic1, y_h1},     {y_harmonic2, y_h2},
    {theta_base, theta},  {theta_harmonic1, theta_h1}, {theta_harmonic2, theta_h2},
    {noise_base, noise},  {reference_frequency, frequency},
    {adc_input1, adc1},   {adc_input2, adc2},      {adc_input3, adc3}, {adc_input4, adc4},
};

// The phase modes (one more than the tree offers) and the auxiliary inputs, both ends included.
bool is_theta_mode(numeric_mode_enum mode)
{
    return mode >= theta_base && mode <= theta_base + 3;
}

bool is_adc_mode(numeric_mode_enum mode)
{
    return mode >= adc_input1 && mode <= adc_input4;
}

// Full scale of sensitivity 1 .. 28 as the sensitivity list writes it: "1nV" .. "1V", or
// "1fA" .. "1uA" on a current input.
std::optional<QString> sensitivity_text(quint32 sensitivity, quint32 input_source)
{
    if (sensitivity < 1 || sensitivity > 28)
        return std::nullopt;
    static const char *const mantissas[] = {"1", "2", "5", "10", "20", "50", "100", "200", "500"};
    static const char *const voltage_units[] = {"nV", "uV", "mV", "V"};
    static const char *const current_units[] = {"fA", "pA", "nA", "uA"};
    const quint32 step = sensitivity - 1;
    const char *const *units = is_current_input(input_source) ? current_units : voltage_units;
    return QLatin1String(mantissas[step % 9]) + QLatin1String(units[step / 9]);
}

// Panel look: four fonts and four style sheets.
const char panel_font_family[] = "Microsoft New Tai Lue";
const char theta_font_family[] = "Microsoft YaHei UI";
const char panel_style[] =
    "QWidget{border-image: url(:/LockIn/Icon/LockIn/R display.png);border-radius:5px;}";
const char red_text_style[] = "QLabel{color: rgb(255, 0, 0);border:none;border-image: none;}";
const char green_text_style[] = "QLabel{color: rgb(3, 88, 38);border:none;border-image: none;}";
const char bar_style[] = "QWidget{border: none;background: rgb(0, 160, 230);"
                         "border-image:none;border-radius:0px;}";
const char flat_button_style[] = "QPushButton{border:none;border-image:none;}";
const char close_icon[] = ":/Icon/Icon/Close_ON.png";

constexpr Qt::Alignment left_centred = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment right_centred = Qt::AlignRight | Qt::AlignVCenter;

QFont panel_font(const char *family, int pixel_size, int weight)
{
    QFont font{QLatin1String(family)};
    font.setPixelSize(pixel_size);
    font.setWeight(weight);
    return font;
}

QLabel *add_label(QWidget *panel, const QRect &geometry, const QFont &font, const char *style,
                  Qt::Alignment alignment)
{
    auto *label = new QLabel(panel);
    label->move(geometry.topLeft());
    label->setFixedSize(geometry.size());
    label->setFont(font);
    label->setAlignment(alignment);
    label->setStyleSheet(QLatin1String(style));
    label->show();
    return label;
}

QProgressBar *add_bar(QWidget *panel)
{
    auto *bar = new QProgressBar(panel);
    bar->setGeometry(collapsed_level_bar);
    bar->setStyleSheet(QLatin1String(bar_style));
    bar->show();
    return bar;
}

QPushButton *add_close_button(QWidget *panel)
{
    auto *button = new QPushButton(panel);
    button->move(234, 1);
    button->setFixedSize(10, 15);
    button->setStyleSheet(QLatin1String(flat_button_style));
    button->setIcon(QIcon(QLatin1String(close_icon)));
    button->show();
    return button;
}

} // namespace

numeric_mode_enum numeric_mode_from_unit_name(const QString &name)
{
    for (const unit_entry &entry : unit_entries) {
        if (name == QLatin1String(entry.text))
            return entry.mode;
    }
    return no_numeric_mode;
}

numeric_monitor_titles numeric_monitor_panel_titles(numeric_mode_enum mode)
{
    for (const unit_entry &entry : unit_entries) {
        if (entry.mode == mode)
            return {QLatin1String(entry.title), QString::fromUtf8(entry.name)};
    }
    return {};
}

std::optional<range_end_texts> numeric_monitor_range_texts(quint32 sensitivity,
                                                           numeric_mode_enum mode,
                                                           quint32 input_source)
{
    if (is_theta_mode(mode))
        return range_end_texts{QStringLiteral("-180°"), QStringLiteral("+180°")};
    if (mode == reference_frequency)
        return range_end_texts{QStringLiteral("1mHz"), QStringLiteral("102kHz")};
    if (is_adc_mode(mode))
        return range_end_texts{QStringLiteral("-5V"), QStringLiteral("+5V")};
    const std::optional<QString> full_scale = sensitivity_text(sensitivity, input_source);
    if (!full_scale)
        return std::nullopt;
    return range_end_texts{QLatin1Char('-') + *full_scale, QLatin1Char('+') + *full_scale};
}

std::optional<numeric_monitor_display> numeric_monitor_reading_display(numeric_mode_enum mode,
                                                                       const reading &values,
                                                                       quint32 sensitivity,
                                                                       quint32 input_source)
{
    const auto found =
        std::find_if(std::begin(mode_quantities), std::end(mode_quantities),
                     [mode](const mode_quantity &entry) { return entry.mode == mode; });
    if (found == std::end(mode_quantities))
        return std::nullopt;
    const double value = values[found->shown];
    if (is_theta_mode(mode))
        return numeric_monitor_display{angle_value_text(value), angle_bars(value)};
    if (mode == reference_frequency)
        return numeric_monitor_display{frequency_value_text(value), frequency_bars(value)};
    const quint32 scale = is_adc_mode(mode) ? adc_sensitivity : sensitivity;
    return numeric_monitor_display{scaled_value_text(value, scale, input_source),
                                   value_bars(value, scale, input_source)};
}

numeric_monitors::numeric_monitors(const numeric_monitor_widgets &widgets, quint32 sensitivity,
                                   quint32 input_source, QObject *parent)
    : QObject(parent)
    , widgets(widgets)
    , current_sensitivity(sensitivity)
    , current_input_source(input_source)
{
    head.x = -255;
    head.y = 10;
    head.index = -1;
}

void numeric_monitors::create_default_numeric_monitors()
{
    qRegisterMetaType<numeric_mode_enum>("Measurement_Mode_enum");
    new_create_numeric_monitor(r_base);
    new_create_numeric_monitor(theta_base);
}

void numeric_monitors::build_numeric_unit_tree()
{
    auto *model = new QStandardItemModel(widgets.unit_tree);
    for (const char *group_text : unit_groups) {
        auto *group = new QStandardItem(QLatin1String(group_text));
        for (const unit_entry &entry : unit_entries) {
            if (qstrcmp(entry.group, group_text) != 0)
                continue;
            const QIcon icon(QLatin1String(unit_icon_folder) + QLatin1String(entry.icon));
            group->appendRow(new QStandardItem(icon, QLatin1String(entry.text)));
        }
        model->appendRow(group);
    }
    tools.initialize_numeric_unit_tree_view(model, widgets.unit_tree);
    connect(widgets.unit_tree, &QAbstractItemView::doubleClicked, this,
            &numeric_monitors::on_Unit_treeView_doubleClicked);
}

int numeric_monitors::layout_numeric_monitor_nodes()
{
    relayout();
    widgets.monitor_area->setMinimumHeight(minimum_height);
    return minimum_height;
}

void numeric_monitors::numeric_monitor_ranges_display(quint32 sensitivity, quint32 input_source)
{
    current_sensitivity = sensitivity;
    current_input_source = input_source;
    for (numeric_monitor_node *node = tail; node->previous; node = node->previous)
        set_range_texts(node);
}

void numeric_monitors::update_values(const reading &values, quint32 sensitivity,
                                     quint32 input_source)
{
    for (numeric_monitor_node *node = tail; node->previous; node = node->previous) {
        const auto shown = numeric_monitor_reading_display(numeric_mode_enum(node->quantity),
                                                           values, sensitivity, input_source);
        if (!shown)
            continue;
        node->value->setText(shown->text);
        node->bar_a->setGeometry(shown->bars.bar_a);
        node->bar_b->setGeometry(shown->bars.bar_b);
    }
}

void numeric_monitors::new_create_numeric_monitor(numeric_mode_enum numeric_mode)
{
    if (numeric_mode == no_numeric_mode)
        return;
    tail = append_numeric_monitor_node(numeric_mode);
    place_monitor_new_button();
}

void numeric_monitors::on_Unit_treeView_doubleClicked(const QModelIndex &index)
{
    new_create_numeric_monitor(numeric_mode_from_unit_name(index.data().toString()));
}

// Negative room (a display area narrower than the side panel) is no room.
quint32 numeric_monitors::available_width() const
{
    return quint32(std::max(widgets.display_area->width() - 250, 0));
}

numeric_monitor_node *numeric_monitors::append_numeric_monitor_node(numeric_mode_enum mode)
{
    const QPoint position =
        next_numeric_monitor_slot(QPoint(tail->x, tail->y), available_width()).position;
    numeric_monitor_node *node =
        tools.append_numeric_monitor_node(create_numeric_monitor_panel(mode, position), tail);
    set_range_texts(node);
    return node;
}

// The panel of `mode` at `position` in the monitor area, titled; the node goes with the panel.
numeric_monitor_node *numeric_monitors::create_numeric_monitor_panel(numeric_mode_enum mode,
                                                                     const QPoint &position)
{
    const bool theta = is_theta_mode(mode);
    const bool adc = is_adc_mode(mode);
    const QFont large_font = panel_font(panel_font_family, 32, QFont::Bold);

    auto *node = new numeric_monitor_node;
    node->quantity = quint32(mode);
    auto *panel = new QWidget(widgets.monitor_area);
    QObject::connect(panel, &QObject::destroyed, [node] { delete node; });
    node->panel = panel;
    node->x = position.x();
    node->y = position.y();
    panel->move(position);
    panel->setFixedSize(250, 100);
    panel->setStyleSheet(QLatin1String(panel_style));
    lock_in_windows_auxiliary_tools().set_widget_drop_shadow(3, 3, QColor(210, 210, 210), 5,
                                                             panel);
    panel->show();

    node->title = add_label(panel, QRect(10, 5, 150, 15),
                            panel_font(panel_font_family, 13, QFont::Bold), red_text_style,
                            left_centred);
    node->symbol = add_label(panel, QRect(10, 20, adc ? 90 : 40, theta ? 36 : 40),
                             theta ? panel_font(theta_font_family, 32, QFont::Bold) : large_font,
                             green_text_style, left_centred);
    node->value = add_label(panel, adc ? QRect(90, 20, 150, 40) : QRect(50, 20, 190, 40),
                            large_font, green_text_style, right_centred);
    const QFont range_font = panel_font(panel_font_family, 12, QFont::Normal);
    node->lower_end =
        add_label(panel, QRect(5, 85, 80, 14), range_font, green_text_style, left_centred);
    node->upper_end =
        add_label(panel, QRect(165, 85, 80, 14), range_font, green_text_style, right_centred);
    node->bar_a = add_bar(panel);
    node->bar_b = add_bar(panel);
    node->close = add_close_button(panel);
    connect(node->close, &QPushButton::clicked, this,
            [this, button = node->close] { close_numeric_widget(button); });

    const numeric_monitor_titles titles = numeric_monitor_panel_titles(mode);
    node->title->setText(titles.title);
    node->symbol->setText(titles.name);
    return node;
}

void numeric_monitors::set_range_texts(numeric_monitor_node *node)
{
    const auto ends = numeric_monitor_range_texts(
        current_sensitivity, numeric_mode_enum(node->quantity), current_input_source);
    if (!ends)
        return;
    node->lower_end->setText(ends->lower);
    node->upper_end->setText(ends->upper);
}

void numeric_monitors::relayout()
{
    take_needed_height(
        tools.layout_numeric_monitor_nodes(widgets.new_button, available_width(), tail));
}

void numeric_monitors::place_monitor_new_button()
{
    take_needed_height(
        tools.place_new_monitor_button(widgets.new_button, available_width(), tail));
}

// The panel goes at once, though it is deleted only once its button has finished emitting.
void numeric_monitors::close_numeric_widget(QPushButton *close_button)
{
    tail = tools.delete_numeric_monitor_node(close_button, tail);
    if (tail->index != -1)
        relayout();
}

// A new row makes the monitor area as high as it needs; -1 from the placement means no new row.
void numeric_monitors::take_needed_height(int height)
{
    if (height == -1)
        return;
    minimum_height = height;
    widgets.monitor_area->setMinimumHeight(minimum_height);
}

} // namespace qk5140
