/*
 * Reports whether any non-null list, with the kept index inside its count, shows another item.
 */
#include "status_report_filter.h"

#include <QComboBox>

bool status_report_filter::lists_stray_from(qint64 kept, std::initializer_list<const QComboBox *> lists)
{
    for (const QComboBox *list : lists) {
        if (list && kept >= 0 && kept < list->count() && list->currentIndex() != kept)
            return true;
    }
    return false;
}
