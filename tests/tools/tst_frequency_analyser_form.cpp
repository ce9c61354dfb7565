// The frequency analyser's form: its misspelt and paired objects, item lists and initial
// indexes, the by-name wiring of its slots, and how the assembled window looks.
//
// The screenshot goes to $KELVARA_TEST_OUTPUT_DIR, or to the working directory.

#include "frequency_analyser_test_support.h"
#include "ui_FrequencyAnalyser.h"
#include "frequency_analyser_form.h"
#include "kelvara_chart.h"
#include "text_fit_check.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>

namespace {

// Stands in for the window: one slot per by-name connection of the form, each recording the
// object it came from.
class slot_recorder : public QWidget
{
    Q_OBJECT

public:
    // Holds the name of each slot that ran, in firing order. Building the form must leave it
    // empty, and firing one object's signal must leave exactly that object's name.
    QStringList calls;

private slots:
    // Each slot name follows Qt's on_<objectName>_<signal> pattern for connections by name. A
    // renamed form object with no matching slot shows up as a warning or as a missing entry in
    // calls.
    void on_Trigger_Button_clicked() { calls << "Trigger_Button"; }
    void on_Cursor_Button_clicked() { calls << "Cursor_Button"; }
    void on_Advanced_Button_clicked() { calls << "Advanced_Button"; }
    // The int from currentIndexChanged(int) is ignored; only the fact that the slot ran is
    // recorded.
    void on_Cursor_Type_Value_currentIndexChanged(int) { calls << "Cursor_Type_Value"; }
    void on_Cursor_Line_Value_currentIndexChanged(int) { calls << "Cursor_Line_Value"; }
    void on_Vertical_Button_clicked() { calls << "Vertical_Button"; }
    void on_Horizontal_Button_clicked() { calls << "Horizontal_Button"; }
    void on_Auto_Button_clicked() { calls << "Auto_Button"; }
    void on_FFT_Window_Value_currentIndexChanged(int) { calls << "FFT_Window_Value"; }
    void on_Run_Button_clicked() { calls << "Run_Button"; }
    // Each box of a paired 60M/pxie set has its own slot, so a test can tell which box of the pair
    // fired.
    void on_Sample_Rate_Value_60M_currentIndexChanged(int) { calls << "Sample_Rate_Value_60M"; }
    void on_Sample_Rate_Value_pxie_currentIndexChanged(int) { calls << "Sample_Rate_Value_pxie"; }
    void on_Sample_Length_Value_Combox_60m_currentIndexChanged(int) { calls << "Sample_Length_Value_Combox_60m"; }
    void on_Sample_Length_Value_Combox_pxie_currentIndexChanged(int) { calls << "Sample_Length_Value_Combox_pxie"; }
};

using built_form = form_on_window<Ui_FrequencyAnalyser, slot_recorder>;

// The misspelt objects, the pairs that share one place, and the widgets the window works with.
const form_object form_objects[] = {
    {"Chart", "kelvara_chart", "FrequencyAnalyser"},
    {"ToolBar_widget", "QWidget", "FrequencyAnalyser"},
    {"Tips_Widget", "QWidget", "Chart"},
    {"Chart_Range_Ovld_State_label", "QLabel", "Tips_Widget"},
    {"Zoom_Widget", "QWidget", "Chart"},
    {"Vertical_Button", "QPushButton", "Zoom_Widget"},
    {"Horizontal_Button", "QPushButton", "Zoom_Widget"},
    {"Auto_Button", "QPushButton", "Zoom_Widget"},
    {"Zoom_Widget_2", "QWidget", "Chart"},
    {"Run_Button", "QPushButton", "Zoom_Widget_2"},
    {"widget", "QWidget", "ToolBar_widget"},
    {"Trigger_Button", "QPushButton", "ToolBar_widget"},
    {"Separator_1", "QFrame", "ToolBar_widget"},
    {"Cursor_Button", "QPushButton", "ToolBar_widget"},
    {"Separator_2", "QFrame", "ToolBar_widget"},
    {"Advanced_Button", "QPushButton", "ToolBar_widget"},
    {"ToolWidget_Outside", "QWidget", "ToolBar_widget"},
    {"Separate_widget", "QWidget", "ToolWidget_Outside"},
    {"ToolWidget", "QTabWidget", "ToolWidget_Outside"},
    {"Trigger_tab", "QWidget", "ToolWidget"},
    {"IntputSignal_Segarator_Sign", "QLabel", "Trigger_tab"},
    {"SamleConfigure_Separator_Sign", "QLabel", "Trigger_tab"},
    {"SamleConfigure_Separator_Line", "QFrame", "Trigger_tab"},
    {"Sample_Rate_label", "QLabel", "Trigger_tab"},
    {"Sample_Rate_Value_60M", "QComboBox", "Trigger_tab"},
    {"Sample_Rate_Value_pxie", "QComboBox", "Trigger_tab"},
    {"Sample_Length_label", "QLabel", "Trigger_tab"},
    {"Sample_Length_Value_Combox_60m", "QComboBox", "Trigger_tab"},
    {"Sample_Length_Value_Combox_pxie", "QComboBox", "Trigger_tab"},
    {"Cursor_tab", "QWidget", "ToolWidget"},
    {"Cursor_Segarator_Sign", "QLabel", "Cursor_tab"},
    {"Cursor_Segarator_label", "QLabel", "Cursor_tab"},
    {"Cursor_Segarator_line", "QFrame", "Cursor_tab"},
    {"Cursor_Type_label", "QLabel", "Cursor_tab"},
    {"Cursor_Type_Value", "QComboBox", "Cursor_tab"},
    {"Cursor_Line_label", "QLabel", "Cursor_tab"},
    {"Cursor_Line_Value", "QComboBox", "Cursor_tab"},
    {"Advabced_tab", "QWidget", "ToolWidget"},
    {"Advanced_Segarator_Sign", "QLabel", "Advabced_tab"},
    {"Advanced_Segarator_label", "QLabel", "Advabced_tab"},
    {"Advanced_Segarator_line", "QFrame", "Advabced_tab"},
    {"FFT_Window_label", "QLabel", "Advabced_tab"},
    {"FFT_Window_Value", "QComboBox", "Advabced_tab"},
};

} // namespace

// Each test builds its own form or window, so no state passes between rows. Each _data function
// supplies the rows of the test of the same name without the suffix.
class tst_frequency_analyser_form : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any other test in this class.
    void initTestCase();

    void objects_data();
    void objects();
    void window_and_pages();
    void paired_boxes_share_their_place();
    void combo_boxes_data();
    void combo_boxes();

    void building_runs_no_slot();
    void slots_connected_by_name_data();
    void slots_connected_by_name();
    void window_binds_every_slot();

    void texts_fit_data();
    void texts_fit();
    void screenshot();
};

void tst_frequency_analyser_form::initTestCase()
{
    init_frequency_analyser_test_resources();
}

void tst_frequency_analyser_form::objects_data()
{
    // Each row is tagged with an object name, which objects() reads back through currentDataTag.
    // The row also carries the class and container columns that objects() fetches.
    add_form_object_rows(form_objects);
}

void tst_frequency_analyser_form::objects()
{
    QFETCH(QString, cls);
    QFETCH(QString, container);
    // A fresh form is built for every row, so one row's checks cannot disturb another's.
    const built_form built;
    check_form_object(built.window, QTest::currentDataTag(), cls, container);
}

void tst_frequency_analyser_form::window_and_pages()
{
    const built_form built;
    QCOMPARE(built.window.objectName(), QString("FrequencyAnalyser"));
    QCOMPARE(built.window.size(), QSize(1350, 730));
    QCOMPARE(built.window.windowTitle(), QString("Form"));
    // Three pages, for trigger, cursor and advanced; the form opens on the first.
    QCOMPARE(built.ui.ToolWidget->count(), 3);
    QCOMPARE(built.ui.ToolWidget->currentIndex(), 0);
    // The toolbar's minimum height of 730 equals the window's height, so the toolbar spans the
    // whole window.
    QCOMPARE(built.ui.ToolBar_widget->minimumSize(), QSize(240, 730));
    QCOMPARE(built.ui.Chart_Range_Ovld_State_label->text(), QString("Range Overload"));
    // The button is not checkable, so a click never leaves a checked state on the button itself.
    QVERIFY(!built.ui.Run_Button->isCheckable());
}

void tst_frequency_analyser_form::paired_boxes_share_their_place()
{
    const built_form built;
    // The rectangles are compared whole, so position and size must both match exactly.
    QCOMPARE(built.ui.Sample_Rate_Value_pxie->geometry(), built.ui.Sample_Rate_Value_60M->geometry());
    QCOMPARE(built.ui.Sample_Length_Value_Combox_pxie->geometry(),
             built.ui.Sample_Length_Value_Combox_60m->geometry());
}

void tst_frequency_analyser_form::combo_boxes_data()
{
    // items lists the entries in order, visible is maxVisibleItems, and initial is the current
    // index right after building.
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("visible");
    QTest::addColumn<int>("initial");
    // Nineteen rates, each half the one before: 250 MHz / 2^18 gives 953.67 Hz at the end. Index 1
    // selects "125 MHz", and visible 19 shows the whole list at once.
    QTest::newRow("Sample_Rate_Value_60M")
        << QStringList{"250 MHz",    "125 MHz",    "62.5 MHz",   "31.25 MHz",  "15.63 MHz", "7.81 MHz", "3.91 MHz",
                       "1.95 MHz",   "976.56 KHz", "488.28 KHz", "244.14 KHz", "122.07 KHz", "61.04 KHz", "30.52 KHz",
                       "15.26 KHz",  "7.63 KHz",   "3.81 KHz",   "1.91 KHz",   "953.67 Hz"}
        << 19 << 1;
    // The same halving from 4 MHz down to 4 MHz / 2^18 = 15.26 Hz. Index 1 is "2 MHz".
    QTest::newRow("Sample_Rate_Value_pxie")
        << QStringList{"4 MHz",     "2 MHz",     "1 MHz",     "500 KHz",   "250 KHz",   "125 KHz",   "62.5 KHz",
                       "31.25 KHz", "15.63 KHz", "7.81 KHz",  "3.91 KHz",  "1.95 KHz",  "976.56 Hz", "488.28 Hz",
                       "244.14 Hz", "122.07 Hz", "61.04 Hz",  "30.52 Hz",  "15.26 Hz"}
        << 19 << 1;
    // Index 3 of the 60m list and index 1 of the pxie list are both "4096", so either model starts
    // at 4096 points.
    QTest::newRow("Sample_Length_Value_Combox_60m") << QStringList{"32768", "16384", "8192", "4096"} << 4 << 3;
    QTest::newRow("Sample_Length_Value_Combox_pxie") << QStringList{"8192", "4096"} << 2 << 1;
    // Index 1 is "Hanning". For this box and the two cursor boxes, visible is 10, more than their
    // four or two items.
    QTest::newRow("FFT_Window_Value") << QStringList{"Rectangular", "Hanning", "Blackman", "Hamming"} << 10 << 1;
    QTest::newRow("Cursor_Type_Value") << QStringList{"Off", "Voltage", "Frequency", "Both"} << 10 << 0;
    QTest::newRow("Cursor_Line_Value") << QStringList{"Single", "Both"} << 10 << 0;
}

void tst_frequency_analyser_form::combo_boxes()
{
    QFETCH(QStringList, items);
    QFETCH(int, visible);
    QFETCH(int, initial);
    const built_form built;
    // The row tag doubles as the object name of the box under test.
    const auto *box = built.window.findChild<QComboBox *>(QTest::currentDataTag());
    check_combo_box(box, items, no_maximum, initial);
    QCOMPARE(box->maxVisibleItems(), visible);
}

// The initial indexes are set before the slots are connected, so building the form runs no slot;
// every slot name finds its signal.
void tst_frequency_analyser_form::building_runs_no_slot()
{
    const built_form built;
    // On failure, the collected warnings are printed one per line.
    QVERIFY2(built.by_name_warnings.isEmpty(), qPrintable(built.by_name_warnings.join('\n')));
    QVERIFY(built.window.calls.isEmpty());
}

void tst_frequency_analyser_form::slots_connected_by_name_data()
{
    // QTest needs a column before it takes rows. The only datum that matters is the row tag, which
    // is the object name.
    QTest::addColumn<int>("unused");
    // This list must match the recorder's fourteen slots one for one.
    for (const char *name : {"Trigger_Button", "Cursor_Button", "Advanced_Button", "Cursor_Type_Value",
                             "Cursor_Line_Value", "Vertical_Button", "Horizontal_Button", "Auto_Button",
                             "FFT_Window_Value", "Run_Button", "Sample_Rate_Value_60M", "Sample_Rate_Value_pxie",
                             "Sample_Length_Value_Combox_60m", "Sample_Length_Value_Combox_pxie"})
        QTest::newRow(name) << 0;
}

void tst_frequency_analyser_form::slots_connected_by_name()
{
    // Not const, because firing a signal appends to the recorder's calls.
    built_form built;
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    send_by_name_signal(built.window.findChild<QObject *>(name));
    // Exactly one entry, equal to the name, shows that one slot ran once for that object; an extra
    // connection or a crossed name would add or change an entry.
    QCOMPARE(built.window.calls, QStringList{name});
}

// The window itself declares a slot for every by-name connection its form makes.
void tst_frequency_analyser_form::window_binds_every_slot()
{
    // Static because only a capture-less lambda converts to the QtMessageHandler function pointer.
    // It is cleared first because the static keeps its contents if the test runs again.
    static QStringList unmatched;
    unmatched.clear();
    // While this handler is installed, every message is swallowed and only the connection-by-name
    // warnings are kept. The previous handler is returned so it can be put back.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) {
            // Qt's connectSlotsByName warns with this text for an on_ slot whose object or signal
            // it cannot find.
            if (text.contains(QLatin1String("No matching signal")))
                unmatched << text;
        });
    { FrequencyAnalyser window(nullptr, instrument_qk6151); }
    // The old handler is restored before verifying, so a failure prints normally.
    qInstallMessageHandler(previous);
    QVERIFY2(unmatched.isEmpty(), qPrintable(unmatched.join('\n')));
}

void tst_frequency_analyser_form::texts_fit_data()
{
    QTest::addColumn<int>("type");
    // The enum is stored as int to fit the column and passed on to shown_frequency_analyser
    // unchanged.
    QTest::newRow("QK6151") << int(instrument_qk6151);
    QTest::newRow("PXIe") << int(instrument_pxie);
}

// With the console's fonts every text of the assembled window fits, on every page.
void tst_frequency_analyser_form::texts_fit()
{
    QFETCH(int, type);
    const console_look look;
    const auto window = shown_frequency_analyser(type);
    check_design_font_in_use(*window);
    check_texts_fit(*window);
    // The trigger page is checked first as the starting page; each click moves to another page,
    // whose texts are then checked.
    for (const char *page : {"Cursor_Button", "Advanced_Button"}) {
        window->findChild<QPushButton *>(page)->click();
        check_texts_fit(*window);
    }
}

// The picture shows the window with its chart: a spectrum drawn in the trace colour over the
// plot's grid, the plot's left edge in the background's blue.
void tst_frequency_analyser_form::screenshot()
{
    const console_look look;
    const auto window = shown_frequency_analyser(instrument_qk6151);
    // There are two tones, 256 and 1500 cycles per 4096 samples, at amplitudes 0.5 and 0.1, so the
    // spectrum shows two peaks.
    QVector<double> sine(4096);
    for (int i = 0; i < sine.size(); ++i)
        sine[i] = 0.5 * std::sin(2 * M_PI * 256 * i / 4096.0) + 0.1 * std::sin(2 * M_PI * 1500 * i / 4096.0);
    window->display_spectrum_data(sine);
    QCustomPlot *chart = window->findChild<QCustomPlot *>("Chart");
    // A block of 4096 samples is drawn as 2048 points, half the block.
    QCOMPARE(chart->graph(0)->data()->size(), 2048);
    // The chart is replotted before saving so the picture holds the new trace.
    chart->replot();
    save_screenshot(*window, QStringLiteral("frequency_analyser.png"));

    const QImage picture(screenshot_path(QStringLiteral("frequency_analyser.png")));
    QCOMPARE(picture.size(), window->size());
    // The axis rect is in the chart's coordinates. Shifting it by the chart's offset in the window
    // gives picture coordinates, because the picture is exactly the window's size.
    const QRect plot = chart->axisRect()->rect().translated(chart->mapTo(window.get(), QPoint()));
    // Each colour channel must lie within the tolerance on its own.
    const auto near = [](const QColor &seen, const QColor &expected, int tolerance) {
        return qAbs(seen.red() - expected.red()) <= tolerance && qAbs(seen.green() - expected.green()) <= tolerance
               && qAbs(seen.blue() - expected.blue()) <= tolerance;
    };
    int trace = 0;
    int grid = 0;
    for (int y = plot.top(); y <= plot.bottom(); ++y) {
        // Right of the background's fade from blue to white.
        for (int x = plot.left() + 90; x <= plot.right(); ++x) {
            const QColor seen = picture.pixelColor(x, y);
            // The trace colour gets a wide tolerance of 24, for anti-aliased edges; the grid's
            // light grey gets a tight tolerance of 8.
            trace += near(seen, QColor(79, 104, 211), 24) ? 1 : 0;
            grid += near(seen, QColor(200, 200, 200), 8) ? 1 : 0;
        }
    }
    // More trace pixels than half the plot's height shows that a trace was drawn.
    QVERIFY2(trace > plot.height() / 2, qPrintable(QString::number(trace)));
    // More grid pixels than the plot's width shows at least one full grid line's worth.
    QVERIFY2(grid > plot.width(), qPrintable(QString::number(grid)));
    // One pixel inside the left edge, at mid-height: blue exceeding red by more than 40 shows the
    // background's blue rather than white.
    const QColor edge = picture.pixelColor(plot.left() + 1, plot.center().y());
    QVERIFY2(edge.blue() > edge.red() + 40, qPrintable(edge.name()));
}

// QTEST_MAIN supplies main(), which creates the application object and runs every private slot of
// the class in declaration order.
QTEST_MAIN(tst_frequency_analyser_form)
#include "tst_frequency_analyser_form.moc"
