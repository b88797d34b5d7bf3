/*
 * Holds a text line's box, shifts it, and prints its five values in a fixed decimal form.
 */
#include "engine/text/line_metrics.h"

#include <QLocale>
#include <cmath>

namespace pyrix {

namespace {
// Whole numbers keep a ".0", others their shortest exact form: "0.0", "12.5".
QString decimal(double v)
{
    QString text = QString::number(v, 'g', QLocale::FloatingPointShortest);
    // For example, 3 prints as "3.0" and 12.5 as "12.5". Exponent forms and non-finite values are
    // left as QString::number writes them.
    if (std::isfinite(v) && !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) {
        text += QLatin1String(".0");
    }
    return text;
}
} // namespace

LineMetrics::LineMetrics(double left, double baseline, double width, double ascent, double descent)
    : left_(left), baseline_(baseline), width_(width), ascent_(ascent), descent_(descent),
      size_(width, ascent + descent)
{
}

void LineMetrics::translate(double dx, double dy)
{
    // Only the position moves: width, ascent, descent and the cached size stay valid.
    left_ += dx;
    baseline_ += dy;
}

QString LineMetrics::toString() const
{
    return QStringLiteral("LineMetrics(left: %1, baseline: %2, width: %3, ascent: %4, descent: %5)")
        .arg(decimal(left_), decimal(baseline_), decimal(width_), decimal(ascent_), decimal(descent_));
}

} // namespace pyrix
