#include "instruments_link_tranfser_processer.h"

#include "communication.h"
#include "device_connect_window.h"
#include "firmware_transfer.h"
#include "instrument_identification.h"
#include "receive_bound.h"
#include "timing_profile.h"
#include "worker_sleeper.h"

namespace {

// Rates tried in order; "-1" reaches the port as rate 0, which the serial transport refuses.
const QStringList baud_list = {QStringLiteral("-1"), QStringLiteral("921600"), QStringLiteral("115200")};

const QString reset_command = QStringLiteral("CPLCLUP\r");
const QString identification_query = QStringLiteral("*IDN?\r");
const QChar line_end = QLatin1Char('\r');
// An identification reply is one short line.
constexpr int identification_reply_capacity = 4096;

// Until the reply holds its line end; a longer reply without one, or a link that floods, is
// no identification.
bool collecting_identification(const QString &reply)
{
    return !reply.contains(line_end) && reply.size() <= identification_reply_capacity
        && !link_device().link_flooded();
}

// The connected model, and what the link keeps of its answers at most.
void set_connected_model(connect_instrument_type type)
{
    link_device().set_instrument_type(type);
    link_device().set_receive_bound(receive_bound::bytes_for_model(type));
}

} // namespace

instruments_link_tranfser_processer::instruments_link_tranfser_processer(worker_sleeper &sleeper)
    : sleeper(sleeper)
{
    connect(this, &instruments_link_tranfser_processer::Send_Upgrade_Process_Bar_Signal, this, [this](int value) {
        if (firmware_client)
            firmware_client->upgrade_process_bar_display(value);
    });
}

instruments_link_tranfser_processer::~instruments_link_tranfser_processer() = default;

void instruments_link_tranfser_processer::sleep_ms(int ms)
{
    sleeper.sleep_ms(ms);
}

serial_scan_result instruments_link_tranfser_processer::scan_serial_ports(const std::function<bool()> &may_probe)
{
    const auto probing_allowed = [&] { return !may_probe || may_probe(); };
    serial_scan_result result;
    // Probing opens ports through the serial transport, which would drop an open link.
    if (link_device().link_type() != 0 || link_device().link_open() || !probing_allowed())
        return result;
    const QStringList ports = link_device().list_available_ports();
    if (ports.size() == last_port_count)
        return result;
    last_port_count = ports.size();

    const link_timing timing = timing_profile::active().link;
    link_device().clear_port_list();
    for (const QString &port : ports) {
        QStringList arguments = {port, baud_list.first()};
        for (const QString &rate : baud_list) {
            if (!probing_allowed()) {
                last_port_count = -1;
                return serial_scan_result();
            }
            arguments[1] = rate;
            if (!link_device().open_link(arguments))
                continue;
            const QString reply = probe_identification();
            link_device().close_link();
            sleeper.block_ms(timing.port_pause_ms);
            if (!reply.contains(line_end))
                continue;
            const int type = instrument_identification::identify_instrument_type(reply);
            result.port_names.append(port);
            result.model_types.append(is_known_instrument_type(type) ? QString::number(type) : QString());
            result.serial_numbers.append(instrument_identification::extract_serial_number(reply));
            arguments[0] += instrument_identification::model_suffix(type);
            break;
        }
        link_device().add_port_to_list(arguments[0]);
    }
    result.probed = true;
    return result;
}

// Asks an opened port for its identification; the reply, which holds a line end when the
// port answered in time.
QString instruments_link_tranfser_processer::probe_identification()
{
    const link_timing timing = timing_profile::active().link;
    QString reply;
    link_device().write_text(identification_query);
    for (int poll = 0; poll < timing.scan_poll_limit && collecting_identification(reply); ++poll) {
        sleep_ms(timing.identification_poll_ms);
        reply += link_device().read_text();
    }
    return reply;
}

void instruments_link_tranfser_processer::connect_instrument(const QString &target)
{
    if (link_device().link_type() == 0)
        connect_serial_instrument(target);
    else
        connect_tcp_instrument(target);
}

void instruments_link_tranfser_processer::connect_serial_instrument(const QString &target)
{
    const link_timing timing = timing_profile::active().link;
    // The port list labels a port with its model ("ttyUSB0 -> QK5140"); system port
    // names hold lower-case letters, so the name is the entry without its model code.
    const QString port = instrument_identification::port_name_of_list_entry(target);
    for (const QString &rate : baud_list) {
        if (!link_device().open_link({port, rate}))
            continue;
        reset_instrument_and_query_identification(&Device_Connect_Window::emit_usb_connect_progress);
        int empty_polls = 0;
        while (collecting_identification(reply_text) && empty_polls < timing.connect_empty_poll_limit) {
            sleep_ms(timing.identification_poll_ms);
            const QString text = link_device().read_text();
            if (text.isEmpty())
                ++empty_polls;
            else
                reply_text += text;
        }
        const connect_instrument_type type = Device_Connect_Window::identify_instrument_type(reply_text);
        if (type != instrument_none) {
            if (finish_connection(type, &Device_Connect_Window::emit_usb_connect_progress))
                link_device().usb_connect_succeeded();
            else
                link_device().usb_connect_failed();
            return;
        }
        link_device().close_link();
        sleeper.block_ms(timing.port_pause_ms);
    }
    link_device().usb_connect_failed();
}

void instruments_link_tranfser_processer::connect_tcp_instrument(const QString &address)
{
    const link_timing timing = timing_profile::active().link;
    if (!link_device().open_link({address})) {
        link_device().close_link();
        link_device().ethernet_connect_failed();
        return;
    }
    reset_instrument_and_query_identification(&Device_Connect_Window::emit_ethernet_connect_progress);
    // A networked instrument may take a while to answer: the reply is read until its line is
    // whole, the wait is over or the peer has gone.
    for (int waited = 0; collecting_identification(reply_text) && waited < timing.tcp_identification_wait_ms
                         && !link_device().link_lost();
         waited += timing.identification_poll_ms) {
        sleep_ms(timing.identification_poll_ms);
        reply_text += link_device().read_text();
    }
    const connect_instrument_type type = Device_Connect_Window::identify_instrument_type(reply_text);
    if (type == instrument_none || !finish_connection(type, &Device_Connect_Window::emit_ethernet_connect_progress)) {
        link_device().close_link();
        link_device().ethernet_connect_failed();
        return;
    }
    link_device().ethernet_connect_succeeded();
}

// Resets the instrument on the opened link, drops what it sends back, moves the ring to
// 50 and sends the identification query; the reply is collected into reply_text.
void instruments_link_tranfser_processer::reset_instrument_and_query_identification(progress_entry progress)
{
    const link_timing timing = timing_profile::active().link;
    reply_text.clear();
    link_device().write_text(reset_command);
    sleep_ms(timing.connect_reset_wait_ms);
    link_device().read_text();
    (link_device().*progress)(50);
    sleep_ms(timing.connect_progress_wait_ms);
    link_device().write_text(identification_query);
}

// An instrument that answered and then went (the peer closed the connection, the port failed)
// is no connection: false, with the link closed and no model set.
bool instruments_link_tranfser_processer::finish_connection(connect_instrument_type type, progress_entry progress)
{
    set_connected_model(type);
    (link_device().*progress)(100);
    sleep_ms(timing_profile::active().link.connect_success_wait_ms);
    if (link_device().link_lost()) {
        link_device().close_link();
        set_connected_model(instrument_none);
        return false;
    }
    link_device().publish_version_and_serial(instrument_identification::extract_version(reply_text),
                                        instrument_identification::extract_serial_number(reply_text));
    return true;
}

void instruments_link_tranfser_processer::disconnect_instrument()
{
    link_device().close_link();
    set_connected_model(instrument_none);
}

void instruments_link_tranfser_processer::set_firmware_transfer_client(firmware_transfer_client *client)
{
    firmware_client = client;
}

int instruments_link_tranfser_processer::transfer_firmware()
{
    if (!firmware_client) {
        qWarning("Firmware transfer: no upgrade dialog to take the image from");
        return firmware_transfer::cancelled;
    }
    const firmware_transfer_order order = firmware_client->transfer_order();
    // Nothing is announced for an image that is not there, or without a link.
    const bool sendable = order.image_size > 0 && order.image_size == order.firmware_image.size();
    if (!sendable || !link_device().link_open()) {
        qWarning("Firmware transfer refused: %s", sendable ? "no open link" : "no image");
        firmware_client->set_burn_state_display(firmware_transfer_client::phase_cancelled, QString());
        return firmware_transfer::cancelled;
    }

    firmware_client->set_burn_state_display(firmware_transfer_client::phase_begun, QString());
    int outcome;
    if (link_device().link_type() == tcp_link)
        outcome = transfer_firmware_tcp(order);
    else if (firmware_transfer_variant::uses_serial_bursts(link_device().instrument_type()))
        outcome = transfer_firmware_serial_bursts(order);
    else
        outcome = transfer_firmware_serial_spaced(order);
    show_firmware_outcome(outcome);
    return outcome;
}

int instruments_link_tranfser_processer::transfer_firmware_tcp(const firmware_transfer_order &order)
{
    return run_firmware_transfer(order, firmware_transfer_variant::tcp_link(timing_profile::active().link));
}

int instruments_link_tranfser_processer::transfer_firmware_serial_bursts(const firmware_transfer_order &order)
{
    return run_firmware_transfer(
        order, firmware_transfer_variant::serial_link_bursts(link_device().instrument_type(), timing_profile::active().link));
}

int instruments_link_tranfser_processer::transfer_firmware_serial_spaced(const firmware_transfer_order &order)
{
    return run_firmware_transfer(order, firmware_transfer_variant::serial_link_spaced(timing_profile::active().link));
}

int instruments_link_tranfser_processer::run_firmware_transfer(const firmware_transfer_order &order,
                                                               const firmware_transfer_variant &variant)
{
    firmware_transfer transfer(link_device(), sleeper, *firmware_client, order, variant,
                               [this](int progress) { emit Send_Upgrade_Process_Bar_Signal(progress); });
    return transfer.run();
}

// The dialog's end phase; a failure also ends the link, reported once as a lost link of the
// link in use.
void instruments_link_tranfser_processer::show_firmware_outcome(int outcome)
{
    switch (outcome) {
    case firmware_transfer::burned:
        firmware_client->set_burn_state_display(firmware_transfer_client::phase_burned,
                                                tr("Please Restart The Instrument"));
        break;
    case firmware_transfer::cancelled:
        firmware_client->set_burn_state_display(firmware_transfer_client::phase_cancelled, QString());
        break;
    default:
        link_device().clear_port_buffers();
        firmware_client->set_burn_state_display(firmware_transfer_client::phase_failed, QString());
        sleep_ms(timing_profile::active().link.firmware_failure_wait_ms);
        link_device().report_link_lost(link_loss::firmware_failed);
        break;
    }
}
