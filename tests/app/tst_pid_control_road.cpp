// The PC-side PID window on the console's road: the console against the simulated QK5140 made a
// plant (R = 0.8 x the amplitude set last) over TCP, through both worker threads. Channel 1 holds R
// at its set point by driving the sine amplitude, records its steps, and its parameters survive a
// disconnection.

#include "data_road.h"
#include "form_checks.h"
#include "pid_control_window.h"
#include "record_file_checks.h"
#include "settings_file.h"
#include "ui_PID_Control_Window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>

namespace {

// The longest wait for the loop to settle: 200 steps of 0.1 s, stretched by the timing profile.
int settle_timeout_ms()
{
    return 200 * 100 * 4 + 10 * connect_step_wait_ms();
}

bool near(const QString &text, double value, double tolerance)
{
    bool number = false;
    const double read = text.toDouble(&number);
    return number && std::fabs(read - value) <= tolerance;
}

} // namespace

class tst_pid_control_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loop_settles_records_and_keeps_its_parameters();

private:
    QTemporaryDir settings_directory;
};

void tst_pid_control_road::initTestCase()
{
    init_console_resources();
    QVERIFY(settings_directory.isValid());
    SettingsFile::set_program_directory(settings_directory.path());
}

void tst_pid_control_road::loop_settles_records_and_keeps_its_parameters()
{
    temporary_current_directory directory;
    QVERIFY(directory.isValid());
    data_road road(QStringLiteral("QK5140"), sim_link::tcp);
    road.instrument->call([](served_instrument &served) { served.data.set_pid_plant(0.8); });
    QVERIFY(road.connect());
    auto *window = road.window<PID_Control_Window>(model_window_kind::pid_control);
    QVERIFY(window);
    QVERIFY(road.enter(function_pid));
    Ui_PID_Control_Window &ui = *window->ui;
    choose(ui.pid_inputsource_combox_channel_1_input, ui.pid_inputsource_combox_channel_1_input->findText("R"));
    choose(ui.select_combox_channel_1_output, ui.select_combox_channel_1_output->findText("Sineout"));
    type_and_finish(ui.set_point_value_channel_1, "0.4 V");
    type_and_finish(ui.p_value_channel_1, "500 m");
    type_and_finish(ui.i_value_channel_1, "300 m");

    record_dialog_stand_in dialog;
    dialog.install_on(*window);
    dialog.answers << QStringLiteral("pid.csv");
    ui.SaveFile_Button->click();
    QCOMPARE(ui.SaveFile_Button->text(), QString("Saving..."));

    QSignalSpy pushes(window, &PID_Control_Window::Send_Lockin_Parameters_Update_Display);
    ui.pid_switch_button_channel_1_output->click();
    const auto settled = [&] {
        return near(road.instrument->stored_value("SLVL"), 0.5, 0.001)
               && std::fabs(window->last_inputs[0] - 0.4) <= 0.001;
    };
    QTRY_VERIFY_WITH_TIMEOUT(settled(), settle_timeout_ms());
    const QStringList lines = road.instrument->lines();
    QVERIFY(lines.contains("SWVT0"));
    QVERIFY(std::any_of(lines.cbegin(), lines.cend(), [](const QString &line) { return line.startsWith("SLVL"); }));
    // The QK5140 panel is told the amplitude the loop set.
    QVERIFY(!pushes.isEmpty());
    QVERIFY(std::fabs(pushes.last().at(0).toDouble() - 0.5) <= 0.002);
    QCOMPARE(pushes.last().at(1).value<uchar>(), uchar(0));

    ui.SaveFile_Button->click();
    const QStringList record = file_lines("pid.csv");
    QVERIFY(record.size() > 3);
    QCOMPARE(record.at(1), QString("Channel 1 Input,Channel 1 Output , Channel 2 Input,Channel 2 Output"));
    const QStringList last = record.last().split(',');
    QCOMPARE(last.size(), 4);
    QVERIFY2(near(last.at(0), 0.4, 0.002) && near(last.at(1), 0.5, 0.002), qPrintable(record.last()));

    QVERIFY(road.disconnect());
    QVERIFY(road.connect());
    window = road.window<PID_Control_Window>(model_window_kind::pid_control);
    QVERIFY(window);
    QCOMPARE(window->ui->set_point_value_channel_1->text(), QString("400.000 mV"));
    QCOMPARE(window->ui->p_value_tab_channel_1->text(), QString("500.000 m"));
    QCOMPARE(window->ui->i_value_channel_1->text(), QString("300.000 m"));
    QCOMPARE(window->ui->pid_inputsource_combox_channel_1_input->currentText(), QString("R"));
}

QTEST_MAIN(tst_pid_control_road)
#include "tst_pid_control_road.moc"
