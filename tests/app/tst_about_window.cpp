/*
 * Tests the About window: the model text for each instrument type, the form's fixed properties,
 * deletion on close, the maker links and how the address setting is checked. initTestCase points
 * the console's settings at a temporary directory, and cleanup removes the ini file there and
 * clears the link opener, so each test starts with no Maker/Website address and no opener. Tests
 * that need an address write the setting before they build the window, then check its labels or
 * activate its links.
 */
#include "about_window.h"
#include "app_resources.h"
#include "instrument_types.h"
#include "maker_web_page.h"
#include "settings_file.h"
#include "storage_resources.h"
#include "text_fit_check.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Ends the whole test program with qFatal when the child is missing, so callers can use the result
// without a null check.
QLabel *label(About_Window &about, const char *name)
{
    auto *found = about.findChild<QLabel *>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

} // namespace

class tst_about_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void model_text_by_type_data();
    void model_text_by_type();
    void form_facts();
    void texts_fit();
    void closing_deletes_data();
    void closing_deletes();
    void links_lead_to_the_configured_page();
    void no_address_no_links();
    void address_from_setting_data();
    void address_from_setting();

private:
    void set_address_setting(const QString &value);

    // Lives as long as the test object; the console's Kelvara_Console.ini is written and removed
    // inside it.
    QTemporaryDir settings_directory;
};

void tst_about_window::initTestCase()
{
    init_app_resources();
    init_storage_resources();
    QVERIFY(settings_directory.isValid());
    // From here on, the ini file that set_address_setting writes is the one the window reads its
    // address from.
    SettingsFile::set_program_directory(settings_directory.path());
}

void tst_about_window::cleanup()
{
    // Clears the opener so a later test never calls a lambda that captured a local that no longer
    // exists.
    maker_web_page::set_opener({});
    // no_address_no_links depends on this removal, because it expects an empty Website label.
    QFile::remove(settings_directory.filePath(QStringLiteral("Kelvara_Console.ini")));
}

void tst_about_window::set_address_setting(const QString &value)
{
    QSettings settings(settings_directory.filePath(QStringLiteral("Kelvara_Console.ini")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Maker/Website"), value);
}

void tst_about_window::model_text_by_type_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    // Indexed by type, so the array needs one entry per type, in the numbering order of
    // instrument_type_count.
    const char *const texts[] = {"No instrument", "QK5230", "QK5140", "QK5140D", "QK7210", "QK6140",
                                 "QK6150", "QK6151", "QK5361", "QK5371", "QK5391", "QK5360-HUB",
                                 "QK6160", "QK6120", "QK6121", "QK6130", "QK6131"};
    for (int type = 0; type < instrument_type_count; ++type)
        QTest::addRow("%d", type) << type << QString::fromLatin1(texts[type]);
    // One past the last type and a negative type both fall back to the text used for type 0.
    QTest::newRow("17") << 17 << "No instrument";
    QTest::newRow("-1") << -1 << "No instrument";
}

void tst_about_window::model_text_by_type()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QCOMPARE(about_model_text(type), text);
}

void tst_about_window::form_facts()
{
    QWidget parent;
    // The parent owns the window and deletes it at the end of the scope.
    auto *about = new About_Window(&parent, QStringLiteral("QK6151"));
    QCOMPARE(about->objectName(), QStringLiteral("About_Window"));
    QCOMPARE(about->windowTitle(), QStringLiteral("About"));
    // Equal minimum and maximum sizes fix the window at 490x205.
    QCOMPARE(about->minimumSize(), QSize(490, 205));
    QCOMPARE(about->maximumSize(), QSize(490, 205));
    QVERIFY(!(about->windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(about->windowModality(), Qt::ApplicationModal);
    QVERIFY(about->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!about->windowIcon().isNull());
    QCOMPARE(label(*about, "Instrument_Name_Lable")->text(), QStringLiteral("QK6151"));
    for (const char *line : {"label_2", "label_3", "label_4"})
        QVERIFY(!label(*about, line)->text().isEmpty());
    QCOMPARE(label(*about, "label_5")->text(), QStringLiteral("Web:"));
    auto *cancel = about->findChild<QPushButton *>(QStringLiteral("Cancel_Button"));
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
}

void tst_about_window::closing_deletes_data()
{
    QTest::addColumn<bool>("by_button");
    QTest::newRow("Cancel") << true;
    QTest::newRow("link ended") << false;
}

void tst_about_window::closing_deletes()
{
    QFETCH(bool, by_button);
    QWidget parent;
    // The QPointer turns null once WA_DeleteOnClose deletes the window.
    QPointer<About_Window> about = new About_Window(&parent, QStringLiteral("No instrument"));
    about->show();
    if (by_button)
        QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("Cancel_Button")), Qt::LeftButton);
    else
        about->window_close_hanle();
    QVERIFY(!about->isVisible());
    // Deletion on close is deferred to the event loop, so a plain check right after closing would
    // still see the window.
    QTRY_VERIFY(about.isNull());
}

void tst_about_window::links_lead_to_the_configured_page()
{
    set_address_setting(QStringLiteral("https://www.example.org/kva?a=1&b=2"));
    QList<QUrl> opened;
    maker_web_page::set_opener([&opened](const QUrl &url) { opened.append(url); });
    QWidget parent;
    auto *about = new About_Window(&parent, QStringLiteral("QK5140"));

    QLabel *web = label(*about, "Website_label");
    QLabel *logo = label(*about, "Logo_label");
    // Inside the href markup, the '&' of the query must appear escaped as &amp;.
    QVERIFY2(web->text().contains(QStringLiteral("href=\"https://www.example.org/kva?a=1&amp;b=2\"")),
             qPrintable(web->text()));
    QVERIFY(logo->text().contains(QStringLiteral("<a href=")));
    QVERIFY(logo->text().contains(QStringLiteral(":/Company_Logo/Icon/Logo/KVA_LOGO_About.png")));
    // With external links off, activations go through maker_web_page's opener rather than Qt
    // opening the URL itself.
    QVERIFY(!web->openExternalLinks() && !logo->openExternalLinks());

    const QUrl expected(QStringLiteral("https://www.example.org/kva?a=1&b=2"));
    // The web label is activated with a different URL, yet the configured address is opened, so
    // opened gets expected twice.
    emit web->linkActivated(QStringLiteral("https://elsewhere.example"));
    emit logo->linkActivated(expected.toString());
    QCOMPARE(opened, (QList<QUrl>{expected, expected}));
}

void tst_about_window::no_address_no_links()
{
    bool opened = false;
    maker_web_page::set_opener([&opened](const QUrl &) { opened = true; });
    QWidget parent;
    auto *about = new About_Window(&parent, QStringLiteral("QK5140"));
    QVERIFY(label(*about, "Website_label")->text().isEmpty());
    const QString logo = label(*about, "Logo_label")->text();
    QVERIFY(logo.contains(QStringLiteral("KVA_LOGO_About.png")));
    QVERIFY(!logo.contains(QStringLiteral("<a")));
    // With no address set, opening an empty URL never reaches the opener.
    maker_web_page::open(QUrl());
    QVERIFY(!opened);
}

void tst_about_window::address_from_setting_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QUrl>("address");
    // Only http or https addresses that have a host are accepted; surrounding blanks are trimmed
    // and the scheme is lower-cased.
    QTest::newRow("empty") << "" << QUrl();
    QTest::newRow("blanks") << "   " << QUrl();
    QTest::newRow("https, trimmed") << "  https://www.example.org/  " << QUrl("https://www.example.org/");
    QTest::newRow("http") << "http://kva.example" << QUrl("http://kva.example");
    QTest::newRow("upper-case scheme") << "HTTPS://kva.example" << QUrl("https://kva.example");
    QTest::newRow("no scheme") << "www.example.org" << QUrl();
    QTest::newRow("file") << "file:///etc/passwd" << QUrl();
    QTest::newRow("script") << "javascript:alert(1)" << QUrl();
    QTest::newRow("ftp") << "ftp://kva.example" << QUrl();
    QTest::newRow("no host") << "https://" << QUrl();
    // A quote or angle brackets in the value reject the address completely; they are not escaped.
    QTest::newRow("markup") << "https://kva.example/\"><img src=x>" << QUrl();
}

void tst_about_window::address_from_setting()
{
    QFETCH(QString, value);
    QFETCH(QUrl, address);
    QCOMPARE(maker_web_page::address_from_setting(value), address);
}

// With the console's fonts, every text of the window fits its widget.
void tst_about_window::texts_fit()
{
    const console_look look;
    About_Window window(nullptr, QStringLiteral("QK5140D"));
    window.show();
    // Text widths are measured only after the top-level window has been exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    check_design_font_in_use(window);
    check_texts_fit(window);
}

QTEST_MAIN(tst_about_window)
#include "tst_about_window.moc"
