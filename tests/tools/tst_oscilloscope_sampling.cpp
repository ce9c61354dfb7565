// The Oscilloscope window's trigger and sampling page: the commands the length and rate controls
// send, the set-up line, and the trigger level as it is kept and shown.

#include "oscilloscope_test_support.h"
#include "ui_Oscilloscope.h"

#include "auxiliary_transfer_processer.h"
#include "instrument_types.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

// Each slot gets a freshly built window and a spy on its command signal, so command counts always
// start at zero.
class tst_oscilloscope_sampling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commands_data();
    void commands();
    void refused_length_sends_nothing();
    void typed_length_fits_the_family_data();
    void typed_length_fits_the_family();
    void set_up_line_data();
    void set_up_line();
    void trigger_level_data();
    void trigger_level();
    void level_entry_waits_for_the_focus_to_leave();
    void edge_is_kept_not_sent();

private:
    Ui_Oscilloscope &ui() { return *window->ui; }
    void choose_unit(const QString &entry);

    std::unique_ptr<Oscilloscope> window;
    std::unique_ptr<QSignalSpy> commands_sent;
};

// Resources are loaded once for all slots, before any window is built.
void tst_oscilloscope_sampling::initTestCase()
{
    init_oscilloscope_test_resources();
}

void tst_oscilloscope_sampling::init()
{
    window = make_oscilloscope();
    commands_sent = command_spy(window.get(), oscilloscope_command_signal);
}

// The spy is dropped first so it never outlives the window it watches.
void tst_oscilloscope_sampling::cleanup()
{
    commands_sent.reset();
    window.reset();
}

// Every action whose text matches exactly is triggered. The menu entries carry a leading space, as
// the data rows show (" mV", " V"), and a text that matches nothing triggers no action.
void tst_oscilloscope_sampling::choose_unit(const QString &entry)
{
    for (QAction *action : window->level_unit_menu->actions()) {
        if (action->text() == entry)
            action->trigger();
    }
}

// For a line edit, input is the text typed; for a combo box, it is the item index chosen. The
// length column is the length the window keeps, and the command asks for the count that length
// maps to. For example, typed 40000 is held to 32768 and sends SPLL65536, and typed -5 is raised
// to 4096. For rates, item n gives an interval of 2^n, sent as one less: item 2 gives interval 4
// and INTV3, and item 18 gives 262144 and INTV262143.
void tst_oscilloscope_sampling::commands_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("interval");
    QTest::newRow("typed 100") << "Sample_Length_Value" << "100" << "SPLL8192" << 4096 << 2;
    QTest::newRow("typed 40000") << "Sample_Length_Value" << "40000" << "SPLL65536" << 32768 << 2;
    QTest::newRow("typed 5000") << "Sample_Length_Value" << "5000" << "SPLL9096" << 5000 << 2;
    QTest::newRow("typed -5") << "Sample_Length_Value" << " -5 " << "SPLL8192" << 4096 << 2;
    QTest::newRow("60M length 0") << "Sample_Length_Value_ComboBox_60m" << "0" << "SPLL65536" << 32768 << 2;
    QTest::newRow("60M length 2") << "Sample_Length_Value_ComboBox_60m" << "2" << "SPLL16384" << 8192 << 2;
    QTest::newRow("60M length 3") << "Sample_Length_Value_ComboBox_60m" << "3" << "SPLL8192" << 4096 << 2;
    QTest::newRow("PXIe length 0") << "Sample_Length_Value_ComboBox_pxie" << "0" << "SPLL16384" << 8192 << 2;
    QTest::newRow("PXIe length 1") << "Sample_Length_Value_ComboBox_pxie" << "1" << "SPLL8192" << 4096 << 2;
    QTest::newRow("60M rate 0") << "Sample_Rate_Value_60M" << "0" << "INTV0" << 4096 << 1;
    QTest::newRow("60M rate 2") << "Sample_Rate_Value_60M" << "2" << "INTV3" << 4096 << 4;
    QTest::newRow("60M rate 18") << "Sample_Rate_Value_60M" << "18" << "INTV262143" << 4096 << 262144;
    QTest::newRow("PXIe rate 0") << "Sample_Rate_Value_pxie" << "0" << "INTV0" << 4096 << 1;
    QTest::newRow("PXIe rate 18") << "Sample_Rate_Value_pxie" << "18" << "INTV262143" << 4096 << 262144;
}

// Each change goes out at once, one setting without a query.
void tst_oscilloscope_sampling::commands()
{
    QFETCH(QString, control);
    QFETCH(QString, input);
    QFETCH(QString, command);
    QFETCH(int, length);
    QFETCH(int, interval);
    // The control is looked up by object name, so a renamed widget fails here rather than passing
    // silently.
    QObject *object = required_child<QObject>(window.get(), control);
    if (auto *box = qobject_cast<QComboBox *>(object)) {
        choose(box, input.toInt());
    } else {
        // editingFinished is emitted by hand, which runs the window's handler without needing
        // focus or a shown window.
        auto *edit = qobject_cast<QLineEdit *>(object);
        edit->setText(input);
        emit edit->editingFinished();
        // The edit's text is rewritten to the length actually kept, not left as typed.
        QCOMPARE(edit->text(), QString::number(length));
    }
    QCOMPARE(commands_sent->count(), 1);
    QCOMPARE(last_command(*commands_sent), command);
    QCOMPARE(window->sample_length, length);
    QCOMPARE(window->sample_interval, interval);
}

// Text that is not a whole number goes nowhere: the edit shows the length in use again.
void tst_oscilloscope_sampling::refused_length_sends_nothing()
{
    // A length other than the default is chosen first, so that restoring the text can be told
    // apart from resetting it. The combo's own command is then cleared from the spy.
    choose(ui().Sample_Length_Value_ComboBox_60m, 2);
    commands_sent->clear();
    // Each text is rejected: letters, empty text, a fraction, exponent notation, and a number
    // beyond int's range.
    for (const char *text : {"abc", "", "5000.5", "1e4", "99999999999"}) {
        ui().Sample_Length_Value->setText(text);
        emit ui().Sample_Length_Value->editingFinished();
        QCOMPARE(ui().Sample_Length_Value->text(), QString("8192"));
    }
    QCOMPARE(commands_sent->count(), 0);
    QCOMPARE(window->sample_length, 8192);
}

// Each model type caps the typed length differently. 40000 on QK6140 is held to 32768, while 32768
// on PXIe and 8193 on QK5391 are held to 8192. A length under the cap, such as 5000 on PXIe, is
// kept as typed.
void tst_oscilloscope_sampling::typed_length_fits_the_family_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("length");
    QTest::newRow("QK6140 40000") << int(instrument_qk6140) << "40000" << "SPLL65536" << 32768;
    QTest::newRow("QK6151 32768") << int(instrument_qk6151) << "32768" << "SPLL65536" << 32768;
    QTest::newRow("PXIe 32768") << int(instrument_pxie) << "32768" << "SPLL16384" << 8192;
    QTest::newRow("QK5391 8193") << int(instrument_qk5391) << "8193" << "SPLL16384" << 8192;
    QTest::newRow("PXIe 5000") << int(instrument_pxie) << "5000" << "SPLL9096" << 5000;
}

// A typed length is held to the longest of the family's list, so the block asked for is one the
// link reads whole. The edit is never seen, and Tab passes it by.
void tst_oscilloscope_sampling::typed_length_fits_the_family()
{
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QString, command);
    QFETCH(int, length);
    // A window of the row's model type is built here instead of the fixture's default window.
    const auto scope = make_oscilloscope(type);
    const auto sent = command_spy(scope.get(), oscilloscope_command_signal);
    QLineEdit *edit = scope->ui->Sample_Length_Value;
    // The edit must not take focus by Tab.
    QVERIFY(!(edit->focusPolicy() & Qt::TabFocus));
    edit->setText(typed);
    emit edit->editingFinished();
    QCOMPARE(edit->text(), QString::number(length));
    QCOMPARE(sent_commands(*sent), QStringList{command});
    // mid(4) drops the "SPLL" prefix, leaving the count requested.
    const int requested = command.mid(4).toInt();
    QVERIFY(requested <= auxiliary_transfer_processer::max_sample_count(type));
    // The set-up line joins the length command with INTV1, which is the default interval of 2 sent
    // as one less.
    QCOMPARE(scope->sample_configure_command(), command + ";INTV1");
}

// An index of -1 leaves that combo box at its start item. Row two picks length 32768 at interval 1
// (INTV0), and row three picks 8192 at interval 2^18.
void tst_oscilloscope_sampling::set_up_line_data()
{
    QTest::addColumn<int>("length_index");
    QTest::addColumn<int>("rate_index");
    QTest::addColumn<QString>("line");
    QTest::newRow("defaults") << -1 << -1 << "SPLL8192;INTV1";
    QTest::newRow("32768 at 250 MHz") << 0 << 0 << "SPLL65536;INTV0";
    QTest::newRow("8192 at 953.67 Hz") << 2 << 18 << "SPLL16384;INTV262143";
}

// What the communication thread writes each time the oscilloscope function is entered.
void tst_oscilloscope_sampling::set_up_line()
{
    QFETCH(int, length_index);
    QFETCH(int, rate_index);
    QFETCH(QString, line);
    if (length_index >= 0)
        choose(ui().Sample_Length_Value_ComboBox_60m, length_index);
    if (rate_index >= 0)
        choose(ui().Sample_Rate_Value_60M, rate_index);
    // The same line must come both from the window and through its function_setup_source base,
    // asked with no_channel.
    QCOMPARE(window->sample_configure_command(), line);
    const function_setup_source &source = *window;
    QCOMPARE(source.configuration_command(function_setup_source::no_channel), line);
}

// Levels are shown with three decimals in the unit the rules choose. So 0.5 V shows as 500.000 mV,
// and 12 V is held to 10.000 V. Empty or non-numeric text keeps 0.000 mV.
void tst_oscilloscope_sampling::trigger_level_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");   // the menu entry chosen after the text; empty: none
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("unit_shown");
    QTest::addColumn<float>("volts");
    QTest::newRow("0.5 V") << "0.5" << "" << "500.000" << "mV" << 0.5f;
    QTest::newRow("12 V") << "12" << "" << "10.000" << "V" << 10.0f;
    QTest::newRow("2.5 V") << "2.5" << "" << "2.500" << "V" << 2.5f;
    QTest::newRow("-0.0005 V") << "-0.0005" << "" << "-1.000" << "mV" << -0.001f;
    QTest::newRow("-0.25 V") << "-0.25" << "" << "-250.000" << "mV" << -0.25f;
    QTest::newRow("-12 V") << "-12" << "" << "-10.000" << "V" << -10.0f;
    QTest::newRow("empty") << "" << "" << "0.000" << "mV" << 0.0f;
    QTest::newRow("not a number") << "abc" << "" << "0.000" << "mV" << 0.0f;
    QTest::newRow("500, then mV") << "500" << " mV" << "500.000" << "mV" << 0.5f;
    QTest::newRow("500, then V") << "500" << " V" << "10.000" << "V" << 10.0f;
}

// The level is kept in its unit, held to +-10 V; it is never sent.
void tst_oscilloscope_sampling::trigger_level()
{
    QFETCH(QString, text);
    QFETCH(QString, unit);
    QFETCH(QString, shown);
    QFETCH(QString, unit_shown);
    QFETCH(float, volts);
    ui().Level_Value_Tab->setText(text);
    emit ui().Level_Value_Tab->editingFinished();
    if (!unit.isEmpty()) {
        // The first entry has already rewritten the text, for example to 10.000 for 500 V. The raw
        // text is put back so the unit chosen next reads 500 in that unit: 500 mV gives 0.5 V, and
        // 500 V is held to 10 V.
        ui().Level_Value_Tab->setText(text);
        choose_unit(unit);
    }
    QCOMPARE(ui().Level_Value_Tab->text(), shown);
    QCOMPARE(ui().Level_Unit_Tab->text(), unit_shown);
    // The level times its unit scale must give the expected volts.
    QVERIFY(qAbs(window->trigger_level * window->level_unit - volts) < 1e-6f);
    QCOMPARE(commands_sent->count(), 0);
}

// Return only takes the focus away; the focus loss applies the entry, once.
void tst_oscilloscope_sampling::level_entry_waits_for_the_focus_to_leave()
{
    // The window has to be shown and active for focus and the Return key to behave as they would
    // for a user.
    show_at(*window, QSize(1350, 730));
    QApplication::setActiveWindow(window.get());
    QLineEdit *edit = ui().Level_Value_Tab;
    edit->setFocus();
    // Focus arrives through the event loop, so it is polled rather than checked at once.
    QTRY_VERIFY(edit->hasFocus());
    edit->setText("0.25");
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(!edit->hasFocus());
    // 0.25 V is applied once, when focus leaves, and is shown as 250.000 mV.
    QCOMPARE(edit->text(), QString("250.000"));
    QCOMPARE(ui().Level_Unit_Tab->text(), QString("mV"));
    // The unit menu belongs to the unit button and is this window's.
    QCOMPARE(ui().Level_Unit_Tab->menu(), window->level_unit_menu);
    // The menu is fixed at 30 pixels wide and holds exactly two entries, mV and V.
    QCOMPARE(window->level_unit_menu->width(), 30);
    QCOMPARE(window->level_unit_menu->actions().size(), 2);
}

void tst_oscilloscope_sampling::edge_is_kept_not_sent()
{
    // The edge combo's index is stored as is, and changing it sends no command.
    choose(ui().Edge_Value_Tab, 1);
    QCOMPARE(window->trigger_edge, 1);
    choose(ui().Edge_Value_Tab, 0);
    QCOMPARE(window->trigger_edge, 0);
    QCOMPARE(commands_sent->count(), 0);
}

QTEST_MAIN(tst_oscilloscope_sampling)
#include "tst_oscilloscope_sampling.moc"
