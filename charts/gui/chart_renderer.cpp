/*
 * Builds a Qt Charts chart from a chart description: a category x axis, a value y axis, optional
 * bar lines, a mean line and the point series. The axes are added to the chart first, and then
 * every series is attached to both of them. Category i sits at x = i on an axis running from -0.5
 * to n - 0.5, which leaves half a unit of margin on each side.
 */
#include "charts/gui/chart_renderer.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFont>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <cmath>

namespace {

// Families are tried in order, so the later names cover systems without the first font.
QFont fontOf(const QStringList& families, int points)
{
    QFont f;
    f.setFamilies(families);
    f.setPointSize(points);
    return f;
}

// The title in 黑体 at 12 points, the axis titles in 宋体 at 10 points.
QFont titleFont()
{
    return fontOf({QStringLiteral("SimHei"), QStringLiteral("黑体"), QStringLiteral("Noto Sans CJK SC"),
                   QStringLiteral("WenQuanYi Zen Hei")},
                  12);
}

QFont axisTitleFont()
{
    return fontOf({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"),
                   QStringLiteral("Noto Sans CJK SC")},
                  10);
}

QImage markerImage()
{
    // Drawn large and scaled down to the marker size, so it stays round.
    QImage img(24, 24, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(chartstyle::Marker, 3));
    p.setBrush(chartstyle::Marker);
    // The 2-pixel inset leaves room for half of the 3-pixel pen, so the edge of the circle is not
    // clipped.
    p.drawEllipse(QRectF(2, 2, 20, 20));
    return img;
}

QCategoryAxis* categoryAxis(const charts::ChartDescription& d)
{
    auto* x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int n = int(d.data.labels.size());
    x->setStartValue(-0.5);
    // Only every labelStep-th category gets a label and tick; a step below 1 is treated as 1.
    for (int i = 0; i < n; i += std::max(1, d.labelStep)) {
        // The axis refuses a label it already holds; an invisible mark keeps repeats apart.
        QString label = d.data.labels[i];
        // Example: a second copy of a label gets one zero-width space, and a third copy gets two.
        while (x->categoriesLabels().contains(label))
            label += QChar(0x200B);
        x->append(label, i);
    }
    x->setRange(-0.5, n - 0.5);
    x->setGridLineVisible(false);
    x->setTitleText(d.xTitle);
    x->setTitleFont(axisTitleFont());
    return x;
}

QValueAxis* valueAxis(const charts::ChartDescription& d)
{
    auto* y = new QValueAxis;
    y->setRange(d.yScale.minimum, d.yScale.maximum);
    y->setTickCount(d.yScale.divisions + 1);
    // When a division spans a whole number, the labels print as integers; otherwise %g keeps
    // fractions.
    const double step = (d.yScale.maximum - d.yScale.minimum) / std::max(1, d.yScale.divisions);
    y->setLabelFormat(step == std::floor(step) ? QStringLiteral("%d") : QStringLiteral("%g"));
    y->setTitleText(d.yTitle);
    y->setTitleFont(axisTitleFont());
    y->setGridLinePen(QPen(QColor(220, 220, 220)));
    return y;
}

void attach(QChart* chart, QAbstractSeries* s, QAbstractAxis* x, QAbstractAxis* y)
{
    chart->addSeries(s);
    s->attachAxis(x);
    s->attachAxis(y);
}

// The series of points at their values; for bars it only carries the value labels.
QLineSeries* pointSeries(const charts::ChartDescription& d)
{
    auto* s = new QLineSeries;
    const auto& values = d.data.values;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i])
            s->append(double(i), double(*values[i]));
    if (d.bars) {
        s->setPen(Qt::NoPen);
    } else {
        QPen pen(chartstyle::Line, chartstyle::LineWidth);
        s->setPen(pen);
        s->setLightMarker(markerImage());
        s->setMarkerSize(chartstyle::MarkerSize);
    }
    if (d.valueLabels) {
        // Each label shows the point's y value.
        s->setPointLabelsFormat(QStringLiteral("@yPoint"));
        s->setPointLabelsVisible(true);
        // Labels may reach past the plot area instead of being cut off.
        s->setPointLabelsClipping(false);
        s->setPointLabelsColor(Qt::black);
    }
    return s;
}

} // namespace

QChart* renderChart(const charts::ChartDescription& d)
{
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(6, 6, 12, 6));
    chart->setTitle(d.title);
    chart->setTitleFont(titleFont());

    QCategoryAxis* x = categoryAxis(d);
    QValueAxis* y = valueAxis(d);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    if (d.bars) {
        // Each bar is a guide line from the axis up to its point.
        QPen pen(chartstyle::Bar, chartstyle::BarWidth);
        pen.setCapStyle(Qt::FlatCap);
        for (std::size_t i = 0; i < d.data.values.size(); ++i) {
            const auto& v = d.data.values[i];
            // Missing and zero values get no bar series.
            if (!v || *v == 0)
                continue;
            auto* bar = new QLineSeries;
            bar->append(double(i), 0);
            bar->append(double(i), double(*v));
            bar->setPen(pen);
            attach(chart, bar, x, y);
        }
    }
    if (d.data.mean) {
        auto* mean = new QLineSeries;
        // The mean line spans the whole axis range, from -0.5 to n - 0.5.
        const double n = double(d.data.labels.size());
        mean->append(-0.5, *d.data.mean);
        mean->append(n - 0.5, *d.data.mean);
        mean->setPen(QPen(chartstyle::Mean, chartstyle::MeanWidth, Qt::SolidLine));
        attach(chart, mean, x, y);
    }
    attach(chart, pointSeries(d), x, y);
    return chart;
}
