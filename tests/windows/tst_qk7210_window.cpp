// The chopper window's frame: its state right after the set-up, the two tool pages, the
// collapsible tool bar and the bar that drags the top panel's height.
//
// The screenshot of the window goes to $KELVARA_TEST_OUTPUT_DIR, or to the working directory.

#include "chopper_qk7210.h"
#include "ui_Chopper_QK7210.h"

#include "form_checks.h"
#include "save_file.h"
#include "text_fit_check.h"
#include "tool_panel_checks.h"
#include "window_sim_fixture.h"

#include <QPushButton>
#include <QTabBar>
#include <QtTest>

#include <memory>

class tst_qk7210_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void state_right_after_construction();
    void tool_pages_data();
    void tool_pages();
    void tool_bar_handles_data();
    void tool_bar_handles();
    void handles_see_their_own_press();
    void dragging_the_bar_data();
    void dragging_the_bar();
    void screenshot();

private:
    Ui_Chopper_QK7210 &ui() { return *window->ui; }
    void show_window(const QSize &size);

    std::unique_ptr<Chopper_QK7210> window;
};

void tst_qk7210_window::initTestCase()
{
    init_window_test_resources();
}

void tst_qk7210_window::init()
{
    window = std::make_unique<Chopper_QK7210>(nullptr);
}

void tst_qk7210_window::cleanup()
{
    window.reset();
}

void tst_qk7210_window::show_window(const QSize &size)
{
    window->resize(size);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_COMPARE(window->size(), size);
}

void tst_qk7210_window::state_right_after_construction()
{
    QCOMPARE(window->objectName(), QString("Chopper_QK7210"));
    QCOMPARE(int(window->windowFlags()), int(Qt::Dialog | Qt::FramelessWindowHint));
    QVERIFY(window->styleSheet().contains("QComboBox"));
    QVERIFY(ui().ToolWidget->tabBar()->isHidden());
    QVERIFY(!window->tool_panel.collapsed());
    QCOMPARE(window->tool_panel.collapse_button()->parentWidget(), ui().Separate_widget);
    QVERIFY(window->tool_panel.expand_button()->isHidden());
    QCOMPARE(window->tool_panel.expand_button()->geometry(), QRect(1350 - 17, 730 / 2 - 30, 15, 60));
    QCOMPARE(ui().Frequency_progressBar->value(), 0);
    QVERIFY(window->save_file && window->save_file->parent() == window.get());
    QCOMPARE(window->process_height_ratio, double(363.0f / 730.0f));
}

void tst_qk7210_window::tool_pages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("configure_text");
    QTest::addColumn<QString>("configure_icon");
    QTest::addColumn<QString>("sample_text");
    QTest::addColumn<QString>("sample_icon");

    const QString icons = ":/LockIn/Icon/LockIn/";
    QTest::newRow("configure") << 0 << "&Configure" << icons + "Input_On.png" << "" << icons + "Set_off.png";
    QTest::newRow("sample") << 1 << "" << icons + "Input_off.png" << "&Sample" << icons + "Set_on.png";
}

// From the other page, then the page's button twice: the same looks each time. The chosen button
// has the lock-in looks with a bold caption; no width is set, the row shares the column.
void tst_qk7210_window::tool_pages()
{
    QFETCH(int, page);
    QFETCH(QString, configure_text);
    QFETCH(QString, configure_icon);
    QFETCH(QString, sample_text);
    QFETCH(QString, sample_icon);

    const QList<QPushButton *> buttons{ui().Configure_Button, ui().Sample_Button};
    const QString chosen = "QPushButton{background-color: rgb(250, 250, 250);color: rgb(84, 100, 120);"
                           "border-style:none;text-align : center;font-size:13px;font-weight:bold;"
                           "font-family:\"Microsoft New Tai Lue\";}";
    const QString other = "QPushButton{background-color: rgb(226, 226, 226);color: rgb(84, 100, 120);"
                          "border-style:none;text-align : center;}";
    buttons[1 - page]->click();
    for (int round = 0; round < 2; ++round) {
        buttons[page]->click();
        QCOMPARE(ui().ToolWidget->currentIndex(), page);
        QCOMPARE(ui().Configure_Button->text(), configure_text);
        QCOMPARE(ui().Sample_Button->text(), sample_text);
        QVERIFY(icon_shows(ui().Configure_Button->icon(), QIcon::Normal, QIcon::Off, configure_icon));
        QVERIFY(icon_shows(ui().Sample_Button->icon(), QIcon::Normal, QIcon::Off, sample_icon));
        for (int b = 0; b < 2; ++b)
            QCOMPARE(buttons[b]->styleSheet(), b == page ? chosen : other);
    }
}

void tst_qk7210_window::tool_bar_handles_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<bool>("resized");
    QTest::addColumn<int>("width");

    QTest::newRow("collapsed") << 1 << false << 2;
    QTest::newRow("collapsed, then resized") << 1 << true << 2;
    QTest::newRow("opened again") << 2 << false << 240;
    QTest::newRow("opened again, then resized") << 2 << true << 240;
}

// Each press on the visible handle toggles the column; the handle then shown sits where a resize
// puts it: the expand handle 17 from the right and 30 above the middle, the collapse handle 66
// above the bar's middle.
void tst_qk7210_window::tool_bar_handles()
{
    QFETCH(int, presses);
    QFETCH(bool, resized);
    QFETCH(int, width);

    show_window(QSize(1400, 900));
    check_tool_panel_hover(window->tool_panel.collapse_button(), ui().ToolBar_widget);
    for (int press = 0; press < presses; ++press) {
        QPushButton *shown = window->tool_panel.collapsed() ? window->tool_panel.expand_button()
                                                            : window->tool_panel.collapse_button();
        send_mouse(shown, QEvent::MouseButtonPress, QPoint(5, 5));
    }
    if (resized) {
        window->resize(1500, 1000);
        QTRY_COMPARE(window->size(), QSize(1500, 1000));
    }
    const bool collapsed = width == 2;
    QCOMPARE(window->tool_panel.collapsed(), collapsed);
    QCOMPARE(ui().ToolBar_widget->maximumWidth(), width);
    QCOMPARE(window->tool_panel.expand_button()->isHidden(), !collapsed);
    QCOMPARE(window->tool_panel.collapse_button()->isHidden(), collapsed);
    if (collapsed)
        QCOMPARE(window->tool_panel.expand_button()->geometry(),
                 QRect(window->width() - 17, window->height() / 2 - 30, 15, 60));
    else
        QCOMPARE(window->tool_panel.collapse_button()->geometry(),
                 QRect(0, ui().ToolBar_widget->height() / 2 - 66, 15, 60));
}

// The window's filter toggles the bar and passes the press on to the handle.
void tst_qk7210_window::handles_see_their_own_press()
{
    show_window(QSize(1350, 730));
    const auto collapsed = [this] { return window->tool_panel.collapsed(); };
    check_tool_panel_press(window->tool_panel.collapse_button(), collapsed, true);
    QVERIFY(collapsed());
    check_tool_panel_press(window->tool_panel.expand_button(), collapsed, true);
    QVERIFY(!collapsed());
}

void tst_qk7210_window::dragging_the_bar_data()
{
    QTest::addColumn<int>("dragged_height");   // the top panel's height the pointer asks for
    QTest::addColumn<int>("minimum");          // its minimum afterwards (0: unchanged)
    QTest::addColumn<double>("ratio");         // the share kept (0: unchanged)

    QTest::newRow("70 pixels left below: refused") << 730 - 70 << 0 << 0.0;
    QTest::newRow("71 pixels left below") << 730 - 71 << 659 << 659.0 / 730;
    QTest::newRow("above the floor") << 500 << 500 << 500.0 / 730;
    QTest::newRow("below the floor: the dragged share") << 300 << 363 << 300.0 / 730;
}

// A drag of the bar sets the top panel's minimum height by the chopper's limits; the next resize
// gives it its share of the new height.
void tst_qk7210_window::dragging_the_bar()
{
    QFETCH(int, dragged_height);
    QFETCH(int, minimum);
    QFETCH(double, ratio);

    show_window(QSize(1350, 730));
    QWidget *bar = ui().Separate;
    QWidget *panel = ui().Process_widget;
    const int minimum_before = panel->minimumHeight();
    const double ratio_before = window->process_height_ratio;

    send_mouse(bar, QEvent::MouseButtonPress, QPoint(10, 2));
    send_mouse(bar, QEvent::MouseMove, QPoint(10, dragged_height - panel->height()));
    send_mouse(bar, QEvent::MouseButtonRelease, QPoint(10, 2));
    QCOMPARE(panel->minimumHeight(), minimum ? minimum : minimum_before);
    const double kept = ratio != 0 ? ratio : ratio_before;
    QCOMPARE(window->process_height_ratio, kept);

    window->resize(1350, 1000);
    QTRY_COMPARE(panel->minimumHeight(), int(1000 * kept));
}

// The window with the console's look, for comparing by eye; every text fits.
void tst_qk7210_window::screenshot()
{
    const console_look look;
    show_window(QSize(1350, 730));
    check_texts_fit(*window);
    save_screenshot(*window, QStringLiteral("qk7210_window.png"));
}

QTEST_MAIN(tst_qk7210_window)
#include "tst_qk7210_window.moc"
