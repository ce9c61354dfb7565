// The QK5140 window object: its configuration lines, its state right after the set-up, the page
// button row, the diagram's pop-ups, the drag handle and the tool panel.

#include "lockin_amplifier_qk5140.h"
#include "ui_lockin_amplifier_QK5140.h"

#include "communication_process_thread.h"
#include "kelvara_chart_axis_painter.h"
#include "lock_in_navigation_checks.h"
#include "qk5140_test_support.h"
#include "text_fit_check.h"
#include "save_file.h"
#include "tool_panel_checks.h"

#include <QCursor>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// A press with the mouse really there: the pop-up rule asks the cursor, not the event.
void press_at(QWidget *widget, const QPoint &pos)
{
    QCursor::setPos(widget->mapToGlobal(pos));
    // The press is sent only after the cursor has moved, so the window's check sees the cursor at
    // the same point as the event.
    send_mouse(widget, QEvent::MouseButtonPress, pos);
}

} // namespace

// Each test gets a freshly built window with no command spy. Tests that need a visible, laid-out
// window call show_window first.
class tst_qk5140_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void configuration_lines_data();
    void configuration_lines();
    void window_hands_the_link_its_five_default_lines();

    void state_right_after_construction();
    void texts_fit();

    void page_buttons_data();
    void page_buttons();

    void diagram_buttons_open_their_popups_by_state_data();
    void diagram_buttons_open_their_popups_by_state();
    void opening_a_popup_closes_the_others_not_under_the_mouse();
    void a_press_outside_an_open_popup_closes_it();

    void dragging_the_handle_sets_the_diagram_height();

    void tool_panel_collapses_and_expands();
    void resizing_relays_the_monitors();

private:
    Ui_lockin_amplifier_QK5140 &ui() { return *window->ui; }
    // Resizes before showing and waits until the window is exposed, so geometry checks see a
    // laid-out window.
    void show_window(const QSize &size);

    std::unique_ptr<lockin_amplifier_QK5140> window;
};

void tst_qk5140_window::initTestCase()
{
    init_window_test_resources();
}

void tst_qk5140_window::init()
{
    window = std::make_unique<lockin_amplifier_QK5140>(nullptr);
}

void tst_qk5140_window::cleanup()
{
    window.reset();
}

void tst_qk5140_window::show_window(const QSize &size)
{
    window->resize(size);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

// Each row pairs a line built from a parameter set with the exact text expected. The input rows
// show that the ISRC items depend on the source: source 3 with high gain gives one ISRC3, while
// source 1 with high gain gives ISRC3 followed by ISRC1.
void tst_qk5140_window::configuration_lines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");

    const qk5140_prime_amplifier_parameters input;
    QTest::newRow("input defaults") << qk5140_prime_amplifier_line(input)
                                    << "ISRC2;ISRC0;IGND1;ICPL0;OFLT9;OFSL1;SYNC0;SENS25;RMOD1;ILIN0";
    qk5140_prime_amplifier_parameters current_high = input;
    current_high.input_source = 3;
    current_high.current_gain_high = true;
    QTest::newRow("current input, high gain: one ISRC item")
        << qk5140_prime_amplifier_line(current_high) << "ISRC3;IGND1;ICPL0;OFLT9;OFSL1;SYNC0;SENS25;RMOD1;ILIN0";
    qk5140_prime_amplifier_parameters differential_high = input;
    differential_high.input_source = 1;
    differential_high.current_gain_high = true;
    differential_high.grounding = 0;
    differential_high.sensitivity = 3;
    QTest::newRow("A-B input, high gain remembered")
        << qk5140_prime_amplifier_line(differential_high)
        << "ISRC3;ISRC1;IGND0;ICPL0;OFLT9;OFSL1;SYNC0;SENS3;RMOD1;ILIN0";

    const qk5140_frequency_parameters reference;
    QTest::newRow("reference defaults")
        << qk5140_frequency_line(reference)
        << "PHAS0.00;FMOD0;RSLP0;FREQ1000.000;SWPT0;SLLM1000.000;SULM1000.000;SSLL1000.000;SSLG0.00;STLM1;SWRM0";
    qk5140_frequency_parameters changed = reference;
    // Phase -45.5 prints as -45.50. Values are value times unit: 0.5 × 1.0 is 0.500 and 250 ×
    // 0.001 is 0.250. The step percent 2.5 prints as 2.50.
    changed.phase = -45.5f;
    changed.frequency_value = 0.5;
    changed.frequency_unit = 1.0;
    changed.start_frequency_value = 250;
    changed.start_frequency_unit = 0.001;
    changed.sweep_type = -1;
    changed.sweep_step_percent = 2.5;
    QTest::newRow("negative phase, sub-hertz frequencies")
        << qk5140_frequency_line(changed)
        << "PHAS-45.50;FMOD0;RSLP0;FREQ0.500;SWPT-1;SLLM0.250;SULM1000.000;SSLL1000.000;SSLG2.50;STLM1;SWRM0";

    const qk5140_sineout_parameters sineout;
    QTest::newRow("sine-out defaults, six decimals")
        << qk5140_sineout_line(sineout)
        << "SWVT0;SLVL1.000000;SVLL1.000000;SVUL1.000000;SVSL1.000000;SVSG0.00;SVTM1;SVRM0";
    // 0.5 × 0.001 V is 0.000500 and 20 × 0.001 is 0.020000. Stop 2 and step 3 keep the default
    // unit, and SVUL (stop) is written before SVSL (step).
    qk5140_sineout_parameters small = sineout;
    small.fix_sineout_value = 0.5f;
    small.fix_sineout_unit = 0.001f;
    small.start_sineout_value = 20;
    small.start_sineout_unit = 0.001f;
    small.step_sineout_value = 3;
    small.stop_sineout_value = 2;
    small.sineout_type = 2;
    QTest::newRow("sub-millivolt amplitude, stop before step")
        << qk5140_sineout_line(small)
        << "SWVT2;SLVL0.000500;SVLL0.020000;SVUL2.000000;SVSL3.000000;SVSG0.00;SVTM1;SVRM0";

    const qk5140_channel_out_parameters output;
    QTest::newRow("output defaults") << qk5140_channel_out_line(output) << "FPOP1,0;FPOP2,0;OEXP0,0,1;SPED0";
    // The offset prints in short form, 12.5, and switches to exponent form for 1e6, as 1e+06. OEXP
    // puts source, offset and expand in that order.
    qk5140_channel_out_parameters offset = output;
    offset.offset_source = 2;
    offset.output_offset = 12.5f;
    offset.output_expand = 10;
    offset.output_source = {3, 1};
    offset.output_speed = 200;
    QTest::newRow("offset 12.5 with source 2 and expand 10")
        << qk5140_channel_out_line(offset) << "FPOP1,3;FPOP2,1;OEXP2,12.5,10;SPED200";
    offset.output_offset = 1e6f;
    QTest::newRow("large offset in exponent form")
        << qk5140_channel_out_line(offset) << "FPOP1,3;FPOP2,1;OEXP2,1e+06,10;SPED200";

    const qk5140_demodulator_parameters demodulator;
    QTest::newRow("demodulator defaults, final separator")
        << qk5140_demodulator_line(demodulator)
        << "HARM1,1;HARM2,1;EQCD1,0,0,0;EQCD2,0,0,0;EQCD3,0,0,0;EQCD4,0,0,0;EQCS1,0;EQCS2,0;";
    // EQCDn gathers the n-th element of each of the three unit arrays: EQCD1 takes 1, 5 and 9. The
    // demodulator line ends with a separator. C1 0.00001 prints as 1e-05, and harmonic 65535 is
    // accepted.
    qk5140_demodulator_parameters equations = demodulator;
    equations.harmonic1 = 65535;
    equations.harmonic2 = 3;
    equations.equation_unit1 = {1, 2, 3, 4};
    equations.equation_unit2 = {5, 6, 7, 8};
    equations.equation_unit3 = {9, 10, 11, 12};
    equations.equation_c1 = 0.00001f;
    equations.equation_c2 = -1.25f;
    QTest::newRow("equations per channel")
        << qk5140_demodulator_line(equations)
        << "HARM1,65535;HARM2,3;EQCD1,1,5,9;EQCD2,2,6,10;EQCD3,3,7,11;EQCD4,4,8,12;EQCS1,1e-05;EQCS2,-1.25;";
}

void tst_qk5140_window::configuration_lines()
{
    QFETCH(QString, line);
    // Compares the fetched line with the row's expected column.
    QTEST(line, "expected");
}

void tst_qk5140_window::window_hands_the_link_its_five_default_lines()
{
    using part = lock_in_configuration_part;
    const int none = lock_in_setup_source::no_channel;
    QCOMPARE(window->configuration_command(part::input, none), window->build_prime_amplifier_configuration_command());
    // The setup mode yields five lines in this order: input, reference, sine-out, output and
    // demodulator. All five must equal the defaults checked one by one in configuration_lines.
    QCOMPARE(::configuration_lines(Communication_Process_Thread::mode_qk5140_setup, window.get()),
             QStringList({"ISRC2;ISRC0;IGND1;ICPL0;OFLT9;OFSL1;SYNC0;SENS25;RMOD1;ILIN0",
                          "PHAS0.00;FMOD0;RSLP0;FREQ1000.000;SWPT0;SLLM1000.000;SULM1000.000;SSLL1000.000;SSLG0.00;"
                          "STLM1;SWRM0",
                          "SWVT0;SLVL1.000000;SVLL1.000000;SVUL1.000000;SVSL1.000000;SVSG0.00;SVTM1;SVRM0",
                          "FPOP1,0;FPOP2,0;OEXP0,0,1;SPED0",
                          "HARM1,1;HARM2,1;EQCD1,0,0,0;EQCD2,0,0,0;EQCD3,0,0,0;EQCD4,0,0,0;EQCS1,0;EQCS2,0;"}));
    // This window has no hub reference, trigger or chopper part, so those requests give empty
    // text.
    for (part other : {part::hub_reference, part::trigger, part::chopper})
        QVERIFY(window->configuration_command(other, none).isEmpty());
}

void tst_qk5140_window::state_right_after_construction()
{
    // Frameless window with a style sheet that covers combo boxes.
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window->styleSheet().contains("QComboBox"));

    // Page Lock-in, tab bar hidden.
    QCOMPARE(ui().ToolWidget->currentIndex(), 0);
    QVERIFY(ui().ToolWidget->tabBar()->isHidden());
    QCOMPARE(ui().LockIn_Button->text(), QString("&Lock-in"));
    // Only the chosen Lock-in button carries text and the chosen sheet; the other four page
    // buttons are blank with the unchosen sheet.
    QCOMPARE(ui().LockIn_Button->styleSheet(), chosen_page_sheet(80));
    for (QPushButton *b : {ui().Reference_Button, ui().Output_Button, ui().Demodulator_Button, ui().Sample_Button}) {
        QVERIFY(b->text().isEmpty());
        QCOMPARE(b->styleSheet(), unchosen_page_sheet(40));
    }
    // Only the first separator is hidden while the first page is chosen.
    QVERIFY(ui().Separator_1->isHidden());
    QVERIFY(!ui().Separator_2->isHidden() && !ui().Separator_3->isHidden() && !ui().Separator_4->isHidden());

    // Pop-ups hidden, sized, placed, with their shadows.
    struct placed { QWidget *popup; QRect geometry; };
    // Each pop-up's geometry is also its minimum size, so layout cannot shrink it; each needs a
    // grey shadow offset by 3 by 3 pixels.
    for (const placed &p : {placed{ui().Demodulator_SubWidget, {580, 220, 210, 64}},
                            placed{ui().Internal_SweeoFrequency_SubWidget, {0, 180, 200, 185}},
                            placed{ui().Sineout_Sweep_SubWidget, {845, 180, 200, 185}},
                            placed{ui().CH_Out_SubWidget, {845, 10, 200, 185}}}) {
        QVERIFY2(p.popup->isHidden(), qPrintable(p.popup->objectName()));
        QCOMPARE(p.popup->geometry(), p.geometry);
        QCOMPARE(p.popup->minimumSize(), p.geometry.size());
        auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(p.popup->graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->offset(), QPointF(3, 3));
        QCOMPARE(shadow->color(), QColor(140, 140, 140));
    }
    // popup_shadow must be the very effect installed on the demodulator pop-up.
    QCOMPARE(window->popup_shadow, ui().Demodulator_SubWidget->graphicsEffect());
    QVERIFY(qobject_cast<QGraphicsDropShadowEffect *>(ui().TTL_Button->graphicsEffect()));

    // Tool panel expanded.
    QVERIFY(!window->tool_panel.collapsed());
    QVERIFY(!window->tool_panel.collapse_button()->isHidden());
    QVERIFY(window->tool_panel.expand_button()->isHidden());
    QCOMPARE(window->tool_panel.collapse_button()->parentWidget(), ui().Separate_widget);

    // Wave display on, its zero marker handed to the chart's value axis.
    QVERIFY(window->wave_display_on);
    QVERIFY(ui().SaveFile_Button->isEnabled());
    QVERIFY(!ui().Separate->isHidden() && !ui().Display_Option->isHidden());
    QToolButton *marker = window->zero_marker_button;
    QVERIFY(marker && !marker->isHidden());
    QCOMPARE(marker->text(), QString("OSC"));
    QCOMPARE(marker->parentWidget(), static_cast<QWidget *>(ui().Chart));
    // The chart's axis painter holds the same button as the window's zero marker.
    QCOMPARE(kelvara_chart_axis_painter::of(ui().Chart->yAxis)->zero_marker.data(), marker);

    // Status lamps cleared, nothing awaited, the monitor list at its head.
    QVERIFY(ui().Chart_Range_Ovld_State_label->isHidden());
    QVERIFY(ui().Input_Ovld_State_label->isHidden());
    QVERIFY(ui().Gain_Ovld_State_label->isHidden());
    // No reading yet: the form's placeholder ("1.23565 kHz", "Unlock") is not shown as one.
    QCOMPARE(ui().Frequency_State_label->text(), QString("--"));
    QCOMPARE(ui().PLL_State_label->text(), QString("--"));
    QVERIFY(window->pending_replies.isEmpty());
    // The two default monitors (R and θ) follow the list head.
    QVERIFY(window->numeric_monitors);
    QCOMPARE(window->numeric_monitors->numeric_monitor_tail()->index, 1);
    // The save-file object is parented to the window, so the window's destruction also destroys
    // it.
    QVERIFY(window->save_file && window->save_file->parent() == window.get());
}

void tst_qk5140_window::page_buttons_data()
{
    add_page_button_rows();
}

void tst_qk5140_window::page_buttons()
{
    // The shared check gets the five page buttons, the four separators between them and the
    // stacked page widget they switch.
    check_page_buttons({ui().LockIn_Button, ui().Reference_Button, ui().Output_Button, ui().Demodulator_Button,
                        ui().Sample_Button},
                       {ui().Separator_1, ui().Separator_2, ui().Separator_3, ui().Separator_4}, ui().ToolWidget);
}

// Reference source 0 opens nothing, 1 focuses the internal frequency, and 2 opens the frequency
// sweep pop-up. Sine-out type 0 focuses the fixed amplitude, types 1 and 2 open the sweep pop-up,
// and 3 opens nothing.
void tst_qk5140_window::diagram_buttons_open_their_popups_by_state_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("reference_source");
    QTest::addColumn<int>("sineout_type");
    QTest::addColumn<QString>("opened");    // pop-up shown afterwards, if any
    QTest::addColumn<QString>("focused");   // line edit focused with all its text selected, if any

    QTest::newRow("frequency, external: nothing") << "Frequency_Button" << 0 << 0 << "" << "";
    QTest::newRow("frequency, internal: its value") << "Frequency_Button" << 1 << 0 << ""
                                                    << "Internal_Frequency_Value_Edit";
    QTest::newRow("frequency, sweep") << "Frequency_Button" << 2 << 0 << "Internal_SweeoFrequency_SubWidget" << "";
    QTest::newRow("sine out, fixed: its amplitude") << "Sineout_Button" << 0 << 0 << "" << "FixSineout_Value_Edit";
    QTest::newRow("sine out, sweep 1") << "Sineout_Button" << 0 << 1 << "Sineout_Sweep_SubWidget" << "";
    QTest::newRow("sine out, sweep 2") << "Sineout_Button" << 0 << 2 << "Sineout_Sweep_SubWidget" << "";
    QTest::newRow("sine out, unknown type: nothing") << "Sineout_Button" << 0 << 3 << "" << "";
    QTest::newRow("channel") << "Channel_Button" << 0 << 0 << "CH_Out_SubWidget" << "";
    QTest::newRow("harmonics") << "Harm_Button" << 0 << 0 << "Demodulator_SubWidget" << "";
}

void tst_qk5140_window::diagram_buttons_open_their_popups_by_state()
{
    QFETCH(QString, button);
    QFETCH(int, reference_source);
    QFETCH(int, sineout_type);
    QFETCH(QString, opened);
    QFETCH(QString, focused);

    show_window(QSize(1400, 900));
    // The cursor is parked at the window corner, outside every pop-up, so the rule that keeps a
    // pop-up under the mouse never applies here.
    QCursor::setPos(window->mapToGlobal(QPoint(1, 1)));
    window->frequency_parameters.reference_source = reference_source;
    // Only the reference source also updates its widgets; the sine-out type is just stored, which
    // is enough for the button's choice.
    window->reference_source_widgets_display(reference_source);
    window->sineout_parameters.sineout_type = sineout_type;
    ui().Internal_Frequency_Value_Edit->setText("1.000");
    ui().FixSineout_Value_Edit->setText("1.000");
    // Remembered so that rows with no focus target can show that focus did not move.
    QWidget *focused_before = window->focusWidget();
    window->findChild<QAbstractButton *>(button)->click();

    // Exactly the named pop-up is visible; an empty name means all four stay hidden.
    for (QWidget *popup : {ui().Internal_SweeoFrequency_SubWidget, ui().Sineout_Sweep_SubWidget, ui().CH_Out_SubWidget,
                           ui().Demodulator_SubWidget})
        QCOMPARE(popup->isHidden(), popup->objectName() != opened);
    if (focused.isEmpty()) {
        QCOMPARE(window->focusWidget(), focused_before);
    } else {
        auto *edit = window->findChild<QLineEdit *>(focused);
        QCOMPARE(window->focusWidget(), static_cast<QWidget *>(edit));
        QCOMPARE(edit->selectedText(), QString("1.000"));
    }
}

void tst_qk5140_window::opening_a_popup_closes_the_others_not_under_the_mouse()
{
    show_window(QSize(1400, 900));
    // Source 2 and type 1 make the frequency and sine-out buttons open their sweep pop-ups, so
    // three pop-ups are opened in turn.
    window->frequency_parameters.reference_source = 2;
    window->sineout_parameters.sineout_type = 1;
    ui().Frequency_Button->click();
    ui().Sineout_Button->click();
    ui().Channel_Button->click();
    // The mouse over the channel pop-up: it stays open, the other two close.
    QCursor::setPos(ui().CH_Out_SubWidget->mapToGlobal(QPoint(10, 10)));
    ui().Harm_Button->click();
    QVERIFY(!ui().Demodulator_SubWidget->isHidden());
    QVERIFY(!ui().CH_Out_SubWidget->isHidden());
    QVERIFY(ui().Internal_SweeoFrequency_SubWidget->isHidden());
    QVERIFY(ui().Sineout_Sweep_SubWidget->isHidden());

    // Mouse away: the next one closes it.
    QCursor::setPos(ui().Harm_Button->mapToGlobal(QPoint(2, 2)));
    ui().Channel_Button->click();
    QVERIFY(!ui().CH_Out_SubWidget->isHidden());
    QVERIFY(ui().Demodulator_SubWidget->isHidden());
}

void tst_qk5140_window::a_press_outside_an_open_popup_closes_it()
{
    show_window(QSize(1400, 900));
    ui().Channel_Button->click();
    QWidget *popup = ui().CH_Out_SubWidget;

    // Presses inside the pop-up, on its bottom-left edge pixel, and on the tool page all leave it
    // open; only the press on the diagram area closes it.
    press_at(popup, QPoint(5, 5));
    QVERIFY(!popup->isHidden());
    // Edges belong to the pop-up.
    press_at(popup, QPoint(0, popup->height() - 1));
    QVERIFY(!popup->isHidden());
    press_at(ui().ToolWidget, QPoint(20, 20));
    QVERIFY(!popup->isHidden());

    press_at(ui().Process_widget, QPoint(300, 5));
    QVERIFY(popup->isHidden());
    // The press itself still reaches the widget it was meant for.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The filter returns false for the press, so it is not swallowed on its way to the diagram.
    QVERIFY(!window->eventFilter(ui().Process_widget, &press));
}

void tst_qk5140_window::dragging_the_handle_sets_the_diagram_height()
{
    show_window(QSize(1400, 900));
    QWidget *handle = ui().Separate;
    QWidget *process = ui().Process_widget;
    // The starting height is the window height times the stored ratio, truncated: 900 × 0.4972… =
    // 447.5, giving 447.
    QCOMPARE(process->minimumHeight(), int(900 * 0.49726027250289917));

    // A move without a press does nothing.
    send_mouse(handle, QEvent::MouseMove, QPoint(10, 40));
    QCOMPARE(process->minimumHeight(), 447);

    send_mouse(handle, QEvent::MouseButtonPress, QPoint(10, 2));
    // The move is in handle coordinates; moving by 500 minus the diagram's height makes the
    // diagram's new height 500, and the ratio becomes 500 / 900.
    send_mouse(handle, QEvent::MouseMove, QPoint(10, 500 - process->height()));
    QCOMPARE(process->minimumHeight(), 500);
    QCOMPARE(window->split_ratio, 500.0 / 900);
    // Dragged far above the top: the ratio stays positive and keeps the lowest height.
    send_mouse(handle, QEvent::MouseMove, QPoint(10, -5000));
    // 363 pixels is the lowest height a drag can reach, and the ratio follows it as 363 / 900.
    QCOMPARE(process->minimumHeight(), 363);
    QCOMPARE(window->split_ratio, 363.0 / 900);
    send_mouse(handle, QEvent::MouseMove, QPoint(10, 480 - process->height()));
    send_mouse(handle, QEvent::MouseButtonRelease, QPoint(10, 2));
    // After release, moves are ignored, so the height stays at the 480 set before it.
    send_mouse(handle, QEvent::MouseMove, QPoint(10, 600 - process->height()));
    QCOMPARE(process->minimumHeight(), 480);

    // A resize keeps the diagram at its share of the window height.
    window->resize(1400, 1000);
    // 1000 × 480 / 900 = 533.3, so the diagram's minimum becomes 533 once the resize is handled.
    QTRY_COMPARE(process->minimumHeight(), int(1000 * (480.0 / 900)));
}

void tst_qk5140_window::tool_panel_collapses_and_expands()
{
    show_window(QSize(1400, 900));
    QPushButton *collapse = window->tool_panel.collapse_button();
    QPushButton *expand = window->tool_panel.expand_button();

    check_tool_panel_hover(collapse, ui().ToolBar_widget);
    check_handle_hover_selector(window->tool_panel, "QPushButton:hover");

    // A press on the collapse button collapses the panel at once, narrowing the tool bar to 2
    // pixels and showing the expand button.
    send_mouse(collapse, QEvent::MouseButtonPress, QPoint(5, 5));
    QVERIFY(window->tool_panel.collapsed());
    QVERIFY(collapse->isHidden() && !expand->isHidden());
    QCOMPARE(ui().ToolBar_widget->maximumWidth(), 2);
    // The expand button is 15 by 60 pixels, 17 pixels in from the right edge. After the resize to
    // 1500 by 1000 it sits at x 1483, y 470.
    QCOMPARE(expand->geometry(), QRect(window->width() - 17, window->height() / 2 - 66, 15, 60));
    window->resize(1500, 1000);
    QTRY_COMPARE(window->height(), 1000);
    QCOMPARE(expand->geometry(), QRect(1500 - 17, 500 - 30, 15, 60));

    send_mouse(expand, QEvent::MouseButtonPress, QPoint(5, 5));
    QVERIFY(!window->tool_panel.collapsed());
    QVERIFY(!collapse->isHidden() && expand->isHidden());
    // Expanding restores the 240-pixel tool bar and hides the expand button again; the collapse
    // button is placed against the tool bar's height and is re-placed after a resize.
    QCOMPARE(ui().ToolBar_widget->maximumWidth(), 240);
    QCOMPARE(collapse->geometry(), QRect(0, ui().ToolBar_widget->height() / 2 - 66, 15, 60));
    window->resize(1400, 900);
    QTRY_COMPARE(collapse->geometry(), QRect(0, ui().ToolBar_widget->height() / 2 - 66, 15, 60));
}

void tst_qk5140_window::resizing_relays_the_monitors()
{
    show_window(QSize(1400, 900));
    window->resize(1600, 1000);
    QTRY_COMPARE(window->height(), 1000);
    // After the resize the monitor area's minimum height is numeric_widget_min_height, and the
    // monitor list still ends at index 1.
    QCOMPARE(ui().Monitor_Widget->minimumHeight(), window->numeric_widget_min_height);
    QCOMPARE(window->numeric_monitors->numeric_monitor_tail()->index, 1);
}

// With the console's fonts, every text of the panel fits (every settings page, and each
// pop-up opened), but for the texts the form's sizes cannot hold.
void tst_qk5140_window::texts_fit()
{
    // Kept alive for the whole test, so the console's look stays in force while fonts and texts
    // are checked.
    const console_look look;
    show_window(QSize(1350, 730));
    check_design_font_in_use(*window);
    // All four pop-ups are shown so that their texts are measured along with the pages.
    for (const char *popup : {"Internal_SweeoFrequency_SubWidget", "Sineout_Sweep_SubWidget", "CH_Out_SubWidget",
                              "Demodulator_SubWidget"})
        required_child<QWidget>(window.get(), popup)->show();
    check_texts_fit(*window);
    // Writes an image of the panel as laid out for the check.
    save_screenshot(*window, QStringLiteral("qk5140_panel.png"));
}

QTEST_MAIN(tst_qk5140_window)
#include "tst_qk5140_window.moc"
