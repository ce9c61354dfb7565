/*
 * Registration and lookup of the GUI-thread windows, indexed directly by role, which must be below
 * display_window_role_count; a deleted window reads back as null through its QPointer.
 */
#include "window_entry_relay.h"

window_entry_relay::window_entry_relay(const lock_in_data_packet_manager &store, QObject *parent)
    : QObject(parent), store(store)
{
}

void window_entry_relay::set_window(display_window_role role, QObject *window)
{
    windows[std::size_t(role)] = window;
}

QObject *window_entry_relay::window(display_window_role role) const
{
    return windows[std::size_t(role)].data();
}

quint64 window_entry_relay::handed_over_count(display_window_role role) const
{
    return handed_over[std::size_t(role)];
}
