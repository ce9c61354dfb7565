#ifndef WINDOW_ENTRY_RELAY_H
#define WINDOW_ENTRY_RELAY_H

#include "display_window_sinks.h"
#include "lock_in_data_packet_manager.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <array>
#include <optional>
#include <utility>

// Carries the display thread's window entries to the GUI thread. It lives on the GUI thread
// and holds the registered windows there, guarded; a worker posts an entry to it and never
// touches a window pointer. An entry runs only if a window implementing its interface is
// registered for the role when the entry arrives; entries of data taken from the store are
// also dropped when the store's ring was reset after the data was taken.
class window_entry_relay : public QObject
{
    Q_OBJECT

public:
    explicit window_entry_relay(const lock_in_data_packet_manager &store, QObject *parent = nullptr);

    // GUI thread. A window deleted later simply stops receiving entries.
    void set_window(display_window_role role, QObject *window);
    QObject *window(display_window_role role) const;
    // GUI thread: how many entries of data taken from the store have run in a window of `role`.
    quint64 handed_over_count(display_window_role role) const;

    // Any thread: runs entry(sink) on the GUI thread.
    template <typename Sink, typename Entry>
    void call(display_window_role role, Entry entry)
    {
        post<Sink>(role, std::nullopt, std::move(entry));
    }

    // Any thread: as call(), for data taken after reading `generation`
    // (lock_in_data_packet_manager::ring_reset_generation()).
    template <typename Sink, typename Entry>
    void hand_over(display_window_role role, quint64 generation, Entry entry)
    {
        post<Sink>(role, generation, std::move(entry));
    }

private:
    template <typename Sink, typename Entry>
    void post(display_window_role role, std::optional<quint64> generation, Entry entry)
    {
        QMetaObject::invokeMethod(
            this,
            [this, role, generation, entry = std::move(entry)]() {
                if (generation && *generation != store.ring_reset_generation())
                    return;
                if (Sink *sink = qobject_cast<Sink *>(windows[std::size_t(role)].data())) {
                    entry(*sink);
                    if (generation)
                        ++handed_over[std::size_t(role)];
                }
            },
            Qt::QueuedConnection);
    }

    const lock_in_data_packet_manager &store;
    std::array<QPointer<QObject>, display_window_role_count> windows;
    std::array<quint64, display_window_role_count> handed_over{};
};

#endif
