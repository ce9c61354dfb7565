// The QK5140D window against the simulated QK5140D on a pseudo-terminal, through the console: the
// console makes the window and shows its panel, the communication thread downloads the nine
// configuration lines and polls, the data store decodes the frames and their status area, the
// display thread hands the ring slots to the window. A change made on the panel reaches the
// instrument as its one item and comes back through the status area of the frames, as does a
// setting the instrument changes by itself; the served values reach both charts and a record
// file; settings changed on the panel outlive the window and go out with the next connection.

#include "data_road.h"
#include "form_checks.h"
#include "frame_builder.h"
#include "lock_in_data_store_layout.h"
#include "lock_in_setup_source.h"
#include "lockin_amplifier_qk5140d.h"
#include "qk5140d_live_data.h"
#include "record_file_checks.h"
#include "ui_lockin_amplifier_qk5140d.h"
#include "window_commands.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

int road_wait_ms()
{
    return connect_step_wait_ms();
}

// X and Y of a channel in every record of the served frames, in the record file's form.
struct served_record
{
    std::array<QString, 4> xy;   // A's X, A's Y, B's X, B's Y
};

QVector<served_record> served_records()
{
    const frame_builder frame(frame_kind::qk5140d_serial);
    QVector<served_record> records;
    for (int record = 0; record < frame.layout().records; ++record) {
        served_record made;
        const int blocks[] = {store_layout::block_x, store_layout::block_y, store_layout::block_x + 8,
                              store_layout::block_y + 8};
        for (std::size_t i = 0; i < made.xy.size(); ++i)
            made.xy[i] = QString::number(frame.value(frame.column_of_block(blocks[i]), record), 'e', 10);
        records << made;
    }
    return records;
}

// Columns of A's X and Y and of B's X and Y in a record row.
constexpr int row_columns[] = {0, 1, 14, 15};

} // namespace

class tst_qk5140d_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void configuration_goes_out_in_order_with_its_pauses();
    void changes_travel_through_the_status_area();
    void served_values_are_drawn_and_recorded();
    void settings_outlive_the_window_and_go_out_again();

private:
    Ui_lockin_amplifier_qk5140d &ui() { return *window->ui; }
    // Connects on the pseudo-terminal; the console's new window, a spy on its commands and the
    // lines it downloads are kept as it is made.
    bool open_lock_in_panel();
    QStringList lines() const { return road->instrument->lines(); }
    void check_download(const QStringList &expected);

    std::unique_ptr<data_road> road;
    QPointer<lockin_amplifier_qk5140d> window;
    std::unique_ptr<QSignalSpy> commands;
    QStringList download;
};

void tst_qk5140d_road::initTestCase()
{
    init_console_resources();
}

void tst_qk5140d_road::init()
{
    lockin_amplifier_qk5140d::reset_status_counters();
    qk5140d::program_entry_counts().range.restart(100);
    qk5140d::program_entry_counts().status.restart(100);
    road = std::make_unique<data_road>("QK5140D", sim_link::serial);
    // Connecting and polling run scaled; the set-up keeps its own pauses, which are checked.
    keep_production_timing({&link_timing::setup_short_pause_ms, &link_timing::setup_final_wait_ms});
}

void tst_qk5140d_road::cleanup()
{
    commands.reset();
    road.reset();
}

bool tst_qk5140d_road::open_lock_in_panel()
{
    window = nullptr;
    road->on_window_made = [this](model_window_kind kind, QWidget *made) {
        auto *panel = dynamic_cast<lockin_amplifier_qk5140d *>(made);
        if (kind != model_window_kind::qk5140d || !panel)
            return;
        window = panel;
        commands = command_spy(panel, &lockin_amplifier_qk5140d::Send_Instrument_Command);
        download = configuration_lines(Communication_Process_Thread::mode_qk5140d_setup, panel);
    };
    return road->connect() && window;
}

// The nine lines in the plan's order, each followed by the short pause, the first poll after the
// final wait. The instrument takes a line at its "\r": each arrives as a line of its own.
void tst_qk5140d_road::check_download(const QStringList &expected)
{
    QCOMPARE(expected.size(), 9);
    const link_timing &link = timing_profile::active().link;
    check_timed_download(
        *road->instrument, expected, [](const QString &line) { return line == "RALL?"; },
        link.setup_short_pause_ms, link.setup_short_pause_ms + link.setup_final_wait_ms, road_wait_ms());
}

void tst_qk5140d_road::configuration_goes_out_in_order_with_its_pauses()
{
    QVERIFY(open_lock_in_panel());
    QVERIFY2(download.at(0).startsWith("ISRCD1,"), qPrintable(download.at(0)));
    QVERIFY2(download.at(1).startsWith("ISRCD2,"), qPrintable(download.at(1)));
    check_download(download);
    QCOMPARE(commands->count(), 0);
}

// Each change goes out as its one item; the panel takes what the status area reports on the third
// pass, in every view, without a further command.
void tst_qk5140d_road::changes_travel_through_the_status_area()
{
    QVERIFY(open_lock_in_panel());
    QTRY_VERIFY_WITH_TIMEOUT(took_command(lines(), "RALL?"), road_wait_ms());

    // A sensitivity picked on B's diagram: both lists of B and chart B's axis follow.
    choose(ui().Sensitivity_ComboBox_B, 5);
    QCOMPARE(last_command(*commands), QString("SENSD2,5"));
    QTRY_VERIFY_WITH_TIMEOUT(took_command(lines(), "SENSD2,5"), road_wait_ms());
    QTRY_COMPARE_WITH_TIMEOUT(window->parameters.input[1].sensitivity, 5, road_wait_ms());
    QCOMPARE(ui().Sensitivity_ComboBox_B->currentIndex(), 5);
    QCOMPARE(ui().Sensitivity_Combox_Tab_B->currentIndex(), 5);
    const chart_axis_class axis = qk5140d::sensitivity_axis(5, window->parameters.input[1].source);
    QVERIFY(axis.range);
    QCOMPARE(window->chart[1].graph->valueAxis()->range().upper, axis.range->upper);
    QCOMPARE(window->parameters.input[0].sensitivity, 24);

    // A frequency typed on A in the tool page's unit (kHz) comes back into both fields.
    type_and_finish(ui().Internal_Frequency_Value_Tab, "2.5");
    QCOMPARE(last_command(*commands), QString("FREQD1,2500.000"));
    QTRY_VERIFY_WITH_TIMEOUT(took_command(lines(), "FREQD1,2500.000"), road_wait_ms());
    QTRY_VERIFY_WITH_TIMEOUT(!window->parameters.reference[0].frequency_resync, road_wait_ms());
    // Frames the instrument sent before it took the line may be the reports the mark took; the
    // panel then follows the instrument's next three reports.
    QTRY_COMPARE_WITH_TIMEOUT(
        window->parameters.reference[0].frequency_value * window->parameters.reference[0].frequency_unit, 2500.0,
        road_wait_ms());
    QCOMPARE(ui().Internal_Frequency_Value_Edit->text(), QString("2.500"));
    QCOMPARE(ui().Internal_Frequency_Value_Tab->text(), QString("2.500"));
    QCOMPARE(ui().Internal_Frequency_Unit_Edit->text(), QString("kHz"));

    // An output source chosen for CH1 goes out as FPOP, then OEXP under the source's quantity.
    choose(ui().Output_Source_Combox_Tab, 5);
    QCOMPARE(sent_commands(*commands).mid(2), (QStringList{"FPOP1,5", "OEXP1,4,0.00,1"}));
    QTRY_VERIFY_WITH_TIMEOUT(took_command(lines(), "OEXP1,4,0.00,1"), road_wait_ms());
    const QString taken = lines().join(';');
    QVERIFY(taken.indexOf("FPOP1,5") >= 0 && taken.indexOf("FPOP1,5") < taken.indexOf("OEXP1,4,0.00,1"));
    QTRY_COMPARE_WITH_TIMEOUT(window->parameters.output.source[0], 5, road_wait_ms());
    QCOMPARE(window->parameters.output.quantity[0], 4);
    const int sent = commands->count();
    QCOMPARE(sent, 4);

    // The instrument changes A's time constant by itself: both lists of A show it.
    road->instrument->call(
        [](served_instrument &served) { served.data.qk5140d_status().set_byte(8200 + 204, 12); });
    QTRY_COMPARE_WITH_TIMEOUT(window->parameters.input[0].time_constant, 12, road_wait_ms());
    QCOMPARE(ui().TimeConstant_ComboBox->currentIndex(), 12);
    QCOMPARE(ui().TimeConstant_ComboBox_Tab->currentIndex(), 12);
    QCOMPARE(commands->count(), sent);
}

// Both charts draw the served values; a record holds the QK5140D header and rows of the served
// records in exponent form with 10 decimals.
void tst_qk5140d_road::served_values_are_drawn_and_recorded()
{
    temporary_current_directory directory;
    QVERIFY(directory.isValid());
    QVERIFY(open_lock_in_panel());
    // Every entry is a chart point and a row.
    type_and_finish(ui().Sample_Rate_Value, "0.001");
    record_dialog_stand_in dialog;
    dialog.install_on(*window);
    dialog.answers << "road.csv";
    ui().SaveFile_Button->click();
    QCOMPARE(ui().SaveFile_Button->text(), QString("Saving..."));

    // Rows reach the file in blocks of 100: wait for the first block.
    QTRY_VERIFY_WITH_TIMEOUT(file_lines("road.csv").size() >= 103, road_wait_ms());
    ui().SaveFile_Button->click();
    road->stop();

    const QVector<served_record> records = served_records();
    for (int chart = 0; chart < 2; ++chart) {
        QCPGraph *graph = window->chart[std::size_t(chart)].graph;
        QVERIFY(graph->dataCount() > 0);
    }
    const QStringList lines = file_lines("road.csv");
    QVERIFY2(lines.at(0).endsWith(",Sample Rate(S):,0.001"), qPrintable(lines.at(0)));
    QCOMPARE(lines.at(1), QString("CH-A, , , , , , , , , , , , , ,CH-B, , , , , , , , , , , , , ,ADC"));
    QVERIFY(lines.at(2).startsWith("X,Y,R,Theta,Frequency,Noise,XH1"));
    const QRegularExpression number("^-?\\d\\.\\d{10}e[+-]\\d{2,}$");
    for (int line = 3; line < lines.size(); ++line) {
        const QStringList fields = lines.at(line).split(',');
        QCOMPARE(fields.size(), qk5140d::record_values);
        for (const QString &field : fields)
            QVERIFY2(number.match(field).hasMatch(), qPrintable(field));
        const bool served = std::any_of(records.cbegin(), records.cend(), [&fields](const served_record &record) {
            for (std::size_t i = 0; i < record.xy.size(); ++i)
                if (fields.at(row_columns[i]) != record.xy[i])
                    return false;
            return true;
        });
        QVERIFY2(served, qPrintable(lines.at(line)));
    }
    QVERIFY(dialog.notices.isEmpty());
}

// Settings changed on the panel are saved when the window goes; the next connection's window
// shows them and downloads them.
void tst_qk5140d_road::settings_outlive_the_window_and_go_out_again()
{
    QVERIFY(open_lock_in_panel());
    QTRY_VERIFY_WITH_TIMEOUT(took_command(lines(), "RALL?"), road_wait_ms());
    choose(ui().Sensitivity_Combox_Tab, 20);
    QTRY_COMPARE_WITH_TIMEOUT(window->parameters.input[0].sensitivity, 20, road_wait_ms());
    type_and_finish(ui().Internal_Frequency_Value_Tab, "2.5");
    QTRY_VERIFY_WITH_TIMEOUT(!window->parameters.reference[0].frequency_resync, road_wait_ms());
    QTRY_COMPARE_WITH_TIMEOUT(ui().Internal_Frequency_Value_Tab->text(), QString("2.500"), road_wait_ms());

    QVERIFY(road->disconnect());
    QTRY_VERIFY_WITH_TIMEOUT(!window, road_wait_ms());

    QVERIFY(open_lock_in_panel());
    QCOMPARE(ui().Sensitivity_ComboBox->currentIndex(), 20);
    QCOMPARE(ui().Internal_Frequency_Value_Tab->text(), QString("2.500"));
    QVERIFY2(download.at(0).split(';').contains("SENSD1,20"), qPrintable(download.at(0)));
    QVERIFY2(download.at(2).split(';').contains("FREQD1,2500.000"), qPrintable(download.at(2)));
    check_download(download);
    QCOMPARE(commands->count(), 0);
}

QTEST_MAIN(tst_qk5140d_road)
#include "tst_qk5140d_road.moc"
