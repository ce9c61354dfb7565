// The sweeper's name tables: every entry spelled and ordered as the window's keys expect, the
// list each model and sweep kind gets, and filling a combo without a change notification.

#include "sweeper_name_tables.h"

#include "instrument_types.h"
#include "panel_style_texts.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

using namespace sweeper;

namespace {

// The tables by name, so that rows can tell apart lists of equal content.
const QMap<QString, const QStringList *> &tables()
{
    // Built once on first use; the keys are exactly the data tags used by entries_data, which is
    // how entries finds the table for each row.
    static const QMap<QString, const QStringList *> by_name{
        {"parameters_qk5230", &sweeper_parameters_qk5230_list},
        {"parameters_qk5140", &sweeper_parameters_qk5140_list},
        {"parameters_qk5140d", &sweeper_parameters_qk5140d_list},
        {"parameters_60m", &sweeper_parameters_60m_list},
        {"parameters_pxie", &sweeper_parameters_pxie_list},
        {"parameters_qk6160", &sweeper_parameters_qk6160_list},
        {"display_class_qk5230", &sweeper_display_class_qk5230_list},
        {"display_class_qk5140", &sweeper_display_class_qk5140_list},
        {"display_class_qk5140d", &sweeper_display_class_qk5140d_list},
        {"display_class_60m", &sweeper_display_class_60m_list},
        {"display_class_pxie", &sweeper_display_class_pxie_list},
        {"display_class_qk6160", &sweeper_display_class_qk6160_list},
        {"noise_class_60m", &sweeper_noise_class_60m_list},
        {"noise_class_pxie", &sweeper_noise_class_pxie_list},
    };
    return by_name;
}

// The name of the table `list` is; empty for none.
QString table_name(const QStringList *list)
{
    // QMap::key searches the values by pointer, so tables with equal contents, such as the two
    // noise lists, still get distinct names; a pointer not in the map gives "unknown", and a null
    // pointer gives the empty string that the choice rows expect for "no list".
    return list ? tables().key(list, QStringLiteral("unknown")) : QString();
}

// Harmonics 1 to 3, shared by the 60m and PXIe display-class expectations; each harmonic adds R,
// X, Y and Xita entries.
const QStringList harmonics_1_to_3{"RH1", "XH1", "YH1", "Xita H1", "RH2", "XH2", "YH2", "Xita H2",
                                   "RH3", "XH3", "YH3", "Xita H3"};

} // namespace

// Checks the name tables in three ways: the literal content of each table, which table each
// instrument type and sweep kind maps to, and how fill_combo_silently loads a combo box.
class tst_sweeper_name_tables : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void menu_style_sheet();
    void choice_data();
    void choice();
    void filling_data();
    void filling();
    void refilling_notifies_nobody();
};

void tst_sweeper_name_tables::entries_data()
{
    // One row per table; the row's data tag is the table's name in tables().
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("parameters_qk5230") << QStringList{"Frequency", "Sineout"};
    QTest::newRow("parameters_qk5140") << QStringList{"Int_Frequency", "Sineout"};
    QTest::newRow("parameters_qk5140d") << QStringList{"Int_Frequency_A", "Sineout_A", "Int_Frequency_B", "Sineout_B"};
    QTest::newRow("parameters_60m") << QStringList{"Int_Frequency",   "Harm1_Frequency", "Harm2_Frequency",
                                                   "Harm3_Frequency", "Noise",           "Sineout"};
    QTest::newRow("parameters_pxie") << QStringList{"Int_Frequency",   "Harm1_Frequency", "Harm2_Frequency",
                                                    "Harm3_Frequency", "Harm4_Frequency", "Harm5_Frequency",
                                                    "Harm6_Frequency", "Harm7_Frequency", "Noise",
                                                    "Sineout"};
    QTest::newRow("parameters_qk6160") << QStringList{"Int_Frequency_A", "Sineout_A", "Int_Frequency_B", "Sineout_B"};
    QTest::newRow("display_class_qk5230") << QStringList{"R", "X", "Y", "Xita", "Frequency"};
    QTest::newRow("display_class_qk5140") << QStringList{"R",   "X",   "Y",   "Xita",    "RH1",       "XH1",  "YH1",
                                                         "Xita H1", "RH2", "XH2", "YH2", "Xita H2", "Frequency", "Noise"};
    QTest::newRow("display_class_qk5140d")
        << QStringList{"R_A",   "X_A",       "Y_A",     "Xita_A", "RH1_A", "XH1_A",   "YH1_A",
                       "Xita H1_A", "RH2_A", "XH2_A",   "YH2_A",  "Xita H2_A", "Frequency_A", "Noise_A",
                       "R_B",   "X_B",       "Y_B",     "Xita_B", "RH1_B", "XH1_B",   "YH1_B",
                       "Xita H1_B", "RH2_B", "XH2_B",   "YH2_B",  "Xita H2_B", "Frequency_B", "Noise_B"};
    QTest::newRow("display_class_60m") << QStringList{"R", "X", "Y", "Xita"} + harmonics_1_to_3
                                                 + QStringList{"Frequency"};
    QTest::newRow("display_class_pxie")
        << QStringList{"R", "X", "Y", "Xita"} + harmonics_1_to_3
               + QStringList{"RH4", "XH4", "YH4", "Xita H4", "RH5", "XH5", "YH5", "Xita H5",
                             "RH6", "XH6", "YH6", "Xita H6", "RH7", "XH7", "YH7", "Xita H7", "Frequency"};
    QTest::newRow("display_class_qk6160") << QStringList{"R_A", "X_A", "Y_A", "Xita_A", "Frequency_A",
                                                         "R_B", "X_B", "Y_B", "Xita_B", "Frequency_B"};
    QTest::newRow("noise_class_60m") << QStringList{"X Noise", "Y Noise"};
    QTest::newRow("noise_class_pxie") << QStringList{"X Noise", "Y Noise"};
}

// Whole texts in order: the window compares them exactly and works with their positions.
void tst_sweeper_name_tables::entries()
{
    QFETCH(QStringList, entries);
    // QMap::value gives nullptr for a tag missing from the map, so a misspelt tag fails at the
    // QVERIFY instead of crashing.
    const QStringList *list = tables().value(QTest::currentDataTag());
    QVERIFY(list);
    QCOMPARE(*list, entries);
}

// The unit menus' look is the lock-in windows' grey unit menu with 20-pixel items.
void tst_sweeper_name_tables::menu_style_sheet()
{
    QCOMPARE(sweeper_menu_style_sheet, unit_menu_style(unit_menu_grey(), 20));
    // Pins the 20-pixel item height literally, so the check does not depend only on
    // unit_menu_style staying correct.
    QVERIFY(sweeper_menu_style_sheet.contains("min-height: 20px;"));
}

void tst_sweeper_name_tables::choice_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("classes");
    QTest::addColumn<QString>("noise");
    // An empty string means no table, that is, a null list pointer from the lookup.
    QTest::newRow("none") << int(instrument_none) << "" << "" << "";
    QTest::newRow("QK5230") << int(instrument_qk5230) << "parameters_qk5230" << "display_class_qk5230" << "";
    QTest::newRow("QK5140") << int(instrument_qk5140) << "parameters_qk5140" << "display_class_qk5140" << "";
    QTest::newRow("QK5140D") << int(instrument_qk5140d) << "parameters_qk5140d" << "display_class_qk5140d" << "";
    // QK7210, QK5360 and the QK6120 family get no lists at all.
    QTest::newRow("QK7210") << int(instrument_qk7210) << "" << "" << "";
    // The three 60M-class types share one set of tables, and so do the three PXIe-class types.
    for (int type : {instrument_qk6140, instrument_qk6150, instrument_qk6151})
        QTest::addRow("60M %d", type) << type << "parameters_60m" << "display_class_60m" << "noise_class_60m";
    for (int type : {instrument_pxie, instrument_qk5371, instrument_qk5391})
        QTest::addRow("PXIe %d", type) << type << "parameters_pxie" << "display_class_pxie" << "noise_class_pxie";
    QTest::newRow("QK5360") << int(instrument_qk5360) << "" << "" << "";
    QTest::newRow("QK6160") << int(instrument_qk6160) << "parameters_qk6160" << "display_class_qk6160" << "";
    for (int type : {instrument_qk6120, instrument_qk6121, instrument_qk6130, instrument_qk6131})
        QTest::addRow("QK6120 family %d", type) << type << "" << "" << "";
    // Out-of-range types on both sides, one past the last type and -1, must give no list rather
    // than an out-of-range access.
    QTest::newRow("beyond the types") << instrument_type_count << "" << "" << "";
    QTest::newRow("negative") << -1 << "" << "" << "";
}

// The parameter list by type; the display classes by type for kind 0, the noise lists for the
// kind "Noise" (none where the model has no noise sweep).
void tst_sweeper_name_tables::choice()
{
    QFETCH(int, type);
    QFETCH(QString, parameters);
    QFETCH(QString, classes);
    QFETCH(QString, noise);
    QCOMPARE(table_name(parameter_list_of(type)), parameters);
    // Kinds 0 and 12 both give the type's ordinary display classes; only noise_sweep_kind switches
    // to the noise list.
    QCOMPARE(table_name(display_class_list_of(type, 0)), classes);
    QCOMPARE(table_name(display_class_list_of(type, 12)), classes);
    QCOMPARE(table_name(display_class_list_of(type, noise_sweep_kind)), noise);
}

void tst_sweeper_name_tables::filling_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    // QK6151 uses the 60m tables: the noise kind gives the two noise entries, and kind 13 gives
    // the 60m display classes, 4 base entries + 12 harmonic entries + Frequency = 17.
    QTest::newRow("QK6151 sweeping Noise") << int(instrument_qk6151) << noise_sweep_kind << 2 << "X Noise";
    QTest::newRow("QK6151 sweeping Sineout") << int(instrument_qk6151) << 13 << 17 << "R";
    // QK5140 has no noise table, so the noise kind leaves the combo empty.
    QTest::newRow("QK5140 sweeping kind 11") << int(instrument_qk5140) << noise_sweep_kind << 0 << "";
    QTest::newRow("QK5230") << int(instrument_qk5230) << 0 << 5 << "R";
    // Raw type values expected to give no display-class list.
    for (int type : {0, 4, 11, 13, 14, 15, 16})
        QTest::addRow("type %d", type) << type << 0 << 0 << "";
}

// A chart combo that showed another list takes the new one whole, entry 0 current, and says
// nothing; a type without a list leaves it empty.
void tst_sweeper_name_tables::filling()
{
    QFETCH(int, type);
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(QString, first);
    QComboBox box;
    // The combo is first filled with a different, longer list, with entry 5 current, so the refill
    // has to change the count, the index and the text.
    fill_combo_silently(&box, &sweeper_display_class_pxie_list);
    box.setCurrentIndex(5);
    // The spies are attached after the setup, so they only count what the second fill emits.
    const QSignalSpy index_changes(&box, qOverload<int>(&QComboBox::currentIndexChanged));
    const QSignalSpy text_changes(&box, &QComboBox::currentTextChanged);
    fill_combo_silently(&box, display_class_list_of(type, kind));
    QCOMPARE(box.count(), count);
    // An empty combo reports index -1 and empty text, hence the expected values for count 0.
    QCOMPARE(box.currentIndex(), count ? 0 : -1);
    QCOMPARE(box.currentText(), first);
    QCOMPARE(index_changes.count(), 0);
    QCOMPARE(text_changes.count(), 0);
}

// Refilling with the list already shown: same entries, entry 0 current, no notification.
void tst_sweeper_name_tables::refilling_notifies_nobody()
{
    QComboBox box;
    fill_combo_silently(&box, parameter_list_of(instrument_qk5140d));
    QCOMPARE(box.currentText(), QString("Int_Frequency_A"));
    // Moves off entry 0 so that the refill with the same list must set the index back to 0.
    box.setCurrentIndex(2);
    const QSignalSpy index_changes(&box, qOverload<int>(&QComboBox::currentIndexChanged));
    const QSignalSpy activations(&box, qOverload<int>(&QComboBox::activated));
    fill_combo_silently(&box, parameter_list_of(instrument_qk5140d));
    QCOMPARE(box.count(), 4);
    QCOMPARE(box.currentIndex(), 0);
    // A third fill with the same list adds to the notification counts checked below; all of them
    // must stay zero.
    fill_combo_silently(&box, parameter_list_of(instrument_qk5140d));
    QCOMPARE(index_changes.count(), 0);
    QCOMPARE(activations.count(), 0);
    // A null combo is accepted; the test only requires that this call returns.
    fill_combo_silently(nullptr, parameter_list_of(instrument_qk5140d));
}

QTEST_MAIN(tst_sweeper_name_tables)
#include "tst_sweeper_name_tables.moc"
