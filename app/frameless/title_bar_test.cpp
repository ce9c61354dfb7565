/*
 * Decides whether a point in a window's title strip drags the window, for widget windows and Qt
 * Quick windows alike. Both first check the strip height, then build the chain of widgets or items
 * from just below the window down to the one under the point, cut to MaxLevels, and let chainDrags
 * walk it from the deepest up: the first member found in include or exclude decides, and a chain
 * with neither drags.
 */
#include "title_bar_test.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace TitleBarTest {

namespace {

constexpr std::size_t MaxLevels = 31;

// chain runs from just below the window down to the widget (item) under the point.
template <typename Item>
bool chainDrags(const std::vector<Item *> &chain, const QSet<Item *> &include, const QSet<Item *> &exclude)
{
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (include.contains(*it))
            return true;
        if (exclude.contains(*it))
            return false;
    }
    return true;
}

} // namespace

// E.g. height 30 at factor 1.5 gives 45, so y 44 is in and y 45 out; height 0 contains nothing, a
// negative height every y, and a factor that is not finite counts as 1.
bool stripContains(int titleBarHeight, double scaleFactor, int y)
{
    if (!std::isfinite(scaleFactor))
        scaleFactor = 1.0;
    const double height = std::trunc(double(titleBarHeight) * scaleFactor);
    return height != 0 && !(height > 0 && y >= height);
}

bool widgetDrags(QWidget *window, const QPoint &pos, int titleBarHeight, double scaleFactor,
                 const QSet<QWidget *> &include, const QSet<QWidget *> &exclude)
{
    if (!window || !stripContains(titleBarHeight, scaleFactor, pos.y()))
        return false;
    // childAt answers the deepest widget; its containers are found going up.
    std::vector<QWidget *> chain;
    for (QWidget *widget = window->childAt(pos); widget && widget != window; widget = widget->parentWidget())
        chain.push_back(widget);
    std::reverse(chain.begin(), chain.end());
    // Cut after the reverse, so the levels kept are those nearest the window, as the descent in
    // quickItemDrags keeps them.
    if (chain.size() > MaxLevels)
        chain.resize(MaxLevels);
    return chainDrags(chain, include, exclude);
}

bool quickItemDrags(QQuickWindow *window, const QPoint &pos, int titleBarHeight, double scaleFactor,
                    const QSet<QQuickItem *> &include, const QSet<QQuickItem *> &exclude)
{
    if (!window || !stripContains(titleBarHeight, scaleFactor, pos.y()))
        return false;
    QQuickItem *item = window->contentItem();
    if (!item)
        return false;
    // childAt answers a direct child only, so the descent goes level by level.
    std::vector<QQuickItem *> chain;
    QPointF point(pos);
    while (chain.size() < MaxLevels) {
        QQuickItem *child = item->childAt(point.x(), point.y());
        if (!child)
            break;
        point = item->mapToItem(child, point);
        chain.push_back(child);
        item = child;
    }
    return chainDrags(chain, include, exclude);
}

} // namespace TitleBarTest
