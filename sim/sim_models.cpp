/*
 * Keeps a fixed table pairing each simulated model's name with the identification reply it sends,
 * and answers lookups over it: the list of names in table order, the reply for one name, and an
 * identification that names no model in the table. Each lookup scans the table from the top and
 * compares whole names exactly.
 */
#include "sim_models.h"

namespace {

// Both fields point at string literals in model_table, so a row owns nothing; they become QString
// only when a name list or a sim_model is built.
struct model_row
{
    const char *name;
    const char *identification;
};

// Model text, firmware version (after ":V", "Ver:" or "VER:", closed by a blank) and
// serial number (after ":L", ":D" or ",LM", closed by the last comma), as the
// instruments send them.
constexpr model_row model_table[] = {
    {"QK5230", "KVA LIA-QK5230 Ver:1.21 ,:L523019044,"},
    {"QK5140", "KVA LIA-QK5140:V3.12 ,:L514022071,"},
    {"QK5140D", "KVA LIA-QK5140D:V3.05 ,:L5140D2118,"},
    {"QK7210", "KVA   QK7210 Ver:1.07 ,:L721020013,"},
    {"QK6140", "KVA LIA-QK6140-10M:V2.08 ,:L614020115,"},
    {"QK6150", "KVA LIA-QK6150:V2.08 ,:L615020087,"},
    {"QK6151", "KVA LIA-QK6151:V2.10 ,:L615121042,"},
    {"PXIe", "KVA LIA-PXIE-100k:V1.16 ,:D100K22031,"},
    {"QK5361", "KVA LIA-QK5361:V1.16 ,:D536122047,"},
    {"QK5371", "KVA LIA-QK5371:V1.16 ,:D537122012,"},
    {"QK5391", "KVA LIA-QK5391:V1.16 ,:D539122008,"},
    {"QK5360", "KVA LIA-Multi QK5360:V1.03 ,:D536021009,"},
    {"QK6160", "KVA LIA-QK6160 VER:1.30 ,:L616022005,"},
    {"QK6120", "Kelvara,QK6120,VER:1.42 ,LM612022310,"},
    {"QK6121", "Kelvara,QK6121,VER:1.42 ,LM612122077,"},
    {"QK6130", "Kelvara,QK6130,VER:1.40 ,LM613022015,"},
    {"QK6131", "Kelvara,QK6131,VER:1.40 ,LM613122003,"},
};

} // namespace

// Walks model_table in written order, so adding a row adds its name at that place in the list.
QStringList sim_model_names()
{
    QStringList names;
    for (const model_row &row : model_table)
        names.append(QString::fromLatin1(row.name));
    return names;
}

QString sim_unknown_identification()
{
    return QStringLiteral("KVA LIA-QK9000:V1.00 ,:L900021001,");
}

// A linear scan with an exact, case-sensitive comparison: "qk5140" finds nothing and yields
// nullopt, and "QK5140" never returns the "QK5140D" row because the whole name must be equal.
std::optional<sim_model> find_sim_model(const QString &name)
{
    for (const model_row &row : model_table) {
        if (name == QLatin1String(row.name))
            return sim_model{QString::fromLatin1(row.name), QString::fromLatin1(row.identification)};
    }
    return std::nullopt;
}
