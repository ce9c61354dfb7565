// The QK5140 window's configuration reaching the simulated instrument over TCP through the
// console: when the console shows the lock-in panel of a new connection, the window's five lines
// go out in order, with their pauses, before the first poll; settings changed in the panel and
// confirmed by the instrument outlive the window and the link, and the next connection's window
// downloads them.

#include "data_road.h"
#include "lockin_amplifier_qk5140.h"
#include "qk5140_test_support.h"
#include "ui_lockin_amplifier_QK5140.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <memory>

namespace {

bool first_poll(const QString &line)
{
    return line == "RALL?;INOV?;*PLL?;GNOV?";
}

} // namespace

class tst_qk5140_download : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lock_in_panel_downloads_the_window_first();
    void download_after_a_restart_sends_the_saved_settings();

private:
    // Connects; the lines the console's new window downloads are kept as it is made.
    bool connect_and_keep_the_download();

    std::unique_ptr<data_road> road;
    QStringList download;
};

void tst_qk5140_download::initTestCase()
{
    init_console_resources();
}

void tst_qk5140_download::init()
{
    road = std::make_unique<data_road>("QK5140");
    // Connecting runs scaled; the set-up keeps its own pauses, which are checked.
    use_timing([](link_timing &timing) {
        timing.setup_short_pause_ms = link_timing().setup_short_pause_ms;
        timing.setup_final_wait_ms = link_timing().setup_final_wait_ms;
    });
}

void tst_qk5140_download::cleanup()
{
    road.reset();
}

bool tst_qk5140_download::connect_and_keep_the_download()
{
    download.clear();
    road->on_window_made = [this](model_window_kind kind, QWidget *made) {
        if (kind != model_window_kind::qk5140)
            return;
        const auto &window = dynamic_cast<const lockin_amplifier_QK5140 &>(*made);
        download = QStringList{window.build_prime_amplifier_configuration_command(),
                               window.build_frequency_configuration_command(),
                               window.build_sineout_configuration_command(),
                               window.build_channel_out_configuration_command(),
                               window.build_demodulator_configuration_command()};
    };
    return road->connect();
}

// 50 ms after each line, 500 ms more after the fifth, and then the first poll.
void tst_qk5140_download::lock_in_panel_downloads_the_window_first()
{
    QVERIFY(connect_and_keep_the_download());
    QCOMPARE(download.size(), 5);
    QCOMPARE(download.at(2),
             QString("SWVT0;SLVL1.000000;SVLL1.000000;SVUL1.000000;SVSL1.000000;SVSG0.00;SVTM1;SVRM0"));
    const link_timing timing = timing_profile::active().link;
    check_timed_download(*road->instrument, download, first_poll, timing.setup_short_pause_ms,
                         timing.setup_final_wait_ms, connect_step_wait_ms());
}

// Settings changed in the panel reach the instrument and come back; the disconnect deletes the
// window, which saves them, and the window of the next connection downloads them.
void tst_qk5140_download::download_after_a_restart_sends_the_saved_settings()
{
    QVERIFY(connect_and_keep_the_download());
    lockin_amplifier_QK5140 *window = road->window<lockin_amplifier_QK5140>(model_window_kind::qk5140);
    QVERIFY(window);
    const Ui_lockin_amplifier_QK5140 &ui = *window->ui;
    choose(ui.TimeConstant_ComboBox_Tab, 6);
    ui.Internal_Frequency_Value_Tab->setText("2.5");
    emit ui.Internal_Frequency_Value_Tab->editingFinished();
    choose(ui.Output_Speed_Combox_SubWidget, 1);
    for (QAction *unit : ui.FixFSineout_Unit_Tab->menu()->actions()) {
        if (unit->text() == " uVrms")
            unit->trigger();
    }
    ui.FixSineout_Value_Tab->setText("400");
    emit ui.FixSineout_Value_Tab->editingFinished();
    const int wait_ms = connect_step_wait_ms();
    QTRY_COMPARE_WITH_TIMEOUT(window->prime_amplifier_parameters.time_constant, 7, wait_ms);
    QTRY_COMPARE_WITH_TIMEOUT(window->frequency_parameters.frequency_value, 2.5, wait_ms);
    QTRY_COMPARE_WITH_TIMEOUT(window->channel_out_parameters.output_speed, quint8(1), wait_ms);
    const qk5140_sineout_parameters &sineout = window->sineout_parameters;
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(sineout.fix_sineout_value * sineout.fix_sineout_unit - 0.0004f) < 1e-9f, wait_ms);

    QVERIFY(road->disconnect());
    QVERIFY(connect_and_keep_the_download());
    QCOMPARE(download.size(), 5);
    QVERIFY2(download.at(0).contains(";OFLT7;"), qPrintable(download.at(0)));
    QVERIFY2(download.at(1).contains("FREQ2500.000"), qPrintable(download.at(1)));
    QVERIFY2(download.at(2).contains(";SLVL0.000400;"), qPrintable(download.at(2)));
    QVERIFY2(download.at(3).endsWith(";SPED1"), qPrintable(download.at(3)));
    const link_timing timing = timing_profile::active().link;
    check_timed_download(*road->instrument, download, first_poll, timing.setup_short_pause_ms,
                         timing.setup_final_wait_ms, wait_ms);
}

QTEST_MAIN(tst_qk5140_download)
#include "tst_qk5140_download.moc"
