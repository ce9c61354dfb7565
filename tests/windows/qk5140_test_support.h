#pragma once

// Fixture pieces the QK5140 window tests share: resources, combo choices made as the operator
// makes them, widget look-up, the window's command spy, and the simulated instrument on TCP with
// a communication thread wired as the main window wires it.

#include "../link/link_test_support.h"

#include "communication.h"
#include "communication_process_thread.h"
#include "foundation_resources.h"
#include "lock_in_data_packet_manager.h"
#include "lockin_amplifier_qk5140.h"
#include "windows_resources.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QStringList>
#include <QtTest>

#include <climits>
#include <cstddef>
#include <memory>

inline void init_qk5140_test_resources()
{
    init_foundation_resources();
    init_windows_resources();
}

// A data store the window and the decoders find through the global pointer; the test clears the
// pointer before it lets the store go.
inline std::unique_ptr<lock_in_data_packet_manager> install_data_store()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    lock_in_data_packet_manager_instance = store.get();
    return store;
}

// Puts the box at `index` as the operator would, so its change signal fires even when the box
// already shows that index.
inline void choose(QComboBox *combo, int index)
{
    {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(-1);
    }
    combo->setCurrentIndex(index);
}

// The named child of `parent`; a missing one ends the test program.
template <typename T>
T *required_child(const QObject *parent, const QString &name)
{
    T *widget = parent->findChild<T *>(name);
    if (!widget)
        qFatal("no widget %s", qPrintable(name));
    return widget;
}

// Notes every command line the window sends.
inline std::unique_ptr<QSignalSpy> command_spy(lockin_amplifier_QK5140 *window)
{
    return std::make_unique<QSignalSpy>(window, &lockin_amplifier_QK5140::Send_Instrument_Command);
}

inline QString last_command(const QSignalSpy &commands)
{
    return commands.last().at(0).toString();
}

// Answers the window's last command with `answers` (one line per query).
inline void answer_last_command(lockin_amplifier_QK5140 &window, const QSignalSpy &commands, const QString &answers)
{
    QVERIFY(!commands.isEmpty());
    window.lcok_in_windows_object_update_slot_set(last_command(commands), answers);
}

// A simulated QK5140 on TCP, where the link's TCP connection goes.
inline std::unique_ptr<served_instrument> serve_qk5140_on_tcp()
{
    auto instrument = std::make_unique<served_instrument>("QK5140", sim_link::tcp);
    link_seams::set_tcp_port(instrument->tcp_port());
    return instrument;
}

enum class dialog_requests
{
    connect_only,
    connect_and_disconnect,
};

// Hands the dialog's requests to the communication thread.
inline void wire_dialog_to_thread(Device_Connect_Window &dialog, Communication_Process_Thread &thread,
                                  dialog_requests requests)
{
    QObject::connect(&dialog, &Device_Connect_Window::Send_Device_Connect, &thread,
                     &Communication_Process_Thread::device_connect_handle_activate);
    if (requests == dialog_requests::connect_and_disconnect)
        QObject::connect(&dialog, &Device_Connect_Window::Send_Device_Disconnect, &thread,
                         &Communication_Process_Thread::device_disconnect_handle_activate);
}

// The window's commands go out through the thread, and each reply comes back with its line.
inline void wire_window_to_thread(lockin_amplifier_QK5140 &window, Communication_Process_Thread &thread)
{
    QObject::connect(&window, &lockin_amplifier_QK5140::Send_Instrument_Command, &thread,
                     &Communication_Process_Thread::device_command_get_handle_activate);
    QObject::connect(&thread, &Communication_Process_Thread::Send_Command_Line_Reply, &window,
                     qOverload<QString, QString>(&lockin_amplifier_QK5140::lcok_in_windows_object_update_slot_set));
}

// Connects the dialog to the served instrument over TCP; true once the function widget is asked for.
inline bool connect_to_served_instrument(Device_Connect_Window &dialog)
{
    QSignalSpy created(&dialog, &Device_Connect_Window::Send_Creator_Function_Widget);
    dialog.connect_device_by_link_type("127.0.0.1", tcp_link);
    return created.wait(15000);
}

// Form checks: the built form's objects, item lists, texts and stacking.

namespace qk5140_form_detail {
inline QStringList *collected = nullptr;
inline QtMessageHandler previous_handler = nullptr;

inline void collect_by_name_warning(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.contains(QLatin1String("connectSlotsByName")))
        *collected << text;
    previous_handler(type, context, text);
}
} // namespace qk5140_form_detail

// Sets `ui` up on `window`; returns what the by-name connection step said meanwhile
// ("No matching signal for on_...").
template <typename Ui>
QStringList set_up_form(Ui &ui, QWidget &window)
{
    QStringList warnings;
    qk5140_form_detail::collected = &warnings;
    qk5140_form_detail::previous_handler = qInstallMessageHandler(qk5140_form_detail::collect_by_name_warning);
    ui.setupUi(&window);
    qInstallMessageHandler(qk5140_form_detail::previous_handler);
    qk5140_form_detail::collected = nullptr;
    return warnings;
}

// The nearest ancestor that the form names (the toolkit's own inner widgets skipped).
inline QString container_of(const QObject *object)
{
    for (QObject *p = object->parent(); p; p = p->parent()) {
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            return p->objectName();
    }
    return QString();
}

// The child of `holder` that shows at `point`, or null.
inline QWidget *direct_child_at(const QWidget *holder, const QPoint &point)
{
    QWidget *hit = holder->childAt(point);
    while (hit && hit->parentWidget() != holder)
        hit = hit->parentWidget();
    return hit;
}

struct form_object
{
    const char *name;
    const char *cls;
    const char *container;
};

// One row per object, tagged with its name.
template <std::size_t count>
void add_form_object_rows(const form_object (&objects)[count])
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("container");
    for (const form_object &o : objects)
        QTest::newRow(o.name) << QString(o.cls) << QString(o.container);
}

// The one object called `name` under `root` is a `cls` held by `container`.
inline void check_form_object(const QObject &root, const QString &name, const QString &cls, const QString &container)
{
    const QList<QObject *> found = root.findChildren<QObject *>(name);
    QCOMPARE(found.size(), 1);
    QCOMPARE(QString(found.first()->metaObject()->className()), cls);
    QCOMPARE(container_of(found.first()), container);
}

inline void add_combo_box_columns()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("initial");
}

// The box holds exactly `items`, as plain texts, accepts `maximum` and starts at `initial`.
inline void check_combo_box(const QComboBox *box, const QStringList &items, int maximum, int initial)
{
    QVERIFY(box);
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) {
        texts << box->itemText(i);
        QVERIFY(box->itemIcon(i).isNull());
        QVERIFY(!box->itemData(i).isValid());
    }
    QCOMPARE(texts, items);
    QCOMPARE(box->maxCount(), maximum);
    QCOMPARE(box->currentIndex(), initial);
}

inline void check_text(const QObject *object, const QString &text)
{
    QVERIFY(object);
    QCOMPARE(object->property("text").toString(), text);
}

// Item lists that several boxes of the form share.
inline const QStringList voltage_sensitivities = {
    "1nV",   "2nV",   "5nV",   "10nV",  "20nV",  "50nV",  "100nV", "200nV", "500nV", "1uV",
    "2uV",   "5uV",   "10uV",  "20uV",  "50uV",  "100uV", "200uV", "500uV", "1mV",   "2mV",
    "5mV",   "10mV",  "20mV",  "50mV",  "100mV", "200mV", "500mV", "1V"};
inline const QStringList current_sensitivities = {
    "1fA",   "2fA",   "5fA",   "10fA",  "20fA",  "50fA",  "100fA", "200fA", "500fA", "1pA",
    "2pA",   "5pA",   "10pA",  "20pA",  "50pA",  "100pA", "200pA", "500pA", "1nA",   "2nA",
    "5nA",   "10nA",  "20nA",  "50nA",  "100nA", "200nA", "500nA", "1uA"};
inline const QStringList time_constants = {"10us", "30us", "100us", "300us", "1ms",  "3ms",
                                           "10ms", "30ms", "100ms", "300ms", "1s",   "3s",
                                           "10s",  "30s",  "100s",  "300s",  "1000s", "3000s"};
inline const QStringList output_sources = {"R",    "X",    "Y",       "Xita", "R H1", "X H1",
                                           "Y H1", "Xita H1", "R H2", "X H2", "Y H2", "Xita H2",
                                           "Noise", "E1",  "E2",      "E3",   "E4"};
inline const QStringList offset_sources = {"R", "X", "Y", "R H1", "X H1", "Y H1", "R H2", "X H2", "Y H2", "Noise"};
inline const QStringList equation_operands = {"R",   "X",   "Y",    "Xita",    "Rh1", "Xh1", "Yh1",
                                              "Xita h1", "Rh2", "Xh2", "Yh2", "Xita h2", "Noise", "A1",
                                              "A2",  "A3",  "A4",   "Freq",    "C1",  "C2"};
inline const QStringList run_modes = {"Stop", "Single", "Loop"};

// The maximum of a box that sets none.
constexpr int no_maximum = INT_MAX;
