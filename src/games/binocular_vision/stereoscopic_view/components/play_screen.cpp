/*
 * Carries out PlayScreen's protected helpers: a hint label across the top, the glasses settings
 * dialog, and a one-button message. The dialog returns focus to the game only when it gives back a
 * record. The message's callback is wrapped by thenFocus.
 */
#include "games/binocular_vision/stereoscopic_view/components/play_screen.h"

#include "games/kit/alert_card.h"
#include "games/kit/setting_dialog/sv_setting_dialog.h"

#include <QHBoxLayout>
#include <QLabel>

namespace stereoscopic_view {

void PlayScreen::setHint(const QString& text)
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    // The left margin is the 120 px kept clear plus 8 px, so the hint is centred between 128 px
    // and the right edge less 8.
    row->setContentsMargins(120 + 8, 8, 8, 8);
    hintLabel_ = screenTextLabel(text, 16, false, false);
    hintLabel_->setAlignment(Qt::AlignHCenter);
    row->addWidget(hintLabel_);
    setTopArea(area, 0);
}

void PlayScreen::askGlasses(std::function<void(const std::shared_ptr<SVBean>&)> then)
{
    SVSettingDialog::show(this, true).then(this, [this, then = std::move(then)](const std::shared_ptr<SVBean>& bean) {
        if (!bean)
            return;
        then(bean);
        focusGame();
    });
}

void PlayScreen::showMessage(const QString& title, const QString& text, const QString& button,
                             std::function<void()> then)
{
    showAlert(this, title, screenTextLabel(text, 16), button, thenFocus(std::move(then)));
}

} // namespace stereoscopic_view
