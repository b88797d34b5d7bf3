/*
 * Paints a translucent rounded rectangle behind one child, which sits in a padded vertical layout;
 * the padding keeps the child inside the corners.
 */
#include "pages/catalogue_panel.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
const QColor kPanelColor(255, 255, 255, 61); // white at 24 %
constexpr double kRadius = 16;
constexpr int kPadding = 8;
} // namespace

CataloguePanel::CataloguePanel(QWidget* child, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->setSpacing(0);
    layout->addWidget(child);
}

void CataloguePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    // Only the fill is drawn here; the child paints itself on top.
    painter.fillPath(shape, kPanelColor);
}
