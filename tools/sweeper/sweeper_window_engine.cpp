// The sweeper window's engine: run buttons, the start text, one step per sweep reading, the
// automatic bandwidth, the QK6160's output limit poll and the input state.

#include "sweeper_window.h"

#include "ui_sweeper_window.h"

#include "instrument_types.h"
#include "lock_in_data_packet_manager.h"
#include "lock_in_data_store_layout.h"
#include "ring_slot_values.h"
#include "sweeper_commands.h"

#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

constexpr quint32 single_least_dwell_ms = 5000;
constexpr quint32 loop_least_dwell_ms = 2000;
constexpr quint16 limit_poll_cycles = 10;

QString active_run_button_style(const QColor &colour)
{
    return QStringLiteral("QPushButton{background-color: rgb(%1, %2, %3); color: rgb(255, 255, 255); "
                          "border: 1px solid rgb(225, 225, 225); border-radius: 5px;}")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue());
}

const QString &common_run_button_style()
{
    static const QString style = QStringLiteral(
        "QPushButton{background-color: rgb(244, 244, 244); color: rgb(70, 80, 98);}"
        "QPushButton:hover{background-color: rgb(185, 185, 185);}"
        "QPushButton:pressed{background-color: rgb(165, 165, 165);}");
    return style;
}

} // namespace

void sweeper_window::on_sweeper_singal_button_clicked()
{
    start_run_mode(1, single_least_dwell_ms);
}

void sweeper_window::on_sweeper_loop_button_clicked()
{
    start_run_mode(2, loop_least_dwell_ms);
}

// Stopping sends nothing: a reading already asked for is not recorded.
void sweeper_window::on_sweeper_stop_button_clicked()
{
    if (run_mode == 0)
        return;
    run_mode = 0;
    sweeper_run_mode_handle();
}

void sweeper_window::start_run_mode(int mode, quint32 least_dwell_ms)
{
    if (run_mode == mode)
        return;
    run_mode = mode;
    dwell_ms = std::max(dwell_ms, least_dwell_ms);
    sweeper_run_mode_handle();
}

// A run starts a new pass at the start value, the instrument set to it in one text.
void sweeper_window::sweeper_run_mode_handle()
{
    sweeper_run_mode_display_current_changed(run_mode);
    publish_dwell();
    if (run_mode == 0)
        return;
    sweeper_new_sweeper_graph_create();
    const int k = sweep_kind;
    range.current_value[k] = range.start_value[k] * range.start_unit[k];
    send_step_setting(sweeper::start_command(k, range.current_value[k], instrument_type));
}

// The running mode's button is filled in its colour; the range is entered only while stopped.
void sweeper_window::sweeper_run_mode_display_current_changed(int index)
{
    const QString &common = common_run_button_style();
    ui->sweeper_singal_button->setStyleSheet(index == 1 ? active_run_button_style(QColor(79, 204, 33)) : common);
    ui->sweeper_loop_button->setStyleSheet(index == 2 ? active_run_button_style(QColor(44, 118, 236)) : common);
    ui->sweeper_stop_button->setStyleSheet(index == 0 ? active_run_button_style(QColor(227, 1, 1)) : common);
    const bool stopped = index == 0;
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui->sweeper_parameters_combox, ui->sweeper_step_type_combox, ui->sweeper_start_value_edit,
             ui->sweeper_stop_value_edit, ui->sweeper_step_value_edit, ui->sweeper_step_percent_value_edit,
             ui->sweeper_start_unit_button, ui->sweeper_stop_unit_button, ui->sweeper_step_unit_button,
             ui->sweeper_step_percent_unit_button})
        widget->setEnabled(stopped);
}

// One reading of the ring: while running it is the point of the value in force, and the next
// value goes out; in Auto the filter follows the reference frequency, also while stopped.
void sweeper_window::sweep_data_arrival_step(int slot)
{
    const lock_in_data_packet_manager *store = lock_in_data_packet_manager_instance;
    const double *value_blocks = store ? store->value_blocks() : nullptr;
    const int k = sweep_kind;
    QString pending;
    bool stepped = false;
    if (run_mode != 0) {
        dwell_ms = sweeper::dwell_milliseconds(step_time);
        if (value_blocks)
            record_sweep_point(range.current_value[k], value_blocks, slot);
        emit send_chart_display_signal();
        stepped = advance_sweep_step(pending);
        if (!stepped) {
            run_mode = 0;
            emit Send_Flush_Run_Mode_Display(0);
        }
        publish_dwell();
    }
    if (bandwidth_mode == 0) {
        double x = range.current_value[k];
        if (k > 11) {
            const int block = k == 13 ? 321 : 320;
            const std::optional<QVector<double>> measured =
                value_blocks ? read_ring_slot_values(value_blocks, slot, QVector<int>{block}) : std::nullopt;
            x = measured ? measured->first() : std::nan("");
        }
        pending += automatic_bandwidth(x);
        if (!pending.isEmpty())
            pending += QLatin1Char(';');
    }
    if (stepped)
        send_step_setting(pending + sync_query_text());
    else if (!pending.isEmpty())
        send_command(pending + sync_query_text());
}

bool sweeper_window::advance_sweep_step(QString &pending)
{
    const int k = sweep_kind;
    double &current = range.current_value[k];
    if (current < range.stop_absolute[k]) {
        const double step = percent_step == 1 ? range.step_percent[k] * current : range.step_absolute[k];
        current = std::min(current + step, range.stop_absolute[k]);
        emit_parameter_update(current, k);
    } else {
        if (run_mode == 1) {
            current = range.start_value[k] * range.start_unit[k];
            return false;
        }
        dwell_ms = std::max(dwell_ms, loop_least_dwell_ms);
        emit Send_Sweeper_New_Chart_Create();
        current = range.start_value[k] * range.start_unit[k];
        emit_parameter_update(current, k);
    }
    pending += sweeper::set_command(k, sweeper::step_value_text(current), instrument_type) + QLatin1Char(';');
    return true;
}

void sweeper_window::emit_parameter_update(double value, int kind)
{
    if (const std::optional<quint8> code = sweeper::parameter_code_of_kind(kind))
        emit Send_Lockin_Parameters_Update_Display(value, *code);
}

// The time constant goes out only when the choice changed; the step time follows the stored
// time constant (or x on the PXIe models). An x that is no usable frequency chooses nothing.
QString sweeper_window::automatic_bandwidth(double x)
{
    const QString choice = sweeper::automatic_time_constant_text(x, instrument_type);
    if (choice.isEmpty())
        return {};
    const sweeper::sweep_channel channel = sweep_channel();
    QString command;
    if (choice != last_automatic_time_constant) {
        last_automatic_time_constant = choice;
        command = filter_setting_command(sweeper::filter_kind::time_constant, channel, choice);
    }
    const double tau = filter_settings[channel].time_constant.absolute();
    set_engine_step_time(sweeper::automatic_step_time(sweep_kind, x, tau, instrument_type));
    return command;
}

void sweeper_window::set_engine_step_time(double seconds)
{
    const auto whole_ms = [](double s) { return qint64(s * 1000); };
    const double target = seconds < sweeper::shortest_step_time ? sweeper::shortest_step_time : seconds;
    if (whole_ms(target) == whole_ms(step_time.absolute()))
        return;
    const sweeper::unit_value value = sweeper::normalize_time(target, 1, true);
    emit Send_Flush_Step_Time_Display(value.mantissa, value.unit);
    step_time = value;
    dwell_ms = sweeper::dwell_milliseconds(step_time);
    publish_dwell();
}

void sweeper_window::send_command(const QString &command)
{
    emit Send_Instrument_Command(command);
}

// The communication thread takes the next reading once this setting has gone; the count
// follows the text, which the command signal queues before it returns.
void sweeper_window::send_step_setting(const QString &command)
{
    send_command(command);
    if (dwell_state)
        dwell_state->count_step_setting();
}

// QK6160: every tenth pass while stopped and not saving, the output limits of both channels.
void sweeper_window::poll_output_levels(quint8)
{
    if (instrument_type != instrument_qk6160)
        return;
    if (--limit_poll_countdown != 0)
        return;
    limit_poll_countdown = limit_poll_cycles;
    if (run_mode != 0 || sample_saving)
        return;
    QStringList queries;
    for (const sweeper::limit_query &limit : sweeper::output_limit_queries()) {
        expected_replies.add(limit.query.mnemonic, limit.query.argument, limit.reply);
        queries << limit.query.mnemonic + QLatin1Char('?') + limit.query.argument;
    }
    send_command(queries.join(QLatin1Char(';')));
}

// The first pass shows its state; later ones only a change.
void sweeper_window::update_input_state(quint8 input_overload)
{
    if (last_input_state == input_overload)
        return;
    last_input_state = input_overload;
    emit send_chart_intput_state_signal(input_overload != 0);
}
