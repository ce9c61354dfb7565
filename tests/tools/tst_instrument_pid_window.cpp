// The instrument PID window's assembly: the tool pages, the lists each type gets, the
// collapsible tool panel, the separators of the channel pages and the sample time.

#include "ui_new_pid_control_window.h"

#include "form_checks.h"
#include "foundation_resources.h"
#include "new_pid_control_window.h"
#include "tool_panel_checks.h"
#include "tools_resources.h"

#include <QGraphicsDropShadowEffect>
#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

#include <memory>

namespace {

// Tests how new_pid_control_window assembles itself for an instrument type: the tool page it opens
// on and the looks of its page buttons, what each channel's source and rate combo boxes hold, the
// collapsible tool panel, the per-page separators that size the diagram containers, and the
// sample-time field. Each test builds a fresh window through make and reaches its widgets through
// ui(), and cleanup destroys it after every test function and data row, so no state carries from
// one row to the next. The data functions feed the tests that depend on the type, the page or the
// typed text, and the shared check helpers drive mouse, key and focus events.
QString pid_icon(const char *name)
{
    return QStringLiteral(":/pid/Icon/pid/") + QLatin1String(name);
}

// The exact style sheet of the page button whose page is shown; QCOMPARE matches it character for
// character, so any change in spacing or order in the window's style sheet fails the comparison.
const QString active_look("QPushButton{background-color: rgb(250, 250, 250);color: rgb(84, 100, 120);"
                          "border-style:none;text-align : center;font-size:13px;font-weight:700px;"
                          "font-family:\"Microsoft New Tai Lue\";}");
// The exact style sheet of the page button whose page is not shown, compared the same way.
const QString inactive_look("QPushButton{background-color: rgb(226, 226, 226);color: rgb(84, 100, 120);"
                            "border-style:none;text-align : center;}");

} // namespace

class tst_instrument_pid_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void state_after_construction();
    void source_lists_data();
    void source_lists();
    void filling_runs_no_slot();
    void separator_drags_its_own_page_data();
    void separator_drags_its_own_page();
    void tool_panel_handles();
    void sample_time_data();
    void sample_time();
    void return_takes_the_sample_time_once();

private:
    // Dereferences window->ui, so it is only valid between make and cleanup.
    Ui_new_pid_control_window &ui() { return *window->ui; }
    // make_unique builds the new window before the assignment destroys any earlier one, so two
    // windows exist briefly when a test calls make twice, as filling_runs_no_slot does.
    void make(int type) { window = std::make_unique<new_pid_control_window>(nullptr, type); }
    void check_page_buttons(const char *configure_text, const char *configure_icon, const QString &configure_look,
                            const char *sample_text, const char *sample_icon, const QString &sample_look);
    QList<QComboBox *> channel_boxes(int channel);

    // Owned here and null between test functions.
    std::unique_ptr<new_pid_control_window> window;
};

// Runs once before any test function, so the resource initialisers have run before the first
// window is built and before any icon path is compared.
void tst_instrument_pid_window::initTestCase()
{
    init_foundation_resources();
    init_tools_resources();
}

void tst_instrument_pid_window::cleanup()
{
    // Runs after every test function and every data row, so a failed check cannot leave a window
    // behind for the next row.
    window.reset();
}

// QCOMPARE and QVERIFY return only from this helper, so after a failure the calling test goes on
// and may report further mismatches; the test is still marked failed.
void tst_instrument_pid_window::check_page_buttons(const char *configure_text, const char *configure_icon,
                                                   const QString &configure_look, const char *sample_text,
                                                   const char *sample_icon, const QString &sample_look)
{
    QCOMPARE(ui().pid_configure_button->text(), QString(configure_text));
    QVERIFY(button_shows_icon(ui().pid_configure_button, pid_icon(configure_icon)));
    QCOMPARE(ui().pid_configure_button->styleSheet(), configure_look);
    QCOMPARE(ui().pid_sample_button->text(), QString(sample_text));
    QVERIFY(button_shows_icon(ui().pid_sample_button, pid_icon(sample_icon)));
    QCOMPARE(ui().pid_sample_button->styleSheet(), sample_look);
}

// Input on the page, input on the configuration page, output twice, rate twice.
QList<QComboBox *> tst_instrument_pid_window::channel_boxes(int channel)
{
    // Any channel other than 0 gets the second channel's boxes; the order, two input boxes, then
    // two output boxes, then two rate boxes, is what source_lists relies on when it picks the
    // expected list by position.
    if (channel == 0)
        return {ui().pid_input_source_combox,   ui().pid_input_source_combox_tab,
                ui().output_source_combox,      ui().output_source_combox_tab,
                ui().pid_sample_interval_value_combox, ui().pid_sample_interval_value_combox_tab};
    return {ui().pid_input_source_combox_2,   ui().pid_input_source_combox_tab_2,
            ui().output_source_combox_2,      ui().output_source_combox_tab_2,
            ui().pid_sample_interval_value_combox_2, ui().pid_sample_interval_value_combox_tab_2};
}

// The configuration page with its button captioned; the sample button shows its icon only; the
// expand handle hidden. The sample page and back give both buttons their looks again.
void tst_instrument_pid_window::state_after_construction()
{
    // Type 9 appears in no other row; the construction checks below do not depend on the source
    // lists.
    make(9);
    QCOMPARE(window->connected_instrument_type(), 9);
    // The flags are compared whole, so any extra window hint fails this.
    QCOMPARE(window->windowFlags(), Qt::WindowFlags(Qt::Dialog | Qt::FramelessWindowHint));
    // With the tab bar hidden, the pages can only be switched through the two page buttons, which
    // the clicks below exercise.
    QVERIFY(ui().pid_tool_widget->tabBar()->isHidden());
    QCOMPARE(ui().pid_tool_widget->currentIndex(), 0);
    check_page_buttons("&Configure", "Input_On.png", active_look, "", "Set_off.png", inactive_look);
    QVERIFY(!window->tool_panel.collapsed());
    QVERIFY(window->tool_panel.expand_button()->isHidden());
    QVERIFY(!window->tool_panel.collapse_button()->isHidden());
    // tool_panel_handles computes the expand handle's geometry in window coordinates, which rests
    // on the window being its parent.
    QCOMPARE(window->tool_panel.collapse_button()->parentWidget(), ui().pid_separate_widget);
    QCOMPARE(window->tool_panel.expand_button()->parentWidget(), window.get());
    const QList<QWidget *> shadowed_buttons{ui().input_sigma_button, ui().center_sigma_button_2,
                                            ui().pid_output_switch_button_2};
    for (QWidget *shadowed : shadowed_buttons)
        QVERIFY(qobject_cast<QGraphicsDropShadowEffect *>(shadowed->graphicsEffect()));
    // A decimation of 1 goes with the shown 0.100; sample_time shows that inputs below that step
    // or not numbers fall back to this same pair.
    QCOMPARE(window->sample_setting.decimation, 1);
    QCOMPARE(ui().sample_rate_value->text(), QString("0.100"));

    // The click changes the page and swaps the captions, icons and looks of both buttons; the
    // configure click returns everything to the starting state.
    ui().pid_sample_button->click();
    QCOMPARE(ui().pid_tool_widget->currentWidget(), ui().sample_tab);
    check_page_buttons("", "Input_off.png", inactive_look, "&Sample", "Set_on.png", active_look);
    ui().pid_configure_button->click();
    QCOMPARE(ui().pid_tool_widget->currentWidget(), ui().pid_lockin_configure_tab);
    check_page_buttons("&Configure", "Input_On.png", active_look, "", "Set_off.png", inactive_look);
}

// The counts are stored as text so that each row fits in a QStringList; for the rates the third
// entry is item 7, not the last item.
void tst_instrument_pid_window::source_lists_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("inputs");    // count, first, last
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QStringList>("rates");     // count, first, eighth
    // Type 8 has 35 inputs, 4 outputs and 32 rates.
    QTest::newRow("PXIe 8") << 8 << QStringList{"35", "X", "Auxin 2"} << QStringList{"4", "Auxout 1", "Int_Frequency"}
                            << QStringList{"32", "4 MHz", "31.25 KHz"};
    // Type 12 has 24 inputs, 16 outputs and 16 rates; here item 7 of the rates is 30.52kHz.
    QTest::newRow("QK6160") << 12 << QStringList{"24", "DEMOD1X", "AUXOUT4"}
                            << QStringList{"16", "OSC1FREQ", "AUXOUT4"} << QStringList{"16", "3.906MHz", "30.52kHz"};
}

// Both channels' six boxes take the type's lists, each on its first item.
void tst_instrument_pid_window::source_lists()
{
    QFETCH(int, type);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, outputs);
    QFETCH(QStringList, rates);
    make(type);
    for (int channel = 0; channel < 2; ++channel) {
        const QList<QComboBox *> boxes = channel_boxes(channel);
        for (int b = 0; b < boxes.size(); ++b) {
            QComboBox *box = boxes[b];
            // b indexes the order in channel_boxes: 0 and 1 are input boxes, 2 and 3 output boxes,
            // 4 and 5 rate boxes.
            const QStringList &expected = b < 2 ? inputs : b < 4 ? outputs : rates;
            QCOMPARE(box->count(), expected[0].toInt());
            QCOMPARE(box->currentIndex(), 0);
            QCOMPARE(box->itemText(0), expected[1]);
            // Input and output boxes are checked at their last item, rate boxes at index 7; for
            // type 8 that is item 7 of 32, "31.25 KHz".
            QCOMPARE(box->itemText(b < 4 ? box->count() - 1 : 7), expected[2]);
        }
    }
}

// The boxes are filled with their signals blocked: no slot runs, nothing is sent.
void tst_instrument_pid_window::filling_runs_no_slot()
{
    // Both types use the same boxes; only the expected input count, 24 or 35, differs below.
    for (int type : {8, 12}) {
        make(type);
        // Watches the whole refill of both channels for this type; the count is checked once,
        // after both.
        QSignalSpy commands(window.get(), &new_pid_control_window::Send_Instrument_Command);
        for (int channel = 0; channel < 2; ++channel) {
            std::vector<std::unique_ptr<QSignalSpy>> changes;
            for (QComboBox *box : channel_boxes(channel)) {
                // The blocker stops the clear's own index change from reaching the window's slots;
                // it ends with the loop body, before fill_source_combos runs, so only the refill
                // is observed.
                const QSignalBlocker blocker(box);
                box->clear();
                // Connected after the clear, so only changes made by fill_source_combos are
                // counted.
                changes.push_back(std::make_unique<QSignalSpy>(box, qOverload<int>(&QComboBox::currentIndexChanged)));
            }
            // Refills one channel's six boxes from the type's lists; any currentIndexChanged it
            // let through would show in the spies.
            window->fill_source_combos(channel);
            for (const auto &spy : changes)
                QCOMPARE(spy->count(), 0);
            // The refilled input list has the same length as after construction.
            QCOMPARE(channel_boxes(channel).first()->count(), type == 12 ? 24 : 35);
        }
        // No instrument command may leave the window while the boxes are refilled.
        QCOMPARE(commands.count(), 0);
    }
}

void tst_instrument_pid_window::separator_drags_its_own_page_data()
{
    // The page is the index set on pid_tab_widget and picks which container and separator are
    // dragged.
    QTest::addColumn<int>("page");
    QTest::newRow("PID 1") << 0;
    QTest::newRow("PID 2") << 1;
}

// At 730 pixels both diagrams start at 362 (the start share, truncated). A drag on one page's
// separator changes only that page, and its share stays through a resize; a drag above the floor
// keeps 363 but stores the dragged height's share, which the next resize applies.
void tst_instrument_pid_window::separator_drags_its_own_page()
{
    QFETCH(int, page);
    make(8);
    // At 1350 x 730 both containers start with a minimum height of 362.
    show_at(*window, QSize(1350, 730));
    QWidget *const containers[] = {ui().pid_process_widget, ui().pid_process_widget_2};
    QWidget *const separators[] = {ui().pid_separate_channel_1, ui().pid_separate_channel_2};
    QCOMPARE(containers[0]->minimumHeight(), 362);
    QCOMPARE(containers[1]->minimumHeight(), 362);
    // The separator of the page not shown is hidden; QTRY waits until the chosen page's separator
    // is visible, since send_mouse is only meaningful on a shown widget.
    ui().pid_tab_widget->setCurrentIndex(page);
    QTRY_VERIFY(separators[page]->isVisible());
    QWidget *dragged = containers[page];
    QWidget *other = containers[1 - page];
    QWidget *separator = separators[page];

    const int height_before = dragged->height();
    // The press at y 1 starts the drag and the move to y 40 sets the height; the expected value is
    // the height before plus 40, the move's y.
    QVERIFY(send_mouse(separator, QEvent::MouseButtonPress, QPoint(5, 1)));
    QVERIFY(send_mouse(separator, QEvent::MouseMove, QPoint(5, 40)));
    QVERIFY(send_mouse(separator, QEvent::MouseButtonRelease, QPoint(5, 40)));
    // Read before the drag, since the drag changes the container's height.
    const int dragged_height = height_before + 40;
    QCOMPARE(dragged->minimumHeight(), dragged_height);
    // The other page's container keeps its start value, so each page keeps its own state.
    QCOMPARE(other->minimumHeight(), 362);
    // A move without a press is taken but changes nothing.
    QVERIFY(send_mouse(separator, QEvent::MouseMove, QPoint(5, 80)));
    QCOMPARE(dragged->minimumHeight(), dragged_height);

    // A resize applies each page's stored share to the new height.
    window->resize(1350, 1000);
    QTRY_COMPARE(window->height(), 1000);
    // The stored share is the dragged height over 730; for a dragged height of 402 this would be
    // 402 / 730 * 1000 = 550.7, truncated to 550.
    QCOMPARE(dragged->minimumHeight(), int(double(dragged_height) / 730 * 1000));
    // The undragged page keeps its start share, which gives 497 at a height of 1000.
    QCOMPARE(other->minimumHeight(), 497);

    QVERIFY(send_mouse(separator, QEvent::MouseButtonPress, QPoint(5, 1)));
    // Moving by 300 minus the current height aims for a height of 300, below the floor, so the
    // minimum stays 363 while the share stored is 300 / 1000 = 0.3.
    QVERIFY(send_mouse(separator, QEvent::MouseMove, QPoint(5, 300 - dragged->height())));
    QVERIFY(send_mouse(separator, QEvent::MouseButtonRelease, QPoint(5, 1)));
    QCOMPARE(dragged->minimumHeight(), 363);
    // The share of the aimed-for height is stored, not of the 363 applied.
    QCOMPARE(window->diagram_height_ratio[std::size_t(page)], 300.0 / 1000);
    QCOMPARE(other->minimumHeight(), 497);
    window->resize(1350, 730);
    QTRY_COMPARE(window->height(), 730);
    // The stored share is applied even below the floor: 0.3 * 730 = 219.
    QCOMPARE(dragged->minimumHeight(), int(300.0 / 1000 * 730));
    // The other page goes back to 362 at the first size.
    QCOMPARE(other->minimumHeight(), 362);
}

// Hovering either handle lights the tool bar's edge; a press toggles the panel and still reaches
// the handle. Collapsed, the expand handle sits 66 above the middle, after a resize 30.
void tst_instrument_pid_window::tool_panel_handles()
{
    // Type 10 appears in no other test; the panel checks do not depend on the source lists.
    make(10);
    show_at(*window, QSize(1400, 900));
    QPushButton *collapse = window->tool_panel.collapse_button();
    QPushButton *expand = window->tool_panel.expand_button();
    // Reads the state on every call, so the press check can compare it before and after each
    // press.
    const auto collapsed = [this] { return window->tool_panel.collapsed(); };
    check_tool_panel_hover(collapse, ui().pid_toolbar_widget);

    // This press collapses the panel; the same check expands it again below.
    check_tool_panel_press(collapse, collapsed, true);
    QVERIFY(collapse->isHidden() && !expand->isHidden());
    // Collapsed, the tool bar is held to 2 pixels wide; expanded, to 240.
    QCOMPARE(ui().pid_toolbar_widget->maximumWidth(), 2);
    // The 15 x 60 handle sits 17 from the right edge; at 1400 x 900 that is x 1383, and 450 - 66 =
    // 384 for y.
    QCOMPARE(expand->geometry(), QRect(1400 - 17, 450 - 66, 15, 60));
    window->resize(1500, 1000);
    QTRY_COMPARE(window->height(), 1000);
    // After the resize to 1500 x 1000 the offset above the middle is 30: x 1483, y 500 - 30 = 470.
    QCOMPARE(expand->geometry(), QRect(1500 - 17, 500 - 30, 15, 60));
    check_tool_panel_hover(expand, ui().pid_toolbar_widget);

    check_tool_panel_press(expand, collapsed, true);
    QVERIFY(!collapse->isHidden() && expand->isHidden());
    QCOMPARE(ui().pid_toolbar_widget->maximumWidth(), 240);
    // In tool bar coordinates, 66 above its middle; QTRY waits for the layout to give the tool bar
    // its width back.
    QTRY_COMPARE(collapse->geometry(), QRect(0, ui().pid_toolbar_widget->height() / 2 - 66, 15, 60));
}

void tst_instrument_pid_window::sample_time_data()
{
    // Typed text, the text the field shows afterwards, and the decimation stored.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("divider");
    // 0.05, text that is not a number, nan and inf all fall back to 0.100 with a divider of 1.
    QTest::newRow("below the step") << "0.05" << "0.100" << 1;
    QTest::newRow("no number") << "abc" << "0.100" << 1;
    QTest::newRow("nan") << "nan" << "0.100" << 1;
    QTest::newRow("inf") << "inf" << "0.100" << 1;
    // 0.35 gives 3 and 0.7 gives 6, so the divider is not the interval over 0.1 rounded to the
    // nearest whole number.
    QTest::newRow("0.35") << "0.35" << "0.350" << 3;
    QTest::newRow("0.7") << "0.7" << "0.700" << 6;
    QTest::newRow("2") << "2" << "2.000" << 20;
    // The interval is capped at 86400 seconds, which gives 864000 steps of 0.1.
    QTest::newRow("beyond a day") << "1e30" << "86400.000" << 864000;
}

// The field shows the interval taken; the countdown keeps every divider-th display step.
void tst_instrument_pid_window::sample_time()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, divider);
    make(12);
    // The field takes its text when editing finishes, not on each keystroke.
    type_and_finish(ui().sample_rate_value, typed);
    QCOMPARE(ui().sample_rate_value->text(), shown);
    QCOMPARE(window->sample_setting.decimation, divider);
    // Only small dividers are walked, so the cap's 864000 steps are not stepped through.
    if (divider <= 20) {
        // The countdown answers false divider - 1 times and true on the divider-th call; with a
        // divider of 1 the loop is skipped and the first call is true.
        for (int step = 1; step < divider; ++step)
            QVERIFY(!window->sample_pacing.keep_reading());
        QVERIFY(window->sample_pacing.keep_reading());
    }
}

// Return only takes the focus away; the focus loss takes the text, once.
void tst_instrument_pid_window::return_takes_the_sample_time_once()
{
    make(8);
    // Shows the sample page, where the sample-time field lives, so it can take the focus.
    ui().pid_sample_button->click();
    type_with_focus(window.get(), ui().sample_rate_value, "2");
    // Return ends editing by taking the focus away; the decimation below is set as that focus
    // leaves.
    QTest::keyClick(ui().sample_rate_value, Qt::Key_Return);
    QVERIFY(!ui().sample_rate_value->hasFocus());
    // 2 seconds gives 20 steps of 0.1, as in sample_time.
    QCOMPARE(window->sample_setting.decimation, 20);
    QCOMPARE(ui().sample_rate_value->text(), QString("2.000"));
}

QTEST_MAIN(tst_instrument_pid_window)
#include "tst_instrument_pid_window.moc"
