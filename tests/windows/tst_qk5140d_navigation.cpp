// Navigation in the QK5140D window: the page buttons of the tool panel, the pop-ups of both
// diagram pages with the buttons that open them and the press that closes them, the collapsible
// tool panel, the drag bar above the display area and the relayout on a resize.

#include "lockin_amplifier_qk5140d.h"
#include "ui_lockin_amplifier_qk5140d.h"

#include "form_checks.h"
#include "lock_in_navigation_checks.h"
#include "numeric_monitor_checks.h"
#include "numeric_monitor_panels.h"
#include "tool_panel_checks.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QGraphicsDropShadowEffect>
#include <QTabBar>
#include <QtTest>

#include <memory>

class tst_qk5140d_navigation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void starts_on_the_input_page();
    void page_buttons_data();
    void page_buttons();
    void popup_geometry_data();
    void popup_geometry();
    void a_press_closes_the_shown_channels_popups();
    void openers_data();
    void openers();
    void tool_panel_collapses_and_expands();
    void dragging_the_bar_sets_the_diagram_height();
    void resizing_lays_the_tiles_out_again();

private:
    Ui_lockin_amplifier_qk5140d &ui() { return *window->ui; }
    void show_window(const QSize &size);
    QWidget *popup(const QString &name) { return required_child<QWidget>(window.get(), name); }
    QList<QWidget *> channel_popups(int channel);

    std::unique_ptr<lockin_amplifier_qk5140d> window;
    std::unique_ptr<QSignalSpy> commands;
    // The pop-up the mouse is over (none: it is over none).
    QWidget *mouse_over = nullptr;
};

void tst_qk5140d_navigation::initTestCase()
{
    init_window_test_resources();
}

// The rows of the page button and geometry tables share one window (building the form is slow);
// every other test, and each opener (a focus that moves on finishes its field's entry), builds its
// own.
void tst_qk5140d_navigation::init()
{
    mouse_over = nullptr;
    if (window)
        return;
    window = std::make_unique<lockin_amplifier_qk5140d>(nullptr);
    commands = command_spy(window.get(), &lockin_amplifier_qk5140d::Send_Instrument_Command);
    for (diagram_popups &channel : window->popups)
        channel.set_cursor_outside_test([this](QWidget *panel) { return panel != mouse_over; });
}

// Nothing here sends a command.
void tst_qk5140d_navigation::cleanup()
{
    if (commands)
        QCOMPARE(commands->count(), 0);
    const QByteArray test = QTest::currentTestFunction();
    if ((test == "page_buttons" || test == "popup_geometry") && !QTest::currentTestFailed())
        return;
    commands.reset();
    window.reset();
}

void tst_qk5140d_navigation::show_window(const QSize &size)
{
    window->resize(size);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

QList<QWidget *> tst_qk5140d_navigation::channel_popups(int channel)
{
    const QString suffix = channel == 0 ? QString() : QStringLiteral("_B");
    QList<QWidget *> found;
    for (const char *name : {"Internal_SweeoFrequency_SubWidget", "Sineout_Sweep_SubWidget", "CH_Out_SubWidget",
                             "Demodulator_SubWidget"})
        found << popup(QLatin1String(name) + suffix);
    return found;
}

void tst_qk5140d_navigation::page_buttons_data()
{
    add_page_button_rows();
}

// The window starts on the input page, captioned as its own button shows it.
void tst_qk5140d_navigation::starts_on_the_input_page()
{
    QVERIFY(ui().ToolWidget->tabBar()->isHidden());
    QCOMPARE(ui().ToolWidget->currentIndex(), 0);
    QCOMPARE(ui().LockIn_Button->text(), QString("&Input"));
    QCOMPARE(ui().LockIn_Button->styleSheet(), chosen_page_sheet(80));
    QCOMPARE(ui().Sample_Button->styleSheet(), unchosen_page_sheet(40));
    QVERIFY(ui().Separator_1->isHidden() && !ui().Separator_2->isHidden());
}

// Each button shows its page with the looks of its row, from another page and again from its own.
void tst_qk5140d_navigation::page_buttons()
{
    check_page_buttons({ui().LockIn_Button, ui().Reference_Button, ui().Output_Button, ui().Demodulator_Button,
                        ui().Sample_Button},
                       {ui().Separator_1, ui().Separator_2, ui().Separator_3, ui().Separator_4}, ui().ToolWidget);
}

void tst_qk5140d_navigation::popup_geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    for (const char *suffix : {"", "_B"}) {
        const auto row = [suffix](const char *name, const QRect &geometry) {
            const QString full = QLatin1String(name) + QLatin1String(suffix);
            QTest::newRow(qPrintable(full)) << full << geometry;
        };
        row("Internal_SweeoFrequency_SubWidget", {0, 180, 200, 185});
        row("Sineout_Sweep_SubWidget", {845, 180, 200, 185});
        row("CH_Out_SubWidget", {845, 10, 200, 155});
    }
    QTest::newRow("Demodulator_SubWidget") << "Demodulator_SubWidget" << QRect(580, 220, 210, 64);
    QTest::newRow("Demodulator_SubWidget_B") << "Demodulator_SubWidget_B" << QRect(580, 160, 210, 65);
}

// Fixed size and place in the page's diagram, hidden at start, with a grey shadow of its own.
void tst_qk5140d_navigation::popup_geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    show_window(QSize(1350, 730));
    QWidget *panel = popup(name);
    QCOMPARE(panel->geometry(), geometry);
    QCOMPARE(panel->minimumSize(), geometry.size());
    QCOMPARE(panel->maximumSize(), geometry.size());
    QVERIFY(panel->isHidden());
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(panel->graphicsEffect());
    QVERIFY(shadow);
    QCOMPARE(shadow->offset(), QPointF(3, 3));
    QCOMPARE(shadow->color(), QColor(140, 140, 140));
    QCOMPARE(shadow->blurRadius(), 3.0);
}

// A press closes the open pop-ups of the page shown that the mouse is not over; it goes on to its
// widget, and the other page's pop-ups stay as they are.
void tst_qk5140d_navigation::a_press_closes_the_shown_channels_popups()
{
    show_window(QSize(1350, 730));
    const QList<QWidget *> a = channel_popups(0);
    const QList<QWidget *> b = channel_popups(1);
    for (QWidget *panel : a + b)
        panel->show();
    const auto open = [](const QList<QWidget *> &panels) {
        QList<bool> shown;
        for (QWidget *panel : panels)
            shown << !panel->isHidden();
        return shown;
    };

    ui().Process_tabWidget->setCurrentIndex(0);
    mouse_over = a[2];
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QVERIFY(!window->eventFilter(a[2], &press));
    QCOMPARE(open(a), (QList<bool>{false, false, true, false}));
    QCOMPARE(open(b), (QList<bool>{true, true, true, true}));

    // Other events close nothing.
    mouse_over = nullptr;
    send_mouse(ui().Process_tabWidget, QEvent::MouseMove, QPoint(5, 5));
    QVERIFY(!a[2]->isHidden());
    send_mouse(ui().Process_tabWidget, QEvent::MouseButtonPress, QPoint(5, 5));
    QCOMPARE(open(a), (QList<bool>{false, false, false, false}));
    QCOMPARE(open(b), (QList<bool>{true, true, true, true}));

    ui().Process_tabWidget->setCurrentIndex(1);
    a[0]->show();
    mouse_over = b[3];
    QVERIFY(!window->eventFilter(b[0], &press));
    QCOMPARE(open(b), (QList<bool>{false, false, false, true}));
    QVERIFY(!a[0]->isHidden());
}

void tst_qk5140d_navigation::openers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("setting");     // the reference source or the sine-out mode
    QTest::addColumn<QString>("focused");  // the field focused with its text selected; none: none
    QTest::addColumn<QString>("opened");   // the pop-up opened, the others closed; none: none, all kept

    QTest::newRow("frequency A, external") << "Frequency_Button" << 0 << 0 << "" << "";
    QTest::newRow("frequency A, internal")
        << "Frequency_Button" << 0 << 1 << "Internal_Frequency_Value_Edit" << "";
    QTest::newRow("frequency A, sweep") << "Frequency_Button" << 0 << 2 << "" << "Internal_SweeoFrequency_SubWidget";
    QTest::newRow("frequency B, internal")
        << "Frequency_Button_B" << 1 << 1 << "Internal_Frequency_Value_Edit_B" << "";
    QTest::newRow("frequency B, sweep")
        << "Frequency_Button_B" << 1 << 2 << "" << "Internal_SweeoFrequency_SubWidget_B";
    QTest::newRow("frequency B, channel A") << "Frequency_Button_B" << 1 << 3 << "" << "";
    QTest::newRow("sine out A, fix") << "Sineout_Button" << 0 << 0 << "FixSineout_Value_Edit" << "";
    QTest::newRow("sine out A, linear sweep") << "Sineout_Button" << 0 << 1 << "" << "Sineout_Sweep_SubWidget";
    QTest::newRow("sine out B, log sweep") << "Sineout_Button_B" << 1 << 2 << "" << "Sineout_Sweep_SubWidget_B";
    QTest::newRow("sine out B, fix") << "Sineout_Button_B" << 1 << 0 << "FixSineout_Value_Edit_B" << "";
    QTest::newRow("sine out A, beyond the modes") << "Sineout_Button" << 0 << 3 << "" << "";
    QTest::newRow("channel out A") << "Channel_Button" << 0 << 0 << "" << "CH_Out_SubWidget";
    QTest::newRow("channel out B") << "Channel_Button_B" << 1 << 0 << "" << "CH_Out_SubWidget_B";
    QTest::newRow("harmonics A") << "Harm_Button" << 0 << 0 << "" << "Demodulator_SubWidget";
    QTest::newRow("harmonics B") << "Harm_Button_B" << 1 << 0 << "" << "Demodulator_SubWidget_B";
}

// With every other pop-up of the channel open and the mouse over none: an opener either opens its
// pop-up and closes the others, or focuses its field (or does nothing) and leaves them open.
void tst_qk5140d_navigation::openers()
{
    QFETCH(QString, button);
    QFETCH(int, channel);
    QFETCH(int, setting);
    QFETCH(QString, focused);
    QFETCH(QString, opened);
    show_window(QSize(1350, 730));
    ui().Process_tabWidget->setCurrentIndex(channel);
    if (button.startsWith("Frequency"))
        window->apply_reference_source(channel, setting);
    window->parameters.sineout[std::size_t(channel)].mode = setting;
    const QList<QWidget *> panels = channel_popups(channel);
    const QList<QWidget *> others = channel_popups(1 - channel);
    for (QWidget *panel : panels)
        panel->setVisible(panel->objectName() != opened);
    for (const char *name : {"Internal_Frequency_Value_Edit", "FixSineout_Value_Edit"})
        required_child<QLineEdit>(window.get(), QLatin1String(name) + (channel ? "_B" : ""))->setText("1.000");
    QWidget *focused_before = window->focusWidget();

    required_child<QAbstractButton>(window.get(), button)->click();

    for (QWidget *panel : panels)
        QCOMPARE(!panel->isHidden(), opened.isEmpty() || panel->objectName() == opened);
    for (QWidget *panel : others)
        QVERIFY(panel->isHidden());
    if (focused.isEmpty()) {
        QCOMPARE(window->focusWidget(), focused_before);
        return;
    }
    auto *edit = required_child<QLineEdit>(window.get(), focused);
    QCOMPARE(window->focusWidget(), static_cast<QWidget *>(edit));
    QCOMPARE(edit->selectedText(), QString("1.000"));
}

// Expanded at start; a press on a handle is consumed and toggles the panel; right after a
// collapse the expand handle sits 66 above the middle, after the next resize 30. The handles' own
// hover selector is written with two colons.
void tst_qk5140d_navigation::tool_panel_collapses_and_expands()
{
    QVERIFY(!window->tool_panel.collapsed());
    check_tool_column_folding(window.get(), window->tool_panel, ui().ToolBar_widget, ui().Separate_widget, 66);
    check_tool_panel_hover(window->tool_panel.expand_button(), ui().ToolBar_widget);
    check_handle_hover_selector(window->tool_panel, "QPushButton::hover");
}

// At least 201 pixels stay below the pages, which are never lower than 363; the share kept is the
// dragged height's, so a resize may give less than 363, and never less than 0.
void tst_qk5140d_navigation::dragging_the_bar_sets_the_diagram_height()
{
    show_window(QSize(1350, 900));
    QWidget *bar = ui().Separate;
    QWidget *pages = ui().Process_tabWidget;
    QTRY_VERIFY(bar->isVisible());
    QCOMPARE(window->process_height_ratio, double(363.0f / 730.0f));
    QTRY_COMPARE(pages->minimumHeight(), int(900 * window->process_height_ratio));
    const int start = pages->minimumHeight();
    const auto drag_to = [&](int b) { return send_mouse(bar, QEvent::MouseMove, QPoint(10, b - pages->height())); };

    QVERIFY(drag_to(500));
    QCOMPARE(pages->minimumHeight(), start);

    QVERIFY(send_mouse(bar, QEvent::MouseButtonPress, QPoint(10, 2)));
    QVERIFY(drag_to(500));
    QCOMPARE(pages->minimumHeight(), 500);
    QCOMPARE(window->process_height_ratio, 500.0 / 900);
    // 200 pixels or fewer would stay below: nothing changes.
    for (int b : {700, 760}) {
        QVERIFY(drag_to(b));
        QCOMPARE(pages->minimumHeight(), 500);
        QCOMPARE(window->process_height_ratio, 500.0 / 900);
    }
    QVERIFY(drag_to(699));
    QCOMPARE(pages->minimumHeight(), 699);

    // Below 363: the floor, but the dragged share, which the next resize applies.
    QVERIFY(drag_to(300));
    QCOMPARE(pages->minimumHeight(), 363);
    QCOMPARE(window->process_height_ratio, 300.0 / 900);
    window->resize(1350, 1000);
    QTRY_COMPARE(pages->minimumHeight(), int(1000 * (300.0 / 900)));

    // Above the window's top: a negative share, which a resize never turns into a negative height.
    QVERIFY(drag_to(-400));
    QVERIFY(window->process_height_ratio < 0);
    window->resize(1350, 900);
    QTRY_COMPARE(window->height(), 900);
    QCOMPARE(pages->minimumHeight(), 0);
    QVERIFY(send_mouse(bar, QEvent::MouseButtonRelease, QPoint(10, 2)));
    QVERIFY(drag_to(600));
    QCOMPARE(pages->minimumHeight(), 0);
}

// The tiles wrap for the display area's width, and the monitor area takes the height they need.
void tst_qk5140d_navigation::resizing_lays_the_tiles_out_again()
{
    show_window(QSize(1900, 730));
    const int tiles = monitor_panels(*window->numeric_monitors).size();
    QVERIFY(tiles > 1);
    QTRY_COMPARE(monitor_positions(monitor_panels(*window->numeric_monitors)).last().y(),
                 monitor_positions(monitor_panels(*window->numeric_monitors)).first().y());
    QCOMPARE(ui().Monitor_Widget->minimumHeight(), window->monitor_min_height);

    window->resize(1350, 730);
    QTRY_VERIFY(monitor_positions(monitor_panels(*window->numeric_monitors)).last().y()
                > monitor_positions(monitor_panels(*window->numeric_monitors)).first().y());
    QCOMPARE(window->monitor_min_height, window->numeric_monitors->numeric_widget_min_height());
    QCOMPARE(ui().Monitor_Widget->minimumHeight(), window->monitor_min_height);
}

QTEST_MAIN(tst_qk5140d_navigation)
#include "tst_qk5140d_navigation.moc"
