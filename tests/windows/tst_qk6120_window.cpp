// The QK6120 window object: its state right after construction for each model, the pop-ups, the
// view buttons with the demodulator and output selectors, the component display by code, the
// divider and the tool bar.

#include "lock_in_qk6120_window.h"
#include "ui_lock_in_qk6120_window.h"

#include "form_checks.h"
#include "kelvara_chart_axis_painter.h"
#include "tool_panel_checks.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QAbstractItemView>
#include <QGraphicsDropShadowEffect>
#include <QtTest>

#include <memory>

namespace {

// Which named widgets are hidden, with everything panel_state reads.
QStringList shown_state(const QWidget *window)
{
    // Starts from what panel_state reports and appends one entry per named descendant. isHidden
    // reads a widget's own hidden flag, so the state can be taken from a window that was never
    // shown, as component_display_by_code does.
    QStringList state = panel_state(window);
    // findChildren searches the whole tree by default, so nested widgets count too. Unnamed
    // widgets are skipped because their entries would be bare "=shown" or "=hidden" and could not
    // be told apart.
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->objectName().isEmpty())
            state << widget->objectName() + (widget->isHidden() ? "=hidden" : "=shown");
    }
    return state;
}

// Keeps the entries of after that before lacks. A widget that turns from shown to hidden therefore
// appears once, as its new "=hidden" entry, and entries that vanished are not reported. The result
// is sorted, which is why the expected lists in component_display_by_code_data are written in
// sorted order.
QStringList added(const QStringList &after, const QStringList &before)
{
    QStringList changes;
    for (const QString &entry : after) {
        if (!before.contains(entry))
            changes << entry;
    }
    changes.sort();
    return changes;
}

// Collects every item text in index order, so comparing the lists also checks the number and order
// of entries.
QStringList item_texts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

} // namespace

// Drives lock_in_qk6120_window through its generated form and public members. Each test builds its
// window with make, and cleanup destroys it after every test function and data row, so no state
// carries over between them.
class tst_qk6120_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void state_right_after_construction_data();
    void state_right_after_construction();
    void a_press_outside_closes_the_first_open_popup();
    void range_button_opens_the_list_of_the_input_data();
    void range_button_opens_the_list_of_the_input();

    void view_switch_relabels_the_demodulator_selectors();
    void one_group_selectors_keep_eight_demodulators();
    void view_switch_keeps_the_selected_output_channel();
    void all_button_is_out_of_reach();

    void component_display_by_code_data();
    void component_display_by_code();
    void no_unit_button_keeps_the_form_text();

    void dragging_the_divider();
    void collapsing_the_tool_bar();

private:
    void make(int type);
    void show_window();
    // Valid only after make has created the window.
    Ui_lock_in_qk6120_window &ui() { return *window->ui; }

    std::unique_ptr<lock_in_qk6120_window> window;
};

void tst_qk6120_window::initTestCase()
{
    init_window_test_resources();
}

void tst_qk6120_window::cleanup()
{
    window.reset();
}

// Types 14 and 16 (the QK6121 and QK6131 rows) get two groups and every other type gets one. For
// example, make(16) builds a two-group window and make(13) a one-group window.
void tst_qk6120_window::make(int type)
{
    const int groups = type == 14 || type == 16 ? 2 : 1;
    window = std::make_unique<lock_in_qk6120_window>(nullptr, groups, type);
}

// The fixed 1400 by 900 size matters: dragging_the_divider derives its expected heights and ratio
// from the 900-pixel window height.
void tst_qk6120_window::show_window()
{
    window->resize(1400, 900);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_qk6120_window::state_right_after_construction_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("two_groups");
    QTest::newRow("QK6120") << 13 << false;
    QTest::newRow("QK6121") << 14 << true;
    QTest::newRow("QK6130") << 15 << false;
    QTest::newRow("QK6131") << 16 << true;
}

void tst_qk6120_window::state_right_after_construction()
{
    QFETCH(int, type);
    QFETCH(bool, two_groups);
    make(type);

    // group_count and two_groups must agree with the model, and view_choice starts on the first
    // view.
    QCOMPARE(window->group_count, two_groups ? 2 : 1);
    QCOMPARE(window->two_groups, two_groups);
    QCOMPARE(window->instrument_type, type);
    QCOMPARE(window->view_choice, 1);
    // The second-group controls, the second chart and its separator are hidden only in the
    // one-group models.
    QCOMPARE(ui().mutiple_channel_option_widget->isHidden(), !two_groups);
    QCOMPARE(ui().chart_b->isHidden(), !two_groups);
    QCOMPARE(ui().chart_separate->isHidden(), !two_groups);

    // Monitors are read in node order. The two-group list is the one-group list followed by three
    // more quantities.
    QList<quint32> quantities;
    for (const numeric_monitor_node *node : window->numeric_monitors->nodes())
        quantities << node->quantity;
    const QList<quint32> expected = two_groups ? QList<quint32>{0, 24, 52, 4, 28, 53} : QList<quint32>{0, 24, 52};
    QCOMPARE(quantities, expected);

    // Chart B's record carries wave class 4 and a volt-labelled value axis even in one-group
    // windows, where that chart is hidden.
    QCOMPARE(window->chart_trace_a.record.wave_class, quint32(0));
    QCOMPARE(window->chart_trace_b.record.wave_class, quint32(4));
    QCOMPARE(tick_label_unit(window->chart_trace_b.graph()->valueAxis()), QString("V"));
    for (const trace_chart *chart : {&window->chart_trace_a, &window->chart_trace_b})
        QCOMPARE(chart->record.range_mode, quint32(chart_range_value_axis));

    QVERIFY(ui().lock_in_channel_1_option_button->isChecked());
    QVERIFY(!ui().lock_in_channel_2_option_button->isChecked());
    QVERIFY(!ui().lock_in_channel_all_option_button->isChecked());
    QCOMPARE(ui().tool_bar_content_widget->currentIndex(), 0);
    QCOMPARE(ui().lock_in_tool_button->text(), QString("&Input"));
    QVERIFY(ui().demodulator_sub_widget_a->isHidden());
    QVERIFY(ui().ch_out_sub_widget_a->isHidden());
    // Both pop-ups start hidden at fixed places in the diagram. The demodulator pop-up's minimum
    // and maximum sizes are equal, so layouts cannot stretch it.
    QCOMPARE(ui().ch_out_sub_widget_a->geometry(), QRect(840, 70, 200, 160));
    QCOMPARE(ui().demodulator_sub_widget_a->geometry(), QRect(560, 140, 230, 225));
    QCOMPARE(ui().demodulator_sub_widget_a->minimumSize(), ui().demodulator_sub_widget_a->maximumSize());

    // Each descendant of the top diagram widget that has a drop-shadow effect is counted and must
    // use a (2, 2) offset and a blur radius of 12. The total of 19 catches shadows that were added
    // or lost.
    int shadows = 0;
    for (QWidget *w : ui().lock_in_process_widget_top_a->findChildren<QWidget *>()) {
        if (const auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(w->graphicsEffect())) {
            ++shadows;
            QCOMPARE(shadow->offset(), QPointF(2, 2));
            QCOMPARE(shadow->blurRadius(), 12.0);
        }
    }
    QCOMPARE(shadows, 19);

    // The view buttons act only where they are shown.
    ui().lock_in_channel_2_option_button->click();
    QCOMPARE(window->view_choice, two_groups ? 2 : 1);
}

// The demodulator pop-up is closed first, and while it is open the channel-output pop-up is
// not looked at.
void tst_qk6120_window::a_press_outside_closes_the_first_open_popup()
{
    make(14);
    show_window();
    const QWidget *mouse_over = nullptr;
    // The window's under-cursor test is replaced: a panel counts as outside unless it is
    // mouse_over. The lambda captures mouse_over by reference, so the assignments below change the
    // answer for later presses.
    window->set_cursor_outside_test([&](QWidget *panel) { return panel != mouse_over; });
    QTest::mouseClick(ui().harm_button_a, Qt::LeftButton);
    QTest::mouseClick(ui().channel_button_a, Qt::LeftButton);
    // Both pop-ups are open at once, which is the case this test is about.
    QVERIFY(!ui().demodulator_sub_widget_a->isHidden());
    QVERIFY(!ui().ch_out_sub_widget_a->isHidden());

    // A press at window point (5, 5) with no panel under the cursor closes only the demodulator
    // pop-up.
    send_mouse(window.get(), QEvent::MouseButtonPress, QPoint(5, 5));
    QVERIFY(ui().demodulator_sub_widget_a->isHidden());
    QVERIFY(!ui().ch_out_sub_widget_a->isHidden());

    // With the cursor reported over the channel-output pop-up, the press counts as inside it and
    // leaves it open.
    mouse_over = ui().ch_out_sub_widget_a;
    send_mouse(window.get(), QEvent::MouseButtonPress, QPoint(5, 5));
    QVERIFY(!ui().ch_out_sub_widget_a->isHidden());

    mouse_over = nullptr;
    // Once nothing is under the cursor again, the next press closes the remaining pop-up.
    send_mouse(window.get(), QEvent::MouseButtonPress, QPoint(5, 5));
    QVERIFY(ui().ch_out_sub_widget_a->isHidden());
}

void tst_qk6120_window::range_button_opens_the_list_of_the_input_data()
{
    // input_source 2 is the current input and opens the current gain list; 0 and 1 open the
    // voltage list.
    QTest::addColumn<int>("input_source");
    QTest::addColumn<bool>("current_list");
    QTest::newRow("A") << 0 << false;
    QTest::newRow("A-B") << 1 << false;
    QTest::newRow("I") << 2 << true;
}

void tst_qk6120_window::range_button_opens_the_list_of_the_input()
{
    QFETCH(int, input_source);
    QFETCH(bool, current_list);
    make(13);
    show_window();
    // The source is written straight into the viewed record. show_group_input_settings(0) then
    // refreshes group 0's widgets from it before the click.
    window->viewed_record().input_source = quint16(input_source);
    window->show_group_input_settings(0);
    QTest::mouseClick(ui().gain_button_a, Qt::LeftButton);
    QComboBox *opened = current_list ? ui().current_gain_combobox_a : ui().voltage_gain_combobox_a;
    QComboBox *other = current_list ? ui().voltage_gain_combobox_a : ui().current_gain_combobox_a;
    // The pop-up's view becomes visible through the event loop, so QTRY_VERIFY polls for it.
    QTRY_VERIFY(opened->view()->isVisible());
    QVERIFY(!other->view()->isVisible());
    opened->hidePopup();
}

void tst_qk6120_window::view_switch_relabels_the_demodulator_selectors()
{
    // A type-16 window has two groups, so each selector lists only the four demodulators of the
    // viewed group.
    make(16);
    QComboBox *diagram = ui().demo_channel_combox_sub_widget_a;
    QComboBox *page = ui().demo_channel_combox_tab_a;
    const QStringList group_a{"Demod1", "Demod2", "Demod3", "Demod4"};
    QCOMPARE(item_texts(diagram), group_a);
    QCOMPARE(item_texts(page), group_a);

    // Demodulator 5 (Demod6) gets harmonic 7 and mode 2, so its values are recognisable once group
    // B is viewed.
    qk6120::group_settings &a = window->record_a();
    a.harmonic[5] = 7;
    a.demodulator_mode[5] = 2;
    choose(diagram, 1);
    QCOMPARE(a.selected_demodulator, quint16(1));

    // Switching to group B keeps index 1 and maps it to demodulator 4 + 1 = 5, so the tab page
    // shows Demod6's harmonic 7 and mode 2.
    ui().lock_in_channel_2_option_button->click();
    const QStringList group_b{"Demod5", "Demod6", "Demod7", "Demod8"};
    QCOMPARE(item_texts(diagram), group_b);
    QCOMPARE(item_texts(page), group_b);
    QCOMPARE(diagram->currentIndex(), 1);
    QCOMPARE(page->currentIndex(), 1);
    QCOMPARE(a.selected_demodulator, quint16(5));
    QCOMPARE(ui().demo_harm_value_edit_tab_a->text(), QString("7"));
    QCOMPARE(ui().demo_mode_combox_tab_a->currentIndex(), 2);
    QVERIFY(!ui().demo_frequency_widget_tab_a->isHidden());

    // On group B, index 2 of the tab selector means demodulator 6, and the diagram twin follows
    // it.
    choose(page, 2);
    QCOMPARE(a.selected_demodulator, quint16(6));
    QCOMPARE(diagram->currentIndex(), 2);

    // Index 1 is chosen again before switching back, so group A maps it to demodulator 1 (Demod2).
    // This test never set Demod2's harmonic, and its edit reads 1.
    choose(page, 1);
    ui().lock_in_channel_1_option_button->click();
    QCOMPARE(item_texts(diagram), group_a);
    QCOMPARE(diagram->currentText(), QString("Demod2"));
    QCOMPARE(a.selected_demodulator, quint16(1));
    QCOMPARE(ui().demo_harm_value_edit_tab_a->text(), QString("1"));
}

void tst_qk6120_window::one_group_selectors_keep_eight_demodulators()
{
    // A type-15 window has one group, so both selectors list all eight demodulators and an index
    // is the demodulator number itself: index 6 gives 6.
    make(15);
    QCOMPARE(ui().demo_channel_combox_sub_widget_a->count(), 8);
    QCOMPARE(ui().demo_channel_combox_tab_a->count(), 8);
    choose(ui().demo_channel_combox_tab_a, 6);
    QCOMPARE(window->record_a().selected_demodulator, quint16(6));
    QCOMPARE(ui().demo_channel_combox_sub_widget_a->currentIndex(), 6);
}

// A view switch refreshes the channel outputs of the output channel selected.
void tst_qk6120_window::view_switch_keeps_the_selected_output_channel()
{
    make(14);
    // The two outputs get different DC levels, so the AUX text shows which channel is displayed.
    window->output.outputs[0].dc_level = 0.25;
    window->output.outputs[1].dc_level = 0.5;
    // Choosing on the tab selector sets output.selected_channel and moves the diagram twin as
    // well.
    choose(ui().ch_out_channel_combobox_tab_a, 1);
    QCOMPARE(window->output.selected_channel, quint16(1));
    QCOMPARE(ui().ch_out_channel_combox_sub_widget_a->currentIndex(), 1);
    const QString second = ui().auxout_value_tab_a->text();
    // Going to CH1 must change the text; otherwise the later comparison with second would prove
    // nothing.
    choose(ui().ch_out_channel_combobox_tab_a, 0);
    QVERIFY(ui().auxout_value_tab_a->text() != second);
    // CH2 is chosen again through the diagram twin, so the view switch must keep it whichever twin
    // set it.
    choose(ui().ch_out_channel_combox_sub_widget_a, 1);

    // After the switch, both AUX edits are refreshed from CH2, the channel still selected.
    ui().lock_in_channel_2_option_button->click();
    QCOMPARE(ui().ch_out_channel_combobox_tab_a->currentText(), QString("CH2"));
    QCOMPARE(ui().auxout_value_tab_a->text(), second);
    QCOMPARE(ui().auxout_value_sub_widget_a->text(), second);
}

void tst_qk6120_window::all_button_is_out_of_reach()
{
    make(14);
    // Tab focus is absent from the all button's policy, which is checked before the window is
    // shown.
    QCOMPARE(ui().lock_in_channel_all_option_button->focusPolicy() & Qt::TabFocus, 0);
    show_window();
    ui().lock_in_channel_1_option_button->setFocus();
    // Each of 200 Tab presses from the channel 1 button is checked, so the all button must stay
    // out of the focus chain for that many steps.
    for (int press = 0; press < 200; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != ui().lock_in_channel_all_option_button);
    }
    // A click from elsewhere selects no view.
    QMetaObject::invokeMethod(window.get(), "function_tab_button_handle_slot", Q_ARG(bool, true));
    QCOMPARE(window->view_choice, 1);
}

void tst_qk6120_window::component_display_by_code_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QVariant>("value");
    // Each row emits one component code with one value.
    QTest::addColumn<QStringList>("changes");   // what shows differently afterwards

    // Value 2 selects the current input: the voltage gain lists hide, and the current gain lists
    // and the current input widget show. The two source combo twins take different indices, 1 and
    // 2, for that same value.
    QTest::newRow("0: current input")
        << 0 << QVariant(2u)
        << QStringList{"current_gain_combobox_a=shown",       "current_gain_combobox_tab_a=shown",
                       "input_source_combobox_a=1",           "input_source_combobox_tab_a=2",
                       "input_source_current_widget_a=shown", "input_source_voltage_widget_a=hidden",
                       "voltage_gain_combobox_a=hidden",      "voltage_gain_combobox_tab_a=hidden"};
    QTest::newRow("5: both range pairs")
        << 5 << QVariant(3u)
        << QStringList{"current_gain_combobox_a=3", "current_gain_combobox_tab_a=3", "voltage_gain_combobox_a=3",
                       "voltage_gain_combobox_tab_a=3"};
    QTest::newRow("16: equation mode")
        << 16 << QVariant(3u)
        << QStringList{"demo_mode_combox_sub_widget_a=3", "demo_mode_combox_tab_a=3", "equation_widget=shown",
                       "equation_widget_tab=shown"};
    QTest::newRow("22: arbitrary frequency")
        << 22 << QVariant(2u)
        << QStringList{"equation_f2_unit=shown",  "equation_f2_unit_tab=shown", "equation_f2_value=shown",
                       "equation_f2_value_tab=shown", "equation_freq=2",      "equation_freq_tab=2"};
    QTest::newRow("28: sine output on")
        << 28 << QVariant(1u) << QStringList{"sineout_output_mode_combox_tab_a=1", "sineout_widget_tab_a=shown"};
    QTest::newRow("33: a measured quantity out")
        << 33 << QVariant(5u)
        << QStringList{"auxout_sub_widget_a=hidden",        "auxout_widget_tab_a=hidden",
                       "ch_out_source_combobox_tab_a=5",    "ch_out_source_combox_sub_widget_a=5",
                       "offset_expand_sub_widget_a=shown",  "offset_expand_widget_tab_a=shown"};
    // Codes 12 and 38 change nothing that the state records.
    QTest::newRow("12: no row") << 12 << QVariant(1u) << QStringList{};
    QTest::newRow("38: no row") << 38 << QVariant(1u) << QStringList{};
}

// The display sets widgets only: no command goes out, and the differential switch keeps its look
// when the current input shows.
void tst_qk6120_window::component_display_by_code()
{
    QFETCH(int, code);
    QFETCH(QVariant, value);
    QFETCH(QStringList, changes);
    make(14);
    // The spy records every send_instrument_command emission, so the test can prove the display
    // sends none.
    const auto commands = command_spy(window.get(), &lock_in_qk6120_window::send_instrument_command);
    const QStringList before = shown_state(window.get());
    const QString switch_look = ui().input_source_different_button_a->styleSheet();

    // The signal is emitted directly on the window, with the value wrapped in a one-element list
    // and the code cast to lock_in_component_update_type.
    emit window->send_compent_display_signal({value}, lock_in_component_update_type(code));

    // Only additions are compared, so widgets the display leaves alone need not be listed.
    QCOMPARE(added(shown_state(window.get()), before), changes);
    QCOMPARE(ui().input_source_different_button_a->styleSheet(), switch_look);
    QCOMPARE(commands->size(), 0);
}

// The form's unit texts ("khz" among them) are rewritten by the initial display.
void tst_qk6120_window::no_unit_button_keeps_the_form_text()
{
    make(16);
    // Every push button is checked, and the failure message names the offending button.
    for (const QPushButton *button : window->findChildren<QPushButton *>())
        QVERIFY2(!button->text().contains("khz"), qPrintable(button->objectName()));
    QCOMPARE(ui().internal_ref_unit_button_tab_a->text(), QString("kHz"));
    QCOMPARE(ui().time_constant_unit_a->text(), QString("ms"));
}

void tst_qk6120_window::dragging_the_divider()
{
    make(13);
    show_window();
    QWidget *diagram = ui().lock_in_process_widget_tab;
    // The diagram's starting minimum height is the stored ratio of the 900-pixel window, truncated
    // by int(): 900 × 0.5424657464027405 = 488.22 gives 488.
    QCOMPARE(diagram->minimumHeight(), int(900 * 0.5424657464027405));
    send_mouse(ui().separate, QEvent::MouseButtonPress, QPoint(10, 2));
    // The move's y is relative to the divider and is chosen so the drag ends where the diagram is
    // 500 pixels high.
    send_mouse(ui().separate, QEvent::MouseMove, QPoint(10, 500 - diagram->height()));
    send_mouse(ui().separate, QEvent::MouseButtonRelease, QPoint(10, 2));
    QCOMPARE(diagram->minimumHeight(), 500);
    // The stored ratio is the new height over the window height: 500/900, about 0.556.
    QCOMPARE(window->panel_layout.divider_ratio, 500.0 / 900);
}

// Right after a collapse the expand handle sits 66 above the window's middle, after the next
// resize 30.
void tst_qk6120_window::collapsing_the_tool_bar()
{
    make(13);
    // The shared helpers receive the window's tool_bar object together with the form widgets that
    // it folds and that the hover check watches.
    check_tool_column_folding(window.get(), window->panel_layout.tool_bar, ui().tool_bar_menu,
                              ui().tool_bar_gap_widget, 66);
    check_tool_panel_hover(window->panel_layout.tool_bar.expand_button(), ui().tool_bar_menu);
}

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(tst_qk6120_window)
#include "tst_qk6120_window.moc"
