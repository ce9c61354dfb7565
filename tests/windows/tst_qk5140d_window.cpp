// The QK5140D window object: its configuration lines, its command senders and its state right
// after the set-up, which sends nothing.

#include "lockin_amplifier_qk5140d.h"
#include "ui_lockin_amplifier_qk5140d.h"

#include "communication_process_thread.h"
#include "form_checks.h"
#include "kelvara_chart_axis_painter.h"
#include "qk5140d_configuration_lines.h"
#include "save_file.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QGraphicsDropShadowEffect>
#include <QLocale>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const char *const default_lines[] = {
    "ISRCD1,2;ISRCD1,0;IGNDD1,1;ICPLD1,0;OFLTD1,9;OFSLD1,1;SYNCD1,0;SENSD1,24;RMODD1,1;ILIND1,0;",
    "ISRCD2,2;ISRCD2,0;IGNDD2,1;ICPLD2,0;OFLTD2,9;OFSLD2,1;SYNCD2,0;SENSD2,24;RMODD2,1;ILIND2,0;",
    "PHASD1,0.00;FMODD1,0;RSLPD1,0;FREQD1,1000.000;SWPTD1,0;SLLMD1,1000.000;SULMD1,1000.000;SSLLD1,1000.000;"
    "SSLGD1,0.00;STLMD1,1;SWRMD1,0;",
    "PHASD2,0.00;FMODD2,0;RSLPD2,0;FREQD2,1000.000;SWPTD2,0;SLLMD2,1000.000;SULMD2,1000.000;SSLLD2,1000.000;"
    "SSLGD2,0.00;STLMD2,1;SWRMD2,0;",
    "SWVTD1,0;SLVLD1,1.000000;SVLLD1,1.000000;SVULD1,1.000000;SVSLD1,1.000000;SVSGD1,0.00;SVTMD1,1;SVRMD1,0;",
    "SWVTD2,0;SLVLD2,1.000000;SVLLD2,1.000000;SVULD2,1.000000;SVSLD2,1.000000;SVSGD2,0.00;SVTMD2,1;SVRMD2,0;",
    "FPOP1,0;FPOP2,0;OEXP1,0,0,1;OEXP2,0,0,1;SPED1,0;SPED2,0;",
    "HARMD1,1,1;HARMD1,2,1;EQCDD1,1,0,0,0;EQCDD1,2,0,0,0;EQCDD1,3,0,0,0;EQCDD1,4,0,0,0;EQCSD1,1,0;EQCSD1,2,0;",
    "HARMD2,1,1;HARMD2,2,1;EQCDD2,1,0,0,0;EQCDD2,2,0,0,0;EQCDD2,3,0,0,0;EQCDD2,4,0,0,0;EQCSD2,1,0;EQCSD2,2,0;",
};

using line_of = std::function<QString()>;

} // namespace

// Registering the std::function alias lets QTest::addColumn and QFETCH hold a callable per row, so
// each row can build its line twice under different locales.
Q_DECLARE_METATYPE(line_of)

class tst_qk5140d_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void configuration_lines_data();
    void configuration_lines();
    void window_hands_the_link_its_nine_lines();

    void senders_data();
    void senders();

    void state_right_after_construction();

private:
    // Dereferences the shared window's form, so it is only usable between initTestCase and
    // cleanupTestCase.
    Ui_lockin_amplifier_qk5140d &ui() { return *window->ui; }

    // A single window serves every case, so any setting a case changed would leak into the cases
    // after it.
    std::unique_ptr<lockin_amplifier_qk5140d> window;
    // Rebuilt for each case in init, so every count and last_command seen by a case covers only
    // that case's emissions.
    std::unique_ptr<QSignalSpy> commands;
};

// One window for every case: building the form is slow, and nothing here changes its settings.
void tst_qk5140d_window::initTestCase()
{
    // Runs before the constructor below, so whatever it prepares is already in place when the form
    // is built.
    init_window_test_resources();
    window = std::make_unique<lockin_amplifier_qk5140d>(nullptr);
}

void tst_qk5140d_window::init()
{
    // The spy is attached after the window already exists, so it never sees what the constructor
    // itself may have emitted.
    commands = command_spy(window.get(), &lockin_amplifier_qk5140d::Send_Instrument_Command);
}

void tst_qk5140d_window::cleanup()
{
    // configuration_lines switches the default locale to German; restoring C here, rather than at
    // the end of that case, still runs when a failed QCOMPARE has returned early from the case.
    QLocale::setDefault(QLocale::c());
    commands.reset();
}

void tst_qk5140d_window::cleanupTestCase()
{
    // Destroys the shared window once every case has run.
    window.reset();
}

void tst_qk5140d_window::configuration_lines_data()
{
    // A callable rather than a built string, because configuration_lines calls it once under the C
    // locale and once under German.
    QTest::addColumn<line_of>("line");
    QTest::addColumn<QString>("expected");

    using namespace qk5140d;
    // Empty braces give default parameters; channel 0 writes the D1 suffix and channel 1 writes
    // D2, as default_lines[0] and [1] show.
    QTest::newRow("input A defaults") << line_of([] { return input_line({}, 0); }) << default_lines[0];
    input_parameters input;
    input.sync_filter = 1;
    // The lambda captures input by value, so the reset and edits below do not change what this row
    // builds when it later runs.
    QTest::newRow("input A, sync on")
        << line_of([=] { return input_line(input, 0); })
        << "ISRCD1,2;ISRCD1,0;IGNDD1,1;ICPLD1,0;OFLTD1,9;OFSLD1,1;SYNCD1,1;SENSD1,24;RMODD1,1;ILIND1,0;";
    // Back to defaults so the next row differs from default_lines only in the fields it sets.
    input = {};
    input.source = 3;
    input.current_gain_high = true;
    // With source 3 and the high current gain, the line carries the single item ISRCD2,3 where the
    // defaults carry the pair ISRCD2,2;ISRCD2,0.
    QTest::newRow("input B, current at 100M: one source item")
        << line_of([=] { return input_line(input, 1); })
        << "ISRCD2,3;IGNDD2,1;ICPLD2,0;OFLTD2,9;OFSLD2,1;SYNCD2,0;SENSD2,24;RMODD2,1;ILIND2,0;";

    QTest::newRow("reference A defaults") << line_of([] { return reference_line({}, 0); }) << default_lines[2];
    reference_parameters reference;
    reference.phase = -12.5f;
    reference.frequency_value = 12.5;
    // The phase keeps its sign with two decimals (-12.50), and a frequency_value of 12.5 comes out
    // as 12500.000, so the line writes a scaled value, not the stored number as is.
    QTest::newRow("reference A, negative phase")
        << line_of([=] { return reference_line(reference, 0); })
        << "PHASD1,-12.50;FMODD1,0;RSLPD1,0;FREQD1,12500.000;SWPTD1,0;SLLMD1,1000.000;SULMD1,1000.000;"
           "SSLLD1,1000.000;SSLGD1,0.00;STLMD1,1;SWRMD1,0;";

    // Every sine-out level is written with six decimals, unlike the three of the reference
    // frequencies.
    QTest::newRow("sine out A defaults, six decimals")
        << line_of([] { return sineout_line({}, 0); }) << default_lines[4];
    sineout_parameters sineout;
    sineout.level_value = 250;
    sineout.level_unit = 0.001f;
    sineout.sweep_start_value = 250;
    sineout.sweep_start_unit = 0.000001f;
    // Each level is value times unit with six decimals: 250 × 0.001 gives SLVLD1,0.250000 and 250
    // × 0.000001 gives SVLLD1,0.000250; the untouched levels stay at 1.000000.
    QTest::newRow("250 mVrms and 250 uVrms")
        << line_of([=] { return sineout_line(sineout, 0); })
        << "SWVTD1,0;SLVLD1,0.250000;SVLLD1,0.000250;SVULD1,1.000000;SVSLD1,1.000000;SVSGD1,0.00;SVTMD1,1;SVRMD1,0;";

    // output_line takes no channel: one line carries both channels' items.
    output_parameters output;
    output.source = {34, 0};
    output.aux_value[0] = 1.5f;
    // With source 34 on CH1, CAUX1 with three decimals takes the place of OEXP1, while CH2 at
    // source 0 keeps its OEXP2,0,0,1.
    QTest::newRow("CH1 on the AUX output at 1.5 V")
        << line_of([=] { return output_line(output); }) << "FPOP1,34;FPOP2,0;CAUX1,1.500;OEXP2,0,0,1;SPED1,0;SPED2,0;";
    output = {};
    output.source = {24, 0};
    output.quantity[0] = 15;
    output.offset[0] = -12.5f;
    output.expand[0] = 10;
    output.speed = {1, 0};
    // OEXP1 lists quantity, offset, expand in that order, and the offset is written in short form
    // (-12.5), not with fixed decimals; speed {1, 0} gives SPED1,1 and SPED2,0.
    QTest::newRow("CH1 on B-Xita H1, fast")
        << line_of([=] { return output_line(output); })
        << "FPOP1,24;FPOP2,0;OEXP1,15,-12.5,10;OEXP2,0,0,1;SPED1,1;SPED2,0;";

    // Channel 1 gives the D2 form, matching the ninth default line.
    QTest::newRow("demodulator B defaults") << line_of([] { return demodulator_line({}, 1); }) << default_lines[8];
    demodulator_parameters demodulator;
    demodulator.harmonic = {3, 5};
    demodulator.equation_unit1[2] = 17;
    demodulator.equation_unit2[2] = 18;
    demodulator.equation_unit3[2] = 19;
    demodulator.coefficient_c1 = 1.5f;
    demodulator.coefficient_c2 = 1e-7f;
    // harmonic {3, 5} gives HARMD1,1,3 and HARMD1,2,5; equation index 2 lands in EQCDD1,3; the
    // constants are written in shortest general form, so 1e-7f becomes 1e-07.
    QTest::newRow("demodulator A, equation 3 and constants")
        << line_of([=] { return demodulator_line(demodulator, 0); })
        << "HARMD1,1,3;HARMD1,2,5;EQCDD1,1,0,0,0;EQCDD1,2,0,0,0;EQCDD1,3,17,18,19;EQCDD1,4,0,0,0;EQCSD1,1,1.5;"
           "EQCSD1,2,1e-07;";
}

// The lines are the same whatever decimal point the system's locale writes.
void tst_qk5140d_window::configuration_lines()
{
    QFETCH(line_of, line);
    QFETCH(QString, expected);
    QCOMPARE(line(), expected);
    // A German locale writes a decimal comma, so a line built through the default locale's
    // formatting would turn 1000.000 into 1000,000 and fail this second compare.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(line(), expected);
}

void tst_qk5140d_window::window_hands_the_link_its_nine_lines()
{
    QStringList expected;
    // The expected list is the nine default_lines in their declared order.
    for (const char *line : default_lines)
        expected << line;
    // Qualified with :: because the slot of the same name hides the free function inside this
    // class.
    QCOMPARE(::configuration_lines(Communication_Process_Thread::mode_qk5140d_setup, window.get()), expected);

    using part = lock_in_configuration_part;
    const int none = lock_in_setup_source::no_channel;
    // Per-channel parts answer only for the two channels the lines cover; no_channel, 2 and 7 all
    // give empty text.
    for (part channel_part : {part::input, part::reference, part::sineout, part::demodulator})
        for (int channel : {none, 2, 7})
            QVERIFY(window->configuration_command(channel_part, channel).isEmpty());
    // Output is built as one line for both channels, so asking for it by channel 0 yields nothing.
    QVERIFY(window->configuration_command(part::output, 0).isEmpty());
    // Parts this window has no line for give empty text for any channel tried, including 0 and 1.
    for (part other : {part::hub_reference, part::trigger, part::chopper})
        for (int channel : {none, 0, 1})
            QVERIFY(window->configuration_command(other, channel).isEmpty());
    // Building every line above emits no command.
    QCOMPARE(commands->count(), 0);
}

void tst_qk5140d_window::senders_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("value");
    // Used only by the output and demodulator senders; an empty expected means the call must emit
    // nothing.
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");

    // The array index is the sender's type number, so input type t must send input[t] followed by
    // the channel digit and value: type 0 on channel 1 gives ISRCD2,5.
    const char *const input[] = {"ISRCD", "IGNDD", "ICPLD", "OFSLD", "OFLTD", "SYNCD", "SENSD", "RMODD", "ILIND"};
    for (int type = 0; type < 9; ++type)
        QTest::addRow("input %d", type) << "input" << 1 << "5" << QString() << type
                                        << QString(input[type]) + "2,5";
    // Ordered by type number, not by the line's item order: type 1 is RSLPD here although FMODD
    // comes second in the reference line.
    const char *const reference[] = {"PHASD", "RSLPD", "FMODD", "FREQD", "SWPTD", "SLLMD",
                                     "SULMD", "SSLLD", "SSLGD", "STLMD", "SWRMD"};
    for (int type = 0; type < 11; ++type)
        QTest::addRow("reference %d", type) << "reference" << 0 << "1.50" << QString() << type
                                            << QString(reference[type]) + "1,1.50";
    const char *const sineout[] = {"SWVTD", "SLVLD", "SVLLD", "SVULD", "SVSLD", "SVSGD", "SVTMD", "SVRMD"};
    // Sine-out types start at 1, so type t reads sineout[t - 1]; type 0 is refused by a row below.
    for (int type = 1; type < 9; ++type)
        QTest::addRow("sine out %d", type) << "sineout" << 1 << "2" << QString() << type
                                           << QString(sineout[type - 1]) + "2,2";
    // For speed the second value "9" is not written: channel 1 at value 1 gives SPED2,1.
    QTest::newRow("speed") << "output" << 1 << "1" << "9" << 0 << "SPED2,1";
    QTest::newRow("source") << "output" << 0 << "24" << QString() << 1 << "FPOP1,24";
    // For offset and expand the second value is the quantity, written before the value:
    // OEXP1,15,0.00,1.
    QTest::newRow("offset and expand") << "output" << 0 << "0.00,1" << "15" << 2 << "OEXP1,15,0.00,1";
    QTest::newRow("aux out") << "output" << 1 << "2.500" << QString() << 3 << "CAUX2,2.500";
    // For the demodulator the second value picks the slot, placed before the value: HARMD1,1,3.
    QTest::newRow("harmonic") << "demodulator" << 0 << "3" << "1" << 0 << "HARMD1,1,3";
    QTest::newRow("equation") << "demodulator" << 1 << "17,18,19" << "1" << 1 << "EQCDD2,1,17,18,19";
    QTest::newRow("constant") << "demodulator" << 0 << "1.5" << "2" << 2 << "EQCSD1,2,1.5";
    // An empty value is not refused; the item goes out with nothing after its comma.
    QTest::newRow("empty value: the bare item") << "input" << 0 << "" << QString() << 6 << "SENSD1,";

    // Each table's first type past its end, sine-out type 0 and a negative output type are all
    // refused.
    QTest::newRow("unknown input type") << "input" << 0 << "1" << QString() << 9 << QString();
    QTest::newRow("unknown reference type") << "reference" << 0 << "1" << QString() << 11 << QString();
    QTest::newRow("sine-out type 0") << "sineout" << 0 << "1" << QString() << 0 << QString();
    QTest::newRow("unknown sine-out type") << "sineout" << 0 << "1" << QString() << 9 << QString();
    QTest::newRow("unknown output type") << "output" << 0 << "1" << QString() << 4 << QString();
    QTest::newRow("negative output type") << "output" << 0 << "1" << QString() << -1 << QString();
    QTest::newRow("unknown demodulator type") << "demodulator" << 0 << "1" << "1" << 3 << QString();
    // A semicolon, CR or LF in either the value or the second text is refused, since it would
    // split or end the command line.
    QTest::newRow("value with ;") << "input" << 0 << "5;RST" << QString() << 6 << QString();
    QTest::newRow("value with CR") << "reference" << 0 << "1\r" << QString() << 3 << QString();
    QTest::newRow("value with LF") << "sineout" << 0 << "1\nX" << QString() << 2 << QString();
    QTest::newRow("second with ;") << "output" << 0 << "0,1" << "1;X" << 2 << QString();
    QTest::newRow("demodulator second with CR") << "demodulator" << 0 << "3" << "1\r" << 0 << QString();
}

// One emission per call, or none.
void tst_qk5140d_window::senders()
{
    QFETCH(QString, sender);
    QFETCH(int, channel);
    QFETCH(QString, value);
    QFETCH(QString, second);
    QFETCH(int, type);
    QFETCH(QString, expected);

    // Channels go in as short; the input, reference and sine-out senders take an unsigned type,
    // while output and demodulator take an int, which is how the -1 row reaches the output sender
    // unchanged.
    const auto ch = short(channel);
    if (sender == "input")
        window->send_input_command(ch, value, unsigned(type));
    else if (sender == "reference")
        window->send_reference_command(ch, value, unsigned(type));
    else if (sender == "sineout")
        window->send_sineout_command(ch, value, unsigned(type));
    else if (sender == "output")
        window->send_output_command(ch, value, second, type);
    else
        window->send_demodulator_command(ch, value, second, type);

    // Exactly one emission when a command is expected, so a sender that emitted twice would fail
    // here too.
    if (expected.isEmpty()) {
        QCOMPARE(commands->count(), 0);
    } else {
        QCOMPARE(commands->count(), 1);
        QCOMPARE(last_command(*commands), expected);
    }
}

void tst_qk5140d_window::state_right_after_construction()
{
    // Nothing has been emitted since this case's spy was attached; the check is repeated after the
    // show at the end.
    QCOMPARE(commands->count(), 0);
    // The window is a frameless dialog.
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window->windowFlags().testFlag(Qt::Dialog));
    QVERIFY(window->styleSheet().contains("QComboBox"));
    // Both vertical zoom buttons start with the zoom-on picture.
    for (QPushButton *zoom : {ui().Vertical_Button_A, ui().Vertical_Button_B})
        QVERIFY(icon_shows(zoom->icon(), QIcon::Normal, QIcon::Off, ":/Chart/Icon/Chart_Icon/vertical_Zoom_On.png"));

    // Thirteen diagram buttons a channel carry their shadow, each owned by its button.
    for (const char *name : {"Intput_A", "Intput_B", "Diff_Swtich", "Coupling_Button", "Sensitivity_Button",
                             "Output_Wave_Button", "Channel_Button", "Frequency_Button", "PLL_Button", "Harm_Button",
                             "Phase_Button", "Sineout_Button", "TTL_Button"}) {
        for (const QString &suffix : {QString(), QStringLiteral("_B")}) {
            // Each name is checked twice: bare for the A side and with _B for the B side, 26
            // buttons in all.
            QWidget *button = required_child<QWidget>(window.get(), QLatin1String(name) + suffix);
            auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(button->graphicsEffect());
            // A parent equal to the button means the effect is deleted with it; QVERIFY2 names the
            // button that failed.
            QVERIFY2(shadow && shadow->parent() == button, qPrintable(button->objectName()));
            // Every shadow has the same offset, grey colour and blur radius.
            QCOMPARE(shadow->offset(), QPointF(2, 2));
            QCOMPARE(shadow->color(), QColor(160, 160, 160));
            QCOMPARE(shadow->blurRadius(), 12.0);
        }
    }

    // Each chart's "OSC" marker is its value axis's zero marker, in the chart's colour.
    struct marked { QCustomPlot *chart; QColor colour; };
    for (int c = 0; c < 2; ++c) {
        // Chart A pairs with rgb(79, 104, 211) and chart B with rgb(255, 48, 86).
        const marked m = c == 0 ? marked{ui().Chart_A, QColor(79, 104, 211)} : marked{ui().Chart_B, QColor(255, 48, 86)};
        QToolButton *marker = window->chart[std::size_t(c)].zero_marker;
        QVERIFY(marker);
        QCOMPARE(marker->text(), QString("OSC"));
        QCOMPARE(marker->parentWidget(), static_cast<QWidget *>(m.chart));
        // The painter attached to the chart's value axis refers to the very same button, not a
        // second marker.
        QCOMPARE(kelvara_chart_axis_painter::of(m.chart->yAxis)->zero_marker.data(), marker);
        // The colour must appear in the marker's style sheet in exactly the "rgb(r, g, b)"
        // spelling, spaces included.
        QVERIFY(marker->styleSheet().contains(QStringLiteral("rgb(%1, %2, %3)")
                                                  .arg(m.colour.red()).arg(m.colour.green()).arg(m.colour.blue())));
    }
    // The record writer exists and is owned by the window.
    QVERIFY(window->record_writer && window->record_writer->parent() == window.get());

    // A resize and a show before any monitor exists lay nothing out and send nothing.
    window->resize(1350, 730);
    window->show();
    // Waiting for exposure lets the show's events run before the count is taken, so an emission
    // caused by showing would be counted.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(commands->count(), 0);
}

QTEST_MAIN(tst_qk5140d_window)
#include "tst_qk5140d_window.moc"
