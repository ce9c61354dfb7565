// kelvara-sim: serves one simulated instrument on TCP or on a pseudo-terminal.
//   kelvara-sim --model NAME [--tcp HOST:PORT | --pty]
//               [--no-idn | --unknown-model] [--silent] [--reply-delay MS]
//               [--firmware-silent STAGE] [--burn-ms MS]
//               [--truncate BYTES] [--extra-bytes BYTES] [--out-of-range]
//               [--function-fault FAULT] [--test-sine AMPLITUDE,FREQUENCY[,OFFSET]]
//               [--test-square AMPLITUDE,FREQUENCY[,OFFSET]]
// Prints where it serves (HOST:PORT, or the pseudo-terminal's path) on one line.

#include "sim_data_service.h"
#include "sim_firmware.h"
#include "sim_function_service.h"
#include "sim_models.h"
#include "sim_pty_server.h"
#include "sim_tcp_server.h"
#include "simulated_instrument.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <QTextStream>

#include <cmath>
#include <cstdio>

namespace {

// Exit code for a rejected command line; `serve_error` is for a server that cannot open or listen.
constexpr int usage_error = 2;
constexpr int serve_error = 1;

// Prints the message to stderr with the program prefix and hands back the code, so callers can
// return its result from `main` directly.
int fail(const QString &message, int code)
{
    QTextStream(stderr) << "kelvara-sim: " << message << '\n';
    return code;
}

// Splits at the last colon, so "::1:10001" gives host "::1" and port 10001. It fails on a missing
// colon or an empty host (":10001"). Port 0 is accepted.
bool parse_host_port(const QString &text, QHostAddress *address, quint16 *port)
{
    const int colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    bool number = false;
    // Base 10 with overflow detection: "0x10", an empty port and anything above 65535 are refused.
    const uint value = text.mid(colon + 1).toUInt(&number, 10);
    if (!number || value > 65535 || !address->setAddress(text.left(colon)))
        return false;
    *port = quint16(value);
    return true;
}

// Options that make the instrument itself misbehave; `all` registers them with the parser and
// `apply` checks them before writing them to the instrument.
struct fault_options
{
    QCommandLineOption no_idn{QStringLiteral("no-idn"), QStringLiteral("Do not answer \"*IDN?\".")};
    QCommandLineOption unknown_model{QStringLiteral("unknown-model"),
                                     QStringLiteral("Answer \"*IDN?\" as a model the console does not know.")};
    QCommandLineOption silent{QStringLiteral("silent"), QStringLiteral("Answer nothing at all.")};
    // The default "0" makes the value parse even when the option is absent.
    QCommandLineOption reply_delay{QStringLiteral("reply-delay"), QStringLiteral("Send each reply MS late."),
                                   QStringLiteral("MS"), QStringLiteral("0")};
    // Has no default; its value is read only when the option is given.
    QCommandLineOption firmware_silent{
        QStringLiteral("firmware-silent"),
        QStringLiteral("Leave one answer of the firmware update out: %1.")
            .arg(sim_firmware::silent_stage_names().join(QStringLiteral(", "))),
        QStringLiteral("STAGE")};
    QCommandLineOption burn_ms{QStringLiteral("burn-ms"),
                               QStringLiteral("Take MS to burn a firmware image."), QStringLiteral("MS"),
                               QStringLiteral("0")};

    QList<QCommandLineOption> all() const
    {
        return {no_idn, unknown_model, silent, reply_delay, firmware_silent, burn_ms};
    }

    // The error text, or an empty one when the options were applied.
    QString apply(const QCommandLineParser &parser, simulated_instrument &instrument) const
    {
        // All checks run before any setter, so a rejected command line leaves the instrument
        // unchanged.
        if (parser.isSet(no_idn) && parser.isSet(unknown_model))
            return QStringLiteral("--no-idn and --unknown-model exclude each other");
        bool number = false;
        const int delay = parser.value(reply_delay).toInt(&number, 10);
        if (!number || delay < 0)
            return QStringLiteral("--reply-delay wants a number of milliseconds");
        const int burn = parser.value(burn_ms).toInt(&number, 10);
        if (!number || burn < 0)
            return QStringLiteral("--burn-ms wants a number of milliseconds");
        // Stays `none` when the option is absent.
        sim_firmware::silent_stage firmware_stage = sim_firmware::silent_stage::none;
        if (parser.isSet(firmware_silent)
            && !sim_firmware::silent_stage_from_name(parser.value(firmware_silent), &firmware_stage))
            return QStringLiteral("--firmware-silent wants one of %1")
                .arg(sim_firmware::silent_stage_names().join(QStringLiteral(", ")));
        // Identification is changed only when one of the two flags is given; otherwise the
        // instrument keeps its own setting.
        if (parser.isSet(no_idn))
            instrument.set_identification(sim_identification::none);
        if (parser.isSet(unknown_model))
            instrument.set_identification(sim_identification::unknown_model);
        // These four are set every time, so absent options yield not silent, no delay, no silent
        // stage and no burn time.
        instrument.set_silent(parser.isSet(silent));
        instrument.set_reply_delay_ms(delay);
        instrument.firmware().set_silent_stage(firmware_stage);
        instrument.firmware().set_burn_ms(burn);
        return QString();
    }
};

// Faults of the answers to the model's data queries.
struct data_fault_options
{
    QCommandLineOption truncate{QStringLiteral("truncate"),
                                QStringLiteral("Leave the last BYTES bytes off every data answer."),
                                QStringLiteral("BYTES"), QStringLiteral("0")};
    QCommandLineOption extra_bytes{QStringLiteral("extra-bytes"),
                                   QStringLiteral("Send BYTES more bytes after every data answer."),
                                   QStringLiteral("BYTES"), QStringLiteral("0")};
    QCommandLineOption out_of_range{QStringLiteral("out-of-range"),
                                    QStringLiteral("Put a value out of its range into every data frame.")};

    // Has no default; the gain is read only when the option is given.
    QCommandLineOption pid_plant{QStringLiteral("pid-plant"),
                                 QStringLiteral("Report R and X of the QK5140 as GAIN x the amplitude set last."),
                                 QStringLiteral("GAIN")};

    QList<QCommandLineOption> all() const { return {truncate, extra_bytes, out_of_range, pid_plant}; }

    // The error text, or an empty one when the options were applied.
    QString apply(const QCommandLineParser &parser, sim_data_service &data) const
    {
        // Both byte counts default to "0", so they parse when absent; negative counts are refused.
        bool number = false;
        const int cut = parser.value(truncate).toInt(&number, 10);
        if (!number || cut < 0)
            return QStringLiteral("--truncate wants a number of bytes");
        const int extra = parser.value(extra_bytes).toInt(&number, 10);
        if (!number || extra < 0)
            return QStringLiteral("--extra-bytes wants a number of bytes");
        data.set_truncated_bytes(cut);
        data.set_extra_bytes(extra);
        data.set_out_of_range(parser.isSet(out_of_range));
        // The gain is checked after the other three data settings are applied. `main` exits on any
        // error text, so those settings are never served.
        if (parser.isSet(pid_plant)) {
            const double gain = parser.value(pid_plant).toDouble(&number);
            // Refuses "inf" and "nan"; zero and negative gains pass.
            if (!number || !std::isfinite(gain))
                return QStringLiteral("--pid-plant wants a number");
            data.set_pid_plant(gain);
        }
        return QString();
    }
};

} // namespace

int main(int argc, char *argv[])
{
    // The application object must exist before `parser.process`, which reads its arguments.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kelvara-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated Kelvara instrument."));
    // With `--help`, `process` prints the usage and exits the program.
    parser.addHelpOption();
    // Has no default, so the model lookup below decides what an absent `--model` does.
    const QCommandLineOption model_option(QStringLiteral("model"),
        QStringLiteral("Model to simulate: %1.").arg(sim_model_names().join(QStringLiteral(", "))),
        QStringLiteral("NAME"));
    // The default feeds `parser.value` when `--tcp` is absent, while `isSet` stays false then.
    // That is why `--pty` alone does not trip the exclusion check.
    const QCommandLineOption tcp_option(QStringLiteral("tcp"),
        QStringLiteral("Serve on TCP (default 127.0.0.1:10001; port 0 picks a free one)."), QStringLiteral("HOST:PORT"),
        QStringLiteral("127.0.0.1:10001"));
    const QCommandLineOption pty_option(QStringLiteral("pty"), QStringLiteral("Serve on a pseudo-terminal."));
    parser.addOptions({model_option, tcp_option, pty_option});
    const fault_options faults;
    parser.addOptions(faults.all());
    const data_fault_options data_faults;
    parser.addOptions(data_faults.all());
    const QCommandLineOption function_fault_option(
        QStringLiteral("function-fault"),
        QStringLiteral("Spoil the function data: %1.").arg(sim_function_service::fault_names().join(QStringLiteral(", "))),
        QStringLiteral("FAULT"), QStringLiteral("none"));
    parser.addOption(function_fault_option);
    const QCommandLineOption test_sine_option(
        QStringLiteral("test-sine"),
        QStringLiteral("Sample blocks carry a sine of AMPLITUDE volts at FREQUENCY hertz (around OFFSET "
                       "volts) in place of the ramp."),
        QStringLiteral("AMPLITUDE,FREQUENCY[,OFFSET]"));
    parser.addOption(test_sine_option);
    const QCommandLineOption test_square_option(
        QStringLiteral("test-square"),
        QStringLiteral("Sample blocks carry a square wave of OFFSET +- AMPLITUDE volts at FREQUENCY hertz in "
                       "place of the ramp."),
        QStringLiteral("AMPLITUDE,FREQUENCY[,OFFSET]"));
    parser.addOption(test_square_option);
    // Exits the program on an unknown option or an option missing its value.
    parser.process(app);

    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first()), usage_error);
    const std::optional<sim_model> model = find_sim_model(parser.value(model_option));
    if (!model)
        return fail(QStringLiteral("--model must be one of %1").arg(sim_model_names().join(QStringLiteral(", "))),
                    usage_error);
    if (parser.isSet(pty_option) && parser.isSet(tcp_option))
        return fail(QStringLiteral("--tcp and --pty exclude each other"), usage_error);

    // `--pty` selects the serial link; everything else serves on TCP.
    const sim_link link = parser.isSet(pty_option) ? sim_link::serial : sim_link::tcp;
    // The instrument gets its fault settings before the data and function services are built on
    // it.
    simulated_instrument instrument(*model, link);
    const QString fault_error = faults.apply(parser, instrument);
    if (!fault_error.isEmpty())
        return fail(fault_error, usage_error);
    sim_data_service data(instrument);
    const QString data_fault_error = data_faults.apply(parser, data);
    if (!data_fault_error.isEmpty())
        return fail(data_fault_error, usage_error);
    sim_function_service functions(instrument);
    // The "none" default makes the name lookup run, and succeed, even when `--function-fault` is
    // absent.
    sim_function_service::fault function_fault = sim_function_service::fault::none;
    if (!sim_function_service::fault_from_name(parser.value(function_fault_option), &function_fault))
        return fail(QStringLiteral("--function-fault wants one of %1")
                        .arg(sim_function_service::fault_names().join(QStringLiteral(", "))),
                    usage_error);
    functions.set_fault(function_fault);
    // Sine is handled before square, so when both options are given `set_test_sine` is called
    // twice, the square signal last. The `square` flag tells the parser which wave to build.
    for (const bool square : {false, true}) {
        const QCommandLineOption &option = square ? test_square_option : test_sine_option;
        if (!parser.isSet(option))
            continue;
        sim_function_service::test_sine signal{};
        if (!sim_function_service::test_sine_from_text(parser.value(option), &signal, square))
            return fail(QStringLiteral("--%1 wants AMPLITUDE,FREQUENCY[,OFFSET], such as 0.5,1250000,0.5")
                            .arg(option.names().constFirst()),
                        usage_error);
        functions.set_test_sine(signal);
    }

    QTextStream out(stdout);
    if (link == sim_link::serial) {
        // The server stays in scope until the event loop ends, so it serves for the program's
        // whole life.
        sim_pty_server server(instrument);
        if (!server.open())
            return fail(server.error_text(), serve_error);
        // Prints the pseudo-terminal's path on one line for whoever launched the simulator.
        out << server.slave_path() << Qt::endl;
        return app.exec();
    }

    QHostAddress address;
    quint16 port = 0;
    // The TCP address is parsed only on the TCP path, after every other option has been accepted.
    if (!parse_host_port(parser.value(tcp_option), &address, &port))
        return fail(QStringLiteral("--tcp wants HOST:PORT, such as 127.0.0.1:10001"), usage_error);
    sim_tcp_server server(instrument);
    if (!server.listen(address, port))
        return fail(server.error_text(), serve_error);
    // Prints the port the server actually got, which differs from the requested one when port 0
    // asked for a free port.
    out << address.toString() << ':' << server.port() << Qt::endl;
    return app.exec();
}
