#include "kelvara_chart_axis_painter.h"

#include "kelvara_chart_tick_labels.h"

#include <QToolButton>

#include <cmath>

namespace {

// QCPAxis keeps its painter in the protected member mAxisPainter and has no setter for it. A
// class derived from QCPAxis may form a pointer to that member; such a pointer has the type
// "member of QCPAxis" and so applies to every axis, also the stock axes a chart creates itself.
// This is the only use of the class: it is never instantiated.
class axis_members : public QCPAxis
{
public:
    axis_members() = delete;

    static QCPAxisPainterPrivate *&painter(QCPAxis &axis)
    {
        return axis.*(&axis_members::mAxisPainter);
    }
    static QCPAxisPainterPrivate *painter(const QCPAxis &axis)
    {
        return axis.*(&axis_members::mAxisPainter);
    }
    // The axis caches its margin while its stock labels stay the same; a new unit changes the
    // drawn labels, so the margin is measured again at the next layout.
    static void invalidate_margin(QCPAxis &axis)
    {
        axis.*(&axis_members::mCachedMarginValid) = false;
    }
};

// Label text that the painter draws as the zero picture of a bottom axis.
const QString zero_picture_label = QStringLiteral("zero");
const QString zero_picture_path = QStringLiteral(":/Chart/Icon/Chart_Icon/ASIX_ZERO.png");

constexpr int marker_size = 20;
constexpr int marker_left_inset = 6;

// Pixel coordinate truncated toward zero; false for NaN, infinities and values far off screen.
bool truncated_pixel(double value, int &pixel)
{
    if (!std::isfinite(value) || std::fabs(value) > 1e9)
        return false;
    pixel = static_cast<int>(value);
    return true;
}

} // namespace

kelvara_chart_axis_painter::kelvara_chart_axis_painter(QCustomPlot *chart,
                                                       const QCPAxisPainterPrivate &stock)
    : QCPAxisPainterPrivate(chart)
{
    // Everything the axis writes into its painter (through its setters or before each draw).
    type = stock.type;
    basePen = stock.basePen;
    lowerEnding = stock.lowerEnding;
    upperEnding = stock.upperEnding;
    labelPadding = stock.labelPadding;
    labelFont = stock.labelFont;
    labelColor = stock.labelColor;
    label = stock.label;
    tickLabelPadding = stock.tickLabelPadding;
    tickLabelRotation = stock.tickLabelRotation;
    tickLabelSide = stock.tickLabelSide;
    substituteExponent = stock.substituteExponent;
    numberMultiplyCross = stock.numberMultiplyCross;
    tickLengthIn = stock.tickLengthIn;
    tickLengthOut = stock.tickLengthOut;
    subTickLengthIn = stock.subTickLengthIn;
    subTickLengthOut = stock.subTickLengthOut;
    tickPen = stock.tickPen;
    subTickPen = stock.subTickPen;
    tickLabelFont = stock.tickLabelFont;
    tickLabelColor = stock.tickLabelColor;
    axisRect = stock.axisRect;
    viewportRect = stock.viewportRect;
    offset = stock.offset;
    abbreviateDecimalPowers = stock.abbreviateDecimalPowers;
    reversedEndings = stock.reversedEndings;
    subTickPositions = stock.subTickPositions;
    tickPositions = stock.tickPositions;
    tickLabels = stock.tickLabels;
    mAxisSelectionBox = stock.axisSelectionBox();
    mTickLabelsSelectionBox = stock.tickLabelsSelectionBox();
    mLabelSelectionBox = stock.labelSelectionBox();
}

kelvara_chart_axis_painter *kelvara_chart_axis_painter::install(QCPAxis *axis)
{
    if (!axis)
        return nullptr;
    QCPAxisPainterPrivate *&slot = axis_members::painter(*axis);
    if (auto *ours = dynamic_cast<kelvara_chart_axis_painter *>(slot))
        return ours;
    if (!slot)   // every axis makes its painter in its constructor
        return nullptr;
    auto *ours = new kelvara_chart_axis_painter(axis->parentPlot(), *slot);
    delete slot;   // the axis deletes whatever painter it holds when it goes
    slot = ours;
    axis_members::invalidate_margin(*axis);
    return ours;
}

kelvara_chart_axis_painter *kelvara_chart_axis_painter::of(const QCPAxis *axis)
{
    return axis ? dynamic_cast<kelvara_chart_axis_painter *>(axis_members::painter(*axis))
                : nullptr;
}

void kelvara_chart_axis_painter::draw(QCPPainter *painter)
{
    rewrite_tick_labels();
    QCPAxisPainterPrivate::draw(painter);
    if (type == QCPAxis::atLeft && !tickLabels.isEmpty())
        place_zero_marker(tickLabels);
}

int kelvara_chart_axis_painter::size()
{
    rewrite_tick_labels();
    return QCPAxisPainterPrivate::size();
}

void kelvara_chart_axis_painter::rewrite_tick_labels()
{
    for (QString &text : tickLabels)
        text = format_tick_label_with_unit(text, tick_label_unit);
}

void kelvara_chart_axis_painter::placeTickLabel(QCPPainter *painter, double position,
                                                int distanceToAxis, const QString &text,
                                                QSize *tickLabelsSize)
{
    const QString *shown = &text;
    if (!text.isEmpty() && is_zero_tick_label(text)) {
        int top = 0;
        if (type == QCPAxis::atLeft && zero_marker && truncated_pixel(position - 9, top))
            set_zero_marker_top(top);
        else if (type == QCPAxis::atBottom)
            shown = &zero_picture_label;
    }
    QCPAxisPainterPrivate::placeTickLabel(painter, position, distanceToAxis, *shown,
                                          tickLabelsSize);
}

void kelvara_chart_axis_painter::drawTickLabel(QCPPainter *painter, double x, double y,
                                               const TickLabelData &labelData) const
{
    if (!labelData.expPart.isEmpty() || labelData.basePart != zero_picture_label) {
        QCPAxisPainterPrivate::drawTickLabel(painter, x, y, labelData);
        return;
    }
    // The label's extent (placement, margin) is that of the text "zero" in the tick label font;
    // the picture is drawn 18 x 17 inside it.
    const QPixmap picture(zero_picture_path);
    painter->save();
    painter->translate(x, y);
    if (!qFuzzyIsNull(tickLabelRotation))
        painter->rotate(tickLabelRotation);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(QRectF(2, 0, 18, 17), picture, QRectF(picture.rect()));
    painter->restore();
}

void kelvara_chart_axis_painter::place_zero_marker(const QVector<QString> &labels)
{
    if (!zero_marker)
        return;
    for (const QString &text : labels) {
        if (is_zero_tick_label(text))
            return;   // placeTickLabel put the marker beside that tick
    }
    // No zero in view: pin the marker below when the whole range lies above zero, else on top.
    const double highest = leading_number_text(labels.last()).toString().toDouble();
    const int height = axisRect.bottom() - axisRect.top();
    set_zero_marker_top(highest > 0 ? height - 37 : 0);
}

void kelvara_chart_axis_painter::set_zero_marker_top(int top)
{
    zero_marker->setGeometry(axisRect.left() + marker_left_inset, top, marker_size, marker_size);
}

void set_tick_label_unit(QCPAxis *axis, const QString &unit)
{
    kelvara_chart_axis_painter *painter = kelvara_chart_axis_painter::install(axis);
    if (!painter || painter->tick_label_unit == unit)
        return;
    painter->tick_label_unit = unit;
    axis_members::invalidate_margin(*axis);
}

QString tick_label_unit(const QCPAxis *axis)
{
    const kelvara_chart_axis_painter *painter = kelvara_chart_axis_painter::of(axis);
    return painter ? painter->tick_label_unit : QString();
}

void set_axis_zero_marker(QCPAxis *axis, QWidget *marker)
{
    if (kelvara_chart_axis_painter *painter = kelvara_chart_axis_painter::install(axis))
        painter->zero_marker = marker;
}

QToolButton *create_chart_zero_marker(const QString &caption, QCustomPlot *chart,
                                      const QColor &colour)
{
    if (!chart)
        return nullptr;
    auto *marker = new QToolButton(chart);
    marker->setText(caption);
    QFont font(QStringLiteral("Microsoft New Tai Lue"));
    font.setPixelSize(9);
    font.setBold(true);
    marker->setFont(font);
    marker->setStyleSheet(QStringLiteral("QToolButton{border-radius:10px; border:none;"
                                         " background-color:rgb(%1, %2, %3);"
                                         " color:rgb(255, 255, 255);}")
                              .arg(colour.red())
                              .arg(colour.green())
                              .arg(colour.blue()));
    marker->resize(marker_size, marker_size);
    marker->show();
    set_axis_zero_marker(chart->yAxis, marker);
    return marker;
}
