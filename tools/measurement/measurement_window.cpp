/*
 * Builds the measurement chooser's two-level tree from fixed text and icon tables, and maps a
 * double-clicked item's text back to a measurement kind. Picking a kind stores it, emits it and
 * closes the dialog, which deletes itself; a group row leaves the dialog open.
 */
#include "measurement_window.h"
#include "measurement_window_form.h"

#include "ui_Measurement_Window.h"

#include <QIcon>
#include <QStandardItemModel>

#include <array>

namespace {

// One child row of the tree: the text that measurement_mode_of_text matches, and its icon resource
// path.
struct tree_row
{
    const char *text;
    const char *icon;
};

const char *const logo_path = ":/Company_Logo/Icon/Logo/KVA_LOGO.ico";

constexpr std::array<tree_row, 3> time_rows{{
    {"Frequency", ":/Measure_Monitor/Icon/Measure_Monitor/Frequency_On.png"},
    {"Period", ":/Measure_Monitor/Icon/Measure_Monitor/Period_On.png"},
    {"Pulse Width", ":/Measure_Monitor/Icon/Measure_Monitor/Plus_Width_On.png"},
}};

// "Min" comes before "Max" here; the kind comes from the text, not the row.
constexpr std::array<tree_row, 6> voltage_rows{{
    {"Mean", ":/Measure_Monitor/Icon/Measure_Monitor/Mean_On.png"},
    {"Rms", ":/Measure_Monitor/Icon/Measure_Monitor/Rms_On.png"},
    {"Peak", ":/Measure_Monitor/Icon/Measure_Monitor/Peak_On.png"},
    {"Peak-Peak", ":/Measure_Monitor/Icon/Measure_Monitor/Peak-Peak_On.png"},
    {"Min", ":/Measure_Monitor/Icon/Measure_Monitor/Min_On.png"},
    {"Max", ":/Measure_Monitor/Icon/Measure_Monitor/Max_On.png"},
}};

// The position is the enum value: 7 is "Max" and 8 is "Min", matching Mode_Max and Mode_Min, so
// this order must follow the enum and not the tree rows.
constexpr std::array<const char *, 9> mode_texts{"Frequency", "Period", "Pulse Width", "Mean", "Rms",
                                                 "Peak",      "Peak-Peak", "Max",    "Min"};

// Returns a group item with one child per table row, in table order; the model takes ownership
// once the group is set into it.
template <size_t N>
QStandardItem *group_item(const char *text, const std::array<tree_row, N> &rows)
{
    auto *group = new QStandardItem(QString::fromLatin1(text));
    for (size_t row = 0; row < N; ++row)
        group->setChild(int(row), 0, new QStandardItem(QIcon(QString::fromLatin1(rows[row].icon)),
                                                       QString::fromLatin1(rows[row].text)));
    return group;
}

} // namespace

measurement_mode_enum measurement_mode_of_text(const QString &text)
{
    // A linear, exact match: for example, "Peak" matches position 5 and gives Mode_Peak, while
    // "Time" or "Voltage" match nothing.
    for (size_t mode = 0; mode < mode_texts.size(); ++mode) {
        if (text == QLatin1String(mode_texts[mode]))
            return measurement_mode_enum(mode);
    }
    return Mode_None;
}

Measurement_Window::Measurement_Window(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui_Measurement_Window>())
{
    set_up_ui(*ui, this);
    setWindowIcon(QIcon(QString::fromLatin1(logo_path)));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowModality(Qt::ApplicationModal);
    // Because of this attribute, the close() in the double-click handler also ends the dialog's
    // life.
    setAttribute(Qt::WA_DeleteOnClose);
    fill_tree();
}

Measurement_Window::~Measurement_Window() = default;

void Measurement_Window::fill_tree()
{
    item_model = new QStandardItemModel(ui->treeView);
    ui->treeView->setModel(item_model);
    // Without NoEditTriggers, a double-click would also start editing the item's text.
    ui->treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->treeView->setHeaderHidden(true);
    ui->treeView->setIconSize(QSize(40, 40));
    item_model->setItem(0, 0, group_item("Time", time_rows));
    item_model->setItem(1, 0, group_item("Voltage", voltage_rows));
}

void Measurement_Window::on_treeView_doubleClicked(const QModelIndex &index)
{
    measurement_mode = measurement_mode_of_text(index.data(Qt::DisplayRole).toString());
    // A group row or unknown text emits nothing, so the user can pick again.
    if (measurement_mode == Mode_None)
        return;
    emit Send_Measurement_Mode(measurement_mode);
    close();
}

void Measurement_Window::on_treeView_clicked(const QModelIndex &)
{
}
