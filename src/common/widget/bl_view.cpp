/*
 * Paints the decorated text box and the decorated container. One helper fills a rounded or square
 * outline and strokes the border inside it. BLTextView builds a BLTextBox from its params and
 * passes it with the tap callback to the tap extension; it keeps the result as a ClickView only
 * when it is one. Its text and colour accessors forward to the box, which owns the params and
 * repaints on every change. BLContainer lays its child out inside padding plus border, optionally
 * inside a clipping wrapper, and caches its painted outline as a pixmap for each size and pixel
 * ratio.
 */
#include "common/widget/bl_view.h"

#include "common/extensions/widget_ext.h"
#include "common/widget/click_view.h"
#include "common/widget/paint_effects.h"
#include "common/widget/rect_by_rect.h"
#include "common/widget/wrapping.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The box's outline: the border is drawn inside the box, like the background.
void paintDecoration(QPainter& painter, QRectF box, std::optional<QColor> background, double radius,
                     double borderWidth, const QColor& borderColor)
{
    // Antialiasing is set on the caller's painter and stays set for whatever the caller paints
    // next.
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outer;
    if (radius > 0)
        outer.addRoundedRect(box, radius, radius);
    else
        outer.addRect(box);
    if (background)
        painter.fillPath(outer, *background);
    if (borderWidth > 0) {
        // A pen is centred on its path, so moving the path in by half the width keeps the whole
        // stroke inside the box: a border of 2 on a box from 0 to 100 strokes the line at 1 and
        // covers 0 to 2.
        const double inset = borderWidth / 2;
        const QRectF line = box.adjusted(inset, inset, -inset, -inset);
        QPainterPath border;
        // The border's radius shrinks by the same inset so its curve stays concentric with the
        // fill; radius 8 and border 4 give 6. The clamp at 0 stops a border wider than twice the
        // radius from producing a negative radius.
        if (radius > 0)
            border.addRoundedRect(line, std::max(0.0, radius - inset), std::max(0.0, radius - inset));
        else
            border.addRect(line);
        painter.strokePath(border, QPen(borderColor, borderWidth));
    }
}

} // namespace

BLTextBox::BLTextBox(const BLTextViewParams& params, QWidget* parent) : QWidget(parent), params_(params)
{
    // Only the drawing params stay in the box; BLTextView hands its own copy of the callback to
    // the tap wrapper, so params() never carries it.
    params_.onTap = nullptr;
    setFont(textFont());
    // A given dimension is fixed; without a width the box takes the width offered, and without a
    // height it follows the height of the size hint.
    QSizePolicy policy(params_.width ? QSizePolicy::Fixed : QSizePolicy::Expanding,
                       params_.height ? QSizePolicy::Fixed : QSizePolicy::Preferred);
    setSizePolicy(policy);
    if (params_.width)
        setFixedWidth(int(std::lround(*params_.width)));
    if (params_.height)
        setFixedHeight(int(std::lround(*params_.height)));
}

QFont BLTextBox::textFont() const
{
    QFont font = this->font();
    // Rounded and kept at least 1, since QFont ignores a pixel size of 0 or less: a fontSize of
    // 0.4 rounds to 0 and becomes 1.
    font.setPixelSize(std::max(1, int(std::lround(params_.fontSize))));
    font.setWeight(params_.bold ? QFont::Bold : QFont::Normal);
    // Forced upright, whatever style the inherited font has.
    font.setStyle(QFont::StyleNormal);
    return font;
}

void BLTextBox::setText(const QString& text)
{
    // An unchanged text returns here, so it costs no relayout or repaint.
    if (text == params_.text)
        return;
    params_.text = text;
    // Without a fixed width or height the hint depends on the text, so the layout must ask for it
    // again.
    updateGeometry();
    update();
}

void BLTextBox::setBgColor(std::optional<QColor> color)
{
    params_.bgColor = color;
    update();
}

QSize BLTextBox::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The padding per side is the border plus half the radius, rounded up: border 1 and radius 10
    // give 6, so a text 50 px wide is hinted at 62.
    const int pad = int(std::ceil(params_.borderWidth + params_.radius / 2));
    // The width hint is the single-line advance; the text only wraps when the layout gives it
    // less.
    return {params_.width ? int(std::lround(*params_.width)) : metrics.horizontalAdvance(params_.text) + 2 * pad,
            params_.height ? int(std::lround(*params_.height)) : metrics.height() + 2 * pad};
}

void BLTextBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintDecoration(painter, rect(), params_.bgColor, params_.radius, params_.borderWidth, params_.borderColor);
    painter.setPen(params_.textColor);
    painter.setFont(font());
    // The text is inset by the full border width so it never runs over the border, which is drawn
    // inside the box.
    const double inset = params_.borderWidth;
    painter.drawText(QRectF(rect()).adjusted(inset, inset, -inset, -inset),
                     Qt::AlignCenter | Qt::TextWordWrap, params_.text);
}

BLTextView::BLTextView(BLTextViewParams params, QWidget* parent)
    : QWidget(parent), tappable_(bool(params.onTap))
{
    auto onTap = params.onTap;
    box_ = new BLTextBox(params);
    QWidget* shown = WidgetOnTapExtensions::click(box_, onTap);
    // Null when the tap extension returned a widget that is not a ClickView.
    clickView_ = qobject_cast<ClickView*>(shown);
    wrapChild(this, shown);
}

// The box's params are the only stored text and colour, so the view's getters and setters always
// agree with what is painted.
QString BLTextView::text() const { return box_->params().text; }
void BLTextView::setText(const QString& text) { box_->setText(text); }
std::optional<QColor> BLTextView::bgColor() const { return box_->params().bgColor; }
void BLTextView::setBgColor(std::optional<QColor> color) { box_->setBgColor(color); }

BLContainer::BLContainer(BLContainerParams params, QWidget* parent) : QWidget(parent), params_(params)
{
    // The margins are the padding plus the rounded border width on every side, so the child never
    // covers the border: padding 8 and border 1.4 give 9 on each side.
    auto* layout = new QVBoxLayout(this);
    const QMargins padding = params_.padding.value_or(QMargins());
    const int border = int(std::lround(params_.borderWidth));
    layout->setContentsMargins(padding + QMargins(border, border, border, border));
    layout->setSpacing(0);
    if (params_.child) {
        // A wrapper carries the clip, so that the child keeps an effect of its own.
        auto* clip = new QWidget;
        wrapChild(clip, params_.child);
        // No clip is set up when the border is as wide as the radius, because the inner radius is
        // then 0.
        if (params_.clipChild && childClipRadius() > 0)
            clip->setGraphicsEffect(new RoundedClipEffect(childClipRadius(), clip));
        layout->addWidget(clip);
    }
    if (params_.width)
        setFixedWidth(int(std::lround(*params_.width)));
    // The stored params keep no pointer to the child once it has been placed inside the wrapper.
    params_.child = nullptr;
}

// Radius 12 with border 2 gives 10; radius 1 with border 2 gives 0 rather than a negative radius.
double BLContainer::childClipRadius() const { return std::max(0.0, params_.radius - params_.borderWidth); }

// A panel may be as large as the page: its rounded outline is filled once per
// size and blitted rectangle by rectangle after.
void BLContainer::paintEvent(QPaintEvent* event)
{
    const qreal dpr = devicePixelRatioF();
    // The cache is rebuilt when it is empty, when the widget is resized, or when the pixel ratio
    // changes, for example when the window moves to another screen.
    if (decoration_.isNull() || decoration_.deviceIndependentSize().toSize() != size()
        || decoration_.devicePixelRatio() != dpr) {
        // The pixmap is sized in device pixels: 100 x 40 at a ratio of 1.5 gives 150 x 60.
        decoration_ = QPixmap((QSizeF(size()) * dpr).toSize());
        decoration_.setDevicePixelRatio(dpr);
        // A new QPixmap has undefined contents, so it is cleared before the outline is drawn with
        // its transparent corners.
        decoration_.fill(Qt::transparent);
        QPainter painter(&decoration_);
        paintDecoration(painter, rect(), params_.color, params_.radius, params_.borderWidth, kBorderColor);
    }
    QPainter painter(this);
    // The cached pixmap is drawn at the widget's origin for each rectangle of the exposed region
    // that paintRectByRect passes to the callback.
    paintRectByRect(painter, event->region(), [&](const QRect&) { painter.drawPixmap(0, 0, decoration_); });
}
