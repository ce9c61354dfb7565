// Linked into the tests of windows that keep settings files (every window test:
// tests/windows/CMakeLists.txt). A window loads its settings file while it is built and saves it
// when it is destroyed, so a window of one test would open with what another test left. Each test
// function, and each of its data rows, therefore gets a settings directory of its own, made when
// the first event of that test passes (building a window sends events before it loads). A test
// that points SettingsFile at a directory of its own keeps it.

#include "settings_file.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest/qtestcase.h>

#include <memory>
#include <string>

namespace {

class settings_directory_per_test : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *) override
    {
        const char *function = QTest::currentTestFunction();
        const char *row = QTest::currentDataTag();
        if (function_name == (function ? function : "") && row_name == (row ? row : ""))
            return false;
        function_name = function ? function : "";
        row_name = row ? row : "";
        if (!test_chose_its_directory())
            use_new_directory();
        return false;
    }

    ~settings_directory_per_test() override { SettingsFile::set_program_directory(QString()); }

private:
    bool test_chose_its_directory() const
    {
        const QString in_use = SettingsFile::settings_file_path(QString());
        return in_use != QCoreApplication::applicationDirPath() && (!directory || in_use != directory->path());
    }

    void use_new_directory()
    {
        directory = std::make_unique<QTemporaryDir>();
        SettingsFile::set_program_directory(directory->isValid() ? directory->path() : QString());
    }

    std::string function_name = "-";
    std::string row_name;
    std::unique_ptr<QTemporaryDir> directory;
};

void watch_tests()
{
    auto *watcher = new settings_directory_per_test;
    watcher->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch_tests)
