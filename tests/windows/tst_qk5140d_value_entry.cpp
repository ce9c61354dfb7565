// The QK5140D window's typed values: a finished entry goes out once in its field's unit and
// format and sets the value's entry mark; refused text goes nowhere. The display setters keep a
// value as the fields show it; the sweeper's and PID window's pushes show theirs.

#include "lockin_amplifier_qk5140d.h"
#include "ui_lockin_amplifier_qk5140d.h"

#include "form_checks.h"
#include "panel_style_texts.h"
#include "sweeper_stub.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using namespace qk5140d;

using window_setup = std::function<void(lockin_amplifier_qk5140d &)>;

} // namespace

Q_DECLARE_METATYPE(window_setup)

class tst_qk5140d_value_entry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void finished_entries_data();
    void finished_entries();
    void refused_text_is_restored();
    void offset_takes_the_expand_of_its_page();
    void enter_then_focus_loss_sends_once();
    void frequency_setters_data();
    void frequency_setters();
    void amplitude_setters_data();
    void amplitude_setters();
    void auxout_setter_data();
    void auxout_setter();
    void auxout_of_the_other_output_is_kept();
    void pushes_show_their_values();
    void unit_choices_data();
    void unit_choices();
    void typed_value_then_unit_choice();
    void item_of_no_unit_still_sends();
    void unit_menus_data();
    void unit_menus();

private:
    Ui_lockin_amplifier_qk5140d &ui() { return *window->ui; }
    QLineEdit *field(const QString &name) { return required_child<QLineEdit>(window.get(), name); }

    std::unique_ptr<lockin_amplifier_qk5140d> window;
    std::unique_ptr<QSignalSpy> commands;
};

void tst_qk5140d_value_entry::initTestCase()
{
    init_window_test_resources();
}

void tst_qk5140d_value_entry::init()
{
    window = std::make_unique<lockin_amplifier_qk5140d>(nullptr);
    commands = command_spy(window.get(), &lockin_amplifier_qk5140d::Send_Instrument_Command);
}

void tst_qk5140d_value_entry::cleanup()
{
    commands.reset();
    window.reset();
}

void tst_qk5140d_value_entry::finished_entries_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("command");

    QTest::newRow("12.5 kHz") << "Internal_Frequency_Value_Edit" << "12.5" << "FREQD1,12500.000";
    QTest::newRow("phase on B's tab") << "Phase_Value_Tab_B" << "-45" << "PHASD2,-45.00";
    QTest::newRow("sweep stop") << "StopFrequency_Value_Tab" << "5" << "SULMD1,5000.000";
    QTest::newRow("step percent on B") << "StepPercent_Value_SubWidget_B" << "2.5" << "SSLGD2,2.500";
    QTest::newRow("step time") << "StepTime_Value_Tab" << "500" << "STLMD1,500";
    QTest::newRow("step time written with decimals") << "StepTime_Value_Tab" << "500.000" << "STLMD1,500";
    QTest::newRow("1 V amplitude") << "FixSineout_Value_Tab" << "0.25" << "SLVLD1,0.250000";
    QTest::newRow("sine step time on B") << "StepTimeSineout_Value_Tab_B" << "200" << "SVTMD2,200";
    QTest::newRow("sine step percent") << "StepPercentV_Value_SubWidget" << "5" << "SVSGD1,5.000";
    QTest::newRow("aux out") << "auxout_value_tab" << "2.5" << "CAUX1,2.500";
    QTest::newRow("harmonic 1") << "Harmonic1_Value_Tab" << "3" << "HARMD1,1,3";
    QTest::newRow("harmonic 2 on B") << "Harmonic2_Value_SubWidget_B" << "5" << "HARMD2,2,5";
    QTest::newRow("constant C2") << "C2_Value_SubWidget" << "1.5" << "EQCSD1,2,1.5";
}

void tst_qk5140d_value_entry::finished_entries()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    const parameter_block before = window->parameters;
    type_and_finish(this->field(field), text);
    QCOMPARE(commands->count(), 1);
    QTEST(last_command(*commands), "command");
    // Nothing stored: the block waits for the instrument.
    QCOMPARE(window->parameters.reference[0].frequency_value, before.reference[0].frequency_value);
    QCOMPARE(window->parameters.demodulator[0].harmonic[0], before.demodulator[0].harmonic[0]);
}

// Text that is no number goes nowhere; the field shows its last good text again.
void tst_qk5140d_value_entry::refused_text_is_restored()
{
    QLineEdit *step_time = ui().StepTime_Value_SubWidget_B;
    const QString shown = step_time->text();
    type_and_finish(step_time, "abc");
    QCOMPARE(commands->count(), 0);
    QCOMPARE(step_time->text(), shown);
    QVERIFY(!window->parameters.reference[1].sweep_step_time_resync);
    type_and_finish(step_time, "7");
    QCOMPARE(last_command(*commands), QString("STLMD2,7"));
    QVERIFY(window->parameters.reference[1].sweep_step_time_resync);
}

// The offset goes out with the expand the diagram's field on the same page shows, for the
// output the panels show, with its source's quantity.
void tst_qk5140d_value_entry::offset_takes_the_expand_of_its_page()
{
    window->parameters.output.selected_output = 1;
    window->parameters.output.quantity[1] = 15;
    ui().expand_value_subwidget_b->setText("4");
    type_and_finish(ui().offset_value_tab_b, "10");
    QCOMPARE(last_command(*commands), QString("OEXP2,15,10.00,4"));
    QVERIFY(window->parameters.output.offset_resync[1]);
    ui().offset_value_subwidget->setText("-2.5");
    type_and_finish(ui().expand_value_tab, "8");
    QCOMPARE(last_command(*commands), QString("OEXP2,15,-2.50,8"));
    QVERIFY(window->parameters.output.expand_resync[1]);
}

// Return only drops the focus; the focus loss sends, once. An entry left unchanged resends.
void tst_qk5140d_value_entry::enter_then_focus_loss_sends_once()
{
    QLineEdit *phase = ui().Phase_Value_Tab;
    type_with_focus(window.get(), phase, "12");
    QTest::keyClick(phase, Qt::Key_Return);
    QTRY_VERIFY(!phase->hasFocus());
    QCOMPARE(sent_commands(*commands), QStringList{"PHASD1,12.00"});
    // Every finished entry counts, also one whose text did not change.
    emit phase->editingFinished();
    QCOMPARE(sent_commands(*commands), (QStringList{"PHASD1,12.00", "PHASD1,12.00"}));
}

void tst_qk5140d_value_entry::frequency_setters_data()
{
    QTest::addColumn<double>("hertz");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("stored_number");
    QTest::addColumn<double>("stored_factor");

    QTest::newRow("below 1 mHz") << 0.0005 << "1.000" << "mHz" << 0.5 << 0.001;
    QTest::newRow("0.5 Hz") << 0.5 << "500.000" << "mHz" << 500.0 << 0.001;
    QTest::newRow("999.9999 Hz") << 999.9999 << "1000.000" << "Hz" << 999.9999 << 1.0;
    QTest::newRow("1 kHz") << 1000.0 << "1.000" << "kHz" << 1.0 << 1000.0;
    QTest::newRow("2 MHz, kept in kHz") << 2e6 << "2000.000" << "kHz" << 2000.0 << 1000.0;
}

void tst_qk5140d_value_entry::frequency_setters()
{
    QFETCH(double, hertz);
    window->dynamic_flush_display(0, hertz, 0, change_internal_frequency_b);
    QTEST(ui().Internal_Frequency_Value_Edit_B->text(), "text");
    QTEST(ui().Internal_Frequency_Value_Tab_B->text(), "text");
    QTEST(ui().Internal_Frequency_Unit_Edit_B->text(), "unit");
    QTEST(ui().Internal_Frequency_Unit_Tab_B->text(), "unit");
    QTEST(window->parameters.reference[1].frequency_value, "stored_number");
    QTEST(window->parameters.reference[1].frequency_unit, "stored_factor");
    QCOMPARE(commands->count(), 0);
}

void tst_qk5140d_value_entry::amplitude_setters_data()
{
    QTest::addColumn<double>("volts");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");

    QTest::newRow("5 uVrms") << 0.000005 << "10.000" << "uVrms";
    QTest::newRow("0.5 mVrms") << 0.0005 << "500.000" << "uVrms";
    QTest::newRow("250 mVrms") << 0.25 << "250.000" << "mVrms";
    QTest::newRow("7 Vrms") << 7.0 << "5.000" << "Vrms";
}

void tst_qk5140d_value_entry::amplitude_setters()
{
    QFETCH(double, volts);
    window->parameters.sineout[0].sweep_start_resync = true;
    window->dynamic_flush_display(0, volts, 0, change_sineout_start_a);
    QTEST(ui().StartSineout_Value_SubWidget->text(), "text");
    QTEST(ui().StartSineout_Value_Tab->text(), "text");
    QTEST(ui().StartFSineout_Unit_SubWidget->text(), "unit");
    QTEST(ui().StartSineout_Unit_Tab->text(), "unit");
    const sineout_parameters &p = window->parameters.sineout[0];
    QVERIFY(qAbs(double(p.sweep_start_value * p.sweep_start_unit) - volts) <= volts * 1e-6);
    QVERIFY(!p.sweep_start_resync);
}

void tst_qk5140d_value_entry::auxout_setter_data()
{
    QTest::addColumn<double>("volts");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");

    QTest::newRow("0") << 0.0 << "0.000" << "mV";
    QTest::newRow("-0.4 mV shows -1 mV") << -0.0004 << "-1.000" << "mV";
    QTest::newRow("-0.5 V") << -0.5 << "-500.000" << "mV";
    QTest::newRow("12 V") << 12.0 << "10.000" << "V";
    QTest::newRow("-12 V") << -12.0 << "-10.000" << "V";
}

// The shown output's voltage on both pages.
void tst_qk5140d_value_entry::auxout_setter()
{
    QFETCH(double, volts);
    window->dynamic_flush_display(0, volts, 0, change_auxout);
    for (QLineEdit *edit : {ui().auxout_value_subwidget, ui().auxout_value_tab, ui().auxout_value_subwidget_b,
                            ui().auxout_value_tab_b})
        QTEST(edit->text(), "text");
    QTEST(ui().auxout_unit_tab_b->text(), "unit");
    QCOMPARE(double(window->parameters.output.aux_value[0] * window->parameters.output.aux_unit[0]), double(float(volts)));
}

void tst_qk5140d_value_entry::auxout_of_the_other_output_is_kept()
{
    const QString shown = ui().auxout_value_tab->text();
    window->dynamic_flush_display(0, 2.5, 1, change_auxout);
    QCOMPARE(ui().auxout_value_tab->text(), shown);
    QCOMPARE(window->parameters.output.aux_value[1], 2.5f);
    QCOMPARE(window->parameters.output.aux_unit[1], 1.0f);
}

// A frequency pushed for A while its source is External: Internal first, without a command,
// then the frequency; an amplitude for B shows in B's fields; other codes do nothing.
void tst_qk5140d_value_entry::pushes_show_their_values()
{
    sweeper_stub sweeper;
    connect(&sweeper, &sweeper_stub::Send_Lockin_Parameters_Update_Display, window.get(),
            &lockin_amplifier_qk5140d::function_callback_data_display_update);
    emit sweeper.Send_Lockin_Parameters_Update_Display(2500.0, 1);
    QCOMPARE(window->parameters.reference[0].source, 1);
    QCOMPARE(ui().ReferenceSource_Combox->currentIndex(), 1);
    QVERIFY(!ui().Internal_Frequency_Value_Edit->isHidden());
    QCOMPARE(ui().Internal_Frequency_Value_Tab->text(), QString("2.500"));
    QCOMPARE(ui().Internal_Frequency_Unit_Edit->text(), QString("kHz"));

    emit sweeper.Send_Lockin_Parameters_Update_Display(0.05, 9);
    QCOMPARE(ui().FixSineout_Value_Edit_B->text(), QString("50.000"));
    QCOMPARE(ui().FixSineout_Value_Tab_B->text(), QString("50.000"));
    QCOMPARE(ui().FixFSineout_Unit_Tab_B->text(), QString("mVrms"));

    const parameter_block before = window->parameters;
    for (uchar code : {uchar(5), uchar(13), uchar(17)})
        emit sweeper.Send_Lockin_Parameters_Update_Display(3.0, code);
    emit sweeper.Send_Lockin_Parameters_Update_Display(qQNaN(), 1);
    QCOMPARE(window->parameters.reference[0].frequency_value, before.reference[0].frequency_value);
    QCOMPARE(window->parameters.sineout[0].level_value, before.sineout[0].level_value);
    QCOMPARE(commands->count(), 0);
}


// One command with the stored number in the chosen unit, the value's mark set, and the
// relabelled buttons; the fields keep their text unless the AUX menu renormalises.
void tst_qk5140d_value_entry::unit_choices_data()
{
    using w = lockin_amplifier_qk5140d;
    QTest::addColumn<window_setup>("setup");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("kept");

    const window_setup frequency_12_5_khz = [](w &win) {
        win.parameters.reference[0].frequency_value = 12.5;
        win.parameters.reference[0].frequency_unit = 1000.0;
        win.ui->Internal_Frequency_Value_Edit->setText("12.500");
    };
    const window_setup level_250 = [](w &win) { win.parameters.sineout[0].level_value = 250.0f; };
    const auto aux = [](float number, float factor, int output) {
        return window_setup([=](w &win) {
            win.parameters.output.selected_output = qint16(output);
            win.parameters.output.aux_value[std::size_t(output)] = number;
            win.parameters.output.aux_unit[std::size_t(output)] = factor;
        });
    };
    QTest::newRow("12.5 kHz to Hz") << frequency_12_5_khz << "Internal_Frequency_Unit_Edit" << " Hz" << "FREQD1,12.500"
                                    << QStringList{"Internal_Frequency_Unit_Edit=Hz", "Internal_Frequency_Unit_Tab=Hz",
                                                   "Internal_Frequency_Value_Edit=12.500"}
                                    << QStringList{"Internal_Frequency_Value_Tab"};
    QTest::newRow("B's sweep step to mHz") << window_setup([](w &) {}) << "StepFrequency_Unit_Tab_B" << " mHz"
                                           << "SSLLD2,0.001"
                                           << QStringList{"StepFrequency_Unit_SubWidget_B=mHz",
                                                          "StepFrequency_Unit_Tab_B=mHz"}
                                           << QStringList{"StepFrequency_Unit_Tab", "StepFrequency_Value_Tab_B"};
    QTest::newRow("250 to uVrms, six decimals") << level_250 << "FixSineout_Unit_Edit" << " uVrms" << "SLVLD1,0.000250"
                                                << QStringList{"FixSineout_Unit_Edit=uVrms",
                                                               "FixFSineout_Unit_Tab=uVrms"}
                                                << QStringList{"FixSineout_Value_Edit"};
    QTest::newRow("250 to mVrms") << level_250 << "FixFSineout_Unit_Tab" << " mVrms" << "SLVLD1,0.250000"
                                  << QStringList{"FixSineout_Unit_Edit=mVrms", "FixFSineout_Unit_Tab=mVrms"}
                                  << QStringList{"FixSineout_Value_Tab"};
    QTest::newRow("B's sweep stop relabels only its own pair")
        << window_setup([](w &) {}) << "StopSineout_Unit_SubWidget_B" << " mVrms" << "SVULD2,0.001000"
        << QStringList{"StopSineout_Unit_SubWidget_B=mVrms", "StopSineout_Unit_Tab_B=mVrms"}
        << QStringList{"StopSineout_Unit_SubWidget", "StopSineout_Unit_Tab", "StartSineout_Unit_Tab_B"};
    QTest::newRow("AUX 2.5 V to mV") << aux(2.5f, 1.0f, 0) << "auxout_unit_subwidget" << " mV" << "CAUX1,0.003"
                                     << QStringList{"auxout_unit_subwidget=mV", "auxout_unit_tab=mV",
                                                    "auxout_value_subwidget=2.500", "auxout_value_tab=2.500"}
                                     << QStringList{"auxout_unit_tab_b", "auxout_value_tab_b"};
    QTest::newRow("AUX 500 mV to V, held at 10 V") << aux(500.0f, 0.001f, 0) << "auxout_unit_tab" << " V"
                                                   << "CAUX1,10.000"
                                                   << QStringList{"auxout_unit_subwidget=V", "auxout_unit_tab=V",
                                                                  "auxout_value_subwidget=10.000",
                                                                  "auxout_value_tab=10.000"}
                                                   << QStringList{"auxout_unit_tab_b"};
    QTest::newRow("B page's AUX menu on CH2 refreshes the A page")
        << aux(2.0f, 1.0f, 1) << "auxout_unit_tab_b" << " mV" << "CAUX2,0.002"
        << QStringList{"auxout_unit_subwidget=mV", "auxout_unit_tab=mV", "auxout_value_tab=2.000"}
        << QStringList{"auxout_unit_tab_b", "auxout_value_tab_b", "auxout_unit_subwidget_b"};
}

void tst_qk5140d_value_entry::unit_choices()
{
    QFETCH(window_setup, setup);
    QFETCH(QString, button);
    QFETCH(QString, item);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, kept);
    setup(*window);
    const parameter_block before = window->parameters;
    QStringList kept_texts;
    for (const QString &name : kept)
        kept_texts << name + "=" + shown_text(window.get(), name);

    choose_menu_item(required_child<QPushButton>(window.get(), button), item);

    QCOMPARE(commands->count(), 1);
    QTEST(last_command(*commands), "command");
    check_shown_texts(window.get(), shown);
    check_shown_texts(window.get(), kept_texts);
    const parameter_block &p = window->parameters;
    const int marks = int(p.reference[0].frequency_resync) + int(p.reference[1].sweep_step_resync) +
                      int(p.sineout[0].level_resync) + int(p.sineout[1].sweep_stop_resync) +
                      int(p.output.aux_resync[0]) + int(p.output.aux_resync[1]);
    QCOMPARE(marks, 1);
    QCOMPARE(p.reference[0].frequency_value, before.reference[0].frequency_value);
    QCOMPARE(p.sineout[0].level_value, before.sineout[0].level_value);
}

// The field loses the focus to the unit button and sends what was typed; the unit choice then
// sends the stored number in the new unit.
void tst_qk5140d_value_entry::typed_value_then_unit_choice()
{
    window->parameters.reference[0].frequency_value = 12.5;
    window->parameters.reference[0].frequency_unit = 1000.0;
    type_with_focus(window.get(), ui().Internal_Frequency_Value_Tab, "5");
    ui().Internal_Frequency_Unit_Tab->setFocus();
    QTRY_COMPARE(sent_commands(*commands), QStringList{"FREQD1,5000.000"});
    choose_menu_item(ui().Internal_Frequency_Unit_Tab, " Hz");
    QCOMPARE(sent_commands(*commands), (QStringList{"FREQD1,5000.000", "FREQD1,12.500"}));
}

// An item of no unit from one of the menus keeps the unit, still sends and marks; the slots do
// nothing for a sender that is none of their menus.
void tst_qk5140d_value_entry::item_of_no_unit_still_sends()
{
    window->parameters.reference[1].frequency_value = 12.5;
    window->parameters.reference[1].frequency_unit = 1000.0;
    const QString unit = ui().Internal_Frequency_Unit_Tab_B->text();
    QAction megahertz(" MHz");
    emit ui().Internal_Frequency_Unit_Tab_B->menu()->triggered(&megahertz);
    QCOMPARE(sent_commands(*commands), QStringList{"FREQD2,12500.000"});
    QCOMPARE(ui().Internal_Frequency_Unit_Tab_B->text(), unit);
    QVERIFY(window->parameters.reference[1].frequency_resync);

    QMenu other(window.get());
    connect(&other, &QMenu::triggered, window.get(), &lockin_amplifier_qk5140d::FrequencyUnit_Menu_A_Display);
    connect(&other, &QMenu::triggered, window.get(), &lockin_amplifier_qk5140d::sineoutunit_menu_a_display);
    QAction hertz(" Hz");
    emit other.triggered(&hertz);
    QCOMPARE(commands->count(), 1);
}

// Each unit button carries its menu: items, width, border and the window as parent.
void tst_qk5140d_value_entry::unit_menus_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("border");

    const QStringList frequencies{" kHz", " Hz", " mHz"};
    const QStringList amplitudes{" Vrms", " mVrms", " uVrms"};
    const QStringList other_frequencies{"Internal_Frequency_Unit_Tab",  "StartFrequency_Unit_SubWidget",
                                        "StartFrequency_Unit_Tab",      "StopFrequency_Unit_SubWidget",
                                        "StopFrequency_Unit_Tab",       "StepFrequency_Unit_SubWidget",
                                        "StepFrequency_Unit_Tab"};
    const QStringList other_amplitudes{"FixFSineout_Unit_Tab",       "StartFSineout_Unit_SubWidget",
                                       "StartSineout_Unit_Tab",      "StopSineout_Unit_SubWidget",
                                       "StopSineout_Unit_Tab",       "StepSineout_Unit_SubWidget",
                                       "StepSineout_Unit_Tab"};
    const auto on_b = [](const QStringList &names) {
        QStringList b;
        for (const QString &name : names)
            b << name + "_B";
        return b;
    };
    for (const bool b : {false, true}) {
        const auto names = [&](const QStringList &list) { return b ? on_b(list) : list; };
        const QByteArray channel = b ? "B " : "A ";
        QTest::newRow(channel + "diagram frequency") << names({"Internal_Frequency_Unit_Edit"}) << frequencies << 45
                                                     << unit_menu_blue();
        QTest::newRow(channel + "other frequencies") << names(other_frequencies) << frequencies << 35
                                                     << unit_menu_grey();
        QTest::newRow(channel + "diagram amplitude") << names({"FixSineout_Unit_Edit"}) << amplitudes << 50
                                                     << unit_menu_teal();
        QTest::newRow(channel + "other amplitudes") << names(other_amplitudes) << amplitudes << 50 << unit_menu_grey();
    }
    QTest::newRow("AUX voltage, both pages")
        << QStringList{"auxout_unit_subwidget", "auxout_unit_tab", "auxout_unit_subwidget_b", "auxout_unit_tab_b"}
        << QStringList{" V", " mV"} << 25 << unit_menu_grey();
}

void tst_qk5140d_value_entry::unit_menus()
{
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, items);
    QFETCH(int, width);
    QFETCH(QString, border);

    const QString style = unit_menu_style(border, unit_menu_item_height);
    for (const QString &name : buttons) {
        QMenu *menu = required_child<QPushButton>(window.get(), name)->menu();
        QVERIFY2(menu, qPrintable(name));
        QStringList texts;
        for (QAction *action : menu->actions())
            texts << action->text();
        QCOMPARE(texts, items);
        QCOMPARE(menu->minimumWidth(), width);
        QCOMPARE(menu->maximumWidth(), width);
        QCOMPARE(menu->styleSheet(), style);
        QCOMPARE(menu->parent(), window.get());
    }
}

QTEST_MAIN(tst_qk5140d_value_entry)
#include "tst_qk5140d_value_entry.moc"
