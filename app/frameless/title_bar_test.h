#ifndef TITLE_BAR_TEST_H
#define TITLE_BAR_TEST_H

#include <QPoint>
#include <QSet>

class QQuickItem;
class QQuickWindow;
class QWidget;

// Does a point in the title strip drag the window? The strip is titleBarHeight x scaleFactor
// high (truncated); a height of 0 has no strip, a negative height no lower limit. A point in it
// drags unless the widget (item) under it, or one of its containers, is excluded; when an
// included and an excluded one lie on the way down to the point, the deeper one decides.
// Only the 31 levels below the window (content item) are looked at.
namespace TitleBarTest {

bool stripContains(int titleBarHeight, double scaleFactor, int y);

bool widgetDrags(QWidget *window, const QPoint &pos, int titleBarHeight, double scaleFactor,
                 const QSet<QWidget *> &include, const QSet<QWidget *> &exclude);

bool quickItemDrags(QQuickWindow *window, const QPoint &pos, int titleBarHeight, double scaleFactor,
                    const QSet<QQuickItem *> &include, const QSet<QQuickItem *> &exclude);

} // namespace TitleBarTest

#endif // TITLE_BAR_TEST_H
