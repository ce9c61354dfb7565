// The single-value bias window: it sends only finished offsets, with their read-back, and shows
// only the answers to its own "BIAS?" that are offsets; the window settings.

#include "debug_menu_pxie.h"

#include "form_checks.h"
#include "service_window_checks.h"
#include "storage_resources.h"
#include "window_commands.h"

#include <QLineEdit>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

struct opened_window
{
    opened_window()
        : window(new debug_menu_pxie(&host))
        , edit(required_child<QLineEdit>(window.data(), "offset_lineEdit"))
        , commands(command_spy(window.data(), &debug_menu_pxie::Send_Instrument_Command))
    {
    }
    // Deleting a null pointer does nothing, so this destructor also works in tests where the
    // closed window has already destroyed itself. Deleting the window here, before `host` goes,
    // means `host` never deletes it a second time.
    ~opened_window() { delete window; }

    QWidget host;
    // A QPointer that turns null once the window is destroyed; the tests wait on isNull() to know
    // that a close has finished.
    QPointer<debug_menu_pxie> window;
    QLineEdit *edit;
    std::unique_ptr<QSignalSpy> commands;
};

} // namespace

class tst_debug_menu_pxie : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { init_storage_resources(); }
    void window_settings();
    void finishing_sends_once();
    void refused_texts_data();
    void refused_texts();
    void answers_data();
    void answers();
    void answer_before_any_query();
};

void tst_debug_menu_pxie::window_settings()
{
    opened_window opened;
    debug_menu_pxie *window = opened.window;
    // The edit starts on 127 before anything is typed or answered.
    QCOMPARE(opened.edit->text(), QStringLiteral("127"));
    check_service_window_settings(window, &opened.host, QSize(310, 100));
    // Closing takes the focus from the edit; that sends nothing.
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Once shown, the window puts the focus on the edit by itself, so the close below really does
    // take the focus away.
    QTRY_VERIFY(opened.edit->hasFocus());
    QVERIFY(opened.commands->isEmpty());
    QVERIFY(window->close());
    QTRY_VERIFY(opened.window.isNull());
    QVERIFY(opened.commands->isEmpty());
}

// Return takes the focus away, and that focus loss sends.
void tst_debug_menu_pxie::finishing_sends_once()
{
    opened_window opened;
    type_with_focus(opened.window, opened.edit, "130");
    QTest::keyClick(opened.edit, Qt::Key_Return);
    QTRY_VERIFY(!opened.edit->hasFocus());
    // One line carries both the offset and the read-back query, joined by ';'.
    QCOMPARE(sent_commands(*opened.commands), QStringList{"BIAS130;BIAS?"});
    // The program's own number: "077" goes out as 77 and is shown so.
    type_and_finish(opened.edit, "077");
    QCOMPARE(last_command(*opened.commands), QStringLiteral("BIAS77;BIAS?"));
    QCOMPARE(opened.edit->text(), QStringLiteral("77"));
}

void tst_debug_menu_pxie::refused_texts_data()
{
    QTest::addColumn<QString>("text");
    // An empty text cannot be a row tag, so `*text` picks "empty" when the first character is the
    // terminator.
    for (const char *text : {"300", "abc", "", "-1", "5;GAIN3"})
        QTest::newRow(*text ? text : "empty") << QString(text);
}

void tst_debug_menu_pxie::refused_texts()
{
    QFETCH(QString, text);
    opened_window opened;
    type_and_finish(opened.edit, text);
    QVERIFY(opened.commands->isEmpty());
    // Each refused text leaves the edit on its power-on 127.
    QCOMPARE(opened.edit->text(), QStringLiteral("127"));
}

void tst_debug_menu_pxie::answers_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("shown");
    // Columns: the line the reply answers, the reply, and what the edit must then show. Only a
    // reply to a line with "BIAS?" whose first comma field is 0 to 255 is shown; otherwise the
    // typed 130 stays.
    QTest::newRow("its answer") << "BIAS130;BIAS?" << "130\r" << "130";
    QTest::newRow("first field") << "BIAS130;BIAS?" << "12,34\r" << "12";
    QTest::newRow("joined with another command") << "GAIN3;BIAS130;BIAS?" << "7\r" << "7";
    QTest::newRow("above 255") << "BIAS130;BIAS?" << "300\r" << "130";
    QTest::newRow("no number") << "BIAS130;BIAS?" << "abc\r" << "130";
    QTest::newRow("empty answer") << "BIAS130;BIAS?" << "\r" << "130";
    QTest::newRow("no answer") << "BIAS130;BIAS?" << "" << "130";
    QTest::newRow("another window's query") << "GAIN?" << "5\r" << "130";
}

// The window's query is answered once: a later answer to the same line finds no query of its own.
void tst_debug_menu_pxie::answers()
{
    QFETCH(QString, line);
    QFETCH(QString, reply);
    QFETCH(QString, shown);
    opened_window opened;
    type_and_finish(opened.edit, "130");
    QCOMPARE(opened.commands->size(), 1);
    // Feeds an answer as if the instrument had replied to `line`.
    opened.window->flush_bias_display(line, reply);
    QCOMPARE(opened.edit->text(), shown);
    opened.window->flush_bias_display("BIAS130;BIAS?", "99\r");
    // After a "BIAS?" line the window's one query is used up, so "99" is ignored and `shown`
    // stays. For the "GAIN?" row the window's own query is still open, so "99" is shown.
    QCOMPARE(opened.edit->text(), line.contains("BIAS?") ? shown : QStringLiteral("99"));
    // Answers never send anything; only the typed 130 did.
    QCOMPARE(opened.commands->size(), 1);
}

void tst_debug_menu_pxie::answer_before_any_query()
{
    opened_window opened;
    // With no query sent yet, even a valid offset reply leaves 127.
    opened.window->flush_bias_display("BIAS?", "50\r");
    QCOMPARE(opened.edit->text(), QStringLiteral("127"));
    QVERIFY(opened.commands->isEmpty());
}

QTEST_MAIN(tst_debug_menu_pxie)
#include "tst_debug_menu_pxie.moc"
