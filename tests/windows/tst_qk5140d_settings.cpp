// The QK5140D window and its settings file "QK5140D.ini": a closing window saves its parameter
// block, a new one loads it, picks the units again by size and shows it without sending anything,
// and damaged files leave each damaged setting at its default without moving any other value.
// The PID window's group of the same file survives.

#include "lockin_amplifier_qk5140d.h"
#include "ui_lockin_amplifier_qk5140d.h"

#include "qk5140d_settings_store.h"
#include "settings_file.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using block_change = std::function<void(qk5140d::parameter_block &)>;

// Builds a parentless window. The round-trip and layout tests rely on the window's destruction
// writing the settings file and on its construction reading it.
std::unique_ptr<lockin_amplifier_qk5140d> make_window()
{
    return std::make_unique<lockin_amplifier_qk5140d>(nullptr);
}

QString file_text()
{
    // Reads the whole file as Latin-1. A file that cannot be opened, for example one never
    // written, gives an empty string, so the contains checks in file_layout fail rather than
    // crash.
    QFile file(qk5140d::settings_file_path());
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// A block with a setting other than its default everywhere the file keeps one.
qk5140d::parameter_block changed_block()
{
    qk5140d::parameter_block p;
    // Index 0 is channel A and 1 is B. Most values depend on ch, so a loader that swapped the two
    // channels would change the written lines.
    for (int ch = 0; ch < 2; ++ch) {
        const auto c = std::size_t(ch);
        // Positional initialisation in member order. The flags differ per channel, with the third
        // true only for B, and B later comes back with current_gain_high still set. Trace: A gets
        // 2 and 10 where B gets 3 and 11.
        p.input[c] = {2 + ch, false, ch == 1, quint8(0), quint8(1), quint8(1), 3 + ch, 2 + ch, 10 + ch, 2, 3};
        qk5140d::reference_parameters &ref = p.reference[c];
        ref.phase = -12.5f + float(ch);
        ref.source = 2;
        ref.trigger_mode = 2 - ch;
        ref.frequency_value = 2.5 + ch;
        ref.sweep_type = 1;
        // The stop value keeps its default unit. round_trip_through_delete_and_rebuild later
        // expects it back as 50 with factor 1000.
        ref.sweep_start_value = 250;
        ref.sweep_start_unit = 1;
        ref.sweep_stop_value = 50;
        ref.sweep_step_value = 5;
        ref.sweep_step_unit = 1;
        ref.sweep_step_percent = 12.5 + ch;
        ref.sweep_step_time = 7 + ch;
        ref.sweep_run_mode = 1 + ch;
        qk5140d::sineout_parameters &out = p.sineout[c];
        out.mode = 2 - ch;
        // 500 with factor 0.001 is an amplitude of 0.5. The "negative amplitude" row relies on
        // that: a stored B value of 0.5 leaves the saved block unchanged.
        out.level_value = 500;
        out.level_unit = 0.001f;
        out.sweep_start_value = 250;
        out.sweep_start_unit = 0.000001f;
        out.sweep_stop_value = 2;
        out.sweep_step_value = 10;
        out.sweep_step_unit = 0.001f;
        out.sweep_step_percent = 2.5f;
        out.sweep_step_time = 3;
        out.sweep_run_mode = 2;
        qk5140d::demodulator_parameters &dem = p.demodulator[c];
        dem.harmonic[0] = 3 + ch;
        dem.harmonic[1] = 5 + ch;
        dem.selected_channel = 3 - ch;
        // Each equation unit holds four operands. The fourth differs per channel; A's unit 3 ends
        // in 19, which the tab list later shows as its index.
        dem.equation_unit1 = {1, 2, 3, quint8(4 + ch)};
        dem.equation_unit2 = {5, 6, 7, quint8(8 + ch)};
        dem.equation_unit3 = {9, 10, 11, quint8(19 - ch)};
        dem.coefficient_c1 = 1.25f + float(ch);
        dem.coefficient_c2 = -3.5f;
    }
    qk5140d::output_parameters &out = p.output;
    out.selected_output = 1;
    out.source = {5, 34};
    out.quantity = {4, 0};
    // Per-output AUX pairs: -500 with factor 0.001 is -0.5, and 2.5 with factor 1 is 2.5. The
    // round trip expects both splits back unchanged.
    out.aux_value = {-500, 2.5f};
    out.aux_unit = {0.001f, 1};
    out.offset = {12.5f, -50};
    out.expand = {10, 256};
    out.speed = {1, 0};
    return p;
}

// What a window holding `p` writes.
QStringList lines_of(const qk5140d::parameter_block &p)
{
    // Blocks are compared through the lines the store writes. A QCOMPARE therefore covers exactly
    // the settings the file keeps, and fields the file omits (the differential flag, the
    // demodulator mode) take no part.
    return qk5140d::settings_lines(p);
}

} // namespace

// Registers the std::function so it can travel through a QTest data column and QFETCH.
Q_DECLARE_METATYPE(block_change)

class tst_qk5140d_settings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void round_trip_through_delete_and_rebuild();
    void file_layout();
    void damaged_files_data();
    void damaged_files();
    void loading_sends_nothing();

private:
    // A fresh temporary directory for each test function. It is made in init and removed in
    // cleanup, so no test reads another test's file.
    std::unique_ptr<QTemporaryDir> directory;
};

void tst_qk5140d_settings::initTestCase()
{
    init_window_test_resources();
}

// The file is written before the first window of a test: the test keeps it in a directory of its
// own.
void tst_qk5140d_settings::init()
{
    directory = std::make_unique<QTemporaryDir>();
    // If the directory could not be made, the test function stops here, before any file is
    // written.
    QVERIFY(directory->isValid());
    SettingsFile::set_program_directory(directory->path());
}

void tst_qk5140d_settings::cleanup()
{
    // The program directory is cleared before the temporary directory is deleted, so nothing still
    // resolves into a path that no longer exists.
    SettingsFile::set_program_directory(QString());
    directory.reset();
}

// Frequencies, amplitudes and AUX voltages come back in the unit of their size; the input source
// sets only the flag of its kind; the selected output and equation channels come back, the
// demodulator mode does not.
void tst_qk5140d_settings::round_trip_through_delete_and_rebuild()
{
    qk5140d::parameter_block saved = changed_block();
    {
        // The closing brace below destroys this window, which writes the file before the second
        // window is constructed.
        auto closing = make_window();
        closing->parameters = saved;
        qk5140d::reference_parameters &a = closing->parameters.reference[0];
        // A: 1.5 with factor 1000 is 1500, and it is expected back as 1.5 kHz. B: 0.5 with factor
        // 1 is 0.5, and it is expected back as 500 with factor 0.001.
        a.frequency_value = 1.5;
        a.frequency_unit = 1000;
        qk5140d::reference_parameters &b = closing->parameters.reference[1];
        b.frequency_value = 0.5;
        b.frequency_unit = 1;
        // The same number 250 with two different single-precision factors; both splits are
        // expected back unchanged.
        closing->parameters.sineout[0].level_value = 250;
        closing->parameters.sineout[0].level_unit = 0.001f;
        closing->parameters.sineout[1].level_value = 250;
        closing->parameters.sineout[1].level_unit = 0.000001f;
        closing->parameters.input[1].source = 3;
        closing->parameters.input[1].differential = true;
        // The demodulator mode is not kept, so the new window has 0 here.
        closing->parameters.demodulator[0].mode = 1;
        // Copies the edited block, so lines_of(saved) is what the file should now hold.
        saved = closing->parameters;
    }

    auto window = make_window();
    const qk5140d::parameter_block &p = window->parameters;
    // Equal lines are checked first; the pairs below then check each number and its factor
    // separately.
    QCOMPARE(lines_of(p), lines_of(saved));
    const struct
    {
        double number;
        double factor;
        double expected_number;
        double expected_factor;
    } pairs[] = {
        {p.reference[0].frequency_value, p.reference[0].frequency_unit, 1.5, 1000},
        {p.reference[1].frequency_value, p.reference[1].frequency_unit, 500, 0.001},
        {p.reference[0].sweep_start_value, p.reference[0].sweep_start_unit, 250, 1},
        {p.reference[0].sweep_stop_value, p.reference[0].sweep_stop_unit, 50, 1000},
        {p.sineout[0].level_value, p.sineout[0].level_unit, 250, double(0.001f)},
        {p.sineout[1].level_value, p.sineout[1].level_unit, 250, double(0.000001f)},
        {p.sineout[0].sweep_stop_value, p.sineout[0].sweep_stop_unit, 2, 1},
        {p.output.aux_value[0], p.output.aux_unit[0], -500, double(0.001f)},
        {p.output.aux_value[1], p.output.aux_unit[1], 2.5, 1},
    };
    // Numbers are compared fuzzily as floats, and the 17-digit value is printed on failure.
    // Factors are compared exactly: the single-precision ones are expected as double(0.001f),
    // which differs from the double 0.001.
    for (const auto &pair : pairs) {
        // Amplitudes and AUX voltages are kept in single precision.
        QVERIFY2(qFuzzyCompare(float(pair.number), float(pair.expected_number)),
                 qPrintable(QString::number(pair.number, 'g', 17)));
        QCOMPARE(pair.factor, pair.expected_factor);
    }
    // The differential flag is not kept: the new window's stays as it starts.
    QVERIFY(p.input[1].current_gain_high);
    QVERIFY(!p.input[1].differential);
    // B's sweep run mode 2, output 1 and equation channels 3 and 2 (3 - ch) all survive.
    QCOMPARE(p.reference[1].sweep_run_mode, 2);
    QCOMPARE(p.output.selected_output, qint16(1));
    QCOMPARE(p.demodulator[0].selected_channel, 3);
    QCOMPARE(p.demodulator[1].selected_channel, 2);
    QCOMPARE(p.demodulator[0].mode, 0);

    // The views show what came back.
    Ui_lockin_amplifier_qk5140d &ui = *window->ui;
    // A's 1500 Hz is shown as the number with its unit text, not as the product.
    QCOMPARE(ui.Internal_Frequency_Value_Edit->text(), QString("1.500"));
    QCOMPARE(ui.Internal_Frequency_Unit_Edit->text(), QString("kHz"));
    QCOMPARE(ui.IntputSource_Combobox_Tab_B->currentIndex(), 3);
    // List indexes equal the stored values: B's sensitivity is 10 + 1 = 11.
    QCOMPARE(ui.Sensitivity_A_ComboBox_B->currentIndex(), 11);
    QCOMPARE(ui.SweepRunMode_Combox_Tab_B->currentIndex(), 2);
    QCOMPARE(ui.FixSineout_Value_Edit_B->text(), QString("250.000"));
    QCOMPARE(ui.SweepSineoutRunMode_Combox_SubWidget_B->currentIndex(), 2);
    QCOMPARE(ui.Output_Channel_Combox_Tab_B->currentIndex(), 1);
    QCOMPARE(ui.output_speed_combox_tab->currentIndex(), 0);
    QCOMPARE(ui.Demodulator_Channel_Combox_SubWidget->currentIndex(), 3);
    // A's selected equation channel is 3, so the tab shows operand [3] of unit 3, which is 19.
    QCOMPARE(ui.Equation_Unit3_Combox_Tab->currentIndex(), 19);
    // B's second harmonic is 5 + 1 = 6.
    QCOMPARE(ui.Harmonic2_Value_Tab_B->text(), QString("6"));
}

// Channel A's and B's values side by side under each key; the one-value key and the PID group.
void tst_qk5140d_settings::file_layout()
{
    {
        // The PID group is written inside its own scope, so QSettings flushes it to disk before
        // the window writes. The window must keep this group.
        QSettings pid(qk5140d::settings_file_path(), QSettings::IniFormat);
        pid.setValue("PID/P_Value", QStringList{"1.5", "2.5"});
    }
    {
        // A default window with only these changes; the file is written when it is destroyed.
        auto closing = make_window();
        closing->parameters.input[1].source = 3;
        closing->parameters.output.selected_output = 1;
        closing->parameters.demodulator[0].harmonic[0] = 2;
        closing->parameters.demodulator[0].harmonic[1] = 4;
        closing->parameters.demodulator[1].harmonic[0] = 3;
        closing->parameters.demodulator[1].harmonic[1] = 5;
    }
    const QString text = file_text();
    // Harmonic is written as A's first, B's first, A's second, B's second: {2, 4} and {3, 5}
    // become "2, 3, 4, 5". The trailing newline on Output_Channel checks that it holds a single
    // value.
    for (const char *line : {"Input_Source=0, 3", "Sweep_Freuqncy_Type=0, 0", "Output_Channel=1\n",
                             "Harmonic=2, 3, 4, 5", "Fix_Voltage=1.000000, 1.000000", "P_Value=1.5, 2.5"})
        QVERIFY2(text.contains(QLatin1String(line)), line);
    QVERIFY(text.contains("[PID]"));
}

void tst_qk5140d_settings::damaged_files_data()
{
    QTest::addColumn<QString>("key");        // group/key
    QTest::addColumn<QVariant>("stored");    // what the key holds; none: the key is missing
    QTest::addColumn<block_change>("expected");  // the saved block, changed to what loads

    // The default block. The lambdas capture a copy and put each damaged field back to its
    // default.
    const qk5140d::parameter_block fresh;
    // With the key removed, both channels' sensitivities fall back to their defaults.
    QTest::newRow("a key missing") << "Prime_Amplifier_Parameters/Sensitivity" << QVariant()
                                   << block_change([fresh](qk5140d::parameter_block &p) {
                                          p.input[0].sensitivity = fresh.input[0].sensitivity;
                                          p.input[1].sensitivity = fresh.input[1].sensitivity;
                                      });
    // Three values under a two-channel key: both channels fall back, not just the extra value.
    QTest::newRow("extra values") << "Frequency_Parameters/Trigger_Mode" << QVariant(QStringList{"1", "1", "1"})
                                  << block_change([fresh](qk5140d::parameter_block &p) {
                                         p.reference[0].trigger_mode = fresh.reference[0].trigger_mode;
                                         p.reference[1].trigger_mode = fresh.reference[1].trigger_mode;
                                     });
    // Rejection is per value: "x" fails on A only, and B still takes 1.
    QTest::newRow("non-numeric text") << "Sineout_Parameters/Sineout_Type" << QVariant(QStringList{"x", "1"})
                                      << block_change([fresh](qk5140d::parameter_block &p) {
                                             p.sineout[0].mode = fresh.sineout[0].mode;
                                             p.sineout[1].mode = 1;
                                         });
    // NaN on A resets both the number and the unit. B's 2500.000 loads as 2.5 with the unit the
    // saved block already had.
    QTest::newRow("NaN") << "Frequency_Parameters/Internal_Frequency" << QVariant(QStringList{"nan", "2500.000"})
                         << block_change([fresh](qk5140d::parameter_block &p) {
                                p.reference[0].frequency_value = fresh.reference[0].frequency_value;
                                p.reference[0].frequency_unit = fresh.reference[0].frequency_unit;
                                p.reference[1].frequency_value = 2.5;
                            });
    QTest::newRow("negative amplitude") << "Sineout_Parameters/Fix_Voltage" << QVariant(QStringList{"-1", "0.5"})
                                        << block_change([fresh](qk5140d::parameter_block &p) {
                                               p.sineout[0].level_value = fresh.sineout[0].level_value;
                                               p.sineout[0].level_unit = fresh.sineout[0].level_unit;
                                           });
    // 7 is outside the output list, so the default is used.
    QTest::newRow("Output_Channel=7") << "Channel_Out_Parameters/Output_Channel" << QVariant("7")
                                      << block_change([fresh](qk5140d::parameter_block &p) {
                                             p.output.selected_output = fresh.output.selected_output;
                                         });
    // 9 is rejected on A, while 0 is accepted on B.
    QTest::newRow("Equation_Channel=9, 0") << "Demodulator_Parameters/Equation_Channel"
                                           << QVariant(QStringList{"9", "0"})
                                           << block_change([fresh](qk5140d::parameter_block &p) {
                                                  p.demodulator[0].selected_channel =
                                                      fresh.demodulator[0].selected_channel;
                                                  p.demodulator[1].selected_channel = 0;
                                              });
    // A's four operands are followed by B's four. Only the 20 falls back; the other seven load as
    // stored.
    QTest::newRow("unit 20") << "Demodulator_Parameters/Equation_Unit2"
                             << QVariant(QStringList{"1", "2", "3", "20", "5", "6", "7", "8"})
                             << block_change([fresh](qk5140d::parameter_block &p) {
                                    p.demodulator[0].equation_unit2 = {1, 2, 3, fresh.demodulator[0].equation_unit2[3]};
                                    p.demodulator[1].equation_unit2 = {5, 6, 7, 8};
                                });
    // Source 3 is refused on A but accepted on B.
    QTest::newRow("source 3 on A") << "Frequency_Parameters/Reference" << QVariant(QStringList{"3", "3"})
                                   << block_change([fresh](qk5140d::parameter_block &p) {
                                          p.reference[0].source = fresh.reference[0].source;
                                          p.reference[1].source = 3;
                                      });
    // The stored 7 and 12 are expected to leave the loaded block exactly as saved.
    QTest::newRow("quantity from the source") << "Channel_Out_Parameters/Offset_Source"
                                              << QVariant(QStringList{"7", "12"})
                                              << block_change([](qk5140d::parameter_block &) {});
    // An empty key writes no file at all, so every setting is at its default.
    QTest::newRow("no file") << "" << QVariant() << block_change([fresh](qk5140d::parameter_block &p) { p = fresh; });
    QTest::newRow("only a PID group") << "PID/P_Value" << QVariant(QStringList{"1", "2"})
                                      << block_change([fresh](qk5140d::parameter_block &p) { p = fresh; });
}

// No crash and no index out of range; each damaged setting keeps its default, every other value
// its place.
void tst_qk5140d_settings::damaged_files()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(block_change, expected);

    qk5140d::parameter_block saved = changed_block();
    // Ordinary keys start from the full saved block and then alter the one key. A PID key writes
    // only the PID group. An empty key writes nothing.
    if (!key.isEmpty() && !key.startsWith("PID/")) {
        qk5140d::save_settings_lines(lines_of(saved));
        // Opened after save_settings_lines so it sees the written file. Its change is synced when
        // it leaves scope, before the window is built.
        QSettings file(qk5140d::settings_file_path(), QSettings::IniFormat);
        if (stored.isValid())
            file.setValue(key, stored);
        else
            file.remove(key);
    } else if (!key.isEmpty()) {
        QSettings file(qk5140d::settings_file_path(), QSettings::IniFormat);
        file.setValue(key, stored);
    }
    // Edits saved in place into the block that should load.
    expected(saved);

    auto window = make_window();
    QCOMPARE(lines_of(window->parameters), lines_of(saved));
    Ui_lockin_amplifier_qk5140d &ui = *window->ui;
    // Even after a rejected stored selection, both lists show an entry; an index of -1 would mean
    // no selection.
    QVERIFY(ui.Output_Channel_Combox_SubWidget->currentIndex() >= 0);
    QVERIFY(ui.Demodulator_Channel_Combox_SubWidget->currentIndex() >= 0);
}

// Loading again shows the file's settings without a command.
void tst_qk5140d_settings::loading_sends_nothing()
{
    qk5140d::save_settings_lines(lines_of(changed_block()));
    auto window = make_window();
    // The spy is attached after construction, so only the reload below is watched.
    auto commands = command_spy(window.get(), &lockin_amplifier_qk5140d::Send_Instrument_Command);
    // Clearing the block first makes the comparison show that load_settings_file itself restored
    // the values.
    window->parameters = {};
    window->load_settings_file();
    QCOMPARE(lines_of(window->parameters), lines_of(changed_block()));
    QCOMPARE(commands->count(), 0);
}

QTEST_MAIN(tst_qk5140d_settings)
#include "tst_qk5140d_settings.moc"
