// The QK5140D window's reference panel: its choices each send one item, and a confirmed setting
// redraws the reference diagram and shows its value in both views without sending.

#include "lockin_amplifier_qk5140d.h"
#include "ui_lockin_amplifier_qk5140d.h"

#include "form_checks.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

using namespace qk5140d;

// The reference views whose visibility the source decides, by their channel A names.
const char *const reference_views[] = {
    "PLL_Label", "PLL_Button", "REFIN_Label", "Frequency_State_label", "PLL_State_label", "Not_Self_Road",
    "Internal_External_widget", "Slope_Oscillatorlabel", "TriggerMode_Button", "TriggerMode_Combox",
    "External_Frequency_widget_Tab", "Internal_Frequency_Value_Edit", "Internal_Frequency_Unit_Edit",
    "Internal_Frequency_widget_Tab", "Sweep_Frequency_widget_Tab", "Local_Oscillatorlabel"};

} // namespace

// Each test gets a new window and a spy on its Send_Instrument_Command signal. The panel is driven
// either by picking list entries, as a user would, or by feeding instrument reports to
// dynamic_flush_display. Picks should send commands. Reports should only redraw views and update
// parameters.
class tst_qk5140d_reference : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // The status counters are reset with a class-wide call before the window is built, so each
    // test starts from zero. The spy is made after construction, so anything the window sends
    // while being built is not counted.
    void init();
    void cleanup();

    void choices_send_one_item_data();
    void choices_send_one_item();
    void source_redraws_the_diagram_data();
    void source_redraws_the_diagram();
    void channel_a_ignores_source_3();
    void external_source_moves_the_lock_label();
    void texts_are_held_within_their_ranges_data();
    void texts_are_held_within_their_ranges();
    void sweep_type_swaps_the_step_rows();
    void buttons_open_the_list_and_focus_the_phase();

private:
    Ui_lockin_amplifier_qk5140d &ui() { return *window->ui; }
    QStringList shown_views(int channel);

    std::unique_ptr<lockin_amplifier_qk5140d> window;
    std::unique_ptr<QSignalSpy> commands;
};

void tst_qk5140d_reference::initTestCase()
{
    init_window_test_resources();
}

void tst_qk5140d_reference::init()
{
    lockin_amplifier_qk5140d::reset_status_counters();
    window = std::make_unique<lockin_amplifier_qk5140d>(nullptr);
    commands = command_spy(window.get(), &lockin_amplifier_qk5140d::Send_Instrument_Command);
}

// The spy goes before the window whose signal it watches.
void tst_qk5140d_reference::cleanup()
{
    commands.reset();
    window.reset();
}

// Each name in reference_views is looked up as written for channel A, or with "_B" appended for
// channel B, so "PLL_Label" becomes "PLL_Label_B". A name that is not hidden is returned in its
// channel A form, in array order, so the data rows must list names in that same order. isHidden
// reads the widget's own flag, so this works even though the window is never shown.
QStringList tst_qk5140d_reference::shown_views(int channel)
{
    QStringList shown;
    for (const char *name : reference_views) {
        const QString object = channel == 0 ? QString(name) : QString(name) + "_B";
        if (!required_child<QWidget>(window.get(), object)->isHidden())
            shown << name;
    }
    return shown;
}

// Each row gives a list's object name, the index to pick, and the one command expected. In the
// shown rows the number after the mnemonic is 1 for A and 2 for B, followed by the picked index;
// for example, index 2 on ReferenceSource_Combox_Tab_B gives "FMODD2,2".
void tst_qk5140d_reference::choices_send_one_item_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("command");

    QTest::newRow("sweep on B's tab") << "ReferenceSource_Combox_Tab_B" << 2 << "FMODD2,2";
    QTest::newRow("Channel-A on B") << "ReferenceSource_Combox_B" << 3 << "FMODD2,3";
    QTest::newRow("internal on A") << "ReferenceSource_Combox" << 1 << "FMODD1,1";
    QTest::newRow("falling edge on A's tab") << "TriggerMode_Combox_Tab" << 1 << "RSLPD1,1";
    QTest::newRow("log sweep in B's pop-up") << "Sweep_Type_Combox_SubWidget_B" << 1 << "SWPTD2,1";
    QTest::newRow("log sweep on A's tab") << "Sweep_Type_Combox_Tab" << 1 << "SWPTD1,1";
    QTest::newRow("loop on B's tab") << "SweepRunMode_Combox_Tab_B" << 2 << "SWRMD2,2";
}

// One item a choice; the block and the twin view wait for the instrument.
void tst_qk5140d_reference::choices_send_one_item()
{
    QFETCH(QString, box);
    QFETCH(int, index);
    // setCurrentIndex emits the change signal as a user pick would, which is what makes the window
    // send.
    required_child<QComboBox>(window.get(), box)->setCurrentIndex(index);
    QCOMPARE(commands->count(), 1);
    QTEST(last_command(*commands), "command");
    // The stored source stays at its starting 0 because nothing is written to the parameters until
    // the instrument reports back.
    QCOMPARE(window->parameters.reference[1].source, 0);
    // Only a pick on ReferenceSource_Combox itself moves it to 1. A pick on its tab twin, or on
    // any B list, leaves it at 0.
    QCOMPARE(ui().ReferenceSource_Combox->currentIndex(), box == "ReferenceSource_Combox" ? 1 : 0);
}

// A row gives the channel, the reported source, the reference views that must stay unhidden, and
// the icon that Frequency_Button (or its "_B" twin) must show. In the rows, source 0 is the only
// one with the external icon and the lock views; sources 1, 2 and 3 show the oscillator icon.
void tst_qk5140d_reference::source_redraws_the_diagram_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("source");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("icon");

    const QString extern_icon = ":/LockIn/Icon/LockIn/Extern.png";
    const QString oscillator_icon = ":/LockIn/Icon/LockIn/Oscillator.png";
    const QStringList common{"Not_Self_Road", "Internal_External_widget"};
    QTest::newRow("external on A") << 0 << 0
                                   << QStringList{"PLL_Label", "PLL_Button", "REFIN_Label", "Frequency_State_label",
                                                  "PLL_State_label", "Not_Self_Road", "Internal_External_widget",
                                                  "Slope_Oscillatorlabel", "TriggerMode_Button", "TriggerMode_Combox",
                                                  "External_Frequency_widget_Tab"}
                                   << extern_icon;
    QTest::newRow("internal on B") << 1 << 1
                                   << QStringList{"Not_Self_Road", "Internal_External_widget",
                                                  "Internal_Frequency_Value_Edit", "Internal_Frequency_Unit_Edit",
                                                  "Internal_Frequency_widget_Tab", "Local_Oscillatorlabel"}
                                   << oscillator_icon;
    QTest::newRow("sweep on A") << 0 << 2
                                << QStringList{"Not_Self_Road", "Internal_External_widget", "Sweep_Frequency_widget_Tab",
                                               "Local_Oscillatorlabel"}
                                << oscillator_icon;
    // Source 3 appears only for channel B; on channel A it is ignored, which the next test checks.
    QTest::newRow("channel A on B") << 1 << 3
                                    << QStringList{"Not_Self_Road", "Internal_External_widget", "Local_Oscillatorlabel"}
                                    << oscillator_icon;
}

// A confirmed source: both lists show it, the diagram and the tool page show its views only.
void tst_qk5140d_reference::source_redraws_the_diagram()
{
    QFETCH(int, channel);
    QFETCH(int, source);
    QFETCH(QString, icon);
    // Start from another source, so every view has to move.
    window->dynamic_flush_display(source == 1 ? 0 : 1, 0, 0,
                                  channel == 0 ? change_reference_source_a : change_reference_source_b);
    // The first argument carries the reported source, and the change code selects the channel.
    window->dynamic_flush_display(source, 0, 0, channel == 0 ? change_reference_source_a : change_reference_source_b);
    QTEST(shown_views(channel), "shown");
    const QString suffix = channel == 0 ? QString() : QString("_B");
    QVERIFY(icon_shows(required_child<QToolButton>(window.get(), "Frequency_Button" + suffix)->icon(), QIcon::Normal,
                       QIcon::Off, icon));
    QCOMPARE(required_child<QComboBox>(window.get(), "ReferenceSource_Combox" + suffix)->currentIndex(), source);
    QCOMPARE(required_child<QComboBox>(window.get(), "ReferenceSource_Combox_Tab" + suffix)->currentIndex(), source);
    QCOMPARE(window->parameters.reference[std::size_t(channel)].source, source);
    // A confirmed report updates views and parameters without sending anything back.
    QCOMPARE(commands->count(), 0);
}

// Channel A has no fourth source: its report is ignored without counting, the diagram stays.
void tst_qk5140d_reference::channel_a_ignores_source_3()
{
    // Channel A is first set to source 1, so that a wrongly accepted 3 would show up as a change.
    window->dynamic_flush_display(1, 0, 0, change_reference_source_a);
    const QStringList before = shown_views(0);
    window->dynamic_flush_display(3, 0, 0, change_reference_source_a);
    QCOMPARE(shown_views(0), before);
    QCOMPARE(window->parameters.reference[0].source, 1);
    QCOMPARE(ui().ReferenceSource_Combox->currentIndex(), 1);
}

void tst_qk5140d_reference::external_source_moves_the_lock_label()
{
    // The label is moved away first, so the check proves that the source 0 report places it rather
    // than leaving it where it was.
    ui().PLL_Label->move(10, 10);
    window->dynamic_flush_display(0, 0, 0, change_reference_source_a);
    QCOMPARE(ui().PLL_Label->pos(), QPoint(445, 252));
}

void tst_qk5140d_reference::texts_are_held_within_their_ranges_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("integer");
    QTest::addColumn<double>("real");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");

    QTest::newRow("phase 200") << int(change_phase_a) << 0 << 200.0 << "Phase_Value" << "+180.00";
    QTest::newRow("phase -200 on B") << int(change_phase_b) << 0 << -200.0 << "Phase_Value_B" << "-180.00";
    QTest::newRow("phase 0") << int(change_phase_a) << 0 << 0.0 << "Phase_Value" << "+0.00";
    QTest::newRow("percent 150") << int(change_sweep_step_percent_a) << 0 << 150.0 << "StepPercent_Value_SubWidget"
                                 << "100.000";
    QTest::newRow("percent -3 on B") << int(change_sweep_step_percent_b) << 0 << -3.0
                                     << "StepPercent_Value_SubWidget_B" << "0.000";
    QTest::newRow("step time 0") << int(change_sweep_step_time_a) << 0 << 0.0 << "StepTime_Value_SubWidget" << "1";
    QTest::newRow("step time 250000 on B") << int(change_sweep_step_time_b) << 250000 << 0.0
                                           << "StepTime_Value_SubWidget_B" << "100000";
}

// Both fields show the held text; the block keeps the reported value.
void tst_qk5140d_reference::texts_are_held_within_their_ranges()
{
    QFETCH(int, code);
    QFETCH(int, integer);
    QFETCH(double, real);
    QFETCH(QString, field);
    window->dynamic_flush_display(integer, real, 0, display_changeparameters_qk5140d_enum(code));
    QTEST(required_child<QLineEdit>(window.get(), field)->text(), "text");
    // The twin name is derived from the field name: "StepPercent_Value_SubWidget_B" becomes
    // "StepPercent_Value_Tab_B", while a field with no "_SubWidget" gets "_Tab" inserted before
    // any "_B", so "Phase_Value_B" becomes "Phase_Value_Tab_B".
    QString twin = field;
    twin.replace("_SubWidget", "_Tab");
    if (twin == field)
        twin = field.endsWith("_B") ? field.left(field.size() - 2) + "_Tab_B" : field + "_Tab";
    QTEST(required_child<QLineEdit>(window.get(), twin)->text(), "text");
    // The channel is picked by comparing against change_reference_source_b, which only works if
    // every A code in the rows is numbered below it and every B code at or above it.
    const reference_parameters &ref = window->parameters.reference[code < change_reference_source_b ? 0 : 1];
    // The block keeps the raw report, so phase 200 is stored as 200.0f even though the text reads
    // "+180.00".
    if (code == change_phase_a || code == change_phase_b)
        QCOMPARE(ref.phase, float(real));
    if (code == change_sweep_step_percent_a || code == change_sweep_step_percent_b)
        QCOMPARE(ref.sweep_step_percent, real);
    if (code == change_sweep_step_time_a || code == change_sweep_step_time_b)
        QCOMPARE(ref.sweep_step_time, integer);
    QCOMPARE(commands->count(), 0);
}

void tst_qk5140d_reference::sweep_type_swaps_the_step_rows()
{
    const QStringList step_frequency{"StepFrequency_Label_SubWidget", "StepFrequency_Unit_SubWidget",
                                     "StepFrequency_Value_SubWidget", "StepFrequency_Label", "StepFrequency_Unit_Tab",
                                     "StepFrequency_Value_Tab"};
    const QStringList step_percent{"StepPercent_Label_SubWidget", "StepPercent_Unit_SubWidget",
                                   "StepPercent_Value_SubWidget", "StepPercent_Label_Tab", "StepPercent_Unit_Tab",
                                   "StepPercent_Value_Tab"};
    // Returns true only if every named widget (with "_B" appended when b is set) is hidden; it
    // stops at the first one shown.
    const auto hidden = [this](const QStringList &names, bool b) {
        for (const QString &name : names)
            if (!required_child<QWidget>(window.get(), b ? name + "_B" : name)->isHidden())
                return false;
        return true;
    };
    // Sweep type 1 on B hides B's step frequency rows and shows its step percent rows in both the
    // pop-up and the tab.
    window->dynamic_flush_display(1, 0, 0, change_sweep_type_b);
    QVERIFY(hidden(step_frequency, true));
    for (const QString &name : step_percent)
        QVERIFY2(!required_child<QWidget>(window.get(), name + "_B")->isHidden(), qPrintable(name));
    QCOMPARE(ui().Sweep_Type_Combox_SubWidget_B->currentIndex(), 1);
    QCOMPARE(ui().Sweep_Type_Combox_Tab_B->currentIndex(), 1);
    QCOMPARE(window->parameters.reference[1].sweep_type, qint16(1));
    // Type 0 turns the swap back, hiding the percent rows again.
    window->dynamic_flush_display(0, 0, 0, change_sweep_type_b);
    QVERIFY(hidden(step_percent, true));
    QCOMPARE(commands->count(), 0);
}

// A pop-up becoming visible and a field taking focus both need a shown, exposed window, so this
// test shows it first.
void tst_qk5140d_reference::buttons_open_the_list_and_focus_the_phase()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    ui().TriggerMode_Button_B->click();
    // The list view opens asynchronously, so the check retries until it is visible.
    QTRY_VERIFY(ui().TriggerMode_Combox_B->view()->isVisible());
    // The pop-up is closed so it does not keep the focus the phase check needs.
    ui().TriggerMode_Combox_B->hidePopup();
    // The phase last: a field that loses the focus sends what it shows.
    ui().Phase_Value->setText("+12.50");
    ui().Phase_Button->click();
    QTRY_VERIFY(ui().Phase_Value->hasFocus());
    // Clicking the phase button focuses the field with all of its text selected.
    QCOMPARE(ui().Phase_Value->selectedText(), QString("+12.50"));
    // Nothing is sent while the focus stays in the field.
    QCOMPARE(commands->count(), 0);
}

// QTEST_MAIN provides main(). The Q_OBJECT class is declared in this source file, so its moc
// output is included after it.
QTEST_MAIN(tst_qk5140d_reference)
#include "tst_qk5140d_reference.moc"
