// The main road of a QK5140 reading through the console: the simulated instrument answers the
// polls over TCP, the communication thread hands the replies to the data store, the display thread
// hands the ring slots to the console's window, and the window records them.

#include "data_road.h"
#include "frame_builder.h"
#include "lockin_amplifier_qk5140.h"
#include "qk5140_test_support.h"

#include <QPushButton>

#include <memory>

namespace {

// The record line of the instrument's poll reply: its texts as numbers, in the record's column
// order, in exponent notation with 10 decimals.
QString expected_record_line()
{
    const QStringList sent = reply_builder(reply_kind::qk5140).text().split(',');
    const int record_order[18] = {0, 1, 2, 3, 4, 13, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17};
    QStringList fields;
    for (int field : record_order)
        fields << QString::number(sent.at(field).toDouble(), 'e', 10);
    return fields.join(',');
}

int data_lines(const QString &file_name)
{
    QFile file(file_name);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return std::max(int(file.readAll().count('\n')) - 1, 0);
}

} // namespace

class tst_qk5140_recording_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readings_of_the_instrument_reach_the_record_file();

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<data_road> road;
};

void tst_qk5140_recording_road::initTestCase()
{
    init_console_resources();
}

void tst_qk5140_recording_road::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    road = std::make_unique<data_road>("QK5140");
}

void tst_qk5140_recording_road::cleanup()
{
    road.reset();
    dir.reset();
}

void tst_qk5140_recording_road::readings_of_the_instrument_reach_the_record_file()
{
    // Connected, the console shows the lock-in panel, which the threads set up and poll.
    QVERIFY(road->connect());
    lockin_amplifier_QK5140 *found = road->window<lockin_amplifier_QK5140>(model_window_kind::qk5140);
    QVERIFY(found);
    lockin_amplifier_QK5140 &window = *found;
    const QString record_file = QDir(dir->path()).filePath("road.csv");
    window.set_record_file_chooser([&record_file](QWidget *, const QString &) { return record_file; });
    QStringList notices;
    window.set_record_failure_notice([&notices](QWidget *, const QString &text) { notices << text; });

    window.findChild<QPushButton *>("SaveFile_Button")->click();
    // Five seconds of polls at the instrument's pace (the link runs at a tenth of its time here).
    QTRY_VERIFY_WITH_TIMEOUT(data_lines(record_file) >= 50, 30000);
    window.findChild<QPushButton *>("SaveFile_Button")->click();
    road->stop();

    QFile file(record_file);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(file.readAll()).split('\n');
    QVERIFY2(lines.at(0).contains(",Sample Rate(S):,0.100"), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(1).startsWith("X,Y,R,Theta,Frequency,Noise,"), qPrintable(lines.at(1)));
    const QString expected = expected_record_line();
    for (int line = 2; line < lines.size(); ++line)
        QCOMPARE(lines.at(line), expected);
    QVERIFY(notices.isEmpty());
}

QTEST_MAIN(tst_qk5140_recording_road)
#include "tst_qk5140_recording_road.moc"
