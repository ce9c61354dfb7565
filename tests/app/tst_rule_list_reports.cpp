// A list choice the instrument refuses is corrected from its reports, in every window whose status
// pass takes list settings: the operator picks an item, the command goes out, the instrument keeps
// its own value and goes on reporting it; within a few status passes every list of the setting
// shows the instrument's item again, and the correction sends nothing.

#include "reported_settings_feed.h"
#include "window_rule_support.h"

#include "app_resources.h"

#include <QComboBox>
#include <QSignalSpy>

namespace {

// Checks that a list choice the instrument refuses is put back from its reports: each row makes a
// window through the factory, feeds it reported settings frames until it shows what the instrument
// holds, then picks a different item on one list. The window's command signal must fire for that
// choice, and further reports must bring every listed combo box back to the reported index without
// any new command. Rows are built per model by small helper lambdas into one static list, which
// the QtTest data slot and the run slot both read.
struct refused_choice
{
    model_window_kind kind;
    // Used both to make the window and to choose what the reported settings feed reports.
    int instrument_type;
    // The window's command signal, as SIGNAL() writes it.
    const char *command_signal;
    // The list the operator uses, the item picked, and every list of the setting.
    QString touched;
    int chosen;
    QStringList lists;
};

// Builds the failure text, one "name=index" per list, for example "Reserve_ComboBox=2,
// Reserve_Combox_Tab=0", and "(none)" where the window has no list of that name.
QString shown_items(const QWidget &window, const QStringList &lists)
{
    QStringList shown;
    for (const QString &name : lists) {
        const auto *list = window.findChild<const QComboBox *>(name);
        shown << name + '=' + (list ? QString::number(list->currentIndex()) : QStringLiteral("(none)"));
    }
    return shown.join(", ");
}

void check_refused_choice(const refused_choice &c)
{
    std::unique_ptr<QWidget> window = factory_window(c.kind, c.instrument_type);
    QVERIFY(window);
    auto *sink = dynamic_cast<lock_in_data_sink *>(window.get());
    QVERIFY(sink);
    reported_settings_feed instrument(c.instrument_type);
    // Ten status passes and more: the window shows what the instrument reports.
    instrument.feed_frames(*sink, 24);
    auto *touched = window->findChild<QComboBox *>(c.touched);
    QVERIFY2(touched, qPrintable(c.touched));
    // The settled index is what the instrument reports; the check below needs it to be valid,
    // different from the choice and the choice in range, or the pick would not be a change and no
    // command would go out.
    const int kept = touched->currentIndex();
    QVERIFY(kept >= 0 && kept != c.chosen && c.chosen < touched->count());

    // The spy is set up before the change so the command sent from setCurrentIndex is counted;
    // clearing it afterwards leaves the later count to measure only what the correction sends.
    QSignalSpy commands(window.get(), c.command_signal);
    touched->setCurrentIndex(c.chosen);
    QVERIFY2(!commands.isEmpty(), "the choice goes out");
    commands.clear();

    // A missing list fails the row rather than being skipped, so a misspelled name in a row cannot
    // pass silently.
    const auto all_show_kept = [&] {
        for (const QString &name : c.lists) {
            const auto *list = window->findChild<const QComboBox *>(name);
            if (!list || list->currentIndex() != kept)
                return false;
        }
        return true;
    };
    // feed_until reports whether the lists came back; on failure the message names the kept index
    // and what every list shows.
    QVERIFY2(instrument.feed_until(*sink, all_show_kept),
             qPrintable(QStringLiteral("item %1 reported, the lists show: ").arg(kept) + shown_items(*window, c.lists)));
    // Twelve more frames after the correction show that the lists stay on the reported item
    // instead of flipping back to the choice.
    instrument.feed_frames(*sink, 12);
    QVERIFY2(all_show_kept(), qPrintable(shown_items(*window, c.lists)));
    // Taking a report into a list must not echo a command to the instrument.
    QCOMPARE(commands.count(), 0);
}

void add(rule_cases &rows, const QString &name, const refused_choice &c)
{
    // The case is captured by value because the row runs after the adding function and its
    // temporaries are gone.
    rows.push_back({name, [c] { check_refused_choice(c); }});
}

// The QK5140D's lists of both channels, each with every list that shows its setting.
void add_qk5140d_rows(rule_cases &rows)
{
    // Fixes the model, the instrument type and the signal's spelling; the QK5140D and 60M windows
    // use Send_Instrument_Command, the QK6160 and QK6120 ones send_instrument_command.
    const auto row = [&rows](const QString &name, const QString &touched, int chosen, const QStringList &lists) {
        add(rows, "QK5140D: " + name,
            {model_window_kind::qk5140d, instrument_qk5140d, SIGNAL(Send_Instrument_Command(QString)), touched,
             chosen, lists});
    };
    // Touching the diagram's sensitivity list must correct all four lists given, those named for
    // channel A included.
    row("sensitivity 1V on the diagram", "Sensitivity_ComboBox", 27,
        {"Sensitivity_ComboBox", "Sensitivity_Combox_Tab", "Sensitivity_A_ComboBox", "Sensitivity_A_Combox_Tab"});
    row("current input on the diagram", "InputMode_ComboBox", 1, {"InputMode_ComboBox"});
    row("grounding on B's tool page", "Grounding_ComBox_Tab_B", 0, {"Grounding_ComBox_Tab_B"});
    row("coupling of B", "Coupling_Combox_Tab_B", 1, {"Coupling_ComboBox_B", "Coupling_Combox_Tab_B"});
    row("reserve", "Reserve_ComboBox", 2, {"Reserve_ComboBox", "Reserve_Combox_Tab"});
    row("notch of B", "Notch_Combox_Tab_B", 3, {"Notch_ComboBox_B", "Notch_Combox_Tab_B"});
    row("filter slope", "Filter_Combox_Tab", 3, {"Filter_ComboBox", "Filter_Combox_Tab"});
    row("reference source", "ReferenceSource_Combox", 1, {"ReferenceSource_Combox", "ReferenceSource_Combox_Tab"});
    row("trigger of B", "TriggerMode_Combox_Tab_B", 2, {"TriggerMode_Combox_B", "TriggerMode_Combox_Tab_B"});
    row("sweep type", "Sweep_Type_Combox_SubWidget", 1, {"Sweep_Type_Combox_SubWidget", "Sweep_Type_Combox_Tab"});
    row("sweep run mode of B", "SweepRunMode_Combox_Tab_B", 2,
        {"SweepRunMode_Combox_SubWidget_B", "SweepRunMode_Combox_Tab_B"});
    row("sine-out type", "SweepSineout_Type_Combox_Tab", 2, {"SweepSineout_Type_Combox_Tab", "SineoutMode_Combox"});
    row("sine-out run mode", "SweepSineoutRunMode_Combox_SubWidget", 1,
        {"SweepSineoutRunMode_Combox_SubWidget", "SweepSineoutRunMode_Combox_Tab"});
    row("output source", "Output_Source_Combox_Tab_B", 5,
        {"Output_Source_Combox_SubWidget", "Output_Source_Combox_SubWidget_B", "Output_Source_Combox_Tab",
         "Output_Source_Combox_Tab_B"});
    row("output speed", "output_speed_combox_subwidget", 1,
        {"output_speed_combox_subwidget", "output_speed_combox_tab", "output_speed_combox_subwidget_b",
         "output_speed_combox_tab_b"});
    row("operand of B", "Equation_Unit2_Combox_Tab_B", 7,
        {"Equation_Unit2_Combox_SubWidget_B", "Equation_Unit2_Combox_Tab_B"});
}

void add_lockin_60m_rows(rule_cases &rows)
{
    const auto row = [&rows](const QString &name, const QString &touched, int chosen, const QStringList &lists) {
        add(rows, "60M: " + name,
            {model_window_kind::lockin_60m, instrument_qk6151, SIGNAL(Send_Instrument_Command(QString)), touched,
             chosen, lists});
    };
    row("gain", "Gain_Combox_Tab", 4, {"Gain_ComboBox", "Gain_Combox_Tab"});
    row("sweep type", "Sweep_Type_Combox_SubWidget", 1, {"Sweep_Type_Combox_SubWidget", "Sweep_Type_Combox_Tab"});
    row("output source", "Output_Source_Combox_SubWidget", 5,
        {"Output_Source_Combox_SubWidget", "Output_Source_Combox_Tab"});
}

void add_qk6160_rows(rule_cases &rows)
{
    const auto row = [&rows](const QString &name, const QString &touched, int chosen, const QStringList &lists) {
        add(rows, "QK6160: " + name,
            {model_window_kind::qk6160, instrument_qk6160, SIGNAL(send_instrument_command(QString)), touched, chosen,
             lists});
    };
    row("coupling", "coupling_combobox_a", 1, {"coupling_combobox_a", "coupling_combox_tab_a"});
    row("filter slope", "filter_combox_tab_a", 3, {"filter_combobox_a", "filter_combox_tab_a"});
    row("output source", "ch_out_source_combox_sub_widget_a", 5,
        {"ch_out_source_combox_sub_widget_a", "ch_out_source_combox_tab_a"});
}

void add_qk6120_rows(rule_cases &rows)
{
    // This helper also takes the instrument type, so QK6120 and QK6121 rows share one window kind.
    const auto row = [&rows](const QString &name, int type, const QString &touched, int chosen,
                             const QStringList &lists) {
        add(rows, name,
            {model_window_kind::qk6120, type, SIGNAL(send_instrument_command(QString)), touched, chosen, lists});
    };
    row("QK6120: coupling", instrument_qk6120, "coupling_combox_tab_a", 1,
        {"coupling_combobox_a", "coupling_combox_tab_a"});
    row("QK6121: filter slope", instrument_qk6121, "filter_combobox_a", 5, {"filter_combobox_a", "filter_combox_tab_a"});
    row("QK6120: output source", instrument_qk6120, "ch_out_source_combox_sub_widget_a", 5,
        {"ch_out_source_combox_sub_widget_a", "ch_out_source_combobox_tab_a"});
}

} // namespace

class tst_rule_list_reports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { init_layer_resources(); }
    // Following the QtTest naming, the _data slot adds one row per case and the slot without the
    // suffix runs the current row.
    void a_refused_list_choice_is_corrected_from_the_report_data() { add_rule_rows(rows()); }
    void a_refused_list_choice_is_corrected_from_the_report() { run_rule_row(rows()); }

private:
    static const rule_cases &rows()
    {
        // Built once on first use; both slots get the same list, so row names and the functions
        // they run stay paired.
        static const rule_cases all = [] {
            rule_cases r;
            add_qk5140d_rows(r);
            add_lockin_60m_rows(r);
            add_qk6160_rows(r);
            add_qk6120_rows(r);
            return r;
        }();
        return all;
    }
};

QTEST_MAIN(tst_rule_list_reports)
#include "tst_rule_list_reports.moc"
