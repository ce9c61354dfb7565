// An answer to a list choice's read-back that carries no item the window can read sets the list
// back to the item the instrument confirmed last, in every window that has the rule: the list
// never keeps a choice that the chart, the file and the set-up line do not.

#include "window_rule_support.h"

#include "app_resources.h"
#include "form_checks.h"
#include "instrument_types.h"
#include "window_commands.h"

#include <QComboBox>

namespace {

// `list` of the window of `kind` that the console makes for `type`: the operator picks `item`,
// and the window's query of it is answered with `answer`.
rule_case unreadable_answer(const QString &name, model_window_kind kind, int type, bool tcp, const char *list,
                            int item, const QString &answer)
{
    return {name, [=] {
                const std::unique_ptr<QWidget> window = factory_window(kind, type, tcp);
                QVERIFY(window);
                const QByteArray command_signal = QByteArray("2") + model_window_command_signal(kind);
                QSignalSpy commands(window.get(), command_signal.constData());
                QVERIFY(commands.isValid());
                auto *box = window->findChild<QComboBox *>(QLatin1String(list));
                QVERIFY(box);
                const int confirmed = box->currentIndex();
                QVERIFY(confirmed != item);
                choose(box, item);
                QCOMPARE(commands.count(), 1);
                QVERIFY(QMetaObject::invokeMethod(window.get(), "lcok_in_windows_object_update_slot_set",
                                                  Qt::DirectConnection, Q_ARG(QString, last_command(commands)),
                                                  Q_ARG(QString, answer)));
                QCOMPARE(box->currentIndex(), confirmed);
                QCOMPARE(commands.count(), 1);
            }};
}

} // namespace

class tst_rule_unreadable_list_answers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { init_layer_resources(); }
    void an_unreadable_answer_sets_the_list_back_data() { add_rule_rows(rows()); }
    void an_unreadable_answer_sets_the_list_back() { run_rule_row(rows()); }

private:
    static const rule_cases &rows()
    {
        using kind = model_window_kind;
        static const rule_cases all{
            unreadable_answer("QK7210: a blade answer of letters", kind::chopper_qk7210, instrument_qk7210, false,
                              "BladeType_Combox_Tab", 5, "BLAD=abc\r"),
            unreadable_answer("QK7210: an empty blade answer", kind::chopper_qk7210, instrument_qk7210, false,
                              "BladeType_Combox_Tab", 5, "BLAD=\r"),
            unreadable_answer("QK7210: a blade answer of another setting", kind::chopper_qk7210, instrument_qk7210,
                              false, "BladeType_Combox_Tab", 5, "FREQ=120.000\r"),
            unreadable_answer("PXIe: a filter slope answer of letters", kind::pxie, instrument_pxie, true,
                              "Filter_ComboBox", 3, "abc\r"),
            unreadable_answer("PXIe: an empty filter slope answer", kind::pxie, instrument_pxie, true,
                              "Filter_ComboBox", 3, "\r"),
        };
        return all;
    }
};

QTEST_MAIN(tst_rule_unreadable_list_answers)
#include "tst_rule_unreadable_list_answers.moc"
