/*
 * Builds each model's parameter and display-class name lists as namespace constants from small
 * generators, and picks one model's lists by instrument type. names_of is the single mapping from
 * type to lists; parameter_list_of and display_class_list_of only read fields from it.
 * fill_combo_silently puts a chosen list into a combo box. The spellings here must match what
 * sweep_kind_of and display_class_code compare against.
 */
#include "sweeper_name_tables.h"

#include "instrument_types.h"
#include "lock_in_component_tools.h"
#include "panel_style_texts.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace sweeper {

namespace {

// The quantities of one harmonic, "RH2", "XH2", "YH2", "Xita H2".
QStringList harmonic_classes(int harmonic)
{
    const QString n = QString::number(harmonic);
    // The phase name has a space before "H", the same spelling display_class_code generates.
    return {"RH" + n, "XH" + n, "YH" + n, "Xita H" + n};
}

// "R", "X", "Y", "Xita", then harmonics 1 to `harmonics`, then "Frequency".
QStringList harmonic_display_classes(int harmonics)
{
    // With 3 harmonics this gives 4 + 3 × 4 + 1 = 17 names.
    QStringList classes{"R", "X", "Y", "Xita"};
    for (int h = 1; h <= harmonics; ++h)
        classes << harmonic_classes(h);
    return classes << "Frequency";
}

// Every entry of `classes` with `suffix` appended.
QStringList suffixed(const QStringList &classes, const QString &suffix)
{
    QStringList names;
    for (const QString &name : classes)
        names << name + suffix;
    return names;
}

QStringList qk5140_display_classes()
{
    // 14 names: the fundamental, two harmonics, "Frequency" and then "Noise".
    return harmonic_display_classes(2) << "Noise";
}

QStringList harm_frequencies(int harmonics)
{
    // With 3 harmonics: "Int_Frequency", "Harm1_Frequency" to "Harm3_Frequency", "Noise",
    // "Sineout".
    QStringList names{"Int_Frequency"};
    for (int h = 1; h <= harmonics; ++h)
        names << QStringLiteral("Harm%1_Frequency").arg(h);
    return names << "Noise" << "Sineout";
}

} // namespace

const QStringList sweeper_parameters_qk5230_list{"Frequency", "Sineout"};
const QStringList sweeper_parameters_qk5140_list{"Int_Frequency", "Sineout"};
const QStringList sweeper_parameters_qk5140d_list{"Int_Frequency_A", "Sineout_A", "Int_Frequency_B", "Sineout_B"};
const QStringList sweeper_parameters_60m_list = harm_frequencies(3);
const QStringList sweeper_parameters_pxie_list = harm_frequencies(7);
const QStringList sweeper_parameters_qk6160_list{"Int_Frequency_A", "Sineout_A", "Int_Frequency_B", "Sineout_B"};

const QStringList sweeper_display_class_qk5230_list = harmonic_display_classes(0);
const QStringList sweeper_display_class_qk5140_list = qk5140_display_classes();
// Every QK5140 name with "_A", then every one with "_B", 28 names in all; display_class_code
// accepts each, for example "XH2_A" and "Noise_B".
const QStringList sweeper_display_class_qk5140d_list =
    suffixed(qk5140_display_classes(), "_A") + suffixed(qk5140_display_classes(), "_B");
const QStringList sweeper_display_class_60m_list = harmonic_display_classes(3);
const QStringList sweeper_display_class_pxie_list = harmonic_display_classes(7);
// "R_A" to "Frequency_A", then the same five with "_B".
const QStringList sweeper_display_class_qk6160_list =
    suffixed(harmonic_display_classes(0), "_A") + suffixed(harmonic_display_classes(0), "_B");
const QStringList sweeper_noise_class_60m_list{"X Noise", "Y Noise"};
const QStringList sweeper_noise_class_pxie_list{"X Noise", "Y Noise"};

const QString sweeper_menu_style_sheet = unit_menu_style(unit_menu_grey(), unit_menu_item_height);

namespace {

// The lists of one model; null where it has none.
struct model_names
{
    const QStringList *parameters;
    const QStringList *display_classes;
    const QStringList *noise_classes;
};

// Exact types are tested first, then the 60M and PXIe predicates; a type matching none gets three
// nulls.
model_names names_of(int instrument_type)
{
    if (instrument_type == instrument_qk5230)
        return {&sweeper_parameters_qk5230_list, &sweeper_display_class_qk5230_list, nullptr};
    if (instrument_type == instrument_qk5140)
        return {&sweeper_parameters_qk5140_list, &sweeper_display_class_qk5140_list, nullptr};
    if (instrument_type == instrument_qk5140d)
        return {&sweeper_parameters_qk5140d_list, &sweeper_display_class_qk5140d_list, nullptr};
    if (is_60m_lock_in(instrument_type))
        return {&sweeper_parameters_60m_list, &sweeper_display_class_60m_list, &sweeper_noise_class_60m_list};
    if (is_pxie_lock_in(instrument_type))
        return {&sweeper_parameters_pxie_list, &sweeper_display_class_pxie_list, &sweeper_noise_class_pxie_list};
    if (instrument_type == instrument_qk6160)
        return {&sweeper_parameters_qk6160_list, &sweeper_display_class_qk6160_list, nullptr};
    return {nullptr, nullptr, nullptr};
}

} // namespace

const QStringList *parameter_list_of(int instrument_type)
{
    return names_of(instrument_type).parameters;
}

const QStringList *display_class_list_of(int instrument_type, int sweep_kind)
{
    const model_names names = names_of(instrument_type);
    // For the noise kind this returns the noise list, which is null for every model but the 60M
    // and PXIe ones even when they have display classes.
    return sweep_kind == noise_sweep_kind ? names.noise_classes : names.display_classes;
}

void fill_combo_silently(QComboBox *combo, const QStringList *names)
{
    // A null combo is ignored.
    if (!combo)
        return;
    {
        // The blocker's scope ends after clear(), so the clear emits no signals; appending is left
        // to the helper called afterwards.
        const QSignalBlocker blocker(combo);
        combo->clear();
    }
    // A null list leaves the combo empty.
    if (names)
        lock_in_component_tools().append_combobox_items_silently(*names, combo);
}

} // namespace sweeper
