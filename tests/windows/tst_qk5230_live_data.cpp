// The QK5230 window's data entry: replies decoded into the data store and handed to the window
// reach the chart, the numeric monitors, the record file, the synchronous filter and the status
// lamps, at the pace of the sample interval.

#include "lockin_amplifier_qk5230.h"
#include "ui_Lockin_amplifier_qk5230.h"

#include "chart_checks.h"
#include "form_checks.h"
#include "frame_builder.h"
#include "lock_in_data_packet_manager.h"
#include "numeric_monitor_checks.h"
#include "record_file_checks.h"
#include "served_instrument_road.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// One poll reply: the five values and the three status flags (1 is normal).
struct reply
{
    double x = 0;
    double y = 0;
    double r = 0;
    double theta = 0;
    // These defaults describe a reading at 1000 Hz with both overload flags normal and the PLL
    // unlocked. So reply{} shows "Unlock" on the PLL lamp and counts as a cleared overload in the
    // lamp tests.
    double frequency = 1000;
    bool adc_ok = true;
    bool input_ok = true;
    bool pll_locked = false;
};

// Writes the eight fields in the order x, y, r, theta, frequency, converter flag, input flag, PLL
// flag, using the array position as the builder's field index. The flags go out as 1.0 or 0.0, so
// a false flag reads as an abnormal status.
QString reply_text(const reply &values)
{
    reply_builder builder(reply_kind::qk5230);
    const double fields[] = {values.x,
                             values.y,
                             values.r,
                             values.theta,
                             values.frequency,
                             double(values.adc_ok),
                             double(values.input_ok),
                             double(values.pll_locked)};
    for (int field = 0; field < 8; ++field)
        builder.set_field(field, fields[field]);
    return builder.text();
}

// Gives the style sheet an overload lamp is expected to carry at one blink level. The level fills
// both the green and blue channels, so level 20 gives "color:rgb(227,20,20);". The lamp tests
// expect the level to step by 20 on each overloaded reading.
QString overload_style(int level)
{
    return QString("font-family:\"Microsoft New Tai Lue\";font-size:13px;font-weight: bold;color:rgb(227,%1,%1);")
        .arg(level);
}

} // namespace

class tst_qk5230_live_data : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void every_reading_draws_at_the_default_interval();
    void an_interval_of_half_a_second_draws_every_fifth();
    void display_off_stops_points_rows_and_tiles_not_the_lamps();
    void readings_land_in_their_classes();
    void automatic_range_around_a_constant();

    void sync_filter_switches_off_above_20_2_hz_data();
    void sync_filter_switches_off_above_20_2_hz();

    void overload_lamps_pulse_each_on_its_own();
    void pll_style_is_written_only_on_a_change();
    void frequency_label_data();
    void frequency_label();

    void record_row_of_a_reading();

    void tree_and_default_tiles();
    void tiles_flow_in_rows_of_the_display_width();
    void tile_texts_data();
    void tile_texts();
    void range_labels_follow_sensitivity_and_input();
    void readings_that_are_no_number();

private:
    Ui_Lockin_amplifier_qk5230 &ui() { return *window->ui; }
    QCPGraph *graph() { return window->chart_graph; }
    // Pushes one reply through the store's decoder and into the window, as a live poll would.
    void feed(const reply &values);

    // The store is installed as the process-wide data store, and cleanup clears that global
    // pointer again.
    std::unique_ptr<lock_in_data_packet_manager> store;
    std::unique_ptr<Lockin_amplifier_qk5230> window;
    std::unique_ptr<QSignalSpy> commands;
};

void tst_qk5230_live_data::initTestCase()
{
    init_window_test_resources();
}

// The store is built before the window, so it already exists when the window is constructed and
// when feed hands it slots. The spy is attached last, so it records only commands sent after
// construction.
void tst_qk5230_live_data::init()
{
    store = install_data_store();
    window = std::make_unique<Lockin_amplifier_qk5230>(nullptr);
    commands = command_spy(window.get(), &Lockin_amplifier_qk5230::Send_Instrument_Command);
}

void tst_qk5230_live_data::cleanup()
{
    // Teardown runs in reverse order. The spy goes before its sender, and the global store pointer
    // is cleared before the store is freed, so that pointer is never left pointing at a freed
    // store.
    commands.reset();
    window.reset();
    lock_in_data_packet_manager_instance = nullptr;
    store.reset();
}

// Decodes the reply into the store with the store's own decoder and hands its slot to the window.
void tst_qk5230_live_data::feed(const reply &values)
{
    // The write index is read before decoding. A changed index proves the decoder accepted the
    // reply, because a rejected reply leaves it as it was (see readings_that_are_no_number). The
    // slot that was current before decoding is the one handed on.
    const int slot = store->ring_write_index();
    store->usart_buffer_analysis_qk5230(reply_text(values));
    QVERIFY(store->ring_write_index() != slot);
    window->update_display_from_packet({slot});
}

void tst_qk5230_live_data::every_reading_draws_at_the_default_interval()
{
    // At the default interval, every reading adds a point. The keys count up 0, 1, 2, 3, and the
    // values are r, the third field, because r is the default chart class.
    for (int n = 1; n <= 4; ++n)
        feed({0, 0, double(n)});
    QCOMPARE(graph_values(graph()), QVector<double>({1, 2, 3, 4}));
    QCOMPARE(graph_keys(graph()), QVector<double>({0, 1, 2, 3}));
}

void tst_qk5230_live_data::an_interval_of_half_a_second_draws_every_fifth()
{
    // With a 0.5 interval, ten readings draw only the fifth and the tenth. Meanwhile the PLL lamp
    // follows every reading: the pll_locked flag alternates with n, giving Unlock, Lock, Unlock,
    // Lock for n = 1 to 4.
    type_and_finish(ui().Sample_Rate_Value, "0.5");
    QStringList lamp_states;
    for (int n = 1; n <= 10; ++n) {
        reply values{0, 0, double(n)};
        values.pll_locked = n % 2 == 0;
        feed(values);
        lamp_states << ui().PLL_State_label->text();
    }
    QCOMPARE(graph_values(graph()), QVector<double>({5, 10}));
    QCOMPARE(lamp_states.mid(0, 4), QStringList({"Unlock", "Lock", "Unlock", "Lock"}));
}

void tst_qk5230_live_data::display_off_stops_points_rows_and_tiles_not_the_lamps()
{
    temporary_current_directory directory;
    QVERIFY(directory.isValid());
    record_dialog_stand_in dialog;
    dialog.install_on(*window);
    dialog.answers << "off.csv";
    ui().SaveFile_Button->click();
    feed({0, 0, 0.05});
    const QString tile_text = monitor_panels(*window->numeric_monitors).first()->value->text();

    // This click turns the display off. The overloaded reading that follows must add no point,
    // leave the tile text unchanged, and still update the input overload lamp and the PLL lamp.
    ui().Output_Wave_Button->click();
    reply overloaded{0, 0, 0.07};
    overloaded.input_ok = false;
    overloaded.pll_locked = true;
    feed(overloaded);
    QCOMPARE(graph_values(graph()), QVector<double>({0.05}));
    QCOMPARE(monitor_panels(*window->numeric_monitors).first()->value->text(), tile_text);
    QVERIFY(!ui().Input_Ovld_State_label->isHidden());
    QCOMPARE(ui().PLL_State_label->text(), QString("Lock"));

    ui().Output_Wave_Button->click();
    ui().SaveFile_Button->click();
    // The second click turns the display back on, and the last SaveFile click stops recording.
    // Three lines means the two lines ahead of the data plus one row, as in
    // record_row_of_a_reading. So only the first reading, made while the display was on, was
    // recorded.
    QCOMPARE(file_lines("off.csv").size(), 3);
}

void tst_qk5230_live_data::readings_land_in_their_classes()
{
    // Chart classes 0 to 4 select r, x, y, theta and frequency. Switching class redraws the
    // existing point from the stored reading, without a new reply.
    feed({0.1, 0.2, 0.3, 45, 1234.5});
    QCOMPARE(graph_values(graph()), QVector<double>({0.3}));
    const QVector<double> expected{0.3, 0.1, 0.2, 45, 1234.5};
    for (int chart_class = 0; chart_class < 5; ++chart_class) {
        ui().Chart_Display_Class->setCurrentIndex(chart_class);
        QCOMPARE(graph_values(graph()), QVector<double>({expected[chart_class]}));
    }
}

void tst_qk5230_live_data::automatic_range_around_a_constant()
{
    // In automatic mode, three constant readings of 2.0 give an axis from 1.6 to 2.4. That is 0.4,
    // a fifth of the value, on either side.
    ui().Auto_Button->click();
    for (int n = 0; n < 3; ++n)
        feed({0, 0, 2.0});
    const QCPRange range = graph()->valueAxis()->range();
    QVERIFY(qFuzzyCompare(range.lower, 1.6));
    QVERIFY(qFuzzyCompare(range.upper, 2.4));
}

void tst_qk5230_live_data::sync_filter_switches_off_above_20_2_hz_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<bool>("stays_on");

    // The boundary is inclusive: 20.2 Hz keeps the filter on, while 20.21 Hz turns it off.
    QTest::newRow("20.2 Hz") << 20.2 << true;
    QTest::newRow("20.21 Hz") << 20.21 << false;
}

void tst_qk5230_live_data::sync_filter_switches_off_above_20_2_hz()
{
    QFETCH(double, frequency);
    QFETCH(bool, stays_on);

    // The filter is switched on directly, and then the same reading is fed twice before the check.
    // The combo boxes in both views must follow the new state, and no command may go to the
    // instrument.
    window->apply_sync(true);
    reply values;
    values.frequency = frequency;
    feed(values);
    feed(values);
    QCOMPARE(window->prime_amplifier_parameters.sync_filter, stays_on);
    for (QComboBox *box : {ui().Sync_ComboBox, ui().Sync_Combox_Tab})
        QCOMPARE(box->currentText(), QString(stays_on ? "ON" : "OFF"));
    QVERIFY(commands->isEmpty());
}

void tst_qk5230_live_data::overload_lamps_pulse_each_on_its_own()
{
    // Each lamp's blink is the program's; this test starts both from the first level.
    qk5230::overload_lamp_blink(qk5230::overload_lamp::input) = overload_blink{};
    // Both lamps restart from level 0 so that the expected styles below can count from 0.
    qk5230::overload_lamp_blink(qk5230::overload_lamp::gain) = overload_blink{};
    QLabel *input = ui().Input_Ovld_State_label;
    QLabel *gain = ui().Gain_Ovld_State_label;
    QVERIFY(input->isHidden() && gain->isHidden());
    reply overload;
    overload.input_ok = false;

    QStringList styles;
    // Each overloaded reading steps the input lamp by one level: 0, then 20, then 40. The gain
    // lamp stays hidden because the converter flag is still normal.
    for (int n = 0; n < 3; ++n) {
        feed(overload);
        styles << input->styleSheet();
    }
    QVERIFY(!input->isHidden());
    QVERIFY(gain->isHidden());
    QCOMPARE(styles, (QStringList{overload_style(0), overload_style(20), overload_style(40)}));

    // A cleared overload hides the lamp; the converter's lamp counts on its own.
    feed(reply{});
    // After the clear, the next input overload shows level 60, so the count carries on from before
    // the clear rather than restarting. A false converter flag drives the gain lamp, which starts
    // at its own level 0.
    QVERIFY(input->isHidden());
    reply both = overload;
    both.adc_ok = false;
    feed(both);
    QCOMPARE(input->styleSheet(), overload_style(60));
    QCOMPARE(gain->styleSheet(), overload_style(0));
    QVERIFY(!gain->isHidden());
}

void tst_qk5230_live_data::pll_style_is_written_only_on_a_change()
{
    // Before any reading arrives, the PLL lamp shows the form's "--" placeholder.
    QLabel *label = ui().PLL_State_label;
    QCOMPARE(label->text(), QString("--"));
    const QString untouched = "QLabel{color: blue;}";

    feed(reply{});
    QCOMPARE(label->text(), QString("Unlock"));
    QVERIFY2(label->styleSheet().contains("rgb(227, 1"), qPrintable(label->styleSheet()));
    // The style sheet is overwritten by hand, and the same unlocked state is fed again. Because
    // the style stays as set, this proves the window writes the style only when the lock state
    // changes.
    label->setStyleSheet(untouched);
    feed(reply{});
    QCOMPARE(label->styleSheet(), untouched);

    reply locked;
    locked.pll_locked = true;
    // A change to the locked state writes a new style, with green leading where unlocked had red.
    feed(locked);
    QCOMPARE(label->text(), QString("Lock"));
    QVERIFY2(label->styleSheet().contains("rgb(1, 227"), qPrintable(label->styleSheet()));
}

void tst_qk5230_live_data::frequency_label_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<QString>("text");

    // The value is shown with three decimals in the unit that suits its size. 12345.6 Hz becomes
    // 12.346 kHz, rounded, and 0.5 Hz becomes 500.000 mHz.
    QTest::newRow("0.5 Hz") << 0.5 << "500.000 mHz";
    QTest::newRow("12345.6 Hz") << 12345.6 << "12.346 kHz";
    QTest::newRow("2 MHz") << 2e6 << "2.000 MHz";
}

void tst_qk5230_live_data::frequency_label()
{
    QFETCH(double, frequency);
    // No reading yet: the form's placeholder is not shown as one.
    QCOMPARE(ui().Frequency_State_label->text(), QString("--"));
    reply values;
    values.frequency = frequency;
    feed(values);
    QTEST(ui().Frequency_State_label->text(), "text");
}

void tst_qk5230_live_data::record_row_of_a_reading()
{
    temporary_current_directory directory;
    QVERIFY(directory.isValid());
    record_dialog_stand_in dialog;
    dialog.install_on(*window);
    dialog.answers << "row.csv";
    ui().SaveFile_Button->click();
    // One reading is recorded between start and stop. Its row is the third line, holding x, y, r,
    // theta and frequency in scientific notation with ten decimals.
    feed({0.001, -0.002, 0.002236, -63.43, 1000});
    ui().SaveFile_Button->click();
    const QStringList lines = file_lines("row.csv");
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[2],
             QString("1.0000000000e-03,-2.0000000000e-03,2.2360000000e-03,-6.3430000000e+01,1.0000000000e+03"));
}

void tst_qk5230_live_data::tree_and_default_tiles()
{
    // The unit tree has a single "Base" root with five children. The window starts with two tiles,
    // in modes 0 and 24.
    auto *model = qobject_cast<QStandardItemModel *>(ui().Unit_treeView->model());
    QVERIFY(model);
    QCOMPARE(model->rowCount(), 1);
    QStandardItem *base = model->item(0);
    QCOMPARE(base->text(), QString("Base"));
    QStringList children;
    for (int row = 0; row < base->rowCount(); ++row)
        children << base->child(row)->text();
    QCOMPARE(children, QStringList({"R", "X", "Y", "Xita", "Frequency"}));
    QCOMPARE(monitor_modes(monitor_panels(*window->numeric_monitors)), QList<int>({0, 24}));

    // Double-clicking the root adds no tile. Double-clicking R, X, Y, Xita and Frequency in turn
    // appends modes 0, 8, 16, 24 and 52. The frequency tile has no title and no symbol.
    emit ui().Unit_treeView->doubleClicked(base->index());
    QCOMPARE(monitor_panels(*window->numeric_monitors).size(), 2);
    for (int row = 0; row < base->rowCount(); ++row)
        emit ui().Unit_treeView->doubleClicked(base->child(row)->index());
    QCOMPARE(monitor_modes(monitor_panels(*window->numeric_monitors)), QList<int>({0, 24, 0, 8, 16, 24, 52}));
    const numeric_monitor_node *frequency_tile = monitor_panels(*window->numeric_monitors).last();
    QVERIFY(frequency_tile->title->text().isEmpty() && frequency_tile->symbol->text().isEmpty());
    QCOMPARE(monitor_panels(*window->numeric_monitors).first()->title->text(), QString("Base"));
}

void tst_qk5230_live_data::tiles_flow_in_rows_of_the_display_width()
{
    // The window is shown, and the display option is then pinned to 800 pixels wide. A one-pixel
    // resize forces the tiles to lay out again. QTRY waits for the two default tiles to stack at x
    // 25, at y 10 and y 130, which is 120 pixels apart.
    window->resize(1400, 900);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    ui().Display_Option->setFixedWidth(800);
    window->resize(1401, 900);
    QTRY_COMPARE(monitor_positions(monitor_panels(*window->numeric_monitors)),
                 QList<QPoint>({QPoint(25, 10), QPoint(25, 130)}));
    QCOMPARE(ui().Monitor_Widget->minimumHeight(), window->monitor_min_height);
}

void tst_qk5230_live_data::tile_texts_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("input_source");
    QTest::addColumn<int>("sensitivity");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // Mode numbers follow the tree test: 0 is R, 8 is X, 16 is Y, 24 is theta and 52 is frequency.
    // At input 0, sensitivity 23 is the ±100 mV range, so -1.2 V shows as "-999.99 mV". Theta is
    // not limited: -200 shows as it stands.
    QTest::newRow("0.0123 V at 100 mV") << 0 << 0 << 23 << 0.0123 << "+12.30 mV";
    QTest::newRow("-1.2 V at 100 mV") << 8 << 0 << 23 << -1.2 << "-999.99 mV";
    QTest::newRow("15 pA at 20 pA") << 16 << 2 << 12 << 15e-12 << "+15.000 pA";
    QTest::newRow("theta -200") << 24 << 0 << 23 << -200.0 << "-200.00°";
    QTest::newRow("0.5 Hz") << 52 << 0 << 23 << 0.5 << "500.000 mHz";
}

void tst_qk5230_live_data::tile_texts()
{
    QFETCH(int, mode);
    QFETCH(int, input_source);
    QFETCH(int, sensitivity);
    QFETCH(double, value);

    // The parameters are written directly, so no command is needed. All five values carry the same
    // number, so the new tile (the last one) shows it whatever quantity its mode selects.
    window->prime_amplifier_parameters.input_source = input_source;
    window->prime_amplifier_parameters.sensitivity = sensitivity;
    window->numeric_monitors->new_create_numeric_monitor(mode);
    reply values;
    values.r = values.x = values.y = values.theta = values.frequency = value;
    feed(values);
    const numeric_monitor_node *tile = monitor_panels(*window->numeric_monitors).last();
    QTEST(tile->value->text(), "text");
    if (mode == 24 && value == -200.0) {
        // A full negative bar of 120 pixels ending at the centre.
        QCOMPARE(tile->bar_a->geometry().width() + tile->bar_b->geometry().width(), 120);
    }
}

void tst_qk5230_live_data::range_labels_follow_sensitivity_and_input()
{
    // Tile 0 is the default R tile, tile 1 is theta and tile 2 is the one just added.
    window->numeric_monitors->new_create_numeric_monitor(52);
    const auto ends = [this](int tile) {
        const numeric_monitor_node *node = monitor_panels(*window->numeric_monitors).at(tile);
        return QStringList{node->lower_end->text(), node->upper_end->text()};
    };
    QCOMPARE(ends(0), QStringList({"-100mV", "+100mV"}));
    QCOMPARE(ends(1), QStringList({"-180°", "+180°"}));
    QCOMPARE(ends(2), QStringList({"-100mV", "+100mV"}));

    // Parameters written directly do not relabel the tiles by themselves;
    // numeric_monitor_ranges_display has to run. The ±180° theta labels do not depend on
    // sensitivity or input.
    window->prime_amplifier_parameters.input_source = 2;
    window->prime_amplifier_parameters.sensitivity = 12;
    window->numeric_monitor_ranges_display();
    QCOMPARE(ends(0), QStringList({"-20pA", "+20pA"}));
    QCOMPARE(ends(1), QStringList({"-180°", "+180°"}));
    QCOMPARE(ends(2), QStringList({"-20pA", "+20pA"}));
}

// The store's decoder drops such replies; a reading that holds them all the same draws no point,
// shows "--" where a number cannot be shown and never reaches an integer conversion.
void tst_qk5230_live_data::readings_that_are_no_number()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    reply hostile;
    hostile.r = nan;
    // The decoder rejects the NaN reply, which is shown by the write index not moving.
    // take_reading is then called directly, which skips the decoder.
    const int slot = store->ring_write_index();
    store->usart_buffer_analysis_qk5230(reply_text(hostile));
    QCOMPARE(store->ring_write_index(), slot);
    for (int mode : {8, 16, 52})
        window->numeric_monitors->new_create_numeric_monitor(mode);
    window->apply_sync(true);
    ui().Auto_Button->click();
    window->take_reading(qk5230::reading{{nan, inf, nan, inf, nan}}, {1, 1, 1});
    window->take_reading(qk5230::reading{{-inf, nan, inf, -inf, -inf}}, {1, 1, 1});
    // tiles[1] is the default theta tile and the last tile is frequency. Both show "--", and a
    // frequency that is not a number leaves the filter on without sending any command.
    const QList<const numeric_monitor_node *> tiles = monitor_panels(*window->numeric_monitors);
    QCOMPARE(tiles[1]->value->text(), QString("--"));
    QCOMPARE(tiles.last()->value->text(), QString("--"));
    QCOMPARE(ui().Frequency_State_label->text(), QString("--"));
    QVERIFY(window->prime_amplifier_parameters.sync_filter);
    QVERIFY(commands->isEmpty());
}

QTEST_MAIN(tst_qk5230_live_data)
#include "tst_qk5230_live_data.moc"
