// What the PXIe window adds to its form while it sets itself up: shadows, the pop-ups' size and
// place, the single-channel restriction, the "OSC" marker, the page buttons, the tool panel
// handles, the record writer with the sampling defaults and the tree of monitor quantities; and
// the navigation between the panels.

#include "lockin_amplifier_pxie.h"

#include "ui_Lockin_Amplifier_PXIE.h"

#include "lock_in_window_frame.h"
#include "lock_in_panel_pairs.h"
#include "lock_in_windows_auxiliary_tools.h"
#include "numeric_monitor_rules.h"
#include "page_button_looks.h"
#include "panel_geometry.h"
#include "save_file.h"

#include <QGraphicsDropShadowEffect>
#include <QStandardItemModel>
#include <QTabBar>
#include <QToolButton>

#include <array>
#include <tuple>

namespace {

const QColor button_shadow_colour(160, 160, 160);
const QColor popup_shadow_colour(140, 140, 140);

// The flags of a list item that is shown but cannot be chosen: selectable and drag-enabled, not
// enabled.
constexpr Qt::ItemFlags unavailable_item_flags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
constexpr int hub_reference_item = 3;

// Seconds per data record on each link.
constexpr float ethernet_record_period = 0.001f;
constexpr float serial_record_period = 0.1f;
// The interval a fresh window keeps readings at.
const QString default_sample_interval = QStringLiteral("0.100");
// Held to a day, so the decimation always fits.
constexpr float longest_sample_interval = 86400.0f;

// One file per recorded channel, its header the PXIe's; the window writes the blocks.
const data_record_format record_format{&SaveFile::write_pxie_record_header, data_record_format::blocks_by_window,
                                       QStringLiteral(".csv")};

// The numeric unit tree: a Base and a Demodulator row per channel, each quantity with its icon.

struct tree_quantity
{
    const char *text;  // %1 is the channel
    const char *icon;
};

constexpr std::array<tree_quantity, 7> base_quantities{{
    {"CH %1 R", "Unit_R.png"},
    {"CH %1 X", "Unit_X.png"},
    {"CH %1 Y", "Unit_Y.png"},
    {"CH %1 Xita", "Unit_XITA.png"},
    {"CH %1 X Noise", "Unit_X_Noise.png"},
    {"CH %1 Y Noise", "Unit_Y_Noise.png"},
    {"CH %1 Frequency", "Unit_Freq.png"},
}};

QStandardItem *tree_item(const QString &text, const QString &icon)
{
    return new QStandardItem(QIcon(numeric_unit_icon(icon)), text);
}

QStandardItem *base_row(int channel)
{
    auto *row = new QStandardItem(QStringLiteral("CH %1 Base").arg(channel));
    for (const tree_quantity &quantity : base_quantities)
        row->appendRow(tree_item(QString::fromLatin1(quantity.text).arg(channel), QLatin1String(quantity.icon)));
    return row;
}

QStandardItem *demodulator_row(int channel)
{
    auto *row = new QStandardItem(QStringLiteral("CH %1 Demodulator").arg(channel));
    for (int d = 1; d <= pxie_demodulator_count; ++d) {
        const QString ch = QString::number(channel);
        const QString n = QString::number(d);
        row->appendRow(tree_item(QStringLiteral("CH %1 R Demodulator %2").arg(ch, n), QStringLiteral("Unit_RD%1.png").arg(n)));
        row->appendRow(tree_item(QStringLiteral("CH %1 X Demodulator %2").arg(ch, n), QStringLiteral("Unit_XD%1.png").arg(n)));
        row->appendRow(tree_item(QStringLiteral("CH %1 Y Demodulator %2").arg(ch, n), QStringLiteral("Unit_YD%1.png").arg(n)));
        row->appendRow(
            tree_item(QStringLiteral("CH %1 Xita Demodulator %2").arg(ch, n), QStringLiteral("Unit_XITA_D%1.png").arg(n)));
    }
    return row;
}

QStandardItem *adc_row()
{
    auto *row = new QStandardItem(QStringLiteral("ADC"));
    row->appendRow(tree_item(QStringLiteral("ADC 1"), QStringLiteral("Unit_ADC1.png")));
    row->appendRow(tree_item(QStringLiteral("ADC 2"), QStringLiteral("Unit_ADC2.png")));
    return row;
}

} // namespace

// Each effect belongs to its button.
void Lockin_Amplifier_PXIE::apply_button_shadows()
{
    lock_in_windows_auxiliary_tools tools;
    const std::initializer_list<QWidget *> buttons{
        ui->Intput_A,     ui->Intput_B,      ui->Diff_Swtich, ui->Coupling_Button,       ui->Range_Button,
        ui->Output_Wave_Button, ui->Channel_Button, ui->Frequency_Button, ui->PLL_Button, ui->Harm_Button,
        ui->Phase_Button, ui->Sineout_Switch_Button, ui->Sineout_Button, ui->TTL_Button};
    for (QWidget *button : buttons)
        tools.set_widget_drop_shadow(2.0, 2.0, button_shadow_colour, 12, button);
}

void Lockin_Amplifier_PXIE::initialize_popups()
{
    popups = diagram_popups({ui->Phase_SubWidget, ui->CH_Out_SubWidget, ui->Demodulator_SubWidget});
    popup_shadow = popups.hide_with_shadows(popup_shadow_colour);
}

void Lockin_Amplifier_PXIE::place_popups()
{
    popups.place(phase_popup, {490, 90, 200, 245});
    popups.place(channel_out_popup, {780, 40, 200, 125});
    popups.place(demodulator_popup, {490, 200, 225, 95});
}

// One channel has no hub: its "Hub" reference is shown greyed and cannot be chosen, and the hub
// reference page is hidden.
void Lockin_Amplifier_PXIE::restrict_single_channel()
{
    if (multi_channel)
        return;
    for (QComboBox *list : {ui->ReferenceSource_Combox, ui->ReferenceSource_Combox_Tab})
        set_item_flags(list, {hub_reference_item}, unavailable_item_flags);
    ui->hub_reference_wdiget_tab->hide();
}

void Lockin_Amplifier_PXIE::create_zero_marker_button()
{
    zero_marker_button = create_hidden_zero_marker(ui->Chart);
}

void Lockin_Amplifier_PXIE::initialize_tool_bar()
{
    ui->ToolWidget->tabBar()->hide();
    show_page(input_page);
}

void Lockin_Amplifier_PXIE::create_tool_panel_buttons()
{
    tool_panel.create(this, ui->ToolBar_widget, ui->Separate_widget);
}

void Lockin_Amplifier_PXIE::create_record_file()
{
    record_file = new SaveFile(this);
    record_control = std::make_unique<record_file_control>(record_format, record_file, this, ui->SaveFile_Button,
                                                           ui->Save_Path_textEdit);
    record_control->offer_default_name_each_time();
    record_period = ethernet_link ? ethernet_record_period : serial_record_period;
    sample_interval = parse_sample_interval(default_sample_interval, sample_limits());
    sample_countdown.restart(sample_interval.decimation);
    ui->Sample_Rate_Value->setText(sample_interval.text);
}

// One record period at least, a day at most; the decimation divides in single precision.
sample_interval_limits Lockin_Amplifier_PXIE::sample_limits() const
{
    return {double(record_period), longest_sample_interval, true};
}

void Lockin_Amplifier_PXIE::build_numeric_unit_tree()
{
    auto *model = new QStandardItemModel(ui->Unit_treeView);
    for (int channel = 1; channel <= channel_count; ++channel) {
        model->appendRow(base_row(channel));
        model->appendRow(demodulator_row(channel));
    }
    if (!multi_channel)
        model->appendRow(adc_row());
    lock_in_numeric_monitor_tools().initialize_numeric_unit_tree_view(model, ui->Unit_treeView);
}
