// The QK5140 window's data entry: readings decoded into the data store and handed to the window
// reach the rolling chart, the chart's class, range and zoom, the status lamps and the
// synchronous filter.

#include "lockin_amplifier_qk5140.h"
#include "ui_lockin_amplifier_QK5140.h"

#include "chart_checks.h"
#include "kelvara_chart_axis_painter.h"
#include "lock_in_data_packet_manager.h"
#include "qk5140_test_support.h"

#include <QMouseEvent>
#include <QtTest>

#include <memory>

namespace {

// One poll reply of the QK5140: every quantity `value` unless given apart.
struct reply
{
    // Written into every one of the 18 numeric fields of the reply text except index 3, which
    // takes θ, and index 4, which takes the frequency.
    double value = 0;
    double theta = 0;
    double frequency = 100;
    // The three flags follow the 18 numbers as 0 or 1, in the order input overload, PLL lock, gain
    // overload.
    bool input_overload = false;
    bool pll_locked = false;
    bool gain_overload = false;
};

// Builds the comma-separated poll reply that the store parses: 18 numbers, then the three flags,
// so 21 fields. For example, reply{} gives "0,0,0,0,100" followed by thirteen more "0" fields and
// then "0,0,0".
QString reply_text(const reply &r)
{
    QStringList fields;
    for (int field = 0; field < 18; ++field) {
        double value = r.value;
        if (field == 3)
            value = r.theta;
        else if (field == 4)
            value = r.frequency;
        // Seventeen significant digits let every double pass through the text unchanged. That is
        // why later checks can compare values such as 0.001 * 999 or 1.7976931348623157e308
        // exactly.
        fields << QString::number(value, 'g', 17);
    }
    fields << QString::number(int(r.input_overload)) << QString::number(int(r.pll_locked))
           << QString::number(int(r.gain_overload));
    return fields.join(',');
}

// The style sheet an overload lamp is expected to carry at a given blink level. The level fills
// both %1 places, so level 0 gives rgb(227,0,0) and level 200 gives rgb(227,200,200).
QString overload_style(int level)
{
    return QString("font-family:\"Microsoft New Tai Lue\";font-size:13px;font-weight: bold;color:rgb(227,%1,%1);")
        .arg(level);
}

// Notes the mouse presses a widget receives.
class press_recorder : public QObject
{
public:
    // What eventFilter copies out of each press, so the checks can run after the event itself is
    // gone.
    struct press
    {
        QPointF position;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
    };
    QVector<press> presses;

protected:
    // Records only MouseButtonPress events and returns false, so the watched object still receives
    // every event.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // localPos is relative to the widget that receives the press, which here is the window
            // the filter is installed on.
            presses.append({mouse->localPos(), mouse->button(), mouse->buttons(), mouse->modifiers()});
        }
        return false;
    }
};

} // namespace

// Each test gets a fresh data store and a fresh window from init and loses both in cleanup, so
// chart, zoom and lamp state do not carry over. The exception is what the overload test shows
// lasting across windows.
class tst_qk5140_live_entry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rolling_chart_data();
    void rolling_chart();
    void chart_starts_again_at_key_ten_million();
    void class_switch_shows_stored_history_with_range_and_unit_data();
    void class_switch_shows_stored_history_with_range_and_unit();
    void sensitivity_refresh_ranges_only_r_x_y_classes_data();
    void sensitivity_refresh_ranges_only_r_x_y_classes();
    void automatic_zoom_follows_the_data_data();
    void automatic_zoom_follows_the_data();
    void vertical_zoom_gives_the_mouse_the_value_axis();

    void sample_interval_thins_the_readings();
    void wave_display_off_freezes_the_chart_not_the_lamps();
    void range_lamp_follows_the_points_outside_the_range();

    void overload_lamps_pulse_each_on_its_own();
    void pll_label_style_is_written_only_on_a_change();
    void hostile_readings_show_no_number_data();
    void hostile_readings_show_no_number();
    void sync_filter_switches_off_above_200_hz_without_a_command_data();
    void sync_filter_switches_off_above_200_hz_without_a_command();
    void chart_press_reaches_the_window_as_a_left_press_at_its_centre();

private:
    Ui_lockin_amplifier_QK5140 &ui() { return *window->ui; }
    QCPGraph *graph() { return window->chart_graph; }
    // The chart graph's value axis, the axis whose range and tick-label unit the tests set and
    // check.
    QCPAxis *value_axis() { return window->chart_graph->valueAxis(); }
    // Decodes the reply into the store and hands its slot to the window.
    void feed(const reply &r);
    // Feeds one reply per value. Each reply has θ 0, frequency 100 and no flags raised.
    void feed_values(const QVector<double> &values);

    // The store is built before the window and released after it, so the window never outlives the
    // store it reads from.
    std::unique_ptr<lock_in_data_packet_manager> store;
    std::unique_ptr<lockin_amplifier_QK5140> window;
};

void tst_qk5140_live_entry::initTestCase()
{
    // Runs once for the whole test run, before the first init.
    init_window_test_resources();
}

void tst_qk5140_live_entry::init()
{
    // The store is installed before the window is constructed.
    store = install_data_store();
    window = std::make_unique<lockin_amplifier_QK5140>(nullptr);
}

void tst_qk5140_live_entry::cleanup()
{
    // The order matters: the window goes first, then the global store pointer is cleared, then the
    // store is freed, so no pointer to a freed store remains.
    window.reset();
    lock_in_data_packet_manager_instance = nullptr;
    store.reset();
}

void tst_qk5140_live_entry::feed(const reply &r)
{
    // The write index before parsing. The parse must move it (checked at the next step), so a
    // reply the store rejects fails the test instead of handing the window a slot with no new
    // reading in it.
    const int slot = store->ring_write_index();
    store->usart_buffer_analysis_qk5140(reply_text(r));
    QVERIFY(store->ring_write_index() != slot);
    // The window receives only the slot index and reads the decoded values from the store itself.
    window->update_display_from_packet({slot});
}

void tst_qk5140_live_entry::feed_values(const QVector<double> &values)
{
    for (double value : values) {
        reply r;
        r.value = value;
        feed(r);
    }
}

void tst_qk5140_live_entry::rolling_chart_data()
{
    QTest::addColumn<int>("readings");
    QTest::addColumn<double>("first_graph_key");
    QTest::addColumn<double>("first_series_key");
    QTest::addColumn<double>("key_axis_lower");

    // The key axis runs from the newest key minus 1000 up to the newest key. With 5 readings the
    // newest key is 4, so the lower end is -996. With 1000 readings it is 999 and -1. With 1500
    // readings the newest is 1499: the graph keeps the 1001 keys from 499, and the history keeps
    // the 1000 keys from 500.
    QTest::newRow("5 readings") << 5 << 0.0 << 0.0 << -996.0;
    QTest::newRow("1000 readings") << 1000 << 0.0 << 0.0 << -1.0;
    QTest::newRow("1500 readings") << 1500 << 499.0 << 500.0 << 499.0;
}

// Every reading with the default interval is a point; the graph keeps the last 1001 keys, the
// history the last 1000, and the key axis always spans 1000 keys ending at the newest.
void tst_qk5140_live_entry::rolling_chart()
{
    QFETCH(int, readings);
    QFETCH(double, first_graph_key);
    QFETCH(double, first_series_key);
    QFETCH(double, key_axis_lower);

    // Reading n carries value 0.001 n and, with the default interval, gets key n.
    for (int n = 0; n < readings; ++n)
        feed_values({0.001 * n});

    const double last = readings - 1;
    const QVector<double> keys = graph_keys(graph());
    QCOMPARE(keys.first(), first_graph_key);
    QCOMPARE(keys.last(), last);
    // Together with the first and last checks, the count shows the graph's keys run contiguously
    // from first_graph_key to the newest key.
    QCOMPARE(keys.size(), int(last - first_graph_key) + 1);
    QCOMPARE(graph_values(graph()).last(), 0.001 * last);
    QCOMPARE(window->chart_series.keys().first(), first_series_key);
    QCOMPARE(window->chart_series.keys().last(), last);
    // Column 0 of the history holds one value per stored key.
    QCOMPARE(window->chart_series.values(0).size(), window->chart_series.keys().size());
    QCOMPARE(graph()->keyAxis()->range(), QCPRange(key_axis_lower, last));
}

void tst_qk5140_live_entry::chart_starts_again_at_key_ten_million()
{
    // The seeded history makes the next reading's key 1e7 - 2, as the first check below shows.
    window->chart_series = chart_history(qk5140::chart_classes(), 1e7 - 2);
    feed_values({1, 2});
    QCOMPARE(graph_keys(graph()), (QVector<double>{1e7 - 2, 1e7 - 1}));

    // The reading that would take key 1e7 instead starts over at key 0. It clears both the graph
    // and the history, and the key axis becomes -1000 to 0.
    feed_values({3});
    QCOMPARE(graph_keys(graph()), QVector<double>{0});
    QCOMPARE(graph_values(graph()), QVector<double>{3});
    QCOMPARE(window->chart_series.keys(), QVector<double>{0});
    QCOMPARE(graph()->keyAxis()->range(), QCPRange(-1000, 0));
}

void tst_qk5140_live_entry::class_switch_shows_stored_history_with_range_and_unit_data()
{
    QTest::addColumn<int>("chart_class");
    QTest::addColumn<int>("input_source");
    QTest::addColumn<QVector<double>>("shown");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<QString>("unit");

    // Readings carry value 0.01 n, θ 10 n and the frequency 100 + n.
    const QVector<double> values{0, 0.01, 0.02};
    // Columns are the combo-box index, the input source, the values drawn, the expected range and
    // the unit. Class 3 draws θ (0, 10, 20) on ±200°. Class 11 draws the common value field, still
    // on ±200°.
    QTest::newRow("Xita Wave") << 3 << 0 << QVector<double>{0, 10, 20} << -200.0 << 200.0 << "°";
    QTest::newRow("XitaD2 Wave") << 11 << 0 << values << -200.0 << 200.0 << "°";
    // Class 13 draws the frequency field, 100 to 102, on a 0.001 to 102000 Hz axis.
    QTest::newRow("Freq_Wave") << 13 << 0 << QVector<double>{100, 101, 102} << 0.001 << 102000.0 << "Hz";
    QTest::newRow("Aux IN 2") << 15 << 0 << values << -10.0 << 10.0 << "V";
    // The same class 1 ranges ±0.1 V with input source 0 and ±1e-7 A with input source 3. Class 12
    // with source 2 gets the same ±1e-7 A.
    QTest::newRow("X Wave, voltage input") << 1 << 0 << values << -0.1 << 0.1 << "V";
    QTest::newRow("X Wave, current input") << 1 << 3 << values << -1e-7 << 1e-7 << "A";
    QTest::newRow("Noise_Wave takes the sensitivity") << 12 << 2 << values << -1e-7 << 1e-7 << "A";
}

void tst_qk5140_live_entry::class_switch_shows_stored_history_with_range_and_unit()
{
    QFETCH(int, chart_class);
    QFETCH(int, input_source);
    QFETCH(QVector<double>, shown);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(QString, unit);

    // The input source is set before the readings so the unit chosen on the class switch reflects
    // it.
    window->prime_amplifier_parameters.input_source = input_source;
    for (int n = 0; n < 3; ++n) {
        reply r;
        r.value = 0.01 * n;
        r.theta = 10 * n;
        r.frequency = 100 + n;
        feed(r);
    }
    // The vertical range does not wait for the automatic zoom's next point.
    QTest::mouseClick(ui().Auto_Button, Qt::LeftButton);
    // Switching the class redraws the three stored readings under keys 0, 1 and 2 without waiting
    // for a new reading.
    ui().Chart_Display_Class->setCurrentIndex(chart_class);

    QCOMPARE(window->chart_display_class, chart_class);
    QCOMPARE(value_axis()->range(), QCPRange(lower, upper));
    QCOMPARE(tick_label_unit(value_axis()), unit);
    QCOMPARE(graph_keys(graph()), (QVector<double>{0, 1, 2}));
    QCOMPARE(graph_values(graph()), shown);
}

void tst_qk5140_live_entry::sensitivity_refresh_ranges_only_r_x_y_classes_data()
{
    QTest::addColumn<int>("chart_class");
    QTest::addColumn<int>("sensitivity");
    QTest::addColumn<int>("input_source");
    QTest::addColumn<double>("upper");   // the range is symmetric
    QTest::addColumn<QString>("unit");

    // before matches the ±3 range and the "unit" label set in the test, so rows expecting before
    // and "unit" show the refresh left the axis alone.
    const double before = 3;
    // Sensitivity 25 gives 0.1 with source 0 and 1e-7 with source 3; sensitivity 1 gives 1e-9;
    // sensitivity 29 gives the ±10 V range.
    QTest::newRow("R Wave, 100 mV") << 0 << 25 << 0 << 0.1 << "V";
    QTest::newRow("YD2 Wave, 100 nA") << 10 << 25 << 3 << 1e-7 << "A";
    QTest::newRow("R Wave, 1 nV") << 0 << 1 << 1 << 1e-9 << "V";
    QTest::newRow("R Wave, ADC range") << 0 << 29 << 0 << 10.0 << "V";
    // With sensitivity 0 the range stays at ±3, yet the unit still changes to A for input source
    // 2.
    QTest::newRow("R Wave, sensitivity 0 keeps the range") << 0 << 0 << 2 << before << "A";
    // Classes 12, 13 and 3 keep both the range and the unit whatever the sensitivity.
    QTest::newRow("Noise_Wave untouched") << 12 << 25 << 0 << before << "unit";
    QTest::newRow("Freq_Wave untouched") << 13 << 25 << 0 << before << "unit";
    QTest::newRow("Xita Wave untouched") << 3 << 25 << 0 << before << "unit";
}

void tst_qk5140_live_entry::sensitivity_refresh_ranges_only_r_x_y_classes()
{
    QFETCH(int, chart_class);
    QFETCH(int, sensitivity);
    QFETCH(int, input_source);
    QFETCH(double, upper);
    QFETCH(QString, unit);

    // The class is chosen first, so whatever range the switch itself sets is overwritten by the ±3
    // range and the "unit" placeholder before the refresh.
    ui().Chart_Display_Class->setCurrentIndex(chart_class);
    value_axis()->setRange(-3, 3);
    set_tick_label_unit(value_axis(), "unit");
    window->prime_amplifier_parameters.sensitivity = sensitivity;
    window->prime_amplifier_parameters.input_source = input_source;

    window->refresh_chart_value_range();

    QCOMPARE(value_axis()->range(), QCPRange(-upper, upper));
    QCOMPARE(tick_label_unit(value_axis()), unit);
}

void tst_qk5140_live_entry::automatic_zoom_follows_the_data_data()
{
    QTest::addColumn<QVector<double>>("readings");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");

    // The automatic zoom pads the data span by 20 % on each side. For 1, 2, 3 the span is 2, so
    // 0.4 goes on each end, giving 0.6 to 3.4.
    QTest::newRow("1, 2, 3") << QVector<double>{1, 2, 3} << 0.6 << 3.4;
    // With no span, the padding is 20 % of the value: 2 ± 0.4, and -2 ± 0.4.
    QTest::newRow("constant 2") << QVector<double>{2, 2, 2} << 1.6 << 2.4;
    QTest::newRow("constant -2") << QVector<double>{-2, -2} << -2.4 << -1.6;
    // Zero has neither span nor size, so the ±0.1 set in the test stays.
    QTest::newRow("constant 0 keeps the range") << QVector<double>{0, 0} << -0.1 << 0.1;
    // Leaving out NaN and infinity leaves 1 and 3, the same extremes as the first row.
    QTest::newRow("NaN and infinity are left out") << QVector<double>{1, qQNaN(), 3, qInf()} << 0.6 << 3.4;
}

void tst_qk5140_live_entry::automatic_zoom_follows_the_data()
{
    QFETCH(QVector<double>, readings);
    QFETCH(double, lower);
    QFETCH(double, upper);

    // A known starting range, so the constant-zero row can see that nothing moved it.
    value_axis()->setRange(-0.1, 0.1);
    // The Auto button turns the automatic zoom on and clears every chart interaction, so the mouse
    // cannot drag or zoom against it.
    QTest::mouseClick(ui().Auto_Button, Qt::LeftButton);
    QVERIFY(window->auto_zoom);
    QCOMPARE(ui().Chart->interactions(), QCP::Interactions());

    feed_values(readings);

    QCOMPARE(value_axis()->range().lower, lower);
    QCOMPARE(value_axis()->range().upper, upper);
}

void tst_qk5140_live_entry::vertical_zoom_gives_the_mouse_the_value_axis()
{
    QTest::mouseClick(ui().Auto_Button, Qt::LeftButton);
    feed_values({1, 2, 3});
    // The Vertical button turns the automatic zoom off and gives drag and wheel zoom to the
    // vertical direction only.
    QTest::mouseClick(ui().Vertical_Button, Qt::LeftButton);

    QVERIFY(!window->auto_zoom);
    QCOMPARE(ui().Chart->interactions(), QCP::iRangeDrag | QCP::iRangeZoom);
    QCOMPARE(ui().Chart->axisRect()->rangeDrag(), Qt::Vertical);
    QCOMPARE(ui().Chart->axisRect()->rangeZoom(), Qt::Vertical);
    // The range stays where the automatic zoom left it.
    feed_values({100});
    // 0.6 to 3.4 is where the automatic zoom put 1, 2, 3; reading 100 does not move it.
    QCOMPARE(value_axis()->range().lower, 0.6);
    QCOMPARE(value_axis()->range().upper, 3.4);
}

// "0.3" keeps one reading in three, counting anew from the edit.
void tst_qk5140_live_entry::sample_interval_thins_the_readings()
{
    // With the default interval of 0.100 every reading is a point, so -1 takes key 0.
    feed_values({-1});
    // Setting the text alone does nothing; the interval is read when editingFinished is emitted,
    // and the field is then rewritten with three decimals.
    ui().Sample_Rate_Value->setText("0.3");
    emit ui().Sample_Rate_Value->editingFinished();
    QCOMPARE(ui().Sample_Rate_Value->text(), QString("0.300"));

    // Of the seven readings after the edit only the third (3) and the sixth (6) become points, and
    // they take keys 1 and 2. Keys count points, not readings.
    feed_values({1, 2, 3, 4, 5, 6, 7});
    QCOMPARE(graph_values(graph()), (QVector<double>{-1, 3, 6}));
    QCOMPARE(graph_keys(graph()), (QVector<double>{0, 1, 2}));

    // Text that is not a number sets the field back to 0.100, and the very next reading is plotted
    // again.
    ui().Sample_Rate_Value->setText("abc");
    emit ui().Sample_Rate_Value->editingFinished();
    QCOMPARE(ui().Sample_Rate_Value->text(), QString("0.100"));
    feed_values({8});
    QCOMPARE(graph_values(graph()).last(), 8.0);
}

void tst_qk5140_live_entry::wave_display_off_freezes_the_chart_not_the_lamps()
{
    // At 0.2 one reading in two becomes a point, the second of each pair.
    ui().Sample_Rate_Value->setText("0.2");
    emit ui().Sample_Rate_Value->editingFinished();
    feed_values({1});   // first of two

    // Turning the wave display off hides the display options and disables saving.
    QTest::mouseClick(ui().Output_Wave_Button, Qt::LeftButton);
    QVERIFY(ui().Display_Option->isHidden());
    QVERIFY(!ui().SaveFile_Button->isEnabled());
    reply r;
    r.value = 5;
    r.frequency = 12345.6;
    r.pll_locked = true;
    // Two readings while the display is off add no points and do not advance the countdown. The
    // frequency and PLL labels still follow them, with 12345.6 Hz shown as 12.346 kHz.
    feed(r);
    feed(r);
    QVERIFY(graph()->data()->isEmpty());
    QCOMPARE(ui().Frequency_State_label->text(), QString("12.346 kHz"));
    QCOMPARE(ui().PLL_State_label->text(), QString("Lock"));

    // The countdown kept its place: the next reading is the second of two.
    QTest::mouseClick(ui().Output_Wave_Button, Qt::LeftButton);
    QVERIFY(!ui().Display_Option->isHidden());
    QVERIFY(ui().SaveFile_Button->isEnabled());
    feed_values({7});
    // 7 is plotted as key 0. The 1 before the switch was the first of two and was never a point.
    QCOMPARE(graph_values(graph()), QVector<double>{7});
    QCOMPARE(graph_keys(graph()), QVector<double>{0});
}

void tst_qk5140_live_entry::range_lamp_follows_the_points_outside_the_range()
{
    QLabel *lamp = ui().Chart_Range_Ovld_State_label;
    // -0.1 lies on the range edge and counts as inside, so the lamp stays hidden until 0.2 lies
    // outside.
    value_axis()->setRange(-0.1, 0.1);
    feed_values({0.05, -0.1});
    QVERIFY(lamp->isHidden());
    feed_values({0.2});
    QVERIFY(!lamp->isHidden());

    // Off the wave display the lamp keeps its state.
    QTest::mouseClick(ui().Output_Wave_Button, Qt::LeftButton);
    // While the wave display is off, neither a wider range nor a new reading updates the lamp.
    value_axis()->setRange(-1, 1);
    feed_values({0});
    QVERIFY(!lamp->isHidden());
    QTest::mouseClick(ui().Output_Wave_Button, Qt::LeftButton);
    // The first reading after the display is back checks the points again, and all of them now lie
    // inside ±1.
    feed_values({0});
    QVERIFY(lamp->isHidden());
}

// The blink levels live for the whole program; this is the only test that raises an overload,
// so both lamps start from 0.
void tst_qk5140_live_entry::overload_lamps_pulse_each_on_its_own()
{
    // The level climbs by 20 per overloaded reading from 0 to 200 and then steps back down. Twelve
    // readings give 0, 20, …, 200, 180.
    QLabel *input = ui().Input_Ovld_State_label;
    QLabel *gain = ui().Gain_Ovld_State_label;
    reply overload;
    overload.input_overload = true;

    QStringList styles;
    for (int n = 0; n < 12; ++n) {
        feed(overload);
        styles << input->styleSheet();
    }
    QVERIFY(!input->isHidden());
    QVERIFY(gain->isHidden());
    QCOMPARE(styles.mid(0, 3), (QStringList{overload_style(0), overload_style(20), overload_style(40)}));
    QCOMPARE(styles.mid(9, 3), (QStringList{overload_style(180), overload_style(200), overload_style(180)}));

    // A cleared overload hides the lamp and keeps its level; the other lamp counts on its own.
    feed(reply{});
    // The cleared reply hides the input lamp without moving its level, so the next overload shows
    // 160 after 180, while the gain lamp begins at 0.
    QVERIFY(input->isHidden());
    reply both = overload;
    both.gain_overload = true;
    feed(both);
    QCOMPARE(input->styleSheet(), overload_style(160));
    QCOMPARE(gain->styleSheet(), overload_style(0));
    QVERIFY(!gain->isHidden());

    // A new window goes on where the last one stopped.
    window.reset();
    // The new window's first overload shows 140, one step below the 160 the old window last
    // showed.
    window = std::make_unique<lockin_amplifier_QK5140>(nullptr);
    feed(overload);
    QCOMPARE(ui().Input_Ovld_State_label->styleSheet(), overload_style(140));
}

void tst_qk5140_live_entry::pll_label_style_is_written_only_on_a_change()
{
    // A marker style stands in for the label's own. Any later change to it shows the window wrote
    // the style sheet.
    QLabel *label = ui().PLL_State_label;
    const QString untouched = "QLabel{color: blue;}";
    label->setStyleSheet(untouched);

    // The first reading replaces "--"; an unchanged state then leaves the style alone.
    feed(reply{});
    QCOMPARE(label->text(), QString("Unlock"));
    // The unlocked style contains rgb(227, 1…; the locked style checked below contains rgb(1,
    // 227….
    QVERIFY2(label->styleSheet().contains("rgb(227, 1"), qPrintable(label->styleSheet()));
    label->setStyleSheet(untouched);
    // A second unlocked reading finds no state change, so the marker survives.
    feed(reply{});
    QCOMPARE(label->styleSheet(), untouched);

    reply locked;
    locked.pll_locked = true;
    feed(locked);
    QCOMPARE(label->text(), QString("Lock"));
    const QString green = label->styleSheet();
    QVERIFY2(green.contains("rgb(1, 227"), qPrintable(green));

    label->setStyleSheet(untouched);
    feed(locked);
    QCOMPARE(label->styleSheet(), untouched);

    // Going from locked back to unlocked is a change, so the unlocked style is written again.
    feed(reply{});
    QCOMPARE(label->text(), QString("Unlock"));
    QVERIFY2(label->styleSheet().contains("rgb(227, 1"), qPrintable(label->styleSheet()));
}

void tst_qk5140_live_entry::hostile_readings_show_no_number_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("theta_text");
    QTest::addColumn<QString>("frequency_text");

    // Neither the largest double nor -1e300 can be shown as θ or a frequency, so both give "--". A
    // 45.5 reading shows "+45.50°" and "45.500 Hz".
    QTest::newRow("largest double") << 1.7976931348623157e308 << "--" << "--";
    QTest::newRow("negative") << -1e300 << "--" << "--";
    QTest::newRow("ordinary") << 45.5 << "+45.50°" << "45.500 Hz";
}

// A reply's θ and reference frequency reach the θ meter and the frequency label as "--" when no
// field could hold them; the R meter keeps its clamp.
void tst_qk5140_live_entry::hostile_readings_show_no_number()
{
    QFETCH(double, value);
    reply hostile;
    // R is 1e300 in every row, far past the range.
    hostile.value = 1e300;
    hostile.theta = value;
    hostile.frequency = value;
    feed(hostile);

    // The window starts with the R and θ panels, so the last panel is θ and the one before it is
    // R.
    const numeric_monitor_node *theta = window->numeric_monitors->numeric_monitor_tail();
    QTEST(theta->value->text(), "theta_text");
    QTEST(ui().Frequency_State_label->text(), "frequency_text");
    // The over-range R is clamped to the largest text the meter shows.
    QCOMPARE(theta->previous->value->text(), QString("+999.99 mV"));
}

void tst_qk5140_live_entry::sync_filter_switches_off_above_200_hz_without_a_command_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<bool>("wave_display_on");
    QTest::addColumn<bool>("switched_off");

    // Exactly 200 Hz keeps the filter on; 200.01 Hz switches it off, and does so even with the
    // wave display off.
    QTest::newRow("200.000 Hz") << 200.0 << true << false;
    QTest::newRow("200.01 Hz") << 200.01 << true << true;
    QTest::newRow("200.01 Hz, wave display off") << 200.01 << false << true;
}

void tst_qk5140_live_entry::sync_filter_switches_off_above_200_hz_without_a_command()
{
    QFETCH(double, frequency);
    QFETCH(bool, wave_display_on);
    QFETCH(bool, switched_off);

    // The filter is marked on in the parameters and in both combo boxes, so each of the three must
    // be found moved to index 0, OFF.
    window->prime_amplifier_parameters.sync_filter = 1;
    ui().Sync_ComboBox->setCurrentIndex(1);
    ui().Sync_Combox_Tab->setCurrentIndex(1);
    if (!wave_display_on)
        QTest::mouseClick(ui().Output_Wave_Button, Qt::LeftButton);
    // The spy starts after the setup, so it sees only what the reading triggers.
    QSignalSpy commands(window.get(), &lockin_amplifier_QK5140::Send_Instrument_Command);

    reply r;
    r.frequency = frequency;
    feed(r);

    const int index = switched_off ? 0 : 1;
    QCOMPARE(int(window->prime_amplifier_parameters.sync_filter), index);
    QCOMPARE(ui().Sync_ComboBox->currentIndex(), index);
    QCOMPARE(ui().Sync_Combox_Tab->currentIndex(), index);
    QCOMPARE(ui().Sync_ComboBox->currentText(), QString(switched_off ? "OFF" : "ON"));
    // The switch-off changes local state only; no instrument command is emitted.
    QVERIFY(commands.isEmpty());
}

void tst_qk5140_live_entry::chart_press_reaches_the_window_as_a_left_press_at_its_centre()
{
    // The comparison below pins the size at exactly 1601 by 900. Integer halving of 1600 and 899
    // then gives the centre 800, 449.
    window->resize(window->minimumSize().expandedTo(QSize(1601, 900)));
    const QPointF centre((window->width() - 1) / 2, (window->height() - 1) / 2);
    QCOMPARE(centre, QPointF(800, 449));
    press_recorder recorder;
    window->installEventFilter(&recorder);

    // A right press with Shift, away from the centre, shows that button, modifiers and position
    // are all replaced.
    QTest::mousePress(ui().Chart, Qt::RightButton, Qt::ShiftModifier, QPoint(5, 5));
    // Posted, not sent: it comes after whatever the press itself passed on.
    const int passed_on = recorder.presses.size();
    QTRY_VERIFY(recorder.presses.size() > passed_on);

    const press_recorder::press press = recorder.presses.at(passed_on);
    QCOMPARE(press.position, centre);
    QCOMPARE(press.button, Qt::LeftButton);
    QCOMPARE(press.buttons, Qt::MouseButtons(Qt::LeftButton));
    QCOMPARE(press.modifiers, Qt::KeyboardModifiers(Qt::NoModifier));
}

QTEST_MAIN(tst_qk5140_live_entry)
#include "tst_qk5140_live_entry.moc"
