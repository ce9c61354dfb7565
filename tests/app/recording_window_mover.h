#ifndef RECORDING_WINDOW_MOVER_H
#define RECORDING_WINDOW_MOVER_H

#include "native_window_helper.h"
#include "system_window_mover.h"

#include <QList>
#include <QRect>
#include <QTest>
#include <QWindow>

#include <memory>

// Stands in for the window manager: records what it is asked and takes it, or refuses a move or
// resize when accept is false (as when no window manager runs). It maximises and restores the
// window as asked, recording the geometries it is given.
struct RecordingWindowMover : SystemWindowMover
{
    bool accept = true;
    int moves = 0;
    QList<Qt::Edges> resizes;
    QList<QRect> maximized;
    QList<QRect> restored;

    bool startMove(QWindow *) override
    {
        ++moves;
        return accept;
    }
    bool startResize(QWindow *, Qt::Edges edges) override
    {
        resizes.append(edges);
        return accept;
    }
    void showMaximized(QWindow *window, const QRect &geometry) override
    {
        maximized.append(geometry);
        window->showMaximized();
    }
    void showNormal(QWindow *window, const QRect &geometry) override
    {
        restored.append(geometry);
        window->showNormal();
    }
};

// Puts a RecordingWindowMover into the helper serving window; the helper owns it.
inline RecordingWindowMover *installRecordingMover(QWindow *window)
{
    auto *helper = window ? window->findChild<NativeWindowHelper *>() : nullptr;
    if (!helper)
        return nullptr;
    auto mover = std::make_unique<RecordingWindowMover>();
    RecordingWindowMover *recording = mover.get();
    helper->setSystemMover(std::move(mover));
    return recording;
}

// A left-button drag: press at from (window coordinates), one move by offset, release there.
// The release is placed where the pointer is on the screen, the window may have moved under it.
inline void dragInWindow(QWindow *window, const QPoint &from, const QPoint &offset)
{
    const QPoint end = window->mapToGlobal(from + offset);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(window, from + offset);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, window->mapFromGlobal(end));
}

#endif // RECORDING_WINDOW_MOVER_H
