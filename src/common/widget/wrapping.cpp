/*
 * Lays one child into a wrapper through a vertical layout with no margins or spacing, which the
 * wrapper owns.
 */
#include "common/widget/wrapping.h"

#include <QVBoxLayout>
#include <QWidget>

void wrapChild(QWidget* wrapper, QWidget* child)
{
    auto* layout = new QVBoxLayout(wrapper);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(child);
    wrapper->setSizePolicy(child->sizePolicy());
}
