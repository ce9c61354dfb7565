// The 60M window object: its configuration lines, its state right after the set-up, the drag
// handle, the tool panel, the page button row, the diagram buttons and the pop-ups that a press
// outside them closes. None of it sends a command.

#include "lockin_amplifier_60m.h"
#include "ui_Lockin_Amplifier_60M.h"

#include "communication_process_thread.h"
#include "form_checks.h"
#include "kelvara_chart_axis_painter.h"
#include "lock_in_navigation_checks.h"
#include "lockin_60m_configuration_lines.h"
#include "numeric_monitor_panels.h"
#include "save_file.h"
#include "text_fit_check.h"
#include "tool_panel_checks.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QAbstractItemView>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Tests the 60M lock-in window without letting it send any instrument command: init builds a fresh
// window and a spy on Send_Instrument_Command, and cleanup fails the test just run if that spy
// caught anything. The window's pop-up manager asks a lambda whether the cursor is outside a
// panel, and put_mouse_over only changes the widget that lambda treats as under the mouse. Each
// `_data` slot builds rows that its partner slot fetches by column name. default_lines lists the
// input, reference, sine out, output, demodulator and trigger lines in that order; both the line
// builders and the window's setup lines are checked against it.
const char *const default_lines[] = {
    "ISRC0;IGND1;INHZ0;ICPL0;OFLT13;OFSL1;SYNC0;SENS24;GAIN0",
    "PHAS0.000;FMOD0;RSLP0;FREQ1000.0000000;SWPT0;SLLM1000.0000000;SULM1000.0000000;SSLL1000.0000000;SSLG0.00;"
    "STLM1;SWRM0",
    "SADD0;SWVT1;SLVL1.000000;SVLL1.000000;SVUL1.000000;SVSL1.000000;SVSG0.00;SVTM1;SVRM0",
    "COUT0,0;COUT1,0;COUT2,0;COUT3,0;CAUX0,1.000;CAUX1,1.000;CAUX2,1.000;CAUX3,1.000;CSPE0",
    "DMOD0,0;HARM0,1;DMOD1,0;HARM1,1;DMOD2,0;HARM2,1;",
    "TRIG0",
};

} // namespace

// Qt Test runs initTestCase once, then runs init, the slot and cleanup around every test slot and
// every data row, so no state carries from one row to the next.
class tst_lockin_60m_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void configuration_lines_data();
    void configuration_lines();
    void window_hands_the_link_its_six_default_lines();

    void state_right_after_construction();
    void texts_fit();

    void diagram_height_follows_the_window_data();
    void diagram_height_follows_the_window();
    void dragging_the_separator_data();
    void dragging_the_separator();
    void tool_panel_collapses_and_expands();

    void page_buttons_data();
    void page_buttons();
    void block_buttons_open_their_lists_data();
    void block_buttons_open_their_lists();
    void diagram_buttons_open_by_state_data();
    void diagram_buttons_open_by_state();
    void a_press_closes_the_popups_the_mouse_is_not_over();
    void opening_a_popup_closes_the_one_before();

private:
    // Dereferences the window's form, so it is valid only between init and cleanup.
    Ui_Lockin_Amplifier_60M &ui() { return *window->ui; }
    void show_window(const QSize &size);
    // The mouse stands over `widget` (nowhere: null) as far as the pop-ups can tell.
    void put_mouse_over(QWidget *widget);
    // Returns the four pop-up panels; every loop over pop-ups in the tests uses this list.
    QList<QWidget *> popups();

    // Recreated by init for each test and destroyed in cleanup.
    std::unique_ptr<Lockin_Amplifier_60M> window;
    std::unique_ptr<QSignalSpy> commands;
    // Read by the lambda given to the pop-up manager; null means no panel is under the mouse.
    QWidget *mouse_over = nullptr;
};

void tst_lockin_60m_window::initTestCase()
{
    init_window_test_resources();
}

void tst_lockin_60m_window::init()
{
    // A null parent makes it a top-level window owned only by the unique_ptr.
    window = std::make_unique<Lockin_Amplifier_60M>(nullptr);
    commands = command_spy(window.get(), &Lockin_Amplifier_60M::Send_Instrument_Command);
    mouse_over = nullptr;
    // A panel counts as outside the cursor unless it is mouse_over, so with mouse_over null every
    // closing pass closes every open pop-up. mouse_over is reset on the line before so no earlier
    // test's value reaches this lambda.
    window->popups.set_cursor_outside_test([this](QWidget *panel) { return panel != mouse_over; });
}

// Nothing a test here does sends a command.
void tst_lockin_60m_window::cleanup()
{
    // A check here fails the test slot that just ran. The spy is released before the window it
    // watches.
    QCOMPARE(commands->count(), 0);
    commands.reset();
    window.reset();
}

void tst_lockin_60m_window::show_window(const QSize &size)
{
    // Resizing before show gives the first exposure the requested size. A failed QVERIFY here
    // returns only from this helper, and the failure is still recorded against the calling test.
    window->resize(size);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_lockin_60m_window::put_mouse_over(QWidget *widget)
{
    // Sends no event; it changes only what the lambda from init reports.
    mouse_over = widget;
}

QList<QWidget *> tst_lockin_60m_window::popups()
{
    return {ui().Internal_SweeoFrequency_SubWidget, ui().Sineout_Sweep_SubWidget, ui().CH_Out_SubWidget,
            ui().Demodulator_SubWidget};
}

void tst_lockin_60m_window::configuration_lines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");

    // `{}` gives default-built parameters, so each of these six rows must equal its entry in
    // default_lines.
    QTest::newRow("input defaults") << lockin_60m_input_line({}) << default_lines[0];
    QTest::newRow("reference defaults") << lockin_60m_reference_line({}) << default_lines[1];
    QTest::newRow("sine out defaults, six decimals") << lockin_60m_sineout_line({}) << default_lines[2];
    QTest::newRow("output defaults") << lockin_60m_output_line({}) << default_lines[3];
    QTest::newRow("demodulator defaults, final separator") << lockin_60m_demodulator_line({}) << default_lines[4];
    QTest::newRow("trigger default") << lockin_60m_trigger_line({}) << default_lines[5];

    lockin_60m_reference_parameters reference;
    // Only the fields set here differ from the defaults. 60 with unit 1e6 gives
    // FREQ60000000.0000000, the phase shows three decimals (PHAS-45.500) and a step of 2.5 shows
    // two (SSLG2.50).
    reference.internal_frequency = 60;
    reference.internal_frequency_unit = 1e6;
    reference.phase = -45.5f;
    reference.step_percent = 2.5;
    QTest::newRow("60 MHz, negative phase")
        << lockin_60m_reference_line(reference)
        << "PHAS-45.500;FMOD0;RSLP0;FREQ60000000.0000000;SWPT0;SLLM1000.0000000;SULM1000.0000000;"
           "SSLL1000.0000000;SSLG2.50;STLM1;SWRM0";

    lockin_60m_sineout_parameters sineout;
    // 100 × 0.001 gives SLVL0.100000 and 0.5 × 0.001 gives SVLL0.000500; six decimals keep the
    // sub-millivolt start value.
    sineout.fix_sineout = 100;
    sineout.fix_sineout_unit = 0.001f;
    sineout.start_sineout = 0.5f;
    sineout.start_sineout_unit = 0.001f;
    QTest::newRow("100 mVrms, sub-millivolt start")
        << lockin_60m_sineout_line(sineout)
        << "SADD0;SWVT1;SLVL0.100000;SVLL0.000500;SVUL1.000000;SVSL1.000000;SVSG0.00;SVTM1;SVRM0";

    lockin_60m_channel_out_parameters output;
    // A non-zero source on channel 1 puts COFP1,12.5;CEXP1,10 in place of that channel's CAUX1
    // entry, and the other channels keep their defaults.
    output.output_source[1] = 5;
    output.offset[1] = 12.5f;
    output.expand[1] = 10;
    QTest::newRow("channel 1 on source 5")
        << lockin_60m_output_line(output)
        << "COUT0,0;COUT1,5;COUT2,0;COUT3,0;CAUX0,1.000;COFP1,12.5;CEXP1,10;CAUX2,1.000;CAUX3,1.000;CSPE0";
    // newRow has already built the previous line, so changing `output` now affects only this row.
    // Channel 1 keeps source 5 and expand 10, and its zero offset prints as "0". Channel 3 gets
    // source 23, with 1e-7 printed as 1e-07 and the default expand 1. AUX 0 is 500 × 0.001 and
    // prints as 0.500.
    output.offset[1] = 0;
    output.output_source[3] = 23;
    output.offset[3] = 1e-7f;
    output.auxout[0] = 500;
    output.auxout_unit[0] = 0.001f;
    QTest::newRow("offsets 0 and 1e-07, AUX in mV")
        << lockin_60m_output_line(output)
        << "COUT0,0;COUT1,5;COUT2,0;COUT3,23;CAUX0,0.500;COFP1,0;CEXP1,10;CAUX2,1.000;COFP3,1e-07;CEXP3,1;CSPE0";

    lockin_60m_demodulator_parameters demodulator;
    // Mode 1 adds a DARB entry, where 1.5 prints as 1500.0000000. Mode 2 adds DEQU with default
    // coefficients. Mode 7 leaves only DMOD2,7 with no following entry. Mode 0, in the other rows,
    // adds HARM.
    demodulator.demodulator_mode = {1, 2, 7};
    demodulator.arbitrary_frequency[0] = 1.5;
    QTest::newRow("arbitrary, equation, unknown mode")
        << lockin_60m_demodulator_line(demodulator)
        << "DMOD0,1;DARB0,1500.0000000;DMOD1,2;DEQU1,1,1000.0000000,1,1000.0000000;DMOD2,7;";
    // 40000 and 65535 come out unchanged. f2 of 2.5 with unit 1 prints as 2.5000000, and the
    // untouched f1 keeps 1000.0000000. Demodulator 2's harmonic shows 65535.
    demodulator.demodulator_mode = {2, 0, 0};
    demodulator.equation_a[0] = 40000;
    demodulator.equation_b[0] = 65535;
    demodulator.equation_f2[0] = 2.5;
    demodulator.equation_f2_unit[0] = 1;
    demodulator.harmonic[2] = 65535;
    QTest::newRow("equation coefficients above 32767")
        << lockin_60m_demodulator_line(demodulator)
        << "DMOD0,2;DEQU0,40000,1000.0000000,65535,2.5000000;DMOD1,0;HARM1,1;DMOD2,0;HARM2,65535;";

    lockin_60m_trigger_parameters trigger;
    // The mode number is written directly after TRIG.
    trigger.trigger_sample_mode = 3;
    QTest::newRow("trigger on the high level") << lockin_60m_trigger_line(trigger) << "TRIG3";
}

void tst_lockin_60m_window::configuration_lines()
{
    QFETCH(QString, line);
    // QTEST fetches the "expected" column itself and compares it with the built line.
    QTEST(line, "expected");
}

void tst_lockin_60m_window::window_hands_the_link_its_six_default_lines()
{
    QStringList expected;
    for (const char *line : default_lines)
        expected << line;
    // The `::` is needed because the member slot configuration_lines hides the free function of
    // the same name inside this class.
    QCOMPARE(::configuration_lines(Communication_Process_Thread::mode_qk6151_setup, window.get()), expected);
    using part = lock_in_configuration_part;
    const int none = lock_in_setup_source::no_channel;
    // The trigger part ignores the channel argument here, and the window builds no command for the
    // hub reference or chopper parts.
    QCOMPARE(window->configuration_command(part::trigger, none), window->build_trigger_configuration_command());
    for (part other : {part::hub_reference, part::chopper})
        QVERIFY(window->configuration_command(other, none).isEmpty());
}

void tst_lockin_60m_window::state_right_after_construction()
{
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window->windowFlags().testFlag(Qt::Dialog));
    QVERIFY(window->styleSheet().contains("QComboBox"));
    QVERIFY(icon_shows(ui().Vertical_Button->icon(), QIcon::Normal, QIcon::Off,
                       ":/Chart/Icon/Chart_Icon/vertical_Zoom_On.png"));

    // Page Lock-in, tab bar hidden.
    QCOMPARE(ui().ToolWidget->currentIndex(), 0);
    // With the tab bar hidden, the page buttons are the only way to change pages.
    QVERIFY(ui().ToolWidget->tabBar()->isHidden());
    // Only the chosen page button carries a text, with its & mnemonic; the other four are blank
    // and use the unchosen sheet.
    QCOMPARE(ui().LockIn_Button->text(), QString("&Lock-in"));
    QCOMPARE(ui().LockIn_Button->styleSheet(), chosen_page_sheet(80));
    for (QPushButton *b : {ui().Reference_Button, ui().Output_Button, ui().Demodulator_Button, ui().Sample_Button}) {
        QVERIFY(b->text().isEmpty());
        QCOMPARE(b->styleSheet(), unchosen_page_sheet(40));
    }
    // Only the first separator is hidden at the start.
    QVERIFY(ui().Separator_1->isHidden());
    QVERIFY(!ui().Separator_2->isHidden() && !ui().Separator_3->isHidden() && !ui().Separator_4->isHidden());

    // Pop-ups hidden, sized and placed in the diagram beside their blocks, each with its shadow.
    struct placed { QWidget *popup; QRect geometry; };
    // The equal minimum and maximum sizes fix each pop-up at its rectangle inside Top_widget.
    for (const placed &p : {placed{ui().Demodulator_SubWidget, {530, 170, 225, 160}},
                            placed{ui().Internal_SweeoFrequency_SubWidget, {10, 170, 200, 185}},
                            placed{ui().Sineout_Sweep_SubWidget, {840, 170, 200, 185}},
                            placed{ui().CH_Out_SubWidget, {840, 10, 200, 155}}}) {
        QVERIFY2(p.popup->isHidden(), qPrintable(p.popup->objectName()));
        QCOMPARE(p.popup->parentWidget(), ui().Top_widget);
        QCOMPARE(p.popup->geometry(), p.geometry);
        QCOMPARE(p.popup->minimumSize(), p.geometry.size());
        QCOMPARE(p.popup->maximumSize(), p.geometry.size());
        // qobject_cast yields null when there is no effect or it has another type. QVERIFY tests
        // the pointer before the lines below dereference it.
        auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(p.popup->graphicsEffect());
        QVERIFY(shadow && shadow->parent() == p.popup);
        QCOMPARE(shadow->offset(), QPointF(3, 3));
        QCOMPARE(shadow->color(), QColor(140, 140, 140));
        QCOMPARE(shadow->blurRadius(), 3.0);
    }

    // The 17 diagram buttons' shadows, each owned by its button.
    int shadowed = 0;
    // Buttons are found by object name, and the names are used as they stand. The counter confirms
    // the list really holds 17 entries.
    for (const char *name : {"Intput_A", "Intput_B", "Ground_Float_Swtich", "Diff_Swtich", "Impedance_Button",
                             "Coupling_Button", "Gain_Button", "Sensitivity_Button", "Output_Wave_Button",
                             "Channel_Button", "Frequency_Button", "PLL_Button", "Harm_Button", "Phase_Button",
                             "Sineout_Switch_Button", "Sineout_Button", "TTL_Button"}) {
        QWidget *button = required_child<QWidget>(window.get(), name);
        auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(button->graphicsEffect());
        QVERIFY2(shadow && shadow->parent() == button, name);
        QCOMPARE(shadow->offset(), QPointF(2, 2));
        QCOMPARE(shadow->color(), QColor(160, 160, 160));
        QCOMPARE(shadow->blurRadius(), 12.0);
        ++shadowed;
    }
    QCOMPARE(shadowed, 17);

    // Tool panel open; the collapse handle on the separator column.
    QVERIFY(!window->tool_panel.collapsed());
    QVERIFY(!window->tool_panel.collapse_button()->isHidden());
    QVERIFY(window->tool_panel.expand_button()->isHidden());
    // The collapse handle sits in the separator column, but the expand handle is a direct child of
    // the window.
    QCOMPARE(window->tool_panel.collapse_button()->parentWidget(), ui().Separate_widget);
    QCOMPARE(window->tool_panel.expand_button()->parentWidget(), window.get());

    // The "OSC" button is the value axis's zero marker.
    QToolButton *marker = window->chart_marker_button;
    QVERIFY(marker);
    QCOMPARE(marker->text(), QString("OSC"));
    QCOMPARE(marker->size(), QSize(20, 20));
    QCOMPARE(marker->parentWidget(), static_cast<QWidget *>(ui().Chart));
    // The axis painter holds the marker through a guarded pointer, so data() is compared with the
    // same button.
    QCOMPARE(kelvara_chart_axis_painter::of(ui().Chart->yAxis)->zero_marker.data(), marker);

    // The four default monitors stand; the record writer is the window's child.
    QVERIFY(window->numeric_monitors);
    // The tail's index 3 means four monitors, numbered 0 to 3.
    QCOMPARE(window->numeric_monitors->numeric_monitor_tail()->index, 3);
    QVERIFY(window->save_file && window->save_file->parent() == window.get());

    // Showing the window last checks that the state built by the constructor survives being shown
    // and having its events processed.
    show_window(QSize(1350, 730));
    QCoreApplication::processEvents();
}

// With the console's fonts every text of the panel fits, each pop-up opened at its own size, but
// for the texts the form's sizes cannot hold.
void tst_lockin_60m_window::texts_fit()
{
    // `look` stays alive for the whole test, so the console fonts apply to every check below.
    const console_look look;
    show_window(QSize(1350, 730));
    check_design_font_in_use(*window);
    // Pop-ups start hidden, so they are shown here to have their texts measured too.
    for (QWidget *popup : popups())
        popup->show();
    check_texts_fit(*window);
    save_screenshot(*window, QStringLiteral("lockin_60m_panel.png"));
}

void tst_lockin_60m_window::diagram_height_follows_the_window_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("diagram");
    // 730 x 0.49726027250289917 = 362.9999989, truncated.
    QTest::newRow("730") << 730 << 362;
    // 731 × 0.4972… = 363.49, truncated to 363; 1000 × 0.4972… = 497.26, truncated to 497.
    QTest::newRow("731") << 731 << 363;
    QTest::newRow("1000") << 1000 << 497;
}

void tst_lockin_60m_window::diagram_height_follows_the_window()
{
    QFETCH(int, height);
    QFETCH(int, diagram);
    show_window(QSize(1350, height));
    // QTRY_COMPARE waits until the window manager has applied the height before the diagram's
    // minimum is read.
    QTRY_COMPARE(window->height(), height);
    QCOMPARE(ui().Process_widget->minimumHeight(), diagram);
}

void tst_lockin_60m_window::dragging_the_separator_data()
{
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<int>("dragged_to");   // diagram height the move asks for
    QTest::addColumn<int>("diagram");      // its minimum height afterwards (0: unchanged)
    QTest::addColumn<double>("ratio");     // the share kept (0: unchanged)
    // The window is 900 high. A request of 829 leaves 71 pixels below and is taken, but 830 leaves
    // 70 and is refused. Heights under 363 are raised to 363, including the far negative request.
    QTest::newRow("taken") << true << 500 << 500 << 500.0 / 900;
    QTest::newRow("71 pixels left below") << true << 829 << 829 << 829.0 / 900;
    QTest::newRow("70 pixels left below: nothing") << true << 830 << 0 << 0.0;
    QTest::newRow("none left below: nothing") << true << 950 << 0 << 0.0;
    QTest::newRow("below the floor: the floor's ratio") << true << 300 << 363 << 363.0 / 900;
    QTest::newRow("far above the top") << true << -4000 << 363 << 363.0 / 900;
    QTest::newRow("no button held: nothing") << false << 500 << 0 << 0.0;
}

void tst_lockin_60m_window::dragging_the_separator()
{
    QFETCH(bool, pressed);
    QFETCH(int, dragged_to);
    QFETCH(int, diagram);
    QFETCH(double, ratio);

    show_window(QSize(1350, 900));
    QTRY_COMPARE(window->height(), 900);
    QWidget *handle = ui().Separate;
    QWidget *process = ui().Process_widget;
    // Captured before the drag so rows with 0 can be compared with the unchanged values.
    const int height_before = process->minimumHeight();
    const double ratio_before = window->process_height_ratio;

    // Without this press there is no drag, which the last row checks.
    if (pressed)
        QVERIFY(send_mouse(handle, QEvent::MouseButtonPress, QPoint(10, 2)));
    // Every move over the handle is consumed, taken or not.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, dragged_to - process->height()), Qt::NoButton,
                     pressed ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QVERIFY(window->eventFilter(handle, &move));
    QCOMPARE(process->minimumHeight(), diagram ? diagram : height_before);
    QCOMPARE(window->process_height_ratio, ratio != 0 ? ratio : ratio_before);

    // The release ends the drag; the next resize keeps the diagram at its share.
    QVERIFY(send_mouse(handle, QEvent::MouseButtonRelease, QPoint(10, 2)));
    const double kept = window->process_height_ratio;
    window->resize(1350, 1000);
    QTRY_COMPARE(window->height(), 1000);
    // For example, the "taken" row keeps 500/900, and at 1000 pixels int(555.55…) gives a minimum
    // height of 555.
    QCOMPARE(process->minimumHeight(), int(kept * 1000));
    QVERIFY(process->minimumHeight() >= 363);
}

void tst_lockin_60m_window::tool_panel_collapses_and_expands()
{
    show_window(QSize(1350, 900));
    QTRY_COMPARE(window->height(), 900);
    QPushButton *collapse = window->tool_panel.collapse_button();
    QPushButton *expand = window->tool_panel.expand_button();
    QWidget *tool_bar = ui().ToolBar_widget;
    // The collapse handle is 15 × 60, centred 36 pixels above the tool bar's middle. The expand
    // handle sits 17 pixels from the window's right edge, centred vertically.
    const auto collapse_place = [&] { return QRect(0, tool_bar->height() / 2 - 66, 15, 60); };
    const auto expand_place = [&] { return QRect(window->width() - 17, window->height() / 2 - 30, 15, 60); };
    QCOMPARE(collapse->geometry(), collapse_place());

    check_tool_panel_hover(collapse, tool_bar);
    check_handle_hover_selector(window->tool_panel, "QPushButton::hover");

    // A press alone switches the panel; no release is sent.
    QVERIFY(send_mouse(collapse, QEvent::MouseButtonPress, QPoint(5, 5)));
    QVERIFY(window->tool_panel.collapsed());
    QVERIFY(collapse->isHidden() && !expand->isHidden());
    QCOMPARE(tool_bar->maximumWidth(), 2);
    QCOMPARE(expand->geometry(), expand_place());
    // At 1500 × 1000 the expand handle must move to (1483, 470).
    window->resize(1500, 1000);
    QTRY_COMPARE(window->height(), 1000);
    QCOMPARE(expand->geometry(), expand_place());

    QVERIFY(send_mouse(expand, QEvent::MouseButtonPress, QPoint(5, 5)));
    QVERIFY(!window->tool_panel.collapsed());
    QVERIFY(!collapse->isHidden() && expand->isHidden());
    // Expanding returns the tool bar's maximum width from 2 to 240, and the collapse handle must
    // follow later resizes.
    QCOMPARE(tool_bar->maximumWidth(), 240);
    QCOMPARE(collapse->geometry(), collapse_place());
    window->resize(1350, 800);
    QTRY_COMPARE(window->height(), 800);
    QCOMPARE(collapse->geometry(), collapse_place());
}

void tst_lockin_60m_window::page_buttons_data()
{
    // Rows come from the shared page-button helper, which also drives check_page_buttons below.
    add_page_button_rows();
}

void tst_lockin_60m_window::page_buttons()
{
    // Buttons and separators are given in page order, with four separators for five buttons.
    check_page_buttons({ui().LockIn_Button, ui().Reference_Button, ui().Output_Button, ui().Demodulator_Button,
                        ui().Sample_Button},
                       {ui().Separator_1, ui().Separator_2, ui().Separator_3, ui().Separator_4}, ui().ToolWidget);
}

void tst_lockin_60m_window::block_buttons_open_their_lists_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("list");
    QTest::newRow("impedance") << "Impedance_Button" << "Impedance_ComboBox";
    QTest::newRow("coupling") << "Coupling_Button" << "Coupling_ComboBox";
    QTest::newRow("gain") << "Gain_Button" << "Gain_ComboBox";
    // The filter button opens the time-constant list, not a list named after itself.
    QTest::newRow("filter: the time constant") << "Filter_Button" << "TimeConstant_ComboBox";
    QTest::newRow("sync") << "Sync_Button" << "Sync_ComboBox";
    QTest::newRow("sensitivity") << "Sensitivity_Button" << "Sensitivity_ComboBox";
    QTest::newRow("trigger slope") << "TriggerMode_Button" << "TriggerMode_Combox";
}

void tst_lockin_60m_window::block_buttons_open_their_lists()
{
    QFETCH(QString, button);
    QFETCH(QString, list);
    show_window(QSize(1350, 730));
    auto *combo = required_child<QComboBox>(window.get(), list);
    const int index = combo->currentIndex();
    // Clicking opens the list asynchronously, hence QTRY_VERIFY.
    required_child<QAbstractButton>(window.get(), button)->click();
    QTRY_VERIFY(combo->view()->isVisible());
    combo->hidePopup();
    // Opening and closing the list leaves the selection as it was, and cleanup confirms that no
    // command was sent.
    QCOMPARE(combo->currentIndex(), index);
}

void tst_lockin_60m_window::diagram_buttons_open_by_state_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("reference_source");
    QTest::addColumn<int>("sineout_type");
    QTest::addColumn<QString>("opened");    // pop-up shown afterwards, if any
    QTest::addColumn<QString>("focused");   // line edit focused with all its text selected, if any

    // Reference sources 0 to 3 and sine out types 0 to 3 are the states named in each row. An
    // empty "opened" means every pop-up stays hidden.
    QTest::newRow("frequency, external: nothing") << "Frequency_Button" << 0 << 1 << "" << "";
    QTest::newRow("frequency, internal: its value") << "Frequency_Button" << 1 << 1 << ""
                                                    << "Internal_Frequency_Value_Edit";
    QTest::newRow("frequency, sweep") << "Frequency_Button" << 2 << 1 << "Internal_SweeoFrequency_SubWidget" << "";
    QTest::newRow("frequency, self: nothing") << "Frequency_Button" << 3 << 1 << "" << "";
    QTest::newRow("sine out, off: nothing") << "Sineout_Button" << 0 << 0 << "" << "";
    QTest::newRow("sine out, fixed: its amplitude") << "Sineout_Button" << 0 << 1 << "" << "FixSineout_Value_Edit";
    QTest::newRow("sine out, linear sweep") << "Sineout_Button" << 0 << 2 << "Sineout_Sweep_SubWidget" << "";
    QTest::newRow("sine out, log sweep") << "Sineout_Button" << 0 << 3 << "Sineout_Sweep_SubWidget" << "";
    QTest::newRow("phase: its value") << "Phase_Button" << 0 << 1 << "" << "Phase_Value";
    QTest::newRow("channel") << "Channel_Button" << 0 << 1 << "CH_Out_SubWidget" << "";
    QTest::newRow("harmonics") << "Harm_Button" << 0 << 1 << "Demodulator_SubWidget" << "";
}

void tst_lockin_60m_window::diagram_buttons_open_by_state()
{
    QFETCH(QString, button);
    QFETCH(int, reference_source);
    QFETCH(int, sineout_type);
    QFETCH(QString, opened);
    QFETCH(QString, focused);

    show_window(QSize(1350, 730));
    // The state is written into the parameters directly, so only the click is being tested.
    window->reference_parameters.reference_source = reference_source;
    window->sineout_parameters.sineout_type = sineout_type;
    // Each edit is shown and given a known text, so the focus and selection checks have something
    // to look at.
    for (QLineEdit *edit : {ui().Internal_Frequency_Value_Edit, ui().FixSineout_Value_Edit, ui().Phase_Value}) {
        edit->show();
        edit->setText("1.000");
    }
    QWidget *focused_before = window->focusWidget();
    required_child<QAbstractButton>(window.get(), button)->click();

    for (QWidget *popup : popups())
        QCOMPARE(popup->isHidden(), popup->objectName() != opened);
    if (focused.isEmpty()) {
        // When nothing is focused, the focus must not move from where it was before the click.
        QCOMPARE(window->focusWidget(), focused_before);
    } else {
        auto *edit = required_child<QLineEdit>(window.get(), focused);
        QCOMPARE(window->focusWidget(), static_cast<QWidget *>(edit));
        QCOMPARE(edit->selectedText(), QString("1.000"));
    }
}

// A press in the diagram or on a pop-up's background goes on to its widget; on its way it closes
// every open pop-up the mouse is not over.
void tst_lockin_60m_window::a_press_closes_the_popups_the_mouse_is_not_over()
{
    show_window(QSize(1350, 730));
    for (QWidget *popup : popups())
        popup->show();

    put_mouse_over(ui().CH_Out_SubWidget);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // eventFilter returns false, so the press still reaches its widget. Only the three panels not
    // under the mouse close.
    QVERIFY(!window->eventFilter(ui().CH_Out_SubWidget, &press));
    for (QWidget *popup : popups())
        QCOMPARE(popup->isHidden(), popup != ui().CH_Out_SubWidget);

    put_mouse_over(nullptr);
    // With nothing under the mouse, a press in the diagram closes the last open pop-up.
    QVERIFY(!window->eventFilter(ui().Process_widget, &press));
    for (QWidget *popup : popups())
        QVERIFY(popup->isHidden());
    // With every pop-up hidden and nothing under the mouse, the direct call returns true.
    QVERIFY(window->close_pop_up_panels_outside_cursor());
}

void tst_lockin_60m_window::opening_a_popup_closes_the_one_before()
{
    show_window(QSize(1350, 730));
    // Source 2 makes the frequency button open the sweep pop-up. The channel click then closes it,
    // because mouse_over is still null.
    window->reference_parameters.reference_source = 2;
    ui().Frequency_Button->click();
    ui().Channel_Button->click();
    QVERIFY(ui().Internal_SweeoFrequency_SubWidget->isHidden());
    QVERIFY(!ui().CH_Out_SubWidget->isHidden());

    // The mouse on the harmonics button, outside the channel pop-up.
    put_mouse_over(ui().Harm_Button);
    ui().Harm_Button->click();
    QVERIFY(ui().CH_Out_SubWidget->isHidden());
    QVERIFY(!ui().Demodulator_SubWidget->isHidden());

    // Its button again leaves it open; a pop-up under the mouse stays open beside a new one.
    ui().Harm_Button->click();
    QVERIFY(!ui().Demodulator_SubWidget->isHidden());
    put_mouse_over(ui().Demodulator_SubWidget);
    ui().Channel_Button->click();
    QVERIFY(!ui().Demodulator_SubWidget->isHidden());
    QVERIFY(!ui().CH_Out_SubWidget->isHidden());
}

// QTEST_MAIN creates the application object and runs the private slots in order. The moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_lockin_60m_window)
#include "tst_lockin_60m_window.moc"
