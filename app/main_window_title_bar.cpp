// MainWindow: the title bar, the Help menu, the function panel and the logo animation.
#include "main_window.h"

#include "frameless_helper.h"
#include "logo_animation.h"
#include "timing_profile.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QColor>
#include <QEasingCurve>
#include <QFont>
#include <QGraphicsDropShadowEffect>
#include <QIcon>
#include <QMenu>
#include <QPropertyAnimation>

namespace {

// The first icon shows while the window is not maximized and the second while it is;
// update_maxminbutton_icon_slot_set picks between them.
const char maximize_icon[] = ":/Icon/Icon/maximize-button1.png";
const char restore_icon[] = ":/Icon/Icon/maximize-button2.png";

} // namespace

// Runs while the window is built. It drops the native frame and gives dragging, resizing and the
// three window buttons to FramelessHelper. Then it builds the Help menu, function panel, logo
// animation and card list in that order.
void MainWindow::set_up_title_bar()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    screen_number = current_screen_number();

    // Until a function is shown the Help button takes the Function button's place.
    ui->Function_pushButton->setGeometry(115, 3, 60, 25);
    // Both buttons share x = 115, but only Help is visible; show_function_frame moves Help to x =
    // 190 and shows the Function button on the first function page.
    ui->Help_pushButton->setGeometry(115, 3, 50, 25);
    ui->Function_pushButton->hide();

    frameless_helper = new FramelessHelper(this);
    frameless_helper->setDraggableMargins(3, 3, 3, 3);
    frameless_helper->setMaximizedMargins(3, 3, 3, 3);
    frameless_helper->setTitleBarHeight(30);
    for (QWidget *button : {ui->Return_pushButton, ui->Connect_pushButton, ui->Function_pushButton,
                            ui->Help_pushButton, ui->Min_Button, ui->Max_Button, ui->Close_Button})
        frameless_helper->addExcludeItem(button);
    // Qt::UniqueConnection stops a repeated setup from connecting a button twice, which would fire
    // its action twice per click.
    connect(ui->Min_Button, &QPushButton::clicked, frameless_helper, &FramelessHelper::triggerMinimizeButtonAction,
            Qt::UniqueConnection);
    connect(ui->Max_Button, &QPushButton::clicked, frameless_helper, &FramelessHelper::triggerMaximizeButtonAction,
            Qt::UniqueConnection);
    connect(ui->Close_Button, &QPushButton::clicked, frameless_helper, &FramelessHelper::triggerCloseButtonAction,
            Qt::UniqueConnection);
    // The icon and tooltip follow the state the helper reports rather than the click, so they stay
    // right whatever changed the window state.
    connect(frameless_helper, &FramelessHelper::maximizedChanged, this,
            &MainWindow::update_maxminbutton_icon_slot_set, Qt::UniqueConnection);
    // The helper has reported no state yet, so the not-maximized icon is set here.
    ui->Max_Button->setIcon(QIcon(QString::fromLatin1(maximize_icon)));

    build_help_menu();
    build_function_panel();
    build_logo_animation();
    build_card_list();
    installEventFilter(this);
}

// A true state means maximized, giving the restore icon and tooltip; false gives the maximize
// pair.
void MainWindow::update_maxminbutton_icon_slot_set(bool state)
{
    ui->Max_Button->setIcon(QIcon(QString::fromLatin1(state ? restore_icon : maximize_icon)));
    ui->Max_Button->setToolTip(state ? tr("Restore") : tr("Maximize"));
}

// "Update Firmware" waits for a connection; the web page entry needs a configured address.
void MainWindow::build_help_menu()
{
    QFont font(QStringLiteral("Microsoft New Tai Lue"));
    font.setPixelSize(13);
    font.setWeight(QFont::Normal);
    // Parented to the main window, so it lives as long as the window; the Help button only pops it
    // up.
    auto *menu = new QMenu(this);
    // Shrinks the check indicator to 1 pixel so the entries are not indented to make room for one.
    menu->setStyleSheet(QStringLiteral("QMenu::indicator {width: 1px; height: 1px;}"));
    menu->setFont(font);
    website_action = menu->addAction(tr("KVA Instruments Website"));
    update_firmware_action = menu->addAction(tr("Update Firmware"));
    QAction *about_action = menu->addAction(tr("About"));
    ui->Help_pushButton->setMenu(menu);
    // show_function_frame enables it on the first function page and disables it again on the
    // return home.
    update_firmware_action->setEnabled(false);
    // With an empty maker_web_address the entry stays disabled.
    website_action->setEnabled(!maker_web_address.isEmpty());
    connect(website_action, &QAction::triggered, this, &MainWindow::website_display_slot_set, Qt::UniqueConnection);
    connect(update_firmware_action, &QAction::triggered, this, &MainWindow::upgrade_display_slot_set,
            Qt::UniqueConnection);
    connect(about_action, &QAction::triggered, this, &MainWindow::about_display_slot_set, Qt::UniqueConnection);
}

// The panel waits above the page stack and slides down over it; a connected model's launcher
// is its child.
void MainWindow::build_function_panel()
{
    // A child of the page stack: it is placed in the stack's coordinates and covers its pages once
    // raised.
    function_panel = new QWidget(ui->Workpace_Main);
    function_panel->setGeometry(QRect(function_panel_hidden_position, QSize(function_panel_width, function_panel_height)));
    function_panel->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));
    function_panel->show();
    // Owned by the main window. It animates the panel's pos between function_panel_hidden_position
    // and function_panel_shown_position.
    function_panel_animation = new QPropertyAnimation(function_panel, "pos", this);
    // Kept in a member so set_function_panel_open can change its offset for each direction.
    function_panel_shadow = new QGraphicsDropShadowEffect;
    function_panel_shadow->setOffset(0, 0);
    function_panel_shadow->setColor(QColor(210, 210, 210, 255));
    function_panel_shadow->setBlurRadius(5);
    function_panel->setGraphicsEffect(function_panel_shadow);  // the panel owns it
}

// Both directions reuse one animation. After stop(), the new run starts from the fixed far end
// position, not from the panel's current pos.
void MainWindow::set_function_panel_open(bool open)
{
    const window_timing timing = timing_profile::active().windows;
    function_panel_animation->stop();
    function_panel_animation->setDuration(open ? timing.panel_open_ms : timing.panel_close_ms);
    // The shadow falls 5 pixels below the panel only while it opens or is open; a close flattens
    // it at once.
    function_panel_shadow->setOffset(0, open ? 5 : 0);
    function_panel_animation->setStartValue(open ? function_panel_hidden_position : function_panel_shown_position);
    function_panel_animation->setEndValue(open ? function_panel_shown_position : function_panel_hidden_position);
    // The panel overshoots and settles when it opens, and moves at constant speed when it closes.
    function_panel_animation->setEasingCurve(open ? QEasingCurve::OutElastic : QEasingCurve::Linear);
    function_panel_animation->start();
    // The page-slide label, raised in slide_to_page, would otherwise stay above the panel.
    function_panel->raise();
}

void MainWindow::on_Function_pushButton_clicked()
{
    // Records the direction last asked for, not whether the slide has finished.
    function_panel_open = !function_panel_open;
    set_function_panel_open(function_panel_open);
}

// Called on every function-mode change, so a page switch leaves the panel up. The early return
// avoids running a close slide on a panel already hidden.
void MainWindow::close_function_panel_if_open()
{
    if (!function_panel_open)
        return;
    function_panel_open = false;
    set_function_panel_open(false);
}

// Three dots run round the logo's triangle, one edge each per second, while the home page shows.
void MainWindow::build_logo_animation()
{
    // The three dot widgets and the three points are passed in matching order. The edge time is
    // read as an int here, so later profile changes do not reach this animation.
    logo = new logo_animation(ui->logo_animation_widget, {ui->logo_point_1, ui->logo_point_2, ui->logo_point_3},
                              {QPoint(7, 2), QPoint(50, 27), QPoint(7, 50)}, timing_profile::active().windows.logo_edge_ms,
                              this);
    // The home page shows first; show_function_frame turns the animation off on a function page
    // and on again at home.
    logo->set_enabled(true);
}
