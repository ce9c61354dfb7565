// The single-value bias window on the console's road: connected to the simulated PXIe over TCP,
// the service shortcut opens the window wired by the console; a finished offset reaches the
// instrument with its read-back, and the instrument's answer comes back through the communication
// thread into the edit.

#include "data_road.h"
#include "debug_menu_pxie.h"
#include "form_checks.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

class tst_debug_menu_pxie_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { init_console_resources(); }
    void offset_reaches_the_instrument_and_its_answer_shows();
};

void tst_debug_menu_pxie_road::offset_reaches_the_instrument_and_its_answer_shows()
{
    data_road road("QK5361");
    QVERIFY(road.connect());
    required_child<QPushButton>(road.console.get(), "QK6151_DebugWindow_pushButton")->click();
    // The window is top-level, without a parent.
    const QList<debug_menu_pxie *> opened = top_level_widgets_of<debug_menu_pxie>();
    QCOMPARE(opened.size(), 1);
    QPointer<debug_menu_pxie> window = opened.first();
    QVERIFY(window->isVisible());
    auto *edit = required_child<QLineEdit>(window.data(), "offset_lineEdit");
    QCOMPARE(edit->text(), QStringLiteral("127"));

    QSignalSpy replies(road.link_thread, &Communication_Process_Thread::Send_Command_Line_Reply);
    type_with_focus(window, edit, "130");
    QTest::keyClick(edit, Qt::Key_Return);
    const auto took_line = [&road] {
        for (const QString &line : road.instrument->lines()) {
            if (line.contains(QLatin1String("BIAS130;BIAS?")))
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(took_line(), connect_step_wait_ms());
    const auto answered = [&replies] {
        for (const QList<QVariant> &reply : replies) {
            if (reply.at(0).toString().contains(QLatin1String("BIAS130;BIAS?")))
                return reply.at(1).toString().contains(QLatin1String("130\r"));
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(answered(), connect_step_wait_ms());
    QCOMPARE(edit->text(), QStringLiteral("130"));
    QCOMPARE(road.instrument->stored_value("BIAS"), QStringLiteral("130"));

    // The link's end closes the window.
    QVERIFY(road.disconnect());
    QTRY_VERIFY(window.isNull());
}

QTEST_MAIN(tst_debug_menu_pxie_road)
#include "tst_debug_menu_pxie_road.moc"
