#pragma once

// The text-fit check every form test runs: each text a built widget tree shows is measured with
// the widget's own font and compared with the room the widget gives it. A text wider than its
// room is cut on screen, so the check names the object, the text and both widths.
//
// Widgets count when the form shows them: hidden ones (and everything below them) are skipped,
// but the pages of stacked widgets and tab widgets count whichever page is current, so one pass
// covers every settings page. Texts known not to fit a size the form fixes are listed by the
// caller as exceptions, with the room they have.

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QtTest>

#include "design_fonts.h"
#include "foundation_resources.h"
#include "known_cut_texts.h"

#include <QFile>

#include <algorithm>

namespace text_fit_detail {

// The widest line of `text`.
inline int text_width(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Shown as the form shows it: not hidden itself, nor below a hidden widget other than a page
// of a stacked widget (each page counts, whichever is current).
inline bool shown_by_form(const QWidget *widget, const QWidget *root)
{
    for (const QWidget *w = widget; w && w != root; w = w->parentWidget()) {
        const bool page = qobject_cast<const QStackedWidget *>(w->parentWidget()) != nullptr;
        if (w->isHidden() && !page)
            return false;
    }
    return true;
}

struct measured
{
    QString object;
    QString text;
    int need;
    int room;
};

inline void measure_label(const QLabel *label, QList<measured> &out)
{
    if (label->text().isEmpty() || label->wordWrap() || label->pixmap() || label->movie())
        return;
    QString text = label->text();
    if (label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    const int margin = label->margin() * 2 + std::max(label->indent(), 0);
    out << measured{label->objectName(), text, text_width(label->fontMetrics(), text),
                    label->contentsRect().width() - margin};
}

inline void measure_button(const QAbstractButton *button, QList<measured> &out)
{
    if (button->text().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        element = QStyle::SE_RadioButtonContents;
    const QRect contents = qobject_cast<const QToolButton *>(button)
                               ? button->contentsRect()
                               : button->style()->subElementRect(element, &option, button);
    int need = text_width(button->fontMetrics(), button->text());
    if (!button->icon().isNull())
        need += button->iconSize().width() + 4;
    out << measured{button->objectName(), button->text(), need, contents.width()};
}

inline void measure_combo_box(const QComboBox *box, QList<measured> &out)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    for (int i = 0; i < box->count(); ++i) {
        const QString text = box->itemText(i);
        int need = text_width(box->fontMetrics(), text);
        if (!box->itemIcon(i).isNull())
            need += box->iconSize().width() + 4;
        out << measured{box->objectName(), text, need, field.width()};
    }
}

inline void measure_tab_bar(const QTabBar *bar, QList<measured> &out)
{
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
        const QString text = bar->tabText(i);
        if (text.isEmpty())
            continue;
        int need = text_width(bar->fontMetrics(), text) + space;
        if (!bar->tabIcon(i).isNull())
            need += bar->iconSize().width() + 4;
        const QString owner = bar->parentWidget() ? bar->parentWidget()->objectName() : bar->objectName();
        out << measured{owner, text, need, bar->tabRect(i).width()};
    }
}

inline void measure_group_box(const QGroupBox *box, QList<measured> &out)
{
    if (box->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    out << measured{box->objectName(), box->title(), text_width(box->fontMetrics(), box->title()),
                    box->width() - std::max(label.left(), 0)};
}

} // namespace text_fit_detail

// Every text of `root`'s tree that is wider than its room, as "object: "text" needs N px, has M px",
// but for the listed exceptions of that form (same object, text and room).
inline QStringList cut_texts(QWidget &root, const QList<text_fit_exception> &exceptions = known_cut_texts())
{
    using namespace text_fit_detail;
    root.ensurePolished();
    QList<measured> texts;
    for (QWidget *w : root.findChildren<QWidget *>()) {
        w->ensurePolished();
        if (!shown_by_form(w, &root))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(w))
            measure_label(label, texts);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            measure_button(button, texts);
        else if (const auto *box = qobject_cast<const QComboBox *>(w))
            measure_combo_box(box, texts);
        else if (const auto *bar = qobject_cast<const QTabBar *>(w))
            measure_tab_bar(bar, texts);
        else if (const auto *group = qobject_cast<const QGroupBox *>(w))
            measure_group_box(group, texts);
    }
    QStringList cut;
    for (const measured &m : texts) {
        if (m.need <= m.room)
            continue;
        const bool known = std::any_of(exceptions.begin(), exceptions.end(), [&](const text_fit_exception &e) {
            return root.objectName() == QLatin1String(e.form) && m.object == QLatin1String(e.object)
                && m.text == QString::fromUtf8(e.text) && m.room == e.room;
        });
        if (!known)
            cut << QStringLiteral("%1: \"%2\" needs %3 px, has %4 px").arg(m.object, m.text).arg(m.need).arg(m.room);
    }
    return cut;
}

// Fails the test, naming every cut text that is not a known exception. Run with the console's
// look applied (`console_look`), after the widget is shown.
inline void check_texts_fit(QWidget &root)
{
    const QStringList cut = cut_texts(root);
    for (const QString &text : cut)
        qWarning().noquote() << "cut:" << text;
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 texts are cut (listed above)").arg(cut.size())));
}

// What the program does before it builds a window, for as long as it lives: the design fonts'
// substitutes and the application's style sheet (":/Style/Css/Style.qss").
class console_look
{
public:
    console_look()
    {
        init_foundation_resources();
        install_design_font_substitutes();
        QFile sheet(QStringLiteral(":/Style/Css/Style.qss"));
        if (!sheet.open(QIODevice::ReadOnly))
            qFatal("no application style sheet");
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    }
    ~console_look() { qApp->setStyleSheet(QString()); }
    console_look(const console_look &) = delete;
    console_look &operator=(const console_look &) = delete;
};

// The form's design font resolves to the packaged substitute, not to a silent fallback.
inline void check_design_font_in_use(const QWidget &widget)
{
    QCOMPARE(QFontInfo(widget.font()).family(), design_font_substitutes().first());
}

// A bare form (`Built` a form_on_window) shown with the console's look: its design font is in
// use and every text of it fits, the pages not shown included.
template <typename Built>
void check_bare_form_texts_fit()
{
    const console_look look;
    Built bare;
    bare.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bare.window));
    check_design_font_in_use(bare.window);
    check_texts_fit(bare.window);
}

