/*
 * Checks the display helpers that copy instrument values into Qt widgets. These cover numbers with
 * unit prefixes written to pairs of main and tab edits and buttons, and combo boxes and check
 * states set without emitting signals. They also cover switch and overload styles, the PLL label,
 * ADC range bar geometry, and visibility, focus and cursor helpers. spied_combo records every
 * change signal so silence can be asserted, and level_in and overload_style read and rebuild the
 * overload lamp style. Resources are loaded once in initTestCase so the switch images resolve.
 */
#include "foundation_resources.h"
#include "lock_in_component_tools.h"
#include "panel_style_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <limits>

namespace {

// Combo box with `count` items "0", "1", ... and a spy on every change signal it has.
struct spied_combo
{
    // combo is declared before the spies, so it is already constructed when they connect to it;
    // reordering these members would hand the spies an unconstructed sender.
    QComboBox combo;
    QSignalSpy index_spy{&combo, qOverload<int>(&QComboBox::currentIndexChanged)};
    QSignalSpy text_spy{&combo, &QComboBox::currentTextChanged};
    QSignalSpy activated_spy{&combo, qOverload<int>(&QComboBox::activated)};

    explicit spied_combo(int count = 40)
    {
        // Blocking signals while filling keeps the first addItem, which makes item 0 current, out
        // of the spies, so every instance starts silent.
        const QSignalBlocker blocker(&combo);
        for (int i = 0; i < count; ++i)
            combo.addItem(QString::number(i));
    }
    // True only when none of the three signals has fired since construction.
    bool silent() const
    {
        return index_spy.isEmpty() && text_spy.isEmpty() && activated_spy.isEmpty();
    }
};

// Panel pair of a value-with-unit display: number edits and unit buttons.
struct unit_panel
{
    QLineEdit main_value;
    QPushButton main_unit;
    QLineEdit tab_value;
    QPushButton tab_unit;
};

int level_in(const QString &style)
{
    // Matches a style that ends with color:rgb(227,N,N); where the second and third numbers are
    // equal, and returns that number as the blink level. It returns −1 when the style ends
    // otherwise or the two numbers differ.
    static const QRegularExpression colour(QStringLiteral("color:rgb\\(227,(\\d+),(\\d+)\\);$"));
    const QRegularExpressionMatch match = colour.match(style);
    if (!match.hasMatch() || match.captured(1) != match.captured(2))
        return -1;
    return match.captured(1).toInt();
}

QString overload_style(int level)
{
    // Rebuilds the full style expected for a level, so an equal comparison proves the font part as
    // well as the colour.
    return QStringLiteral("font-family:\"Microsoft New Tai Lue\";font-size:13px;"
                          "font-weight: bold;color:rgb(227,%1,%1);")
        .arg(level);
}

} // namespace

class tst_component_tools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void time_constant_data();
    void time_constant();
    void voltages_data();
    void voltages();
    void frequencies_data();
    void frequencies();
    void si_texts_data();
    void si_texts();
    void number_pairs_data();
    void number_pairs();

    void combo_members_are_silent();
    void combo_index_outside_list_leaves_combo();
    void channel_output_pairs_use_low_byte();
    void missing_combo_is_skipped();
    void input_source_data();
    void input_source();
    void switches_data();
    void switches();
    void checked_state_setters_are_silent();
    void append_items_silently();

    void overload_blink_steps();
    void overload_flag_zero_hides();
    void overload_label_with_its_own_blink();
    void pll_label_restyled_once();
    void adc_range_bar_data();
    void adc_range_bar();

    void visibility_helpers();
    void exclusive_check();
    void focus_helpers();
    void cursor_outside_widget();

private:
    lock_in_component_tools tools;
};

void tst_component_tools::initTestCase()
{
    // Loads the resources whose images the switch test opens by path.
    init_foundation_resources();
}

void tst_component_tools::time_constant_data()
{
    QTest::addColumn<float>("seconds");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");

    // Seconds are shown with three decimals under us, ms, s or ks. Both value edits get the same
    // text, and so do both unit buttons.
    QTest::newRow("micro") << 0.0001f << "100.000" << "us";
    QTest::newRow("milli") << 0.3f << "300.000" << "ms";
    // 0.9999999 s stays in milliseconds as 1000.000, whereas the voltage and frequency helpers
    // carry such a value into the next unit.
    QTest::newRow("no carry below 1 s") << 0.9999999f << "1000.000" << "ms";
    QTest::newRow("seconds") << 1.0f << "1.000" << "s";
    QTest::newRow("kilo") << 1000.0f << "1.000" << "ks";
    QTest::newRow("large kilo") << 30000.0f << "30.000" << "ks";
}

void tst_component_tools::time_constant()
{
    QFETCH(float, seconds);
    QFETCH(QString, value);
    QFETCH(QString, unit);

    unit_panel p;
    tools.time_constant_component_display(seconds, &p.main_value, &p.main_unit, &p.tab_value,
                                          &p.tab_unit);
    QCOMPARE(p.main_value.text(), value);
    QCOMPARE(p.tab_value.text(), value);
    QCOMPARE(p.main_unit.text(), unit);
    QCOMPARE(p.tab_unit.text(), unit);
}

void tst_component_tools::voltages_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<float>("volts");
    QTest::addColumn<int>("unit_style");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");

    QTest::newRow("aux negative") << "aux" << -0.25f << 1 << "-250.000" << "mV";
    // For aux output, a value that rounds to 1000.000 mV is shown as 1.000 V, in either sign.
    QTest::newRow("aux carry into V") << "aux" << 0.9999999f << 1 << "1.000" << "V";
    QTest::newRow("aux negative carry") << "aux" << -0.9999999f << 1 << "-1.000" << "V";
    QTest::newRow("aux small stays mV") << "aux" << 0.0005f << 1 << "0.500" << "mV";
    QTest::newRow("aux V") << "aux" << 2.5f << 1 << "2.500" << "V";
    QTest::newRow("fix peak micro") << "fix" << 0.0005f << 1 << "500.000" << "uV";
    // Unit style 0 adds the rms suffix and style 1 shows peak units; the fixed sine output also
    // has a micro range.
    QTest::newRow("fix rms micro") << "fix" << 0.0005f << 0 << "500.000" << "uVrms";
    QTest::newRow("fix rms carry into mV") << "fix" << 0.0009999999f << 0 << "1.000" << "mVrms";
    QTest::newRow("fix peak carry into V") << "fix" << 0.9999999f << 1 << "1.000" << "V";
    QTest::newRow("fix rms V") << "fix" << 1.5f << 0 << "1.500" << "Vrms";
    QTest::newRow("fix just below carry") << "fix" << 0.99999f << 1 << "999.990" << "mV";
    // A negative fixed sine value is placed in the micro range and scaled by a million, so −0.5 V
    // shows as −500000.000 uV.
    QTest::newRow("fix negative works as given") << "fix" << -0.5f << 1 << "-500000.000"
                                                 << "uV";
    // The added sine output has only mV and V, and negative values carry as well.
    QTest::newRow("add negative peak") << "add" << -0.002f << 1 << "-2.000" << "mV";
    QTest::newRow("add rms") << "add" << 0.25f << 0 << "250.000" << "mVrms";
    QTest::newRow("add rms carry") << "add" << -0.9999999f << 0 << "-1.000" << "Vrms";
}

void tst_component_tools::voltages()
{
    QFETCH(QString, member);
    QFETCH(float, volts);
    QFETCH(int, unit_style);
    QFETCH(QString, value);
    QFETCH(QString, unit);

    unit_panel p;
    if (member == "aux")
        tools.auxout_component_display(volts, &p.main_value, &p.main_unit, &p.tab_value,
                                       &p.tab_unit);
    else if (member == "fix")
        tools.fix_sineout_component_display(volts, unit_style, &p.main_value, &p.main_unit,
                                            &p.tab_value, &p.tab_unit);
    else
        tools.add_sineout_component_display(volts, unit_style, &p.main_value, &p.main_unit,
                                            &p.tab_value, &p.tab_unit);
    QCOMPARE(p.main_value.text(), value);
    QCOMPARE(p.tab_value.text(), value);
    QCOMPARE(p.main_unit.text(), unit);
    QCOMPARE(p.tab_unit.text(), unit);
}

void tst_component_tools::frequencies_data()
{
    QTest::addColumn<double>("hertz");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");

    // Frequencies run from mHz to MHz, and a value whose three decimals would reach 1000 becomes
    // 1.000 of the next unit. MHz is the top unit, so 999999999.9 Hz stays at 1000.000 MHz.
    QTest::newRow("milli") << 0.25 << "250.000" << "mHz";
    QTest::newRow("milli carry into Hz") << 0.9999996 << "1.000" << "Hz";
    QTest::newRow("Hz") << 999.9 << "999.900" << "Hz";
    QTest::newRow("Hz carry into kHz") << 999.9999 << "1.000" << "kHz";
    QTest::newRow("kHz") << 2.5e3 << "2.500" << "kHz";
    QTest::newRow("kHz carry into MHz") << 999999.6 << "1.000" << "MHz";
    QTest::newRow("MHz") << 60e6 << "60.000" << "MHz";
    QTest::newRow("MHz has no carry") << 999999999.9 << "1000.000" << "MHz";
}

void tst_component_tools::frequencies()
{
    QFETCH(double, hertz);
    QFETCH(QString, value);
    QFETCH(QString, unit);

    unit_panel p;
    tools.internal_frequency_component_display(hertz, &p.main_value, &p.main_unit,
                                               &p.tab_value, &p.tab_unit);
    QCOMPARE(p.main_value.text(), value);
    QCOMPARE(p.tab_value.text(), value);
    QCOMPARE(p.main_unit.text(), unit);
    QCOMPARE(p.tab_unit.text(), unit);

    // The state label takes the same number and unit joined by one blank.
    QLabel label;
    tools.frequency_state_component_display(hertz, &label);
    QCOMPARE(label.text(), value + ' ' + unit);
}

void tst_component_tools::si_texts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");

    QTest::newRow("negative milli") << -0.0025 << "V" << "-2.500 mV";
    // Zero has no magnitude to pick a prefix by and ends up in the femto range.
    QTest::newRow("zero") << 0.0 << "V" << "0.000 fV";
    QTest::newRow("femto") << 3e-15 << "A" << "3.000 fA";
    QTest::newRow("pico") << 4.5e-12 << "A" << "4.500 pA";
    QTest::newRow("nano") << 7e-9 << "V" << "7.000 nV";
    QTest::newRow("micro") << 1e-6 << "V" << "1.000 uV";
    QTest::newRow("no prefix") << 5.0 << "V" << "5.000 V";
    // With an empty unit only the prefix follows the blank, so a value without a prefix leaves a
    // trailing blank.
    QTest::newRow("kilo") << 1000.0 << "" << "1.000 k";
    QTest::newRow("mega") << 2.5e6 << "" << "2.500 M";
    QTest::newRow("carry milli into none") << 0.9999996 << "V" << "1.000 V";
    QTest::newRow("carry kilo into mega") << -999999.7 << "" << "-1.000 M";
    QTest::newRow("mega has no carry") << 999999999.9 << "" << "1000.000 M";
    QTest::newRow("equation without prefix") << 5.0 << "" << "5.000 ";
    // Values that are not finite show as -- instead of a number.
    QTest::newRow("NaN: no value") << std::numeric_limits<double>::quiet_NaN() << "V" << "--";
    QTest::newRow("infinity: no value") << -std::numeric_limits<double>::infinity() << "V" << "--";
}

void tst_component_tools::si_texts()
{
    QFETCH(double, value);
    QFETCH(QString, unit);
    QFETCH(QString, text);

    QLabel label;
    tools.adc_numeric_value_display(value, unit, &label);
    QCOMPARE(label.text(), text);
    // The equation edit is compared only for unitless rows, where its text must equal the label's.
    if (unit.isEmpty()) {
        QLineEdit edit;
        tools.equation_value_component_display(value, &edit);
        QCOMPARE(edit.text(), text);
    }
}

void tst_component_tools::number_pairs_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // Phase and offset carry an explicit sign and two decimals. Only phase is limited to ±180, and
    // negative zero prints as +0.00.
    QTest::newRow("phase") << "phase" << 45.0 << "+45.00";
    QTest::newRow("phase negative") << "phase" << -12.5 << "-12.50";
    QTest::newRow("phase limited") << "phase" << 200.0 << "+180.00";
    QTest::newRow("phase limited negative") << "phase" << -200.0 << "-180.00";
    QTest::newRow("phase zero") << "phase" << 0.0 << "+0.00";
    QTest::newRow("phase negative zero") << "phase" << -0.0 << "+0.00";
    QTest::newRow("offset") << "offset" << 1.5 << "+1.50";
    QTest::newRow("offset not limited") << "offset" << -250.0 << "-250.00";
    // Expand shows three decimals without a sign, and harmonic shows a plain integer up to the
    // quint16 maximum.
    QTest::newRow("expand") << "expand" << 2.0 << "2.000";
    QTest::newRow("expand fraction") << "expand" << 0.125 << "0.125";
    QTest::newRow("harmonic") << "harmonic" << 3.0 << "3";
    QTest::newRow("harmonic largest") << "harmonic" << 65535.0 << "65535";
    // The plain number setter rounds to three decimals: −1.23456 gives −1.235.
    QTest::newRow("line edit number") << "number" << -1.23456 << "-1.235";
}

void tst_component_tools::number_pairs()
{
    QFETCH(QString, member);
    QFETCH(double, value);
    QFETCH(QString, text);

    QLineEdit main;
    QLineEdit tab;
    if (member == "phase")
        tools.phase_component_display(float(value), &main, &tab);
    else if (member == "offset")
        tools.channel_output_offset_component_display(float(value), &main, &tab);
    else if (member == "expand")
        tools.channel_output_expand_component_display(float(value), &main, &tab);
    else if (member == "harmonic")
        tools.harmonic_component_display(quint16(value), &main, &tab);
    else {
        tools.set_line_edit_number_text(value, &main);
        tools.set_line_edit_number_text(value, &tab);
    }
    QCOMPARE(main.text(), text);
    QCOMPARE(tab.text(), text);
}

void tst_component_tools::combo_members_are_silent()
{
    using member = void (lock_in_component_tools::*)(quint16, QComboBox *, QComboBox *);
    // Each member of this signature must set both combos to the given index.
    const member members[] = {
        &lock_in_component_tools::sync_filter_component_display,
        &lock_in_component_tools::filter_slope_component_display,
        &lock_in_component_tools::reference_source_component_display,
        &lock_in_component_tools::reference_input_select_component_display,
        &lock_in_component_tools::slope_mode_component_display,
        &lock_in_component_tools::reference_range_component_display,
        &lock_in_component_tools::demodulator_mode_component_display,
        &lock_in_component_tools::demodulator_select_component_display,
        &lock_in_component_tools::sineout_unit_component_display,
        &lock_in_component_tools::sineout_impedance_component_display,
        &lock_in_component_tools::impedance_component_display,
        &lock_in_component_tools::coupling_component_display,
        &lock_in_component_tools::gain_component_display,
        &lock_in_component_tools::adc_select_component_display,
    };
    // Each member gets a different index, 1 for the first up to 14 for the last, so an index left
    // from an earlier member cannot pass for this one.
    quint16 value = 1;
    for (member m : members) {
        spied_combo main;
        spied_combo tab;
        (tools.*m)(value, &main.combo, &tab.combo);
        QCOMPARE(main.combo.currentIndex(), int(value));
        QCOMPARE(tab.combo.currentIndex(), int(value));
        QVERIFY(main.silent());
        QVERIFY(tab.silent());
        ++value;
    }

    spied_combo single;
    // The free function overrides the blocked setter's index. The checks then require index 9, no
    // signal from either call, and signals unblocked again afterwards.
    tools.set_combobox_index_blocked(7, &single.combo);
    set_combobox_index_silently(9, &single.combo);
    QCOMPARE(single.combo.currentIndex(), 9);
    QVERIFY(single.silent());
    QVERIFY(!single.combo.signalsBlocked());
}

void tst_component_tools::combo_index_outside_list_leaves_combo()
{
    // An index past the end or a negative index leaves the current item where it was instead of
    // clearing it.
    spied_combo combo(3);
    set_combobox_index_silently(2, &combo.combo);
    set_combobox_index_silently(3, &combo.combo);
    QCOMPARE(combo.combo.currentIndex(), 2);
    set_combobox_index_silently(-1, &combo.combo);
    QCOMPARE(combo.combo.currentIndex(), 2);
    // 65535 lies far past the three items, and the null tab combo is skipped.
    tools.coupling_component_display(65535, &combo.combo, nullptr);
    QCOMPARE(combo.combo.currentIndex(), 2);
    QVERIFY(combo.silent());
}

void tst_component_tools::channel_output_pairs_use_low_byte()
{
    using member = void (lock_in_component_tools::*)(int, QComboBox *, QComboBox *);
    // These members take an int but use only its low byte: 0x103 selects index 3.
    for (member m : {&lock_in_component_tools::channel_output_channel_component_display,
                     &lock_in_component_tools::channel_output_source_component_display,
                     &lock_in_component_tools::channel_output_sensitivity_component_display,
                     &lock_in_component_tools::channel_output_mode_component_display}) {
        spied_combo main;
        spied_combo tab;
        (tools.*m)(0x103, &main.combo, &tab.combo);
        QCOMPARE(main.combo.currentIndex(), 3);
        QCOMPARE(tab.combo.currentIndex(), 3);
        QVERIFY(main.silent() && tab.silent());
    }
}

// Any widget argument may be null. The widget that is present is still set, and calls with only
// nulls just have to return.
void tst_component_tools::missing_combo_is_skipped()
{
    spied_combo tab;
    tools.gain_component_display(4, nullptr, &tab.combo);
    QCOMPARE(tab.combo.currentIndex(), 4);
    spied_combo main;
    tools.adc_select_component_display(5, &main.combo, nullptr);
    QCOMPARE(main.combo.currentIndex(), 5);
    tools.sync_filter_component_display(1, nullptr, nullptr);
    tools.differential_input_component_display(1, nullptr, nullptr, nullptr);
    tools.input_source_component_display(2, nullptr, nullptr, nullptr, nullptr);
    tools.time_constant_component_display(0.1f, nullptr, nullptr, nullptr, nullptr);
    tools.overload_state_component_display(1, nullptr);
    tools.pll_state_component_display(true, nullptr);
    tools.adc_range_bar_display(0, 0, nullptr);
}

void tst_component_tools::input_source_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("voltage_shown");
    QTest::addColumn<bool>("current_shown");
    QTest::addColumn<int>("main_index");

    // Both widgets start shown and the main combo starts at 2 (an index the member never sets).
    QTest::newRow("0: voltage") << 0 << true << false << 0;
    QTest::newRow("1: voltage") << 1 << true << false << 0;
    QTest::newRow("2: current") << 2 << false << true << 1;
    QTest::newRow("3: only the tab combo") << 3 << true << true << 2;
}

void tst_component_tools::input_source()
{
    QFETCH(int, value);
    QFETCH(bool, voltage_shown);
    QFETCH(bool, current_shown);
    QFETCH(int, main_index);

    // The widgets belong to a panel that is never shown. isHidden therefore reflects the member's
    // own show and hide calls, whereas isVisible would always be false.
    QWidget panel;
    QWidget *voltage = new QWidget(&panel);
    QWidget *current = new QWidget(&panel);
    spied_combo main;
    spied_combo tab;
    set_combobox_index_silently(2, &main.combo);

    tools.input_source_component_display(quint16(value), voltage, current, &main.combo,
                                         &tab.combo);
    QCOMPARE(!voltage->isHidden(), voltage_shown);
    QCOMPARE(!current->isHidden(), current_shown);
    QCOMPARE(main.combo.currentIndex(), main_index);
    // The tab combo always takes the value itself as its index, from 0 to 3.
    QCOMPARE(tab.combo.currentIndex(), value);
    QVERIFY(main.silent() && tab.silent());
}

void tst_component_tools::switches_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("line");   // empty: unchanged

    // %1 and %2 take the two gradient stops: the line is one colour throughout when on, and starts
    // grey when off.
    const QString horizontal = "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, "
                               "y2:0, stop:0 rgb(%1), stop:1 rgb(%2));";
    const QString vertical = "background-color: qlineargradient(spread:pad, x1:1, y1:0, x2:1, "
                             "y2:1, stop:0 rgb(%1), stop:1 rgb(%2));";
    const QString grey = "171 , 171 , 171";
    const QString green = "3 , 183 , 83";
    const QString cyan = "115 , 201 , 230";
    const QString teal = "0 , 169 , 174";

    QTest::newRow("differential on") << "differential" << 1 << "Switch_Diff.png"
                                     << horizontal.arg(green, green);
    QTest::newRow("differential off") << "differential" << 0 << "Switch_Single.png"
                                      << horizontal.arg(grey, green);
    QTest::newRow("grounding on") << "grounding" << 1 << "Switch_Ground_ON.png"
                                  << vertical.arg(cyan, cyan);
    QTest::newRow("grounding off") << "grounding" << 0 << "Switch_Ground_OFF.png"
                                   << vertical.arg(grey, cyan);
    QTest::newRow("output on") << "output" << 1 << "Switch_Sineout_ON.png"
                               << horizontal.arg("108 , 135 , 253", teal);
    QTest::newRow("output off") << "output" << 0 << "Switch_Sineout_OFF.png"
                                << horizontal.arg(grey, teal);
    // Value 2 leaves both styles as they were, though the tab combo still moves to index 2.
    QTest::newRow("differential 2 unchanged") << "differential" << 2 << "" << "";
    QTest::newRow("output 2 unchanged") << "output" << 2 << "" << "";
}

void tst_component_tools::switches()
{
    QFETCH(QString, member);
    QFETCH(int, value);
    QFETCH(QString, image);
    QFETCH(QString, line);

    QToolButton button;
    QLabel line_widget;
    // Marking both styles first lets the unchanged rows prove that nothing was written to them.
    button.setStyleSheet("before");
    line_widget.setStyleSheet("before");
    spied_combo tab(3);

    if (member == "differential")
        tools.differential_input_component_display(quint16(value), &button, &line_widget,
                                                   &tab.combo);
    else if (member == "grounding")
        tools.grounding_component_display(quint16(value), &button, &line_widget, &tab.combo);
    else
        tools.output_switch_component_display(quint16(value), &button, &line_widget,
                                              &tab.combo);

    QCOMPARE(tab.combo.currentIndex(), value);
    QVERIFY(tab.silent());
    if (image.isEmpty()) {
        QCOMPARE(button.styleSheet(), QString("before"));
        QCOMPARE(line_widget.styleSheet(), QString("before"));
        return;
    }
    QCOMPARE(button.styleSheet(),
             QString("QToolButton{image: url(:/LockIn/Icon/LockIn/%1);background-color:none;"
                     "border-radius:10px;border:0px;}")
                 .arg(image));
    QCOMPARE(line_widget.styleSheet(), line);
    // The image named in the style must exist among the loaded resources.
    QVERIFY(!QPixmap(":/LockIn/Icon/LockIn/" + image).isNull());
}

void tst_component_tools::checked_state_setters_are_silent()
{
    QCheckBox box;
    QSignalSpy toggled(&box, &QCheckBox::toggled);
    QSignalSpy state(&box, &QCheckBox::stateChanged);

    tools.set_channel_checkbox_silently(1, &box);
    QVERIFY(box.isChecked());
    tools.set_channel_checkbox_silently(0x100, &box);   // low 8 bits are 0
    QVERIFY(!box.isChecked());

    QPushButton button;
    button.setCheckable(true);
    QSignalSpy button_toggled(&button, &QPushButton::toggled);
    // Only the low byte decides: 0x180 leaves 0x80, which is non-zero, so the button ends up
    // checked.
    tools.set_button_checked_silently(0x180, &button);
    QVERIFY(button.isChecked());

    // None of the setters emitted a change signal on either widget.
    QVERIFY(toggled.isEmpty() && state.isEmpty() && button_toggled.isEmpty());
}

void tst_component_tools::append_items_silently()
{
    spied_combo combo(0);
    // Items are appended after the existing ones without clearing. Adding to the empty combo stays
    // silent even though it makes an item current.
    tools.append_combobox_items_silently({"A", "B"}, &combo.combo);
    tools.append_combobox_items_silently({"C"}, &combo.combo);
    QCOMPARE(combo.combo.count(), 3);
    QCOMPARE(combo.combo.itemText(2), QString("C"));
    QVERIFY(combo.silent());
}

void tst_component_tools::overload_blink_steps()
{
    // The blink level is shared by every indicator of the program and never reset, so the
    // sequence is checked from wherever it stands.
    QLabel first;
    QLabel second;
    first.hide();
    // A flag of 1 shows a hidden label and styles it with the next level.
    tools.overload_state_component_display(1, &first);
    QVERIFY(!first.isHidden());
    int level = level_in(first.styleSheet());
    // Levels move in steps of 20 between 0 and 200.
    QVERIFY(level >= 0 && level <= 200 && level % 20 == 0);
    QCOMPARE(first.styleSheet(), overload_style(level));

    // Walk forward to a known point: the level just after 0.
    while (level != 0) {
        tools.overload_state_component_display(1, &first);
        level = level_in(first.styleSheet());
    }

    QList<int> seen;
    for (int i = 0; i < 22; ++i) {
        // Alternating two labels gives one unbroken run that climbs to 200, falls back through 0
        // and starts rising again.
        tools.overload_state_component_display(1, i % 2 ? &second : &first);
        seen << level_in((i % 2 ? second : first).styleSheet());
    }
    const QList<int> expected{20,  40,  60,  80,  100, 120, 140, 160, 180, 200, 180,
                              160, 140, 120, 100, 80,  60,  40,  20,  0,   20,  40};
    QCOMPARE(seen, expected);
}

void tst_component_tools::overload_flag_zero_hides()
{
    QLabel label;
    label.setStyleSheet("kept");
    // Flag 0 hides the label and keeps whatever style it had, also when the call is repeated.
    tools.overload_state_component_display(0, &label);
    QVERIFY(label.isHidden());
    QCOMPARE(label.styleSheet(), QString("kept"));
    tools.overload_state_component_display(0, &label);
    QVERIFY(label.isHidden());
}

// A window whose lamps pulse on their own keeps a blink per lamp; the shared one does not move.
void tst_component_tools::overload_label_with_its_own_blink()
{
    QLabel shared_label;
    tools.overload_state_component_display(1, &shared_label);
    const int shared_level = level_in(shared_label.styleSheet());

    // A fresh overload_blink starts at level 0 and rising, so the first level it shows is 0, not
    // 20.
    overload_blink own;
    QLabel label;
    QList<int> seen;
    for (int i = 0; i < 12; ++i) {
        tools.overload_state_component_display(1, &label, own);
        seen << level_in(label.styleSheet());
    }
    QCOMPARE(seen, (QList<int>{0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 180}));
    tools.overload_state_component_display(0, &label, own);
    QVERIFY(label.isHidden());
    // After twelve steps ending on 180 and the hiding call with flag 0, the blink holds level 160
    // and is falling.
    QCOMPARE(own.level, quint8(160));
    QVERIFY(!own.rising);

    // The shared blink takes its next step, as if the own one had never run.
    tools.overload_state_component_display(1, &shared_label);
    // The shared level moved exactly one step of 20, in whichever direction it was heading.
    QCOMPARE(qAbs(level_in(shared_label.styleSheet()) - shared_level), 20);
}

void tst_component_tools::pll_label_restyled_once()
{
    QLabel label("Unlock");
    // Switching state sets both the text and a green or red style.
    tools.pll_state_component_display(true, &label);
    QCOMPARE(label.text(), QString("Lock"));
    QCOMPARE(label.styleSheet(),
             QString("font-family:\"Microsoft New Tai Lue\";font-size:13px;font-weight: bold;"
                     "color: rgb(1, 227, 1);"));

    label.setStyleSheet("marker");
    // Repeating the state that is already shown leaves the style alone, so the marker survives.
    tools.pll_state_component_display(true, &label);
    QCOMPARE(label.styleSheet(), QString("marker"));

    tools.pll_state_component_display(false, &label);
    QCOMPARE(label.text(), QString("Unlock"));
    QCOMPARE(label.styleSheet(),
             QString("font-family:\"Microsoft New Tai Lue\";font-size:13px;font-weight: bold;"
                     "color: rgb(227, 1, 1);"));
}

void tst_component_tools::adc_range_bar_data()
{
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<QRect>("geometry");

    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const QRect untouched(5, 5, 5, 5);

    // For −1 to 1 the bar spans 46 pixels from x 2 at height 16. Each bound sits at (bound + 1) /
    // 2 × 46, truncated, past that margin: −0.5 gives 11 and 0.5 gives 34, so x is 13 and the
    // width 23.
    QTest::newRow("full range") << -1.0 << 1.0 << QRect(2, 2, 46, 16);
    QTest::newRow("middle") << -0.5 << 0.5 << QRect(13, 2, 23, 16);      // 11 .. 34
    QTest::newRow("upper limited") << 0.0 << 3.0 << QRect(25, 2, 46 - 23, 16);
    QTest::newRow("truncated") << -0.99 << 0.99 << QRect(2, 2, 45, 16);  // 0 .. 45
    QTest::newRow("below -1 limited") << -5.0 << -1.0 << QRect(2, 2, 0, 16);
    // When the lower bound exceeds the upper, the bar sits at the lower bound with width 0 instead
    // of a negative width.
    QTest::newRow("lower above upper: empty") << 0.5 << -0.5 << QRect(36, 2, 0, 16);
    // Infinities are limited like any bound outside −1 to 1, but a NaN bound leaves the earlier
    // geometry in place.
    QTest::newRow("infinite") << -inf << inf << QRect(2, 2, 46, 16);
    QTest::newRow("NaN lower: unchanged") << nan << 0.5 << untouched;
    QTest::newRow("NaN upper: unchanged") << 0.0 << nan << untouched;
}

void tst_component_tools::adc_range_bar()
{
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(QRect, geometry);

    // The bar starts at 5, 5, 5, 5 inside an unshown frame; the NaN rows expect exactly that
    // geometry back.
    QWidget frame;
    QWidget bar(&frame);
    bar.setGeometry(5, 5, 5, 5);
    tools.adc_range_bar_display(lower, upper, &bar);
    QCOMPARE(bar.geometry(), geometry);
}

void tst_component_tools::visibility_helpers()
{
    QWidget parent;
    QWidget *a = new QWidget(&parent);
    QWidget *b = new QWidget(&parent);

    // toggle_widget_visible flips the hidden state on each call.
    tools.toggle_widget_visible(a);
    QVERIFY(a->isHidden());
    tools.toggle_widget_visible(a);
    QVERIFY(!a->isHidden());

    // A null entry in the list is skipped, and only the low byte of the flag counts.
    tools.set_widgets_hidden(1, {a, nullptr, b});
    QVERIFY(a->isHidden() && b->isHidden());
    tools.set_widgets_hidden(0x200, {a, b});   // low 8 bits are 0
    QVERIFY(!a->isHidden() && !b->isHidden());
}

void tst_component_tools::exclusive_check()
{
    QPushButton one;
    QPushButton two;
    QPushButton three;
    for (QPushButton *b : {&one, &two, &three})
        b->setCheckable(true);
    one.setChecked(true);
    QSignalSpy two_toggled(&two, &QPushButton::toggled);

    // The chosen button is checked and every other button in the list unchecked.
    tools.set_exclusive_button_checked(&two, {&one, &two, &three});
    QVERIFY(!one.isChecked());
    QVERIFY(two.isChecked());
    QVERIFY(!three.isChecked());
    QCOMPARE(two_toggled.count(), 1);   // signals are not blocked here
}

void tst_component_tools::focus_helpers()
{
    QWidget window;
    auto *edit = new QLineEdit("0.300", &window);
    auto *other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    // Focus moves only inside an active window, so the window is activated and awaited first.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    tools.select_line_edit_text_and_focus(edit);
    // Focus may arrive through the event loop, hence the retrying check; the whole text must be
    // selected.
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(edit->selectedText(), QString("0.300"));

    // clear_widget_focus reports true only when it took focus away from the widget, so the second
    // call and a null widget both give false.
    QVERIFY(tools.clear_widget_focus(edit));
    QVERIFY(!edit->hasFocus());
    QVERIFY(!tools.clear_widget_focus(edit));
    QVERIFY(!tools.clear_widget_focus(nullptr));
}

void tst_component_tools::cursor_outside_widget()
{
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    auto *panel = new QWidget(&window);
    panel->setGeometry(50, 50, 100, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The pointer position may reach the widget's view of it only later, so each check retries
    // until it holds.
    QCursor::setPos(panel->mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(!tools.is_cursor_outside_widget(panel));
    QCursor::setPos(panel->mapToGlobal(QPoint(100, 10)));   // one past the right edge
    QTRY_VERIFY(tools.is_cursor_outside_widget(panel));
    // A null widget reports false rather than outside.
    QVERIFY(!tools.is_cursor_outside_widget(nullptr));
}

QTEST_MAIN(tst_component_tools)
#include "tst_component_tools.moc"
