// The instrument PID window's reported values: answers taken only for its own queries, paired
// with the line they answer; the source, switch and number displays on both pages; nothing sent.

#include "ui_new_pid_control_window.h"

#include "foundation_resources.h"
#include "kelvara_chart_axis_painter.h"
#include "new_pid_control_window.h"
#include "panel_style_texts.h"
#include "tools_resources.h"
#include "window_commands.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace instrument_pid;

// Tests how the instrument PID window turns instrument answers into record fields and widget texts
// for window types 8, 9 and 12. make builds a window, spies on Send_Instrument_Command and fills
// both channel records with values that no row's answer gives, with every report marked pending,
// so each check can tell what an answer changed. Answers arrive by three routes:
// pid_callback_display_process with the sent line and the raw reply, the direct source display
// methods, and the component display slot or signal carrying a QVariantList. record_value and
// text_of read the results back by "channel:key" and by widget object name. Every test except
// output_switch ends by checking that no command was sent.
class tst_instrument_pid_replies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void every_display_finds_its_widgets();
    void pairing_data();
    void pairing();
    void source_displays_data();
    void source_displays();
    void output_switch_data();
    void output_switch();
    void component_slot_data();
    void component_slot();

private:
    // Only valid after make has built a window.
    Ui_new_pid_control_window &ui() { return *window->ui; }
    // Every loop starts from known values that no row's answer gives, all waiting for a report.
    void make(int type)
    {
        window = std::make_unique<new_pid_control_window>(nullptr, type);
        // The spy is made after the window is built, so it counts only what the test itself
        // triggers.
        commands = command_spy(window.get(), &new_pid_control_window::Send_Instrument_Command);
        for (channel_record &record : window->channel_records) {
            // Keys from key_p up to key_count hold doubles, reached through the member pointer
            // that number_field returns.
            for (int key = key_p; key < key_count; ++key)
                record.*number_field(key) = 7.0;
            record.enable = 1;
            record.input_source = 1;
            record.output_source = 1;
            record.sample_interval = 2;
            // Every key starts out waiting for a report, so a test can see which report an answer
            // cleared.
            record.report_pending.fill(true);
        }
    }
    // "c:key" of the record as a number.
    double record_value(const QString &field) const
    {
        // The text "1:14" reads channel 1, key 14.
        const QStringList parts = field.split(QLatin1Char(':'));
        const channel_record &record = window->channel_records[std::size_t(parts.at(0).toInt())];
        // The four integer fields have keys of their own, and every other key goes through
        // number_field.
        switch (const int key = parts.at(1).toInt()) {
        case key_enable: return record.enable;
        case key_input: return record.input_source;
        case key_output: return record.output_source;
        case key_rate: return record.sample_interval;
        default: return record.*number_field(key);
        }
    }
    // The casts are tried in order: line edit, combo box, label, then any button.
    QString text_of(const QString &name) const
    {
        QObject *widget = window->findChild<QObject *>(name);
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            return edit->text();
        if (auto *list = qobject_cast<QComboBox *>(widget))
            return list->currentText();
        if (auto *label = qobject_cast<QLabel *>(widget))
            return label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            return button->text();
        // If the name is missing, the cast chain returns a marker instead of crashing on a null
        // widget, so the compare failure shows the name.
        return QStringLiteral("<no widget %1>").arg(name);
    }

    std::unique_ptr<new_pid_control_window> window;
    std::unique_ptr<QSignalSpy> commands;
};

void tst_instrument_pid_replies::initTestCase()
{
    init_foundation_resources();
    init_tools_resources();
}

void tst_instrument_pid_replies::cleanup()
{
    commands.reset();
    window.reset();
}

// Each loop's displays reach that loop's widgets on both pages, none of the other loop's.
void tst_instrument_pid_replies::every_display_finds_its_widgets()
{
    make(9);
    for (int channel : {0, 1}) {
        // Every numeric display gets "0.5" on this channel, followed by the input source and rate
        // answers.
        for (int key = key_p; key < key_count; ++key)
            window->component_display(key, QStringLiteral("0.5"), uchar(channel));
        window->component_display(key_input, QStringLiteral("1"), uchar(channel));
        window->component_display(key_rate, QStringLiteral("3"), uchar(channel));
    }
    // These are the first loop's names. The second loop adds "_2", and the page copy puts "_tab"
    // before that suffix.
    const QStringList fields{"p_value", "i_value", "d_value", "pid_filter_value", "up_limit_range_value",
                             "down_limit_range_value", "set_point_value", "pid_center_value",
                             "pid_up_limit_integral_value", "pid_down_limit_integral_value"};
    for (const QString &suffix : {QString(), QStringLiteral("_2")}) {
        for (const QString &field : fields) {
            // The limit range and set point displays carry a V unit, so 0.5 shows as "500.000 mV",
            // while the others show "500.000 m".
            const bool volts = field.contains(QLatin1String("limit_range")) || field.startsWith(QLatin1String("set"));
            QCOMPARE(text_of(field + suffix), volts ? QStringLiteral("500.000 mV") : QStringLiteral("500.000 m"));
            QCOMPARE(text_of(field + "_tab" + suffix), text_of(field + suffix));
        }
        // The input source answer "1" selects the item "Y" on both pages.
        QCOMPARE(text_of("pid_input_source_combox" + suffix), QStringLiteral("Y"));
        QCOMPARE(text_of("pid_input_source_combox_tab" + suffix), QStringLiteral("Y"));
        // The rate answer "3" selects index 3 of each loop's page list.
        QCOMPARE(window->findChild<QComboBox *>("pid_sample_interval_value_combox_tab" + suffix)->currentIndex(), 3);
    }
    QVERIFY(commands->isEmpty());
}

// sends: "channel:key:value" settings that queue their read-backs; values: "channel:key=value"
// of the records afterwards (7, 1 and 2 are the values from before).
void tst_instrument_pid_replies::pairing_data()
{
    // line is the command line as sent, and reply holds the answers, each ended by a carriage
    // return. still_waiting tells whether the read-back queue still holds the window's entry.
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("sends");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("still_waiting");

    // Key 5 on channel 0 goes out as "*PID0,6". The answer 0.25 is stored and shown as "250.000 m"
    // on both pages.
    QTest::newRow("p answered") << 9 << QStringList{"0:5:0.250000000000000"}
                                << "*PID0,6,0.250000000000000;*PID?0,6" << "0.25\r" << QStringList{"0:5=0.25"}
                                << QStringList{"p_value=250.000 m", "p_value_tab=250.000 m"} << false;
    // Two queries in one line take the two answers in order: the first goes to channel 0 key 1,
    // the second to channel 1 key 11.
    QTest::newRow("two commands in one line")
        << 9 << QStringList{"0:1:1", "1:11:2.000000000000000"}
        << "*PID0,2,1;*PID?0,2;*PID1,12,2.000000000000000;*PID?1,12" << "1\r2\r"
        << QStringList{"0:1=1", "1:11=2"}
        << QStringList{"pid_input_source_combox=Y", "pid_input_source_combox_tab=Y"} << false;
    // With one answer for two queries, key 11 keeps its 7.
    QTest::newRow("one answer lost") << 9 << QStringList{"0:0:0", "0:11:3.000000000000000"}
                                     << "*PID0,1,0;*PID?0,1;*PID0,12,3.000000000000000;*PID?0,12" << "1\r"
                                     << QStringList{"0:0=1", "0:11=7"} << QStringList{} << false;
    // Three answers for one query are rejected as a whole, so the value stays 7.
    QTest::newRow("answers too many") << 9 << QStringList{"0:5:1.000000000000000"}
                                      << "*PID0,6,1.000000000000000;*PID?0,6" << "1\r2\r3\r"
                                      << QStringList{"0:5=7"} << QStringList{} << false;
    // A line with no PID query leaves the window's entry queued, and nothing changes.
    QTest::newRow("another window's line") << 9 << QStringList{"0:5:1.000000000000000"} << "OFLT7;OFLT?"
                                           << "7\r" << QStringList{"0:5=7"} << QStringList{} << true;
    // Both the empty answer and the non-numeric one use up the entry but leave the value at 7.
    QTest::newRow("empty answer") << 9 << QStringList{"0:5:1.000000000000000"}
                                  << "*PID0,6,1.000000000000000;*PID?0,6" << "\r" << QStringList{"0:5=7"}
                                  << QStringList{} << false;
    QTest::newRow("not a number") << 9 << QStringList{"0:5:1.000000000000000"}
                                  << "*PID0,6,1.000000000000000;*PID?0,6" << "abc\r" << QStringList{"0:5=7"}
                                  << QStringList{} << false;
    // On type 8 the rate 40 is refused, and the interval keeps its 2.
    QTest::newRow("rate outside the list") << 8 << QStringList{"0:3:40"} << "*PID0,4,40;*PID?0,4" << "40\r"
                                           << QStringList{"0:3=2"} << QStringList{} << false;
}

void tst_instrument_pid_replies::pairing()
{
    QFETCH(int, type);
    QFETCH(QStringList, sends);
    QFETCH(QString, line);
    QFETCH(QString, reply);
    QFETCH(QStringList, values);
    QFETCH(QStringList, texts);
    QFETCH(bool, still_waiting);
    make(type);
    for (const QString &send : sends) {
        const QStringList parts = send.split(QLatin1Char(':'));
        // send_pid_command takes the value, channel and key, and queues the read-back that the
        // reply is paired with.
        window->send_pid_command(parts.at(2), parts.at(0).toInt(), parts.at(1).toInt());
    }
    // Clearing the spy drops the settings just sent, so only commands caused by processing the
    // reply would be counted.
    commands->clear();

    window->pid_callback_display_process(line, reply);
    auto check = [&] {
        for (const QString &value : values) {
            const QStringList parts = value.split(QLatin1Char('='));
            QCOMPARE(record_value(parts.at(0)), parts.at(1).toDouble());
        }
        for (const QString &text : texts) {
            const QStringList parts = text.split(QLatin1Char('='));
            QCOMPARE(text_of(parts.at(0)), parts.at(1));
        }
    };
    check();
    QCOMPARE(!window->pid_readback_queue.isEmpty(), still_waiting);

    // A later full reply to the same line finds nothing of the window's left to answer.
    const QString later = QStringLiteral("3\r").repeated(pair_queries_with_answers(line, QString()).size());
    // In the foreign-line row the entry is still queued, so a later reply would rightly be
    // consumed there.
    if (!still_waiting) {
        window->pid_callback_display_process(line, later);
        check();
    }
    QVERIFY(commands->isEmpty());
}

// which: "input" or "output" answer, or "update_input"/"update_output" through the component
// slot. item empty: both lists keep what they showed; unit empty: the axis stays as it was.
void tst_instrument_pid_replies::source_displays_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("value_text");
    QTest::addColumn<QString>("label");

    // Input code 3 selects "Xita", sets the axis to ±200 with unit °, and redisplays the set
    // point's 7 from make as "7.000 °".
    QTest::newRow("phase input") << 9 << "input" << "3" << "Xita" << -200.0 << 200.0 << "°" << "7.000 °"
                                 << "0.000 °";
    QTest::newRow("frequency input") << 9 << "input" << "34" << "Frequency" << 0.000001 << 1000000.0 << "Hz"
                                     << "7.000 Hz" << "0.000 Hz";
    // Code 32 has no item, so the lists and axis stay as they were, and the set point and input
    // label remain empty.
    QTest::newRow("input without name") << 9 << "input" << "32" << "" << 0.0 << 0.0 << "" << "" << "";
    QTest::newRow("qk6160 auxiliary input") << 12 << "update_input" << "37" << "AUXIN3" << -10.0 << 10.0 << "V"
                                            << "7.000 V" << "0.000 V";
    QTest::newRow("frequency output") << 8 << "output" << "3" << "Int_Frequency" << 0.000001 << 1000000.0
                                      << "Hz" << "7.000 Hz" << "0.000 Hz";
    QTest::newRow("sine output") << 8 << "output" << "2" << "Sineout" << -1.0 << 1.0 << "V" << "7.000 V"
                                 << "0.000 V";
    QTest::newRow("qk6160 phase output") << 12 << "update_output" << "6" << "DEMOD1PHASE" << -180.0 << 180.0
                                         << "°" << "7.000 °" << "0.000 °";
    // Code 70000 leaves the lists unchanged, while the axis and texts still take the volt form of
    // this row.
    QTest::newRow("output code past the list") << 8 << "output" << "70000" << "" << -1.0 << 1.0 << "V"
                                               << "7.000 V" << "0.000 V";
}

void tst_instrument_pid_replies::source_displays()
{
    QFETCH(int, type);
    QFETCH(QString, which);
    QFETCH(QString, answer);
    QFETCH(QString, item);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QString, unit);
    QFETCH(QString, value_text);
    QFETCH(QString, label);
    make(type);
    window->channel_records[0].enable = 0;
    const bool input = which.endsWith(QLatin1String("input"));
    QComboBox *list = input ? ui().pid_input_source_combox : ui().output_source_combox;
    QComboBox *page_list = input ? ui().pid_input_source_combox_tab : ui().output_source_combox_tab;
    QCustomPlot *chart = input ? ui().chart_pid_channel_1_input : ui().chart_pid_channel_1_output;
    // The axis is preset to ±3 with unit "x", so a case that must leave it alone can be told apart
    // from one that sets it.
    chart->yAxis->setRange(-3.0, 3.0);
    set_tick_label_unit(chart->yAxis, QStringLiteral("x"));
    const QString list_before = list->currentText();
    const QString page_list_before = page_list->currentText();

    if (which.startsWith(QLatin1String("update_")))
        window->pid_component_display_slot({answer.toUInt()}, input ? update_input : update_output, 0);
    else if (input)
        window->input_source_component_display(answer, 0);
    else
        window->output_source_component_display(answer, 0);

    QCOMPARE(list->currentText(), item.isEmpty() ? list_before : item);
    QCOMPARE(page_list->currentText(), item.isEmpty() ? page_list_before : item);
    QCOMPARE(tick_label_unit(chart->yAxis), unit.isEmpty() ? QStringLiteral("x") : unit);
    QCOMPARE(chart->yAxis->range().lower, unit.isEmpty() ? -3.0 : low);
    QCOMPARE(chart->yAxis->range().upper, unit.isEmpty() ? 3.0 : high);
    if (input) {
        QCOMPARE(ui().set_point_value->text(), value_text);
        QCOMPARE(ui().set_point_value_tab->text(), value_text);
        QCOMPARE(ui().input_value->text(), label);
    } else {
        // The upper limit display is checked on both pages, the lower one only on the first.
        for (QLineEdit *limit : {ui().up_limit_range_value, ui().up_limit_range_value_tab})
            QCOMPARE(limit->text(), value_text);
        QCOMPARE(ui().down_limit_range_value->text(), value_text);
        QCOMPARE(ui().output_value->text(), label);
    }
    // Each route clears the pending report for the source it showed.
    QVERIFY(!window->channel_records[0].report_pending[input ? key_input : key_output]);
    QVERIFY(commands->isEmpty());
}

void tst_instrument_pid_replies::output_switch_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("on");

    // The rows show 1 and 255 read as on, and 0 and 256 read as off.
    QTest::newRow("256 is off") << 0 << "256" << false;
    QTest::newRow("1 is on") << 0 << "1" << true;
    QTest::newRow("255 is on") << 0 << "255" << true;
    QTest::newRow("channel 2 off") << 1 << "0" << false;
    QTest::newRow("channel 2 on") << 1 << "1" << true;
}

void tst_instrument_pid_replies::output_switch()
{
    QFETCH(int, channel);
    QFETCH(QString, answer);
    QFETCH(bool, on);
    make(9);
    // The stored switch starts opposite to what the answer should give, so the compare proves the
    // answer set it.
    window->channel_records[std::size_t(channel)].enable = on ? 0 : 1;
    // All six switch widgets get a marker style, so any change to the other loop's widgets shows
    // up.
    const QString untouched = QStringLiteral("QToolButton{}");
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui().pid_output_switch_button, ui().pid_out_switch_Line, ui().pid_output_switch_button_tab,
             ui().pid_output_switch_button_2, ui().pid_out_switch_Line_2, ui().pid_output_switch_button_tab_2})
        widget->setStyleSheet(untouched);
    ui().pid_output_switch_button_tab->setText(QStringLiteral("-"));
    ui().pid_output_switch_button_tab_2->setText(QStringLiteral("-"));

    window->send_pid_command(QStringLiteral("1"), channel, key_enable);
    // The reply is paired with the command line just sent to the spy.
    window->pid_callback_display_process(last_command(*commands), answer + QLatin1Char('\r'));

    QCOMPARE(int(window->channel_records[std::size_t(channel)].enable), on ? 1 : 0);
    const bool second = channel == 1;
    QToolButton *button = second ? ui().pid_output_switch_button_2 : ui().pid_output_switch_button;
    QLabel *line = second ? ui().pid_out_switch_Line_2 : ui().pid_out_switch_Line;
    QPushButton *page = second ? ui().pid_output_switch_button_tab_2 : ui().pid_output_switch_button_tab;
    // The style comes from the same shared helpers the panels use. The icon and line colour checks
    // tie it to the on or off state.
    QCOMPARE(button->styleSheet(), switch_button_style(panel_switch::instrument_pid, on));
    QVERIFY(button->styleSheet().contains(on ? ":/pid/Icon/pid/Switch_PID_ON.png" : ":/pid/Icon/pid/Switch_PID_OFF.png"));
    QCOMPARE(line->styleSheet(), switch_line_style(panel_switch::instrument_pid, on));
    QVERIFY(line->styleSheet().contains(on ? "rgb(255, 48, 86)" : "rgb(171 , 171 , 171)"));
    QCOMPARE(page->text(), on ? QStringLiteral("DISABLE") : QStringLiteral("ENABLE"));
    // The other loop's widgets are left alone.
    QCOMPARE((second ? ui().pid_output_switch_button : ui().pid_output_switch_button_2)->styleSheet(), untouched);
    QCOMPARE((second ? ui().pid_out_switch_Line : ui().pid_out_switch_Line_2)->styleSheet(), untouched);
    QCOMPARE((second ? ui().pid_output_switch_button_tab : ui().pid_output_switch_button_tab_2)->text(),
             QStringLiteral("-"));
}

// values empty: an empty list. field: the record's "c:key", shown in `widget`.
void tst_instrument_pid_replies::component_slot_data()
{
    QTest::addColumn<int>("update");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("shown");

    // kp is stored rounded to nine decimals, 1.23456789, and shown with three, 1.235.
    QTest::newRow("kp nine decimals") << int(update_kp) << QVariantList{1.23456789012} << 0 << "0:5" << 1.23456789
                                      << "p_value_tab" << "1.235";
    // 1e-12 rounds to 0 at nine decimals.
    QTest::newRow("kp below the decimals") << int(update_kp) << QVariantList{1e-12} << 0 << "0:5" << 0.0
                                           << "p_value" << "0.000";
    // An empty list, or type 5 or 18, stores nothing and leaves the report pending.
    QTest::newRow("empty list") << int(update_kp) << QVariantList{} << 0 << "0:5" << 7.0 << "" << "";
    QTest::newRow("type 5 unused") << 5 << QVariantList{3.0} << 0 << "0:5" << 7.0 << "" << "";
    QTest::newRow("type 18 unused") << 18 << QVariantList{3.0} << 0 << "0:14" << 7.0 << "" << "";
    // The unsigned rate 4 is stored as 4 and selects index 4 of the second loop's page list.
    QTest::newRow("rate") << int(update_rate) << QVariantList{4u} << 1 << "1:3" << 4.0
                          << "pid_sample_interval_value_combox_tab_2" << "";
    QTest::newRow("integral lower limit") << int(update_imin) << QVariantList{-2.5} << 1 << "1:14" << -2.5
                                          << "pid_down_limit_integral_value_2" << "-2.500";
}

void tst_instrument_pid_replies::component_slot()
{
    QFETCH(int, update);
    QFETCH(QVariantList, values);
    QFETCH(int, channel);
    QFETCH(QString, field);
    QFETCH(double, stored);
    QFETCH(QString, widget);
    QFETCH(QString, shown);
    make(12);

    // The signal is emitted directly, and the results are checked on the next line, so its
    // delivery to the window's slot happens at once.
    emit window->send_compent_display_signal(values, pid_component_update_type(update), uchar(channel));

    QCOMPARE(record_value(field), stored);
    const int key = field.split(QLatin1Char(':')).at(1).toInt();
    // The pending flag is cleared exactly when a value was taken, which is when a widget is
    // expected.
    QCOMPARE(window->channel_records[std::size_t(channel)].report_pending[std::size_t(key)], widget.isEmpty());
    QVERIFY(commands->isEmpty());
    if (widget.isEmpty())
        return;
    // A list is checked by its index against the stored value, and any other widget by its text.
    if (auto *list = window->findChild<QComboBox *>(widget))
        QCOMPARE(list->currentIndex(), int(stored));
    else
        QCOMPARE(text_of(widget), shown);
}

QTEST_MAIN(tst_instrument_pid_replies)
#include "tst_instrument_pid_replies.moc"
