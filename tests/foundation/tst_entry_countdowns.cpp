// The pace of the lock-in windows' data entry: numeric refreshes on the 100th record and every
// 150th after it, lamps on every 100th.

#include "entry_countdowns.h"

#include <QtTest>

class tst_entry_countdowns : public QObject
{
    Q_OBJECT

private slots:
    void refreshes_and_lamps_fall_due();
};

// Each refresh is taken once; one left untaken stays due until it is.
void tst_entry_countdowns::refreshes_and_lamps_fall_due()
{
    entry_countdowns countdowns;
    QVector<int> refreshes;
    QVector<int> lamps;
    for (int record = 1; record <= 400; ++record) {
        countdowns.count_numeric();
        if (record != 250 && countdowns.take_numeric_refresh())
            refreshes << record;
        if (countdowns.count_lamp())
            lamps << record;
    }
    QCOMPARE(refreshes, (QVector<int>{100, 251, 400}));
    QCOMPARE(lamps, (QVector<int>{100, 200, 300, 400}));
    QVERIFY(!countdowns.take_numeric_refresh());
}

QTEST_APPLESS_MAIN(tst_entry_countdowns)
#include "tst_entry_countdowns.moc"
