#pragma once

// Checks every form test shares: the built form's objects, item lists, texts and stacking, what
// the by-name connection step said, and combo choices made as the operator makes them.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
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

// Sets `ui` up on `window`; returns what the by-name connection step said meanwhile
// ("No matching signal for on_...").
template <typename Ui>
QStringList set_up_form(Ui &ui, QWidget &window)
{
    QStringList warnings;
    form_checks_detail::collected = &warnings;
    form_checks_detail::previous_handler = qInstallMessageHandler(form_checks_detail::collect_by_name_warning);
    ui.setupUi(&window);
    qInstallMessageHandler(form_checks_detail::previous_handler);
    form_checks_detail::collected = nullptr;
    return warnings;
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

// The widget's own style sheet is `sheet`; line breaks and indentation do not count.
inline void check_style_sheet(const QWidget *widget, const QString &sheet)
{
    QVERIFY(widget);
    QCOMPARE(widget->styleSheet().simplified(), sheet.simplified());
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

// The maximum of a box that sets none.
constexpr int no_maximum = INT_MAX;
