/*
 * Drives a Lockin_Amplifier_60M through status records and reads back what it shows. start_window
 * must come first: it resets the class-wide status counters, builds the window and then attaches
 * the spies. end_window takes the last command sent, then destroys the spies before the window. In
 * between, pass applies records, and results are read as a rebuilt record, a list of panel values,
 * named widget texts, or one setting by field name. set_field and kept_value accept the same field
 * names, so a test can set one field of a record and read the matching setting back.
 */
#ifndef LOCKIN_60M_STATUS_FIXTURE_H
#define LOCKIN_60M_STATUS_FIXTURE_H

// A 60M window under status passes: a fresh window with its counters reset, spies on its
// commands, confirmed settings and sweeper values, and the status records and panel views the
// status tests compare.

// A test that includes this header includes "ui_Lockin_Amplifier_60M.h" itself, so that its form
// header is generated for it.
#include "lockin_amplifier_60m.h"
#include "ui_Lockin_Amplifier_60M.h"

#include "form_checks.h"
#include "window_commands.h"

#include <QComboBox>
#include <QHash>
#include <QSignalSpy>
#include <QtTest>

#include <limits>
#include <memory>

// The members are protected, so a test class derives from this one; every member except the static
// set_field dereferences window or a spy, so they work only between start_window and end_window.
class lockin_60m_status_fixture
{
protected:
    // A fresh window, its status counters reset.
    void start_window();
    // Ends the window; the last command it sent, empty when none.
    QString end_window();

    // Returns a reference into the live window's form, which dangles once end_window has run.
    Ui_Lockin_Amplifier_60M &ui() { return *window->ui; }
    // A status record of exactly what the panel shows.
    lockin_60m_status_record shown_status() const;
    // Runs `passes` status passes of `status`.
    void pass(const lockin_60m_status_record &status, int passes = 1);
    // Every list index and text of the panel, to see that nothing changed.
    QStringList panel_snapshot() const;
    // Each "widget=text" pair shows that text ("widget=#n": a list at item n).
    void check_shown(const QStringList &pairs) const;
    // The status field `field` (of output channel or demodulator `channel`) set to `value`.
    static void set_field(lockin_60m_status_record &status, const QString &field, int channel, double value);
    // The setting the panel keeps for `field`, in the field's units (hertz, volts).
    double kept_value(const QString &field, int channel) const;

    // Owns the window; it is empty before start_window and after end_window.
    std::unique_ptr<Lockin_Amplifier_60M> window;
    // end_window reads the last entry of this spy.
    std::unique_ptr<QSignalSpy> commands_sent;
    // Records each Send_Display_Change_State emission of the current window.
    std::unique_ptr<QSignalSpy> confirmed;
    // Records each Send_Sweeper_Parameters_Update_Display emission of the current window.
    std::unique_ptr<QSignalSpy> to_sweeper;
};

inline void lockin_60m_status_fixture::start_window()
{
    // The counters are reset through the class, not a window, so their counts span windows;
    // resetting them before construction keeps an earlier test's counts out of this one.
    Lockin_Amplifier_60M::reset_status_counters();
    // With a null parent, the unique_ptr is all that deletes the window.
    window = std::make_unique<Lockin_Amplifier_60M>(nullptr);
    // The spies attach after construction, so signals emitted while the window is built are not
    // recorded.
    commands_sent = command_spy(window.get(), &Lockin_Amplifier_60M::Send_Instrument_Command);
    confirmed = std::make_unique<QSignalSpy>(window.get(), &Lockin_Amplifier_60M::Send_Display_Change_State);
    to_sweeper =
        std::make_unique<QSignalSpy>(window.get(), &Lockin_Amplifier_60M::Send_Sweeper_Parameters_Update_Display);
}

inline QString lockin_60m_status_fixture::end_window()
{
    // The command is read while the spy still exists; when nothing was sent, the result is an
    // empty QString.
    const QString sent = commands_sent->isEmpty() ? QString() : last_command(*commands_sent);
    // The spies go before the window, so no spy outlives the object it watches.
    commands_sent.reset();
    confirmed.reset();
    to_sweeper.reset();
    window.reset();
    return sent;
}

// Rebuilds the record from the window's parameter structs rather than from widget texts, so it can
// be compared with a record that was passed in.
inline lockin_60m_status_record lockin_60m_status_fixture::shown_status() const
{
    const Lockin_Amplifier_60M &w = *window;
    const auto &in = w.input_parameters;
    const auto &ref = w.reference_parameters;
    const auto &sine = w.sineout_parameters;
    const auto &out = w.channel_out_parameters;
    const auto &dem = w.demodulator_parameters;
    // Value-initialized, so any field not assigned below stays zero.
    lockin_60m_status_record s{};
    s.input_source = quint8(in.input_source);
    s.input_impedance = in.input_impedance;
    s.input_grounding = in.input_grounding;
    s.input_coupling = in.input_coupling;
    // The sensitivity field carries the panel's list index, not a voltage.
    s.sensitivity = quint8(in.sensitivity_index);
    s.gain = quint8(in.gain);
    s.time_constant = quint8(in.time_constant);
    s.filter_slope = quint8(in.filter_slope);
    // sync takes sync_display; sync_filter is not part of the record, and only panel_snapshot
    // reports it.
    s.sync = in.sync_display;
    s.reference_source = quint8(ref.reference_source);
    s.trigger_mode = quint8(ref.trigger_mode);
    s.phase = ref.phase;
    // Value and unit are kept apart and multiplied here: a value of 2.5 with a unit of 1000 gives
    // 2500.
    s.frequency = ref.internal_frequency * ref.internal_frequency_unit;
    s.sweep_type = quint8(ref.sweep_type);
    s.sweep_run_mode = quint8(ref.sweep_run_mode);
    s.start_frequency = ref.start_frequency * ref.start_frequency_unit;
    s.stop_frequency = ref.stop_frequency * ref.stop_frequency_unit;
    s.step_frequency = ref.step_frequency * ref.step_frequency_unit;
    s.step_percent = float(ref.step_percent);
    s.step_time = ref.step_time;
    // The per-demodulator arrays are copied index by index; their frequencies are again value
    // times unit.
    for (std::size_t d = 0; d < lockin_60m_demodulators; ++d) {
        s.demodulator_mode[d] = quint8(dem.demodulator_mode[d]);
        s.harmonic[d] = dem.harmonic[d];
        s.arbitrary_frequency[d] = dem.arbitrary_frequency[d] * dem.arbitrary_frequency_unit[d];
        s.equation_a[d] = dem.equation_a[d];
        s.equation_b[d] = dem.equation_b[d];
        s.equation_f1[d] = dem.equation_f1[d] * dem.equation_f1_unit[d];
        s.equation_f2[d] = dem.equation_f2[d] * dem.equation_f2_unit[d];
    }
    s.sineout_add_mode = sine.sineout_add_mode;
    s.sineout_type = quint8(sine.sineout_type);
    s.fix_sineout = sine.fix_sineout * sine.fix_sineout_unit;
    s.start_sineout = sine.start_sineout * sine.start_sineout_unit;
    s.stop_sineout = sine.stop_sineout * sine.stop_sineout_unit;
    s.step_sineout = sine.step_sineout * sine.step_sineout_unit;
    s.sineout_step_percent = sine.sineout_step_percent;
    s.sineout_step_time = sine.sineout_step_time;
    s.sineout_run_mode = quint8(sine.sineout_run_mode);
    // The per-output-channel arrays; auxout is multiplied by its unit, but offset is copied as it
    // is.
    for (std::size_t c = 0; c < lockin_60m_output_channels; ++c) {
        s.output_source[c] = quint8(out.output_source[c]);
        s.auxout[c] = out.auxout[c] * out.auxout_unit[c];
        s.offset[c] = out.offset[c];
        s.expand[c] = quint16(out.expand[c]);
    }
    s.output_speed_mode = out.output_speed_mode;
    // trigger_sample_mode comes from trigger_parameters, apart from the other structs.
    s.trigger_sample_mode = quint8(w.trigger_parameters.trigger_sample_mode);
    return s;
}

// Each pass hands the same record to apply_instrument_status again; with zero or fewer passes,
// nothing is applied.
inline void lockin_60m_status_fixture::pass(const lockin_60m_status_record &status, int passes)
{
    for (int n = 0; n < passes; ++n)
        window->apply_instrument_status(status);
}

inline QStringList lockin_60m_status_fixture::panel_snapshot() const
{
    // sync_filter is appended to panel_state's list, so a change to it alone also makes two
    // snapshots differ.
    return panel_state(window.get()) << QString::number(window->input_parameters.sync_filter);
}

inline void lockin_60m_status_fixture::check_shown(const QStringList &pairs) const
{
    for (const QString &pair : pairs) {
        // The name is the text before the first '='; the expected text is everything after it and
        // may itself contain '='.
        const QString name = pair.section('=', 0, 0);
        // findChild searches all descendants by object name, so the widget need not be a direct
        // child.
        const QWidget *widget = window->findChild<QWidget *>(name);
        // A missing widget fails the test with its name, and the remaining pairs are not checked.
        QVERIFY2(widget, qPrintable(name));
        const auto *list = qobject_cast<const QComboBox *>(widget);
        // The "#n" form applies only to a QComboBox: "box=#3" passes when that list's currentIndex
        // is 3. For any other widget, a leading '#' is compared as plain text. Both branches
        // compare whole "name=..." strings, so a failure prints both pairs.
        if (list && pair.section('=', 1).startsWith('#'))
            QCOMPARE(name + "=#" + QString::number(list->currentIndex()), pair);
        else
            QCOMPARE(name + '=' + shown_text(widget), pair);
    }
}

inline void lockin_60m_status_fixture::set_field(lockin_60m_status_record &s, const QString &field, int channel, double value)
{
    // Only the per-channel fields below use the channel; scalar fields ignore it.
    const auto c = std::size_t(channel);
    // Only the fields of a byte or word take the value as one.
    const quint8 byte = value >= 0 && value < 256 ? quint8(value) : 0;
    // Out-of-range values become 0 instead of wrapping, and fractions truncate: 300 gives byte 0
    // but word 300, -1 gives 0 for both, and 2.9 gives 2.
    const quint16 word = value >= 0 && value < 65536 ? quint16(value) : 0;
    // Float and double fields take the value unchanged, and qint32 fields truncate it. A name not
    // listed here fails the test through QFAIL, which returns from set_field.
    if (field == "input_source") s.input_source = byte;
    else if (field == "input_grounding") s.input_grounding = byte;
    else if (field == "input_impedance") s.input_impedance = byte;
    else if (field == "input_coupling") s.input_coupling = byte;
    else if (field == "gain") s.gain = byte;
    else if (field == "filter_slope") s.filter_slope = byte;
    else if (field == "time_constant") s.time_constant = byte;
    else if (field == "sync") s.sync = byte;
    else if (field == "sensitivity") s.sensitivity = byte;
    else if (field == "reference_source") s.reference_source = byte;
    else if (field == "phase") s.phase = float(value);
    else if (field == "frequency") s.frequency = value;
    else if (field == "start_frequency") s.start_frequency = value;
    else if (field == "stop_frequency") s.stop_frequency = value;
    else if (field == "step_frequency") s.step_frequency = value;
    else if (field == "step_percent") s.step_percent = float(value);
    else if (field == "step_time") s.step_time = qint32(value);
    else if (field == "sweep_type") s.sweep_type = byte;
    else if (field == "trigger_mode") s.trigger_mode = byte;
    else if (field == "sweep_run_mode") s.sweep_run_mode = byte;
    else if (field == "sineout_add_mode") s.sineout_add_mode = byte;
    else if (field == "fix_sineout") s.fix_sineout = float(value);
    else if (field == "start_sineout") s.start_sineout = float(value);
    else if (field == "stop_sineout") s.stop_sineout = float(value);
    else if (field == "step_sineout") s.step_sineout = float(value);
    else if (field == "sineout_step_percent") s.sineout_step_percent = float(value);
    else if (field == "sineout_step_time") s.sineout_step_time = qint32(value);
    else if (field == "sineout_type") s.sineout_type = byte;
    else if (field == "sineout_run_mode") s.sineout_run_mode = byte;
    else if (field == "output_source") s.output_source[c] = byte;
    else if (field == "auxout") s.auxout[c] = float(value);
    else if (field == "offset") s.offset[c] = float(value);
    else if (field == "expand") s.expand[c] = word;
    else if (field == "output_speed_mode") s.output_speed_mode = byte;
    else if (field == "demodulator_mode") s.demodulator_mode[c] = byte;
    else if (field == "harmonic") s.harmonic[c] = word;
    else if (field == "arbitrary_frequency") s.arbitrary_frequency[c] = value;
    else if (field == "equation_a") s.equation_a[c] = word;
    else if (field == "equation_b") s.equation_b[c] = word;
    else if (field == "equation_f1") s.equation_f1[c] = value;
    else if (field == "equation_f2") s.equation_f2[c] = value;
    else if (field == "trigger_sample_mode") s.trigger_sample_mode = byte;
    else QFAIL(qPrintable(field));
}

// Reads each setting from the same structs, with the same value-times-unit products, as
// shown_status, under the names set_field accepts.
inline double lockin_60m_status_fixture::kept_value(const QString &field, int channel) const
{
    const Lockin_Amplifier_60M &w = *window;
    // Every per-channel entry is read at this index, whatever field is asked for.
    const auto c = std::size_t(channel);
    const auto &in = w.input_parameters;
    const auto &ref = w.reference_parameters;
    const auto &sine = w.sineout_parameters;
    const auto &out = w.channel_out_parameters;
    const auto &dem = w.demodulator_parameters;
    // The whole table is built on each call, though only one entry is returned.
    const QHash<QString, double> kept{
        {"input_source", in.input_source},
        {"input_grounding", in.input_grounding},
        {"input_impedance", in.input_impedance},
        {"input_coupling", in.input_coupling},
        {"gain", in.gain},
        {"filter_slope", in.filter_slope},
        {"time_constant", in.time_constant},
        {"sync", in.sync_display},
        {"sensitivity", in.sensitivity_index},
        {"reference_source", ref.reference_source},
        {"phase", double(ref.phase)},
        {"frequency", ref.internal_frequency * ref.internal_frequency_unit},
        {"start_frequency", ref.start_frequency * ref.start_frequency_unit},
        {"stop_frequency", ref.stop_frequency * ref.stop_frequency_unit},
        {"step_frequency", ref.step_frequency * ref.step_frequency_unit},
        {"step_percent", ref.step_percent},
        {"step_time", ref.step_time},
        {"sweep_type", ref.sweep_type},
        {"trigger_mode", ref.trigger_mode},
        {"sweep_run_mode", ref.sweep_run_mode},
        {"sineout_add_mode", sine.sineout_add_mode},
        {"fix_sineout", double(sine.fix_sineout * sine.fix_sineout_unit)},
        {"start_sineout", double(sine.start_sineout * sine.start_sineout_unit)},
        {"stop_sineout", double(sine.stop_sineout * sine.stop_sineout_unit)},
        {"step_sineout", double(sine.step_sineout * sine.step_sineout_unit)},
        {"sineout_step_percent", double(sine.sineout_step_percent)},
        {"sineout_step_time", sine.sineout_step_time},
        {"sineout_type", sine.sineout_type},
        {"sineout_run_mode", sine.sineout_run_mode},
        {"output_source", out.output_source[c]},
        {"auxout", double(out.auxout[c] * out.auxout_unit[c])},
        {"offset", double(out.offset[c])},
        {"expand", out.expand[c]},
        {"output_speed_mode", out.output_speed_mode},
        {"demodulator_mode", dem.demodulator_mode[c]},
        {"harmonic", dem.harmonic[c]},
        {"arbitrary_frequency", dem.arbitrary_frequency[c] * dem.arbitrary_frequency_unit[c]},
        {"equation_a", dem.equation_a[c]},
        {"equation_b", dem.equation_b[c]},
        {"equation_f1", dem.equation_f1[c] * dem.equation_f1_unit[c]},
        {"equation_f2", dem.equation_f2[c] * dem.equation_f2_unit[c]},
        {"trigger_sample_mode", w.trigger_parameters.trigger_sample_mode},
    };
    // A name missing from the table yields a quiet NaN instead of a number.
    return kept.value(field, std::numeric_limits<double>::quiet_NaN());
}

#endif
