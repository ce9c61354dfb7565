// The sweeper window's assembly and range entry: the typed values held to each model's limits in
// the unit they fit, the parameter switch, the filter rows per model, the tool pages and the
// collapsible tool column, and what the window publishes into the link's dwell state.

#include "ui_sweeper_window.h"

#include "form_checks.h"
#include "foundation_resources.h"
#include "kelvara_chart_axis_painter.h"
#include "sweeper_window.h"
#include "tool_panel_checks.h"
#include "tools_resources.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

#include <memory>

namespace {

// Builds a resource path under the lock-in icon prefix, so lock_in_icon("Input_On.png") gives
// ":/LockIn/Icon/LockIn/Input_On.png".
QString lock_in_icon(const char *name)
{
    return QStringLiteral(":/LockIn/Icon/LockIn/") + QLatin1String(name);
}

// Checks only the Normal mode and Off state of the button's icon, which is the pixmap a plain
// unchecked button draws, against the given resource path through the shared icon_shows helper.
bool shows_icon(const QAbstractButton *button, const QString &path)
{
    return icon_shows(button->icon(), QIcon::Normal, QIcon::Off, path);
}

// A button with no menu gives an empty list rather than failing, which filter_rows_per_model
// relies on when a model's time-constant button carries no unit menu.
QStringList menu_items(const QPushButton *button)
{
    QStringList items;
    // menu() can be null for a plain button, so it is checked before actions() is read.
    if (button->menu()) {
        for (const QAction *action : button->menu()->actions())
            items << action->text();
    }
    return items;
}

} // namespace

// Each private slot is one Qt Test function, and each slot ending in _data feeds rows to the slot
// of the same name without the suffix. A window is built per test through make and freed in
// cleanup, so no state carries from one test to the next.
class tst_sweeper_window : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the resources that the icon checks and the windows look
    // up are loaded before any window is built.
    void initTestCase();
    // Runs after every test function and after every data row.
    void cleanup();

    void typed_entries_data();
    void typed_entries();
    void return_then_leaving_applies();
    void parameter_switch();
    void filter_rows_per_model_data();
    void filter_rows_per_model();
    void step_types_data();
    void step_types();
    void assembly();
    void tool_pages();
    void tool_column_handles();
    void every_model_builds_and_goes();
    void dwell_state_follows_run_mode_and_step_time();

private:
    // Valid only after make, or after a test assigns window directly. Before that it dereferences
    // an empty unique_ptr.
    Ui_sweeper_window &ui() { return *window->ui; }
    // Builds the window with no parent for a model type, passing 0 as the third argument; assembly
    // passes 1 there and sees it stored in flag. Assigning to window destroys any window built
    // earlier.
    void make(int type) { window = std::make_unique<sweeper_window>(nullptr, type, 0); }
    void choose_parameter(const QString &name);
    QLineEdit *edit_named(const QString &field);
    QPushButton *unit_button_named(const QString &field);
    double stored(const QString &field) const;

    // Owns the single window under test. Resetting it runs the window's destructor inside the
    // test, which every_model_builds_and_goes depends on.
    std::unique_ptr<sweeper_window> window;
};

void tst_sweeper_window::initTestCase()
{
    init_foundation_resources();
    init_tools_resources();
}

void tst_sweeper_window::cleanup()
{
    // The window is destroyed here rather than at the test object's end, so the next test never
    // sees menus or a dwell state left by this one.
    window.reset();
}

void tst_sweeper_window::choose_parameter(const QString &name)
{
    // findText returns -1 when the combo has no such entry.
    const int index = ui().sweeper_parameters_combox->findText(name);
    // On a miss, QVERIFY2 records the failure with the missing name and returns from this helper
    // before choose runs.
    QVERIFY2(index >= 0, qPrintable(name));
    choose(ui().sweeper_parameters_combox, index);
}

// Maps the data table's field keys to line edits. Any key not listed, such as the "time" the rows
// use, falls through to the step-time edit.
QLineEdit *tst_sweeper_window::edit_named(const QString &field)
{
    if (field == "start")
        return ui().sweeper_start_value_edit;
    if (field == "stop")
        return ui().sweeper_stop_value_edit;
    if (field == "step")
        return ui().sweeper_step_value_edit;
    if (field == "percent")
        return ui().sweeper_step_percent_value_edit;
    return ui().sweeper_step_time_value_edit;
}

// Uses the same key mapping as edit_named, so a field's edit and its unit button always come from
// the same row of the form.
QPushButton *tst_sweeper_window::unit_button_named(const QString &field)
{
    if (field == "start")
        return ui().sweeper_start_unit_button;
    if (field == "stop")
        return ui().sweeper_stop_unit_button;
    if (field == "step")
        return ui().sweeper_step_unit_button;
    if (field == "percent")
        return ui().sweeper_step_percent_unit_button;
    return ui().sweeper_step_time_unit_button;
}

// What the field stored: the value in force for a start, the absolute stop and step, the
// percentage as a fraction, the dwell of a step time.
double tst_sweeper_window::stored(const QString &field) const
{
    // The range arrays are indexed by the current sweep kind. That kind is 0 on the default
    // frequency parameter of type 2 and 12 after switching to its "Sineout" parameter, so a
    // voltage row reads the amplitudes and not the frequencies.
    const int k = window->sweep_kind;
    if (field == "start")
        return window->range.current_value[k];
    if (field == "stop")
        return window->range.stop_absolute[k];
    if (field == "step")
        return window->range.step_absolute[k];
    if (field == "percent")
        return window->range.step_percent[k];
    // dwell_ms is an unsigned count of milliseconds, widened here to double so that it compares
    // against the value column.
    return window->dwell_ms;
}

// Each row builds a window of the given type, optionally switches the parameter and picks a unit
// menu item, then types text. It then checks the text shown, the unit on the button and the stored
// value.
void tst_sweeper_window::typed_entries_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("parameter");  // empty: the first
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("menu_item");  // chosen before typing, if any
    QTest::addColumn<QString>("text");       // typed, if any
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("unit");
    // The stored value is in base units: Hz for frequency, V or Vrms for amplitude, a fraction for
    // the percentage and milliseconds for step time.
    QTest::addColumn<double>("value");

    // The default unit is kHz, so "250" means 250000 Hz. That is over this model's limit, so the
    // value is clamped to 102000 Hz and shown as "102.0000" kHz.
    QTest::newRow("QK5140 start above") << 2 << "" << "start" << "" << "250" << "102.0000" << "kHz" << 102000.0;
    // Zero falls below the lowest frequency and is raised to 1 mHz. The button changes to mHz so
    // that the shown number stays "1.0000".
    QTest::newRow("QK5140 start zero") << 2 << "" << "start" << "" << "0" << "1.0000" << "mHz" << 0.001;
    // The " MHz" item re-reads the default "1.0000" as 1 MHz. That is over the limit, so it is
    // clamped to 102 kHz, and the button moves back to the kHz unit that fits the value.
    QTest::newRow("QK5140 start MHz menu") << 2 << "" << "start" << " MHz" << "" << "102.0000" << "kHz" << 102000.0;
    // 999.99996 Hz rounds to 1000.0000 at four decimals, so the value carries into the next unit
    // and is shown as "1.0000" kHz.
    QTest::newRow("QK6151 stop carry") << 7 << "" << "stop" << " Hz" << "999.99996" << "1.0000" << "kHz" << 1000.0;
    QTest::newRow("PXIe step MHz menu") << 8 << "" << "step" << " MHz" << "" << "1.0000" << "MHz" << 1e6;
    // Type 12 uses plain V units, and 20 V is clamped to its 10 V limit.
    QTest::newRow("QK6160 sine start above") << 12 << "Sineout_A" << "start" << " V" << "20" << "10.0000" << "V" << 10.0;
    QTest::newRow("QK5140 sine start above") << 2 << "Sineout" << "start" << " Vrms" << "20" << "10.0000" << "Vrms"
                                             << 10.0;
    // The default amplitude unit is mVrms, so "0.5" means 0.5 mVrms. It is re-expressed as 500
    // uVrms so the number fits the unit, and stored as 0.0005 Vrms.
    QTest::newRow("QK5140 sine half a mV") << 2 << "Sineout" << "start" << "" << "0.5" << "500.0000" << "uVrms"
                                           << 0.0005;
    QTest::newRow("QK5140 sine stop") << 2 << "Sineout" << "stop" << " mVrms" << "" << "100.0000" << "mVrms" << 0.1;
    // The percentage is capped at 100 %, which is stored as the fraction 1.0.
    QTest::newRow("percent above") << 2 << "" << "percent" << "" << "250" << "100.000" << "%" << 1.0;
    // Zero is raised to the 0.001 % floor, which is 0.00001 as a fraction.
    QTest::newRow("percent zero") << 2 << "" << "percent" << "" << "0" << "0.001" << "%" << 0.00001;
    // With ms chosen first, "10" means 10 ms, which is raised to the 50 ms minimum step time.
    QTest::newRow("step time below") << 2 << "" << "time" << " ms" << "10" << "50.000" << "ms" << 50.0;
    // The default unit is s, so 200000 s is clamped to 100 ks. That is stored as 1e8 ms.
    QTest::newRow("step time above") << 2 << "" << "time" << "" << "200000" << "100.000" << "ks" << 1e8;
    // The " ks" item re-reads the default "2.000" as 2 ks, which is 2e6 ms.
    QTest::newRow("step time ks menu") << 2 << "" << "time" << " ks" << "" << "2.000" << "ks" << 2e6;
    // Each of these rows types text that is no finite number, so the defaults remain: start 1 kHz,
    // stop 10 kHz, step 1 kHz, percentage 10 % and step time 2 s.
    QTest::newRow("start not a number") << 2 << "" << "start" << "" << "abc" << "1.0000" << "kHz" << 1000.0;
    QTest::newRow("stop nan") << 7 << "" << "stop" << "" << "nan" << "10.0000" << "kHz" << 10000.0;
    QTest::newRow("step inf") << 7 << "" << "step" << "" << "inf" << "1.0000" << "kHz" << 1000.0;
    QTest::newRow("percent not a number") << 2 << "" << "percent" << "" << "x" << "10.000" << "%" << 0.1;
    QTest::newRow("step time nan") << 2 << "" << "time" << "" << "nan" << "2.000" << "s" << 2000.0;
}

// The number is taken in the unit the field's button shows and held to the model's limits; a
// menu item re-reads the field's number in its unit. Text that is no finite number changes
// nothing.
void tst_sweeper_window::typed_entries()
{
    QFETCH(int, type);
    QFETCH(QString, parameter);
    QFETCH(QString, field);
    QFETCH(QString, menu_item);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, unit);
    QFETCH(double, value);

    // The steps run in this order for a reason. The parameter decides which unit menus exist, and
    // a menu item chosen before typing sets the unit that the typed text is read in, as the "step
    // time below" row shows.
    make(type);
    if (!parameter.isEmpty())
        choose_parameter(parameter);
    if (!menu_item.isEmpty())
        choose_menu_item(unit_button_named(field), menu_item);
    if (!text.isEmpty())
        type_and_finish(edit_named(field), text);
    QCOMPARE(edit_named(field)->text(), shown);
    QCOMPARE(unit_button_named(field)->text(), unit);
    QCOMPARE(stored(field), value);
}

// Return only takes the focus away; the entry is applied as the field loses it.
void tst_sweeper_window::return_then_leaving_applies()
{
    make(2);
    QLineEdit *start = ui().sweeper_start_value_edit;
    // Types into the edit while it holds the focus, so the Return press below is delivered to the
    // same edit.
    type_with_focus(window.get(), start, "250");
    QTest::keyClick(start, Qt::Key_Return);
    // QTRY_VERIFY spins the event loop until the focus has left, up to its timeout, because the
    // value is applied only when the focus is lost.
    QTRY_VERIFY(!start->hasFocus());
    QCOMPARE(start->text(), QString("102.0000"));
    // Index 0 is the frequency kind of the default parameter, and the typed 250 kHz is clamped to
    // 102 kHz as in typed_entries.
    QCOMPARE(window->range.current_value[0], 102000.0);
}

// A voltage parameter takes the voltage menus and the key unit "V" with the amplitudes stored for
// it; back on a frequency the frequencies stored are shown again. A name of no kind keeps the kind.
void tst_sweeper_window::parameter_switch()
{
    make(2);
    // On type 2 the first parameter is the frequency one.
    QCOMPARE(ui().sweeper_parameters_combox->currentText(), QString("Int_Frequency"));
    choose_parameter("Sineout");
    // Switching to "Sineout" sets kind 12, the voltage kind whose amplitudes the range arrays
    // hold.
    QCOMPARE(window->sweep_kind, 12);
    for (QPushButton *button : {ui().sweeper_start_unit_button, ui().sweeper_stop_unit_button,
                                ui().sweeper_step_unit_button})
        QCOMPARE(menu_items(button), QStringList({" Vrms", " mVrms", " uVrms"}));
    QCOMPARE(menu_items(ui().sweeper_step_time_unit_button), QStringList({" ks", " s", " ms"}));
    // Both charts label their x axis in "V" even though the menus offer rms units.
    QCOMPARE(tick_label_unit(ui().sweeper_chart->xAxis), QString("V"));
    QCOMPARE(tick_label_unit(ui().sweeper_chart_2->xAxis), QString("V"));
    // These are the amplitudes stored for the voltage kind: 1, 100 and 1 mVrms.
    QCOMPARE(ui().sweeper_start_value_edit->text(), QString("1.0000"));
    QCOMPARE(ui().sweeper_stop_value_edit->text(), QString("100.0000"));
    QCOMPARE(ui().sweeper_step_value_edit->text(), QString("1.0000"));
    for (QPushButton *button : {ui().sweeper_start_unit_button, ui().sweeper_stop_unit_button,
                                ui().sweeper_step_unit_button})
        QCOMPARE(button->text(), QString("mVrms"));

    // Switching back restores the stored frequency values, the Hz menus and the Hz axis unit,
    // without retyping anything.
    choose_parameter("Int_Frequency");
    QCOMPARE(window->sweep_kind, 0);
    QCOMPARE(menu_items(ui().sweeper_start_unit_button), QStringList({" MHz", " kHz", " Hz", " mHz"}));
    QCOMPARE(tick_label_unit(ui().sweeper_chart->xAxis), QString("Hz"));
    QCOMPARE(tick_label_unit(ui().sweeper_chart_2->xAxis), QString("Hz"));
    QCOMPARE(ui().sweeper_start_value_edit->text(), QString("1.0000"));
    QCOMPARE(ui().sweeper_stop_value_edit->text(), QString("10.0000"));
    QCOMPARE(ui().sweeper_step_value_edit->text(), QString("1.0000"));
    QCOMPARE(ui().sweeper_stop_unit_button->text(), QString("kHz"));
    QCOMPARE(ui().sweeper_step_percent_value_edit->text(), QString("10.000"));

    // Called directly with a name that no combo entry has. The kind and the start unit stay as
    // they were.
    window->on_sweeper_parameters_combox_currentIndexChanged("Unknown");
    QCOMPARE(window->sweep_kind, 0);
    QCOMPARE(ui().sweeper_start_unit_button->text(), QString("kHz"));
}

// Each flag says whether the matching row is visible for a model type.
void tst_sweeper_window::filter_rows_per_model_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("seconds");
    QTest::addColumn<bool>("high");
    QTest::addColumn<bool>("high_slope");
    QTest::addColumn<bool>("low");
    QTest::addColumn<bool>("bandwidth");

    QTest::newRow("QK5140") << 2 << false << false << false << true << true;
    QTest::newRow("QK6150") << 6 << false << true << true << false << true;
    QTest::newRow("PXIe") << 8 << true << false << true << false << true;
    QTest::newRow("QK6160") << 12 << true << false << true << false << false;
    // Type 0 hides nothing, so every filter and time-constant row stays visible.
    QTest::newRow("no model") << 0 << true << true << true << true << true;
}

// Each model shows its own time-constant and filter rows; the typed time constant has its unit
// menu and stands beside the 8-entry slope row.
void tst_sweeper_window::filter_rows_per_model()
{
    QFETCH(int, type);
    QFETCH(bool, seconds);
    QFETCH(bool, high);
    QFETCH(bool, high_slope);
    QFETCH(bool, low);
    QFETCH(bool, bandwidth);
    make(type);
    // Visibility is checked through isHidden, because the window is never shown here and isVisible
    // would be false for every widget.
    QCOMPARE(!ui().pxie_time_constant_widget->isHidden(), seconds);
    QCOMPARE(!ui().high_freuqncy_time_constant_widget->isHidden(), high);
    QCOMPARE(!ui().high_freuqncy_filter_widget->isHidden(), high_slope);
    QCOMPARE(!ui().low_freuqncy_time_constant_widget->isHidden(), low);
    // Both low-frequency rows follow the single low flag, just as the bandwidth label and combo
    // below both follow the bandwidth flag.
    QCOMPARE(!ui().low_freuqncy_filter_widget->isHidden(), low);
    QCOMPARE(!ui().bw_model_abel->isHidden(), bandwidth);
    QCOMPARE(!ui().bw_mode_combox->isHidden(), bandwidth);
    // Only types 8 and 12 give the typed time constant a unit menu. For the other types,
    // menu_items returns an empty list.
    const bool menu = type == 8 || type == 12;
    QCOMPARE(menu_items(ui().pxie_time_constant_unit),
             menu ? QStringList({" ks", " s", " ms", " us"}) : QStringList());
    // Type 12 uses plain volt units for its voltage menus, and every other type uses rms units.
    const QStringList voltages = type == 12 ? QStringList({" V", " mV", " uV"})
                                            : QStringList({" Vrms", " mVrms", " uVrms"});
    // Only the length and the first item of the first voltage menu are compared.
    QCOMPARE(window->voltage_menus[0]->actions().size(), voltages.size());
    QCOMPARE(window->voltage_menus[0]->actions().first()->text(), voltages.first());
}

// The row's index is the position chosen in the step-type combo.
void tst_sweeper_window::step_types_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("percent_shown");
    QTest::newRow("Linear") << 0 << false;
    QTest::newRow("Log") << 1 << true;
}

void tst_sweeper_window::step_types()
{
    QFETCH(int, index);
    QFETCH(bool, percent_shown);
    make(2);
    choose(ui().sweeper_step_type_combox, index);
    // percent_step holds the combo index directly, so 0 is linear and 1 is logarithmic.
    QCOMPARE(window->percent_step, index);
    // A logarithmic step shows the percentage edit and its button and hides the absolute step. A
    // linear step does the reverse.
    QCOMPARE(!ui().sweeper_step_percent_value_edit->isHidden(), percent_shown);
    QCOMPARE(!ui().sweeper_step_percent_unit_button->isHidden(), percent_shown);
    QCOMPARE(!ui().sweeper_step_value_edit->isHidden(), !percent_shown);
    QCOMPARE(!ui().sweeper_step_unit_button->isHidden(), !percent_shown);
}

// Stopped on the first parameter with a 2 s step, the configuration page first, and the window's
// style and flags.
void tst_sweeper_window::assembly()
{
    // Built directly, not through make, so that a third argument of 1 can be passed and seen
    // stored in flag.
    window = std::make_unique<sweeper_window>(nullptr, 2, 1);
    QCOMPARE(window->flag, quint8(1));
    // The mask keeps only the two flags under test, so any other window flags do not affect the
    // comparison.
    QCOMPARE(window->windowFlags() & (Qt::Dialog | Qt::FramelessWindowHint), Qt::Dialog | Qt::FramelessWindowHint);
    QVERIFY(window->styleSheet().contains("QComboBox:disabled"));
    QCOMPARE(window->run_mode, 0);
    // The default step time of 2000 ms is shown as "2.000" in s.
    QCOMPARE(window->dwell_ms, 2000u);
    QCOMPARE(ui().sweeper_step_time_value_edit->text(), QString("2.000"));
    QCOMPARE(ui().sweeper_step_time_unit_button->text(), QString("s"));
    QCOMPARE(ui().sweeper_start_value_edit->text(), QString("1.0000"));
    QCOMPARE(ui().sweeper_start_unit_button->text(), QString("kHz"));
    QCOMPARE(ui().sweeper_stop_value_edit->text(), QString("10.0000"));
    QCOMPARE(ui().sweeper_step_percent_value_edit->text(), QString("10.000"));
    // The default step type is linear, so the percentage edit starts hidden.
    QVERIFY(ui().sweeper_step_percent_value_edit->isHidden());
    QCOMPARE(ui().sweeper_chart_display_class->currentText(), QString("R"));
    // Type 2 offers two sweep parameters: the frequency and "Sineout".
    QCOMPARE(ui().sweeper_parameters_combox->count(), 2);
    QCOMPARE(tick_label_unit(ui().sweeper_chart->xAxis), QString("Hz"));
    QCOMPARE(window->filter_settings[1].time_constant_index, 22);
    QCOMPARE(window->output_level_max[1], 10.0);
}

// The configure page first with its caption and a 120 px button; each button shows its page with
// its caption, the other an empty text.
void tst_sweeper_window::tool_pages()
{
    make(7);
    // The tab bar is hidden, so the two tool buttons are the only way to switch pages.
    QVERIFY(ui().sweeper_tool_widget->tabBar()->isHidden());
    QCOMPARE(ui().sweeper_tool_widget->currentIndex(), 0);
    QCOMPARE(ui().sweeper_configure_tool_button->text(), QString("&Configure"));
    QCOMPARE(ui().sweeper_save_tool_button->text(), QString());
    QVERIFY(shows_icon(ui().sweeper_configure_tool_button, lock_in_icon("Input_On.png")));
    QVERIFY(shows_icon(ui().sweeper_save_tool_button, lock_in_icon("Set_off.png")));
    // The sheet the configure button starts with differs from the active sheet it gets after a
    // click. It has a different text colour and sets width:120px.
    QCOMPARE(ui().sweeper_configure_tool_button->styleSheet(),
             QString("QPushButton{background-color: rgb(250, 250, 250);color: rgb(70, 80, 98);border-style:none;"
                     "text-align : center;width:120px;font-size:13px;font-weight:bold;"
                     "font-family:\"Microsoft New Tai Lue\";}"));
    QCOMPARE(ui().sweeper_save_tool_button->styleSheet(),
             QString("QPushButton{background-color: rgb(226, 226, 226);color: rgb(70, 80, 98);border-style:none;"
                     "text-align : center;}"));

    // These are the sheets the buttons get after any click. The lighter background marks the
    // current page.
    const QString active("QPushButton{background-color: rgb(250, 250, 250);color: rgb(84, 100, 120);"
                         "border-style:none;text-align : center;font-size:13px;font-weight:bold;"
                         "font-family:\"Microsoft New Tai Lue\";}");
    const QString inactive("QPushButton{background-color: rgb(226, 226, 226);color: rgb(84, 100, 120);"
                           "border-style:none;text-align : center;}");
    // Each row clicks one button and gives the page and captions expected afterwards. The save row
    // comes first, so the configure click then returns to the starting page and shows that its
    // sheet is now the active one, not the first one.
    const struct
    {
        QAbstractButton *clicked;
        int page;
        const char *configure_text;
        const char *configure_icon;
        const char *save_text;
        const char *save_icon;
    } switches[] = {
        {ui().sweeper_save_tool_button, 1, "", "Input_off.png", "&Save", "Set_on.png"},
        {ui().sweeper_configure_tool_button, 0, "&Configure", "Input_On.png", "", "Set_off.png"},
    };
    // The rows run in order, and each row starts from the state the previous row left.
    for (const auto &row : switches) {
        row.clicked->click();
        QCOMPARE(ui().sweeper_tool_widget->currentIndex(), row.page);
        QCOMPARE(ui().sweeper_configure_tool_button->text(), QString(row.configure_text));
        QCOMPARE(ui().sweeper_save_tool_button->text(), QString(row.save_text));
        QVERIFY(shows_icon(ui().sweeper_configure_tool_button, lock_in_icon(row.configure_icon)));
        QVERIFY(shows_icon(ui().sweeper_save_tool_button, lock_in_icon(row.save_icon)));
        QCOMPARE(ui().sweeper_configure_tool_button->styleSheet(), row.page == 0 ? active : inactive);
        QCOMPARE(ui().sweeper_save_tool_button->styleSheet(), row.page == 1 ? active : inactive);
    }
}

// A press folds the column to 2 px with the expand handle at the right edge, kept there on a
// resize, and goes on to the handle; another opens it to 240 px. Hovering lights the edge.
void tst_sweeper_window::tool_column_handles()
{
    make(2);
    // Both handles come from the window's tool panel.
    QPushButton *collapse = window->tool_panel.collapse_button();
    QPushButton *expand = window->tool_panel.expand_button();
    // The collapse handle sits inside the separator strip, while the expand handle is a direct
    // child of the window, so it can be placed at the window's right edge when the column is
    // folded.
    QCOMPARE(collapse->parentWidget(), ui().sweeper_tool_bar_separate);
    QCOMPARE(expand->parentWidget(), window.get());
    QVERIFY(!collapse->isHidden() && expand->isHidden());
    // The window is shown at a known size, so the handle geometry below can be computed from it.
    show_at(*window, QSize(1400, 900));
    check_tool_panel_hover(collapse, ui().sweeper_tool_bar_widget);

    QSignalSpy collapse_pressed(collapse, &QPushButton::pressed);
    // Only a press is sent, with no release, which shows that folding acts on pressed and not on
    // clicked.
    send_mouse(collapse, QEvent::MouseButtonPress, QPoint(5, 5));
    QCOMPARE(collapse_pressed.count(), 1);
    QVERIFY(window->tool_panel.collapsed());
    QVERIFY(collapse->isHidden() && !expand->isHidden());
    QCOMPARE(ui().sweeper_tool_bar_widget->maximumWidth(), 2);
    // The handle is 15 by 60 and sits 17 px in from the right edge, centred vertically. For a 1400
    // by 900 window that gives x 1383 and y 420.
    QCOMPARE(expand->geometry(), QRect(1400 - 17, 450 - 30, 15, 60));
    window->resize(1500, 1000);
    // QTRY_COMPARE waits until the resize has been applied before the handle is measured.
    QTRY_COMPARE(window->height(), 1000);
    // At 1500 by 1000 the handle moves to x 1483 and y 470, so its place follows resize events.
    QCOMPARE(expand->geometry(), QRect(1500 - 17, 500 - 30, 15, 60));
    check_tool_panel_hover(expand, ui().sweeper_tool_bar_widget);

    QSignalSpy expand_pressed(expand, &QPushButton::pressed);
    send_mouse(expand, QEvent::MouseButtonPress, QPoint(5, 5));
    QCOMPARE(expand_pressed.count(), 1);
    QVERIFY(!window->tool_panel.collapsed());
    QVERIFY(!collapse->isHidden() && expand->isHidden());
    QCOMPARE(ui().sweeper_tool_bar_widget->maximumWidth(), 240);
}

// Every type builds and goes cleanly (menus and form freed once), with or without a dwell state.
void tst_sweeper_window::every_model_builds_and_goes()
{
    // A single state outlives every window, so each destructor runs while the state it was given
    // still exists.
    sweeper_dwell_state state;
    // Covers model types 0 through 16.
    for (int type = 0; type <= 16; ++type) {
        make(type);
        window->set_sweeper_dwell_state(&state);
        QComboBox *parameters = ui().sweeper_parameters_combox;
        // Picks the last parameter only when the model lists any, so types without parameters skip
        // the switch.
        if (parameters->count() > 0)
            choose(parameters, parameters->count() - 1);
        // Destroying each window here, before the next one is built, would expose a double free of
        // menus or form objects at this point.
        window.reset();
    }
    // After all the windows are gone, the shared state must not be left marked as running.
    QVERIFY(!state.is_sweep_running());
}

// Stopped, the window publishes idle whatever its step time; a step time set during a sweep is
// published at once, and a window without a state publishes nothing.
void tst_sweeper_window::dwell_state_follows_run_mode_and_step_time()
{
    make(2);
    // No state is attached yet, so 10 s only changes dwell_ms, which becomes 10000 ms.
    type_and_finish(ui().sweeper_step_time_value_edit, "10");
    QCOMPARE(window->dwell_ms, 10000u);

    sweeper_dwell_state state;
    // The state is preset to running with 777 ms, so the checks below can show that attaching the
    // window overwrites both values.
    state.set_sweep_running(true);
    state.set_step_dwell_milliseconds(777);
    window->set_sweeper_dwell_state(&state);
    // Attaching a stopped window publishes idle at once and replaces both preset values.
    QVERIFY(!state.is_sweep_running());
    QCOMPARE(state.step_dwell_milliseconds(), sweeper_dwell_state::idle_dwell_ms);
    // While the window is stopped, a new step time still publishes only idle.
    type_and_finish(ui().sweeper_step_time_value_edit, "3");
    QVERIFY(!state.is_sweep_running());
    QCOMPARE(state.step_dwell_milliseconds(), sweeper_dwell_state::idle_dwell_ms);

    // A run mode of 2 counts as a sweep in progress, so later step-time changes are published
    // directly.
    window->run_mode = 2;
    // 7 s is published as 7000 ms, and the state is marked as running.
    type_and_finish(ui().sweeper_step_time_value_edit, "7");
    QVERIFY(state.is_sweep_running());
    QCOMPARE(state.step_dwell_milliseconds(), 7000);
    // Choosing ms re-reads "7" as 7 ms. That is raised to the 50 ms minimum, and the minimum is
    // what gets published.
    choose_menu_item(ui().sweeper_step_time_unit_button, " ms");
    QCOMPARE(state.step_dwell_milliseconds(), 50);

    // Detaching with nullptr stops publishing, so the 9 s typed next leaves the state at 50.
    window->set_sweeper_dwell_state(nullptr);
    type_and_finish(ui().sweeper_step_time_value_edit, "9");
    QCOMPARE(state.step_dwell_milliseconds(), 50);
}

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_sweeper_window)
#include "tst_sweeper_window.moc"
