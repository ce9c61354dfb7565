/*
 * Pure arithmetic for frameless windows. It covers margins scaled to device pixels, resize zones
 * that fall back to the system frame, classification of a point into Win32 hit codes, the edges
 * each code moves, maximised and resized geometry, and scale factors. Coordinates are widened to
 * qint64, and margins are bounded by MarginLimit, so sums of positions and margins stay in range.
 */
#include "native_window_geometry.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace NativeWindowGeometry {

namespace {

int scaledMargin(int margin, double factor)
{
    // Rounds halves upwards, so 3 × 1.5 = 4.5 gives 5 and -3 × 1.5 = -4.5 gives -4. A margin of
    // 100000 with factor 1 gives 65536.
    const double scaled = std::floor(double(margin) * factor + 0.5);
    return int(qBound(double(-MarginLimit), scaled, double(MarginLimit)));
}

int boundedLength(qint64 wanted, int minimum, int maximum)
{
    // The size is at least 1, and the maximum is never below that floor. With minimum 0 and
    // maximum 0 the range is [1, 1], so a wanted -50 gives 1.
    const qint64 low = qMax(minimum, 1);
    const qint64 high = qMax<qint64>(maximum, low);
    return int(qBound(low, wanted, high));
}

} // namespace

QMargins scaledMargins(const QMargins &margins, double factor)
{
    if (!std::isfinite(factor))
        factor = 1.0;
    return QMargins(scaledMargin(margins.left(), factor), scaledMargin(margins.top(), factor),
                    scaledMargin(margins.right(), factor), scaledMargin(margins.bottom(), factor));
}

QMargins resizeZones(const QMargins &margins, const QSize &systemFrame)
{
    // Margins (0, 5, 0, 0) with a system frame of 8 × 8 give zones (8, 5, 8, 8).
    const auto zone = [](int margin, int system) { return margin > 0 ? margin : system; };
    return QMargins(zone(margins.left(), systemFrame.width()), zone(margins.top(), systemFrame.height()),
                    zone(margins.right(), systemFrame.width()), zone(margins.bottom(), systemFrame.height()));
}

HitCode edgeHitCode(const QPoint &p, const QRect &frame, const QMargins &zones,
                    bool horizontallyResizable, bool verticallyResizable)
{
    const qint64 x = p.x();
    const qint64 y = p.y();
    // right() and bottom() are inclusive. For frame (0, 0, 100 × 100) and zones of 8, x = 0 to 7
    // is left and x = 92 to 99 is right.
    const bool top = y < qint64(frame.top()) + zones.top();
    const bool left = x < qint64(frame.left()) + zones.left();
    const bool right = x > qint64(frame.right()) - zones.right();
    const bool bottom = y > qint64(frame.bottom()) - zones.bottom();
    // With width 10 and zones of 8, x = 5 lies in both the left and right zones, so the answer is
    // Nowhere and the title-bar test decides.
    if (!(top || left || right || bottom) || (left && right) || (top && bottom))
        return HitCode::Nowhere;

    HitCode code;
    // Corners are tested first, so a point in both top and left is TopLeft.
    if (top)
        code = left ? HitCode::TopLeft : right ? HitCode::TopRight : HitCode::Top;
    else if (bottom)
        code = left ? HitCode::BottomLeft : right ? HitCode::BottomRight : HitCode::Bottom;
    else
        code = left ? HitCode::Left : HitCode::Right;

    const bool needsHorizontal = left || right;
    const bool needsVertical = top || bottom;
    // A corner needs both directions. TopLeft on a window that resizes only horizontally gives
    // Client, which keeps the point from dragging.
    const bool resizable = (!needsHorizontal || horizontallyResizable)
                           && (!needsVertical || verticallyResizable);
    return resizable ? code : HitCode::Client;
}

Qt::Edges resizeEdges(HitCode code)
{
    switch (code) {
    case HitCode::Left: return Qt::LeftEdge;
    case HitCode::Right: return Qt::RightEdge;
    case HitCode::Top: return Qt::TopEdge;
    case HitCode::Bottom: return Qt::BottomEdge;
    case HitCode::TopLeft: return Qt::TopEdge | Qt::LeftEdge;
    case HitCode::TopRight: return Qt::TopEdge | Qt::RightEdge;
    case HitCode::BottomLeft: return Qt::BottomEdge | Qt::LeftEdge;
    case HitCode::BottomRight: return Qt::BottomEdge | Qt::RightEdge;
    case HitCode::Nowhere:
    case HitCode::Client:
    case HitCode::Caption:
        break;
    }
    return {};
}

QRect maximizedGeometry(const QRect &workArea, const QMargins &scaledMaximizedMargins)
{
    return workArea.marginsAdded(scaledMaximizedMargins);
}

double scaleFactorForDpi(int dpi)
{
    // 144 dpi gives 2.0, while 143 and 96 give 1.0.
    return dpi > 143 ? 2.0 : 1.0;
}

bool sameScaleFactor(double a, double b)
{
    // Two zeros compare equal, and 1 and 1 + 1e-13 compare equal.
    return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
}

QRect resizedGeometry(const QRect &start, Qt::Edges edges, const QPoint &delta,
                      const QSize &minimum, const QSize &maximum)
{
    QRect result = start;
    // A left drag keeps the right edge fixed. For start (100, 100, 400 × 300), right() = 499,
    // minimum 200 and maximum 1000, delta.x = -50 gives width 450 and left 50. delta.x = 300 gives
    // width 100, raised to 200, so left is 300. Left wins over right when both are set.
    if (edges & Qt::LeftEdge)
        result.setLeft(start.right() + 1
                       - boundedLength(qint64(start.width()) - delta.x(), minimum.width(), maximum.width()));
    else if (edges & Qt::RightEdge)
        result.setWidth(boundedLength(qint64(start.width()) + delta.x(), minimum.width(), maximum.width()));
    // Top and bottom follow the same rule, with bottom() held fixed when dragging the top.
    if (edges & Qt::TopEdge)
        result.setTop(start.bottom() + 1
                      - boundedLength(qint64(start.height()) - delta.y(), minimum.height(), maximum.height()));
    else if (edges & Qt::BottomEdge)
        result.setHeight(boundedLength(qint64(start.height()) + delta.y(), minimum.height(), maximum.height()));
    return result;
}

} // namespace NativeWindowGeometry
