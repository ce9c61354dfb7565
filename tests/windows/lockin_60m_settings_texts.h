#ifndef LOCKIN_60M_SETTINGS_TEXTS_H
#define LOCKIN_60M_SETTINGS_TEXTS_H

// Group texts of "QK6151.ini" for the 60M settings tests: those of fresh records, and a set in
// which every value is valid and away from its default, that reads back into the same texts.

#include "settings_texts.h"

#include <QStringList>

namespace lockin_60m_texts {

inline const QStringList defaults{
    "0,1,0,0,13,1,0,24,0",
    "0.000,0,0,1000.0000000,0,1000.0000000,1000.0000000,1000.0000000,0.00,1,0",
    "0,1,1.000000,1.000000,1.000000,1.000000,0.00,1,0",
    "0,0,0,0,0,1.000,1.000,1.000,1.000,0.00,0.00,0.00,0.00,1.000,1.000,1.000,1.000,0",
    "0,0,0,0,1,1,1,1000.0000000,1000.0000000,1000.0000000,1,1,1,1,1,1,1000.0000000,1000.0000000,1000.0000000,"
    "1000.0000000,1000.0000000,1000.0000000",
    "0",
};

inline const QStringList changed{
    "1,0,1,1,20,3,1,10,4",
    "12.346,2,1,2500.0000000,1,0.5000000,60000000.0000000,12.5000000,5.50,250,2",
    "1,3,0.000500,0.012500,2.500000,0.000800,5.00,40,2",
    "2,0,3,7,23,-0.500,2.000,0.250,-5.000,12.35,-50.00,1.25,99.99,10.000,2.000,256.000,3.000,1",
    "1,1,2,0,3,7,65535,0.2500000,2500.0000000,12345678.9000000,2,4,6,5,7,9,1500.0000000,0.0010000,3.0000000,"
    "2000.0000000,60000000.0000000,0.0005000",
    "3",
};

// `texts` with the values at `positions` of group `group` taken from `from`.
inline QStringList with_values_of(QStringList texts, const QStringList &from, int group,
                                  std::initializer_list<int> positions)
{
    const QStringList source = from.at(group).split(',');
    for (int position : positions)
        texts = with_section_value(texts, group, position, source.at(position));
    return texts;
}

} // namespace lockin_60m_texts

#endif
