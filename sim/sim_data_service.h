#pragma once

#include "frame_layouts.h"
#include "qk5140d_status_area.h"
#include "qk6120_status_area.h"
#include "qk6160_status_area.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <optional>

class simulated_instrument;
struct sim_command_item;

// Answers a simulated instrument's data queries as its model does:
//   QK6140, QK6150, QK6151  "RALL?": one frame (8192 bytes on the serial link, 16384 on TCP);
//                           "BIAS?<i>": entry i of the bias calibration table, the value
//                           of the last "BIAS<i>,<v>" setting or its power-on value
//   PXIe, QK5361/71/91      serial: "RALL?", "OVLD?", "*PLL?", "HARM?<0..6>" as text lines;
//                           TCP: "RALL?" one 32768-byte frame
//   QK5360 (the hub)        "MTRL?": one MTRL chunk stream with the values of its ten
//                           channels; every other query (but "*IDN?") a chunk stream named
//                           after its mnemonic, carrying the stored value
//   QK5140                  "RALL?", "INOV?", "*PLL?", "GNOV?" as text lines
//   QK5140D                 "RALL?": one 12288-byte frame whose status area carries the
//                           settings taken so far (qk5140d_status_area)
//   QK5230                  "RALL?", "RSTU?" as text lines
//   QK7210                  the "=" dialect: "MNEM=value" settings, "MNEM?" answered
//                           "MNEM=value"; "*STAR" and "*STOP" run and stop it; "FRUN?":
//                           "FRUN=" and the set frequency while it runs, 0 when stopped
//   QK6160                  "RALL?": one 20000-byte frame whose status area carries the
//                           settings taken so far (qk6160_status_area)
//   QK6120, 21, 30, 31      "RALL?": one 32768-byte frame whose status area carries the
//                           settings taken so far (qk6120_status_area; the QK6121 and QK6131
//                           with two demodulator groups)
// Frames and replies come from frame_builder and reply_builder; each frame carries the next
// sequence byte, counting from 1. The service lives on the instrument's thread; the fault
// switches and the counters may be used from any thread. Silent and slow answers are the
// instrument's own switches.
class sim_data_service : public QObject
{
    Q_OBJECT

public:
    static constexpr int bias_table_entries = 70;
    static constexpr int hub_channels = 10;
    // A value outside every range class the console checks.
    static constexpr double out_of_range_value = 2e9;

    // Installs the handlers of the instrument's model; a model without data queries gets none.
    explicit sim_data_service(simulated_instrument &instrument, QObject *parent = nullptr);
    ~sim_data_service() override;

    // Fault switches.
    void set_truncated_bytes(int count);   // every data answer leaves without its last count bytes
    void set_extra_bytes(int count);       // every data answer is followed by count more bytes
    void set_out_of_range(bool on);        // the last record of every frame holds out_of_range_value
    // The QK5140 as a plant from now on: "RALL?" reports R and X as gain x the last "SLVL" taken
    // (0 before any), Y and the phase as 0.
    void set_pid_plant(double gain);

    // Data queries answered so far: one per frame, text data line or hub stream.
    int answers_served() const;

    // The QK6160's status area; a test changes a field through it as the instrument would by
    // itself. On the instrument's thread.
    qk6160_status_area &qk6160_status();
    // The QK5140D's status area, the same way.
    qk5140d_status_area &qk5140d_status();
    // The QK6120 family's status area, likewise.
    qk6120_status_area &qk6120_status();

    // The frame kind the model sends on the link, if it answers with frames.
    static std::optional<frame_kind> frame_kind_of(const QString &model_name, bool tcp);
    static quint8 bias_entry(int index);
    // The hub's MTRL stream for one answer.
    static QByteArray hub_mtrl_stream();
    // A chunk stream named after a query's mnemonic, the text as its value, channel as its code.
    static QByteArray hub_function_stream(const QString &name, int channel, const QString &text);

private:
    enum class text_model { none, pxie_serial, qk5140, qk5230, qk7210 };

    void install_frames(simulated_instrument &instrument, frame_kind kind);
    void install_text(simulated_instrument &instrument, text_model model);
    void install_hub(simulated_instrument &instrument);
    void install_bias_table(simulated_instrument &instrument);
    void install_single_channel_frequency(simulated_instrument &instrument);
    void install_chopper(simulated_instrument &instrument);

    QByteArray next_frame(frame_kind kind);
    QByteArray data_answer(QByteArray bytes);
    // `level`: the sine amplitude set last, for the plant.
    QByteArray text_fields(reply_kind kind, int first, int count, bool counted, const QString &level = QString());

    std::atomic<int> truncated_bytes{0};
    std::atomic<int> extra_bytes{0};
    std::atomic<bool> out_of_range{false};
    std::atomic<bool> pid_plant{false};
    std::atomic<double> pid_plant_gain{0};
    std::atomic<int> served{0};
    quint8 sequence = 0;
    bool chopper_running = true;
    qk6160_status_area status_area;
    qk5140d_status_area dual_status_area;
    qk6120_status_area qk6120_area;
    QByteArray base_frame;
    QByteArray out_of_range_frame;
};
