#ifndef SWEEPER_DISPLAY_CLASSES_H
#define SWEEPER_DISPLAY_CLASSES_H

// The quantities a sweeper chart plots (display classes, codes 0 to 49): the name that picks
// each, the data store's value block it is read from, its column in a pass's sample record, its
// unit and its column title in a saved file; and which columns each model's passes record.
// Reentrant.

#include "measured_value_text.h"

#include <QString>
#include <QVector>

#include <optional>

namespace sweeper {

constexpr int display_class_count = 50;
// A pass records 366 reading columns and, last, the swept value.
constexpr int record_column_count = 367;
constexpr int swept_value_column = 366;

// The code of a display-class name (exact); nothing for a name of no class.
std::optional<int> display_class_code(const QString &name);
bool is_display_class(int code);
// Store value block, record column, unit and file title of a code (0 to 49 only).
int display_class_block(int code);
int display_class_column(int code);
measured_value_kind display_class_unit(int code);
QString display_class_title(int code);
// The tick-label unit of the value axis: "V", "°" or "Hz".
QString display_class_axis_unit(int code);

// The key column's title in a saved file for sweep kind `kind`: "(Int Frequency)",
// "(Harm3 Frequency)", "(Sineout)", "(Auxout 2)"; empty for a kind outside 0 to 17.
QString sweep_key_title(int kind);

// One recorded column and the store value block it takes.
struct record_column
{
    int column;
    int block;
};
// The columns a pass of `instrument_type` records at each point (the swept value aside); none
// for a type without a sweeper.
QVector<record_column> recorded_columns(int instrument_type);

} // namespace sweeper

#endif
