#include "logo_animation.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimeLine>
#include <QWidget>

#include <algorithm>
#include <cmath>

// Covers the logo area and draws the dots from pictures: what lies beneath them in the area, and
// each dot's own look. While it has its pictures the dot widgets are hidden (they still move, at no
// cost), and being opaque the layer is the only widget that paints where a dot was and is. Without
// pictures (before the first frame, after the area's look changed) it is see-through, draws
// nothing, and the dot widgets show as they are.
class logo_dot_layer : public QWidget
{
public:
    logo_dot_layer(QWidget *area, const std::array<QWidget *, logo_animation::dot_count> &dots)
        : QWidget(area), dots(dots)
    {
        setObjectName(QStringLiteral("logo_dot_layer"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The area's style sheet may give its children a background; this layer has its own.
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(area->rect());
    }

    // The layer covers the area from its top-left corner, so its coordinates are the area's.

    // After dot i moved; outside paint events.
    void dot_moved(size_t i)
    {
        if (beneath.isNull()) {
            take_pictures();
            return;
        }
        const QRect now = dots[i]->geometry();
        if (now == drawn[i])
            return;
        update(QRegion(drawn[i]) + now);
        drawn[i] = now;
    }

    void forget_pictures()
    {
        if (beneath.isNull())
            return;
        beneath = QPixmap();
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        for (QWidget *dot : dots)
            dot->show();
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (beneath.isNull())
            return;
        // The paint system clips to the places that changed.
        QPainter painter(this);
        painter.drawPixmap(0, 0, beneath);
        for (size_t i = 0; i < dots.size(); ++i)
            painter.drawPixmap(drawn[i].topLeft(), dot_pictures[i]);
    }

private:
    void take_pictures()
    {
        if (!isVisible())
            return;
        setGeometry(parentWidget()->rect());
        raise();
        beneath = picture_beneath();
        for (size_t i = 0; i < dots.size(); ++i) {
            dot_pictures[i] = picture_of(dots[i]);
            drawn[i] = dots[i]->geometry();
            dots[i]->hide();
        }
        setAttribute(Qt::WA_OpaquePaintEvent, true);
        update();
    }

    // The area as it looks without the dots: the window, the widgets that hold the area and the
    // area itself, each without its children, then the area's other children.
    QPixmap picture_beneath() const
    {
        QWidget *area = parentWidget();
        QList<QWidget *> holders;
        for (QWidget *w = area; w; w = w->isWindow() ? nullptr : w->parentWidget())
            holders.prepend(w);
        QPixmap picture = blank_picture(size());
        QPainter painter(&picture);
        for (QWidget *holder : holders)
            holder->render(&painter, QPoint(), QRegion(QRect(area->mapTo(holder, QPoint()), size())),
                           holder->isWindow() ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
        for (QObject *object : area->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (!child || child == this || child->isHidden() || child->isWindow()
                || std::find(dots.begin(), dots.end(), child) != dots.end())
                continue;
            child->render(&painter, child->pos(), QRegion(), QWidget::DrawChildren);
        }
        return picture;
    }

    QPixmap blank_picture(const QSize &size) const
    {
        const qreal ratio = devicePixelRatioF();
        QPixmap picture(size * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        return picture;
    }

    // A widget drawn as it is drawn in its window (not as a window of its own, which would fill
    // its corners), on a transparent ground.
    QPixmap picture_of(QWidget *widget) const
    {
        QPixmap picture = blank_picture(widget->size());
        QPainter painter(&picture);
        widget->render(&painter, QPoint(), QRegion(), QWidget::RenderFlags());
        return picture;
    }

    const std::array<QWidget *, logo_animation::dot_count> dots;
    QPixmap beneath;
    std::array<QPixmap, logo_animation::dot_count> dot_pictures;
    std::array<QRect, logo_animation::dot_count> drawn;  // where each dot is drawn, in the area
};

logo_animation::logo_animation(QWidget *area, const std::array<QWidget *, dot_count> &dots,
                               const std::array<QPoint, dot_count> &corners, int edge_ms, QObject *parent)
    : QObject(parent), area(area), dots(dots), corners(corners), layer(new logo_dot_layer(area, dots)),
      time_line(new QTimeLine(edge_ms, this)), shown(area->isVisible() && !area->window()->isMinimized())
{
    time_line->setObjectName(QStringLiteral("logo_time_line"));
    time_line->setEasingCurve(QEasingCurve::Linear);
    time_line->setLoopCount(0);  // each dot starts its edge again as soon as it reaches the end
    // A coarse timer may fire up to 5 % early: the interval leaves room for that.
    time_line->setUpdateInterval(int(std::ceil(1000.0 / (frames_per_second * 0.95))));
    connect(time_line, &QTimeLine::valueChanged, this, &logo_animation::move_dots);
    // Hide and show reach the area when it, any of its parents or the window is hidden or
    // shown, and when the window is minimised or restored.
    area->installEventFilter(this);
}

void logo_animation::move_dots(qreal progress)
{
    for (size_t i = 0; i < dots.size(); ++i) {
        const QPoint from = corners[i];
        const QPoint to = corners[(i + 1) % dots.size()];
        dots[i]->move(from + QPointF((to - from) * progress).toPoint());
        layer->dot_moved(i);
    }
}

void logo_animation::set_enabled(bool on)
{
    enabled = on;
    update_running();
}

bool logo_animation::is_running() const
{
    return time_line->state() == QTimeLine::Running;
}

bool logo_animation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != area)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
        // A window that is minimised may still be shown again by an expose (the offscreen
        // platform does it); a restore shows the area once the window is no longer minimised.
        shown = event->type() == QEvent::Show && !area->window()->isMinimized();
        update_running();
        break;
    // What lies beneath the area may look otherwise after these.
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::Resize:
    case QEvent::Move:
        layer->forget_pictures();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void logo_animation::update_running()
{
    const bool run = enabled && shown;
    if (!run) {
        if (time_line->state() == QTimeLine::Running)
            time_line->setPaused(true);
    } else if (time_line->state() == QTimeLine::Paused) {
        time_line->setPaused(false);
    } else if (time_line->state() == QTimeLine::NotRunning) {
        time_line->start();
    }
}
