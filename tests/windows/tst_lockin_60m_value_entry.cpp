// The 60M window's typed values: what a finished entry sends in its field's unit and format, on
// the output channel or demodulator the panels show; that Return and leaving a field each send
// once; that the entry sets only its own mark and stores nothing; and that text which is no
// number of the field's kind is refused, with the field showing the panel's value again.

#include "lockin_amplifier_60m.h"
#include "ui_Lockin_Amplifier_60M.h"

#include "form_checks.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using window_setup = std::function<void(Lockin_Amplifier_60M &)>;

} // namespace

Q_DECLARE_METATYPE(window_setup)

class tst_lockin_60m_value_entry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void finished_entry_sends_its_value_data();
    void finished_entry_sends_its_value();
    void refused_entries_data();
    void refused_entries();
    void return_sends_once_and_drops_the_focus();
    void leaving_an_edited_field_sends_once();

private:
    Ui_Lockin_Amplifier_60M &ui() { return *window->ui; }
    QLineEdit *edit(const QString &name) const { return required_child<QLineEdit>(window.get(), name); }
    QStringList sent() const { return sent_commands(*commands); }
    // The entry marks that are set, by name.
    QStringList set_marks() const;
    // The six configuration lines: what the settings records hold.
    QString records() const;

    std::unique_ptr<Lockin_Amplifier_60M> window;
    std::unique_ptr<QSignalSpy> commands;
};

void tst_lockin_60m_value_entry::initTestCase()
{
    init_window_test_resources();
}

void tst_lockin_60m_value_entry::init()
{
    window = std::make_unique<Lockin_Amplifier_60M>(nullptr);
    commands = command_spy(window.get(), &Lockin_Amplifier_60M::Send_Instrument_Command);
}

void tst_lockin_60m_value_entry::cleanup()
{
    commands.reset();
    window.reset();
}

QStringList tst_lockin_60m_value_entry::set_marks() const
{
    QStringList marks;
    const auto note = [&marks](const char *name, bool set) {
        if (set)
            marks << QLatin1String(name);
    };
    const auto note_each = [&marks](const char *name, const auto &flags) {
        for (std::size_t i = 0; i < flags.size(); ++i) {
            if (flags[i])
                marks << QString("%1[%2]").arg(QLatin1String(name)).arg(i);
        }
    };
    const auto &ref = window->reference_parameters;
    note("phase", ref.phase_pending);
    note("internal_frequency", ref.internal_frequency_pending);
    note("start_frequency", ref.start_frequency_pending);
    note("stop_frequency", ref.stop_frequency_pending);
    note("step_frequency", ref.step_frequency_pending);
    note("step_percent", ref.step_percent_pending);
    note("step_time", ref.step_time_pending);
    const auto &sine = window->sineout_parameters;
    note("fix_sineout", sine.fix_sineout_pending);
    note("start_sineout", sine.start_sineout_pending);
    note("stop_sineout", sine.stop_sineout_pending);
    note("step_sineout", sine.step_sineout_pending);
    note("sineout_step_percent", sine.sineout_step_percent_pending);
    note("sineout_step_time", sine.sineout_step_time_pending);
    note("sineout_add_mode", sine.sineout_add_mode_pending);
    const auto &out = window->channel_out_parameters;
    note_each("auxout", out.auxout_pending);
    note_each("offset", out.offset_pending);
    note_each("expand", out.expand_pending);
    const auto &dem = window->demodulator_parameters;
    note_each("harmonic", dem.harmonic_pending);
    note_each("arbitrary_frequency", dem.arbitrary_frequency_pending);
    note_each("equation_a", dem.equation_a_pending);
    note_each("equation_f1", dem.equation_f1_pending);
    note_each("equation_b", dem.equation_b_pending);
    note_each("equation_f2", dem.equation_f2_pending);
    return marks;
}

QString tst_lockin_60m_value_entry::records() const
{
    return window->build_input_configuration_command() + window->build_reference_configuration_command()
           + window->build_sineout_configuration_command() + window->build_output_configuration_command()
           + window->build_demodulator_configuration_command() + window->build_trigger_configuration_command();
}

void tst_lockin_60m_value_entry::finished_entry_sends_its_value_data()
{
    QTest::addColumn<window_setup>("setup");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("mark");

    using w = Lockin_Amplifier_60M;
    const window_setup none = [](w &) {};
    const window_setup output_2 = [](w &win) { win.ui->Output_Channel_Combox_Tab->setCurrentIndex(2); };
    // Demodulator 1 with A 1, F1 1 kHz, B 1 and F2 2 kHz.
    const window_setup demodulator_1 = [](w &win) {
        win.ui->Demodulator_Channel_Combox_Tab->setCurrentIndex(1);
        win.apply_equation_a(1, 1);
        win.apply_equation_f1(1000.0, 1);
        win.apply_equation_b(1, 1);
        win.apply_equation_f2(2000.0, 1);
    };

    // The frequencies start in kHz, the amplitudes in Vrms, the AUX voltages in V.
    QTest::newRow("internal frequency in kHz") << none << "Internal_Frequency_Value_Edit" << "1.5"
                                               << "FREQ1500.0000000;FREQ?" << "internal_frequency";
    QTest::newRow("internal frequency in uHz")
        << window_setup([](w &win) { win.apply_internal_frequency(0.000002); }) << "Internal_Frequency_Value_Tab"
        << "3" << "FREQ0.0000030;FREQ?" << "internal_frequency";
    QTest::newRow("phase, three decimals") << none << "Phase_Value_Tab" << "-12.3456" << "PHAS-12.346;PHAS?"
                                           << "phase";
    QTest::newRow("sweep start in MHz") << window_setup([](w &win) { win.apply_start_frequency(2e6); })
                                        << "StartFrequency_Value_SubWidget" << "1.25" << "SLLM1250000.0000000;SLLM?"
                                        << "start_frequency";
    QTest::newRow("sweep stop") << none << "StopFrequency_Value_Tab" << "20" << "SULM20000.0000000;SULM?"
                                << "stop_frequency";
    QTest::newRow("sweep step in Hz") << window_setup([](w &win) { win.apply_step_frequency(5.0); })
                                      << "StepFrequency_Value_Tab" << "0.5" << "SSLL0.5000000;SSLL?"
                                      << "step_frequency";
    QTest::newRow("step percent") << none << "StepPercent_Value_SubWidget" << "1.5" << "SSLG1.500;SSLG?"
                                  << "step_percent";
    QTest::newRow("step time") << none << "StepTime_Value_Tab" << "250" << "STLM250;STLM?" << "step_time";
    QTest::newRow("step time written with decimals") << none << "StepTime_Value_SubWidget" << "1.000"
                                                     << "STLM1;STLM?" << "step_time";
    QTest::newRow("fixed amplitude in mVrms")
        << window_setup([](w &win) { win.apply_fix_sineout(0.5f); }) << "FixSineout_Value_Edit" << "250"
        << "SLVL0.250000;SLVL?" << "fix_sineout";
    QTest::newRow("sweep start amplitude in Vrms") << none << "StartSineout_Value_SubWidget" << "0.5"
                                                   << "SVLL0.500000;SVLL?" << "start_sineout";
    QTest::newRow("sweep stop amplitude in uVrms")
        << window_setup([](w &win) { win.apply_stop_sineout(0.0005f); }) << "StopSineout_Value_Tab" << "20"
        << "SVUL0.000020;SVUL?" << "stop_sineout";
    QTest::newRow("sweep step amplitude") << none << "StepSineout_Value_Tab" << "0.1" << "SVSL0.100000;SVSL?"
                                          << "step_sineout";
    QTest::newRow("sine step percent") << none << "StepPercentV_Value_Tab" << "2.5" << "SVSG2.500;SVSG?"
                                       << "sineout_step_percent";
    QTest::newRow("sine step time") << none << "StepTimeSineout_Value_SubWidget" << "7" << "SVTM7;SVTM?"
                                    << "sineout_step_time";
    QTest::newRow("AUX in V") << none << "AUXOUT_Value_SubWidget" << "-2.5" << "CAUX0,-2.500;CAUX?0" << "auxout[0]";
    QTest::newRow("AUX in mV on output 2")
        << window_setup([](w &win) {
               win.ui->Output_Channel_Combox_Tab->setCurrentIndex(2);
               win.apply_auxout(0.02f, 2);
           })
        << "AUXOUT_Value_Tab" << "250" << "CAUX2,0.250;CAUX?2" << "auxout[2]";
    QTest::newRow("offset on output 2") << output_2 << "Offset_Value_SubWidget" << "12.345" << "COFP2,12.35;COFP?2"
                                        << "offset[2]";
    QTest::newRow("expand on output 2") << output_2 << "Expand_Value_Tab" << "10" << "CEXP2,10;CEXP?2"
                                        << "expand[2]";
    QTest::newRow("harmonic written with decimals") << none << "Harmonic_Value_SubWidget" << "1.000"
                                                    << "HARM0,1;HARM?0" << "harmonic[0]";
    QTest::newRow("harmonic of demodulator 1") << demodulator_1 << "Harmonic_Value_Tab" << "3" << "HARM1,3;HARM?1"
                                               << "harmonic[1]";
    QTest::newRow("arbitrary frequency in kHz") << none << "Arbitrary_Frequency_Value_Tab" << "2.5"
                                                << "DARB0,2500.0000000;DARB?0" << "arbitrary_frequency[0]";
    QTest::newRow("equation B") << demodulator_1 << "Equation_B_Value_Tab" << "3"
                                << "DEQU1,1,1000.0000000,3,2000.0000000;DEQU?1" << "equation_b[1]";
    QTest::newRow("equation A") << demodulator_1 << "Equation_A_Value_SubWidget" << "4"
                                << "DEQU1,4,1000.0000000,1,2000.0000000;DEQU?1" << "equation_a[1]";
    QTest::newRow("equation F1 in kHz") << demodulator_1 << "Equation_F1_Value_Tab" << "1.5"
                                        << "DEQU1,1,1500.0000000,1,2000.0000000;DEQU?1" << "equation_f1[1]";
    QTest::newRow("equation F2 in kHz") << demodulator_1 << "Equation_F2_Value_SubWidget" << "0.25"
                                        << "DEQU1,1,1000.0000000,1,250.0000000;DEQU?1" << "equation_f2[1]";
}

// One command, only the entry's mark set, the field left as typed, and nothing stored: the
// records change only with the instrument's reports.
void tst_lockin_60m_value_entry::finished_entry_sends_its_value()
{
    QFETCH(window_setup, setup);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, command);
    QFETCH(QString, mark);
    setup(*window);
    commands->clear();
    const QString stored = records();

    type_and_finish(edit(field), text);

    QCOMPARE(sent(), QStringList{command});
    QCOMPARE(set_marks(), QStringList{mark});
    QCOMPARE(edit(field)->text(), text);
    QCOMPARE(records(), stored);
}

void tst_lockin_60m_value_entry::refused_entries_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");

    QTest::newRow("letters for a step time") << "StepTime_Value_SubWidget" << "abc";
    QTest::newRow("empty frequency") << "Internal_Frequency_Value_Edit" << "";
    QTest::newRow("nan frequency") << "StartFrequency_Value_Tab" << "nan";
    QTest::newRow("fraction for a harmonic") << "Harmonic_Value_Tab" << "2.5";
    QTest::newRow("fraction for equation A") << "Equation_A_Value_SubWidget" << "0.5";
    QTest::newRow("expand beyond a 32-bit integer") << "Expand_Value_SubWidget" << "3e9";
    QTest::newRow("infinite arbitrary frequency") << "Arbitrary_Frequency_Value_SubWidget" << "inf";
    QTest::newRow("amplitude beyond a float") << "FixSineout_Value_Tab" << "1e39";
    QTest::newRow("decimal comma in a phase") << "Phase_Value" << "1,5";
    QTest::newRow("command text in an offset") << "Offset_Value_Tab" << "1;*RST";
    QTest::newRow("AUX voltage with letters") << "AUXOUT_Value_Tab" << "1V";
    QTest::newRow("letters for F2") << "Equation_F2_Value_Tab" << "x";
}

// Nothing is sent, no mark is set, and the field shows the panel's value again.
void tst_lockin_60m_value_entry::refused_entries()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QLineEdit *typed = edit(field);
    const QString shown = typed->text();
    QVERIFY(!shown.isEmpty());

    type_and_finish(typed, text);

    QCOMPARE(sent(), QStringList{});
    QCOMPARE(set_marks(), QStringList{});
    QCOMPARE(typed->text(), shown);
}

// The internal reference shows its frequency field in the diagram.
void tst_lockin_60m_value_entry::return_sends_once_and_drops_the_focus()
{
    window->apply_reference_source(1);
    QLineEdit *field = ui().Internal_Frequency_Value_Edit;
    type_with_focus(window.get(), field, "1.5");
    if (QTest::currentTestFailed())
        return;
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_VERIFY(!field->hasFocus());
    QCoreApplication::processEvents();
    QCOMPARE(sent(), QStringList{"FREQ1500.0000000;FREQ?"});

    // A later click into the field and away again, with nothing typed, sends nothing.
    QTest::mouseClick(field, Qt::LeftButton);
    QTRY_VERIFY(field->hasFocus());
    ui().Sample_Rate_Value->setFocus();
    QTRY_VERIFY(!field->hasFocus());
    QCoreApplication::processEvents();
    QCOMPARE(sent(), QStringList{"FREQ1500.0000000;FREQ?"});
}

void tst_lockin_60m_value_entry::leaving_an_edited_field_sends_once()
{
    QLineEdit *field = ui().Phase_Value;
    type_with_focus(window.get(), field, "-3");
    if (QTest::currentTestFailed())
        return;
    ui().Sample_Rate_Value->setFocus();
    QTRY_VERIFY(!field->hasFocus());
    QCoreApplication::processEvents();
    QCOMPARE(sent(), QStringList{"PHAS-3.000;PHAS?"});
}

QTEST_MAIN(tst_lockin_60m_value_entry)
#include "tst_lockin_60m_value_entry.moc"
