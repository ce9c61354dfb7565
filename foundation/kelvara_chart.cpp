/*
 * Sets the plot to the C locale without group separators and gives every axis the custom painter,
 * at construction and again before each layout pass; each resize is passed on as a size signal.
 */
#include "kelvara_chart.h"

#include "kelvara_chart_axis_painter.h"

#include <QResizeEvent>

kelvara_chart::kelvara_chart(QWidget *parent)
    : QCustomPlot(parent)
{
    // The tickers write their labels in the widget's locale.
    QLocale numbers = QLocale::c();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    setLocale(numbers);
    install_axis_painters();
}

void kelvara_chart::resizeEvent(QResizeEvent *event)
{
    QCustomPlot::resizeEvent(event);
    emit chart_window_size_send(event->size());
}

void kelvara_chart::updateLayout()
{
    // Runs before the stock layout, so axes added since the last pass are sized with the rewritten
    // labels.
    install_axis_painters();
    QCustomPlot::updateLayout();
}

void kelvara_chart::install_axis_painters()
{
    const QList<QCPAxisRect *> rects = axisRects();
    for (QCPAxisRect *rect : rects) {
        const QList<QCPAxis *> axes = rect->axes();
        for (QCPAxis *axis : axes)
            kelvara_chart_axis_painter::install(axis);
    }
}
