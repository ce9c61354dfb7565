// The bias table window on a table of known bytes: every edit's entry and command, the end of an
// entry (Return, Tab, a click elsewhere), the refused texts, the table shown and stored, and the
// window settings.

#include "debug_menu.h"

#include "ui_Debug_Menu.h"

#include "bias_table_entries.h"
#include "form_checks.h"
#include "service_window_checks.h"
#include "storage_resources.h"
#include "window_commands.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <array>
#include <memory>

namespace {

using bias_table = std::array<quint8, bias_entry_count>;

bias_table known_bytes()
{
    bias_table table{};
    for (int entry = 0; entry < bias_entry_count; ++entry)
        table[std::size_t(entry)] = quint8(entry * 37 + 11);
    table[5] = 255;
    table[7] = 0;
    return table;
}

// The window as the main window opens it: a child of a top-level window, on `table`.
struct opened_window
{
    explicit opened_window(bias_table &table)
        : window(new Debug_Menu(&host, table.data()))
        , commands(command_spy(window.data(), &Debug_Menu::Send_Instrument_Command))
    {
    }
    ~opened_window() { delete window; }

    QLineEdit *edit(int entry) const { return window->entry_edit(entry); }

    // Shows the window and puts the keyboard focus on `entry`'s edit, `text` typed over it.
    void type(int entry, const QString &text)
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        edit(entry)->setFocus();
        QTRY_VERIFY(edit(entry)->hasFocus());
        edit(entry)->selectAll();
        QTest::keyClicks(edit(entry), text);
    }

    QWidget host;
    QPointer<Debug_Menu> window;
    std::unique_ptr<QSignalSpy> commands;
};

} // namespace

class tst_debug_menu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void every_edit_sends_its_entry();
    void named_entries_data();
    void named_entries();
    void finishing_sends_once_data();
    void finishing_sends_once();
    void own_number_is_sent();
    void refused_texts_data();
    void refused_texts();
    void stored_at_close();
    void window_settings();
};

void tst_debug_menu::initTestCase()
{
    init_storage_resources();
}

// Each edit's by-name slot reaches its own entry, with the byte it shows.
void tst_debug_menu::every_edit_sends_its_entry()
{
    bias_table table = known_bytes();
    opened_window opened(table);
    QStringList expected;
    for (int entry = 0; entry < bias_entry_count; ++entry) {
        auto *edit = required_child<QLineEdit>(opened.window, bias_entry_edit_name(entry));
        QCOMPARE(edit->text(), QString::number(table[std::size_t(entry)]));
        send_by_name_signal(edit);
        expected << QStringLiteral("BIAS%1,%2").arg(entry).arg(table[std::size_t(entry)]);
    }
    QCOMPARE(sent_commands(*opened.commands), expected);
}

void tst_debug_menu::named_entries_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("entry");
    QTest::newRow("first") << "x0_4_50AC_lineEdit" << 0;
    QTest::newRow("byte 255") << "x600_50AC_lineEdit" << 5;
    QTest::newRow("byte 0") << "x0_4_10MAC_lineEdit" << 7;
    QTest::newRow("doubled underscore") << "x2_DC_50R_A__lineEdit" << 43;
    QTest::newRow("x8 of DC 50R AB") << "x8_DC_50R_AB_lineEdit" << 51;
    QTest::newRow("x40 of DC 50R AB") << "x40_DC_50R_AB_lineEdit" << 52;
    QTest::newRow("last") << "x1000_DC_10M_AB_lineEdit" << 69;
}

void tst_debug_menu::named_entries()
{
    QFETCH(QString, edit);
    QFETCH(int, entry);
    QCOMPARE(QString(bias_entry_edit_name(entry)), edit);
    QCOMPARE(bias_entry_of_edit(edit), std::optional<int>(entry));
    bias_table table = known_bytes();
    opened_window opened(table);
    QCOMPARE(opened.edit(entry)->objectName(), edit);
    QCOMPARE(opened.edit(entry)->text(), QString::number(table[std::size_t(entry)]));
}

void tst_debug_menu::finishing_sends_once_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("Return") << 0;
    QTest::newRow("Tab") << 1;
    QTest::newRow("click elsewhere") << 2;
}

// Return takes the focus away and the focus loss sends; leaving the edit sends once as well.
void tst_debug_menu::finishing_sends_once()
{
    QFETCH(int, how);
    bias_table table = known_bytes();
    opened_window opened(table);
    opened.window->findChild<QTabWidget *>()->setCurrentIndex(6);
    opened.type(43, "77");
    if (how == 0)
        QTest::keyClick(opened.edit(43), Qt::Key_Return);
    else if (how == 1)
        QTest::keyClick(opened.edit(43), Qt::Key_Tab);
    else
        opened.edit(44)->setFocus();
    QTRY_VERIFY(!opened.edit(43)->hasFocus());
    QCOMPARE(sent_commands(*opened.commands), QStringList{"BIAS43,77"});
}

// The command carries the program's own number, which the edit then shows.
void tst_debug_menu::own_number_is_sent()
{
    bias_table table = known_bytes();
    opened_window opened(table);
    for (const QString text : {"077", " 12 ", "255", "0"}) {
        type_and_finish(opened.edit(3), text);
        QCOMPARE(last_command(*opened.commands), "BIAS3," + QString::number(text.trimmed().toInt()));
        QCOMPARE(opened.edit(3)->text(), QString::number(text.trimmed().toInt()));
    }
}

void tst_debug_menu::refused_texts_data()
{
    QTest::addColumn<QString>("text");
    for (const char *text : {"300", "256", "abc", "", "-1", "5;GAIN3", "1.5", "0x10"})
        QTest::newRow(*text ? text : "empty") << QString(text);
}

// A text that is no offset sends nothing; the edit returns to its last good value.
void tst_debug_menu::refused_texts()
{
    QFETCH(QString, text);
    bias_table table = known_bytes();
    opened_window opened(table);
    type_and_finish(opened.edit(10), text);
    QVERIFY(opened.commands->isEmpty());
    QCOMPARE(opened.edit(10)->text(), QString::number(table[10]));
    type_and_finish(opened.edit(10), "99");
    type_and_finish(opened.edit(10), text);
    QCOMPARE(sent_commands(*opened.commands), QStringList{"BIAS10,99"});
    QCOMPARE(opened.edit(10)->text(), QStringLiteral("99"));
}

// Closing stores what was sent; the disabled entries pass through; a new window shows the table.
void tst_debug_menu::stored_at_close()
{
    bias_table table = known_bytes();
    bias_table expected = table;
    {
        opened_window opened(table);
        type_and_finish(opened.edit(3), "77");
        type_and_finish(opened.edit(10), "abc");
        // The focus an edit loses as the window closes sends nothing.
        opened.window->show();
        QVERIFY(QTest::qWaitForWindowActive(opened.window));
        opened.edit(0)->setFocus();
        QTRY_VERIFY(opened.edit(0)->hasFocus());
        QVERIFY(opened.window->close());
        QTRY_VERIFY(opened.window.isNull());
        QCOMPARE(sent_commands(*opened.commands), QStringList{"BIAS3,77"});
    }
    expected[3] = 77;
    QCOMPARE(table, expected);
    opened_window again(table);
    for (int entry = 0; entry < bias_entry_count; ++entry)
        QCOMPARE(again.edit(entry)->text(), QString::number(expected[std::size_t(entry)]));
    for (int entry : {61, 62, 68, 69})
        QVERIFY(!again.edit(entry)->isEnabled());
}

// The window's settings; closing sends nothing, so an entry still being typed at close keeps its
// last good value in the table.
void tst_debug_menu::window_settings()
{
    bias_table table = known_bytes();
    const quint8 last_good = table[0];
    opened_window opened(table);
    Debug_Menu *window = opened.window;
    check_service_window_settings(window, &opened.host, QSize(423, 382));
    QCOMPARE(window->findChild<QPushButton *>("auto_configure_bias_pushButton")->text(), QStringLiteral("Auto "));
    QVERIFY(opened.commands->isEmpty());

    opened.type(0, "42");
    QVERIFY(window->close());
    QTRY_VERIFY(opened.window.isNull());
    QVERIFY(opened.commands->isEmpty());
    QCOMPARE(table[0], last_good);
}

QTEST_MAIN(tst_debug_menu)
#include "tst_debug_menu.moc"
