// The measurement chooser: its fixed frame, the collapsed tree, and what a double-click, a
// single click, Escape and the close button emit.

#include "form_checks.h"
#include "text_fit_check.h"

#include "foundation_resources.h"
#include "measurement_window.h"
#include "storage_resources.h"
#include "tools_resources.h"
#include "ui_Measurement_Window.h"

#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

// Tests the Measurement_Window chooser: its fixed size, flags and labels, the two-level tree of
// groups and measurement kinds, and when Send_Measurement_Mode is emitted. Tests that close the
// chooser build it on the heap and watch it through a QPointer, because WA_DeleteOnClose deletes
// it; the others use instances on the stack that are never closed. item finds a row by its exact
// text anywhere in the tree, and the data functions give each kind the mode number expected in the
// signal, or -1 for a group row.
class tst_measurement_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void frame();
    void tree_starts_collapsed();
    void double_click_data();
    void double_click();
    void closing_emits_nothing_data();
    void closing_emits_nothing();
    void texts_fit();

private:
    static QModelIndex item(const Measurement_Window &chooser, const QString &text);
};

void tst_measurement_window::initTestCase()
{
    // Registered so that QSignalSpy can store the enum argument and value<measurement_mode_enum>()
    // can read it back.
    qRegisterMetaType<measurement_mode_enum>("measurement_mode_enum");
    init_foundation_resources();
    init_storage_resources();
    init_tools_resources();
}

QModelIndex tst_measurement_window::item(const Measurement_Window &chooser, const QString &text)
{
    // The search starts at the first top-level row, and MatchRecursive extends it to the children;
    // hits is 1, so only the first match is kept.
    const QModelIndexList found = chooser.item_model->match(chooser.item_model->index(0, 0), Qt::DisplayRole, text,
                                                            1, Qt::MatchExactly | Qt::MatchRecursive);
    // value(0) gives an invalid index when nothing matched, which double_click catches with
    // isValid.
    return found.value(0);
}

void tst_measurement_window::frame()
{
    Measurement_Window chooser(nullptr);
    QCOMPARE(chooser.windowTitle(), QString("New Measurement"));
    // Equal minimum and maximum sizes fix the chooser at 270 x 510.
    QCOMPARE(chooser.minimumSize(), QSize(270, 510));
    QCOMPARE(chooser.maximumSize(), QSize(270, 510));
    QVERIFY(!(chooser.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(chooser.windowModality(), Qt::ApplicationModal);
    QVERIFY(chooser.testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!chooser.windowIcon().isNull());
    QCOMPARE(chooser.ui->label->text(), QString("Measure Selection:"));
    QCOMPARE(chooser.ui->treeView->geometry(), QRect(10, 30, 250, 471));
    QCOMPARE(chooser.ui->treeView->iconSize(), QSize(40, 40));
    QVERIFY(chooser.ui->treeView->isHeaderHidden());
    // Only the row height in the style sheet is checked, not the whole sheet.
    QVERIFY(chooser.ui->treeView->styleSheet().contains("height:50px;"));
}

// Two groups, nine kinds, each kind with its picture; nothing expanded.
void tst_measurement_window::tree_starts_collapsed()
{
    Measurement_Window chooser(nullptr);
    QStandardItemModel *model = chooser.item_model;
    // Two top-level rows, the groups; the kinds are their children.
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->item(0)->text(), QString("Time"));
    QCOMPARE(model->item(1)->text(), QString("Voltage"));
    QStringList kinds;
    for (int group = 0; group < 2; ++group) {
        // Checked on a chooser that was never shown, so the starting state comes from construction
        // alone.
        QVERIFY(!chooser.ui->treeView->isExpanded(model->index(group, 0)));
        for (int row = 0; row < model->item(group)->rowCount(); ++row) {
            kinds << model->item(group)->child(row)->text();
            QVERIFY(!model->item(group)->child(row)->icon().isNull());
        }
    }
    QCOMPARE(kinds, QStringList({"Frequency", "Period", "Pulse Width", "Mean", "Rms", "Peak", "Peak-Peak", "Min",
                                 "Max"}));
}

void tst_measurement_window::double_click_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("emitted");   // -1: nothing
    // The order here is the emitted mode number, and it puts Max before Min, unlike the tree; so
    // "Max" expects 7 and "Min" expects 8.
    const char *const kinds[] = {"Frequency", "Period", "Pulse Width", "Mean", "Rms", "Peak", "Peak-Peak", "Max",
                                 "Min"};
    for (int mode = 0; mode < 9; ++mode)
        QTest::newRow(kinds[mode]) << kinds[mode] << mode;
    // Group rows expect no signal at all.
    QTest::newRow("Time") << "Time" << -1;
    QTest::newRow("Voltage") << "Voltage" << -1;
}

// A kind is emitted once and the dialog goes; a group row stays open and only folds.
void tst_measurement_window::double_click()
{
    QFETCH(QString, text);
    QFETCH(int, emitted);
    // On the heap because closing deletes the chooser; the QPointer turns null once it is gone.
    QPointer<Measurement_Window> chooser = new Measurement_Window(nullptr);
    chooser->show();
    QVERIFY(QTest::qWaitForWindowExposed(chooser));
    QSignalSpy chosen(chooser.data(), &Measurement_Window::Send_Measurement_Mode);
    QTreeView *tree = chooser->ui->treeView;
    // Expanded so that the kinds have visible rows with a visual rectangle to click.
    tree->expandAll();
    const QModelIndex index = item(*chooser, text);
    QVERIFY(index.isValid());
    // A top-level row has no valid parent.
    const bool group = !index.parent().isValid();
    tree->scrollTo(index);
    const QPoint point = tree->visualRect(index).center();
    // A single click selects only; nothing may be emitted before the double-click.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, point);
    QCOMPARE(chosen.count(), 0);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, point);
    if (emitted < 0) {
        QCOMPARE(chosen.count(), 0);
        QVERIFY(chooser->isVisible());
        // Only group rows reach here, so this expects the group folded: the double-click toggled
        // what expandAll opened.
        QCOMPARE(tree->isExpanded(index), !group);
        // A group double-click does not close the chooser, so it is deleted here.
        delete chooser;
        return;
    }
    QCOMPARE(chosen.count(), 1);
    // The mode is read back through the registered metatype and compared with the row's number.
    QCOMPARE(chosen.at(0).at(0).value<measurement_mode_enum>(), measurement_mode_enum(emitted));
    // Deletion on close goes through the event loop, so QTRY waits for the pointer to turn null.
    QTRY_VERIFY(chooser.isNull());
}

void tst_measurement_window::closing_emits_nothing_data()
{
    // True sends Escape, false calls close directly.
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("close button") << false;
}

// Either way the dialog is deleted; the next one starts collapsed again.
void tst_measurement_window::closing_emits_nothing()
{
    QFETCH(bool, escape);
    QPointer<Measurement_Window> chooser = new Measurement_Window(nullptr);
    chooser->show();
    QVERIFY(QTest::qWaitForWindowExposed(chooser));
    // Expanded before closing so that the next chooser shows the collapsed state comes from
    // construction, not from a leftover.
    chooser->ui->treeView->expandAll();
    QSignalSpy chosen(chooser.data(), &Measurement_Window::Send_Measurement_Mode);
    if (escape)
        QTest::keyClick(chooser, Qt::Key_Escape);
    else
        chooser->close();
    // Both ways end in deletion, which happens through the event loop.
    QTRY_VERIFY(chooser.isNull());
    QCOMPARE(chosen.count(), 0);

    // A new chooser, built after the first was deleted.
    Measurement_Window next(nullptr);
    QVERIFY(!next.ui->treeView->isExpanded(next.item_model->index(0, 0)));
    QVERIFY(!next.ui->treeView->isExpanded(next.item_model->index(1, 0)));
}

void tst_measurement_window::texts_fit()
{
    const console_look look;
    Measurement_Window chooser(nullptr);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    // Both checks need a shown chooser, hence the wait for exposure.
    check_design_font_in_use(chooser);
    check_texts_fit(chooser);
}

QTEST_MAIN(tst_measurement_window)
#include "tst_measurement_window.moc"
