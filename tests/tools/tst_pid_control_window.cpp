// The PC-side PID window: typed parameters read with their units, held to the channel's ranges
// and shown in both copies; the source lists and what a change of source does; its parameters on
// the shared tool area, page buttons and drag bars.

#include "pid_control_window.h"
#include "ui_PID_Control_Window.h"

#include "foundation_resources.h"
#include "kelvara_chart_axis_painter.h"
#include "form_checks.h"
#include "tool_panel_checks.h"
#include "tools_resources.h"
#include "window_commands.h"

#include <QComboBox>
#include <QTabBar>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The index of each name here is the field number every test passes as `which`; record_value hands
// that same number to PID_Control_Window::field, so this order and the window's field order have
// to agree.
const char *const field_names[] = {"set_point_value", "p_value", "i_value", "d_value",
                                   "up_limit_value", "dn_limit_value", "pid_offset_value"};

// Builds a field's object name from a zero-based channel and a one-based name suffix. For example,
// field 1, channel 0 and list_copy true give "p_value_tab_channel_1", and list_copy false gives
// "p_value_channel_1".
QString field_name(int field, int channel, bool list_copy)
{
    return QStringLiteral("%1%2_channel_%3")
        .arg(QLatin1String(field_names[field]), list_copy ? QStringLiteral("_tab") : QString())
        .arg(channel + 1);
}

} // namespace

// Each test function builds its own window through make, and cleanup destroys it afterwards, so no
// state carries over from one test or data row to the next.
class tst_pid_control_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void starts_with_the_defaults();
    void entry_data();
    void entry();
    void emptied_field_reads_zero_data();
    void emptied_field_reads_zero();
    void output_change_holds_the_output_fields();
    void twins_follow_each_other();
    void return_then_leaving_applies_once();
    void page_buttons();
    void drag_bars();
    void panel_heights_follow_the_window();
    void tool_area_handles();

private:
    // The type is passed as the window's second constructor argument and decides the sources and
    // ranges the window offers. Calling make again replaces the earlier window.
    void make(int type);
    // Dereferences the current window's form, so it is only valid after make.
    Ui_PID_Control_Window &ui() { return *window->ui; }
    // Finds a line edit by the name field_name gives it. By default this is channel 1's diagram
    // copy; list_copy selects the copy on the tool area.
    QLineEdit *field(int which, int channel = 0, bool list_copy = false)
    {
        return required_child<QLineEdit>(window.get(), field_name(which, channel, list_copy));
    }
    // Reads the number the window stored, not the text, so tests can check what the record keeps
    // apart from what a field shows. Channel 0 selects channel_record_1, and any other value
    // selects channel_record_2.
    double record_value(int which, int channel = 0)
    {
        auto &record = channel == 0 ? window->channel_record_1 : window->channel_record_2;
        return PID_Control_Window::field_value(record, PID_Control_Window::field(which));
    }
    // findText returns -1 for a missing text. In that case QVERIFY2 fails the test with the text
    // as its message, but it returns only from this helper, so the caller goes on to its next
    // step.
    void choose_text(QComboBox *combo, const QString &text)
    {
        const int index = combo->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        choose(combo, index);
    }

    // Owns the window under test; cleanup resets it.
    std::unique_ptr<PID_Control_Window> window;
};

void tst_pid_control_window::initTestCase()
{
    // Registers the resource files that the window's icons and fonts are loaded from, once for the
    // whole run.
    init_foundation_resources();
    init_tools_resources();
}

void tst_pid_control_window::cleanup()
{
    window.reset();
}

void tst_pid_control_window::make(int type)
{
    window = std::make_unique<PID_Control_Window>(nullptr, type);
}

// Both channels on the first input and output, every field in both copies at its default.
void tst_pid_control_window::starts_with_the_defaults()
{
    make(2);
    // The texts and values pair up by field. For example, "100.000 m" is P at 0.1 with a milli
    // prefix, and "1.000 mV" is the lower limit at 0.001.
    const QString texts[] = {"1.000 V", "100.000 m", "10.000 m", "0.000", "1.000 V", "1.000 mV", "0.000"};
    const double values[] = {1.0, 0.1, 0.01, 0, 1.0, 0.001, 0};
    for (int channel = 0; channel < 2; ++channel) {
        for (int which = 0; which < 7; ++which) {
            QCOMPARE(field(which, channel)->text(), texts[which]);
            QCOMPARE(field(which, channel, true)->text(), texts[which]);
            QCOMPARE(record_value(which, channel), values[which]);
        }
        // Both channels start with source index 0 on the input list and on the output list.
        QCOMPARE(window->channel_record(channel).input_source, 0);
        QCOMPARE(window->channel_record(channel).output_source, 0);
    }
    // This checks the channel 2 input list on the tool area and the channel 2 output list on the
    // diagram, so both copies are shown to start on their first items.
    QCOMPARE(ui().pid_inputsource_combox_tab_channel_2_input->currentText(), QString("R"));
    QCOMPARE(ui().select_combox_channel_2_output->currentText(), QString("Sineout"));
}

void tst_pid_control_window::entry_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");
    // These constants give 0, 1 and 2, the same indexes that field_names uses for the set point, P
    // and I.
    enum { set_point, p, i };
    // The expected value is the typed number as a float, then scaled by its prefix, which matches
    // how the record's value compares exactly. "100 m" becomes 100.0f times 1e-3.
    QTest::newRow("P milli") << 2 << int(p) << "R" << "100 m" << "100.000 m" << double(100.0f) * 1e-3;
    // P tops out at 10 k under input R, so both 20 k and 2 M are held to 10000.
    QTest::newRow("P kilo clamped") << 2 << int(p) << "R" << "20k" << "10.000 k" << 10000.0;
    QTest::newRow("P mega clamped") << 2 << int(p) << "R" << "2M" << "10.000 k" << 10000.0;
    QTest::newRow("I below zero") << 2 << int(i) << "R" << "-5" << "0.000" << 0.0;
    // Under R the set point tops out at 1 V. Under X a negative value is kept and shown with a
    // milli prefix, so -0.5 appears as "-500.000 mV".
    QTest::newRow("set point R clamped") << 2 << int(set_point) << "R" << "1.5" << "1.000 V" << 1.0;
    QTest::newRow("set point X") << 2 << int(set_point) << "X" << "-0.5" << "-500.000 mV" << -0.5;
    // A phase set point is held to 180 degrees.
    QTest::newRow("set point phase") << 2 << int(set_point) << "Xita" << "200" << "180.000 °" << 180.0;
    QTest::newRow("phase with its sign") << 2 << int(set_point) << "Xita" << "12 °" << "12.000 °" << 12.0;
    QTest::newRow("frequency kHz") << 2 << int(set_point) << "Frequency" << "10 kHz" << "10.000 kHz" << 10000.0;
    // 999.9996 rounds to 1000.000 at three decimals, so it is shown as "1.000 kHz", while the
    // record keeps the float of the typed number.
    QTest::newRow("frequency carry") << 2 << int(set_point) << "Frequency" << "999.9996 Hz" << "1.000 kHz"
                                     << double(999.9996f);
    // A lower-case "mv" is read the same as "mV".
    QTest::newRow("mv") << 2 << int(set_point) << "X" << "0.5 mv" << "500.000 uV" << double(0.5f) * 1e-3;
    QTest::newRow("mV") << 2 << int(set_point) << "X" << "0.5 mV" << "500.000 uV" << double(0.5f) * 1e-3;
    // The unit may come before the number.
    QTest::newRow("unit first") << 2 << int(set_point) << "X" << "mV1.5" << "1.500 mV" << double(1.5f) * 1e-3;
    // Refused: the record keeps its value and the field shows it again.
    QTest::newRow("MV refused") << 2 << int(set_point) << "X" << "0.5 MV" << "1.000 V" << 1.0;
    // A unit that does not belong to the field is refused.
    QTest::newRow("Hz in P refused") << 2 << int(p) << "R" << "5 Hz" << "100.000 m" << 0.1;
    // A number must start with a digit, with or without a sign in front.
    QTest::newRow("point first refused") << 2 << int(p) << "R" << ".5" << "100.000 m" << 0.1;
    QTest::newRow("signed point first refused") << 2 << int(p) << "R" << "-.5" << "100.000 m" << 0.1;
    QTest::newRow("exponent refused") << 2 << int(p) << "R" << "1e-3" << "100.000 m" << 0.1;
    QTest::newRow("comma refused") << 2 << int(p) << "R" << "1,5" << "100.000 m" << 0.1;
    // Forty nines is beyond what a float holds, so the text is refused rather than stored.
    QTest::newRow("beyond single refused") << 2 << int(p) << "R" << QString(40, QLatin1Char('9')) << "100.000 m"
                                           << 0.1;
}

// A value typed into the diagram copy: both copies show it, the record keeps it.
void tst_pid_control_window::entry()
{
    QFETCH(int, type);
    QFETCH(int, which);
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(double, value);
    make(type);
    // The input source is chosen first because the set point's unit and range follow it.
    choose_text(ui().pid_inputsource_combox_channel_1_input, input);
    // The text goes into channel 1's diagram copy. The list copy is only read afterwards.
    type_and_finish(field(which), text);
    QCOMPARE(field(which)->text(), shown);
    QCOMPARE(field(which, 0, true)->text(), shown);
    QCOMPARE(record_value(which), value);
}

void tst_pid_control_window::emptied_field_reads_zero_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");
    // Input "R", output "Sineout" on a QK5140; each field holds 0.5 before.
    QTest::newRow("set point") << 0 << "" << "0.000" << 0.0;
    QTest::newRow("P") << 1 << "" << "0.000" << 0.0;
    QTest::newRow("I") << 2 << "" << "0.000" << 0.0;
    QTest::newRow("D") << 3 << "" << "0.000" << 0.0;
    // Under the sine output the limits cannot go below 100 uV, so the 0 read from an empty field
    // is raised to 1e-4.
    QTest::newRow("upper limit, held to the sine range") << 4 << "" << "100.000 uV" << 1e-4;
    QTest::newRow("lower limit, held to the sine range") << 5 << "" << "100.000 uV" << 1e-4;
    QTest::newRow("offset") << 6 << "" << "0.000" << 0.0;
    QTest::newRow("P, blanks only") << 1 << "   " << "0.000" << 0.0;
    // Other characters that make no number stay refused.
    QTest::newRow("P, a sign only, refused") << 1 << "-" << "500.000 m" << double(0.5f);
    QTest::newRow("P, a point only, refused") << 1 << "." << "500.000 m" << double(0.5f);
    QTest::newRow("set point, a unit only, refused") << 0 << "mV" << "500.000 mV" << double(0.5f);
    QTest::newRow("I, a prefix only, refused") << 2 << "k" << "500.000 m" << double(0.5f);
}

// An emptied field reads as 0, held to the field's range like any value, in both copies.
void tst_pid_control_window::emptied_field_reads_zero()
{
    QFETCH(int, which);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(double, value);
    make(2);
    // Setting 0.5 first gives the refused rows a value different from the default, so a kept value
    // can be told apart from a reset one.
    type_and_finish(field(which, 1, true), "0.5");
    // 0.5 is exact as a float, so the float-to-double comparison is exact.
    QCOMPARE(record_value(which, 1), double(0.5f));
    type_and_finish(field(which, 1, true), text);
    QCOMPARE(field(which, 1, true)->text(), shown);
    QCOMPARE(field(which, 1)->text(), shown);
    QCOMPARE(record_value(which, 1), value);
}

// "Sineout" to "Int_Frequency" on a QK5140: the limits and the offset held to the frequency
// range and shown in hertz; the errors cleared; nothing sent.
void tst_pid_control_window::output_change_holds_the_output_fields()
{
    make(2);
    // Sets the offset to 0.5 before the change, to show that an in-range value survives it.
    type_and_finish(field(6), "0.5");
    // The errors are set to non-zero values so that the clearing done by the output change can be
    // seen.
    window->channel_record_1.sigma_error = 3;
    window->channel_record_1.current_error = 1;
    // Catches any instrument command sent during the change; none is expected.
    const auto commands = command_spy(window.get(), &PID_Control_Window::Send_Instrument_Command);
    choose_text(ui().select_combox_channel_1_output, "Int_Frequency");
    QCOMPARE(window->channel_record(0).output_source, 1);
    // The upper limit, lower limit and offset keep their numbers of 1, 0.001 and 0.5, and only
    // their unit becomes hertz.
    const QString shown[] = {"1.000 Hz", "1.000 mHz", "500.000 mHz"};
    const double values[] = {1.0, 0.001, 0.5};
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(field(4 + k)->text(), shown[k]);
        QCOMPARE(field(4 + k, 0, true)->text(), shown[k]);
        QCOMPARE(record_value(4 + k), values[k]);
    }
    QCOMPARE(window->channel_record(0).sigma_error, 0.0);
    QCOMPARE(window->channel_record(0).current_error, 0.0);
    // The tool-area copy of the output list follows the diagram's choice.
    QCOMPARE(ui().select_combox_tab_channel_1_output->currentText(), QString("Int_Frequency"));
    QCOMPARE(sent_commands(*commands), QStringList());
}

// Each copy shows what the other takes; a list-copy choice sets the diagram's list without its
// handler, and channel 2 is left alone.
void tst_pid_control_window::twins_follow_each_other()
{
    make(7);
    // A unit-scale value gets no prefix: 2.5 is shown as "2.500".
    type_and_finish(field(1, 0, true), "2.5");
    QCOMPARE(field(1)->text(), QString("2.500"));
    type_and_finish(field(3), "-3 m");
    QCOMPARE(field(3, 0, true)->text(), QString("-3.000 m"));
    // Channel 2's D field keeps its default.
    QCOMPARE(field(3, 1)->text(), QString("0.000"));

    // Counts index changes on the diagram list, to show that the list-copy choice reaches it
    // without firing its handler.
    QSignalSpy diagram_changes(ui().pid_inputsource_combox_channel_2_input,
                               qOverload<int>(&QComboBox::currentIndexChanged));
    choose_text(ui().pid_inputsource_combox_tab_channel_2_input, "Xita H1");
    QCOMPARE(ui().pid_inputsource_combox_channel_2_input->currentText(), QString("Xita H1"));
    QCOMPARE(diagram_changes.count(), 0);
    QCOMPARE(window->channel_record(1).input_source, 7);
    // Choosing a phase input resets channel 2's set point to 1 degree.
    QCOMPARE(field(0, 1)->text(), QString("1.000 °"));
    QCOMPARE(window->channel_record(0).input_source, 0);
    // The input chart takes on the phase unit and a range of -200 to 200.
    QCOMPARE(tick_label_unit(ui().chart_pid_channel_2_input->yAxis), QString("°"));
    QCOMPARE(ui().chart_pid_channel_2_input->yAxis->range(), QCPRange(-200, 200));
}

// Return takes the focus away; the focus loss applies the text, once, in both copies.
void tst_pid_control_window::return_then_leaving_applies_once()
{
    make(2);
    QLineEdit *p = field(1);
    // Typing needs real focus, because the text is applied when the field loses focus.
    type_with_focus(window.get(), p, "20k");
    QTest::keyClick(p, Qt::Key_Return);
    QVERIFY(!p->hasFocus());
    // 10 k is P's upper bound, as in the "P kilo clamped" entry row.
    QCOMPARE(p->text(), QString("10.000 k"));
    QCOMPARE(field(1, 0, true)->text(), QString("10.000 k"));
    QCOMPARE(record_value(1), 10000.0);
}

void tst_pid_control_window::page_buttons()
{
    make(2);
    const QString lock_in_icons = QStringLiteral(":/LockIn/Icon/LockIn/");
    QCOMPARE(ui().ToolWidget->currentIndex(), 0);
    // The tab bar is hidden, so only the two buttons switch pages.
    QVERIFY(ui().ToolWidget->tabBar()->isHidden());
    // The current page's button shows its text with a mnemonic, the other shows only an icon, and
    // each button's icon switches between its on and off image.
    QCOMPARE(ui().Configure_Button->text(), QString("&Configure"));
    QCOMPARE(ui().Sample_Button->text(), QString());
    QVERIFY(button_shows_icon(ui().Configure_Button, lock_in_icons + "Input_On.png"));
    QVERIFY(button_shows_icon(ui().Sample_Button, lock_in_icons + "Set_off.png"));
    // The current page's button gets the lighter background, 250, and the other the darker, 226.
    QVERIFY(ui().Configure_Button->styleSheet().contains("rgb(250, 250, 250)"));
    QVERIFY(!ui().Configure_Button->styleSheet().contains("width"));

    ui().Sample_Button->click();
    QCOMPARE(ui().ToolWidget->currentIndex(), 1);
    QCOMPARE(ui().Configure_Button->text(), QString());
    QCOMPARE(ui().Sample_Button->text(), QString("&Sample"));
    QVERIFY(button_shows_icon(ui().Configure_Button, lock_in_icons + "Input_off.png"));
    QVERIFY(button_shows_icon(ui().Sample_Button, lock_in_icons + "Set_on.png"));
    QVERIFY(ui().Configure_Button->styleSheet().contains("rgb(226, 226, 226)"));
    QVERIFY(ui().Sample_Button->styleSheet().contains("rgb(250, 250, 250)"));

    ui().Configure_Button->click();
    QCOMPARE(ui().ToolWidget->currentIndex(), 0);
    QCOMPARE(ui().Configure_Button->text(), QString("&Configure"));
}

// One dragging flag for both bars; each changes only its own panel. Dragged above the floor the
// panel keeps 363 but the share stored is the dragged height's, which the next resize applies.
void tst_pid_control_window::drag_bars()
{
    make(2);
    // Shows the window at 900 high, so a share is the panel height over 900.
    show_at(*window, QSize(1350, 900));
    QWidget *bars[] = {ui().pid_separate_channel_1, ui().pid_separate_channel_2};
    QWidget *panels[] = {ui().Process_widget, ui().Process_widget_2};
    for (int channel = 0; channel < 2; ++channel) {
        const int other = 1 - channel;
        const int other_minimum = panels[other]->minimumHeight();
        const double other_ratio = window->panel_height_ratio[other];
        QWidget *bar = bars[channel];
        QWidget *panel = panels[channel];
        // Positions are relative to the bar. Moving to a target height minus the panel's current
        // height puts the panel's bottom at that height.
        QVERIFY(send_mouse(bar, QEvent::MouseButtonPress, QPoint(10, 2)));
        QVERIFY(send_mouse(bar, QEvent::MouseMove, QPoint(10, 450 - panel->height())));
        // At 450, above the floor, the panel takes the height and stores a share of 450/900 = 0.5.
        QCOMPARE(panel->minimumHeight(), 450);
        QCOMPARE(window->panel_height_ratio[channel], 450.0 / 900);
        QVERIFY(send_mouse(bar, QEvent::MouseMove, QPoint(10, 200 - panel->height())));
        // At 200, below the floor, the panel stays at 363 but stores a share of 200/900.
        QCOMPARE(panel->minimumHeight(), 363);
        QCOMPARE(window->panel_height_ratio[channel], 200.0 / 900);
        QVERIFY(send_mouse(bar, QEvent::MouseButtonRelease, QPoint(10, 2)));
        QCOMPARE(panels[other]->minimumHeight(), other_minimum);
        QCOMPARE(window->panel_height_ratio[other], other_ratio);
        // Released: a move is taken and changes nothing.
        QVERIFY(send_mouse(bar, QEvent::MouseMove, QPoint(10, 500 - panel->height())));
        QCOMPARE(panel->minimumHeight(), 363);
    }
    // Growing to 1000 applies channel 1's stored share: int(1000 × 0.2222) = 222, below the floor
    // that drags keep.
    window->resize(1350, 1000);
    // The resize reaches the shown window through events, so QTRY_COMPARE waits for it.
    QTRY_COMPARE(window->height(), 1000);
    QCOMPARE(ui().Process_widget->minimumHeight(), int(1000 * (200.0 / 900)));
}

void tst_pid_control_window::panel_heights_follow_the_window()
{
    make(2);
    show_at(*window, QSize(1350, 730));
    // Both panels start at the same height, and both grow alike with the window, from 362 at a
    // height of 730 to 497 at 1000.
    QCOMPARE(ui().Process_widget->minimumHeight(), 362);
    QCOMPARE(ui().Process_widget_2->minimumHeight(), 362);
    window->resize(1350, 1000);
    QTRY_COMPARE(ui().Process_widget->minimumHeight(), 497);
    QCOMPARE(ui().Process_widget_2->minimumHeight(), 497);
}

// Collapsed, the expand handle sits 66 above the middle until a resize puts it 30 above; the
// handles light the tool bar's edge, and their press reaches them.
void tst_pid_control_window::tool_area_handles()
{
    make(2);
    QPushButton *collapse = window->tool_panel.collapse_button();
    QPushButton *expand = window->tool_panel.expand_button();
    // The collapse handle belongs to the separator, and the expand handle to the window itself.
    QCOMPARE(collapse->parentWidget(), ui().Separate_widget);
    QCOMPARE(expand->parentWidget(), window.get());
    show_at(*window, QSize(1400, 900));
    check_tool_panel_hover(collapse, ui().ToolBar_widget);
    check_tool_panel_hover(expand, ui().ToolBar_widget);

    check_tool_panel_press(collapse, [this] { return window->tool_panel.collapsed(); }, true);
    QVERIFY(collapse->isHidden() && !expand->isHidden());
    // Collapsed, the tool bar shrinks to a 2-pixel edge.
    QCOMPARE(ui().ToolBar_widget->maximumWidth(), 2);
    // The expand handle sits 17 in from the right edge, 15 wide and 60 high, 66 above half the
    // height: 450 - 66 at a height of 900.
    QCOMPARE(expand->geometry(), QRect(1400 - 17, 450 - 66, 15, 60));
    window->resize(1500, 1000);
    QTRY_COMPARE(window->height(), 1000);
    // After the resize it sits 30 above half the height: 500 - 30 at a height of 1000, with x at
    // 1500 - 17.
    QCOMPARE(expand->geometry(), QRect(1500 - 17, 500 - 30, 15, 60));

    check_tool_panel_press(expand, [this] { return window->tool_panel.collapsed(); }, true);
    QVERIFY(!collapse->isHidden() && expand->isHidden());
    // Expanded again, the tool bar gets back its 240-pixel width.
    QCOMPARE(ui().ToolBar_widget->maximumWidth(), 240);
}

// Creates the application and runs the private slots in the order they are declared.
QTEST_MAIN(tst_pid_control_window)
#include "tst_pid_control_window.moc"
