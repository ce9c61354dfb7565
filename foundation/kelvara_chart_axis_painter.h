#ifndef KELVARA_CHART_AXIS_PAINTER_H
#define KELVARA_CHART_AXIS_PAINTER_H

#include <qcustomplot.h>

#include <QPointer>
#include <QString>

class QToolButton;
class QWidget;

// The painter of every axis of our charts. On the label list that the axis hands it, both when
// drawing and when sizing the axis margin, it rewrites each tick label with an engineering
// prefix and the axis's unit (format_tick_label_with_unit), so it works with whatever ticker
// the axis has. It keeps a marker widget beside the zero tick of a left axis (or pins it to the
// top or bottom edge when zero is out of view) and draws the zero tick of a bottom axis as the
// picture ":/Chart/Icon/Chart_Icon/ASIX_ZERO.png". Right and top axes get the rewrite only.
// GUI thread, inside the chart's replot.
class kelvara_chart_axis_painter : public QCPAxisPainterPrivate
{
public:
    // Puts a painter of this class in place of the axis's painter, carrying over the settings
    // the axis keeps in it; returns the axis's painter (the same one on later calls).
    static kelvara_chart_axis_painter *install(QCPAxis *axis);
    // The axis's painter when it is one of ours, null otherwise (or for a null axis).
    static kelvara_chart_axis_painter *of(const QCPAxis *axis);

    void draw(QCPPainter *painter) override;
    int size() override;

    // Unit appended to every tick label; read at every redraw.
    QString tick_label_unit;
    // Kept beside the zero tick of a left axis; not owned, never shown, hidden or deleted here.
    // The window makes it a child of the chart, so the painter's pixels are its coordinates.
    QPointer<QWidget> zero_marker;

protected:
    void placeTickLabel(QCPPainter *painter, double position, int distanceToAxis,
                        const QString &text, QSize *tickLabelsSize) override;
    void drawTickLabel(QCPPainter *painter, double x, double y,
                       const TickLabelData &labelData) const override;

private:
    kelvara_chart_axis_painter(QCustomPlot *chart, const QCPAxisPainterPrivate &stock);

    void rewrite_tick_labels();
    // Pins the marker to the top or bottom edge when no label is the zero tick.
    void place_zero_marker(const QVector<QString> &labels);
    void set_zero_marker_top(int top);
};

// Unit text of an axis's tick labels; installs our painter on the axis when needed. The next
// replot shows it.
void set_tick_label_unit(QCPAxis *axis, const QString &unit);
QString tick_label_unit(const QCPAxis *axis);

// Hands `marker` to the painter of `axis` (a left axis); null removes it.
void set_axis_zero_marker(QCPAxis *axis, QWidget *marker);

// The zero marker the windows put on their chart's value axis (`yAxis`): a 20 x 20 round button
// with a short white caption on `colour` (the charts' blue unless a window's chart draws in
// another colour), child of the chart and installed on its `yAxis`.
QToolButton *create_chart_zero_marker(const QString &caption, QCustomPlot *chart,
                                      const QColor &colour = QColor(79, 104, 211));

#endif
