// The sweeper's display classes: name to code, store block, record column, unit and file title,
// and the columns each model's passes record.

#include "sweeper_display_classes.h"

#include <QtTest>

using namespace sweeper;

// Runs the display-class lookups as plain functions of names and codes: each data row gives the
// expected value of every lookup, and no widget is built.
class tst_sweeper_display_classes : public QObject
{
    Q_OBJECT

private slots:
    void classes_data();
    void classes();
    void unknown_names();
    void key_titles();
    void recorded_columns_per_model_data();
    void recorded_columns_per_model();
};

// Each row gives a name and the code, store block, record column, title and axis unit expected for
// it; block and column are separate mappings even where they agree.
void tst_sweeper_display_classes::classes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("unit");

    // "R" and "R_A" give the same code and outputs, so "_A" on this name adds nothing to the
    // match.
    QTest::newRow("R") << "R" << 0 << 0 << 0 << "(R)" << "V";
    QTest::newRow("R_A") << "R_A" << 0 << 0 << 0 << "(R)" << "V";
    QTest::newRow("Y") << "Y" << 2 << 160 << 160 << "(Y)" << "V";
    QTest::newRow("Xita") << "Xita" << 3 << 240 << 240 << "(Xita)" << "°";
    QTest::newRow("XH1_A") << "XH1_A" << 5 << 81 << 81 << "(Xh1)" << "V";
    QTest::newRow("Xita H2") << "Xita H2" << 11 << 242 << 242 << "(Xitah2)" << "°";
    QTest::newRow("Xita H6") << "Xita H6" << 27 << 246 << 246 << "(Xitah6)" << "°";
    QTest::newRow("RH7") << "RH7" << 28 << 7 << 7 << "(Rh7)" << "V";
    QTest::newRow("R_B") << "R_B" << 32 << 8 << 8 << "(R-B)" << "V";
    QTest::newRow("Xita_B") << "Xita_B" << 35 << 248 << 248 << "(Xita-B)" << "°";
    QTest::newRow("RH1_B") << "RH1_B" << 36 << 9 << 9 << "(Rh1-B)" << "V";
    QTest::newRow("Xita H2_B") << "Xita H2_B" << 43 << 250 << 250 << "(Xitah2-B)" << "°";
    // From here block and column differ. Noise_A is stored in block 330 but recorded in column
    // 320, and Frequency is stored in block 320 but recorded in column 350, so neither mapping may
    // be derived from the other.
    QTest::newRow("Noise_A") << "Noise_A" << 44 << 330 << 320 << "(Noise-A)" << "V";
    QTest::newRow("Noise_B") << "Noise_B" << 45 << 331 << 321 << "(Noise-B)" << "V";
    QTest::newRow("X Noise") << "X Noise" << 46 << 340 << 330 << "(Noise-X)" << "V";
    QTest::newRow("Y Noise") << "Y Noise" << 47 << 350 << 340 << "(Noise-Y)" << "V";
    QTest::newRow("Frequency") << "Frequency" << 48 << 320 << 350 << "(Frequency)" << "Hz";
    QTest::newRow("Frequency_B") << "Frequency_B" << 49 << 321 << 351 << "(Frequency-B)" << "Hz";
}

// The name is turned into a code first, and every other lookup is then driven by that code, not by
// the name.
void tst_sweeper_display_classes::classes()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QFETCH(int, block);
    QFETCH(int, column);
    QFETCH(QString, title);
    QFETCH(QString, unit);
    // A known name must give a set optional holding exactly this code.
    QCOMPARE(display_class_code(name), std::optional<int>(code));
    QCOMPARE(display_class_block(code), block);
    QCOMPARE(display_class_column(code), column);
    QCOMPARE(display_class_title(code), title);
    QCOMPARE(display_class_axis_unit(code), unit);
}

// Matching is exact and case-sensitive: a lower-case "r", channel C, harmonic 8, "RH3_B", an
// underscore in place of the space, and "Noise_X" are all rejected.
void tst_sweeper_display_classes::unknown_names()
{
    for (const char *name : {"r", "Xita H1_C", "RH8", "RH3_B", "Xita_H1", "", "Noise_X"})
        QCOMPARE(display_class_code(QLatin1String(name)), std::nullopt);
    // 49 (Frequency_B) is the highest code in the rows, and 50 and -1 are not classes.
    QVERIFY(!is_display_class(50));
    QVERIFY(!is_display_class(-1));
}

// Kinds 0 and 11 share the title "(Int Frequency)"; kind 18 and the negative kind have no title.
void tst_sweeper_display_classes::key_titles()
{
    const struct
    {
        int kind;
        const char *title;
    } rows[] = {{0, "(Int Frequency)"}, {3, "(Harm3 Frequency)"}, {8, "(Frequency)"}, {9, "(Harm1 Frequency)"},
                {10, "(Harm2 Frequency)"}, {11, "(Int Frequency)"}, {13, "(Sineout)"}, {16, "(Auxout 3)"},
                {18, ""}, {-1, ""}};
    for (const auto &row : rows)
        QCOMPARE(sweep_key_title(row.kind), QString(row.title));
}

// Per model type, the columns a pass records and the block each comes from, in recording order.
// The four-column groups run n, n+80, n+160, n+240: slots 0 to 2 on QK5140, plus 8 to 10 on
// QK5140D, and 0 and 8 on QK6160. The tail pairs each column with the block the classes rows give
// it, so column 350 comes from block 320.
void tst_sweeper_display_classes::recorded_columns_per_model_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVector<int>>("columns");
    QTest::addColumn<QVector<int>>("blocks");

    QTest::newRow("QK5140") << 2 << QVector<int>{0, 80, 160, 240, 1, 81, 161, 241, 2, 82, 162, 242, 320, 350}
                            << QVector<int>{0, 80, 160, 240, 1, 81, 161, 241, 2, 82, 162, 242, 330, 320};
    QTest::newRow("QK5140D")
        << 3
        << QVector<int>{0,  80, 160, 240, 1,  81, 161, 241, 2,   82,  162, 242, 8,  88,
                        168, 248, 9, 89, 169, 249, 10, 90, 170, 250, 320, 321, 350, 351}
        << QVector<int>{0,  80, 160, 240, 1,  81, 161, 241, 2,   82,  162, 242, 8,  88,
                        168, 248, 9, 89, 169, 249, 10, 90, 170, 250, 330, 331, 320, 321};
    QTest::newRow("QK6160") << 12 << QVector<int>{0, 80, 160, 240, 8, 88, 168, 248, 350, 351}
                            << QVector<int>{0, 80, 160, 240, 8, 88, 168, 248, 320, 321};
    // Eight four-column groups: slot 0 gives 0, 80, 160, 240 and slot 7 gives 7, 87, 167, 247. The
    // tail columns 330, 340, 350 then come from blocks 340, 350, 320.
    QVector<int> pxie;
    for (int slot = 0; slot < 8; ++slot)
        pxie << slot << slot + 80 << slot + 160 << slot + 240;
    QTest::newRow("PXIe") << 9 << (pxie + QVector<int>{330, 340, 350}) << (pxie + QVector<int>{340, 350, 320});
    // Type 4 records no column at all.
    QTest::newRow("no sweeper") << 4 << QVector<int>{} << QVector<int>{};
}

// The compare is over whole vectors, so order counts as well as membership.
void tst_sweeper_display_classes::recorded_columns_per_model()
{
    QFETCH(int, type);
    QFETCH(QVector<int>, columns);
    QFETCH(QVector<int>, blocks);
    QVector<int> seen_columns;
    QVector<int> seen_blocks;
    for (const record_column &column : recorded_columns(type)) {
        seen_columns << column.column;
        seen_blocks << column.block;
    }
    QCOMPARE(seen_columns, columns);
    QCOMPARE(seen_blocks, blocks);
}

// Needs no application object, since no test here builds a widget.
QTEST_APPLESS_MAIN(tst_sweeper_display_classes)
#include "tst_sweeper_display_classes.moc"
