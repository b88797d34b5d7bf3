/*
 * Lays out the standard shell dialog card and paints its background. The constructor nests a
 * fixed-width column, with the title first and then the children, inside margins equal to padding
 * plus border, and fixes the widget's size to fit its contents. paintEvent draws the gradient and
 * the border through the static paintCard, which the other cards reuse for the same look.
 */
#include "widgets/dialog_container.h"

#include "common/widget/common_widget.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
const QColor kBorderColor(0xFF, 0xCF, 0x06);
const QColor kTopColor(0xFF, 0xF7, 0xCC);
} // namespace

DialogContainer::DialogContainer(const QString& title, std::vector<QWidget*> children, QWidget* parent)
    : DialogContainer(title, std::move(children), kContentWidth, Qt::AlignLeft, parent)
{
}

DialogContainer::DialogContainer(const QString& title, std::vector<QWidget*> children, int contentWidth,
                                 Qt::Alignment childAlignment, QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    // The border lies inside the box, so the content starts after border and padding.
    const int inset = kPadding + kBorder;
    outer->setContentsMargins(inset, inset, inset, inset);
    // SetFixedSize makes the card exactly its content plus a 20-pixel inset on every side, 16 of
    // padding plus 4 of border.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    auto* column = new QWidget;
    column->setFixedWidth(contentWidth);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new TittleText(title), 0, Qt::AlignHCenter);
    for (QWidget* child : children)
        layout->addWidget(child, 0, childAlignment);
    outer->addWidget(column);
}

void DialogContainer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintCard(painter, rect());
}

void DialogContainer::paintCard(QPainter& painter, const QRectF& box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, kTopColor);
    gradient.setColorAt(1, Qt::white);
    QPainterPath shape;
    shape.addRoundedRect(box, kRadius, kRadius);
    painter.fillPath(shape, gradient);
    // A stroke is centred on its path. Insetting the path by half the border keeps the 4-pixel
    // line inside the box, and shrinking the radius by the same 2 keeps the border's corners
    // concentric with the fill.
    const double half = kBorder / 2.0;
    QPainterPath border;
    border.addRoundedRect(box.adjusted(half, half, -half, -half), kRadius - half, kRadius - half);
    painter.strokePath(border, QPen(kBorderColor, kBorder));
    painter.restore();
}
