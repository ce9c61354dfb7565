#ifndef FRAMELESS_HELPER_H
#define FRAMELESS_HELPER_H

#include <QMargins>
#include <QObject>

#include <memory>

class FramelessHelperPrivate;
class QWidget;

// Makes a top-level widget without the system frame behave like a framed one: its edges resize,
// a title strip of titleBarHeight() drags it, a double click there maximises and restores, and
// it maximises to the work area. Create it before the window is first shown; it becomes the
// window's child. Widgets of the strip that must keep their clicks are excluded.
class FramelessHelper : public QObject
{
    Q_OBJECT

public:
    explicit FramelessHelper(QWidget *window);
    ~FramelessHelper() override;

    void setDraggableMargins(int left, int top, int right, int bottom);
    void setDraggableMargins(const QMargins &margins);
    QMargins draggableMargins() const;

    void setMaximizedMargins(int left, int top, int right, int bottom);
    void setMaximizedMargins(const QMargins &margins);
    QMargins maximizedMargins() const;

    int titleBarHeight() const;

    // An included widget drags even inside an excluded one; an excluded widget (with all inside
    // it) does not drag.
    void addIncludeItem(QWidget *item);
    void removeIncludeItem(QWidget *item);
    void addExcludeItem(QWidget *item);
    void removeExcludeItem(QWidget *item);

    double scaleFactor() const;
    bool isMaximized() const;

public slots:
    void setTitleBarHeight(int value);
    void triggerMinimizeButtonAction();
    void triggerMaximizeButtonAction();
    void triggerCloseButtonAction();

signals:
    void titleBarHeightChanged(int newValue);
    void scaleFactorChanged(double factor);
    void maximizedChanged(bool maximized);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<FramelessHelperPrivate> d;
};

#endif // FRAMELESS_HELPER_H
