// The typed number fields' shared rules: the command's number texts, reading a number in a unit
// within a setting's limits, the way back to the text the panel showed, and a field that finishes
// its entry whenever it is left.

#include "typed_value_entry.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>

// Each *_data function fills rows that the test of the same name reads back with QFETCH, matched
// by column name and type, so a column's name and type must match in both functions.
class tst_typed_value_entry : public QObject
{
    Q_OBJECT

private slots:
    void number_texts_data();
    void number_texts();
    void reading_data();
    void reading();
    void whole_numbers_data();
    void whole_numbers();
    void unit_scales_data();
    void unit_scales();
    void limited_entries_data();
    void limited_entries();
    void unit_choices_within_limits();
    void restoring_the_shown_text();
    void leaving_a_field_finishes_its_entry_data();
    void leaving_a_field_finishes_its_entry();
};

void tst_typed_value_entry::number_texts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<char>("letter");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("text");

    // 0.3f widened to double is not exactly 0.3, so twelve fixed digits show the float's own
    // error, 0.300000011921, rather than the typed text.
    QTest::newRow("f12 of a widened float") << double(0.3f) << fixed_12.letter << fixed_12.precision
                                            << "0.300000011921";
    // The text comes from the widened double: 45.3f with six fixed digits is 45.299999, not
    // 45.300000.
    QTest::newRow("f6 of a widened float") << double(45.3f) << fixed_6.letter << fixed_6.precision << "45.299999";
    QTest::newRow("f7") << 0.0005 << fixed_7.letter << fixed_7.precision << "0.0005000";
    QTest::newRow("f3 negative") << -0.3 << fixed_3.letter << fixed_3.precision << "-0.300";
    // Six significant digits: 1234567 needs seven, so it turns into exponent form, rounded to
    // 1.23457e+06.
    QTest::newRow("g6 exponent from 6 digits") << 1234567.0 << general_6.letter << general_6.precision
                                               << "1.23457e+06";
    // 0.00001 has an exponent of -5, below -4, so it is written 1e-05 and not 0.00001.
    QTest::newRow("g6 exponent below -4") << 0.00001 << general_6.letter << general_6.precision << "1e-05";
    QTest::newRow("g6 no trailing zeros") << 12.5 << general_6.letter << general_6.precision << "12.5";
    // 123456 fits in six digits, so it stays plain, with no group separators.
    QTest::newRow("g6 large, never grouped") << 123456.0 << general_6.letter << general_6.precision << "123456";
}

void tst_typed_value_entry::number_texts()
{
    QFETCH(double, value);
    QFETCH(char, letter);
    QFETCH(int, precision);
    QFETCH(QString, text);
    QCOMPARE(format_entry_number(value, number_format{letter, precision}), text);
}

void tst_typed_value_entry::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("read");
    QTest::addColumn<double>("value");

    // The kind is carried as an int column and cast back to number_kind when the test reads it.
    const int single = int(number_kind::single);
    const int unsigned_32 = int(number_kind::unsigned_32);
    // The text is read as a single and then widened, so the expected value is double(0.3f), not
    // 0.3; the scale of 1.0 is applied in double.
    QTest::newRow("single widened, scaled in double") << "0.3" << single << 1.0 << true << double(0.3f);
    // 100 at a scale of 0.001 gives 0.1. QCOMPARE on doubles is fuzzy, so the rounding of the
    // product does not fail the row.
    QTest::newRow("milli") << "100" << single << 0.001 << true << 0.1;
    QTest::newRow("blanks around") << " 5 " << single << 1.0 << true << 5.0;
    QTest::newRow("empty") << "" << single << 1.0 << false << 0.0;
    QTest::newRow("letters") << "abc" << single << 1.0 << false << 0.0;
    // A comma is not taken as a decimal point, so "0,3" is refused rather than read as 0.3.
    QTest::newRow("comma decimal") << "0,3" << single << 1.0 << false << 0.0;
    QTest::newRow("nan") << "nan" << single << 1.0 << false << 0.0;
    QTest::newRow("inf") << "inf" << single << 1.0 << false << 0.0;
    // 1e39 is beyond the largest finite single, about 3.4e38, so it is refused even though a
    // double could hold it.
    QTest::newRow("beyond single") << "1e39" << single << 1.0 << false << 0.0;
    // 3e38 fits a single, but times 1e300 it overflows double, so the product is checked as well
    // as the text.
    QTest::newRow("product beyond double") << "3e38" << single << 1e300 << false << 0.0;
    QTest::newRow("unsigned") << "3" << unsigned_32 << 1.0 << true << 3.0;
    // The unsigned kind refuses any fraction and any negative value, even small ones such as 2.5
    // and -3.
    QTest::newRow("unsigned fraction") << "2.5" << unsigned_32 << 1.0 << false << 0.0;
    QTest::newRow("unsigned negative") << "-3" << unsigned_32 << 1.0 << false << 0.0;
}

void tst_typed_value_entry::reading()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(double, scale);
    QFETCH(bool, read);
    QFETCH(double, value);

    const std::optional<double> result = read_entry_number(text, number_kind(kind), scale);
    QCOMPARE(result.has_value(), read);
    // Only a read row compares its value; a refused row's 0.0 is never looked at.
    if (read)
        QCOMPARE(*result, value);
}

void tst_typed_value_entry::whole_numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("read");
    QTest::addColumn<double>("value");

    const int signed_32 = int(number_kind::signed_32);
    const int unsigned_16 = int(number_kind::unsigned_16);
    QTest::newRow("plain") << "42" << signed_32 << true << 42.0;
    // Whole numbers may be written with decimals, as long as every decimal is zero.
    QTest::newRow("written with decimals") << "1.000" << signed_32 << true << 1.0;
    QTest::newRow("negative with decimals") << "-3.0" << signed_32 << true << -3.0;
    // "-0.0" is read as 0, and the check below demands a zero without a sign bit.
    QTest::newRow("negative zero") << "-0.0" << signed_32 << true << 0.0;
    QTest::newRow("fraction") << "2.5" << signed_32 << false << 0.0;
    // Even a fraction of 1e-7 above a whole number makes the text refused.
    QTest::newRow("smallest fraction above") << "1.0000001" << signed_32 << false << 0.0;
    // These three rows are the signed 32 bounds: 2147483647 is taken, 2147483648.0 is refused, and
    // -2147483648 is taken.
    QTest::newRow("largest") << "2147483647" << signed_32 << true << 2147483647.0;
    QTest::newRow("beyond the largest") << "2147483648.0" << signed_32 << false << 0.0;
    QTest::newRow("smallest") << "-2147483648" << signed_32 << true << -2147483648.0;
    // 65536 is one above the unsigned 16 largest value, 65535.
    QTest::newRow("unsigned 16 beyond") << "65536" << unsigned_16 << false << 0.0;
    QTest::newRow("unsigned 16 negative") << "-1" << unsigned_16 << false << 0.0;
    QTest::newRow("empty") << "" << signed_32 << false << 0.0;
    QTest::newRow("letters") << "abc" << signed_32 << false << 0.0;
    QTest::newRow("nan") << "nan" << signed_32 << false << 0.0;
    QTest::newRow("inf") << "inf" << signed_32 << false << 0.0;
}

void tst_typed_value_entry::whole_numbers()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(bool, read);
    QFETCH(double, value);

    const std::optional<double> result = read_whole_number(text, number_kind(kind));
    QCOMPARE(result.has_value(), read);
    if (read) {
        QCOMPARE(*result, value);
        // A command never carries "-0".
        QCOMPARE(std::signbit(*result), value < 0.0);
    }
}

void tst_typed_value_entry::unit_scales_data()
{
    QTest::addColumn<QString>("unit");
    // unit_scales compares has_value() with scale != 0.0, so a 0 row expects no scale at all.
    QTest::addColumn<double>("scale");   // 0: names no unit

    // A leading blank, as in a menu item's " ms", is accepted.
    QTest::newRow("menu item") << " ms" << 0.001;
    QTest::newRow("button") << "kHz" << 1000.0;
    QTest::newRow("micro") << " uV" << 0.000001;
    // Case matters here: "kHz" names a unit, but "khz" names none.
    QTest::newRow("lower-case hertz") << "khz" << 0.0;
    QTest::newRow("percent") << "%" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
}

void tst_typed_value_entry::unit_scales()
{
    QFETCH(QString, unit);
    QFETCH(double, scale);
    const std::optional<double> result = entry_unit_scale(unit);
    QCOMPARE(result.has_value(), scale != 0.0);
    if (result)
        QCOMPARE(*result, scale);
}

// The kind decides whole numbers or a number in a unit; the limits then take it or refuse it.
void tst_typed_value_entry::limited_entries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("unit");
    QTest::addColumn<bool>("read");
    QTest::addColumn<double>("value");

    const int single = int(number_kind::single);
    const int unsigned_16 = int(number_kind::unsigned_16);
    const int real = int(number_kind::double_precision);
    // Rows whose tag starts with "harmonic" get whole_number_limits(1, 65535) in limited_entries,
    // so "harmonic 0" falls below the lower limit.
    QTest::newRow("harmonic") << "3" << unsigned_16 << 1.0 << true << 3.0;
    QTest::newRow("harmonic with decimals") << "3.000" << unsigned_16 << 1.0 << true << 3.0;
    QTest::newRow("harmonic 0") << "0" << unsigned_16 << 1.0 << false << 0.0;
    QTest::newRow("harmonic negative") << "-5" << unsigned_16 << 1.0 << false << 0.0;
    QTest::newRow("harmonic beyond 16 bits") << "1234567" << unsigned_16 << 1.0 << false << 0.0;
    // 1.5 at a unit of 1000 gives 1500, inside numbers_below(0, 1e9).
    QTest::newRow("kilohertz") << "1.5" << real << 1000.0 << true << 1500.0;
    // -1 at a unit of 1000 gives -1000, below the lower limit of 0.
    QTest::newRow("negative frequency") << "-1" << real << 1000.0 << false << 0.0;
    // 1000 at a unit of 1e6 gives exactly 1e9, and it is refused, so the upper bound of
    // numbers_below is not itself admitted.
    QTest::newRow("frequency at the limit") << "1000" << real << 1e6 << false << 0.0;
    // This tag starts with "milli", so the limits are number_limits(-10, 10). The expected value
    // is the float product of 250 and 0.001f, widened; 0.25 is inside the limits.
    QTest::newRow("millivolts in single precision") << "250" << single << double(0.001f) << true
                                                    << double(250.0f * 0.001f);
    // 50 volts is beyond the ±10 limits chosen for tags that contain "AUX".
    QTest::newRow("AUX volts beyond the limit") << "50" << single << 1.0 << false << 0.0;
    QTest::newRow("text") << "abc" << real << 1.0 << false << 0.0;
}

void tst_typed_value_entry::limited_entries()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(double, unit);
    QFETCH(bool, read);
    QFETCH(double, value);

    const QString tag = QTest::currentDataTag();
    // The limits are picked from the row's data tag, so renaming a row can change which limits it
    // is tested against. Any tag not matched by the first two tests gets numbers_below(0, 1e9).
    const setting_limits limits = tag.startsWith("harmonic")   ? whole_number_limits(1, 65535)
                                  : tag.contains("AUX") || tag.startsWith("milli") ? number_limits(-10, 10)
                                                                                  : numbers_below(0, 1e9);
    const std::optional<double> result = read_limited_entry(text, number_kind(kind), unit, limits);
    QCOMPARE(result.has_value(), read);
    if (read)
        QCOMPARE(*result, value);
}

// A unit is taken only when the stored number in it is a value the limits admit; the buttons
// then name it.
void tst_typed_value_entry::unit_choices_within_limits()
{
    QMenu menu;
    QAction *kilohertz = menu.addAction(" kHz");
    QAction *foreign = menu.addAction(" GHz");
    QPushButton diagram;
    QPushButton page;
    double unit = 1.0;
    // 999999.999 is admitted for panel_limits::frequency but 1e6 is not (below), so this choice
    // succeeds and the page button takes the unit's name without the action's leading blank.
    QVERIFY(take_limited_unit_choice(kilohertz_frequency_units, kilohertz, 999999.999, panel_limits::frequency, unit,
                                     {&diagram, &page}));
    QCOMPARE(unit, 1000.0);
    QCOMPARE(page.text(), QString("kHz"));

    unit = 1.0;
    diagram.setText("Hz");
    // A refused choice leaves the unit and every button's text as they were, as checked after
    // these calls.
    QVERIFY(!take_limited_unit_choice(kilohertz_frequency_units, kilohertz, 1e6, panel_limits::frequency, unit,
                                      {&diagram}));
    // An action that is not one of kilohertz_frequency_units is refused, and so is a null action.
    QVERIFY(!take_limited_unit_choice(kilohertz_frequency_units, foreign, 1.0, panel_limits::frequency, unit,
                                      {&diagram}));
    QVERIFY(!take_limited_unit_choice(kilohertz_frequency_units, nullptr, 1.0, panel_limits::frequency, unit,
                                      {&diagram}));
    QCOMPARE(unit, 1.0);
    QCOMPARE(diagram.text(), QString("Hz"));

    // An amplitude is formed in single precision.
    QAction *millivolts = menu.addAction(" mVrms");
    // The float overload forms the unit in single precision, so the check compares it with 0.001f
    // rather than 0.001.
    float volts_unit = 1.0f;
    QVERIFY(take_limited_unit_choice(sine_amplitude_units, millivolts, 999.0f, panel_limits::sine_amplitude,
                                     volts_unit, {&diagram}));
    QCOMPARE(volts_unit, 0.001f);
    QCOMPARE(diagram.text(), QString("mVrms"));
}

// Whether the text was set with the edit's signals blocked or not, and however it was typed over.
void tst_typed_value_entry::restoring_the_shown_text()
{
    QLineEdit edit;
    edit.setText("1.000");
    // The keys append "abc" to the text, and the restore goes back to the text the edit was given,
    // "1.000".
    QTest::keyClicks(&edit, "abc");
    restore_shown_text(&edit);
    QCOMPARE(edit.text(), QString("1.000"));

    {
        const QSignalBlocker blocker(&edit);
        edit.setText("2.500");
    }
    // After the text was set with signals blocked, it is deleted, retyped, and typed over at the
    // start. The restore still returns "2.500".
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, "x");
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClicks(&edit, "yy");
    restore_shown_text(&edit);
    QCOMPARE(edit.text(), QString("2.500"));

    // A second restore with nothing typed keeps the text, and a null edit is accepted.
    restore_shown_text(&edit);
    QCOMPARE(edit.text(), QString("2.500"));
    restore_shown_text(nullptr);
}

// Return always finishes an entry; the toolkit reports a focus loss only after a change, the
// watch every other time: so each way of leaving reports exactly once. A focus loss to another
// window or to the field's own menu finishes nothing.
void tst_typed_value_entry::leaving_a_field_finishes_its_entry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("with_return");
    QTest::addColumn<int>("finished");

    // Every row expects exactly one finish, whether the field was left by Return or by a move of
    // the focus, and whether or not anything was typed.
    QTest::newRow("left unchanged") << "" << false << 1;
    QTest::newRow("typed and left") << "5" << false << 1;
    QTest::newRow("Return unchanged") << "" << true << 1;
    QTest::newRow("typed and Return") << "5" << true << 1;
}

void tst_typed_value_entry::leaving_a_field_finishes_its_entry()
{
    QFETCH(QString, typed);
    QFETCH(bool, with_return);
    QFETCH(int, finished);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new QLineEdit(QStringLiteral("1.000"));
    auto *elsewhere = new QLineEdit;
    layout->addWidget(field);
    layout->addWidget(elsewhere);
    int count = 0;
    // As the windows' slots do: Return only takes the focus away, the focus loss finishes.
    QObject::connect(field, &QLineEdit::editingFinished, [&] {
        if (!finished_entry_edit(field))
            return;
        ++count;
    });
    // The watch is installed on the window before it is shown, for the listed field only.
    finish_entries_on_leaving(&window, {field});
    window.show();
    // The window must be active before focus changes mean anything; the QTRY checks below wait for
    // focus events to be delivered.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, typed);
    if (with_return) {
        QTest::keyClick(field, Qt::Key_Return);
        // Return by itself must move the focus out of the field; the count then comes from the
        // focus loss.
        QVERIFY(!field->hasFocus());
    } else {
        elsewhere->setFocus();
        QTRY_VERIFY(!field->hasFocus());
    }
    QCOMPARE(count, finished);

    // Back into the field and out again, nothing typed: once more.
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    elsewhere->setFocus();
    QTRY_VERIFY(!field->hasFocus());
    // Entering the field again and leaving it with nothing typed finishes one more entry, so the
    // count rises to finished + 1.
    QCOMPARE(count, finished + 1);

    // The field's own context menu takes the focus without leaving the field.
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    // The menu is a child of the field. Opening and closing it takes the focus away without any
    // finish, so the count stays at finished + 1.
    QMenu menu(field);
    menu.addAction(QStringLiteral("item"));
    menu.popup(field->mapToGlobal(QPoint(0, 0)));
    QTRY_VERIFY(menu.isVisible());
    menu.close();
    QTRY_VERIFY(!menu.isVisible());
    QCOMPARE(count, finished + 1);
}

// QTEST_MAIN makes the application object these widgets need, and the .moc include is required
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(tst_typed_value_entry)
#include "tst_typed_value_entry.moc"
