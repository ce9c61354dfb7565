// The PXIe window object: its state right after the set-up for one channel and for the hub, the
// hub's channel selection, the read-back displays and panel variants, the status lamps and the
// tool panel handles on a resize.

#include "lockin_amplifier_pxie.h"
#include "ui_Lockin_Amplifier_PXIE.h"

#include "form_checks.h"
#include "kelvara_chart_axis_painter.h"
#include "numeric_monitor_panels.h"
#include "text_fit_check.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QGraphicsDropShadowEffect>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTreeView>
#include <QtTest>

#include <memory>
#include <thread>
#include <utility>

namespace {

// Role under which QStandardItemModel keeps an item's flags, so itemData on it tells whether a
// combo entry was restricted. An invalid variant means no flags were ever stored, so the item
// keeps its default flags. Otherwise the value is a Qt::ItemFlags sum, for example 33 =
// Qt::ItemIsSelectable (1) + Qt::ItemIsEnabled (32).
constexpr int item_flags_role = Qt::UserRole - 1;

// How a window is built: the channel count and whether the link is TCP rather than serial. Any
// count above one is treated as the hub.
struct window_kind
{
    int channels;
    bool tcp;
};

// The window gets no parent, so the returned unique_ptr is its only owner. The two fixed numbers
// are passed to every window unchanged.
std::unique_ptr<Lockin_Amplifier_PXIE> make_window(const window_kind &kind)
{
    return std::make_unique<Lockin_Amplifier_PXIE>(nullptr, kind.channels, 1e-6, 1e6, kind.tcp);
}

// Lists the column-0 display text of the root rows only. Child rows are not visited, so a tree's
// sub-items need separate checks through the model.
QStringList top_level_rows(const QTreeView *tree)
{
    QStringList rows;
    const QAbstractItemModel *model = tree->model();
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data().toString();
    return rows;
}

// The blink level a label's overload style shows: the green and blue of rgb(227,L,L).
int blink_level(const QLabel *label)
{
    // The pattern allows no spaces, so a style written as "rgb(227, 40, 40)" gives -1. Only the
    // first captured number is returned, but the second must still be digits for a match;
    // "rgb(227,40,40)" gives 40.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("rgb\\(227,(\\d+),(\\d+)\\)")).match(label->styleSheet());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

// Lets window_kind be stored in a QVariant, which QTest::addColumn and QFETCH need for a data
// column of this type.
Q_DECLARE_METATYPE(window_kind)

class tst_pxie_window : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test function.
    void initTestCase();
    // Runs after every test function, and after each of its data rows.
    void cleanup();

    // Each *_data slot fills the rows that its matching slot then runs once per row.
    void state_after_construction_data();
    void state_after_construction();
    void texts_fit();

    void hub_channel_selection_shows_each_record();
    void input_range_read_back_data();
    void input_range_read_back();
    void phase_read_back_data();
    void phase_read_back();
    void read_backs_with_all_channels();
    void output_and_demodulator_panels();
    void input_panel_by_source_data();
    void input_panel_by_source();
    void reference_panel_by_source_data();
    void reference_panel_by_source();

    void overload_lamp_blinks_and_hides();
    void pll_lamp_restyles_only_on_a_change();
    void reported_harmonics_are_taken_on_the_fourth_difference();
    void harmonic_states_cross_threads_as_a_copy();

    void resize_places_the_visible_tool_panel_handle();

private:
    // Valid only while window is set, so every test creates its window before touching any widget.
    Ui_Lockin_Amplifier_PXIE &ui() { return *window->ui; }
    // Resizes, shows and waits for the window to be exposed, for checks that need real geometry or
    // on-screen text.
    void show_window(const QSize &size);

    // Each test builds its own window; cleanup destroys it, so no state carries over from one test
    // or row to the next.
    std::unique_ptr<Lockin_Amplifier_PXIE> window;
};

void tst_pxie_window::initTestCase()
{
    init_window_test_resources();
}

void tst_pxie_window::cleanup()
{
    // Destroying the window here means a failed test cannot leave its settings for the next one.
    window.reset();
}

void tst_pxie_window::show_window(const QSize &size)
{
    window->resize(size);
    window->show();
    // Without the wait, geometry and visibility could be read before the window is mapped. A
    // failure returns only from this helper, but QtTest still marks the test failed.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_pxie_window::state_after_construction_data()
{
    QTest::addColumn<window_kind>("kind");
    // Two one-channel windows differ only in transport; the hub row uses ten channels on the
    // serial link.
    QTest::newRow("one channel, serial") << window_kind{1, false};
    QTest::newRow("one channel, TCP") << window_kind{1, true};
    QTest::newRow("hub") << window_kind{10, false};
}

void tst_pxie_window::state_after_construction()
{
    QFETCH(window_kind, kind);
    window = make_window(kind);
    // Matches the rule the window uses: more than one channel means the hub layout.
    const bool hub = kind.channels > 1;

    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window->styleSheet().contains("QComboBox"));

    // The channel selector: hidden with one channel, CH-1 alone checked on the hub.
    QCOMPARE(ui().mutiple_channel_option_widget->isHidden(), !hub);
    QVERIFY(ui().lock_in_channel_1_option_button->isChecked());
    QVERIFY(!ui().lock_in_channel_all_option_button->isChecked());
    QVERIFY(!ui().lock_in_channel_2_option_button->isChecked());
    // The selected channel starts at 1 in both layouts, matching the checked CH-1 button.
    QCOMPARE(window->selected_channel, 1);

    // "Hub" cannot be chosen without a hub, and there is no hub reference page then.
    for (QComboBox *list : {ui().ReferenceSource_Combox, ui().ReferenceSource_Combox_Tab}) {
        QCOMPARE(list->itemText(3), QString("Hub"));
        const QVariant flags = list->itemData(3, item_flags_role);
        // On the hub the flags were never set, so the entry keeps its defaults. Elsewhere 5 is
        // Selectable (1) plus DragEnabled (4), without ItemIsEnabled (32), so "Hub" cannot be
        // picked.
        if (hub)
            QVERIFY(!flags.isValid());
        else
            QCOMPARE(flags.toInt(), 5);
    }
    QCOMPARE(ui().hub_reference_wdiget_tab->isHidden(), !hub);

    // The unit tree.
    const QStringList rows = top_level_rows(ui().Unit_treeView);
    // The hub shows ten channels, each with a Base row and a Demodulator row, giving 20 rows and
    // no ADC row; one channel gives exactly three.
    if (hub) {
        QCOMPARE(rows.size(), 20);
        QCOMPARE(rows.last(), QString("CH 10 Demodulator"));
        QVERIFY(!rows.contains("ADC"));
    } else {
        QCOMPARE(rows, (QStringList{"CH 1 Base", "CH 1 Demodulator", "ADC"}));
    }
    const QAbstractItemModel *tree = ui().Unit_treeView->model();
    // The children of the first root row: 7 entries, ending with "CH 1 Frequency".
    QCOMPARE(tree->rowCount(tree->index(0, 0)), 7);
    QCOMPARE(tree->index(6, 0, tree->index(0, 0)).data().toString(), QString("CH 1 Frequency"));
    // The children of the second root row: 28 entries, the last being "CH 1 Xita Demodulator 7".
    QCOMPARE(tree->rowCount(tree->index(1, 0)), 28);
    QCOMPARE(tree->index(27, 0, tree->index(1, 0)).data().toString(), QString("CH 1 Xita Demodulator 7"));
    QCOMPARE(ui().Unit_treeView->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(ui().Unit_treeView->isHeaderHidden());

    // Pop-ups hidden, sized and placed, each with its own shadow; the collapsed-state handle hidden.
    const struct
    {
        QWidget *popup;
        QRect geometry;
    } popups[] = {{ui().Demodulator_SubWidget, QRect(490, 200, 225, 95)},
                  {ui().Phase_SubWidget, QRect(490, 90, 200, 245)},
                  {ui().CH_Out_SubWidget, QRect(780, 40, 200, 125)}};
    for (const auto &p : popups) {
        QVERIFY2(p.popup->isHidden(), qPrintable(p.popup->objectName()));
        QCOMPARE(p.popup->geometry(), p.geometry);
        QCOMPARE(p.popup->minimumSize(), p.geometry.size());
        QCOMPARE(p.popup->maximumSize(), p.geometry.size());
        auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(p.popup->graphicsEffect());
        QVERIFY(shadow);
        // With the popup as parent, Qt deletes the shadow together with it.
        QCOMPARE(shadow->parent(), p.popup);
    }
    // The cast gives both sides of QCOMPARE the same pointer type. The window's popup_shadow must
    // be the very effect on the Demodulator pop-up.
    QCOMPARE(static_cast<QGraphicsEffect *>(window->popup_shadow), ui().Demodulator_SubWidget->graphicsEffect());
    // The panel starts expanded: only the collapse handle shows, and it sits inside
    // Separate_widget.
    QVERIFY(window->tool_panel.expand_button()->isHidden());
    QVERIFY(!window->tool_panel.collapse_button()->isHidden());
    QCOMPARE(window->tool_panel.collapse_button()->parentWidget(), ui().Separate_widget);
    auto *button_shadow = qobject_cast<QGraphicsDropShadowEffect *>(ui().Range_Button->graphicsEffect());
    QVERIFY(button_shadow);
    QCOMPARE(button_shadow->blurRadius(), 12.0);

    // Page Input, tab bar hidden.
    QCOMPARE(ui().ToolWidget->currentIndex(), 0);
    // With the tab bar hidden, pages change only through the window's own buttons.
    QVERIFY(ui().ToolWidget->tabBar()->isHidden());
    QCOMPARE(ui().LockIn_Button->text(), QString("&Input"));
    QVERIFY(ui().Separator_1->isHidden());
    QVERIFY(!ui().Separator_2->isHidden() && !ui().Separator_3->isHidden());

    // Sampling: one record a point on the serial link, one in a hundred over TCP.
    QCOMPARE(window->sample_interval.decimation, kind.tcp ? 100 : 1);
    QCOMPARE(ui().Sample_Rate_Value->text(), QString("0.100"));
    QVERIFY(window->record_file);

    // The auxiliary trigger sources exist only over TCP.
    for (int item : {1, 2})
        QCOMPARE(ui().trigger_source_combobox_tab->itemData(item, item_flags_role).toInt(), kind.tcp ? 33 : 0);
    QCOMPARE(window->tables.trigger_sample_source, 0);

    // The monitors of channel 1's R and θ are open; the lamps are off, and the frequency and lock
    // show no state before the first reading.
    QCOMPARE(window->numeric_monitors->numeric_monitor_tail()->index, 1);
    QVERIFY(ui().Ovld_State_label->isHidden());
    QVERIFY(ui().Chart_Range_Ovld_State_label->isHidden());
    QCOMPARE(ui().PLL_State_label->text(), QString("--"));
    QCOMPARE(ui().Frequency_State_label->text(), QString("--"));

    // The chart: one graph, the value axis at the default range 1 V in volts, the "OSC" marker.
    QCOMPARE(ui().Chart->graphCount(), 1);
    QCOMPARE(ui().Chart->yAxis->range(), QCPRange(-1, 1));
    QCOMPARE(tick_label_unit(ui().Chart->yAxis), QString("V"));
    QVERIFY(window->zero_marker_button);
    QCOMPARE(window->zero_marker_button->text(), QString("OSC"));
}

void tst_pxie_window::texts_fit()
{
    // The largest layout (hub over TCP) is used, so every optional widget exists when the texts
    // are measured.
    window = make_window({10, true});
    // The local stays alive for the whole check, so whatever it sets up covers every measurement
    // below.
    const console_look look;
    show_window(QSize(1350, 730));
    check_design_font_in_use(*window);
    // The pop-ups start hidden, so they are shown first or their texts would not be measured.
    for (QWidget *popup : {ui().Phase_SubWidget, ui().CH_Out_SubWidget, ui().Demodulator_SubWidget})
        popup->show();
    check_texts_fit(*window);
}

// Each channel button shows its record in both copies of every panel and sends nothing.
void tst_pxie_window::hub_channel_selection_shows_each_record()
{
    window = make_window({10, false});
    // Records every instrument_command_send emission, so the test can check that a channel switch
    // only refreshes displays and sends nothing.
    const auto commands = command_spy(window.get(), &Lockin_Amplifier_PXIE::instrument_command_send);
    // Record 3 gets values unlike any default, so each one can be traced to a widget.
    window->tables.input_settings[3].filter_slope = 5;
    window->tables.input_settings[3].input_source = 2;
    window->tables.reference_settings[3].phase[2] = -45.5f;
    window->tables.channel_out_settings[3].output_channel = 1;
    window->tables.channel_out_settings[3].output_source[1] = 7;
    window->tables.demodulator_settings[3].demodulator_channel = 4;
    // Record 0 gets its own filter slope, so showing All can be told apart from staying on channel
    // 3.
    window->tables.input_settings[0].filter_slope = 2;

    ui().lock_in_channel_3_option_button->click();
    QCOMPARE(window->selected_channel, 3);
    QVERIFY(ui().lock_in_channel_3_option_button->isChecked());
    QVERIFY(!ui().lock_in_channel_1_option_button->isChecked());
    QCOMPARE(ui().Filter_ComboBox->currentIndex(), 5);
    QCOMPARE(ui().Filter_Combox_Tab->currentIndex(), 5);
    // Input source 2 appears as index 1 in the mode list but index 2 in the tab list. The two
    // lists map sources differently.
    QCOMPARE(ui().InputMode_ComboBox->currentIndex(), 1);
    QCOMPARE(ui().IntputSource_Combobox_Tab->currentIndex(), 2);
    // With a current source, the ampere range list is the one shown.
    QVERIFY(!ui().Range_A_ComboBox->isHidden());
    QCOMPARE(ui().PhaseDemo2_Value_SubWidget->text(), QString("-45.50"));
    QCOMPARE(ui().PhaseDemo2_Value_Tab->text(), QString("-45.50"));
    QCOMPARE(ui().Output_Channel_Combox_Tab->currentIndex(), 1);
    QCOMPARE(ui().Output_Source_Combox_SubWidget->currentIndex(), 7);
    QCOMPARE(ui().Demodulator_Channel_Combox_Tab->currentIndex(), 4);
    // The harmonic shown is demodulator 4's, which this test leaves untouched.
    QCOMPARE(ui().Harmonic_Value_Tab->text(), QString("6"));

    ui().lock_in_channel_all_option_button->click();
    // All is channel 0, and it shows record 0.
    QCOMPARE(window->selected_channel, 0);
    QCOMPARE(ui().Filter_ComboBox->currentIndex(), 2);
    QCOMPARE(ui().Filter_Combox_Tab->currentIndex(), 2);
    QCOMPARE(ui().InputMode_ComboBox->currentIndex(), 0);
    // Record 0's phase is untouched, and it is shown with its sign.
    QCOMPARE(ui().PhaseDemo2_Value_Tab->text(), QString("+0.00"));
    QCOMPARE(ui().Output_Channel_Combox_Tab->currentIndex(), 0);
    QVERIFY(commands->isEmpty());

    // An index the window cannot select, and a sender that is no channel button.
    window->select_channel(-1);
    window->select_channel(11);
    QCOMPARE(window->selected_channel, 0);
    // The slot is called by name rather than through a button's signal, so it has no channel
    // button as sender and must leave the selection alone.
    QMetaObject::invokeMethod(window.get(), "function_tab_button_handle_slot", Q_ARG(bool, true));
    QCOMPARE(window->selected_channel, 0);
    QVERIFY(commands->isEmpty());
}

void tst_pxie_window::input_range_read_back_data()
{
    QTest::addColumn<qint64>("range");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("stored");
    // Each row gives the value read back, the index every range list should show, and the value
    // kept in the record.
    QTest::newRow("last of the lists") << qint64(29) << 29 << 29;
    // The lists end at 29: index 30 is kept but no list can show it.
    QTest::newRow("range 30") << qint64(30) << 2 << 30;
    // A rejected value leaves both the record and the lists at 2, the value before the call.
    QTest::newRow("past the range") << qint64(31) << 2 << 2;
    QTest::newRow("negative") << qint64(-1) << 2 << 2;
}

void tst_pxie_window::input_range_read_back()
{
    QFETCH(qint64, range);
    QFETCH(int, shown);
    QFETCH(int, stored);
    window = make_window({1, true});
    // A one-channel window keeps its channel in record 1, as record 0 belongs to All.
    window->input_range_display(range);
    QCOMPARE(window->tables.input_settings[1].input_range, stored);
    // The voltage lists and both ampere lists must all follow the read-back.
    for (QComboBox *list : {ui().Range_ComboBox, ui().Range_Combox_Tab, ui().Range_A_ComboBox, ui().Range_A_Combox_Tab})
        QCOMPARE(list->currentIndex(), shown);
}

void tst_pxie_window::phase_read_back_data()
{
    QTest::addColumn<float>("degrees");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    // Display clamps to ±180 while the record keeps the raw value. For example 200 is shown as
    // "+180.00" but stored as 200.
    QTest::newRow("above 180") << 200.0f << 0 << "+180.00";
    QTest::newRow("below -180") << -190.0f << 3 << "-180.00";
    QTest::newRow("in range") << 12.5f << 7 << "+12.50";
}

void tst_pxie_window::phase_read_back()
{
    QFETCH(float, degrees);
    QFETCH(int, index);
    QFETCH(QString, text);
    window = make_window({1, false});
    // The return value is the clamped figure shown, equal to the edit text read back as a number.
    const float shown = window->phase_display(degrees, index);
    // The index picks which demodulator's pair of phase edits, in the pop-up and on the tab, the
    // value goes to.
    const auto [edit, tab_edit] = window->phase_edits(index);
    QCOMPARE(edit->text(), text);
    QCOMPARE(tab_edit->text(), text);
    QCOMPARE(shown, text.toFloat());
    QCOMPARE(window->tables.reference_settings[1].phase[size_t(index)], degrees);
}

// With All a setting reaches every record; a demodulator mode only record 0.
void tst_pxie_window::read_backs_with_all_channels()
{
    window = make_window({10, false});
    ui().lock_in_channel_all_option_button->click();
    // Under All, coupling goes to every record, including record 0 and all ten channels.
    window->coupling_display(true);
    for (const pxie_input_settings &record : window->tables.input_settings)
        QVERIFY(record.coupling);
    QCOMPARE(ui().Coupling_Combox_Tab->currentIndex(), 1);

    // The demodulator mode is the exception: only record 0 changes, and every channel record stays
    // at mode 0.
    window->demodulator_mode_display(1);
    QCOMPARE(window->tables.demodulator_settings[0].mode[0], 1);
    for (int r = 1; r < pxie_record_count; ++r)
        QCOMPARE(window->tables.demodulator_settings[size_t(r)].mode[0], 0);
    QVERIFY(!ui().Arbitrary_Frequency_widget_Tab->isHidden());

    // 0.3 s is kept as 300 with unit 0.001 (300 × 0.001 = 0.3) and shown as "300.000" with "ms".
    window->time_display(0.3);
    for (const pxie_input_settings &record : window->tables.input_settings) {
        QCOMPARE(record.time_constant_value, 300.0);
        QCOMPARE(record.time_constant_unit, 0.001);
    }
    QCOMPARE(ui().TimeConstant_Value_Tab->text(), QString("300.000"));
    QCOMPARE(ui().TimeConstant_Unit->text(), QString("ms"));
}

void tst_pxie_window::output_and_demodulator_panels()
{
    window = make_window({1, false});
    // Record 1 is the single channel's record. Output 2 gets a source and offset, and output 1 an
    // AUXOUT value of 250 with unit 0.001.
    pxie_channel_out_settings &outputs = window->tables.channel_out_settings[1];
    outputs.output_source[1] = 3;
    outputs.offset[1] = -2.5f;
    outputs.auxout_value[0] = 250;
    outputs.auxout_unit[0] = 0.001f;

    // Output 2 shows its source with offset and expand.
    ui().Output_Channel_Combox_Tab->setCurrentIndex(1);
    QCOMPARE(outputs.output_channel, qint16(1));
    QCOMPARE(ui().Output_Channel_Combox_SubWidget->currentIndex(), 1);
    QCOMPARE(ui().Output_Source_Combox_Tab->currentIndex(), 3);
    QVERIFY(ui().AUXOUT_widget_Tab->isHidden());
    QVERIFY(!ui().Offset_Expand_Subwidget->isHidden());
    QCOMPARE(ui().Offset_Value_SubWidget->text(), QString("-2.50"));
    // Expand was never set, so its default is shown.
    QCOMPARE(ui().Expand_Value_Tab->text(), QString("1.000"));

    // Output 1 on AUXOUT shows the value and "mV" for 0.001.
    ui().Output_Channel_Combox_SubWidget->setCurrentIndex(0);
    QVERIFY(!ui().AUXOUT_Subwidget->isHidden());
    QVERIFY(ui().Offset_Expand_Widget_Tab->isHidden());
    QCOMPARE(ui().AUXOUT_Value_Tab->text(), QString("250.000"));
    QCOMPARE(ui().AUXOUT_Unit_SubWidget->text(), QString("mV"));
    QCOMPARE(ui().AUXOUT_Unit_Tab->text(), QString("mV"));

    // A read-back goes to the output shown; a source past the list changes nothing.
    QVERIFY(window->output_source_display(5));
    QCOMPARE(outputs.output_source[0], 5);
    // 38 and -1 are both rejected, and the stored 5 stays.
    QVERIFY(!window->output_source_display(38));
    QVERIFY(!window->output_source_display(-1));
    QCOMPARE(outputs.output_source[0], 5);

    // Demodulator 3 in arbitrary frequency: kHz for 1000, the text kept for a multiplier of 2.
    pxie_demodulator_settings &demodulators = window->tables.demodulator_settings[1];
    demodulators.mode[2] = 1;
    demodulators.arbitrary_value[2] = 2.5;
    // Choosing demodulator 3 in the pop-up brings its mode to the tab copy and hides the harmonic
    // edit, since mode 1 is arbitrary frequency.
    ui().Demodulator_Channel_Combox_SubWidget->setCurrentIndex(2);
    QCOMPARE(ui().Demodulator_Mode_Combox_Tab->currentIndex(), 1);
    QCOMPARE(ui().Demodulator_Channel_Combox_Tab->currentIndex(), 2);
    QVERIFY(ui().Harmonic_SubWidget->isHidden());
    QCOMPARE(ui().Arbitrary_Frequency_Value_SubWidget->text(), QString("2.500"));
    QCOMPARE(ui().Arbitrary_Frequency_Unit_Tab->text(), QString("kHz"));
    demodulators.arbitrary_unit[2] = 2;
    demodulators.arbitrary_value[2] = 7;
    // Redrawn from the record alone, the value text follows the record while the unit text stays
    // "kHz".
    window->demodulator_panel_display(demodulators);
    QCOMPARE(ui().Arbitrary_Frequency_Value_Tab->text(), QString("7.000"));
    QCOMPARE(ui().Arbitrary_Frequency_Unit_Tab->text(), QString("kHz"));

    // A harmonic read-back goes to the demodulator shown.
    demodulators.mode[2] = 0;
    window->demodulator_panel_display(demodulators);
    // Demodulator 3 (index 2) is the one shown, so it receives the harmonic.
    window->harmonic_display(9);
    QCOMPARE(demodulators.harmonic[2], quint16(9));
    QCOMPARE(ui().Harmonic_Value_SubWidget->text(), QString("9"));
}

void tst_pxie_window::input_panel_by_source_data()
{
    QTest::addColumn<qint64>("source");
    QTest::addColumn<bool>("voltage_shown");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("switch_image");
    // Sources 0 and 1 are voltage inputs shown as mode 0, each with its own switch image. Source 2
    // is the current input, mode 1, with no switch image to check.
    QTest::newRow("A") << qint64(0) << true << 0 << "Switch_Single.png";
    QTest::newRow("A-B") << qint64(1) << true << 0 << "Switch_Diff.png";
    QTest::newRow("I") << qint64(2) << false << 1 << "";
}

void tst_pxie_window::input_panel_by_source()
{
    QFETCH(qint64, source);
    QFETCH(bool, voltage_shown);
    QFETCH(int, mode);
    QFETCH(QString, switch_image);
    window = make_window({1, false});
    // The A-B memory starts true, so the test can tell whether a source overwrites it or keeps it.
    window->tables.input_settings[1].differential = true;
    // Saved so the current input can be shown to leave the switch style untouched.
    const QString switch_sheet = ui().Diff_Swtich->styleSheet();

    QVERIFY(window->input_source_display(source));
    // The casts give the initializer list one element type. This group must show exactly when a
    // voltage source is chosen, and the next group is its inverse.
    for (QWidget *w : {(QWidget *)ui().Intput_A, (QWidget *)ui().Intput_B, (QWidget *)ui().InputB_Line,
                       (QWidget *)ui().InputA_To_Coupling_Line, (QWidget *)ui().Diff_Swtich,
                       (QWidget *)ui().Diff_Switch_Line, (QWidget *)ui().Range_ComboBox,
                       (QWidget *)ui().Range_Combox_Tab})
        QCOMPARE(w->isHidden(), !voltage_shown);
    for (QWidget *w : {(QWidget *)ui().Intput_I, (QWidget *)ui().Current_widget,
                       (QWidget *)ui().Current_To_Coupling_Line, (QWidget *)ui().Range_A_ComboBox,
                       (QWidget *)ui().Range_A_Combox_Tab})
        QCOMPARE(w->isHidden(), voltage_shown);
    QCOMPARE(ui().InputMode_ComboBox->currentIndex(), mode);
    QCOMPARE(ui().IntputSource_Combobox_Tab->currentIndex(), int(source));
    // Each source is stored in the record as given.
    QCOMPARE(window->tables.input_settings[1].input_source, int(source));
    if (switch_image.isEmpty()) {
        // The current input keeps the A-B memory and the switch as they were.
        QVERIFY(window->tables.input_settings[1].differential);
        QCOMPARE(ui().Diff_Swtich->styleSheet(), switch_sheet);
        QCOMPARE(tick_label_unit(ui().Chart->yAxis), QString("A"));
        QCOMPARE(ui().Chart->yAxis->range(), QCPRange(-1e-6, 1e-6));
    } else {
        // A voltage source sets the memory to whether it is A-B: false for A, true for A-B.
        QCOMPARE(window->tables.input_settings[1].differential, source == 1);
        QVERIFY(ui().Diff_Swtich->styleSheet().contains(switch_image));
        QCOMPARE(tick_label_unit(ui().Chart->yAxis), QString("V"));
    }
    // Source 3 is past the list, so the call returns false and the stored source stays.
    QVERIFY(!window->input_source_display(3));
    QCOMPARE(window->tables.input_settings[1].input_source, int(source));
}

void tst_pxie_window::reference_panel_by_source_data()
{
    // Shown (1), hidden (0) or as before (-1) for: internal frequency edit, internal tab page,
    // self road, Phase_Label_4, PLL group, REFIN, not-self road, trigger mode group, external tab
    // page; then the Frequency_Button icon.
    QTest::addColumn<qint64>("source");
    QTest::addColumn<QVector<int>>("shown");
    QTest::addColumn<QString>("icon");
    // Each vector holds one entry per group, in the order of groups below.
    QTest::newRow("External") << qint64(0) << QVector<int>{0, 0, 0, 1, 1, 1, 1, 1, 1} << "Extern.png";
    QTest::newRow("Internal") << qint64(1) << QVector<int>{1, 1, 0, 0, 0, 0, 1, 0, 0} << "Oscillator.png";
    QTest::newRow("Self") << qint64(2) << QVector<int>{-1, 0, 1, 1, 1, 0, 0, -1, 0} << "";
    // Hub shows the same icon as External but keeps a smaller set of widgets.
    QTest::newRow("Hub") << qint64(3) << QVector<int>{0, 0, 0, 0, 1, 1, 1, 0, 0} << "Extern.png";
}

void tst_pxie_window::reference_panel_by_source()
{
    QFETCH(qint64, source);
    QFETCH(QVector<int>, shown);
    QFETCH(QString, icon);
    window = make_window({10, false});
    const QList<QList<QWidget *>> groups{
        {ui().Internal_Frequency_Value_Edit, ui().Internal_Frequency_Unit_Edit},
        {ui().Internal_Frequency_widget_Tab, ui().Local_Oscillatorlabel},
        {ui().Self_Road, ui().Self_Road_2, ui().Self_Point, ui().Line_Local_Oscillartor_5},
        {ui().Phase_Label_4},
        {ui().PLL_Button, ui().Frequency_State_label, ui().PLL_State_label},
        {ui().REFIN_Label},
        {ui().Not_Self_Road, ui().Internal_External_widget},
        {ui().Slope_Oscillatorlabel, ui().TriggerMode_Button, ui().TriggerMode_Combox},
        {ui().External_Frequency_widget_Tab},
    };
    // Set every widget to the opposite of what the source shows, so "as before" can be told.
    for (int g = 0; g < groups.size(); ++g) {
        // A group to be shown starts hidden. A group to be hidden starts visible, and so does an
        // as-before group, which must therefore stay visible.
        for (QWidget *w : groups[g])
            w->setVisible(shown[g] != 1);
    }
    // The icon is cleared first, so the Self row proves that source sets none.
    ui().Frequency_Button->setIcon(QIcon());
    QVERIFY(window->reference_source_display(source));
    for (int g = 0; g < groups.size(); ++g) {
        for (QWidget *w : groups[g]) {
            // For -1 the expected state is the visible one set above.
            const bool expected_visible = shown[g] == -1 ? true : shown[g] == 1;
            QVERIFY2(w->isHidden() != expected_visible, qPrintable(QString("%1 of row %2").arg(w->objectName()).arg(g)));
        }
    }
    QCOMPARE(ui().ReferenceSource_Combox->currentIndex(), int(source));
    QCOMPARE(ui().ReferenceSource_Combox_Tab->currentIndex(), int(source));
    if (icon.isEmpty())
        QVERIFY(ui().Frequency_Button->icon().isNull());
    else
        QVERIFY(icon_shows(ui().Frequency_Button->icon(), QIcon::Normal, QIcon::Off, ":/LockIn/Icon/LockIn/" + icon));
    // 4 lies past Hub, so it is rejected and record 1 keeps the source just set.
    QVERIFY(!window->reference_source_display(4));
    QCOMPARE(window->tables.reference_settings[1].reference_source, int(source));
}

// Ten overloads in a row pulse 0, 20, ..., 180; a clear hides the lamp and keeps the level.
void tst_pxie_window::overload_lamp_blinks_and_hides()
{
    window = make_window({1, true});
    QVector<int> levels;
    for (int i = 0; i < 10; ++i) {
        // Each overload raises the level by 20, and the lamp stays shown throughout.
        emit window->overload_state_display_send(true);
        QVERIFY(!ui().Ovld_State_label->isHidden());
        levels << blink_level(ui().Ovld_State_label);
    }
    QCOMPARE(levels, (QVector<int>{0, 20, 40, 60, 80, 100, 120, 140, 160, 180}));
    // Clearing hides the lamp but keeps the level: the next overload continues at 200 rather than
    // 0.
    emit window->overload_state_display_send(false);
    QVERIFY(ui().Ovld_State_label->isHidden());
    emit window->overload_state_display_send(true);
    QCOMPARE(blink_level(ui().Ovld_State_label), 200);
}

void tst_pxie_window::pll_lamp_restyles_only_on_a_change()
{
    window = make_window({1, true});
    emit window->pll_state_display_send(true);
    QCOMPARE(ui().PLL_State_label->text(), QString("Lock"));
    QVERIFY(ui().PLL_State_label->styleSheet().contains("rgb(1, 227, 1)"));
    // A marker style replaces the lamp's style. If a repeated state restyled the lamp, the marker
    // would be lost.
    ui().PLL_State_label->setStyleSheet(QStringLiteral("marked"));
    emit window->pll_state_display_send(true);
    QCOMPARE(ui().PLL_State_label->styleSheet(), QString("marked"));
    // A real change restyles the lamp red and sets the text to "Unlock".
    emit window->pll_state_display_send(false);
    QCOMPARE(ui().PLL_State_label->text(), QString("Unlock"));
    QVERIFY(ui().PLL_State_label->styleSheet().contains("rgb(227, 1, 1)"));

    // The frequency lamp reads as the frequency monitors do: no frequency it can show reads "--".
    for (const auto &[hertz, text] : {std::pair<double, QString>{1000.0, "1.000 kHz"},
                                      {0.9999996, "1.000 Hz"},
                                      {qQNaN(), "--"},
                                      {-5.0, "--"},
                                      {1e300, "--"},
                                      {qInf(), "--"}}) {
        emit window->frequency_state_display_send(hertz);
        QCOMPARE(ui().Frequency_State_label->text(), text);
    }
}

// The counters are the program's; each part first runs them to where a harmonic was just taken.
void tst_pxie_window::reported_harmonics_are_taken_on_the_fourth_difference()
{
    window = make_window({1, true});
    pxie_demodulator_settings &record = window->tables.demodulator_settings[1];
    // One reported harmonic for each of the seven demodulators; only entry 0 is varied below.
    pxie_harmonic_states reported{{2, 3, 4, 5, 6, 7, 8}};

    reported[0] = 20;
    // The internal counters start at an unknown point, so reports repeat, at most four times,
    // until 20 has been taken.
    for (int i = 0; i < 4 && record.harmonic[0] != 20; ++i)
        window->harmonic_state_vaule_display(reported);
    QCOMPARE(record.harmonic[0], quint16(20));
    QCOMPARE(ui().Harmonic_Value_Tab->text(), QString("20"));

    reported[0] = 9;
    // Three differing reports leave the stored 20. An agreeing report after each does not reset
    // the count, so only differing reports are counted.
    for (int call = 1; call <= 3; ++call) {
        window->harmonic_state_vaule_display(reported);
        QCOMPARE(record.harmonic[0], quint16(20));
        // An agreeing report between them does not reset the run.
        window->harmonic_state_vaule_display({{20, 3, 4, 5, 6, 7, 8}});
    }
    // The fourth differing report takes 9 and refreshes both edits.
    window->harmonic_state_vaule_display(reported);
    QCOMPARE(record.harmonic[0], quint16(9));
    QCOMPARE(ui().Harmonic_Value_SubWidget->text(), QString("9"));
    QCOMPARE(ui().Harmonic_Value_Tab->text(), QString("9"));

    // A typed harmonic the instrument did not take is replaced on the fourth report after it.
    record.harmonic_pending = true;
    // Brings the pending flag's counter to where it was just cleared.
    for (int i = 0; i < 4 && record.harmonic_pending; ++i)
        window->harmonic_state_vaule_display(reported);
    QVERIFY(!record.harmonic_pending);
    record.harmonic_pending = true;
    // Typed text that disagrees with both the record and the report.
    ui().Harmonic_Value_SubWidget->setText("12");
    ui().Harmonic_Value_Tab->setText("12");
    // For three reports the typed "12" survives.
    for (int call = 1; call <= 3; ++call) {
        window->harmonic_state_vaule_display(reported);
        QCOMPARE(ui().Harmonic_Value_Tab->text(), QString("12"));
    }
    // The fourth report replaces the typed text with the reported 9 and clears the pending flag.
    window->harmonic_state_vaule_display(reported);
    QCOMPARE(ui().Harmonic_Value_SubWidget->text(), QString("9"));
    QCOMPARE(ui().Harmonic_Value_Tab->text(), QString("9"));
    QVERIFY(!record.harmonic_pending);
}

// The states cross as values, so a report emitted on another thread arrives whole.
void tst_pxie_window::harmonic_states_cross_threads_as_a_copy()
{
    window = make_window({1, true});
    pxie_demodulator_settings &record = window->tables.demodulator_settings[1];
    pxie_harmonic_states reported{{2, 3, 4, 5, 6, 7, 30}};
    // reported is captured by reference. Four emits from another thread give the four differing
    // reports a harmonic needs.
    std::thread([&] {
        for (int i = 0; i < 4; ++i)
            emit window->harmonic_state_display_send(reported);
    }).join();
    // Zeroing happens before QTRY_COMPARE spins the event loop. If delivery waits for the window's
    // thread, harmonic[6] can reach 30 only from a copy made at each emit.
    reported.fill(0);
    QTRY_COMPARE(record.harmonic[6], quint16(30));
}

void tst_pxie_window::resize_places_the_visible_tool_panel_handle()
{
    window = make_window({1, true});
    // Shown at one size and resized to another, so the handle's placement comes from a resize
    // after the window appeared.
    show_window(QSize(1350, 730));
    window->resize(1400, 801);
    // QTRY_COMPARE spins the event loop until the new size has taken effect.
    QTRY_COMPARE(window->size(), QSize(1400, 801));
    const int tool_bar_height = ui().ToolBar_widget->height();
    // The collapse handle is 15×60 at x 0, with its y taken from the tool bar's height: half of it
    // minus 66.
    QCOMPARE(window->tool_panel.collapse_button()->geometry(), QRect(0, tool_bar_height / 2 - 66, 15, 60));

    // Collapses the panel, so the expand handle is the visible one after the next resize.
    window->tool_panel.toggle();
    window->resize(1500, 851);
    QTRY_COMPARE(window->size(), QSize(1500, 851));
    // At 1500×851 the expand handle sits at x = 1500 − 17 = 1483, y = 851/2 − 30 = 395, size
    // 15×60.
    QCOMPARE(window->tool_panel.expand_button()->geometry(), QRect(1500 - 17, 851 / 2 - 30, 15, 60));
    // 851 × 0.49726… ≈ 423.17, truncated to 423.
    QCOMPARE(ui().Process_widget->minimumHeight(), int(851 * 0.49726027250289917));
}

// Creates the application object QtTest needs and runs every private slot in declaration order.
QTEST_MAIN(tst_pxie_window)
#include "tst_pxie_window.moc"
