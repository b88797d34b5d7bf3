#include "pages/pending_game_screen.h"

#include <QPainter>

PendingGameScreen::PendingGameScreen(const QString& screenName, QWidget* parent)
    : QWidget(parent), screenName_(screenName)
{
    setObjectName(screenName);
}

void PendingGameScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xFF, 0xF7, 0xCC));
    QFont font = painter.font();
    font.setPixelSize(24);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x33, 0x33, 0x33));
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("该训练暂未开放，敬请期待"));
}
