/*
 * Declares the QML-facing frameless helper and its registration function. QML sets the margins and
 * the title-bar height as properties, lists items that drag or do not through the include and
 * exclude slots, and wires buttons to the trigger slots; the object acts only after
 * componentComplete, once it has found its window. scaleFactor, read-only, reports the factor that
 * the native helper multiplies the title-bar height and draggable margins by.
 */
#ifndef WINDOW_FRAMELESS_HELPER_H
#define WINDOW_FRAMELESS_HELPER_H

#include <QObject>
#include <QQmlParserStatus>

#include <memory>

class QQuickItem;
class WindowFramelessHelperPrivate;

// The frameless helper of QML windows, "FramelessHelper" in "Norvane.Window" 1.0. Declared
// anywhere inside the content of a frameless Window, it gives that window resizing edges, a
// draggable title strip and maximising to the work area; its actions are slots for QML buttons.
class WindowFramelessHelper : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(int topDraggableMargin READ topDraggableMargin WRITE setTopDraggableMargin NOTIFY topDraggableMarginChanged)
    Q_PROPERTY(int leftDraggableMargin READ leftDraggableMargin WRITE setLeftDraggableMargin NOTIFY leftDraggableMarginChanged)
    Q_PROPERTY(int rightDraggableMargin READ rightDraggableMargin WRITE setRightDraggableMargin NOTIFY rightDraggableMarginChanged)
    Q_PROPERTY(int bottomDraggableMargin READ bottomDraggableMargin WRITE setBottomDraggableMargin NOTIFY bottomDraggableMarginChanged)
    Q_PROPERTY(int topMaximizedMargin READ topMaximizedMargin WRITE setTopMaximizedMargin NOTIFY topMaximizedMarginChanged)
    Q_PROPERTY(int leftMaximizedMargin READ leftMaximizedMargin WRITE setLeftMaximizedMargin NOTIFY leftMaximizedMarginChanged)
    Q_PROPERTY(int rightMaximizedMargin READ rightMaximizedMargin WRITE setRightMaximizedMargin NOTIFY rightMaximizedMarginChanged)
    Q_PROPERTY(int bottomMaximizedMargin READ bottomMaximizedMargin WRITE setBottomMaximizedMargin NOTIFY bottomMaximizedMarginChanged)
    Q_PROPERTY(int titleBarHeight READ titleBarHeight WRITE setTitleBarHeight NOTIFY titleBarHeightChanged)
    Q_PROPERTY(double scaleFactor READ scaleFactor NOTIFY scaleFactorChanged)

public:
    // The parent is where the window is searched from once the component completes, so in QML it
    // is an item inside the window's content.
    explicit WindowFramelessHelper(QObject *parent = nullptr);
    ~WindowFramelessHelper() override;

    int topDraggableMargin() const;
    int leftDraggableMargin() const;
    int rightDraggableMargin() const;
    int bottomDraggableMargin() const;
    void setTopDraggableMargin(int value);
    void setLeftDraggableMargin(int value);
    void setRightDraggableMargin(int value);
    void setBottomDraggableMargin(int value);

    int topMaximizedMargin() const;
    int leftMaximizedMargin() const;
    int rightMaximizedMargin() const;
    int bottomMaximizedMargin() const;
    void setTopMaximizedMargin(int value);
    void setLeftMaximizedMargin(int value);
    void setRightMaximizedMargin(int value);
    void setBottomMaximizedMargin(int value);

    int titleBarHeight() const;
    double scaleFactor() const;

    void classBegin() override;
    void componentComplete() override;

public slots:
    // An item in neither set follows the nearest container that is in one; when both kinds lie on
    // the way down, the deeper one decides.
    void addIncludeItem(QQuickItem *item);
    void removeIncludeItem(QQuickItem *item);
    void addExcludeItem(QQuickItem *item);
    void removeExcludeItem(QQuickItem *item);

    // A slot as well as the property setter; 0 turns the title strip off, a negative value makes
    // it reach the whole window height.
    void setTitleBarHeight(int value);

    // Each does nothing until the helper has found its window, or after that window is gone.
    void triggerMinimizeButtonAction();
    void triggerMaximizeButtonAction();
    void triggerCloseButtonAction();

signals:
    void topDraggableMarginChanged();
    void leftDraggableMarginChanged();
    void rightDraggableMarginChanged();
    void bottomDraggableMarginChanged();
    void topMaximizedMarginChanged();
    void leftMaximizedMarginChanged();
    void rightMaximizedMarginChanged();
    void bottomMaximizedMarginChanged();
    void titleBarHeightChanged();
    void scaleFactorChanged();

private:
    std::unique_ptr<WindowFramelessHelperPrivate> d;
};

// Registers WindowFramelessHelper for QML as "FramelessHelper" in "Norvane.Window" 1.0.
void registerWindowFramelessHelperType();

#endif // WINDOW_FRAMELESS_HELPER_H
