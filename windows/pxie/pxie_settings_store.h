#ifndef PXIE_SETTINGS_STORE_H
#define PXIE_SETTINGS_STORE_H

#include "pxie_parameters.h"
#include "setting_limits.h"

#include <QString>
#include <QStringList>

// The PXIe window's settings file "PXIE.ini": its tables as the seven section texts of the PXIe
// key list (input, reference, sine output, channel output, demodulator, trigger, hub) and back.
// Values are kept in base units (s, Hz, V); loading chooses each unit again from the magnitude.
// Each channel's sine offset is kept beside its amplitude ("Offset_Voltage"), so a download sends
// the offset the panel showed; the "PID" keys of the same file are not touched.
namespace pxie
{

QStringList build_settings_texts(const pxie_settings_tables &tables);

// Every value read back is range-checked: one that is empty (a missing key), not a number of
// its kind or outside its list or the window's limits (pxie_panel_rules.h; `frequency` those of
// the model's frequencies) takes that setting's default (that of a fresh window), never 0, and
// never moves another value. A section text with fewer values than its table leaves that table
// as it was.
void apply_settings_texts(pxie_settings_tables &tables, const QStringList &texts, const setting_limits &frequency);

QString settings_file_path();
void save_settings(const pxie_settings_tables &tables);
// Without a file the tables stay as they are.
void load_settings(pxie_settings_tables &tables, const setting_limits &frequency);

} // namespace pxie

#endif
