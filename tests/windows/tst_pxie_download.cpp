// The hub window's configuration reaching the simulated QK5360 over TCP through the console: when
// the console shows the hub's panel, its seven lines go out in order, with their pauses, before the
// first poll; and a setting the window took survives the window and the link into the download of
// the next connection.

#include "data_road.h"
#include "lockin_amplifier_pxie.h"

#include <memory>

class tst_pxie_download : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hub_downloads_its_lines_and_keeps_a_taken_setting();

private:
    // Connects; the lines the console's new window downloads are kept as it is made.
    bool connect_and_keep_the_download();

    std::unique_ptr<data_road> road;
    QStringList download;
};

void tst_pxie_download::initTestCase()
{
    init_console_resources();
}

void tst_pxie_download::init()
{
    road = std::make_unique<data_road>("QK5360");
    // Connecting runs scaled; the set-up keeps its own pauses, which are checked.
    use_timing([](link_timing &timing) {
        timing.setup_long_pause_ms = link_timing().setup_long_pause_ms;
        timing.setup_final_wait_ms = link_timing().setup_final_wait_ms;
    });
}

void tst_pxie_download::cleanup()
{
    road.reset();
}

bool tst_pxie_download::connect_and_keep_the_download()
{
    download.clear();
    road->on_window_made = [this](model_window_kind kind, QWidget *made) {
        if (kind != model_window_kind::pxie)
            return;
        const auto &window = dynamic_cast<const Lockin_Amplifier_PXIE &>(*made);
        download = QStringList{window.build_input_configuration_command(),
                               window.build_reference_configuration_command(),
                               window.build_hub_reference_configuration_command(),
                               window.build_sineout_configuration_command(),
                               window.build_output_configuration_command(),
                               window.build_demodulator_configuration_command(),
                               window.build_trigger_configuration_command()};
    };
    return road->connect();
}

// 100 ms after each line, 500 ms more after the last, and then the first poll.
void tst_pxie_download::hub_downloads_its_lines_and_keeps_a_taken_setting()
{
    QVERIFY(connect_and_keep_the_download());
    QCOMPARE(download.size(), 7);
    QCOMPARE(download.at(2), QString("FMOD0;FREQ1000.000000"));
    const link_timing timing = timing_profile::active().link;
    const auto first_poll = [](const QString &line) { return line.startsWith("MTRL?"); };
    check_timed_download(*road->instrument, download, first_poll, timing.setup_long_pause_ms,
                         timing.setup_final_wait_ms, connect_step_wait_ms());
    if (QTest::currentTestFailed())
        return;

    // Channel 3 reports a new input range; the window keeps it when it goes.
    Lockin_Amplifier_PXIE *window = road->window<Lockin_Amplifier_PXIE>(model_window_kind::pxie);
    QVERIFY(window);
    window->select_channel(3);
    QVERIFY(window->input_range_display(7));
    window->select_channel(1);

    QVERIFY(road->disconnect());
    QVERIFY(connect_and_keep_the_download());
    QVERIFY2(download.value(0).contains(";IRNG3,7;"), qPrintable(download.value(0)));
    QVERIFY2(download.value(0).contains(";IRNG2,2;"), qPrintable(download.value(0)));
    check_timed_download(*road->instrument, download, first_poll, timing.setup_long_pause_ms,
                         timing.setup_final_wait_ms, connect_step_wait_ms());
}

QTEST_MAIN(tst_pxie_download)
#include "tst_pxie_download.moc"
