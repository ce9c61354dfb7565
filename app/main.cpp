#include "app_resources.h"
#include "design_fonts.h"
#include "extra_serial_ports.h"
#include "lock_in_windows_auxiliary_tools.h"
#include "main_window.h"
#include "window_frameless_helper.h"

#include <QApplication>
#include <QTimer>

namespace {

// Test seam, for the start-up and shutdown tests only: KELVARA_CONSOLE_QUIT_AFTER_MS=n closes
// the main window n milliseconds after the event loop starts. The product sets nothing.
void close_after_test_delay(QWidget &window)
{
    bool set = false;
    const int delay_ms = qEnvironmentVariableIntValue("KELVARA_CONSOLE_QUIT_AFTER_MS", &set);
    // A precise timer: a coarse one may fire up to 5 % early, and the seam promises "after".
    if (set && delay_ms >= 0)
        QTimer::singleShot(delay_ms, Qt::PreciseTimer, &window, &QWidget::close);
}

} // namespace

int main(int argc, char *argv[])
{
    // Before the application object: the app resources hold ":/qt/etc/qt.conf".
    init_app_resources();
    QApplication application(argc, argv);
    install_design_font_substitutes();
    init_layer_resources();
    // Before the main window starts the communication thread, which lists the ports.
    add_serial_ports_from_environment();

    MainWindow window;
    const QString style = lock_in_windows_auxiliary_tools().read_style_sheet_file(QStringLiteral(":/Style/Css/Style.qss"));
    if (!style.isEmpty())
        application.setStyleSheet(style);
    registerWindowFramelessHelperType();
    close_after_test_delay(window);
    window.show();
    return application.exec();
}
