// Navigation in the PXIe window: the page buttons of the tool panel, the diagram buttons that
// lead to their setting, the three pop-ups, the collapsible tool panel and the drag bar above
// the display area.

#include "lockin_amplifier_pxie.h"
#include "ui_Lockin_Amplifier_PXIE.h"

#include "form_checks.h"
#include "lock_in_navigation_checks.h"
#include "tool_panel_checks.h"
#include "window_sim_fixture.h"

#include <QAbstractItemView>
#include <QtTest>

#include <memory>

// Each test slot gets a fresh window from init and loses it in cleanup, so no pop-up, focus or
// drag state carries over between slots or data rows.
class tst_pxie_navigation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void page_buttons_data();
    void page_buttons();
    void block_buttons_open_their_lists_data();
    void block_buttons_open_their_lists();
    void block_buttons_focus_their_values_data();
    void block_buttons_focus_their_values();
    void opening_a_popup_closes_the_first_other_open_one();
    void a_press_closes_the_popups_the_mouse_is_not_over();
    void tool_panel_collapses_and_expands();
    void dragging_the_bar_sets_the_diagram_height();

private:
    // Valid only between init and cleanup, while the window exists.
    Ui_Lockin_Amplifier_PXIE &ui() { return *window->ui; }
    void show_window(const QSize &size);
    void press_on(QWidget *widget);

    // Owned here so that cleanup can destroy the window before the next slot builds a new one.
    std::unique_ptr<Lockin_Amplifier_PXIE> window;
    // The pop-up the mouse is over (none: it is over none).
    QWidget *mouse_over = nullptr;
};

void tst_pxie_navigation::initTestCase()
{
    init_window_test_resources();
}

void tst_pxie_navigation::init()
{
    window = std::make_unique<Lockin_Amplifier_PXIE>(nullptr, 1, 1e-6, 1e6, true);
    mouse_over = nullptr;
    // Replaces the window's cursor check: a panel counts as outside unless it is the one in
    // mouse_over, so the tests choose which pop-up the mouse is over by setting that field instead
    // of moving a real cursor.
    window->popups.set_cursor_outside_test([this](QWidget *panel) { return panel != mouse_over; });
}

void tst_pxie_navigation::cleanup()
{
    window.reset();
}

// Resizing before show lets the geometry checks below rely on the exact given size; a failed
// QVERIFY here returns only from this helper, but the failure is still recorded for the running
// test.
void tst_pxie_navigation::show_window(const QSize &size)
{
    window->resize(size);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_pxie_navigation::press_on(QWidget *widget)
{
    // A press at (5, 5) in the widget's own coordinates, well inside any of the panels used here.
    send_mouse(widget, QEvent::MouseButtonPress, QPoint(5, 5));
}

void tst_pxie_navigation::page_buttons_data()
{
    // Only page and icon are fetched in page_buttons itself; the row's icon is the one its chosen
    // button shows.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("chosen_width");
    QTest::addColumn<int>("other_width");
    QTest::addColumn<QList<int>>("hidden_separators");
    QTest::addColumn<QString>("icon");
    QTest::newRow("input") << 0 << "&Input" << 90 << 50 << QList<int>{1} << "Input_On.png";
    QTest::newRow("frequency") << 1 << "&Frequency" << 120 << 40 << QList<int>{1, 2} << "Wave_on.png";
    QTest::newRow("output") << 2 << "&Output" << 90 << 50 << QList<int>{2, 3} << "Output_On.png";
    QTest::newRow("sample") << 3 << "&Sample" << 90 << 50 << QList<int>{3} << "Set_on.png";
}

// The window starts on the input page; each button then shows its page with the looks of its row,
// from another page and again from its own.
void tst_pxie_navigation::page_buttons()
{
    QFETCH(int, page);
    QFETCH(QString, icon);
    const QList<QPushButton *> buttons{ui().LockIn_Button, ui().Reference_Button, ui().Output_Button,
                                       ui().Sample_Button};
    const QStringList unchosen_icons{"Input_off.png", "Wave_off.png", "Output_Off.png", "Set_off.png"};
    // Before any click the window is on the input page, and the Reference button carries the
    // unchosen sheet of width 50.
    QCOMPARE(ui().ToolWidget->currentIndex(), 0);
    QCOMPARE(ui().LockIn_Button->text(), QString("&Input"));
    QCOMPARE(ui().Reference_Button->styleSheet(), unchosen_page_sheet(50));

    check_page_buttons(buttons, {ui().Separator_1, ui().Separator_2, ui().Separator_3}, ui().ToolWidget);
    const QString folder = ":/LockIn/Icon/LockIn/";
    // Expected icon per button: the row's icon where b equals page, otherwise the off icon at
    // index b; for the output row (page 2), buttons 0, 1 and 3 show Input_off, Wave_off and
    // Set_off while button 2 shows Output_On.png.
    for (int b = 0; b < buttons.size(); ++b) {
        const QString shown = folder + (b == page ? icon : unchosen_icons[b]);
        QVERIFY2(icon_shows(buttons[b]->icon(), QIcon::Normal, QIcon::Off, shown), qPrintable(shown));
    }
}

void tst_pxie_navigation::block_buttons_open_their_lists_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("input_source");
    QTest::addColumn<QString>("list");
    QTest::newRow("coupling") << "Coupling_Button" << 0 << "Coupling_ComboBox";
    QTest::newRow("range, voltage input A") << "Range_Button" << 0 << "Range_ComboBox";
    QTest::newRow("range, voltage A-B") << "Range_Button" << 1 << "Range_ComboBox";
    QTest::newRow("range, current input") << "Range_Button" << 2 << "Range_A_ComboBox";
    QTest::newRow("sync") << "Sync_Button" << 0 << "Sync_ComboBox";
    QTest::newRow("trigger slope") << "TriggerMode_Button" << 0 << "TriggerMode_Combox";
}

void tst_pxie_navigation::block_buttons_open_their_lists()
{
    QFETCH(QString, button);
    QFETCH(int, input_source);
    QFETCH(QString, list);
    show_window(QSize(1350, 730));
    // The Range button picks its list from the selected record's input source: sources 0 and 1
    // (voltage) open Range_ComboBox, source 2 (current) opens Range_A_ComboBox.
    window->tables.input_settings[std::size_t(window->selected_record())].input_source = input_source;
    auto *combo = required_child<QComboBox>(window.get(), list);
    // Saved so the check after hiding can show that opening the list through its button changed no
    // selection.
    const int index = combo->currentIndex();
    required_child<QAbstractButton>(window.get(), button)->click();
    // Waited for, since the list view may only appear once events have been processed.
    QTRY_VERIFY(combo->view()->isVisible());
    // Each of the five lists other than the row's own must stay closed.
    for (const char *other : {"Coupling_ComboBox", "Range_ComboBox", "Range_A_ComboBox", "Sync_ComboBox",
                              "TriggerMode_Combox"}) {
        if (list != other)
            QVERIFY2(!required_child<QComboBox>(window.get(), other)->view()->isVisible(), other);
    }
    // hidePopup closes the list without choosing an item, so the index must stay as it was.
    combo->hidePopup();
    QCOMPARE(combo->currentIndex(), index);
}

void tst_pxie_navigation::block_buttons_focus_their_values_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("reference_source");
    QTest::addColumn<QString>("focused");   // the line edit focused with its whole text selected; none: nothing
    QTest::newRow("filter: the time constant") << "Filter_Button" << 0 << "TimeConstant_Value";
    QTest::newRow("frequency, internal reference") << "Frequency_Button" << 1 << "Internal_Frequency_Value_Edit";
    QTest::newRow("frequency, external reference") << "Frequency_Button" << 0 << "";
    QTest::newRow("frequency, self reference") << "Frequency_Button" << 2 << "";
    QTest::newRow("frequency, hub reference") << "Frequency_Button" << 3 << "";
    QTest::newRow("sine out: its amplitude") << "Sineout_Button" << 0 << "FixSineout_Value_Edit";
}

void tst_pxie_navigation::block_buttons_focus_their_values()
{
    QFETCH(QString, button);
    QFETCH(int, reference_source);
    QFETCH(QString, focused);
    show_window(QSize(1350, 730));
    // Set before the click because the Frequency button focuses the internal frequency edit only
    // for source 1; sources 0, 2 and 3 leave focus where it was.
    window->reference_source_display(reference_source);
    // Known text in every edit lets the check below compare the selection with exactly "1.000".
    for (const char *name : {"TimeConstant_Value", "Internal_Frequency_Value_Edit", "FixSineout_Value_Edit"})
        required_child<QLineEdit>(window.get(), name)->setText("1.000");
    // Recorded so rows with no edit to focus can show the click did not move focus.
    QWidget *focused_before = window->focusWidget();
    required_child<QAbstractButton>(window.get(), button)->click();

    if (focused.isEmpty()) {
        QCOMPARE(window->focusWidget(), focused_before);
        return;
    }
    auto *edit = required_child<QLineEdit>(window.get(), focused);
    QCOMPARE(window->focusWidget(), static_cast<QWidget *>(edit));
    QCOMPARE(edit->selectedText(), QString("1.000"));
}

// A pop-up's button opens it and closes the first other open one the mouse is not over, in the
// order phase, channel output, demodulator; the one after stays open until the next press.
void tst_pxie_navigation::opening_a_popup_closes_the_first_other_open_one()
{
    show_window(QSize(1350, 730));
    QWidget *phase = ui().Phase_SubWidget;
    QWidget *output = ui().CH_Out_SubWidget;
    QWidget *demodulator = ui().Demodulator_SubWidget;
    // Channel opens the output panel; with the mouse over it, opening the demodulator next closes
    // nothing.
    ui().Channel_Button->click();
    mouse_over = output;
    ui().Harm_Button->click();
    QVERIFY(!output->isHidden() && !demodulator->isHidden());

    // With the mouse over no panel, Phase closes output, the first open one in the order phase,
    // output, demodulator, and leaves demodulator open.
    mouse_over = nullptr;
    ui().Phase_Button->click();
    QVERIFY(!phase->isHidden());
    QVERIFY(output->isHidden());
    QVERIFY(!demodulator->isHidden());
    // A press elsewhere closes every panel the mouse is not over, here both that are open.
    press_on(ui().Process_widget);
    QVERIFY(demodulator->isHidden());
    QVERIFY(phase->isHidden());

    // An open panel under the mouse stops the search: the one after it stays open.
    ui().Phase_Button->click();
    // Harm finds phase as the first open panel and closes it.
    ui().Harm_Button->click();
    QVERIFY(phase->isHidden() && !demodulator->isHidden());
    // Demodulator is now the first other open panel, and it is under the mouse, so the search
    // stops and it stays open.
    mouse_over = demodulator;
    ui().Phase_Button->click();
    QVERIFY(!phase->isHidden() && !demodulator->isHidden());
    // Phase is under the mouse and comes first, so output opens while demodulator, after it, stays
    // open too.
    mouse_over = phase;
    ui().Channel_Button->click();
    QVERIFY(!phase->isHidden() && !output->isHidden() && !demodulator->isHidden());
}

void tst_pxie_navigation::a_press_closes_the_popups_the_mouse_is_not_over()
{
    show_window(QSize(1350, 730));
    QWidget *phase = ui().Phase_SubWidget;
    QWidget *output = ui().CH_Out_SubWidget;
    QWidget *demodulator = ui().Demodulator_SubWidget;
    for (QWidget *popup : {phase, output, demodulator})
        popup->show();

    // A press inside an open panel keeps it and closes the others; the press goes on to its widget.
    mouse_over = output;
    // The filter is called directly with a press on the output panel; returning false means the
    // press is not consumed and still reaches the panel.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QVERIFY(!window->eventFilter(output, &press));
    QVERIFY(phase->isHidden() && !output->isHidden() && demodulator->isHidden());
    // Other events close nothing.
    mouse_over = nullptr;
    // A move over another widget is not a press, so the open panel stays.
    send_mouse(ui().Process_widget, QEvent::MouseMove, QPoint(5, 5));
    QVERIFY(!output->isHidden());
    // With the mouse over no panel, a press closes the last open one.
    press_on(ui().Process_widget);
    QVERIFY(output->isHidden());
}

void tst_pxie_navigation::tool_panel_collapses_and_expands()
{
    show_window(QSize(1350, 730));
    QPushButton *collapse = window->tool_panel.collapse_button();
    QPushButton *expand = window->tool_panel.expand_button();
    check_tool_panel_hover(expand, ui().ToolBar_widget);

    // Collapsing shrinks the tool bar to 2 pixels and swaps the visible button.
    QVERIFY(send_mouse(collapse, QEvent::MouseButtonPress, QPoint(5, 5)));
    QVERIFY(window->tool_panel.collapsed());
    QVERIFY(collapse->isHidden() && !expand->isHidden());
    QCOMPARE(ui().ToolBar_widget->maximumWidth(), 2);
    // At 1350 × 730 the expand button sits 17 pixels from the right edge, 15 wide and 60 high,
    // centred vertically: x 1333, y 365 − 30 = 335.
    QCOMPARE(expand->geometry(), QRect(1350 - 17, 730 / 2 - 30, 15, 60));

    QVERIFY(send_mouse(expand, QEvent::MouseButtonPress, QPoint(5, 5)));
    QVERIFY(!window->tool_panel.collapsed());
    QVERIFY(!collapse->isHidden() && expand->isHidden());
    QCOMPARE(ui().ToolBar_widget->maximumWidth(), 240);
    // The collapse button sits at the tool bar's left edge, its top 66 pixels above the bar's
    // middle.
    QCOMPARE(collapse->geometry(), QRect(0, ui().ToolBar_widget->height() / 2 - 66, 15, 60));
}

// More than 70 pixels stay below the diagram, which is never lower than 363; the ratio kept is
// never below that of the lowest height, so a resize never shrinks the diagram under it.
void tst_pxie_navigation::dragging_the_bar_sets_the_diagram_height()
{
    show_window(QSize(1350, 900));
    QWidget *bar = ui().Separate;
    QWidget *process = ui().Process_widget;
    QTRY_VERIFY(bar->isVisible());
    const int start = process->minimumHeight();

    // A move without a press first is not a drag and leaves the height alone.
    QVERIFY(send_mouse(bar, QEvent::MouseMove, QPoint(10, 40)));
    QCOMPARE(process->minimumHeight(), start);

    // The press starts the drag; each move point is chosen so the diagram's requested height is
    // the target, the current height plus the move's y.
    QVERIFY(send_mouse(bar, QEvent::MouseButtonPress, QPoint(10, 2)));
    send_mouse(bar, QEvent::MouseMove, QPoint(10, 500 - process->height()));
    QCOMPARE(process->minimumHeight(), 500);
    // The ratio is the diagram height over the window height: 500 / 900 ≈ 0.556.
    QCOMPARE(window->process_height_ratio, 500.0 / 900);
    // 70 pixels or fewer would stay below: nothing changes.
    send_mouse(bar, QEvent::MouseMove, QPoint(10, 830 - process->height()));
    QCOMPARE(process->minimumHeight(), 500);
    QCOMPARE(window->process_height_ratio, 500.0 / 900);
    // 362 or less, and far above the window's top: the lowest height and its ratio.
    for (int target : {362, -5000}) {
        send_mouse(bar, QEvent::MouseMove, QPoint(10, target - process->height()));
        QCOMPARE(process->minimumHeight(), 363);
        QCOMPARE(window->process_height_ratio, 363.0 / 900);
    }
    // After the release, moves no longer drag and the height stays 363.
    QVERIFY(send_mouse(bar, QEvent::MouseButtonRelease, QPoint(10, 2)));
    send_mouse(bar, QEvent::MouseMove, QPoint(10, 600 - process->height()));
    QCOMPARE(process->minimumHeight(), 363);
}

// QTEST_MAIN builds the application and runs every private slot in order; the moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_pxie_navigation)
#include "tst_pxie_navigation.moc"
