/*
 * Paints a translucent black layer and accepts each mouse and wheel event so none passes through.
 */
#include "games/kit/modal_backdrop.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {
// An alpha of 138 out of 255.
const QColor kBackdrop(0, 0, 0, 138); // 54 %
}

ModalBackdrop::ModalBackdrop(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void ModalBackdrop::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), kBackdrop); }

void ModalBackdrop::mousePressEvent(QMouseEvent* event) { event->accept(); }
void ModalBackdrop::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void ModalBackdrop::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void ModalBackdrop::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void ModalBackdrop::wheelEvent(QWheelEvent* event) { event->accept(); }
