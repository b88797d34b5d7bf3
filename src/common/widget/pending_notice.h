#pragma once

#include <QString>

class QPainter;
class QRect;

// The plain notice a screen shows where its content is not available in this build.
void paintPendingNotice(QPainter& painter, const QRect& area, const QString& text);
