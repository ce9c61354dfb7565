// The PC-side PID window's loop: the arithmetic, the command texts of one step, the sample
// period, the enable buttons and the error read-outs, fed with ring slots of a data store holding
// known values.

#include "pid_control_window.h"
#include "ui_PID_Control_Window.h"

#include "chart_checks.h"
#include "foundation_resources.h"
#include "form_checks.h"
#include "lock_in_data_packet_manager.h"
#include "lock_in_data_store_layout.h"
#include "panel_style_texts.h"
#include "tools_resources.h"
#include "window_commands.h"
#include "window_entry_relay.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>
#include <thread>

using namespace pid_control;

namespace {

// The model window's side of the pushes, connected by signature as the console wires them.
class model_window_stand_in : public QObject
{
    Q_OBJECT

public:
    QList<QPair<double, int>> pushes;
    QList<QThread *> threads;

public slots:
    // Matches the window's Send_Lockin_Parameters_Update_Display(double, uchar) by signature,
    // because the relay test connects with the string-based SIGNAL/SLOT macros and those resolve
    // only on exact names and parameter types.
    void function_callback_data_display_update(double set_value, uchar data_type)
    {
        // The uchar code is widened to int so the list compares directly against a brace list of
        // (value, code) pairs.
        pushes << qMakePair(set_value, int(data_type));
        // Records the thread that ran the slot, so the relay test can check that the step's pushes
        // were delivered on the GUI thread.
        threads << QThread::currentThread();
    }
};

} // namespace

// Each data-driven test builds its own store and window through make; cleanup tears them down
// after every test function, so no state carries from one test to the next.
class tst_pid_control_loop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void arithmetic();
    void output_limits_data();
    void output_limits();
    void error_texts();
    void step_texts_data();
    void step_texts();
    void sample_period_divides_the_calls();
    void non_finite_input_skips_the_run();
    void mode_commands_data();
    void mode_commands();
    void enable_button_states();
    void step_feeds_the_charts();
    void overload_label_follows_a_zoom();
    void relay_runs_the_step_on_the_gui_thread();

private:
    // Builds a fresh store and publishes it as lock_in_data_packet_manager_instance before
    // constructing the window of the given model type.
    void make(int type);
    // Ring slot `slot` of the store holds `value` for `input`, as a decoder leaves it.
    void put(int input, int slot, double value)
    {
        // Blocks lie end to end, each ring_slots long, so an input's value at a slot is at block *
        // ring_slots + slot. For example, input 1 (block 80) at slot 5 is element 80 * ring_slots
        // + 5. The const_cast is needed because value_blocks hands out a const pointer.
        const_cast<double *>(store->value_blocks())[input_source_block(input) * store_layout::ring_slots + slot] = value;
    }
    // Channel `channel` driving `output` with the constant `offset` (no gains) within +-10.
    void drive(int channel, const QString &output, const QString &offset)
    {
        // Channels are counted from 1 in the widget names, so channel 0 gives "_channel_1".
        const QString suffix = QStringLiteral("_channel_%1").arg(channel + 1);
        // required_child looks the widget up by its object name; the name is built from the field
        // name plus the channel suffix.
        QComboBox *outputs = required_child<QComboBox>(window.get(), "select_combox" + suffix + "_output");
        choose(outputs, outputs->findText(output));
        // Zero gains make the loop's output equal to the offset, provided the offset lies within
        // the limits set below.
        for (const char *gain : {"p_value", "i_value", "d_value"})
            type_and_finish(required_child<QLineEdit>(window.get(), gain + suffix), "0");
        // Limits of -10 and 10 let the offsets used here (0.25 and -1.5) pass without clamping.
        type_and_finish(required_child<QLineEdit>(window.get(), "dn_limit_value" + suffix), "-10");
        type_and_finish(required_child<QLineEdit>(window.get(), "up_limit_value" + suffix), "10");
        type_and_finish(required_child<QLineEdit>(window.get(), "pid_offset_value" + suffix), offset);
    }
    Ui_PID_Control_Window &ui() { return *window->ui; }

    // The store is declared before the window, so on destruction the window goes first; cleanup
    // keeps the same order explicitly.
    std::unique_ptr<lock_in_data_packet_manager> store;
    std::unique_ptr<PID_Control_Window> window;
};

void tst_pid_control_loop::initTestCase()
{
    init_foundation_resources();
    init_tools_resources();
}

void tst_pid_control_loop::cleanup()
{
    // The window is dropped first and the global pointer is cleared before the store is freed, so
    // the global never points at a freed store.
    window.reset();
    lock_in_data_packet_manager_instance = nullptr;
    store.reset();
}

void tst_pid_control_loop::make(int type)
{
    store = std::make_unique<lock_in_data_packet_manager>();
    lock_in_data_packet_manager_instance = store.get();
    window = std::make_unique<PID_Control_Window>(nullptr, type);
}

// Set point 1, input 0.4, P 0.1, I 0.01, D 0: 0.066, then 0.072 with the sum 1.2 and no change.
void tst_pid_control_loop::arithmetic()
{
    // Trace: the error is 1 - 0.4 = 0.6, so the output is 0.1 * 0.6 + 0.01 * 0.6 = 0.066. That
    // lies inside [0.001, 1], so no limit applies.
    pid_channel_record record;
    record.set_point = 1;
    record.p_value = 0.1;
    record.i_value = 0.01;
    record.up_limit = 1;
    record.dn_limit = 0.001;
    QCOMPARE(compute_pid_output(0.4, record), 0.066);
    // The error moved from 0 to 0.6 on this first call, so delta_error is 0.6.
    QCOMPARE(record.delta_error, 0.6);
    // On the second call the sum is 0.6 + 0.6 = 1.2, giving 0.06 + 0.012 = 0.072.
    QCOMPARE(compute_pid_output(0.4, record), 0.072);
    QCOMPARE(record.sigma_error, 1.2);
    // The error stayed at 0.6, so the change is 0 and previous_error now holds 0.6.
    QCOMPARE(record.delta_error, 0.0);
    QCOMPARE(record.previous_error, 0.6);
}

void tst_pid_control_loop::output_limits_data()
{
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("up");
    QTest::addColumn<double>("down");
    QTest::addColumn<double>("output");
    // Each row runs with input 0, so the output starts from the offset alone before it is held to
    // the limits.
    QTest::newRow("above the upper") << 5.0 << 1.0 << 0.001 << 1.0;
    QTest::newRow("below the lower") << -5.0 << 1.0 << 0.001 << 0.001;
    // With the upper limit below the lower one, the upper check wins first. Offset 5 gives 0.2,
    // and so does 0.3, since 0.3 > 0.2. Only 0.1, which is not above 0.2, falls through to the
    // lower check and becomes 0.5.
    QTest::newRow("upper below lower, above both") << 5.0 << 0.2 << 0.5 << 0.2;
    QTest::newRow("upper below lower, between") << 0.3 << 0.2 << 0.5 << 0.2;
    QTest::newRow("upper below lower, below both") << 0.1 << 0.2 << 0.5 << 0.5;
}

// The upper limit is tested first.
void tst_pid_control_loop::output_limits()
{
    QFETCH(double, offset);
    QFETCH(double, up);
    QFETCH(double, down);
    QFETCH(double, output);
    pid_channel_record record;
    record.pid_offset = offset;
    record.up_limit = up;
    record.dn_limit = down;
    // compute_pid_output is fed a zero input, so only the offset and the limits decide the result.
    QCOMPARE(compute_pid_output(0, record), output);
}

void tst_pid_control_loop::error_texts()
{
    pid_channel_record record;
    // A zero value shows with three decimals and no prefix.
    record.delta_error = 0;
    record.sigma_error = -1500;
    record.current_error = 0.0123;
    const pid_control::error_texts texts = pid_error_texts(record);
    // The sum -1500 is scaled to -1.500 with the prefix "k", and 0.0123 to 12.300 with "m".
    QCOMPARE(texts.delta, QString("Δe(k)= 0.000"));
    QCOMPARE(texts.sigma, QString("Σe(k)= -1.500 k"));
    QCOMPARE(texts.current, QString("e(k)= 12.300 m"));
}

void tst_pid_control_loop::step_texts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("output_1");
    QTest::addColumn<QString>("output_2");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<int>("code_2");
    // Type 7 row: channel 1's Sineout gives SLVL, channel 2's Auxout 1 gives COUT0,0;CAUX0,...,
    // and FREQ? is appended. The whole step goes out as one text, and Auxout 1's push code is 13.
    QTest::newRow("QK6151 both on") << 7 << "Sineout" << "Auxout 1" << "SLVL0.250000;COUT0,0;CAUX0,-1.500000;FREQ?"
                                    << 13;
    // Both channels drive Sineout here, so SLVL appears twice, channel 1's value first, and both
    // pushes carry code 0.
    QTest::newRow("one output, channel 1 first") << 2 << "Sineout" << "Sineout" << "SLVL0.250000;SLVL-1.500000;"
                                                 << 0;
    // The frequency outputs use FREQ for channel 1 and FREQD2, for the second output, whose code
    // is 10.
    QTest::newRow("frequency") << 3 << "Int_Frequency" << "Int_Frequency_B" << "FREQ0.250000;FREQD2,-1.500000;"
                               << 10;
}

// One text per step; each channel's push carries its output code.
void tst_pid_control_loop::step_texts()
{
    QFETCH(int, type);
    QFETCH(QString, output_1);
    QFETCH(QString, output_2);
    QFETCH(QString, sent);
    QFETCH(int, code_2);
    make(type);
    drive(0, output_1, "0.25");
    drive(1, output_2, "-1.5");
    // The sine outputs and frequencies hold their own ranges: set the values the loop may give.
    window->channel_record_1.up_limit = 10;
    window->channel_record_1.dn_limit = -10;
    window->channel_record_2.up_limit = 10;
    window->channel_record_2.dn_limit = -10;
    // The offset is also set directly on record 2.
    window->channel_record_2.pid_offset = -1.5;
    // Channel 2 is enabled through its tab button. That button and the main button toggle the same
    // output_enabled state, as enable_button_states shows.
    ui().pid_switch_button_channel_1_output->click();
    ui().pid_switch_button_tab_channel_2_output->click();
    // The spies start only after enabling, so the mode commands sent by the clicks are not
    // counted.
    const auto commands = command_spy(window.get(), &PID_Control_Window::Send_Instrument_Command);
    QSignalSpy pushes(window.get(), &PID_Control_Window::Send_Lockin_Parameters_Update_Display);
    // Only input 0 is filled; both channels read it here.
    put(0, 5, 0.5);
    window->run_pid_step_from_packet(5);
    QCOMPARE(sent_commands(*commands), QStringList{sent});
    QCOMPARE(pushes.count(), 2);
    // With zero gains, each push value is the channel's offset.
    QCOMPARE(pushes.at(0).at(0).toDouble(), 0.25);
    QCOMPARE(pushes.at(0).at(1).value<uchar>(), uchar(output_source_from_name(output_1)));
    QCOMPARE(pushes.at(1).at(0).toDouble(), -1.5);
    QCOMPARE(pushes.at(1).at(1).value<uchar>(), uchar(code_2));
    // The input read-out shows 0.5 scaled to millivolts with three decimals.
    QCOMPARE(ui().input_value_channel_1->text(), QString("500.000 mV"));
}

// Both off: nothing on a QK5140, "FREQ?" alone on a 60M on every call. A period of 0.3 s runs
// the loop on calls 3, 6 and 9.
void tst_pid_control_loop::sample_period_divides_the_calls()
{
    make(2);
    const auto quiet = command_spy(window.get(), &PID_Control_Window::Send_Instrument_Command);
    // Type 2 with both channels off sends nothing at all.
    window->run_pid_step_from_packet(0);
    QCOMPARE(sent_commands(*quiet), QStringList());
    window.reset();

    make(7);
    drive(0, "Sineout", "0.25");
    window->channel_record_1.up_limit = 1;
    ui().pid_switch_button_channel_1_output->click();
    // The entered period is shown back with three decimals.
    type_and_finish(ui().Sample_Rate_Value, "0.3");
    QCOMPARE(ui().Sample_Rate_Value->text(), QString("0.300"));
    // The spy starts after enabling, so the mode command sent by the click is left out.
    const auto commands = command_spy(window.get(), &PID_Control_Window::Send_Instrument_Command);
    QStringList expected;
    for (int call = 1; call <= 9; ++call) {
        window->run_pid_step_from_packet(call);
        // On type 7, FREQ? goes out on every call. The SLVL command joins it only on calls 3, 6
        // and 9.
        expected << (call % 3 == 0 ? QStringLiteral("SLVL0.250000;FREQ?") : QStringLiteral("FREQ?"));
    }
    QCOMPARE(sent_commands(*commands), expected);
}

// A measured value that is no number leaves the channel as it was and sends nothing.
void tst_pid_control_loop::non_finite_input_skips_the_run()
{
    make(2);
    ui().pid_switch_button_channel_1_output->click();
    // Set after enabling, because enabling clears the errors.
    window->channel_record_1.sigma_error = 0.5;
    const auto commands = command_spy(window.get(), &PID_Control_Window::Send_Instrument_Command);
    QSignalSpy pushes(window.get(), &PID_Control_Window::Send_Lockin_Parameters_Update_Display);
    put(0, 3, std::numeric_limits<double>::quiet_NaN());
    window->run_pid_step_from_packet(3);
    QCOMPARE(sent_commands(*commands), QStringList());
    QCOMPARE(pushes.count(), 0);
    // The NaN run leaves the record untouched, so the preset sum survives.
    QCOMPARE(window->channel_record(0).sigma_error, 0.5);
    // The read-out still shows the zero written when the channel was enabled, since the skipped
    // run does not refresh it.
    QCOMPARE(ui().sigma_error_value_1->text(), QString("Σe(k)= 0.000"));
}

void tst_pid_control_loop::mode_commands_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("command");
    // Code 0 (Sineout) gives SWVT0 on types 2 and 3 but SWVT1 on types 1 and 7; the command
    // depends on both the code and the type.
    QTest::newRow("Sineout QK5140") << 0 << 2 << "SWVT0";
    QTest::newRow("Sineout QK5140D") << 0 << 3 << "SWVT0";
    QTest::newRow("Sineout QK5230") << 0 << 1 << "SWVT1";
    QTest::newRow("Sineout QK6151") << 0 << 7 << "SWVT1";
    QTest::newRow("Int_Frequency") << 1 << 2 << "FMOD1";
    QTest::newRow("Sineout_B") << 9 << 3 << "SWVTD2,0";
    QTest::newRow("Int_Frequency_B") << 10 << 3 << "FMODD2,1";
    QTest::newRow("Auxout 2") << 14 << 7 << "CSPE0";
    // Code 2 has no output name, so no mode command is built.
    QTest::newRow("unknown") << 2 << 7 << "";
}

void tst_pid_control_loop::mode_commands()
{
    QFETCH(int, code);
    QFETCH(int, type);
    QFETCH(QString, command);
    QCOMPARE(build_output_mode_command(code, type), command);
    // Only the Auxout 2 row checks the value command. Code 14 selects aux index 1, where Auxout 1
    // (code 13) used index 0.
    if (code == 14)
        QCOMPARE(build_output_command("1.000000", code), QString("COUT1,0;CAUX1,1.000000"));
}

// On, off, on: the mode command goes twice and the errors are cleared each time; the button
// text, the switch picture and the link follow.
void tst_pid_control_loop::enable_button_states()
{
    make(2);
    const auto commands = command_spy(window.get(), &PID_Control_Window::Send_Instrument_Command);
    // Click 0 uses the main button (on), click 1 the tab button (off), click 2 the main button
    // (on).
    for (int click = 0; click < 3; ++click) {
        // The sum is preset before each click so that clearing can be told apart from keeping.
        window->channel_record_1.sigma_error = 2;
        const bool on = click != 1;
        if (click == 1)
            ui().pid_switch_button_tab_channel_1_output->click();
        else
            ui().pid_switch_button_channel_1_output->click();
        QCOMPARE(window->channel_record(0).output_enabled, on);
        // Only switching on clears the sum; switching off leaves the 2.
        QCOMPARE(window->channel_record(0).sigma_error, on ? 0.0 : 2.0);
        QCOMPARE(ui().pid_switch_button_tab_channel_1_output->text(), on ? QString("DISABLE") : QString("ENABLE"));
        QCOMPARE(ui().pid_switch_button_channel_1_output->styleSheet(),
                 switch_button_style(panel_switch::pid_loop, on));
        QCOMPARE(ui().pid_out_switch_Line->styleSheet(), switch_line_style(panel_switch::pid_loop, on));
    }
    // The mode command is sent only on the two switch-ons, not on the switch-off.
    QCOMPARE(sent_commands(*commands), (QStringList{"SWVT0", "SWVT0"}));
    QVERIFY(switch_image_path(panel_switch::pid_loop, true).endsWith("Switch_PID_ON.png"));
    QCOMPARE(switch_line_style(panel_switch::pid_loop, false),
             QString("background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
                     "stop:0 rgb(171 , 171 , 171), stop:1 rgb(255,48,86));"));
}

// A run puts the input point at the channel's counter and the output point after it, and shows
// the error terms.
void tst_pid_control_loop::step_feeds_the_charts()
{
    make(2);
    ui().pid_switch_button_channel_1_output->click();
    // Channel 2 stays off; only channel 1 is enabled above.
    put(0, 8, 0.4);
    // Running the same slot twice feeds the same input 0.4 twice.
    window->run_pid_step_from_packet(8);
    window->run_pid_step_from_packet(8);
    // Each run takes two chart positions from the channel's counter: input points land at 0 and 2,
    // output points at 1 and 3.
    QCOMPARE(graph_keys(window->chart_pairs[0].graph(pid_chart_pair::input)), QVector<double>({0, 2}));
    QCOMPARE(graph_keys(window->chart_pairs[0].graph(pid_chart_pair::output)), QVector<double>({1, 3}));
    QCOMPARE(graph_values(window->chart_pairs[0].graph(pid_chart_pair::input)), QVector<double>({0.4, 0.4}));
    // The disabled channel's chart gets no points.
    QCOMPARE(window->chart_pairs[1].graph(pid_chart_pair::input)->dataCount(), 0);
    QCOMPARE(ui().last_error_value_1->text(), QString("Δe(k)= 0.000"));
    // The default set point of 1 less the input 0.4 gives an error of 0.6, shown as 600.000 m. Two
    // runs sum to 1.2, and the change is 0.
    QCOMPARE(ui().current_error_value_1->text(), QString("e(k)= 600.000 m"));
    QCOMPARE(ui().sigma_error_value_1->text(), QString("Σe(k)= 1.200"));
}

// Zoomed in by hand past the points, the chart shows "Range Overload" at the next call, also
// with both channels off; the change is told once.
void tst_pid_control_loop::overload_label_follows_a_zoom()
{
    make(2);
    QLabel *label = ui().chart_range_ovld_state_label_channel_1_input;
    QVERIFY(label->isHidden());
    ui().pid_switch_button_channel_1_output->click();
    put(0, 2, 0.8);
    // One run puts the point 0.8 on the input chart before the channel is switched off again.
    window->run_pid_step_from_packet(2);
    ui().pid_switch_button_channel_1_output->click();
    QSignalSpy changes(window.get(), &PID_Control_Window::Send_Chart_Range_Check_Display);
    // Setting the range by hand, to a range that excludes 0.8, leaves the point outside the view.
    ui().chart_pid_channel_1_input->yAxis->setRange(-0.5, 0.5);
    window->run_pid_step_from_packet(3);
    // Two calls are made, but only the first shows a change, so the signal is emitted once.
    window->run_pid_step_from_packet(4);
    QVERIFY(!label->isHidden());
    QCOMPARE(changes.count(), 1);
    // The auto button switches the input chart back to automatic range.
    ui().auto_button_channel_1_input->click();
    QVERIFY(window->chart_pairs[0].auto_range(pid_chart_pair::input));
}

// A ring slot handed over from another thread runs one step in the registered window, on the GUI
// thread; its pushes reach the model window with the output codes.
void tst_pid_control_loop::relay_runs_the_step_on_the_gui_thread()
{
    make(7);
    drive(0, "Sineout", "0.25");
    drive(1, "Auxout 1", "-1.5");
    // Channel 1 is limited to 1, still above its offset of 0.25. Channel 2 keeps the ±10 from
    // drive.
    window->channel_record_1.up_limit = 1;
    ui().pid_switch_button_channel_1_output->click();
    ui().pid_switch_button_channel_2_output->click();
    model_window_stand_in model_window;
    QVERIFY(QObject::connect(window.get(), SIGNAL(Send_Lockin_Parameters_Update_Display(double, uchar)),
                             &model_window, SLOT(function_callback_data_display_update(double, uchar))));
    window_entry_relay relay(*store);
    relay.set_window(display_window_role::pid_control, window.get());
    // The store's current ring generation is passed along with the hand-over.
    const quint64 generation = store->ring_reset_generation();
    std::thread display_thread([&relay, generation] {
        relay.hand_over<pid_data_sink>(display_window_role::pid_control, generation,
                                       [](pid_data_sink &sink) { sink.run_pid_step_from_packet(4); });
    });
    // Joining only ends the other thread's call. The step itself runs later on the GUI thread,
    // hence the QTRY wait that spins the event loop.
    display_thread.join();
    QTRY_COMPARE(relay.handed_over_count(display_window_role::pid_control), quint64(1));
    // Pushes arrive channel 1 first, with codes 0 (Sineout) and 13 (Auxout 1).
    QCOMPARE(model_window.pushes, (QList<QPair<double, int>>{{0.25, 0}, {-1.5, 13}}));
    QCOMPARE(model_window.threads.first(), QThread::currentThread());
}

QTEST_MAIN(tst_pid_control_loop)
#include "tst_pid_control_loop.moc"
