// MainWindow: the home page's instrument cards, which follow the port scan's results.
#include "main_window.h"

#include "device_connect_window.h"
#include "instrument_type_widget.h"
#include "ui_mainwindow.h"

#include <QHBoxLayout>
#include <QtDebug>

#include <algorithm>

void MainWindow::build_card_list()
{
    // Cards are added to this layout in the same order as the cards list, so both stay in display
    // order.
    card_layout = new QHBoxLayout(ui->instrument_type_widget_contents);
    card_layout->setSpacing(50);
}

// The lists are parallel: port name (or address), connect_instrument_type and serial number.
// A card whose port is still named stays as it is; the others go; each instrument left gets a
// card at the end.
void MainWindow::connect_instrument_widget_slot_set(QStringList device_name_list, QList<int> instrument_type_list,
                                                    QStringList instrument_serial_number_list)
{
    // Only entries that all three lists hold count.
    const int count = std::min({device_name_list.size(), instrument_type_list.size(),
                                instrument_serial_number_list.size()});
    if (count != device_name_list.size() || count != instrument_type_list.size()
        || count != instrument_serial_number_list.size())
        qWarning("Scan result with lists of unequal length (%d names, %d types, %d serial numbers): "
                 "only the first %d entries count",
                 int(device_name_list.size()), int(instrument_type_list.size()),
                 int(instrument_serial_number_list.size()), count);
    // Trimmed so that the same index means the same instrument in all three lists. Example: 3
    // names, 2 types and 3 serial numbers give count 2, so the third name and serial number are
    // dropped.
    device_name_list.erase(device_name_list.begin() + count, device_name_list.end());
    instrument_type_list.erase(instrument_type_list.begin() + count, instrument_type_list.end());
    instrument_serial_number_list.erase(instrument_serial_number_list.begin() + count,
                                        instrument_serial_number_list.end());

    // Walks backwards so that remove_card's takeAt does not shift indices still to be visited. A
    // matched entry is removed from all three lists at one index, leaving only new instruments. A
    // kept card keeps its old type and serial number. A port name listed twice matches one card,
    // and its other entry becomes a new card.
    for (int i = cards.size() - 1; i >= 0; --i) {
        const int found = device_name_list.indexOf(cards.at(i)->get_usb_port_name());
        if (found < 0) {
            remove_card(i);
            continue;
        }
        device_name_list.removeAt(found);
        instrument_type_list.removeAt(found);
        instrument_serial_number_list.removeAt(found);
    }
    for (int i = 0; i < device_name_list.size(); ++i)
        append_card(device_name_list.at(i), instrument_type_list.at(i), instrument_serial_number_list.at(i));
}

// Unidentified instruments (type 0, or a type that is none of the models) get no card.
void MainWindow::append_card(const QString &port_name, int instrument_type, const QString &serial_number)
{
    // Nothing is added beyond 255 cards, even if the scan lists more instruments.
    if (!is_known_instrument_type(instrument_type) || cards.size() >= maximum_card_count)
        return;
    auto *card = new instrument_type_widget;
    card_layout->addWidget(card);
    card->set_instrument_model_display(connect_instrument_type(instrument_type));
    card->set_usb_port_name(port_name);
    card->set_serial_number_text(serial_number);
    cards.append(card);

    Device_Connect_Window *const dialog = device_connect_window_instance;
    connect(card, &instrument_type_widget::Send_Instrument_Connect_Request, dialog,
            &Device_Connect_Window::connect_device_by_link_type, Qt::UniqueConnection);
    connect(dialog, &Device_Connect_Window::Send_USB_Upgrade_Process_Bar, card,
            &instrument_type_widget::instrument_connect_process_handle, Qt::UniqueConnection);
    connect(dialog, &Device_Connect_Window::Send_Ethernet_Upgrade_Process_Bar, card,
            &instrument_type_widget::instrument_connect_process_handle, Qt::UniqueConnection);
    connect(dialog, &Device_Connect_Window::Send_Device_Disconnect, card,
            &instrument_type_widget::instrument_disconnect_event_handle, Qt::UniqueConnection);
    connect(card, &instrument_type_widget::Send_Instrument_Connect_Selected, this,
            &MainWindow::connect_instrument_widget_selected_event_slot_set, Qt::UniqueConnection);
}

void MainWindow::remove_card(int index)
{
    // The card is taken out of both the list and the layout before it is deleted; deleting it also
    // drops its connections.
    instrument_type_widget *card = cards.takeAt(index);
    card_layout->removeWidget(card);
    delete card;
}

void MainWindow::connect_instrument_widget_selected_event_slot_set(QString serial_number)
{
    // Every card whose serial number equals the one given is selected, and all others are
    // deselected.
    for (int i = cards.size() - 1; i >= 0; --i)
        cards.at(i)->set_card_selected(cards.at(i)->get_serial_number_text() == serial_number);
}
