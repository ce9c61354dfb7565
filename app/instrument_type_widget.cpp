/*
 * Builds one home-page card in code: a frame, the picture, the model and serial labels, a
 * USB/Ethernet tool box and a round connect button with a progress ring. A press on the card, or a
 * connect click on an unselected card, emits Send_Instrument_Connect_Selected so that the main
 * window can select it. A connect click first checks the Ethernet address when that page is
 * chosen. It then marks the card busy, disables the connect button of every live card and emits
 * Send_Instrument_Connect_Request. Progress comes back through instrument_connect_process_handle,
 * and only the selected card forwards it to its ring. A file-local list of live cards, kept by the
 * constructor and destructor, lets one card lock all the others.
 */
#include "instrument_type_widget.h"

#include "button_progress_ring.h"
#include "circle_procees_bar.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolBox>
#include <QVBoxLayout>
#include <QVector>

namespace {

// Picks the border by the frame's dynamic flag property, which set_card_selected switches: green
// when true, grey when false.
const char frame_style[] =
    "QWidget#instrument_widget[flag=\"true\"]{background-color: rgb(255, 255, 255); "
    "border: 3px solid rgb(0, 88, 38);}\n"
    "QWidget#instrument_widget[flag=\"false\"]{background-color: rgb(255, 255, 255); "
    "border: 3px solid rgb(210, 210, 210);}";
// Labels stay transparent over the white frame, whatever the list around the card sets.
const char model_label_style[] =
    "QLabel{color: rgb(0, 88, 38); font: bold 30px \"Microsoft New Tai Lue\"; background: transparent;}";
const char serial_label_style[] =
    "QLabel{color: rgb(70, 80, 98); font: bold 13px \"Microsoft New Tai Lue\"; background: transparent;}";
const char tool_box_style[] =
    "QToolBox{font: bold 13px \"Microsoft New Tai Lue\"; color: rgb(70, 80, 98); "
    "background-color: rgb(255, 255, 255);}\n"
    "QToolBox QWidget{background-color: rgb(255, 255, 255);}\n"
    "QToolBox::tab{color: rgb(70, 80, 98); background-color: rgb(255, 255, 255);}\n"
    "QToolBox::tab:selected{background-color: rgb(238, 243, 250);}";
// A typed address that is not an IP address gets a red border.
const char line_edit_style[] =
    "QLineEdit{font: normal 13px \"Microsoft New Tai Lue\"; background-color: rgb(255, 255, 255); "
    "border: 1px solid rgb(225, 225, 225); color: rgb(70, 80, 98); border-radius: 5px;}\n"
    "QLineEdit[invalid=\"true\"]{border: 1px solid rgb(214, 69, 65);}";
// The flag property is set by set_button_busy, so the connect_on image shows while this card's
// connection is under way, as well as on hover.
const char connect_button_style[] =
    "QPushButton{background-color: rgb(255, 255, 255); border-radius: 25px; "
    "image: url(:/Mainwindow/Icon/Mainwindow/connect_off.png);}\n"
    "QPushButton[flag=\"true\"]{image: url(:/Mainwindow/Icon/Mainwindow/connect_on.png);}\n"
    "QPushButton:hover{image: url(:/Mainwindow/Icon/Mainwindow/connect_on.png);}";

const char current_tab_icon[] = ":/Oscilloscope/Icon/Oscilloscope_Icon/Down.png";
const char other_tab_icon[] = ":/Oscilloscope/Icon/Oscilloscope_Icon/Close.png";
// The Ethernet field shows this address until the user edits it.
const char default_ethernet_address[] = "192.168.1.1";

struct card_model
{
    const char *name;
    const char *picture;
};

// Model name and picture file by connect_instrument_type 1 to 16.
constexpr card_model card_models[] = {
    {"QK5230", "QK5230.jpg"},     {"QK5140", "QK5140.jpg"},     {"QK5140D", "QK5140D.jpg"},
    {"QK7210", "QK7210.jpg"},     {"QK6140", "QK6151.jpg"},     {"QK6150", "QK6151.jpg"},
    {"QK6151", "QK6151.jpg"},     {"QK5361", "QK5150.png"},     {"QK5371", "QK5150.png"},
    {"QK5391", "QK5150.png"},     {"QK5360 Hub", "QK5360_hub.jpg"}, {"QK6160", "QK6160.jpg"},
    {"QK6120", "QK6160.jpg"},     {"QK6121", "QK6160.jpg"},     {"QK6130", "QK6160.jpg"},
    {"QK6131", "QK6160.jpg"},
};
// card_models is indexed by type - 1, so it needs exactly one entry for each type after the first.
static_assert(sizeof card_models / sizeof card_models[0] == instrument_type_count - 1,
              "one card model per instrument type");

// The cards alive now (GUI thread only): a click on one card stops all of them.
QVector<instrument_type_widget *> &live_cards()
{
    // A function-local static, created on first use and shared by every card.
    static QVector<instrument_type_widget *> cards;
    return cards;
}

// Re-applies a widget's own style sheet after a property its rules select on has changed.
void restyle(QWidget *widget)
{
    // Style-sheet rules that select on a property are re-evaluated only on repolish; without this,
    // a changed flag or invalid property would not show.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

QLabel *create_label(QWidget *parent, const char *object_name, const QRect &rect, const char *style)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(object_name));
    label->setGeometry(rect);
    label->setStyleSheet(QLatin1String(style));
    return label;
}

// Each page holds a single expanding line edit. addItem appends, so the call order fixes the
// indices: USB is page 0 and Ethernet page 1, matching link_kind.
QLineEdit *create_link_page(QToolBox *tool_box, const char *object_name, const QString &title)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *edit = new QLineEdit(page);
    edit->setObjectName(QLatin1String(object_name));
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    edit->setStyleSheet(QLatin1String(line_edit_style));
    layout->addWidget(edit);
    tool_box->addItem(page, title);
    return edit;
}

}  // namespace

instrument_type_widget::instrument_type_widget(QWidget *parent)
    : QWidget(parent)
{
    // Same size as the frame, which covers the whole card.
    setFixedSize(330, 350);
    build_card();
    build_link_tool_box();
    build_connect_button();

    // The card filters its own presses to request selection; see eventFilter.
    installEventFilter(this);
    connect(link_tool_box, &QToolBox::currentChanged, this,
            &instrument_type_widget::instrument_toolbox_event_handle);
    connect(ethernet_line_edit, &QLineEdit::editingFinished, this,
            &instrument_type_widget::instrument_ethernet_address_edit_event_handle);
    connect(connect_button, &QPushButton::clicked, this,
            &instrument_type_widget::instrument_connect_button_event_handle);
    connect(this, &instrument_type_widget::Send_Instrument_Connect_Button_Process_Bar, progress_ring,
            &Circle_Procees_Bar::set_outside_circle_dynamicvalue);

    // The first page was added before currentChanged was connected, so link_kind and the tab icons
    // are set here for the start state.
    instrument_toolbox_event_handle(0);
    // The stored address is set as well as the text, so an untouched field connects to the
    // default.
    ethernet_address = QLatin1String(default_ethernet_address);
    ethernet_line_edit->setText(ethernet_address);

    // Registers the card so that a connect click on any card can lock this one.
    live_cards().append(this);
}

instrument_type_widget::~instrument_type_widget()
{
    // Keeps the list free of cards that no longer exist.
    live_cards().removeOne(this);
}

void instrument_type_widget::build_card()
{
    frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("instrument_widget"));
    frame->setGeometry(0, 0, 330, 350);
    // Starts false so the grey-border rule applies until the card is selected.
    frame->setProperty("flag", false);
    frame->setStyleSheet(QLatin1String(frame_style));

    picture = new QWidget(this);
    picture->setObjectName(QStringLiteral("instrument_picture"));
    picture->setGeometry(10, 10, 310, 140);

    model_label = create_label(this, "instrument_model_label", QRect(10, 180, 230, 40), model_label_style);
    serial_caption = create_label(this, "instrument_serial_caption", QRect(10, 220, 100, 20),
                                  serial_label_style);
    serial_caption->setText(QStringLiteral("Serial Number\uFF1A"));
    serial_number_label = create_label(this, "instrument_serial_number_label", QRect(105, 220, 90, 20),
                                       serial_label_style);

    // Created here, but installed on the card only by set_card_selected.
    shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(120);
    shadow->setColor(QColor(160, 160, 160));
}

void instrument_type_widget::build_link_tool_box()
{
    link_tool_box = new QToolBox(this);
    link_tool_box->setObjectName(QStringLiteral("instrument_link_toolBox"));
    link_tool_box->setGeometry(10, 250, 160, 86);
    link_tool_box->setStyleSheet(QLatin1String(tool_box_style));
    usb_line_edit = create_link_page(link_tool_box, "instrument_usb_lineEdit", QStringLiteral("USB"));
    // The USB field only displays the scanned port name from set_usb_port_name and cannot be
    // edited.
    usb_line_edit->setEnabled(false);
    ethernet_line_edit = create_link_page(link_tool_box, "instrument_ethernet_lineEdit",
                                          QStringLiteral("Ethernet"));
}

void instrument_type_widget::build_connect_button()
{
    connect_holder = new QWidget(this);
    connect_holder->setObjectName(QStringLiteral("instrument_connect_widget"));
    connect_holder->setGeometry(240, 270, 70, 70);
    connect_holder->setStyleSheet(QStringLiteral("border-radius:35px;"));

    // Created before the button so that the button, raised last, sits above the ring.
    progress_ring = create_button_progress_ring(connect_holder, QColor(169, 210, 128),
                                                QColor(143, 212, 75));

    connect_button = new QPushButton(connect_holder);
    connect_button->setObjectName(QStringLiteral("instrument_connect_pushButton"));
    connect_button->setGeometry(10, 10, 50, 50);
    connect_button->setProperty("flag", false);
    connect_button->setStyleSheet(QLatin1String(connect_button_style));
    connect_button->raise();
}

void instrument_type_widget::set_instrument_model_display(connect_instrument_type type)
{
    instrument_type = type;
    // A type outside the known range is still stored, but the name and picture are left unchanged.
    if (!is_known_instrument_type(type))
        return;
    // For example, type 5 reads card_models[4]: the name QK6140 with the picture QK6151.jpg.
    const card_model &model = card_models[type - 1];
    model_label->setText(QLatin1String(model.name));
    picture->setStyleSheet(QStringLiteral("QWidget{border-image: url(:/Mainwindow/Icon/Mainwindow/%1);}")
                               .arg(QLatin1String(model.picture)));
}

connect_instrument_type instrument_type_widget::get_instrument_type() const
{
    return instrument_type;
}

void instrument_type_widget::set_usb_port_name(const QString &name)
{
    usb_port_name = name;
    usb_line_edit->setText(name);
}

QString instrument_type_widget::get_usb_port_name() const
{
    return usb_port_name;
}

void instrument_type_widget::set_serial_number_text(const QString &text)
{
    serial_number_label->setText(text);
}

QString instrument_type_widget::get_serial_number_text() const
{
    return serial_number_label->text();
}

void instrument_type_widget::set_card_selected(bool is_selected)
{
    selected = is_selected;
    frame->setProperty("flag", is_selected);
    // Deselecting only whitens the shadow; the effect stays installed, and it is installed once,
    // on the first call.
    shadow->setColor(is_selected ? QColor(160, 160, 160) : QColor(Qt::white));
    if (graphicsEffect() != shadow)
        setGraphicsEffect(shadow);
    restyle(frame);
}

void instrument_type_widget::instrument_connect_button_event_handle(bool)
{
    // Ignores repeat clicks while this card's own connection is under way or open.
    if (busy)
        return;
    // An invalid Ethernet address is left with a red border, and nothing else changes.
    if (link_kind == 1 && !check_ethernet_address())
        return;

    link_tool_box->setEnabled(false);
    set_button_busy(true);
    // One connection at a time: no card starts another until this one has ended.
    for (instrument_type_widget *card : live_cards())
        card->set_connect_allowed(false);

    // USB sends the scanned port name; Ethernet sends the address as last stored by editing,
    // trimmed, or the default.
    emit Send_Instrument_Connect_Request(link_kind == 0 ? usb_port_name : ethernet_address, link_kind);
    // An unselected card asks to be selected, because only the selected card forwards progress to
    // its ring.
    if (!selected)
        emit Send_Instrument_Connect_Selected(serial_number_label->text());
}

void instrument_type_widget::instrument_connect_process_handle(int value)
{
    // Only the selected card's ring follows the progress value.
    if (selected)
        emit Send_Instrument_Connect_Button_Process_Bar(value);
    if (value == 0) {
        // The attempt or the link has ended: every card is free again, selected or not.
        instrument_disconnect_event_handle();
    } else {
        // A connection is under way, whoever started it.
        set_connect_allowed(false);
    }
}

void instrument_type_widget::instrument_disconnect_event_handle()
{
    // Frees the link choice, clears busy and enables the connect button again. This is also
    // reached on progress 0.
    link_tool_box->setEnabled(true);
    set_button_busy(false);
    set_connect_allowed(true);
}

void instrument_type_widget::instrument_toolbox_event_handle(int index)
{
    // Only the two pages exist; any other index, such as -1, is ignored.
    if (index != 0 && index != 1)
        return;
    link_kind = index;
    link_tool_box->setItemIcon(index, QIcon(QLatin1String(current_tab_icon)));
    // 1 - index is the other of the two pages.
    link_tool_box->setItemIcon(1 - index, QIcon(QLatin1String(other_tab_icon)));
}

void instrument_type_widget::instrument_ethernet_address_edit_event_handle()
{
    ethernet_address = ethernet_line_edit->text().trimmed();
    // The result only sets the red border; the connect click checks the address again.
    check_ethernet_address();
}

// The TCP link opens an IP address as given and resolves no names, so only an address passes.
bool instrument_type_widget::check_ethernet_address()
{
    const bool valid = QHostAddress().setAddress(ethernet_address);
    ethernet_line_edit->setProperty("invalid", !valid);
    restyle(ethernet_line_edit);
    return valid;
}

void instrument_type_widget::set_button_busy(bool is_busy)
{
    busy = is_busy;
    // This drives the connect_on image rule of connect_button_style.
    connect_button->setProperty("flag", is_busy);
    restyle(connect_button);
}

void instrument_type_widget::set_connect_allowed(bool allowed)
{
    // Only the enabled state changes; busy and the button image are left as they are.
    connect_button->setEnabled(allowed);
}

bool instrument_type_widget::eventFilter(QObject *watched, QEvent *event)
{
    // Presses on the frame, the picture and the labels reach the card and select it.
    if (watched == this && event->type() == QEvent::MouseButtonPress) {
        // A card that is already selected emits nothing. The press is consumed either way.
        if (!selected)
            emit Send_Instrument_Connect_Selected(serial_number_label->text());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
