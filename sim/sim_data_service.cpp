/*
 * Picks from the model name which handlers to install on a simulated instrument and builds their
 * answers: frames with a status area, text reply lines, the hub's chunk streams, the chopper's "="
 * dialect and the bias table. Frame models keep their settings in status areas fed by
 * line_received and copied into each frame by next_frame. Frames, text data lines, MTRL and FRUN
 * answers pass through data_answer and its fault switches; the other handlers answer directly.
 */
#include "sim_data_service.h"

#include "frame_builder.h"
#include "sim_bias_plant.h"
#include "lockin_60m_status_area.h"
#include "simulated_instrument.h"

#include <QStringList>

namespace {

const char extra_byte = 'Z';

bool is_60m_model(const QString &name)
{
    return name == QLatin1String("QK6140") || name == QLatin1String("QK6150") || name == QLatin1String("QK6151");
}

bool is_pxie_model(const QString &name)
{
    return name == QLatin1String("PXIe") || name == QLatin1String("QK5361") || name == QLatin1String("QK5371")
        || name == QLatin1String("QK5391");
}

// The QK6121 and QK6131 have two demodulator groups.
bool is_two_group_model(const QString &name)
{
    return name == QLatin1String("QK6121") || name == QLatin1String("QK6131");
}

bool is_qk6120_model(const QString &name)
{
    return name == QLatin1String("QK6120") || name == QLatin1String("QK6121") || name == QLatin1String("QK6130")
        || name == QLatin1String("QK6131");
}

// A chunk of the hub's streams: four hexadecimal digits of length, the payload, line ends.
QByteArray chunk(const QByteArray &payload)
{
    // Lengths are hexadecimal, zero-padded to four digits: "HUB1" becomes "0004\r\nHUB1\r\n".
    return QByteArray::number(payload.size(), 16).rightJustified(4, '0') + "\r\n" + payload + "\r\n";
}

const QByteArray stream_head = chunk("HUB1");
// The zero-length chunk that closes every stream.
const QByteArray stream_end("0\r\n\r\n");

} // namespace

sim_data_service::sim_data_service(simulated_instrument &instrument, QObject *parent)
    : QObject(parent), qk6120_area(is_two_group_model(instrument.model().name))
{
    const QString name = instrument.model().name;
    const bool tcp = instrument.link() == sim_link::tcp;
    // Frame kinds are tried first, so PXIe models on TCP answer with frames and only their serial
    // link gets the text handlers; the bias table and single-channel FREQ handlers below are added
    // alongside.
    if (const std::optional<frame_kind> kind = frame_kind_of(name, tcp))
        install_frames(instrument, *kind);
    else if (name == QLatin1String("QK5360"))
        install_hub(instrument);
    else if (is_pxie_model(name))
        install_text(instrument, text_model::pxie_serial);
    else if (name == QLatin1String("QK5140"))
        install_text(instrument, text_model::qk5140);
    else if (name == QLatin1String("QK5230"))
        install_text(instrument, text_model::qk5230);
    else if (name == QLatin1String("QK7210"))
        install_text(instrument, text_model::qk7210);
    if (is_60m_model(name))
        install_bias_table(instrument);
    if (is_pxie_model(name))
        install_single_channel_frequency(instrument);
}

sim_data_service::~sim_data_service() = default;

void sim_data_service::set_truncated_bytes(int count)
{
    // A negative count is clamped to 0, which turns the switch off.
    truncated_bytes = qMax(0, count);
}

void sim_data_service::set_extra_bytes(int count)
{
    extra_bytes = qMax(0, count);
}

void sim_data_service::set_out_of_range(bool on)
{
    out_of_range = on;
}

void sim_data_service::set_pid_plant(double gain)
{
    // The gain is stored before the flag is raised, and text_fields tests the flag before reading
    // the gain, so it never pairs the plant with the initial 0 gain.
    pid_plant_gain = gain;
    pid_plant = true;
}

int sim_data_service::answers_served() const
{
    return served;
}

std::optional<frame_kind> sim_data_service::frame_kind_of(const QString &model_name, bool tcp)
{
    if (is_60m_model(model_name))
        return tcp ? frame_kind::qk6151_tcp : frame_kind::qk6151_serial;
    // PXIe models on the serial link fall through to nullopt, which leaves them to the text
    // handlers.
    if (is_pxie_model(model_name) && tcp)
        return frame_kind::pxie_tcp;
    if (model_name == QLatin1String("QK5140D"))
        return frame_kind::qk5140d_serial;
    if (model_name == QLatin1String("QK6160"))
        return frame_kind::qk6160;
    if (is_qk6120_model(model_name))
        return frame_kind::qk6120;
    return std::nullopt;
}

quint8 sim_data_service::bias_entry(int index)
{
    // The power-on value of a bias table entry: index 2 gives (74 + 11) % 256 = 85.
    return quint8((index * 37 + 11) % 256);
}

QByteArray sim_data_service::hub_mtrl_stream()
{
    QByteArray stream = stream_head + chunk("MTRL");
    // Each channel is a one-byte chunk with its number, then one chunk of 19 values: eight (x,
    // -x/2) pairs with x = 0.001 x channel + 0.0001 x demodulator, then 1e-6 and 2e-6 times the
    // channel and 1000 plus it; channel 3, demodulator 2 gives 0.0032 and -0.0016.
    for (int channel = 1; channel <= hub_channels; ++channel) {
        QStringList fields;
        for (int demodulator = 0; demodulator < 8; ++demodulator) {
            const double x = 0.001 * channel + 0.0001 * demodulator;
            fields << QString::number(x, 'g', 9) << QString::number(-x / 2, 'g', 9);
        }
        fields << QString::number(1e-6 * channel, 'g', 9) << QString::number(2e-6 * channel, 'g', 9)
               << QString::number(1000.0 + channel, 'g', 9);
        stream += chunk(QByteArray(1, char(channel))) + chunk(fields.join(QLatin1Char(',')).toUtf8());
    }
    return stream + stream_end;
}

QByteArray sim_data_service::hub_function_stream(const QString &name, int channel, const QString &text)
{
    return stream_head + chunk(name.toUtf8()) + chunk(QByteArray(1, char(channel))) + chunk(text.toUtf8())
        + stream_end;
}

qk6160_status_area &sim_data_service::qk6160_status()
{
    return status_area;
}

qk5140d_status_area &sim_data_service::qk5140d_status()
{
    return dual_status_area;
}

qk6120_status_area &sim_data_service::qk6120_status()
{
    return qk6120_area;
}

// The QK6151 family's, the QK6160's, the QK5140D's and the QK6120 family's frames report the
// instrument's settings in their status area.
void sim_data_service::install_frames(simulated_instrument &instrument, frame_kind kind)
{
    if (kind == frame_kind::qk6160) {
        // Every item of every line is offered to the status area; items without a field return
        // false and are dropped.
        connect(&instrument, &simulated_instrument::line_received, this, [this](const QString &line) {
            for (const sim_command_item &item : parse_command_line(line))
                status_area.apply(item);
        });
    } else if (kind == frame_kind::qk5140d_serial) {
        connect(&instrument, &simulated_instrument::line_received, this, [this](const QString &line) {
            for (const sim_command_item &item : parse_command_line(line))
                dual_status_area.apply(item);
        });
    } else if (kind == frame_kind::qk6120) {
        connect(&instrument, &simulated_instrument::line_received, this, [this](const QString &line) {
            for (const sim_command_item &item : parse_command_line(line))
                qk6120_area.apply(item);
        });
    }
    // Only the QK6151 family's frames get settings written at reply time, from the stored values,
    // from the layout's first status range on; the other kinds' areas are copied in by next_frame.
    const bool reports_settings = kind == frame_kind::qk6151_serial || kind == frame_kind::qk6151_tcp;
    instrument.set_query_handler(QStringLiteral("RALL"), [this, kind, reports_settings,
                                                          &instrument](const sim_command_item &, sim_link) {
        QByteArray frame = next_frame(kind);
        if (reports_settings)
            write_lockin_60m_status(frame, layout_of(kind).status_ranges.constFirst().first,
                                    [&instrument](const QString &key) { return instrument.stored_value(key); });
        return data_answer(frame);
    });
}

// Each query answers its share of the model's reply fields as one line.
void sim_data_service::install_text(simulated_instrument &instrument, text_model model)
{
    // Registers a query answering fields first..first+count-1 of the reply line; only the RALL
    // calls pass counted, so only they add to served. Each handler passes the stored SLVL, which
    // text_fields uses only for the QK5140 plant.
    const auto answer = [this, &instrument](const QString &mnemonic, reply_kind kind, int first, int count,
                                            bool counted) {
        instrument.set_query_handler(mnemonic, [=, &instrument](const sim_command_item &, sim_link) {
            return text_fields(kind, first, count, counted, instrument.stored_value(QStringLiteral("SLVL")));
        });
    };
    switch (model) {
    case text_model::pxie_serial:
        answer(QStringLiteral("RALL"), reply_kind::pxie_serial, 0, 37, true);
        answer(QStringLiteral("OVLD"), reply_kind::pxie_serial, 37, 1, false);
        answer(QStringLiteral("*PLL"), reply_kind::pxie_serial, 38, 1, false);
        // Harmonic h answers field 39 + h, so HARM?0 .. HARM?6 cover fields 39 to 45; any other
        // selector gets "0\r" without the fault switches.
        instrument.set_query_handler(QStringLiteral("HARM"), [this](const sim_command_item &query, sim_link) {
            bool number = false;
            const int harmonic = query.selector.toInt(&number, 10);
            if (!number || harmonic < 0 || harmonic > 6)
                return QByteArray("0\r");
            return text_fields(reply_kind::pxie_serial, 39 + harmonic, 1, false);
        });
        break;
    case text_model::qk5140:
        answer(QStringLiteral("RALL"), reply_kind::qk5140, 0, 18, true);
        answer(QStringLiteral("INOV"), reply_kind::qk5140, 18, 1, false);
        answer(QStringLiteral("*PLL"), reply_kind::qk5140, 19, 1, false);
        answer(QStringLiteral("GNOV"), reply_kind::qk5140, 20, 1, false);
        break;
    case text_model::qk5230:
        answer(QStringLiteral("RALL"), reply_kind::qk5230, 0, 5, true);
        answer(QStringLiteral("RSTU"), reply_kind::qk5230, 5, 3, false);
        break;
    case text_model::qk7210:
        install_chopper(instrument);
        break;
    case text_model::none:
        break;
    }
}

void sim_data_service::install_hub(simulated_instrument &instrument)
{
    instrument.set_query_handler(QStringLiteral("MTRL"), [this](const sim_command_item &, sim_link) {
        ++served;
        return data_answer(hub_mtrl_stream());
    });
    instrument.set_default_query_handler([&instrument](const sim_command_item &query, sim_link) {
        const QString value = instrument.stored_value(query.key());
        // "OFSL?4" or "PHAS?5,0": the channel leads.
        const int channel = query.selector.section(QLatin1Char(','), 0, 0).toInt();
        // A missing, non-numeric or out-of-range channel becomes 0, and an unset value is sent as
        // "0".
        return hub_function_stream(query.mnemonic, channel >= 0 && channel <= hub_channels ? channel : 0,
                                   value.isEmpty() ? QStringLiteral("0") : value);
    });
}

// The one-channel models take "FREQ?1", their only channel, as "FREQ?".
void sim_data_service::install_single_channel_frequency(simulated_instrument &instrument)
{
    instrument.set_query_handler(QStringLiteral("FREQ"), [&instrument](const sim_command_item &query, sim_link) {
        // "FREQ?1" reads the plain FREQ key, any other selector its own "FREQ#<n>" key; an unset
        // value answers "0\r".
        const QString key = query.selector == QLatin1String("1") ? query.mnemonic : query.key();
        const QString value = instrument.stored_value(key);
        return (value.isEmpty() ? QStringLiteral("0") : value).toUtf8() + '\r';
    });
}

void sim_data_service::install_bias_table(simulated_instrument &instrument)
{
    instrument.set_query_handler(QStringLiteral("BIAS"), [&instrument](const sim_command_item &query, sim_link) {
        bool number = false;
        const int entry = query.selector.toInt(&number, 10);
        // A non-numeric selector or one outside 0..69 answers "0\r"; a valid one answers the
        // entry's stored or power-on offset.
        if (!number || entry < 0 || entry >= bias_table_entries)
            return QByteArray("0\r");
        return QByteArray::number(sim_bias_plant::offset(instrument, entry)) + '\r';
    });
}

QByteArray sim_data_service::next_frame(frame_kind kind)
{
    const frame_layout &layout = layout_of(kind);
    // Both frames are built on the first call and reused; the out-of-range frame differs only in
    // the last record of the first column with a range class, and equals the base frame when no
    // column has one.
    if (base_frame.isEmpty()) {
        frame_builder builder(kind);
        base_frame = builder.frame();
        for (int column = 0; column < layout.columns.size(); ++column) {
            if (layout.columns[column].range_class != no_range_check) {
                builder.set_value(column, layout.records - 1, out_of_range_value);
                break;
            }
        }
        out_of_range_frame = builder.frame();
    }
    QByteArray frame = out_of_range ? out_of_range_frame : base_frame;
    // The status area is written into a fresh copy of the cached frame, so each frame shows the
    // settings taken up to this answer.
    if (kind == frame_kind::qk6160)
        status_area.write_into(frame);
    else if (kind == frame_kind::qk5140d_serial)
        dual_status_area.write_into(frame);
    else if (kind == frame_kind::qk6120)
        qk6120_area.write_into(frame);
    // Pre-incremented, so the first frame carries 1; as a quint8 it wraps from 255 to 0.
    frame[layout.sequence_offset] = char(++sequence);
    ++served;
    return frame;
}

QByteArray sim_data_service::text_fields(reply_kind kind, int first, int count, bool counted, const QString &level)
{
    if (counted)
        ++served;
    reply_builder reply(kind);
    // With the plant on, fields 0..3 are overwritten: gain 2 and SLVL "0.5" give X = R = 1.0; an
    // SLVL that is not a number gives 0.
    if (kind == reply_kind::qk5140 && pid_plant) {
        bool number = false;
        const double set_level = level.toDouble(&number);
        const double measured = number ? pid_plant_gain * set_level : 0.0;
        const double values[] = {measured, 0.0, measured, 0.0};  // X, Y, R, phase
        for (int field = 0; field < 4; ++field)
            reply.set_field(field, values[field]);
    }
    const QStringList fields = reply.text().split(QLatin1Char(','));
    return data_answer(fields.mid(first, count).join(QLatin1Char(',')).toUtf8() + '\r');
}

QByteArray sim_data_service::data_answer(QByteArray bytes)
{
    // Truncation comes before the extra bytes, so with both on the answer loses its own tail and
    // then gains count 'Z' bytes; chopping more than the answer holds leaves it empty.
    bytes.chop(truncated_bytes);
    const int extra = extra_bytes;
    if (extra > 0)
        bytes.append(QByteArray(extra, extra_byte));
    return bytes;
}

// The chopper runs from power-on at the frequency of the reply builder until it is set or
// stopped; "*STAR" and "*STOP" take effect before the queries of their line are answered.
void sim_data_service::install_chopper(simulated_instrument &instrument)
{
    // Items are taken in order, so the last *STAR or *STOP of a line decides the state.
    connect(&instrument, &simulated_instrument::line_received, this, [this](const QString &line) {
        for (const sim_command_item &item : parse_command_line(line)) {
            if (item.mnemonic == QLatin1String("*STAR"))
                chopper_running = true;
            else if (item.mnemonic == QLatin1String("*STOP"))
                chopper_running = false;
        }
    });
    // The power-on frequency is the whole text of the QK7210 reply builder, taken once here.
    const QString power_on_frequency = reply_builder(reply_kind::qk7210).text();
    const auto frequency = [&instrument, power_on_frequency] {
        const QString set = instrument.stored_value(QStringLiteral("FREQ"));
        return set.isEmpty() ? power_on_frequency : set;
    };
    instrument.set_query_handler(QStringLiteral("FRUN"), [this, frequency](const sim_command_item &, sim_link) {
        ++served;
        return data_answer("FRUN=" + (chopper_running ? frequency() : QStringLiteral("0")).toUtf8() + '\r');
    });
    // "FREQ?" answers the set or power-on frequency even while stopped; other mnemonics answer
    // their stored value, "0" when unset, as "MNEM=value\r" without the fault switches.
    instrument.set_default_query_handler([&instrument, frequency](const sim_command_item &query, sim_link) {
        QString value = query.mnemonic == QLatin1String("FREQ") ? frequency() : instrument.stored_value(query.key());
        if (value.isEmpty())
            value = QStringLiteral("0");
        return (query.mnemonic + QLatin1Char('=') + value).toUtf8() + '\r';
    });
}
