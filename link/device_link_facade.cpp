/*
 * Routes each link operation to the communication object using the link type read at the time of
 * the call. The object exists only between create_communication and destroy_communication. In the
 * meantime every operation except the port listing returns false, empty or 0. The receive bound is
 * stored so that a communication object created later receives it at creation.
 */
#include "device_link_facade.h"

#include "communication.h"
#include "instrument_types.h"
#include "receive_bound.h"

// Starts on the serial link with the receive bound for no connected model.
device_link_facade::device_link_facade()
    : current_link_type(serial_link)
    , receive_bound_bytes(receive_bound::bytes_for_model(instrument_none))
{
}

device_link_facade::~device_link_facade() = default;

int device_link_facade::link_type() const
{
    return current_link_type;
}

void device_link_facade::set_link_type(int type)
{
    current_link_type = type;
}

void device_link_facade::create_communication()
{
    communication_object = std::make_unique<communication>();
    // The stored bound is applied to the new object, covering set_receive_bound calls made before
    // it existed.
    communication_object->set_receive_bound(receive_bound_bytes);
}

void device_link_facade::destroy_communication()
{
    communication_object.reset();
}

QStringList device_link_facade::list_available_ports() const
{
    return communication::list_available_ports(current_link_type);
}

bool device_link_facade::open_link(const QStringList &arguments)
{
    // Returns false when no communication object exists.
    return communication_object && communication_object->open_link(current_link_type, arguments);
}

void device_link_facade::close_link()
{
    if (communication_object)
        communication_object->close_link(current_link_type);
}

bool device_link_facade::link_open() const
{
    return communication_object && communication_object->is_link_open(current_link_type);
}

bool device_link_facade::link_lost() const
{
    return communication_object && communication_object->is_link_lost(current_link_type);
}

void device_link_facade::write_text(const QString &text)
{
    if (communication_object)
        communication_object->write_text(current_link_type, text);
}

void device_link_facade::write_bytes(const QByteArray &bytes)
{
    if (communication_object)
        communication_object->write_bytes(current_link_type, bytes);
}

QString device_link_facade::read_text()
{
    return communication_object ? communication_object->read_text(current_link_type) : QString();
}

QByteArray device_link_facade::read_bytes()
{
    return communication_object ? communication_object->read_bytes(current_link_type) : QByteArray();
}

int device_link_facade::read_into_buffer(char *destination, int capacity)
{
    return communication_object ? communication_object->read_into_buffer(current_link_type, destination, capacity)
                                : 0;
}

void device_link_facade::clear_port_buffers()
{
    if (communication_object)
        communication_object->clear_port_buffers(current_link_type);
}

void device_link_facade::set_receive_bound(int bytes)
{
    // The bound is kept even when there is no communication object yet, and create_communication
    // applies it.
    receive_bound_bytes = bytes;
    if (communication_object)
        communication_object->set_receive_bound(bytes);
}

bool device_link_facade::link_flooded() const
{
    return communication_object && communication_object->is_link_flooded(current_link_type);
}

receive_state device_link_facade::received() const
{
    // A default receive_state is returned when no communication object exists.
    return communication_object ? communication_object->received(current_link_type) : receive_state();
}
