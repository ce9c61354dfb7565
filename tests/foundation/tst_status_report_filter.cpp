// The status pass's report filter: three differing reports in a row take a setting, whatever
// its type; list and real reports that name nothing; the "refresh due" mark; a list setting whose
// views stray from it.

#include "status_report_filter.h"

#include <QComboBox>
#include <QtTest>

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(agreeing_report)

class tst_status_report_filter : public QObject
{
    Q_OBJECT

private slots:
    void reports_by_type_data();
    void reports_by_type();
    void keys_count_apart();
    void agreeing_reports_data();
    void agreeing_reports();
    void float_precision_never_differs();
    void reports_that_name_nothing();
    void refused_reports_of_a_marked_setting_never_count();
    void a_marked_setting_takes_agreeing_reports_data();
    void a_marked_setting_takes_agreeing_reports();
    void lists_that_stray_from_the_kept_setting();
    void a_list_setting_is_taken_while_its_views_stray();
};

namespace {

// Feeds `reports` (true: differing) for one key; returns which were taken.
template <typename Value>
QList<bool> feed(status_report_filter &filter, Value shown, Value other, const QList<bool> &reports)
{
    QList<bool> taken;
    for (bool differs : reports)
        taken << filter.take(7, shown, differs ? other : shown);
    return taken;
}

} // namespace

void tst_status_report_filter::reports_by_type_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QList<bool>>("reports");
    QTest::addColumn<QList<bool>>("taken");

    const QList<bool> three{true, true, true};
    const QList<bool> interrupted{true, false, true, true};
    const QList<bool> six{true, true, true, true, true, true};
    for (const char *type : {"quint16", "quint8", "float", "double"}) {
        QTest::addRow("%s three differing", type) << type << three << QList<bool>{false, false, true};
        QTest::addRow("%s differ agree differ differ", type)
            << type << interrupted << QList<bool>{false, false, false, false};
        QTest::addRow("%s six differing", type) << type << six << QList<bool>{false, false, true, false, false, true};
    }
}

void tst_status_report_filter::reports_by_type()
{
    QFETCH(QString, type);
    QFETCH(QList<bool>, reports);
    QFETCH(QList<bool>, taken);

    status_report_filter filter;
    if (type == "quint16")
        QCOMPARE(feed<quint16>(filter, 3, 65535, reports), taken);
    else if (type == "quint8")
        QCOMPARE(feed<quint8>(filter, 0, 255, reports), taken);
    else if (type == "float")
        QCOMPARE(feed<float>(filter, 0.3f, 0.30001f, reports), taken);
    else
        QCOMPARE(feed<double>(filter, 1e3, 1e3 + 1e-9, reports), taken);
}

void tst_status_report_filter::keys_count_apart()
{
    status_report_filter filter;
    QVERIFY(!filter.take<quint8>(1, 0, 1));
    QVERIFY(!filter.take<quint8>(2, 0, 1));
    QVERIFY(!filter.take<quint8>(1, 0, 1));
    QVERIFY(filter.take<quint8>(1, 0, 1));
    QVERIFY(!filter.take<quint8>(2, 0, 1));
    filter.reset();
    QVERIFY(!filter.take<quint8>(2, 0, 1));
    QVERIFY(!filter.take<quint8>(2, 0, 1));
    QVERIFY(filter.take<quint8>(2, 0, 1));
}

// The gain shown 2 and reported 3, 2, 2, 2, 4, 2, 5: a filter whose agreeing reports keep the
// count takes the 5; one whose agreeing reports clear it takes nothing.
void tst_status_report_filter::agreeing_reports_data()
{
    QTest::addColumn<agreeing_report>("agreeing");
    QTest::addColumn<QList<bool>>("taken");
    QTest::addColumn<QList<bool>>("then");  // three more differing reports

    QTest::newRow("keep the count") << agreeing_report::keeps_count
                                    << QList<bool>{false, false, false, false, false, false, true}
                                    << QList<bool>{false, false, true};
    QTest::newRow("clear the count") << agreeing_report::clears_count
                                     << QList<bool>{false, false, false, false, false, false, false}
                                     << QList<bool>{false, true, false};
}

void tst_status_report_filter::agreeing_reports()
{
    QFETCH(agreeing_report, agreeing);
    QFETCH(QList<bool>, taken);
    QFETCH(QList<bool>, then);

    status_report_filter filter(agreeing);
    QList<bool> got;
    for (int reported : {3, 2, 2, 2, 4, 2, 5})
        got << filter.take<int>(5, 2, reported);
    QCOMPARE(got, taken);
    got.clear();
    for (int report = 0; report < 3; ++report)
        got << filter.count(5, true);
    QCOMPARE(got, then);
}

// A time constant that differs only below float precision is never taken; a NaN differs from
// everything, itself included, so it is taken on every third pass.
void tst_status_report_filter::float_precision_never_differs()
{
    status_report_filter filter;
    for (int pass = 0; pass < 9; ++pass)
        QVERIFY(!filter.take_as_float(3, 0.300000011921, 0.3000000119209));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    QList<bool> taken;
    for (int pass = 0; pass < 6; ++pass)
        taken << filter.take<double>(4, nan, nan);
    QCOMPARE(taken, (QList<bool>{false, false, true, false, false, true}));
}

// A list report naming no item is refused and starts the count again; a real that is no finite
// number leaves the count where it was.
void tst_status_report_filter::reports_that_name_nothing()
{
    status_report_filter filter;
    QVERIFY(!filter.take_item<quint16>(1, 0, 2, 3));
    QVERIFY(!filter.take_item<quint16>(1, 0, 2, 3));
    QVERIFY(!filter.take_item<quint16>(1, 0, 3, 3));
    QVERIFY(!filter.take_item<quint16>(1, 0, 2, 3));
    QVERIFY(!filter.take_item<quint16>(1, 0, 2, 3));
    QVERIFY(filter.take_item<quint16>(1, 0, 2, 3));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    QVERIFY(!filter.take_real<float>(2, 0.1f, 0.2));
    QVERIFY(!filter.take_real<float>(2, 0.1f, 0.2));
    for (double refused : {nan, infinity, -infinity})
        QVERIFY(!filter.take_real<float>(2, 0.1f, refused));
    QVERIFY(filter.take_real<float>(2, 0.1f, 0.2));
}

// The filters run before the count: a refused report is not counted even while its setting is
// marked, and the mark waits for a report that is taken.
void tst_status_report_filter::refused_reports_of_a_marked_setting_never_count()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    status_report_filter filter;
    bool due = true;
    for (int pass = 0; pass < 4; ++pass) {
        QVERIFY(!filter.take_real<double>(4, 1.0, nan, &due));
        QVERIFY(!filter.take_item<quint8>(5, 1, 9, 3, &due));
    }
    QVERIFY(due);
    for (double refused : {-1.0, 3.0, nan})
        QVERIFY(!filter.admits_item(6, refused, 3));
    QVERIFY(filter.admits_item(6, 2.0, 3));
    QVERIFY(!status_report_filter::admits_real(-std::numeric_limits<double>::infinity()));
    QVERIFY(status_report_filter::admits_real(-1e300));
}

// A setting just sent: its agreeing reports count as differing until one is taken, which clears
// the mark; an unmarked one never takes agreeing reports.
void tst_status_report_filter::a_marked_setting_takes_agreeing_reports_data()
{
    QTest::addColumn<agreeing_report>("agreeing");
    QTest::newRow("agreeing reports clear the count") << agreeing_report::clears_count;
    QTest::newRow("agreeing reports keep the count") << agreeing_report::keeps_count;
}

void tst_status_report_filter::a_marked_setting_takes_agreeing_reports()
{
    QFETCH(agreeing_report, agreeing);
    status_report_filter filter(agreeing);
    bool due = true;
    QList<bool> taken;
    for (int pass = 0; pass < 6; ++pass)
        taken << filter.take<double>(9, 2000.0, 2000.0, &due);
    QCOMPARE(taken, (QList<bool>{false, false, true, false, false, false}));
    QVERIFY(!due);

    // Marked between two differing reports: counted on.
    QVERIFY(!filter.take<double>(9, 2000.0, 1000.0, &due));
    due = true;
    QVERIFY(!filter.take<double>(9, 2000.0, 2000.0, &due));
    QVERIFY(filter.take<double>(9, 2000.0, 1000.0, &due));
    QVERIFY(!due);
    QVERIFY(!filter.count_marked(9, false, nullptr));
}

// A list whose item is not the kept setting strays; one the setting names no item of is not
// judged.
void tst_status_report_filter::lists_that_stray_from_the_kept_setting()
{
    QComboBox diagram;
    QComboBox tab;
    diagram.addItems({"A", "B", "C"});
    tab.addItems({"A", "B"});
    diagram.setCurrentIndex(1);
    tab.setCurrentIndex(1);

    QVERIFY(!status_report_filter::lists_stray_from(1, {&diagram, &tab}));
    QVERIFY(status_report_filter::lists_stray_from(0, {&diagram, &tab}));
    diagram.setCurrentIndex(2);
    QVERIFY(status_report_filter::lists_stray_from(1, {&diagram, &tab}));
    QVERIFY(!status_report_filter::lists_stray_from(2, {&diagram, &tab}));
    QVERIFY(!status_report_filter::lists_stray_from(1, status_report_filter::lists_when_shown(false, {&diagram})));
    QVERIFY(status_report_filter::lists_stray_from(1, status_report_filter::lists_when_shown(true, {&diagram})));
}

// The operator chose item 2, the instrument keeps reporting 1: agreeing reports count while the
// list shows 2, and the third takes 1. Once the list shows it again, agreeing reports are
// nothing; a report naming no item is refused.
void tst_status_report_filter::a_list_setting_is_taken_while_its_views_stray()
{
    QComboBox list;
    list.addItems({"A", "B", "C"});
    list.setCurrentIndex(2);
    status_report_filter filter;
    QList<bool> taken;
    for (int pass = 0; pass < 3; ++pass)
        taken << filter.take_list<quint16>(4, 1, 1, 3, {&list});
    QCOMPARE(taken, (QList<bool>{false, false, true}));

    list.setCurrentIndex(1);
    for (int pass = 0; pass < 4; ++pass)
        QVERIFY(!filter.take_list<quint16>(4, 1, 1, 3, {&list}));
    list.setCurrentIndex(0);
    QVERIFY(!filter.take_list<quint16>(4, 1, 1, 3, {&list}));
    QVERIFY(!filter.take_list<quint16>(4, 1, 1, 3, {&list}));
    QVERIFY(!filter.take_list<quint16>(4, 1, 3, 3, {&list}));
    QVERIFY(!filter.take_list<quint16>(4, 1, 1, 3, {&list}));

    bool due = true;
    list.setCurrentIndex(1);
    QVERIFY(!filter.take_list<quint16>(5, 1, 1, 3, {&list}, &due));
    QVERIFY(!filter.take_list<quint16>(5, 1, 1, 3, {&list}, &due));
    QVERIFY(filter.take_list<quint16>(5, 1, 1, 3, {&list}, &due));
    QVERIFY(!due);
}

QTEST_MAIN(tst_status_report_filter)
#include "tst_status_report_filter.moc"
