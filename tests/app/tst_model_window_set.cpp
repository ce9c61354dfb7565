// A connected model's window set: which windows each model gets and in which page order, how
// they are wired to the communication thread and to each other, the function pages, and the
// deferred deletion when the link ends.

#include "main_window_test_support.h"

#include "device_connect_window.h"
#include "fft.h"
#include "frequency_analyser.h"
#include "scope.h"
#include "function_menu.h"
#include "lock_in_data_packet_manager.h"
#include "lockin_amplifier_60m.h"
#include "lock_in_qk6120_window.h"
#include "lockin_amplifier_qk5140d.h"
#include "lock_in_qk6160_window.h"
#include "lockin_amplifier_pxie.h"
#include "main_window.h"
#include "model_window_factory.h"
#include "new_pid_control_window.h"
#include "form_checks.h"
#include "settings_file.h"
#include "sweeper_dwell_state.h"
#include "pid_control_window.h"
#include "sweeper_window.h"
#include "timing_test_support.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Stands in for every model window: it offers the signals and slots of all the classes, logs
// each slot call as "<class>.<slot>" and its destruction as "~<class>".
class model_window_double : public QWidget
{
    Q_OBJECT

public:
    // The object name is the kind's class name, so log entries, page names and child lookups by
    // name all use the names the real windows have. The log is held by reference and must outlive
    // the double.
    model_window_double(model_window_kind kind, QWidget *parent, QStringList &log)
        : QWidget(parent), kind(kind), log(log)
    {
        setObjectName(QString::fromLatin1(model_window_class_name(kind)));
    }
    // Deletion tests compare these "~Name" entries in order, so each destruction shows up exactly
    // once in the log.
    ~model_window_double() override { log << QLatin1Char('~') + objectName(); }

    int receiver_count(const char *signal_signature) const
    {
        // QObject::receivers expects a signature prefixed with the code the SIGNAL macro adds,
        // '2'. For example "Send_Instrument_Command(QString)" becomes
        // "2Send_Instrument_Command(QString)", and the result is the number of connections to that
        // signal.
        return receivers(QByteArray("2") + signal_signature);
    }

    const model_window_kind kind;

signals:
    // The four command signals cover the names the different window classes use; the wiring test
    // expects only the one named for this double's kind to have a receiver.
    void Send_Instrument_Command(QString command);
    void instrument_command_send(QString command);
    void send_instrument_command(QString command);
    void scope_command_signal_send(QString command);
    // The push signals one model window sends to its partner; the wiring test emits all of them
    // from one sender and expects at most one log entry.
    void Send_Lockin_Parameters_Update_Display(double value, uchar code);
    void Send_Sweeper_Parameters_Update_Display(double value, uchar code);
    void sweeper_parameters_update_display_send(double value, uchar code);
    void send_sweeper_parameters_update_display_signal(double value, uchar code);
    // The configuration sync pair used between the QK6160's scope and spectrum windows.
    void scope_configure_sync_fft_signal_send(QList<quint32> configuration);
    void scope_configure_sync_osci_signal_send(QList<quint32> configuration);

public slots:
    void function_callback_data_display_update(double, uchar) { record("function_callback_data_display_update"); }
    void lcok_in_windows_object_update_slot_set(QString) { record("lcok_in_windows_object_update_slot_set"); }
    // The three-argument overload is logged under its own label, so the hub's answers, which
    // arrive with entry name and channel, are told apart from plain replies.
    void lcok_in_windows_object_update_slot_set(QString, int, QString)
    {
        record("lcok_in_windows_object_update_slot_set(name, channel)");
    }
    void sweeper_flush_configure_display_handle(QString) { record("sweeper_flush_configure_display_handle"); }
    void pid_callback_display_process(QString) { record("pid_callback_display_process"); }
    void config_status_update_set_slot(QString) { record("config_status_update_set_slot"); }
    void scope_configure_sync_flush_slot(QList<quint32>) { record("scope_configure_sync_flush_slot"); }

protected:
    // Each entry reads "<object name>.<slot>", e.g.
    // "sweeper_window.sweeper_flush_configure_display_handle", the form the tables in the data
    // functions use.
    void record(const char *slot) { log << objectName() + QLatin1Char('.') + QLatin1String(slot); }

    QStringList &log;
};

// A window that pairs each reply with the command line it answers.
class line_reply_window_double : public model_window_double
{
    Q_OBJECT

public:
    using model_window_double::model_window_double;

public slots:
    // This two-text overload is what makes the main window hand the window each reply together
    // with the command line it answers. With it present, the QK5140 window no longer gets the
    // plain reply.
    void lcok_in_windows_object_update_slot_set(QString line, QString)
    {
        record("lcok_in_windows_object_update_slot_set(line)");
        lines << line;
    }

public:
    // The first argument of each line reply, in arrival order, for comparison with the commands
    // sent.
    QStringList lines;
};

// One factory request: the kind and the arguments the main window passed, kept for
// constructor_arguments.
struct created_window
{
    model_window_kind kind;
    model_window_arguments arguments;
};

// Test factory installed into the main window. It records every request in created before building
// a double, and line_replies selects the subclass with the two-text reply slot.
class double_factory : public model_window_factory
{
public:
    double_factory(QStringList &log, QVector<created_window> &created, bool line_replies)
        : log(log), created(created), line_replies(line_replies)
    {
    }

    QWidget *create_window(model_window_kind kind, QWidget *parent, const model_window_arguments &arguments) override
    {
        created.append({kind, arguments});
        if (line_replies)
            return new line_reply_window_double(kind, parent, log);
        return new model_window_double(kind, parent, log);
    }

private:
    QStringList &log;
    QVector<created_window> &created;
    bool line_replies;
};

// Object names of the stack's pages in index order, so page order is checked as well as
// membership.
QStringList page_names(QStackedWidget *stack)
{
    QStringList names;
    for (int i = 0; i < stack->count(); ++i)
        names << stack->widget(i)->objectName();
    return names;
}

// Class names of the kinds whose global instance pointer is set, in kind order; an empty list
// means every pointer has been cleared.
QStringList set_kinds_names()
{
    QStringList names;
    for (int k = 0; k < model_window_kind_count; ++k) {
        if (model_window_instance(model_window_kind(k)))
            names << QString::fromLatin1(model_window_class_name(model_window_kind(k)));
    }
    return names;
}

// isVisibleTo(menu) judges visibility relative to the launcher, so the answer does not depend on
// whether the launcher itself is on screen. The name is cut at its first '_', e.g.
// "Oscilloscoge_Function_pushButton" gives "Oscilloscoge", spelled as in the table.
QStringList visible_launcher_buttons(Function_Menu *menu)
{
    QStringList names;
    for (const char *name : {"LockIn_Function_pushButton", "Oscilloscoge_Function_pushButton",
                             "Frequency_Response_Function_pushButton", "PID_Function_pushButton",
                             "Sweeper_Function_pushButton"}) {
        if (child<QPushButton>(*menu, name)->isVisibleTo(menu))
            names << QString::fromLatin1(name).section(QLatin1Char('_'), 0, 0);
    }
    return names;
}

QAction *update_firmware_action(MainWindow &window)
{
    for (QAction *action : child<QPushButton>(window, "Help_pushButton")->menu()->actions()) {
        if (action->text() == QLatin1String("Update Firmware"))
            return action;
    }
    // qFatal ends the test run, so the return below it is never reached.
    qFatal("no Update Firmware action");
    return nullptr;
}

// The main window wires windows by signature, and a signature that matches nothing only prints
// a warning: every such warning is kept here and fails the test it came in.
QStringList connect_warnings;
// The handler that was in place before keep_connect_warnings; every message is still passed on to
// it.
QtMessageHandler previous_handler = nullptr;

// Messages beginning with "QObject::connect" are collected, and cleanup fails the current test if
// any were collected; all messages still reach the earlier handler.
void keep_connect_warnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("QObject::connect")))
        connect_warnings << message;
    previous_handler(type, context, message);
}

// Shared by the QK5140's serial and TCP rows: the link type does not change this model's pages.
const QStringList lock_in_5140{"Menu_Page", "lockin_amplifier_QK5140", "PID_Control_Window", "sweeper_window", "page_2"};

} // namespace

class tst_model_window_set : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void creation_table_data();
    void creation_table();
    void constructor_arguments();
    void function_pages_data();
    void function_pages();
    void wiring_data();
    void wiring();
    void line_replies_take_the_command_line();
    void deletion_after_the_delay_data();
    void deletion_after_the_delay();
    void creation_during_pending_deletion_keeps_its_set();
    void chopper_disconnect_returns_the_menus_home();
    void launcher_switch_after_the_link_ended_is_ignored();
    void unknown_types_create_nothing();
    void program_factory_makes_every_page();
    void program_factory_makes_the_60m_window();
    void program_factory_makes_the_qk5140d_window();
    void program_factory_makes_the_pxie_window_data();
    void program_factory_makes_the_pxie_window();
    void scaled_profile_times_launcher_and_page_slide();
    void program_factory_makes_the_frequency_analyser();
    void program_factory_makes_the_scope();
    void program_factory_makes_the_spectrum_window();
    void program_factory_makes_the_sweeper_data();
    void program_factory_makes_the_sweeper();
    void program_factory_makes_the_pid_window_data();
    void program_factory_makes_the_pid_window();
    void sweeper_dwell_state_stays_idle_while_stopped();
    void program_factory_makes_the_instrument_pid_window_data();
    void program_factory_makes_the_instrument_pid_window();

private:
    // Selects the link type before creating, because both the window plan and the window arguments
    // depend on it.
    void create(int type, bool tcp);
    void set_link(bool tcp);
    QStackedWidget *stack() { return child<QStackedWidget>(*window, "Workpace_Main"); }
    Communication_Process_Thread *communication() { return window->findChild<Communication_Process_Thread *>(); }
    // Null when the kind has no instance or its window is not a double, e.g. when the program's
    // own factory made it.
    model_window_double *window_of(model_window_kind kind)
    {
        return qobject_cast<model_window_double *>(model_window_instance(kind));
    }

    // The model windows keep their settings files here.
    QTemporaryDir settings_directory;
    std::unique_ptr<MainWindow> window;
    QStringList log;
    QVector<created_window> created;
    // Counts the function modes the main window sends to its threads; built after construction so
    // that only emissions caused by the test are seen.
    std::unique_ptr<QSignalSpy> modes;
};

void tst_model_window_set::initTestCase()
{
    init_console_resources();
    qRegisterMetaType<control_interface_serialnum>();
    QVERIFY(settings_directory.isValid());
    SettingsFile::set_program_directory(settings_directory.path());
    // The page slide and the deletion delay shortened twenty-fold.
    install_scaled_timing(0.05);
    // The handler stays installed for the whole run, so every test function has its connect
    // warnings checked.
    previous_handler = qInstallMessageHandler(keep_connect_warnings);
}

void tst_model_window_set::init()
{
    log.clear();
    created.clear();
    // A fresh main window for each test, with the test factory installed before any model is
    // created.
    window = std::make_unique<MainWindow>();
    window->resize(1000, 700);
    window->set_model_window_factory(std::make_unique<double_factory>(log, created, false));
    stop_scanning(*window);
    modes = std::make_unique<QSignalSpy>(window.get(), &MainWindow::Send_Sub_Thread_Active_Mode);
}

void tst_model_window_set::cleanup()
{
    // The spy watches the window, so it is dropped before the window is destroyed.
    modes.reset();
    window.reset();
    // Destroying the main window must clear every global window pointer, whatever state the test
    // left.
    QCOMPARE(set_kinds_names(), QStringList());
    // The collected warnings are moved out, so warnings from one test never fail the next one.
    const QStringList warnings = std::exchange(connect_warnings, QStringList());
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void tst_model_window_set::set_link(bool tcp)
{
    // Clicking the radio button goes through the connect window's own handling; link type 1 means
    // TCP and 0 serial.
    child<QRadioButton>(*device_connect_window_instance, tcp ? "Ethernet_radioButton" : "USB_RS232_radioButton")->click();
    QCOMPARE(device_connect_window_instance->link_type(), tcp ? 1 : 0);
}

void tst_model_window_set::create(int type, bool tcp)
{
    set_link(tcp);
    window->instrument_function_windows_create_slot_set(connect_instrument_type(type));
}

void tst_model_window_set::creation_table_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<int>("function");

    const QStringList seven_panel{"Oscilloscope", "FrequencyAnalyser"};
    const QStringList all_buttons{"LockIn", "Oscilloscoge", "Frequency", "PID", "Sweeper"};
    const QStringList three_buttons{"LockIn", "PID", "Sweeper"};
    const QStringList lock_in_button{"LockIn"};
    const QStringList none{"none"};
    // Wraps a model's windows between the two fixed pages, e.g. pages({"Chopper_QK7210"}) gives
    // {"Menu_Page", "Chopper_QK7210", "page_2"}.
    const auto pages = [](QStringList windows) { return QStringList{"Menu_Page"} + windows + QStringList{"page_2"}; };

    // Columns: instrument type number, link, expected page names, visible launcher buttons ("none"
    // when no launcher exists), and the panel function sent first.
    QTest::newRow("QK5230") << 1 << false
                            << pages({"Lockin_amplifier_qk5230", "PID_Control_Window", "sweeper_window"})
                            << three_buttons << int(function_qk5230_panel);
    QTest::newRow("QK5140 serial") << 2 << false << lock_in_5140 << three_buttons << int(function_qk5140_panel);
    QTest::newRow("QK5140 TCP") << 2 << true << lock_in_5140 << three_buttons << int(function_qk5140_panel);
    QTest::newRow("QK5140D") << 3 << false
                             << pages({"lockin_amplifier_qk5140d", "PID_Control_Window", "sweeper_window"})
                             << three_buttons << int(function_qk5140d_panel);
    QTest::newRow("QK7210") << 4 << false << pages({"Chopper_QK7210"}) << none << int(function_qk7210_panel);
    QTest::newRow("QK6151 TCP") << 7 << true
                                << pages(QStringList{"Lockin_Amplifier_60M"} + seven_panel
                                         + QStringList{"PID_Control_Window", "sweeper_window"})
                                << all_buttons << int(function_qk6151_panel);
    // The QK6140 on serial gets the same set and panel function as the QK6151 on TCP.
    QTest::newRow("QK6140 serial") << 5 << false
                                   << pages(QStringList{"Lockin_Amplifier_60M"} + seven_panel
                                            + QStringList{"PID_Control_Window", "sweeper_window"})
                                   << all_buttons << int(function_qk6151_panel);
    QTest::newRow("PXIe serial") << 8 << false
                                 << pages({"Lockin_Amplifier_PXIE", "new_pid_control_window", "sweeper_window"})
                                 << three_buttons << int(function_pxie_panel);
    QTest::newRow("QK5391 TCP") << 10 << true
                                << pages(QStringList{"Lockin_Amplifier_PXIE"} + seven_panel
                                         + QStringList{"new_pid_control_window", "sweeper_window"})
                                << all_buttons << int(function_pxie_panel);
    // The hub gets only the PXIe window and a launcher with just the lock-in button.
    QTest::newRow("hub") << 11 << true << pages({"Lockin_Amplifier_PXIE"}) << lock_in_button
                         << int(function_pxie_panel);
    QTest::newRow("QK6160") << 12 << false
                            << pages({"lock_in_qk6160_window", "scope", "fft", "new_pid_control_window",
                                      "sweeper_window"})
                            << all_buttons << int(function_qk6160_panel);
    QTest::newRow("QK6121") << 14 << false << pages({"lock_in_qk6120_window"}) << lock_in_button
                            << int(function_qk6120_panel);
}

// The stack, the global pointers, the launcher's buttons, the function sent and the title bar.
void tst_model_window_set::creation_table()
{
    QFETCH(int, type);
    QFETCH(bool, tcp);
    QFETCH(QStringList, pages);
    QFETCH(QStringList, buttons);
    QFETCH(int, function);

    create(type, tcp);

    QCOMPARE(page_names(stack()), pages);
    // Creation shows the model's first window, which is page 1.
    QCOMPARE(stack()->currentIndex(), 1);
    // Dropping the first and last names leaves the model's windows; both lists are sorted because
    // pointers come in kind order and pages in stack order.
    QStringList windows = pages.mid(1, pages.size() - 2);
    QStringList pointers = set_kinds_names();
    std::sort(windows.begin(), windows.end());
    std::sort(pointers.begin(), pointers.end());
    QCOMPARE(pointers, windows);

    auto *menu = window->findChild<Function_Menu *>();
    QCOMPARE(menu ? visible_launcher_buttons(menu) : QStringList{"none"}, buttons);
    QCOMPARE(modes->size(), 1);
    // Exactly one mode is sent on creation, and it is the model's panel function.
    QCOMPARE(modes->first().first().toInt(), function);
    QVERIFY(update_firmware_action(*window)->isEnabled());
    QCOMPARE(child<QPushButton>(*window, "Function_pushButton")->isVisibleTo(window.get()),
             type != instrument_qk7210);
    // The Help button sits at x 115 for the chopper and 190 for the other models.
    QCOMPARE(child<QPushButton>(*window, "Help_pushButton")->x(), type == instrument_qk7210 ? 115 : 190);
}

void tst_model_window_set::constructor_arguments()
{
    // Returns the arguments of the first recorded request for the kind, and aborts the run if
    // there was none.
    const auto arguments_of = [this](model_window_kind kind) {
        for (const created_window &made : created) {
            if (made.kind == kind)
                return made.arguments;
        }
        qFatal("not created");
        return model_window_arguments{};
    };

    // Type 9 over TCP: one channel, 1e-6 to 1e5, TCP link, sweeper flag set, and the oscilloscope
    // receives the instrument type.
    create(9, true);
    const model_window_arguments pxie = arguments_of(model_window_kind::pxie);
    QCOMPARE(pxie.channel_count, 1);
    QCOMPARE(pxie.minimum_frequency, 1e-6);
    QCOMPARE(pxie.maximum_frequency, 1e5);
    QVERIFY(pxie.link_is_tcp);
    QVERIFY(arguments_of(model_window_kind::sweeper).sweeper_flag);
    QCOMPARE(arguments_of(model_window_kind::oscilloscope).instrument_type, 9);

    const struct
    {
        int type;
        bool tcp;
        bool sweeper_flag;
    } sweepers[] = {{1, false, false}, {3, true, true}, {6, false, true}, {6, true, false}, {8, false, false},
                    {12, true, false}};
    for (const auto &row : sweepers) {
        // The previous set is asked to go and the record is cleared, so arguments_of sees only
        // this row's requests.
        window->instrument_function_windows_delete_slot_set(instrument_none);
        created.clear();
        create(row.type, row.tcp);
        QCOMPARE(arguments_of(model_window_kind::sweeper).sweeper_flag, row.sweeper_flag);
        QCOMPARE(arguments_of(model_window_kind::sweeper).instrument_type, row.type);
    }

    for (const int type : {13, 14, 15, 16}) {
        window->instrument_function_windows_delete_slot_set(instrument_none);
        created.clear();
        create(type, false);
        // Types 14 and 16 get two groups; 13 and 15 get one.
        QCOMPARE(arguments_of(model_window_kind::qk6120).group_count, type == 14 || type == 16 ? 2 : 1);
        QCOMPARE(arguments_of(model_window_kind::qk6120).instrument_type, type);
    }

    window->instrument_function_windows_delete_slot_set(instrument_none);
    created.clear();
    // The hub over TCP: ten channels and a ceiling of 1e6, with link_is_tcp false even though the
    // TCP link was chosen.
    create(11, true);
    const model_window_arguments hub = arguments_of(model_window_kind::pxie);
    QCOMPARE(hub.channel_count, 10);
    QCOMPARE(hub.maximum_frequency, 1e6);
    QVERIFY(!hub.link_is_tcp);
}

void tst_model_window_set::function_pages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("page");

    QTest::newRow("QK5140 sweeper") << 2 << false << int(function_sweeper) << 3;
    QTest::newRow("QK5140 PID") << 2 << false << int(function_pid) << 2;
    QTest::newRow("QK5140 lock-in") << 2 << false << int(function_qk5140_panel) << 1;
    QTest::newRow("QK6151 PID") << 7 << true << int(function_pid) << 4;
    QTest::newRow("QK6151 sweeper") << 7 << true << int(function_sweeper) << 5;
    QTest::newRow("QK6151 oscilloscope") << 7 << true << int(function_oscilloscope) << 2;
    QTest::newRow("QK6151 spectrum") << 7 << true << int(function_spectrum) << 3;
    QTest::newRow("PXIe serial sweeper") << 8 << false << int(function_sweeper) << 3;
    // Page 0 is expected for the hub's sweeper, which has no sweeper window in the hub's set, and
    // for the unknown function 13.
    QTest::newRow("hub sweeper") << 11 << false << int(function_sweeper) << 0;
    QTest::newRow("unknown function") << 2 << false << 13 << 0;
}

// Each choice also goes to both threads, resets the store's read state and closes the panel.
void tst_model_window_set::function_pages()
{
    QFETCH(int, type);
    QFETCH(bool, tcp);
    QFETCH(int, function);
    QFETCH(int, page);

    create(type, tcp);
    window->on_Function_pushButton_clicked();
    // Opens the panel and waits for the launcher's container to slide fully into view before
    // making a choice.
    QTRY_COMPARE(window->findChild<Function_Menu *>()->parentWidget()->pos(), QPoint(0, 0));
    // The generation counter must rise by exactly one, i.e. one read-state reset per choice.
    const quint64 resets = lock_in_data_packet_manager_instance->ring_reset_generation();
    modes->clear();
    window->instrument_function_mode_display_slot_set(control_interface_serialnum(function));

    QCOMPARE(stack()->currentIndex(), page);
    QCOMPARE(modes->size(), 1);
    QCOMPARE(modes->first().first().toInt(), function);
    QCOMPARE(lock_in_data_packet_manager_instance->ring_reset_generation(), resets + 1);
    // After the choice the container slides back to its closed position, 95 pixels above.
    QTRY_COMPARE(window->findChild<Function_Menu *>()->parentWidget()->pos(), QPoint(0, -95));
}

void tst_model_window_set::wiring_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<QStringList>("reply_receivers");
    // Sender class and the receivers its push reaches.
    QTest::addColumn<QStringList>("pushes");

    QTest::newRow("QK5140") << 2 << false
                            << QStringList{"lockin_amplifier_QK5140.lcok_in_windows_object_update_slot_set",
                                           "sweeper_window.sweeper_flush_configure_display_handle"}
                            << QStringList{"PID_Control_Window>lockin_amplifier_QK5140.function_callback_data_display_update",
                                           "sweeper_window>lockin_amplifier_QK5140.function_callback_data_display_update",
                                           "lockin_amplifier_QK5140>sweeper_window.function_callback_data_display_update"};
    QTest::newRow("QK5140D") << 3 << false
                             << QStringList{"sweeper_window.sweeper_flush_configure_display_handle"}
                             << QStringList{"sweeper_window>lockin_amplifier_qk5140d.function_callback_data_display_update"};
    QTest::newRow("QK7210") << 4 << false
                            << QStringList{"Chopper_QK7210.lcok_in_windows_object_update_slot_set"} << QStringList{};
    QTest::newRow("QK6150") << 6 << true << QStringList{"sweeper_window.sweeper_flush_configure_display_handle"}
                            << QStringList{"PID_Control_Window>Lockin_Amplifier_60M.function_callback_data_display_update"};
    QTest::newRow("PXIe TCP") << 8 << true
                              << QStringList{"Lockin_Amplifier_PXIE.lcok_in_windows_object_update_slot_set",
                                             "new_pid_control_window.pid_callback_display_process",
                                             "sweeper_window.sweeper_flush_configure_display_handle"}
                              << QStringList{"new_pid_control_window>Lockin_Amplifier_PXIE.function_callback_data_display_update",
                                             "sweeper_window>Lockin_Amplifier_PXIE.function_callback_data_display_update",
                                             "Lockin_Amplifier_PXIE>sweeper_window.function_callback_data_display_update"};
    QTest::newRow("QK6160") << 12 << false
                            << QStringList{"sweeper_window.sweeper_flush_configure_display_handle",
                                           "scope.config_status_update_set_slot", "fft.config_status_update_set_slot",
                                           "new_pid_control_window.pid_callback_display_process"}
                            << QStringList{"scope>fft.scope_configure_sync_flush_slot",
                                           "fft>scope.scope_configure_sync_flush_slot",
                                           "sweeper_window>lock_in_qk6160_window.function_callback_data_display_update",
                                           "lock_in_qk6160_window>sweeper_window.function_callback_data_display_update",
                                           "new_pid_control_window>"};
    QTest::newRow("QK6120") << 13 << false << QStringList{} << QStringList{};
}

// A reply reaches the reply slots in table order; each command signal has the communication
// thread as its one receiver; each push reaches exactly its partner.
void tst_model_window_set::wiring()
{
    QFETCH(int, type);
    QFETCH(bool, tcp);
    QFETCH(QStringList, reply_receivers);
    QFETCH(QStringList, pushes);

    create(type, tcp);
    log.clear();
    // One reply from the communication thread; the log must list the reply slots it reached, in
    // the expected order and with none extra.
    emit communication()->Send_Callback_Configure_Parameters(QStringLiteral("1\r"));
    QCOMPARE(log, reply_receivers);

    const char *const command_signals[] = {"Send_Instrument_Command(QString)", "instrument_command_send(QString)",
                                           "send_instrument_command(QString)", "scope_command_signal_send(QString)"};
    for (int k = 0; k < model_window_kind_count; ++k) {
        const auto kind = model_window_kind(k);
        model_window_double *double_window = window_of(kind);
        if (!double_window)
            continue;
        for (const char *signal : command_signals) {
            // Each window's own command signal must have exactly one receiver, and each of the
            // other three names none.
            QCOMPARE(double_window->receiver_count(signal),
                     qstrcmp(signal, model_window_command_signal(kind)) == 0 ? 1 : 0);
        }
    }

    for (const QString &push : pushes) {
        const QString sender_name = push.section(QLatin1Char('>'), 0, 0);
        const QString expected = push.section(QLatin1Char('>'), 1);
        // The sender is found among the main window's children by the object name set in the
        // double's constructor.
        auto *sender = child<model_window_double>(*window, sender_name.toLatin1().constData());
        log.clear();
        emit sender->Send_Lockin_Parameters_Update_Display(1.0, 17);
        emit sender->Send_Sweeper_Parameters_Update_Display(1.0, 17);
        emit sender->sweeper_parameters_update_display_send(1.0, 17);
        emit sender->send_sweeper_parameters_update_display_signal(1.0, 17);
        emit sender->scope_configure_sync_fft_signal_send({1, 2});
        emit sender->scope_configure_sync_osci_signal_send({1, 2});
        // All six pushes were emitted, so an exact one-entry log also proves that none of the
        // others reached a window.
        QCOMPARE(log, expected.isEmpty() ? QStringList{} : QStringList{expected});
    }
}

// A window with the two-text reply slot gets each reply with the command line it answers; the
// hub window gets its answers from the data store, each with its entry's name and channel.
void tst_model_window_set::line_replies_take_the_command_line()
{
    // Replaces the factory installed in init, so this set's windows have the two-text reply slot.
    window->set_model_window_factory(std::make_unique<double_factory>(log, created, true));
    create(2, false);
    log.clear();
    emit communication()->Send_Callback_Configure_Parameters(QStringLiteral("7\r"));
    emit communication()->Send_Command_Line_Reply(QStringLiteral("OFLT?"), QStringLiteral("7\r"));
    // The plain reply reaches only the sweeper; the line reply reaches the QK5140 window's
    // two-text slot.
    QCOMPARE(log, (QStringList{"sweeper_window.sweeper_flush_configure_display_handle",
                               "lockin_amplifier_QK5140.lcok_in_windows_object_update_slot_set(line)"}));
    QCOMPARE(qobject_cast<line_reply_window_double *>(window_of(model_window_kind::qk5140))->lines,
             QStringList{"OFLT?"});

    window->instrument_function_windows_delete_slot_set(instrument_qk5140);
    // Waits out the deferred deletion, so the QK5140 set is gone before the factory is changed and
    // the hub is created.
    QTRY_VERIFY(set_kinds_names().isEmpty());
    window->set_model_window_factory(std::make_unique<double_factory>(log, created, false));
    create(11, true);
    log.clear();
    // The hub's answers reach the window with their entry's name and channel only.
    emit lock_in_data_packet_manager_instance->chunk_configure_data_analysis_parameters_send(QStringLiteral("x"));
    emit lock_in_data_packet_manager_instance->chunk_configure_data_analysis_answer_send(QStringLiteral("OFSL"), 4,
                                                                                        QStringLiteral("3"));
    QCOMPARE(log, QStringList{"Lockin_Amplifier_PXIE.lcok_in_windows_object_update_slot_set(name, channel)"});
}

void tst_model_window_set::deletion_after_the_delay_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("tcp_at_creation");
    // Expected destruction log, in the model's window order.
    QTest::addColumn<QStringList>("destroyed");

    QTest::newRow("QK5140") << 2 << false
                            << QStringList{"~lockin_amplifier_QK5140", "~PID_Control_Window", "~sweeper_window"};
    // The link type changed before the deletion: the oscilloscope and spectrum still go.
    QTest::newRow("PXIe TCP") << 8 << true
                              << QStringList{"~Lockin_Amplifier_PXIE", "~new_pid_control_window", "~sweeper_window",
                                             "~Oscilloscope", "~FrequencyAnalyser"};
    QTest::newRow("QK6160") << 12 << false
                            << QStringList{"~lock_in_qk6160_window", "~scope", "~fft", "~new_pid_control_window",
                                           "~sweeper_window"};
    QTest::newRow("QK7210") << 4 << false << QStringList{"~Chopper_QK7210"};
}

// Home at once, the windows 600 ms later: removed from the stack, pointers cleared first, each
// deleted once, in the model's order.
void tst_model_window_set::deletion_after_the_delay()
{
    QFETCH(int, type);
    QFETCH(bool, tcp_at_creation);
    QFETCH(QStringList, destroyed);

    create(type, tcp_at_creation);
    const int pages = stack()->count();
    QPointer<Function_Menu> launcher = window->findChild<Function_Menu *>();
    // Flipping the link between creation and deletion shows that the deletion removes the windows
    // that were made, not those the current link would plan.
    set_link(!tcp_at_creation);
    modes->clear();
    window->instrument_function_windows_delete_slot_set(connect_instrument_type(type));

    QCOMPARE(stack()->currentIndex(), 0);
    QCOMPARE(modes->size(), 1);
    // One mode is sent on disconnect, function_none, as the threads are told the panel is gone.
    QCOMPARE(modes->first().first().toInt(), int(function_none));
    QVERIFY(!update_firmware_action(*window)->isEnabled());
    QVERIFY(!child<QPushButton>(*window, "Function_pushButton")->isVisibleTo(window.get()));
    // The windows stay for the delay.
    QCOMPARE(stack()->count(), pages);
    QVERIFY(!set_kinds_names().isEmpty());

    // Once the delay ends only the two fixed pages remain, the pointers are cleared, the doubles
    // are destroyed in order and the launcher is deleted.
    QTRY_COMPARE(stack()->count(), 2);
    QCOMPARE(set_kinds_names(), QStringList());
    QTRY_COMPARE(log, destroyed);
    QTRY_VERIFY(!launcher);
    QCOMPARE(page_names(stack()), (QStringList{"Menu_Page", "page_2"}));
}

// A new connection inside the 600 ms keeps its own windows; the pending deletion removes only
// the windows that existed when it was asked for.
void tst_model_window_set::creation_during_pending_deletion_keeps_its_set()
{
    // QK5140D created, its deletion requested, then a QK5230 created before the delay ends.
    create(3, false);
    QPointer<QWidget> old_pid = model_window_instance(model_window_kind::pid_control);
    window->instrument_function_windows_delete_slot_set(instrument_qk5140d);
    create(1, false);
    QPointer<QWidget> new_pid = model_window_instance(model_window_kind::pid_control);
    QVERIFY(new_pid != old_pid);

    QTRY_VERIFY(!old_pid);
    // The old sweeper is destroyed exactly once; the new QK5230 sweeper, which has the same name,
    // stays.
    QTRY_COMPARE(log.count(QStringLiteral("~sweeper_window")), 1);
    QCOMPARE(page_names(stack()), (QStringList{"Menu_Page", "Lockin_amplifier_qk5230", "PID_Control_Window",
                                               "sweeper_window", "page_2"}));
    QVERIFY(new_pid);
    // The global pointer refers to the new PID window; the QK5140D pointer is clear and the QK5230
    // pointer is set.
    QCOMPARE(model_window_instance(model_window_kind::pid_control), new_pid.data());
    QVERIFY(!model_window_instance(model_window_kind::qk5140d));
    QVERIFY(model_window_instance(model_window_kind::qk5230));
    // The old launcher goes with the pending deletion, leaving one.
    QTRY_COMPARE(window->findChildren<Function_Menu *>().size(), 1);

    // The QK5230's pushes reach the sweeper made for it.
    log.clear();
    emit window_of(model_window_kind::qk5230)->Send_Sweeper_Parameters_Update_Display(2.0, 0);
    QCOMPARE(log, QStringList{"sweeper_window.function_callback_data_display_update"});

    // Its own deletion removes its windows, nothing twice.
    log.clear();
    window->instrument_function_windows_delete_slot_set(instrument_qk5230);
    // The later deletion destroys only the QK5230's three windows, so none of the earlier ones is
    // deleted twice.
    QTRY_COMPARE(log, (QStringList{"~Lockin_amplifier_qk5230", "~PID_Control_Window", "~sweeper_window"}));
    QCOMPARE(set_kinds_names(), QStringList());
}

// The chopper never shows the Function button; its disconnect still returns the menus home.
void tst_model_window_set::chopper_disconnect_returns_the_menus_home()
{
    create(4, false);
    QVERIFY(update_firmware_action(*window)->isEnabled());
    window->instrument_function_windows_delete_slot_set(instrument_qk7210);
    QVERIFY(!update_firmware_action(*window)->isEnabled());
    // After disconnect the Help button is at 115, the position it has while a chopper is
    // connected.
    QCOMPARE(child<QPushButton>(*window, "Help_pushButton")->x(), 115);
}

void tst_model_window_set::launcher_switch_after_the_link_ended_is_ignored()
{
    create(2, false);
    auto *launcher = window->findChild<Function_Menu *>();
    window->instrument_function_windows_delete_slot_set(instrument_qk5140);
    modes->clear();
    // The old launcher still exists during the deletion delay; its late switch must change neither
    // the page nor the modes sent.
    emit launcher->Send_Toggle_Interface_Mode(function_sweeper);
    QCOMPARE(stack()->currentIndex(), 0);
    QCOMPARE(modes->size(), 0);
    QVERIFY(!update_firmware_action(*window)->isEnabled());
}

void tst_model_window_set::unknown_types_create_nothing()
{
    // Type numbers outside 1 to 16 add no page and send no mode.
    for (const int type : {0, 17, -1}) {
        window->instrument_function_windows_create_slot_set(connect_instrument_type(type));
        QCOMPARE(stack()->count(), 2);
        QCOMPARE(modes->size(), 0);
    }
    // Deleting with instrument_none still returns home and disables the firmware action.
    window->instrument_function_windows_delete_slot_set(instrument_none);
    QCOMPARE(stack()->currentIndex(), 0);
    QVERIFY(!update_firmware_action(*window)->isEnabled());
}

// Without a test factory every window of every model is a page of the stack: the windows this
// build has are themselves, the others stand-in pages.
void tst_model_window_set::program_factory_makes_every_page()
{
    // Class names the program's factory builds as themselves; any other page must be a
    // model_window_placeholder.
    const QStringList built{"Lockin_amplifier_qk5230", "lockin_amplifier_QK5140", "lockin_amplifier_qk5140d",
                            "Lockin_Amplifier_60M", "lock_in_qk6160_window", "lock_in_qk6120_window",
                            "Lockin_Amplifier_PXIE", "Oscilloscope", "FrequencyAnalyser", "scope", "fft",
                            "Chopper_QK7210", "sweeper_window", "new_pid_control_window", "PID_Control_Window"};
    window->set_model_window_factory(std::make_unique<console_window_factory>());
    for (int type = 1; type <= 16; ++type) {
        create(type, true);
        const QStringList pages = page_names(stack());
        // The stack holds the plan's windows plus the two fixed pages.
        QCOMPARE(pages.size(), window_plan(type, true).windows.size() + 2);
        for (int i = 1; i + 1 < stack()->count(); ++i) {
            const QWidget *page = stack()->widget(i);
            const QString expected = built.contains(page->objectName()) ? page->objectName()
                                                                        : QStringLiteral("model_window_placeholder");
            // Checks the real class name from the meta-object, not the object name, so a
            // placeholder cannot pass as a built window.
            QCOMPARE(QString(page->metaObject()->className()), expected);
        }
        QCOMPARE(stack()->currentIndex(), 1);
        if (type == instrument_qk6160)
            QVERIFY(qobject_cast<lock_in_qk6160_window *>(model_window_instance(model_window_kind::qk6160)));
        if (type >= instrument_qk6120 && type <= instrument_qk6131) {
            auto *panel = qobject_cast<lock_in_qk6120_window *>(model_window_instance(model_window_kind::qk6120));
            QVERIFY(panel);
            // The QK6121 and QK6131 offer both groups.
            const bool two_groups = type == instrument_qk6121 || type == instrument_qk6131;
            // The multiple-channel option is shown only for the two-group models.
            QCOMPARE(panel->findChild<QWidget *>("mutiple_channel_option_widget")->isHidden(), !two_groups);
        }
        window->instrument_function_windows_delete_slot_set(connect_instrument_type(type));
        // Waits out the deletion, so each type starts from the empty stack.
        QTRY_COMPARE(stack()->count(), 2);
    }
}

// The QK6140, QK6150 and QK6151 get the 60M window, the source of their lock-in set-up lines.
void tst_model_window_set::program_factory_makes_the_60m_window()
{
    console_window_factory factory;
    // Built without a parent and with default arguments, so the unique_ptr alone owns and deletes
    // the window.
    const std::unique_ptr<QWidget> made(factory.create_window(model_window_kind::lockin_60m, nullptr, {}));
    QVERIFY(qobject_cast<Lockin_Amplifier_60M *>(made.get()));
    QVERIFY(dynamic_cast<lock_in_setup_source *>(made.get()));
}

// The QK5140D gets its own window, the source of its nine set-up lines.
void tst_model_window_set::program_factory_makes_the_qk5140d_window()
{
    console_window_factory factory;
    const std::unique_ptr<QWidget> made(factory.create_window(model_window_kind::qk5140d, nullptr, {}));
    QVERIFY(qobject_cast<lockin_amplifier_qk5140d *>(made.get()));
    QVERIFY(dynamic_cast<lock_in_setup_source *>(made.get()));
}

void tst_model_window_set::program_factory_makes_the_pxie_window_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<int>("channels");
    QTest::addColumn<double>("maximum_frequency");
    QTest::newRow("PXIe serial") << 8 << false << 1 << 1e6;
    QTest::newRow("PXIe TCP") << 8 << true << 1 << 1e6;
    QTest::newRow("QK5371") << 9 << true << 1 << 1e5;
    QTest::newRow("QK5391") << 10 << false << 1 << 5e5;
    QTest::newRow("QK5360 hub, TCP") << 11 << true << 10 << 1e6;
}

// The PXIe window gets the plan's arguments (the hub always as on the serial link); deleting it
// with the set is clean.
void tst_model_window_set::program_factory_makes_the_pxie_window()
{
    QFETCH(int, type);
    QFETCH(bool, tcp);
    QFETCH(int, channels);
    QFETCH(double, maximum_frequency);
    window->set_model_window_factory(std::make_unique<console_window_factory>());
    create(type, tcp);
    auto *pxie = qobject_cast<Lockin_Amplifier_PXIE *>(model_window_instance(model_window_kind::pxie));
    QVERIFY(pxie);
    QCOMPARE(stack()->indexOf(pxie), 1);
    QCOMPARE(pxie->channels(), channels);
    QCOMPARE(pxie->lowest_frequency(), 1e-6);
    QCOMPARE(pxie->highest_frequency(), maximum_frequency);
    // Only TCP reports the Ethernet link, and never for the hub (type 11), which is created as on
    // the serial link.
    QCOMPARE(pxie->on_ethernet_link(), tcp && type != 11);
    // A QPointer is cleared when its object is destroyed, so the deferred deletion can be awaited.
    const QPointer<Lockin_Amplifier_PXIE> deleted = pxie;
    window->instrument_function_windows_delete_slot_set(connect_instrument_type(type));
    QTRY_VERIFY(!deleted);
    QVERIFY(!model_window_instance(model_window_kind::pxie));
}

// The launcher's switch delay, its rings' turns and the page slide follow the profile installed
// in initTestCase.
void tst_model_window_set::scaled_profile_times_launcher_and_page_slide()
{
    const window_timing scaled = timing_profile().scaled(0.05).windows;
    // At the 0.05 scale installed in initTestCase, the page slide lasts 25 ms.
    QCOMPARE(scaled.page_slide_ms, 25);
    create(2, false);

    // Creation starts the page slide: two animations in one parallel group, each with the scaled
    // duration.
    auto *slide = window->findChild<QParallelAnimationGroup *>();
    QVERIFY(slide);
    QCOMPARE(slide->state(), QAbstractAnimation::Running);
    QCOMPARE(slide->animationCount(), 2);
    for (int i = 0; i < slide->animationCount(); ++i)
        QCOMPARE(slide->animationAt(i)->duration(), scaled.page_slide_ms);
    QSignalSpy slid(slide, &QAbstractAnimation::finished);
    QVERIFY(slid.wait(10000));

    auto *launcher = window->findChild<Function_Menu *>();
    QVERIFY(launcher);
    auto *switch_timer = launcher->findChild<QTimer *>(QStringLiteral("switch_timer"));
    QVERIFY(switch_timer);
    QCOMPARE(switch_timer->interval(), scaled.launcher_switch_ms);
    // A launcher click starts the ring turns; each of the launcher's property animations must have
    // the scaled turn time.
    child<QPushButton>(*launcher, "PID_Function_pushButton")->click();
    const QList<QPropertyAnimation *> turns = launcher->findChildren<QPropertyAnimation *>();
    QVERIFY(!turns.isEmpty());
    for (const QPropertyAnimation *turn : turns)
        QCOMPARE(turn->duration(), scaled.ring_turn_ms);
    // The spy is made after the click; the mode is sent only when the switch timer fires, so the
    // wait still sees it.
    QSignalSpy switched(launcher, &Function_Menu::Send_Toggle_Interface_Mode);
    QVERIFY(switched.wait(10000));
    QCOMPARE(switched.first().first().value<control_interface_serialnum>(), function_pid);
}

void tst_model_window_set::program_factory_makes_the_frequency_analyser()
{
    model_window_arguments arguments;
    arguments.instrument_type = instrument_pxie;
    const std::unique_ptr<QWidget> window(
        console_window_factory().create_window(model_window_kind::frequency_analyser, nullptr, arguments));
    QVERIFY(qobject_cast<FrequencyAnalyser *>(window.get()));
    // For a PXIe instrument the frequency analyser hides its 60M sample-rate field.
    QVERIFY(window->findChild<QWidget *>("Sample_Rate_Value_60M")->isHidden());
}

// The QK6160's scope window: the display sink and set-up source the workers are given.
void tst_model_window_set::program_factory_makes_the_scope()
{
    const std::unique_ptr<QWidget> window(
        console_window_factory().create_window(model_window_kind::scope, nullptr, model_window_arguments()));
    QVERIFY(qobject_cast<scope *>(window.get()));
    QVERIFY(qobject_cast<scope_data_sink *>(window.get()));
    QVERIFY(dynamic_cast<function_setup_source *>(window.get()));
}

// The QK6160's spectrum window: a display sink, and no set-up source of its own.
void tst_model_window_set::program_factory_makes_the_spectrum_window()
{
    const std::unique_ptr<QWidget> window(
        console_window_factory().create_window(model_window_kind::fft, nullptr, model_window_arguments()));
    QVERIFY(qobject_cast<fft *>(window.get()));
    QVERIFY(qobject_cast<fft_data_sink *>(window.get()));
    // Unlike the scope, the spectrum window must not provide a set-up source.
    QVERIFY(!dynamic_cast<function_setup_source *>(window.get()));
}

void tst_model_window_set::program_factory_makes_the_sweeper_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("tcp");
    QTest::newRow("QK5140 serial") << 2 << false;
    QTest::newRow("QK5140D TCP") << 3 << true;
    QTest::newRow("QK6151 TCP") << 7 << true;
    QTest::newRow("QK6160 TCP") << 12 << true;
}

// The sweeper window gets the plan's type and flag, and is the display thread's sweeper sink.
void tst_model_window_set::program_factory_makes_the_sweeper()
{
    QFETCH(int, type);
    QFETCH(bool, tcp);
    // The sweeper is made from the plan's own arguments for this type and link, so the test
    // follows the plan rather than fixed values.
    const model_window_plan plan = window_plan(type, tcp);
    const auto entry = std::find_if(plan.windows.begin(), plan.windows.end(), [](const model_window_entry &e) {
        return e.kind == model_window_kind::sweeper;
    });
    QVERIFY(entry != plan.windows.end());
    const std::unique_ptr<QWidget> made(
        console_window_factory().create_window(model_window_kind::sweeper, nullptr, entry->arguments));
    auto *sweeper = qobject_cast<sweeper_window *>(made.get());
    QVERIFY(sweeper);
    QVERIFY(qobject_cast<sweeper_data_sink *>(made.get()));
    QCOMPARE(sweeper->connected_instrument_type(), type);
    // The bool flag is compared as the quint8 the window reports.
    QCOMPARE(sweeper->sweeper_flag(), quint8(entry->arguments.sweeper_flag));
}

void tst_model_window_set::program_factory_makes_the_pid_window_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("outputs");
    // Expected entry counts of the first input list and the second output list for each model.
    QTest::newRow("QK5230") << 1 << false << 5 << 2;
    QTest::newRow("QK5140 serial") << 2 << false << 18 << 2;
    QTest::newRow("QK6151 TCP") << 7 << true << 23 << 6;
}

// The PC-side PID window, wired with the set (no connection warning, which cleanup checks), holds
// its model's lists.
void tst_model_window_set::program_factory_makes_the_pid_window()
{
    QFETCH(int, type);
    QFETCH(bool, tcp);
    QFETCH(int, inputs);
    QFETCH(int, outputs);
    window->set_model_window_factory(std::make_unique<console_window_factory>());
    create(type, tcp);
    auto *pid = qobject_cast<PID_Control_Window *>(model_window_instance(model_window_kind::pid_control));
    QVERIFY(pid);
    QCOMPARE(pid->connected_instrument_type(), type);
    // The combo boxes are found by object name; their counts show which model's lists the window
    // loaded.
    QCOMPARE(pid->findChild<QComboBox *>("pid_inputsource_combox_channel_1_input")->count(), inputs);
    QCOMPARE(pid->findChild<QComboBox *>("select_combox_tab_channel_2_output")->count(), outputs);
    window->instrument_function_windows_delete_slot_set(connect_instrument_type(type));
    QTRY_COMPARE(stack()->count(), 2);
}

// Registered through the window set, a stopped sweeper leaves the communication thread's dwell
// state idle whatever its step time; deleting the set leaves it idle too.
void tst_model_window_set::sweeper_dwell_state_stays_idle_while_stopped()
{
    window->set_model_window_factory(std::make_unique<console_window_factory>());
    sweeper_dwell_state &state = communication()->sweeper_state();
    // The state is set to running with a 4321 ms dwell before creation, so the idle values below
    // must come from registering the sweeper.
    state.set_sweep_running(true);
    state.set_step_dwell_milliseconds(4321);
    create(2, false);
    auto *sweeper = qobject_cast<sweeper_window *>(model_window_instance(model_window_kind::sweeper));
    QVERIFY(sweeper);
    QVERIFY(!state.is_sweep_running());
    QCOMPARE(state.step_dwell_milliseconds(), sweeper_dwell_state::idle_dwell_ms);
    auto *step_time = sweeper->findChild<QLineEdit *>("sweeper_step_time_value_edit");
    // Entering a 10 ms step time on a stopped sweeper leaves the state idle.
    type_and_finish(step_time, "10");
    QVERIFY(!state.is_sweep_running());
    QCOMPARE(state.step_dwell_milliseconds(), sweeper_dwell_state::idle_dwell_ms);

    state.set_sweep_running(true);
    state.set_step_dwell_milliseconds(4321);
    const QPointer<sweeper_window> deleted = sweeper;
    // Deleting the set after the state was set to running again also leaves it idle.
    window->instrument_function_windows_delete_slot_set(instrument_qk5140);
    QTRY_VERIFY(!deleted);
    QVERIFY(!state.is_sweep_running());
    QCOMPARE(state.step_dwell_milliseconds(), sweeper_dwell_state::idle_dwell_ms);
}

void tst_model_window_set::program_factory_makes_the_instrument_pid_window_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<int>("inputs");
    QTest::newRow("PXIe serial") << 8 << false << 35;
    QTest::newRow("PXIe TCP") << 8 << true << 35;
    QTest::newRow("QK6160 TCP") << 12 << true << 24;
}

// The program's factory gives the instrument PID window with its type's lists; the set wires it
// without a connect warning (cleanup fails on one) and its deletion destroys it once and clears
// the pointer.
void tst_model_window_set::program_factory_makes_the_instrument_pid_window()
{
    QFETCH(int, type);
    QFETCH(bool, tcp);
    QFETCH(int, inputs);
    const model_window_plan plan = window_plan(type, tcp);
    const auto entry = std::find_if(plan.windows.begin(), plan.windows.end(), [](const model_window_entry &e) {
        return e.kind == model_window_kind::new_pid_control;
    });
    QVERIFY(entry != plan.windows.end());
    {
        const std::unique_ptr<QWidget> made(
            console_window_factory().create_window(model_window_kind::new_pid_control, nullptr, entry->arguments));
        auto *pid = qobject_cast<new_pid_control_window *>(made.get());
        QVERIFY(pid);
        QCOMPARE(pid->connected_instrument_type(), type);
        QCOMPARE(made->findChild<QComboBox *>("pid_input_source_combox_tab_2")->count(), inputs);
    }

    window->set_model_window_factory(std::make_unique<console_window_factory>());
    create(type, tcp);
    const QPointer<new_pid_control_window> pid =
        qobject_cast<new_pid_control_window *>(model_window_instance(model_window_kind::new_pid_control));
    QVERIFY(pid);
    // The global pointer must be this very window.
    QCOMPARE(new_pid_control_window_instance, static_cast<QWidget *>(pid.data()));
    QCOMPARE(pid->findChild<QComboBox *>("pid_input_source_combox")->count(), inputs);
    window->instrument_function_windows_delete_slot_set(connect_instrument_type(type));
    QTRY_VERIFY(!pid);
    // Deletion destroys the window and clears its global pointer.
    QVERIFY(!new_pid_control_window_instance);
}

QTEST_MAIN(tst_model_window_set)
#include "tst_model_window_set.moc"
