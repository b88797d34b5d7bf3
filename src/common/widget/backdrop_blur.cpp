#include "common/widget/backdrop_blur.h"

#include "common/utils/image_blur.h"
#include "common/widget/wrapping.h"

#include <QPainter>
#include <cmath>

BackdropBlur::BackdropBlur(QWidget* child, double sigma, QWidget* parent) : QWidget(parent), sigma_(sigma)
{
    wrapChild(this, child);
}

// Everything drawn before this widget: each ancestor's own painting and, at each
// level, the siblings stacked below the branch that leads here. Never this
// widget or anything above it, so the rendering cannot recurse.
QImage BackdropBlur::backdrop(int margin) const
{
    const double dpr = devicePixelRatioF();
    const QRect area = rect().adjusted(-margin, -margin, margin, margin);
    QImage image((QSizeF(area.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter painter(&image);

    std::vector<const QWidget*> branch;
    for (const QWidget* w = this; w; w = w->isWindow() ? nullptr : w->parentWidget())
        branch.push_back(w);
    for (size_t level = branch.size() - 1; level >= 1; --level) {
        auto* ancestor = const_cast<QWidget*>(branch[level]);
        const QWidget* next = branch[level - 1];
        const QPoint areaInAncestor = mapTo(ancestor, area.topLeft());
        // render() puts the top-left of the source region at the target offset.
        // Only the window paints a background of its own unless asked to (autoFillBackground).
        ancestor->render(&painter, QPoint(), QRegion(QRect(areaInAncestor, area.size())),
                         ancestor->isWindow() ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
        for (QObject* object : ancestor->children()) {
            if (object == next)
                break;
            auto* sibling = qobject_cast<QWidget*>(object);
            if (!sibling || sibling->isHidden() || sibling->isWindow())
                continue;
            const QRect inSibling = QRect(areaInAncestor - sibling->pos(), area.size());
            if (!sibling->rect().intersects(inSibling))
                continue;
            sibling->render(&painter, QPoint(), QRegion(inSibling), QWidget::DrawChildren);
        }
    }
    return image;
}

QImage BackdropBlur::blurredBackdrop() const
{
    const int margin = int(std::ceil(sigma_ * 3));
    QImage beneath = backdrop(margin);
    if (beneath == lastBackdrop_ && !lastBlurred_.isNull())
        return lastBlurred_;
    const double dpr = devicePixelRatioF();
    const QImage blurred = gaussianBlurred(beneath, sigma_ * dpr);
    const int m = int(std::lround(margin * dpr));
    QImage cropped = blurred.copy(QRect(QPoint(m, m), (QSizeF(size()) * dpr).toSize()));
    cropped.setDevicePixelRatio(dpr);
    lastBackdrop_ = std::move(beneath);
    lastBlurred_ = cropped;
    return cropped;
}

void BackdropBlur::paintEvent(QPaintEvent*)
{
    if (sigma_ <= 0)
        return;
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), blurredBackdrop());
}
