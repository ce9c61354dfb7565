#pragma once

// Checks every form test shares: the built form's objects, item lists, texts, icons, frame and
// stacking, what the by-name connection step said, the operator's actions that reach the slots,
// and a screenshot of the form.

#include <QAbstractButton>
#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPair>
#include <QPushButton>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPair>
#include <QSignalBlocker>
#include <QStringList>
#include <QWidget>
#include <QtTest>

#include <climits>
#include <cstddef>

namespace form_checks_detail {
inline QStringList *collected = nullptr;
inline QtMessageHandler previous_handler = nullptr;

inline void collect_by_name_warning(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.contains(QLatin1String("connectSlotsByName")))
        *collected << text;
    previous_handler(type, context, text);
}
} // namespace form_checks_detail

// Sets `ui` up on `window` through the form's set_up_ui (its <window>_form.h, see form_set_up.h);
// returns what the by-name connection step said meanwhile ("No matching signal for on_...").
template <typename Ui>
QStringList set_up_form(Ui &ui, QWidget &window)
{
    QStringList warnings;
    form_checks_detail::collected = &warnings;
    form_checks_detail::previous_handler = qInstallMessageHandler(form_checks_detail::collect_by_name_warning);
    set_up_ui(ui, &window);
    qInstallMessageHandler(form_checks_detail::previous_handler);
    form_checks_detail::collected = nullptr;
    return warnings;
}

// Whether the form named `object`, as opposed to the toolkit's own inner widgets ("qt_" names,
// a tab bar's scroll buttons).
inline bool is_form_object(const QObject *object)
{
    const QString name = object->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"))
           && !(object->parent() && object->parent()->inherits("QTabBar"));
}
// Base of a test's stand-in for a window: its by-name slots call ran(__func__), so `calls` lists
// the slots that ran, in order.
class slot_call_recorder : public QWidget
{
public:
    QStringList calls;

protected:
    void ran(const char *slot) { calls << QString::fromLatin1(slot); }
};

// The named child of `parent`; a missing one ends the test program.
template <typename T>
T *required_child(const QObject *parent, const QString &name)
{
    T *widget = parent->findChild<T *>(name);
    if (!widget)
        qFatal("no widget %s", qPrintable(name));
    return widget;
}

// The text the named child of `parent` shows ("text" property: fields, buttons, labels).
inline QString shown_text(const QObject *parent, const QString &name)
{
    return required_child<QObject>(parent, name)->property("text").toString();
}

// Each "name=text" pair: the named child shows that text.
inline void check_shown_texts(const QObject *parent, const QStringList &pairs)
{
    for (const QString &pair : pairs) {
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        const QString text = pair.section(QLatin1Char('='), 1);
        QVERIFY2(parent->findChild<QObject *>(name), qPrintable(name));
        QCOMPARE(shown_text(parent, name), text);
    }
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

// Puts `text` in the field as the panel's own display does, without its change signals.
inline void show_text(QLineEdit *edit, const QString &text)
{
    const QSignalBlocker blocker(edit);
    edit->setText(text);
}

// Triggers the item `text` of the button's drop-down menu as the operator's choice does.
inline void choose_menu_item(QPushButton *button, const QString &text)
{
    QVERIFY(button->menu());
    for (QAction *action : button->menu()->actions()) {
        if (action->text() == text) {
            action->trigger();
            return;
        }
    }
    QFAIL(qPrintable("no menu item " + text));
}

// Types `text` over the field's own, as the operator does, and finishes the entry.
inline void type_and_finish(QLineEdit *field, const QString &text)
{
    field->selectAll();
    field->del();
    QTest::keyClicks(field, text);
    emit field->editingFinished();
}

// Shows `window` and types `text` over the field's own with the keyboard focus on it.
inline void type_with_focus(QWidget *window, QLineEdit *field, const QString &text)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    field->selectAll();
    QTest::keyClicks(field, text);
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

// 1 for the widget drawn lowest among its parent's child widgets, counting up to the one on top.
inline int stacking_rank(const QWidget *widget)
{
    int rank = 0;
    for (const QObject *sibling : widget->parentWidget()->children()) {
        if (sibling->isWidgetType())
            ++rank;
        if (sibling == widget)
            return rank;
    }
    return 0;
}

// The icon holds exactly the picture at `path` for `mode` and `state`, at its own size; an empty
// `path` means the icon holds nothing there.
inline bool icon_shows(const QIcon &icon, QIcon::Mode mode, QIcon::State state, const QString &path)
{
    if (path.isEmpty())
        return icon.availableSizes(mode, state).isEmpty();
    const QImage image(path);
    if (image.isNull())
        return false;
    const QImage drawn = icon.pixmap(image.size(), mode, state).toImage();
    return icon.availableSizes(mode, state) == QList<QSize>{image.size()}
           && drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                  == image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A button's normal, unchecked icon is the picture at `path`.
inline bool button_shows_icon(const QAbstractButton *button, const QString &path)
{
    return icon_shows(button->icon(), QIcon::Normal, QIcon::Off, path);
}

// Rows of the window sizes asked for and got: a lock-in window never becomes smaller than its
// 1350 x 730 minimum.
inline void add_lock_in_window_size_rows()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("as built") << QSize(1350, 730) << QSize(1350, 730);
    QTest::newRow("smaller") << QSize(900, 500) << QSize(1350, 730);
    QTest::newRow("narrower") << QSize(1000, 900) << QSize(1350, 900);
    QTest::newRow("wide") << QSize(1920, 730) << QSize(1920, 730);
    QTest::newRow("large") << QSize(1920, 1080) << QSize(1920, 1080);
}

// Shows a lock-in window as its form built it (1350 x 730, and no smaller), resizes it to
// `requested` and waits until it is `expected` and laid out.
inline void check_resize(QWidget &window, const QSize &start, const QSize &requested, const QSize &expected);
inline void show_lock_in_window_resized(QWidget &window, const QSize &requested, const QSize &expected)
{
    check_resize(window, QSize(1350, 730), requested, expected);
}

// The frame that the lock-in windows' forms share, on a window resized to `size`: the tool bar down
// the right edge, 240 wide; left of it the diagram, the 4-pixel drag bar and the display area, top
// to bottom.
inline void check_column_frame(const QWidget &window, const QWidget *upper, const QWidget *divider,
                               int divider_height, const QWidget *lower, const QWidget *column, int column_width);
template <typename Ui>
void check_lock_in_frame(const Ui &ui, const QSize &size)
{
    const QWidget &window = *ui.ToolBar_widget->parentWidget();
    QCOMPARE(window.size(), size);
    check_column_frame(window, ui.Process_widget, ui.Separate, 4, ui.Display_Option, ui.ToolBar_widget, 240);
}

// The cell of `item` in `grid` as columns (x, width) and rows (y, height).
inline QRect grid_cell(QGridLayout *grid, QLayoutItem *item)
{
    int row, column, rows, columns;
    grid->getItemPosition(grid->indexOf(item), &row, &column, &rows, &columns);
    return QRect(column, row, columns, rows);
}

inline QRect grid_cell(QGridLayout *grid, QWidget *widget)
{
    int row, column, rows, columns;
    grid->getItemPosition(grid->indexOf(widget), &row, &column, &rows, &columns);
    return QRect(column, row, columns, rows);
}

// The child widgets of `parent` from bottom to top: raising a widget moves it to the end.
inline QStringList child_widget_names(const QWidget *parent)
{
    QStringList names;
    for (const QObject *child : parent->children()) {
        if (child->isWidgetType())
            names << child->objectName();
    }
    return names;
}

// The child widgets of `parent` in the order they were made: the focus chain keeps it whatever
// raising did to the stacking.
inline QStringList creation_order(const QWidget *parent)
{
    QStringList names;
    for (QWidget *w = parent->nextInFocusChain(); w != parent; w = w->nextInFocusChain()) {
        if (w->parentWidget() == parent)
            names << w->objectName();
    }
    return names;
}

// The widget's own style sheet is `sheet`; line breaks and indentation do not count.
inline void check_style_sheet(const QWidget *widget, const QString &sheet)
{
    QVERIFY(widget);
    QCOMPARE(widget->styleSheet().simplified(), sheet.simplified());
}

// The by-name slots "on_<object>_<signal>" that `stand_in` declares itself, as (object, signal)
// in declaration order; no signal name holds an underscore.
inline QList<QPair<QString, QString>> by_name_slots(const QMetaObject &stand_in)
{
    QList<QPair<QString, QString>> found;
    for (int i = stand_in.methodOffset(); i < stand_in.methodCount(); ++i) {
        const QMetaMethod method = stand_in.method(i);
        const QString name = QString::fromLatin1(method.name());
        if (method.methodType() != QMetaMethod::Slot || !name.startsWith(QLatin1String("on_")))
            continue;
        const int split = name.lastIndexOf('_');
        found << qMakePair(name.mid(3, split - 3), name.mid(split + 1));
    }
    return found;
}

// One row per by-name slot of `window`, tagged with the slot's name, holding its object's name
// ("widget"); returns how many.
inline int add_by_name_slot_rows(const QMetaObject &window)
{
    QTest::addColumn<QString>("widget");
    const QList<QPair<QString, QString>> found = by_name_slots(window);
    for (const auto &slot : found)
        QTest::newRow(qPrintable("on_" + slot.first + '_' + slot.second)) << slot.first;
    return found.size();
}

// Makes `object` send the signal that a by-name slot of its kind listens to (a button's click, a
// box's index change, a field's finished editing, a view's double click); a disabled button is
// enabled first.
inline void send_by_name_signal(QObject *object)
{
    if (auto *box = qobject_cast<QComboBox *>(object)) {
        if (box->count() == 0)
            box->addItem(QStringLiteral("probe"));
        else
            box->setCurrentIndex((box->currentIndex() + 1) % box->count());
    } else if (auto *button = qobject_cast<QAbstractButton *>(object)) {
        button->setEnabled(true);
        button->click();
    } else if (auto *edit = qobject_cast<QLineEdit *>(object)) {
        emit edit->editingFinished();
    } else if (auto *view = qobject_cast<QAbstractItemView *>(object)) {
        emit view->doubleClicked(QModelIndex());
    }
}

// Sends `widget` a mouse event of `type` at `local`, as a left button would: down from the press
// until the release. True when a filter or the widget took it.
inline bool send_mouse(QWidget *widget, QEvent::Type type, const QPoint &local)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, widget->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

// Shows the window at `size` and waits until it is laid out there.
inline void show_at(QWidget &window, const QSize &size)
{
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.size(), size);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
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

// What a widget shows: a list's current item text, otherwise its "text".
inline QString shown_text(const QWidget *widget)
{
    if (const auto *box = qobject_cast<const QComboBox *>(widget))
        return box->currentText();
    return widget->property("text").toString();
}

// Everything a window's panels show: each list's index and each field's or button's text.
inline QStringList panel_state(const QWidget *window)
{
    QStringList state;
    for (const QComboBox *box : window->findChildren<QComboBox *>())
        state << box->objectName() + '=' + QString::number(box->currentIndex());
    for (const QLineEdit *edit : window->findChildren<QLineEdit *>())
        state << edit->objectName() + '=' + edit->text();
    for (const QPushButton *button : window->findChildren<QPushButton *>())
        state << button->objectName() + '=' + button->text();
    return state;
}

// The maximum of a box that sets none.
constexpr int no_maximum = INT_MAX;

// The widget shows, at `point`, a colour within `tolerance` of `expected` in each channel.
inline void check_colour_at(QWidget *widget, const QPoint &point, const QColor &expected, int tolerance)
{
    QVERIFY(widget);
    const QColor seen = widget->grab().toImage().pixelColor(point);
    QVERIFY2(qAbs(seen.red() - expected.red()) <= tolerance && qAbs(seen.green() - expected.green()) <= tolerance
                 && qAbs(seen.blue() - expected.blue()) <= tolerance,
             qPrintable(seen.name() + " for " + expected.name()));
}

// The one widget called `name` under `root` keeps its size between `minimum` and `maximum`.
inline void check_size_limits(const QObject &root, const QString &name, const QSize &minimum, const QSize &maximum)
{
    const auto *widget = root.findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->minimumSize(), minimum);
    QCOMPARE(widget->maximumSize(), maximum);
}

// Rows "initial", "smaller", "wide" and "tall": the size asked of a window that starts at, and
// may not go below, `start`, and the size it then has.
inline void add_resize_rows(const QSize &start)
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected");
    const QSize wide(start.width() * 3 / 2, start.height());
    const QSize tall(start.width(), start.height() * 3 / 2);
    QTest::newRow("initial") << start << start;
    QTest::newRow("smaller") << start * 2 / 3 << start;
    QTest::newRow("wide") << wide << wide;
    QTest::newRow("tall") << tall << tall;
}

// `window` starts at `start`, its smallest size; shown and asked for `requested`, it has `expected`.
inline void check_resize(QWidget &window, const QSize &start, const QSize &requested, const QSize &expected)
{
    QCOMPARE(window.size(), start);
    QCOMPARE(window.minimumSize(), start);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(requested);
    QTRY_COMPARE(window.size(), expected);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// The frame of a lock-in window at its present size: `column` over the full height at
// `column_width` on the right; on the left, top to bottom, `upper`, the drag bar `divider` of
// `divider_height` and `lower`, each as wide as the rest.
inline void check_column_frame(const QWidget &window, const QWidget *upper, const QWidget *divider,
                               int divider_height, const QWidget *lower, const QWidget *column, int column_width)
{
    const int left = window.width() - column_width;
    QCOMPARE(column->geometry(), QRect(left, 0, column_width, window.height()));
    QCOMPARE(upper->geometry(), QRect(0, 0, left, upper->height()));
    QCOMPARE(divider->geometry(), QRect(0, upper->height(), left, divider_height));
    QCOMPARE(lower->geometry(), QRect(0, divider->geometry().bottom() + 1, left,
                                      window.height() - divider->geometry().bottom() - 1));
}

// Where save_screenshot puts `file_name`: $KELVARA_TEST_OUTPUT_DIR, or the working directory.
inline QString screenshot_path(const QString &file_name)
{
    const QString directory = qEnvironmentVariable("KELVARA_TEST_OUTPUT_DIR", QDir::currentPath());
    return QDir(directory).filePath(file_name);
}

// Saves what `widget` shows as `file_name` there, so a run leaves the form to be looked at.
inline void save_screenshot(QWidget &widget, const QString &file_name)
{
    const QString path = screenshot_path(file_name);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY2(widget.grab().save(path), qPrintable(path));
    qInfo("screenshot: %s", qPrintable(path));
}

// The form `Ui` set up on a `Window` (a bare QWidget, or a probe that declares the window's by-name
// slots), with what the by-name connection step said meanwhile.
template <typename Ui, typename Window>
struct form_on_window
{
    Window window;
    Ui ui;
    QStringList by_name_warnings;

    form_on_window() { by_name_warnings = set_up_form(ui, window); }

    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        return window.template findChild<T *>(name);
    }

    // Shows the window at its own size and waits until it is drawn.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // Shows the window at `size` and waits until it has that size.
    bool show_at(const QSize &size)
    {
        if (!show())
            return false;
        window.resize(size);
        return QTest::qWaitFor([this, size] { return window.size() == size; });
    }
};

// The by-name wiring of a form built on a slot recorder (`Built` a form_on_window): every slot
// binds and none runs while the form is built, its start items being chosen before the slots are
// bound.
template <typename Built>
void check_building_runs_no_slot()
{
    Built built;
    QVERIFY2(built.by_name_warnings.isEmpty(), qPrintable(built.by_name_warnings.join('\n')));
    QVERIFY(built.window.calls.isEmpty());
}

// A row of add_by_name_slot_rows on a fresh form: its widget's signal runs exactly its slot.
template <typename Built>
void check_by_name_slot_row()
{
    QFETCH(QString, widget);
    Built built;
    send_by_name_signal(required_child<QObject>(&built.window, widget));
    QCOMPARE(built.window.calls, QStringList{QString::fromLatin1(QTest::currentDataTag())});
}

// Window sizes a layout test runs at: a lock-in form's own, and wider and taller ones.
inline void add_window_size_rows()
{
    QTest::addColumn<QSize>("window");
    QTest::newRow("initial") << QSize(1350, 730);
    QTest::newRow("wide") << QSize(1920, 730);
    QTest::newRow("large") << QSize(2400, 1300);
}

// Within `holder`, resized first to `holder_size` when that is valid (the size a window gives a
// pop-up), the child shown at `point` is the one named `on_top`.
inline void check_child_on_top(QWidget *holder, const QSize &holder_size, const QPoint &point, const QString &on_top)
{
    QVERIFY(holder);
    if (holder_size.isValid())
        holder->resize(holder_size);
    const QWidget *hit = direct_child_at(holder, point);
    QVERIFY(hit);
    QCOMPARE(hit->objectName(), on_top);
}

// A diagram block's icon: the picture at `path` at its own size for the normal mode and off state,
// also for the disabled mode when `when_disabled`, and nothing for the on state or the active mode.
inline void check_block_icon(const QAbstractButton *button, const QString &path, const QSize &icon_size,
                             bool when_disabled)
{
    QVERIFY(button);
    QCOMPARE(button->iconSize(), icon_size);
    const QIcon icon = button->icon();
    QVERIFY2(icon_shows(icon, QIcon::Normal, QIcon::Off, path), qPrintable(path));
    QVERIFY(icon_shows(icon, QIcon::Disabled, QIcon::Off, when_disabled ? path : QString()));
    QVERIFY(icon_shows(icon, QIcon::Normal, QIcon::On, QString()));
    QVERIFY(icon_shows(icon, QIcon::Active, QIcon::Off, QString()));
}

// A tool-bar page button's or chart button's icon: `normal` for the normal mode and off state,
// `active` (empty: nothing) for the active and selected modes in both states, nothing else.
inline void check_button_icon(const QAbstractButton *button, const QString &normal, const QString &active,
                              const QSize &icon_size)
{
    QVERIFY(button);
    QCOMPARE(button->iconSize(), icon_size);
    const QIcon icon = button->icon();
    QVERIFY2(icon_shows(icon, QIcon::Normal, QIcon::Off, normal), qPrintable(normal));
    QVERIFY(icon_shows(icon, QIcon::Normal, QIcon::On, QString()));
    QVERIFY(icon_shows(icon, QIcon::Disabled, QIcon::Off, QString()));
    for (QIcon::Mode mode : {QIcon::Active, QIcon::Selected}) {
        for (QIcon::State state : {QIcon::Off, QIcon::On})
            QVERIFY2(icon_shows(icon, mode, state, active), qPrintable(active));
    }
}
