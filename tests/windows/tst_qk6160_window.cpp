// The QK6160 window object: its state right after construction, the tool bar's pages and
// handles, the divider, the channel-output pop-up, the numeric monitors (opening, closing,
// layout) and the charts (quantity, axis, zoom, overload label).

#include "lock_in_qk6160_window.h"
#include "ui_lock_in_qk6160_window.h"

#include "form_checks.h"
#include "kelvara_chart_axis_painter.h"
#include "save_file.h"
#include "text_fit_check.h"
#include "window_sim_fixture.h"

#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTabBar>
#include <QtTest>

#include <memory>

namespace {

// Whether the window's event filter consumes a mouse event for `watched`.
bool consumed(QObject *filter, QObject *watched, QEvent::Type type)
{
    // The event lives on the stack and is handed straight to eventFilter rather than posted, so no
    // widget receives it. The filter's return value is the whole answer: true means the window
    // swallowed the event for `watched`.
    QMouseEvent event(type, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    return filter->eventFilter(watched, &event);
}

// QIcon has no equality operator, so icons are compared by rendering both at the same 16x16 size
// and comparing the resulting images pixel for pixel.
QImage icon_image(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

// Finds the first top-level row whose text is `parent`. An empty `item` returns that top-level
// index itself; otherwise its direct children are searched for `item`. If several top-level rows
// share the text, the search goes on to the next one. An invalid index comes back when nothing
// matches, and callers check for that.
QModelIndex tree_index(const QAbstractItemModel *model, const QString &parent, const QString &item)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex top = model->index(row, 0);
        if (top.data().toString() != parent)
            continue;
        if (item.isEmpty())
            return top;
        for (int child = 0; child < model->rowCount(top); ++child) {
            const QModelIndex index = model->index(child, 0, top);
            if (index.data().toString() == item)
                return index;
        }
    }
    return {};
}

} // namespace

// Each test gets a fresh window from init() that is destroyed in cleanup(), so selections, panels
// and chart changes made by one test never carry into the next.
class tst_qk6160_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void state_right_after_construction();
    void measure_tree();
    void texts_fit();

    void tool_pages_data();
    void tool_pages();
    void demodulator_buttons_and_list_keep_in_step();
    void unwrapping_choice();

    void dragging_the_divider_data();
    void dragging_the_divider();
    void collapse_then_expand_restores_the_tool_bar();
    void a_press_outside_the_popup_closes_it();
    void diagram_buttons_open_lists_and_fields();

    void monitor_layout_data();
    void monitor_layout();
    void double_click_data();
    void double_click();
    void closing_one_of_two_panels_keeps_the_other();

    void chart_choice_data();
    void chart_choice();
    void zoom_buttons();
    void overload_label();

private:
    // Reaches into the window's generated form; valid only while `window` exists, between init()
    // and cleanup().
    Ui_lock_in_qk6160_window &ui() { return *window->ui; }
    void show_window(const QSize &size);
    // The node list excludes the anchor. A freshly built window has six nodes, and the list is
    // empty once every panel has been closed.
    QList<numeric_monitor_node *> monitors() const { return window->numeric_monitors->nodes(); }
    // Emits the tree view's doubleClicked signal for the row found by tree_index, as a user
    // double-click would, so whatever the window connected to it runs synchronously.
    void double_click_tree(const QString &parent, const QString &item);

    // The window is top-level, with no parent, and owned only by this pointer, so resetting it
    // deletes the whole widget tree.
    std::unique_ptr<lock_in_qk6160_window> window;
    // Read by the lambda installed in init() each time the window asks for the pointer position,
    // so a test can move the window's idea of the cursor without moving the real one.
    QPoint cursor;
};

void tst_qk6160_window::initTestCase()
{
    // Runs once before all tests; resources the window needs are loaded before the first window is
    // built in init().
    init_window_test_resources();
}

void tst_qk6160_window::init()
{
    window = std::make_unique<lock_in_qk6160_window>(nullptr);
    // The lambda captures `this` and reads `cursor` at call time, so later assignments take
    // effect. The window must not outlive the test object, which cleanup() guarantees.
    window->set_cursor_position_source([this] { return cursor; });
}

void tst_qk6160_window::cleanup()
{
    // Destroys the window before the next init() builds another, so two windows never coexist.
    window.reset();
}

void tst_qk6160_window::show_window(const QSize &size)
{
    // The resize comes before show, so the first layout and exposure already use the requested
    // size.
    window->resize(size);
    window->show();
    // A failure here marks the test failed, but QVERIFY only returns from this helper; the caller
    // keeps running.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_qk6160_window::double_click_tree(const QString &parent, const QString &item)
{
    const QModelIndex index = tree_index(ui().numeric_unit_tree_view->model(), parent, item);
    // Names the missing row in the failure message, for example "Demod 3/Basic Freq".
    QVERIFY2(index.isValid(), qPrintable(parent + "/" + item));
    // invokeMethod returns false if the tree view has no signal of that name, which fails the test
    // instead of silently doing nothing.
    QVERIFY(QMetaObject::invokeMethod(ui().numeric_unit_tree_view, "doubleClicked", Q_ARG(QModelIndex, index)));
}

void tst_qk6160_window::state_right_after_construction()
{
    // Demodulator 1 on both selectors.
    QVERIFY(ui().lock_in_channel_1_option_button->isChecked());
    // Only button 1 of the four exclusive channel buttons is checked.
    for (QPushButton *other : {ui().lock_in_channel_2_option_button, ui().lock_in_channel_3_option_button,
                               ui().lock_in_channel_4_option_button})
        QVERIFY(!other->isChecked());
    QCOMPARE(ui().demodulator_channel_combox_tab_a->currentIndex(), 0);
    // The selection is zero-based: button 1 and combo index 0 both correspond to
    // selected_demodulator 0.
    QCOMPARE(window->selected_demodulator, quint16(0));

    // Tool page 0 with its caption, the tool bar expanded, the tab bar hidden.
    QCOMPARE(ui().tool_bar_content_widget->currentIndex(), 0);
    QCOMPARE(ui().lock_in_tool_button->text(), QString("&Input"));
    QVERIFY(ui().tool_bar_content_widget->tabBar()->isHidden());
    QVERIFY(!window->panel_layout.tool_bar.collapsed());
    QVERIFY(window->panel_layout.tool_bar.expand_button()->isHidden());
    QVERIFY(!window->panel_layout.tool_bar.collapse_button()->isHidden());
    QCOMPARE(window->panel_layout.tool_bar.collapse_button()->parentWidget(), ui().tool_bar_gap_widget);
    // Compared exactly against the same double literal; the dragging test derives the initial
    // minimum height from this value.
    QCOMPARE(window->panel_layout.divider_ratio, 0.5424657464027405);
    QVERIFY(!window->panel_layout.divider.dragging);

    // The channel-output pop-up: its working size and place, hidden; AUX panels of source 0.
    QVERIFY(ui().ch_out_sub_widget_a->isHidden());
    // Equal minimum and maximum sizes make the pop-up a fixed 200x190 widget placed at 840,70.
    QCOMPARE(ui().ch_out_sub_widget_a->geometry(), QRect(840, 70, 200, 190));
    QCOMPARE(ui().ch_out_sub_widget_a->minimumSize(), ui().ch_out_sub_widget_a->maximumSize());
    QVERIFY(!ui().auxout_widget_tab_a->isHidden());
    QVERIFY(!ui().auxout_sub_widget_a->isHidden());
    QVERIFY(ui().offset_expand_widget_tab_a->isHidden());
    QVERIFY(ui().offset_expand_sub_widget_a->isHidden());

    // The window's own style sheet and the diagram's 21 shadows.
    QVERIFY(window->styleSheet().contains("QComboBox"));
    int shadows = 0;
    // findChildren is recursive, so the count covers every descendant of the diagram, not only its
    // direct children.
    for (QWidget *w : ui().lock_in_process_widget_top_a->findChildren<QWidget *>()) {
        if (const auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(w->graphicsEffect())) {
            ++shadows;
            QCOMPARE(shadow->offset(), QPointF(2, 2));
            QCOMPARE(shadow->color(), QColor(160, 160, 160));
            QCOMPARE(shadow->blurRadius(), 12.0);
        }
    }
    // Every counted shadow has passed the offset, colour and blur checks above, so 21 identical
    // shadows are expected.
    QCOMPARE(shadows, 21);

    // Six monitors: R, phase and frequency of demodulators 1 and 2, after the anchor.
    const numeric_monitor_node *anchor = window->numeric_monitors->anchor();
    // The anchor is the node before the first panel. It has index -1 and no panel, so it never
    // shows up on screen.
    QCOMPARE(anchor->index, -1);
    QCOMPARE(QPoint(anchor->x, anchor->y), QPoint(-255, 10));
    QVERIFY(!anchor->panel);
    QList<quint32> quantities;
    for (const numeric_monitor_node *node : monitors())
        quantities << node->quantity;
    // The order is the list order, which is also the order the panels are laid out in.
    QCOMPARE(quantities, (QList<quint32>{0, 24, 48, 1, 25, 49}));
    // Indices run 0 to 5 over the six nodes, so the tail carries 5.
    QCOMPARE(window->numeric_monitors->tail()->index, 5);

    // Chart A on Demod 1 R in volts, chart B on Demod 1 Xita in degrees, both vertical zoom,
    // empty histories.
    QCOMPARE(window->chart_trace_a.record.wave_class, quint32(0));
    QCOMPARE(window->chart_trace_b.record.wave_class, quint32(24));
    QCOMPARE(tick_label_unit(window->chart_trace_a.graph()->valueAxis()), QString("V"));
    QCOMPARE(tick_label_unit(window->chart_trace_b.graph()->valueAxis()), QString("°"));
    for (const trace_chart *chart : {&window->chart_trace_a, &window->chart_trace_b}) {
        // Both charts start in vertical-zoom mode, chart_range_value_axis, with a zero sample key.
        QCOMPARE(chart->record.range_mode, quint32(chart_range_value_axis));
        QCOMPARE(chart->record.sample_key, 0.0);
        // Every history slot is empty, which is why both overload lamps below are expected to be
        // hidden.
        for (const QVector<double> &slot : chart->history.sample_slots)
            QVERIFY(slot.isEmpty());
    }
    // The empty charts are within range: both lamps are off.
    QVERIFY(ui().chart_range_overload_state_label_a->isHidden());
    QVERIFY(ui().chart_range_overload_state_label_b->isHidden());

    // Nothing else remembered yet.
    QCOMPARE(window->phase_unwrapping, quint16(0));
    QCOMPARE(window->selected_sine_output, quint16(0));
    QCOMPARE(window->data_record.interval.decimation, 100);
    QVERIFY(window->data_record.save_file && !window->data_record.save_file->parent());
    // Recording is off until started, although the save-file object already exists.
    QVERIFY(!window->data_record.file->is_recording());
}

void tst_qk6160_window::measure_tree()
{
    const QAbstractItemModel *model = ui().numeric_unit_tree_view->model();
    QVERIFY(model);
    // The tree view parents the model, so the model's lifetime follows the view's.
    QCOMPARE(model->parent(), ui().numeric_unit_tree_view);
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data().toString();
    QCOMPARE(rows, (QStringList{"Demod 1", "Demod 2", "Demod 3", "Demod 4", "ADC"}));
    // Builds the child captions of one top-level row, adding markers for a top-level icon or a
    // child without one. The expected lists contain no markers, so every child has an icon and no
    // top-level row does.
    const auto children = [&](int row) {
        QStringList texts;
        const QModelIndex top = model->index(row, 0);
        if (!top.data(Qt::DecorationRole).value<QIcon>().isNull())
            texts << "(top-level icon)";
        for (int child = 0; child < model->rowCount(top); ++child) {
            const QModelIndex index = model->index(child, 0, top);
            texts << index.data().toString();
            if (index.data(Qt::DecorationRole).value<QIcon>().isNull())
                texts.last() += " (no icon)";
        }
        return texts;
    };
    // Only demodulators 1 and 2, rows 0 and 1, carry the sixth "X Noise" entry.
    const QStringList with_noise{"X", "Y", "R", "Xita", "Basic Freq", "X Noise"};
    const QStringList without{"X", "Y", "R", "Xita", "Basic Freq"};
    QCOMPARE(children(0), with_noise);
    QCOMPARE(children(1), with_noise);
    QCOMPARE(children(2), without);
    QCOMPARE(children(3), without);
    QCOMPARE(children(4), (QStringList{"AUXIN 1 ADC", "AUXIN 2 ADC", "AUXIN 3 ADC", "AUXIN 4 ADC", "SIGIN 1 ADC",
                                       "SIGIN 1 LF ADC", "SIGIN 2 ADC", "SIGIN 2 LF ADC"}));
    // A 40x40 icon size, no editing and a hidden header together make the tree a plain pick list.
    QCOMPARE(ui().numeric_unit_tree_view->iconSize(), QSize(40, 40));
    QCOMPARE(ui().numeric_unit_tree_view->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(ui().numeric_unit_tree_view->isHeaderHidden());
}

// The constructed window at its smallest size, with every pop-up and alternative panel shown.
void tst_qk6160_window::texts_fit()
{
    // Kept alive for the whole test, around the window built on the next line.
    const console_look look;
    // Replaces the window made in init(); the assignment destroys the old one. This new window
    // gets no cursor-position source.
    window = std::make_unique<lock_in_qk6160_window>(nullptr);
    show_window(QSize(1350, 730));
    check_design_font_in_use(*window);
    // The static_cast gives the braced list a common element type, QWidget *, for two different
    // widget classes.
    for (QWidget *hidden : {static_cast<QWidget *>(ui().ch_out_sub_widget_a), ui().offset_expand_widget_tab_a})
        hidden->show();
    // Page 1 is the numeric view. The QTRY waits until layout has widened the tree label past 200
    // pixels, so the fit check sees final sizes.
    ui().display_option->setCurrentIndex(1);
    QTRY_VERIFY(ui().numeric_tree_view_label->width() > 200);
    check_texts_fit(*window);
    // One screenshot is taken for each display page, numeric first and then page 0.
    save_screenshot(*window, QStringLiteral("qk6160_numeric.png"));
    ui().display_option->setCurrentIndex(0);
    save_screenshot(*window, QStringLiteral("qk6160_panel.png"));
}

void tst_qk6160_window::tool_pages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("icon");
    // Separator numbers run from 1 to 4, each sitting between two neighbouring page buttons.
    QTest::addColumn<QList<int>>("hidden_separators");

    // The separators touching the current button are hidden. End pages hide one separator; the
    // others hide two, for example page 2 hides 2 and 3.
    QTest::newRow("input") << 0 << "&Input" << ":/LockIn/Icon/LockIn/Input_On.png" << QList<int>{1};
    QTest::newRow("frequency") << 1 << "&Frequency" << ":/LockIn/Icon/LockIn/Wave_on.png" << QList<int>{1, 2};
    QTest::newRow("output") << 2 << "&Output" << ":/LockIn/Icon/LockIn/Output_On.png" << QList<int>{2, 3};
    QTest::newRow("demodulator") << 3 << "&Demodulator" << ":/LockIn/Icon/LockIn/Demodulator_On.png"
                                 << QList<int>{3, 4};
    QTest::newRow("sample") << 4 << "&Sample" << ":/LockIn/Icon/LockIn/Set_on.png" << QList<int>{4};
}

void tst_qk6160_window::tool_pages()
{
    QFETCH(int, page);
    QFETCH(QString, caption);
    QFETCH(QString, icon);
    QFETCH(QList<int>, hidden_separators);

    show_window(QSize(1350, 730));
    const QList<QPushButton *> buttons{ui().lock_in_tool_button, ui().reference_tool_button, ui().output_tool_button,
                                       ui().demodulator_tool_button, ui().sample_tool_button};
    const QStringList off_icons{":/LockIn/Icon/LockIn/Input_off.png", ":/LockIn/Icon/LockIn/Wave_off.png",
                                ":/LockIn/Icon/LockIn/Output_Off.png", ":/LockIn/Icon/LockIn/Demodulator_Off.png",
                                ":/LockIn/Icon/LockIn/Set_off.png"};
    // Start from another page, then click the page's own button.
    QTest::mouseClick(buttons[(page + 2) % 5], Qt::LeftButton);
    QTest::mouseClick(buttons[page], Qt::LeftButton);

    QCOMPARE(ui().tool_bar_content_widget->currentIndex(), page);
    for (int b = 0; b < buttons.size(); ++b) {
        if (b == page) {
            QCOMPARE(buttons[b]->text(), caption);
            // The active button shows its caption with the "on" icon. Inactive buttons lose their
            // caption and use the matching "off" icon from off_icons.
            QCOMPARE(icon_image(buttons[b]->icon()), icon_image(QIcon(icon)));
            QVERIFY(buttons[b]->styleSheet().contains("background-color: rgb(250, 250, 250)"));
            // Adjacent string literals concatenate, so this checks one contiguous run of the
            // active button's style sheet.
            QVERIFY(buttons[b]->styleSheet().contains("width:130px;font-size:13px;font-weight:700px;"
                                                      "font-family:\"Microsoft New Tai Lue\";"));
        } else {
            QVERIFY(buttons[b]->text().isEmpty());
            QCOMPARE(icon_image(buttons[b]->icon()), icon_image(QIcon(off_icons[b])));
            // Inactive buttons have exactly this style sheet, not merely one containing it, which
            // also proves the active button's style was removed from them.
            QCOMPARE(buttons[b]->styleSheet(),
                     QString("QPushButton{background-color: rgb(226, 226, 226);color: rgb(84, 100, 120);"
                             "border-style:none;text-align : center;width:30px;}"));
        }
    }
    const QList<QFrame *> separators{ui().tool_bar_separator_1, ui().tool_bar_separator_2, ui().tool_bar_separator_3,
                                     ui().tool_bar_separator_4};
    // Separator s is hidden exactly when s appears in the row's list, so shown separators are
    // checked too.
    for (int s = 1; s <= 4; ++s)
        QCOMPARE(separators[s - 1]->isHidden(), hidden_separators.contains(s));
}

void tst_qk6160_window::demodulator_buttons_and_list_keep_in_step()
{
    show_window(QSize(1350, 730));
    // Button 3 maps to selected_demodulator 2 and combo index 2, because both are zero-based.
    QTest::mouseClick(ui().lock_in_channel_3_option_button, Qt::LeftButton);
    QCOMPARE(window->selected_demodulator, quint16(2));
    QCOMPARE(ui().demodulator_channel_combox_tab_a->currentIndex(), 2);
    QVERIFY(ui().lock_in_channel_3_option_button->isChecked());
    QVERIFY(!ui().lock_in_channel_1_option_button->isChecked());

    // Clicking the checked button again keeps it checked and selects it again.
    QTest::mouseClick(ui().lock_in_channel_3_option_button, Qt::LeftButton);
    QVERIFY(ui().lock_in_channel_3_option_button->isChecked());
    QCOMPARE(window->selected_demodulator, quint16(2));

    // A programmatic combo change goes through the same signal path, so the buttons follow the
    // list in the other direction as well.
    ui().demodulator_channel_combox_tab_a->setCurrentIndex(3);
    QCOMPARE(window->selected_demodulator, quint16(3));
    QVERIFY(ui().lock_in_channel_4_option_button->isChecked());
    QVERIFY(!ui().lock_in_channel_3_option_button->isChecked());

    // A click from anything but the four buttons changes nothing.
    QMetaObject::invokeMethod(window.get(), "function_tab_button_handle_slot", Q_ARG(bool, true));
    QCOMPARE(window->selected_demodulator, quint16(3));
}

void tst_qk6160_window::unwrapping_choice()
{
    // No show is needed: the combo index maps straight onto phase_unwrapping through its signal.
    ui().unwrapp_combox_tab_a->setCurrentIndex(1);
    QCOMPARE(window->phase_unwrapping, quint16(1));
    ui().unwrapp_combox_tab_a->setCurrentIndex(0);
    QCOMPARE(window->phase_unwrapping, quint16(0));
}

void tst_qk6160_window::dragging_the_divider_data()
{
    // The value is the block-diagram height the pointer is asking for.
    QTest::addColumn<int>("height");           // the block diagram's height the pointer asks for
    QTest::addColumn<bool>("taken");
    // The expected minimum height when the move is taken; it is 0 and unused otherwise.
    QTest::addColumn<int>("minimum_height");   // when taken

    // Window 900 high: at least 201 must stay below; 396 is the lowest minimum height.
    QTest::newRow("lower") << 500 << true << 500;
    QTest::newRow("exactly 201 left") << 699 << true << 699;
    QTest::newRow("200 left") << 700 << false << 0;
    QTest::newRow("far below") << 2000 << false << 0;
    QTest::newRow("395 keeps 396") << 395 << true << 396;
    QTest::newRow("100 keeps 396") << 100 << true << 396;
}

void tst_qk6160_window::dragging_the_divider()
{
    QFETCH(int, height);
    QFETCH(bool, taken);
    QFETCH(int, minimum_height);

    show_window(QSize(1400, 900));
    QWidget *divider = ui().separate;
    QWidget *diagram = ui().lock_in_process_widget_tab;
    const int before = diagram->minimumHeight();
    // The starting minimum is int(900 * 0.54246...), which is 488.
    QCOMPARE(before, int(900 * 0.5424657464027405));

    // A move without a press is consumed and changes nothing.
    QVERIFY(consumed(window.get(), divider, QEvent::MouseMove));
    QCOMPARE(diagram->minimumHeight(), before);

    send_mouse(divider, QEvent::MouseButtonPress, QPoint(10, 2));
    QVERIFY(window->panel_layout.divider.dragging);
    // The y is measured from the diagram's current height, so the row's height value is what the
    // drag asks for.
    send_mouse(divider, QEvent::MouseMove, QPoint(10, height - diagram->height()));
    if (taken) {
        QCOMPARE(diagram->minimumHeight(), minimum_height);
        // The ratio keeps the asked-for height even when clamped. For example, row "395 keeps 396"
        // stores 395/900 while the minimum height is 396.
        QCOMPARE(window->panel_layout.divider_ratio, double(height) / 900);
    } else {
        QCOMPARE(diagram->minimumHeight(), before);
        // A rejected move leaves the stored ratio untouched.
        QCOMPARE(window->panel_layout.divider_ratio, 0.5424657464027405);
    }
    // Releasing ends the drag, so later moves are ignored again.
    send_mouse(divider, QEvent::MouseButtonRelease, QPoint(10, 2));
    QVERIFY(!window->panel_layout.divider.dragging);

    // The next resize applies the stored share.
    const double ratio = window->panel_layout.divider_ratio;
    window->resize(1400, 1000);
    // The new minimum is the stored ratio times the new height; for row "lower" that is
    // int(500/900 * 1000) = 555. QTRY allows for the layout settling after the resize.
    QTRY_COMPARE(diagram->minimumHeight(), int(ratio * 1000));
}

void tst_qk6160_window::collapse_then_expand_restores_the_tool_bar()
{
    show_window(QSize(1400, 900));
    QPushButton *collapse = window->panel_layout.tool_bar.collapse_button();
    QPushButton *expand = window->panel_layout.tool_bar.expand_button();
    const QRect collapse_place = collapse->geometry();
    // The collapse handle is 15x60 at x 0, with its top 66 pixels above half the tool-bar menu's
    // height.
    QCOMPARE(collapse_place, QRect(0, ui().tool_bar_menu->height() / 2 - 66, 15, 60));

    QEvent hover_enter(QEvent::HoverEnter);
    // Hover events are not consumed; they only switch the tool-bar menu's left border between
    // green and grey.
    QVERIFY(!window->eventFilter(collapse, &hover_enter));
    QVERIFY(ui().tool_bar_menu->styleSheet().contains("border-left:2px solid rgb(3, 183, 83)"));
    QEvent hover_leave(QEvent::HoverLeave);
    QVERIFY(!window->eventFilter(collapse, &hover_leave));
    QVERIFY(ui().tool_bar_menu->styleSheet().contains("border-left:2px solid rgb(226, 226, 226)"));

    // The press is consumed: the handle never sees it, so it is not pressed.
    QSignalSpy collapse_clicks(collapse, &QPushButton::pressed);
    send_mouse(collapse, QEvent::MouseButtonPress, QPoint(5, 5));
    QCOMPARE(collapse_clicks.size(), 0);
    QVERIFY(window->panel_layout.tool_bar.collapsed());
    // Collapsed, the menu shrinks to 2 pixels; QTRY waits for the width to settle.
    QTRY_COMPARE(ui().tool_bar_menu->width(), 2);
    QVERIFY(collapse->isHidden());
    QVERIFY(!expand->isHidden());
    // Right after the collapse the expand handle sits 66 above the middle; a resize puts it 30
    // above.
    QCOMPARE(expand->geometry(), QRect(1400 - 17, 900 / 2 - 66, 15, 60));
    window->resize(1400, 800);
    QTRY_COMPARE(expand->geometry(), QRect(1400 - 17, 800 / 2 - 30, 15, 60));

    QSignalSpy expand_clicks(expand, &QPushButton::pressed);
    send_mouse(expand, QEvent::MouseButtonPress, QPoint(5, 5));
    QCOMPARE(expand_clicks.size(), 0);
    QVERIFY(!window->panel_layout.tool_bar.collapsed());
    // Expanding restores the 240-pixel width that the monitor layout also subtracts from the
    // window.
    QTRY_COMPARE(ui().tool_bar_menu->width(), 240);
    QVERIFY(!collapse->isHidden());
    QVERIFY(expand->isHidden());
    // After expanding, the collapse handle is back in its original place, tied again to the menu's
    // height.
    QCOMPARE(collapse->geometry(), QRect(0, ui().tool_bar_menu->height() / 2 - 66, 15, 60));
}

void tst_qk6160_window::a_press_outside_the_popup_closes_it()
{
    show_window(QSize(1350, 730));
    // Clicking the channel button opens the hidden pop-up.
    QTest::mouseClick(ui().channel_button_a, Qt::LeftButton);
    QVERIFY(!ui().ch_out_sub_widget_a->isHidden());

    // The fake cursor and the event position point to the same spot inside the pop-up, so the
    // press counts as inside and the pop-up stays open.
    cursor = ui().ch_out_sub_widget_a->mapToGlobal(QPoint(10, 10));
    send_mouse(window.get(), QEvent::MouseButtonPress, window->mapFromGlobal(cursor));
    QVERIFY(!ui().ch_out_sub_widget_a->isHidden());

    // Window point 5,5 is outside the pop-up's 840,70 geometry, so this press closes it.
    cursor = window->mapToGlobal(QPoint(5, 5));
    send_mouse(window.get(), QEvent::MouseButtonPress, QPoint(5, 5));
    QVERIFY(ui().ch_out_sub_widget_a->isHidden());

    // The channel button toggles it.
    QTest::mouseClick(ui().channel_button_a, Qt::LeftButton);
    QTest::mouseClick(ui().channel_button_a, Qt::LeftButton);
    QVERIFY(ui().ch_out_sub_widget_a->isHidden());
}

void tst_qk6160_window::diagram_buttons_open_lists_and_fields()
{
    show_window(QSize(1350, 730));
    QTest::mouseClick(ui().time_constant_button_a, Qt::LeftButton);
    // The button focuses the time-constant field and selects all of its text, so typing replaces
    // the value.
    QTRY_VERIFY(ui().time_constant_value_a->hasFocus());
    QCOMPARE(ui().time_constant_value_a->selectedText(), ui().time_constant_value_a->text());

    QTest::mouseClick(ui().coupling_button_a, Qt::LeftButton);
    // The coupling button opens its list. hidePopup closes it so the next step starts with no list
    // open.
    QTRY_VERIFY(ui().coupling_combobox_a->view()->isVisible());
    ui().coupling_combobox_a->hidePopup();

    // The frequency block by the reference source: the field (internal), the reference input
    // list (external), nothing (PLL only).
    window->remembered.reference_source[0] = 1;
    window->show_reference_source(1);
    QTest::mouseClick(ui().frequency_button_a, Qt::LeftButton);
    QTRY_VERIFY(ui().internal_frequency_value_a->hasFocus());
    QVERIFY(!ui().ref_in_select_combobox_a->view()->isVisible());

    // Source 0 opens the reference-input list instead of focusing the field.
    window->remembered.reference_source[0] = 0;
    QTest::mouseClick(ui().frequency_button_a, Qt::LeftButton);
    QTRY_VERIFY(ui().ref_in_select_combobox_a->view()->isVisible());
    ui().ref_in_select_combobox_a->hidePopup();
    // QTRY waits for the list to close, so its visibility cannot leak into the source-2 step.
    QTRY_VERIFY(!ui().ref_in_select_combobox_a->view()->isVisible());

    window->remembered.reference_source[0] = 2;
    // Focus is cleared first, so for source 2 the lack of focus afterwards shows the click did
    // nothing.
    ui().internal_frequency_value_a->clearFocus();
    QTest::mouseClick(ui().frequency_button_a, Qt::LeftButton);
    QVERIFY(!ui().internal_frequency_value_a->hasFocus());
    QVERIFY(!ui().ref_in_select_combobox_a->view()->isVisible());
}

void tst_qk6160_window::monitor_layout_data()
{
    QTest::addColumn<int>("window_width");
    QTest::addColumn<QList<QPoint>>("panels");
    QTest::addColumn<QPoint>("marker");
    // A value of -1 skips the minimum-height check.
    QTest::addColumn<int>("minimum_height");   // -1: not checked

    // The display area is the window less the 240-pixel tool bar.
    QTest::newRow("1110: three a row") << 1350
                                       << QList<QPoint>{{25, 10}, {305, 10}, {585, 10}, {25, 130}, {305, 130},
                                                        {585, 130}}
                                       << QPoint(25, 250) << 360;
    // A 1400 area takes four per row, so the sixth panel ends at 305,130 and the marker takes the
    // next slot, 585,130.
    QTest::newRow("1400: four a row") << 1640
                                      << QList<QPoint>{{25, 10}, {305, 10}, {585, 10}, {865, 10}, {25, 130},
                                                       {305, 130}}
                                      << QPoint(585, 130) << -1;
}

void tst_qk6160_window::monitor_layout()
{
    QFETCH(int, window_width);
    QFETCH(QList<QPoint>, panels);
    QFETCH(QPoint, marker);
    QFETCH(int, minimum_height);

    show_window(QSize(window_width, 730));
    // The display area is the window width less the 240-pixel tool bar.
    QCOMPARE(ui().display_option->width(), window_width - 240);
    // The monitor area's own grid may place the (transparent) end marker again once it is laid
    // out, so the rule is checked right after the window lays the panels out.
    window->lay_out_numeric_monitors();
    QList<QPoint> placed;
    for (const numeric_monitor_node *node : monitors()) {
        placed << node->panel->pos();
        // Each panel sits where its node records, so node x/y and the widget position agree.
        QCOMPARE(node->panel->pos(), QPoint(node->x, node->y));
    }
    QCOMPARE(placed, panels);
    QCOMPARE(ui().numeric_new->pos(), marker);
    if (minimum_height >= 0)
        QCOMPARE(ui().numeric_monitor->minimumHeight(), minimum_height);

    if (window_width == 1350) {
        // A seventh panel starts the third row; the marker follows it, the height stays.
        double_click_tree("Demod 1", "X");
        QCOMPARE(monitors().size(), 7);
        QCOMPARE(monitors().last()->panel->pos(), QPoint(25, 250));
        QCOMPARE(ui().numeric_new->pos(), QPoint(305, 250));
        QCOMPARE(ui().numeric_monitor->minimumHeight(), 360);
    }
}

void tst_qk6160_window::double_click_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("item");
    // A value of -1 means the double click must open nothing.
    QTest::addColumn<int>("quantity");   // -1: nothing opens
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("symbol");

    QTest::newRow("X Noise of Demod 2") << "Demod 2" << "X Noise" << 33 << "DEMOD 2" << "XN=";
    QTest::newRow("AUXIN 3 ADC") << "ADC" << "AUXIN 3 ADC" << 97 << "AUX 3" << "ADC=";
    QTest::newRow("SIGIN 2 LF ADC") << "ADC" << "SIGIN 2 LF ADC" << 93 << "SIGIN 2 LF ADC" << "V=";
    QTest::newRow("SIGIN 1 ADC") << "ADC" << "SIGIN 1 ADC" << 55 << "SIGIN 1 ADC" << "V=";
    QTest::newRow("Xita of Demod 4") << "Demod 4" << "Xita" << 27 << "DEMOD 4" << "θ=";
    QTest::newRow("Basic Freq of Demod 3") << "Demod 3" << "Basic Freq" << 50 << "DEMOD 3" << "F=";
    QTest::newRow("Y of Demod 1") << "Demod 1" << "Y" << 16 << "DEMOD 1" << "Y=";
    // Double-clicking a top-level row, even one of the demodulators, adds no panel.
    QTest::newRow("top-level row") << "Demod 3" << "" << -1 << "" << "";
    QTest::newRow("converter row") << "ADC" << "" << -1 << "" << "";
}

void tst_qk6160_window::double_click()
{
    QFETCH(QString, parent);
    QFETCH(QString, item);
    QFETCH(int, quantity);
    QFETCH(QString, title);
    QFETCH(QString, symbol);

    double_click_tree(parent, item);
    // The six panels from construction remain, and nothing is appended.
    if (quantity < 0) {
        QCOMPARE(monitors().size(), 6);
        return;
    }
    QCOMPARE(monitors().size(), 7);
    const numeric_monitor_node *node = monitors().last();
    QCOMPARE(node->quantity, quint32(quantity));
    // The new node continues the numbering after 0 to 5.
    QCOMPARE(node->index, 6);
    QCOMPARE(node->title->text(), title);
    QCOMPARE(node->symbol->text(), symbol);
    // New panels are parented to the monitor area, so they are laid out and deleted with it.
    QCOMPARE(node->panel->parentWidget(), ui().numeric_monitor);
}

void tst_qk6160_window::closing_one_of_two_panels_keeps_the_other()
{
    show_window(QSize(1350, 730));
    // The same entry can be opened twice; each double click appends another panel, giving 8.
    double_click_tree("Demod 1", "R");
    double_click_tree("Demod 1", "R");
    QCOMPARE(monitors().size(), 8);
    numeric_monitor_node *first_r = monitors().at(6);
    // The QPointer turns null once the widget is deleted, so the test can detect the deletion.
    QPointer<QWidget> closed_panel = first_r->panel;
    const QPoint first_place = closed_panel->pos();

    ui().display_option->setCurrentIndex(1);
    QTest::mouseClick(first_r->close, Qt::LeftButton);
    // QTRY waits, since the panel need not be gone immediately after the click.
    QTRY_VERIFY(closed_panel.isNull());

    QCOMPARE(monitors().size(), 7);
    const numeric_monitor_node *other = monitors().last();
    // The remaining panel is the second R, quantity 0. It is renumbered to 6 and moved into the
    // first one's place.
    QCOMPARE(other->quantity, quint32(0));
    QCOMPARE(other->index, 6);
    QCOMPARE(other->panel->pos(), first_place);

    // Closing every panel leaves the anchor; the marker and height stay where the last close
    // put them.
    while (monitors().size() > 1)
        QMetaObject::invokeMethod(monitors().last()->close, "clicked");
    const QPoint marker = ui().numeric_new->pos();
    const int height = ui().numeric_monitor->minimumHeight();
    QMetaObject::invokeMethod(monitors().last()->close, "clicked");
    // After the last close, only the anchor is left, as both head and tail, with nothing after it.
    QCOMPARE(window->numeric_monitors->tail(), window->numeric_monitors->anchor());
    QCOMPARE(window->numeric_monitors->tail()->next, nullptr);
    // The marker and height keep the values from the previous close instead of being recomputed
    // for an empty area.
    QCOMPARE(ui().numeric_new->pos(), marker);
    QCOMPARE(ui().numeric_monitor->minimumHeight(), height);
}

void tst_qk6160_window::chart_choice_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("quantity");
    // The slot is the index into the history's sample_slots that holds the chosen quantity's
    // values.
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("unit");       // empty: as before
    // NaN means the axis range is expected to stay as it was.
    QTest::addColumn<double>("lower");       // NaN: as before
    QTest::addColumn<double>("upper");

    // NaN never compares equal, so chart_choice tests it with qIsNaN instead of comparing.
    const double kept = qQNaN();
    QTest::newRow("SIGIN 1 LF ADC") << "SIGIN 1 LF ADC" << 56 << 94 << "V" << -1.0 << 1.0;
    QTest::newRow("SIGIN 1 ADC") << "SIGIN 1 ADC" << 55 << 92 << "V" << -1.0 << 1.0;
    QTest::newRow("Demod 3 Basic Freq") << "Demod 3 Basic Freq" << 50 << 82 << "Hz" << 1e-7 << 4e8;
    QTest::newRow("Demod 1 X Noise") << "Demod 1 X Noise" << 32 << 64 << "V/√Hz" << kept << kept;
    QTest::newRow("Demod 2 Xita") << "Demod 2 Xita" << 25 << 49 << "°" << -200.0 << 200.0;
    QTest::newRow("SIGIN 2 ADC") << "SIGIN 2 ADC" << 92 << 93 << "V" << -1.0 << 1.0;
    QTest::newRow("Demod 4 X") << "Demod 4 X" << 11 << 19 << "V" << -1.0 << 1.0;
    QTest::newRow("Demod 2 Y") << "Demod 2 Y" << 17 << 33 << "V" << -1.0 << 1.0;
    QTest::newRow("Demod 1 R") << "Demod 1 R" << 0 << 0 << "V" << -1.0 << 1.0;
    QTest::newRow("AUXIN 4 ADC") << "AUXIN 4 ADC" << 98 << 91 << "V" << -1.0 << 1.0;
}

void tst_qk6160_window::chart_choice()
{
    QFETCH(QString, item);
    QFETCH(int, quantity);
    QFETCH(int, slot);
    QFETCH(QString, unit);
    QFETCH(double, lower);
    QFETCH(double, upper);

    // Chart B starts on Xita: give its axis something to keep, and its history samples.
    trace_chart &chart = window->chart_trace_b;
    // The -7..7 range marks "unchanged"; only the X Noise row expects to keep it.
    chart.graph()->valueAxis()->setRange(-7, 7);
    // Three keys plus three values in the quantity's own slot. After the switch the graph must
    // show exactly three points, for example key 3 paired with 0.125.
    chart.history.sample_slots[chart_key_slot] = {1, 2, 3};
    chart.history.sample_slots[std::size_t(slot)] = {0.5, 0.25, 0.125};

    QComboBox *list = ui().chart_display_wave_class_combobox_b;
    // findText matches the display text; an absent entry gives -1 and fails the test.
    const int index = list->findText(item);
    QVERIFY(index >= 0);
    // Changing the index fires the list's signal, which switches chart B to the new quantity.
    list->setCurrentIndex(index);

    QCOMPARE(chart.record.wave_class, quint32(quantity));
    QCOMPARE(chart.graph()->dataCount(), 3);
    QCOMPARE(chart.graph()->data()->at(2)->value, 0.125);
    QCOMPARE(tick_label_unit(chart.graph()->valueAxis()), unit);
    const QCPRange range = chart.graph()->valueAxis()->range();
    if (qIsNaN(lower)) {
        QCOMPARE(range, QCPRange(-7, 7));
    } else {
        QCOMPARE(range.lower, lower);
        QCOMPARE(range.upper, upper);
    }
    // Chart A is untouched.
    QCOMPARE(window->chart_trace_a.record.wave_class, quint32(0));
}

void tst_qk6160_window::zoom_buttons()
{
    // In automatic mode the auto icon is on, the vertical icon off and the chart has no
    // interactions. In vertical mode the opposite holds, and dragging or zooming is allowed, with
    // the value axis as the vertical drag axis.
    const auto check = [](const trace_chart &chart, quint32 mode) {
        QCOMPARE(chart.record.range_mode, mode);
        const bool automatic = mode == chart_range_automatic;
        QCOMPARE(icon_image(chart.vertical_button->icon()), icon_image(QIcon(vertical_zoom_icon_path(!automatic))));
        QCOMPARE(icon_image(chart.auto_button->icon()), icon_image(QIcon(automatic_range_icon_path(automatic))));
        QCOMPARE(chart.record.chart->interactions(),
                 automatic ? QCP::Interactions() : QCP::Interactions(QCP::iRangeDrag | QCP::iRangeZoom));
        if (!automatic)
            QCOMPARE(chart.record.chart->axisRect()->rangeDragAxes(Qt::Vertical).value(0),
                     chart.graph()->valueAxis());
    };
    check(window->chart_trace_a, chart_range_value_axis);
    QTest::mouseClick(ui().chart_auto_button_a, Qt::LeftButton);
    check(window->chart_trace_a, chart_range_automatic);
    check(window->chart_trace_b, chart_range_value_axis);
    // A second click on auto keeps automatic mode; the button selects rather than toggles.
    QTest::mouseClick(ui().chart_auto_button_a, Qt::LeftButton);
    check(window->chart_trace_a, chart_range_automatic);
    QTest::mouseClick(ui().chart_vertical_button_a, Qt::LeftButton);
    check(window->chart_trace_a, chart_range_value_axis);
    // Chart B changes mode independently of chart A.
    QTest::mouseClick(ui().chart_auto_button_b, Qt::LeftButton);
    check(window->chart_trace_b, chart_range_automatic);
    QTest::mouseClick(ui().chart_vertical_button_b, Qt::LeftButton);
    check(window->chart_trace_b, chart_range_value_axis);
}

void tst_qk6160_window::overload_label()
{
    show_window(QSize(1350, 730));
    QLabel *label = ui().chart_range_overload_state_label_a;
    // Starting hidden means the first emit must be what shows the label.
    label->hide();
    // The signal carries the label itself, so one signal can drive either chart's lamp. Repeating
    // the same state leaves the label as it is.
    emit window->send_chart_range_overload_signal(true, label);
    QVERIFY(!label->isHidden());
    emit window->send_chart_range_overload_signal(true, label);
    QVERIFY(!label->isHidden());
    emit window->send_chart_range_overload_signal(false, label);
    QVERIFY(label->isHidden());
    emit window->send_chart_range_overload_signal(false, label);
    QVERIFY(label->isHidden());
}

// Generates main(), which creates the application object and runs every private slot of the test
// class.
QTEST_MAIN(tst_qk6160_window)
#include "tst_qk6160_window.moc"
