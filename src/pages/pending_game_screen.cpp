/*
 * Paints a fixed notice over the whole page and keeps the screen name, which also becomes its
 * object name.
 */
#include "pages/pending_game_screen.h"

#include "common/widget/pending_notice.h"

#include <QPainter>

PendingGameScreen::PendingGameScreen(const QString& screenName, QWidget* parent)
    : QWidget(parent), screenName_(screenName)
{
    setObjectName(screenName);
}

void PendingGameScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintPendingNotice(painter, rect(), QStringLiteral("该训练暂未开放，敬请期待"));
}
