/*
 * Runs the simulator as a separate process and talks to it the way the console would. The
 * program's first output line names where it serves, a TCP address or a pseudo-terminal path. The
 * tests connect there, send "*IDN?" and compare the bytes that come back. Two command-line options
 * make the identification fail on purpose, and bad argument lists must end the program with code 2
 * and a message on standard error. Every started process is terminated at the end of its test.
 */
#include <QProcess>
#include <QTcpSocket>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The path comes from a macro defined outside this file, at build time.
const QString program = QStringLiteral(KELVARA_SIM_PROGRAM);

// Starts the program and returns the line on which it names where it serves.
QString start(QProcess &process, const QStringList &arguments)
{
    process.start(program, arguments);
    if (!process.waitForStarted(5000))
        return QString();
    // An empty line on failure makes the caller's check fail.
    (void)QTest::qWaitFor([&] { return process.canReadLine() || process.state() == QProcess::NotRunning; }, 10000);
    return QString::fromLocal8Bit(process.readLine()).trimmed();
}

void stop(QProcess &process)
{
    // Terminate is followed by a bounded wait whose result is not checked.
    process.terminate();
    process.waitForFinished(5000);
}

} // namespace

class tst_sim_program : public QObject
{
    Q_OBJECT

private slots:
    void serves_on_tcp();
    void serves_on_a_pseudo_terminal();
    void identification_faults_data();
    void identification_faults();
    void refuses_bad_arguments_data();
    void refuses_bad_arguments();
};

void tst_sim_program::serves_on_tcp()
{
    QProcess process;
    // Port 0 lets the program choose a free port; the printed line carries the port it chose after
    // the colon.
    const QString where = start(process, {"--model", "QK6121", "--tcp", "127.0.0.1:0"});
    QVERIFY2(where.startsWith("127.0.0.1:"), qPrintable(where));
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, quint16(where.section(':', 1).toUInt()));
    QVERIFY(client.waitForConnected(5000));
    client.write("*IDN?\r");
    QByteArray reply;
    QVERIFY(QTest::qWaitFor([&] { reply += client.readAll(); return reply.endsWith('\r'); }, 5000));
    QCOMPARE(reply, QByteArray("Kelvara,QK6121,VER:1.42 ,LM612122077,\r"));
    stop(process);
}

void tst_sim_program::serves_on_a_pseudo_terminal()
{
    QProcess process;
    const QString path = start(process, {"--model", "PXIe", "--pty"});
    QVERIFY2(path.startsWith("/dev/"), qPrintable(path));
    // O_NOCTTY keeps the terminal from becoming the test's controlling terminal. O_NONBLOCK lets
    // each read inside the wait return at once when nothing has arrived yet.
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "*IDN?\r", 6), ssize_t(6));
    QByteArray reply;
    const bool answered = QTest::qWaitFor([&] {
        char chunk[256];
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count > 0)
            reply.append(chunk, int(count));
        return reply.endsWith('\r');
    }, 5000);
    ::close(fd);
    QVERIFY(answered);
    QVERIFY2(reply.startsWith("KVA LIA-PXIE-100k"), reply.constData());
    stop(process);
}

void tst_sim_program::identification_faults_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("reply");
    // With --no-idn the "*IDN?" query gets no reply at all, so only FREQ?'s "0\r" arrives. With
    // --unknown-model an identification of a model outside the known set comes first.
    QTest::newRow("no identification") << "--no-idn" << QByteArray("0\r");
    QTest::newRow("unknown model") << "--unknown-model" << QByteArray("KVA LIA-QK9000:V1.00 ,:L900021001,\r0\r");
}

void tst_sim_program::identification_faults()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, reply);
    QProcess process;
    const QString where = start(process, {"--model", "QK5140", "--tcp", "127.0.0.1:0", option, "--reply-delay", "20"});
    QVERIFY2(where.startsWith("127.0.0.1:"), qPrintable(where));
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, quint16(where.section(':', 1).toUInt()));
    QVERIFY(client.waitForConnected(5000));
    client.write("*IDN?;FREQ?\r");
    QByteArray received;
    // Both expected replies end in "0\r", so the wait stops once the FREQ? answer is in.
    QVERIFY(QTest::qWaitFor([&] { received += client.readAll(); return received.endsWith("0\r"); }, 5000));
    QCOMPARE(received, reply);
    stop(process);
}

void tst_sim_program::refuses_bad_arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no model") << QStringList();
    QTest::newRow("unknown model") << QStringList({"--model", "QK9999"});
    QTest::newRow("model in lower case") << QStringList({"--model", "qk5140"});
    QTest::newRow("both links") << QStringList({"--model", "QK5140", "--pty", "--tcp", "127.0.0.1:0"});
    QTest::newRow("port out of range") << QStringList({"--model", "QK5140", "--tcp", "127.0.0.1:70000"});
    QTest::newRow("no port") << QStringList({"--model", "QK5140", "--tcp", "127.0.0.1"});
    QTest::newRow("host name") << QStringList({"--model", "QK5140", "--tcp", "localhost:10001"});
    QTest::newRow("stray argument") << QStringList({"--model", "QK5140", "extra"});
    QTest::newRow("two identification faults") << QStringList({"--model", "QK5140", "--no-idn", "--unknown-model"});
    QTest::newRow("negative delay") << QStringList({"--model", "QK5140", "--reply-delay", "-5"});
    QTest::newRow("delay not a number") << QStringList({"--model", "QK5140", "--reply-delay", "soon"});
}

void tst_sim_program::refuses_bad_arguments()
{
    QFETCH(QStringList, arguments);
    QProcess process;
    process.start(program, arguments);
    // Each case must exit on its own within the wait, normally and not by a crash, with code 2 and
    // a non-empty standard error.
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    QVERIFY(!process.readAllStandardError().isEmpty());
}

QTEST_GUILESS_MAIN(tst_sim_program)
#include "tst_sim_program.moc"
