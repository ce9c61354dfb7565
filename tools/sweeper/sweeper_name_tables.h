#ifndef SWEEPER_NAME_TABLES_H
#define SWEEPER_NAME_TABLES_H

// The sweeper's name tables: per model, the parameters that can be swept and the quantities
// (display classes) a chart can plot, and the look of the unit menus. The names are keys: the
// window turns them into a sweep kind or a display-class code by exact comparison, so each is
// spelled as the window expects. Built once at start-up and never written afterwards.

#include <QString>
#include <QStringList>

class QComboBox;

namespace sweeper {

// Parameter lists, entry 0 first (the contents of `sweeper_parameters_combox`).
extern const QStringList sweeper_parameters_qk5230_list;
extern const QStringList sweeper_parameters_qk5140_list;
extern const QStringList sweeper_parameters_qk5140d_list;
extern const QStringList sweeper_parameters_60m_list;
extern const QStringList sweeper_parameters_pxie_list;
extern const QStringList sweeper_parameters_qk6160_list;

// Display-class lists (the contents of both charts' display-class combos).
extern const QStringList sweeper_display_class_qk5230_list;
extern const QStringList sweeper_display_class_qk5140_list;
extern const QStringList sweeper_display_class_qk5140d_list;
extern const QStringList sweeper_display_class_60m_list;
extern const QStringList sweeper_display_class_pxie_list;
extern const QStringList sweeper_display_class_qk6160_list;
// What the 60M and PXIe models plot while "Noise" is swept.
extern const QStringList sweeper_noise_class_60m_list;
extern const QStringList sweeper_noise_class_pxie_list;

// The unit menus' look: grey borders, items at least 20 pixels high.
extern const QString sweeper_menu_style_sheet;

// The sweep kind of the parameter "Noise".
constexpr int noise_sweep_kind = 11;

// The parameter list of an instrument type: QK5230 (1), QK5140 (2), QK5140D (3), the 60M models
// (5 to 7), the PXIe models (8 to 10), QK6160 (12); null for any other type.
const QStringList *parameter_list_of(int instrument_type);

// The display-class list of an instrument type while `sweep_kind` is swept: the noise lists of
// the 60M and PXIe models for the kind "Noise" (null for any other type then), otherwise the
// type's own list (null where the type has none).
const QStringList *display_class_list_of(int instrument_type, int sweep_kind);

// Fills `combo` with `names` (nothing when null) in place of what it held, its signals blocked
// throughout: entry 0 becomes current and the combo notifies nobody.
void fill_combo_silently(QComboBox *combo, const QStringList *names);

} // namespace sweeper

#endif
