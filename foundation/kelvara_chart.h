#ifndef KELVARA_CHART_H
#define KELVARA_CHART_H

#include <qcustomplot.h>

#include <QSize>

// The chart widget of every window (promoted from QWidget in the forms, header
// "kelvara_chart.h"). It writes its numbers in the C locale, so tick labels parse and carry
// their units whatever the system locale, gives every axis the painter of
// kelvara_chart_axis_painter.h (tick labels with engineering prefixes and units, the zero
// marker, the zero picture of the bottom axis) and announces its size after every resize.
class kelvara_chart : public QCustomPlot
{
    Q_OBJECT

public:
    explicit kelvara_chart(QWidget *parent = nullptr);

signals:
    // After the stock resize work (viewport, layout, queued replot), with the new size.
    void chart_window_size_send(QSize size);

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Every layout pass first gives axes added since the last one our painter, so axes that a
    // window adds through the library itself are covered before they are measured or drawn.
    void updateLayout() override;

private:
    void install_axis_painters();
};

#endif
