#ifndef LOGO_ANIMATION_H
#define LOGO_ANIMATION_H

#include <QObject>
#include <QPoint>

#include <array>

class QTimeLine;
class QWidget;
class logo_dot_layer;

// The dots that run round the logo's triangle: dot i travels from corner i to corner i + 1 in
// edge_ms, jumps back and starts again. One time line moves all three, at most frames_per_second
// times a second (the eye sees no difference from more, the processor does). They run only while enabled
// (the home page) and while the logo area is on screen: hiding the area, its page or the window,
// or minimising the window, pauses them where they are, and showing it again resumes them.
//
// The dot widgets move as ever, but a layer on top of the area draws them: it paints what lies
// beneath the dots from a picture taken once and each dot's own picture at its place, so a frame
// repaints only the dots' old and new places, and only that one widget. GUI thread only.
class logo_animation : public QObject
{
    Q_OBJECT

public:
    static constexpr int dot_count = 3;
    static constexpr int frames_per_second = 30;

    logo_animation(QWidget *area, const std::array<QWidget *, dot_count> &dots,
                   const std::array<QPoint, dot_count> &corners, int edge_ms, QObject *parent = nullptr);

    void set_enabled(bool enabled);
    bool is_enabled() const { return enabled; }
    // Whether the dots are moving now.
    bool is_running() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update_running();
    void move_dots(qreal progress);

    QWidget *area;
    const std::array<QWidget *, dot_count> dots;
    const std::array<QPoint, dot_count> corners;
    logo_dot_layer *layer;
    QTimeLine *time_line;
    bool enabled = false;
    bool shown = false;
};

#endif
