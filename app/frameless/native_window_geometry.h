#ifndef NATIVE_WINDOW_GEOMETRY_H
#define NATIVE_WINDOW_GEOMETRY_H

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

// The arithmetic of frameless window handling, shared by the Win32 and the Linux layer.
// Pure functions of the numbers the platform delivers.
namespace NativeWindowGeometry {

// Hit-test answers; the values are the Win32 HT* codes so Windows can return them as they are.
enum class HitCode : int {
    Nowhere = 0, // no edge zone (or zones that cannot meet): ask the title-bar test
    Client = 1,
    Caption = 2,
    Left = 10,
    Right = 11,
    Top = 12,
    TopLeft = 13,
    TopRight = 14,
    Bottom = 15,
    BottomLeft = 16,
    BottomRight = 17,
};

// Margins beyond this many pixels are taken as this many, so no sum of coordinates overflows.
constexpr int MarginLimit = 1 << 16;

// Each margin times factor, rounded to the nearest integer (halves upwards), bounded by
// MarginLimit. A factor that is not finite counts as 1.
QMargins scaledMargins(const QMargins &margins, double factor);

// The resize zones: each scaled margin that is 0 or negative becomes the system's sizing-frame
// width (systemFrame.width() for left and right, height() for top and bottom).
QMargins resizeZones(const QMargins &margins, const QSize &systemFrame);

// The edge zone of point p (same coordinates as frame, inclusive corners). A zone needs the
// window to be resizable in its direction, otherwise the answer is Client. Returns Nowhere when
// the point is in no zone or in zones that cannot meet (left and right of a narrow window).
HitCode edgeHitCode(const QPoint &p, const QRect &frame, const QMargins &zones,
                    bool horizontallyResizable, bool verticallyResizable);

// A window resizes in a direction only when its minimum is below its maximum there.
inline bool resizableHorizontally(const QSize &minimum, const QSize &maximum)
{
    return minimum.width() < maximum.width();
}
inline bool resizableVertically(const QSize &minimum, const QSize &maximum)
{
    return minimum.height() < maximum.height();
}

// The edges a resize code moves; none for Client, Caption and Nowhere.
Qt::Edges resizeEdges(HitCode code);

// The geometry of a maximised window: the work area grown by the maximised margins. For the
// work area (0, 0, 1920 x 1040) and margins 3 this is (-3, -3) to (1923, 1043), exclusive.
QRect maximizedGeometry(const QRect &workArea, const QMargins &scaledMaximizedMargins);

// Scale factor after a DPI change: 2 above 143 dots per inch, else 1.
double scaleFactorForDpi(int dpi);

// Scale factors compared with a relative tolerance of 1e-12.
bool sameScaleFactor(double a, double b);

// The geometry after dragging the given edges of start by delta; the moved edges stop where the
// size would leave [minimum, maximum] (at least 1 pixel), the other edges stay.
QRect resizedGeometry(const QRect &start, Qt::Edges edges, const QPoint &delta,
                      const QSize &minimum, const QSize &maximum);

} // namespace NativeWindowGeometry

#endif // NATIVE_WINDOW_GEOMETRY_H
