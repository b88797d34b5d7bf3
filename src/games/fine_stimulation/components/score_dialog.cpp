/*
 * Builds the end-of-hour card: two lines with the score and the misses sit under the title and
 * over the single button that runs `again`.
 */
#include "games/fine_stimulation/components/score_dialog.h"

#include "games/kit/alert_card.h"
#include "games/kit/game_screen_frame.h"

#include <QLabel>
#include <QVBoxLayout>

namespace fine_stimulation {

void showScoreDialog(QWidget* screen, int score, int misses, std::function<void()> again)
{
    auto* content = new QWidget;
    auto* lines = new QVBoxLayout(content);
    // The column adds no margin of its own.
    lines->setContentsMargins(0, 0, 0, 0);
    lines->addWidget(screenTextLabel(QStringLiteral("得分: %1").arg(score), 16));
    lines->addWidget(screenTextLabel(QStringLiteral("未命中: %1").arg(misses), 16));
    showAlert(screen, QStringLiteral("训练结束"), content, QStringLiteral("再来一局"), std::move(again));
}

} // namespace fine_stimulation
