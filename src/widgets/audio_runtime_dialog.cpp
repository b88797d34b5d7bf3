/*
 * Presents the sound service's runtime prompt as a white rounded card with a title, a message and
 * one or two brown pill buttons. installAudioRuntimeDialog() registers present() as the prompt
 * view's presenter. present() looks for a navigator for the host, falls back to the prompt view's
 * plain layer when there is none, and otherwise shows the card as a dialog. The buttons reach
 * their card only through a shared slot that is filled in after buildCard returns.
 */
#include "widgets/audio_runtime_dialog.h"

#include "common/widget/bl_view.h"
#include "common/widget/common_widget.h"
#include "common/widget/navigator.h"
#include "game_audio/audio_runtime_prompt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

const QColor kBrown(0x9B, 0x5E, 0x06);

QWidget* buildCard(const AudioRuntimePrompt& prompt, std::function<void(const std::function<void()>&)> close)
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* title = new TittleText(prompt.title);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addSpacing(16);
    auto* message = new QLabel(prompt.message);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    QFont font = message->font();
    font.setPixelSize(14);
    message->setFont(font);
    layout->addWidget(message);
    layout->addSpacing(16);

    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addStretch();
    BLTextViewParams installed;
    installed.text = prompt.installedLabel;
    installed.width = 100;
    installed.height = 42;
    installed.radius = 21;
    installed.borderWidth = 1;
    installed.borderColor = kBrown;
    installed.textColor = kBrown;
    // The action is copied into the lambda, so the prompt passed by reference need not outlive the
    // card.
    installed.onTap = [close, action = prompt.onInstalled] { close(action); };
    row->addWidget(new BLTextView(installed));
    // The download button is added only when the prompt supplies a download action.
    if (prompt.onDownload) {
        BLTextViewParams download;
        download.text = prompt.downloadLabel;
        download.width = 100;
        download.height = 42;
        download.radius = 21;
        download.bgColor = kBrown;
        download.textColor = Qt::white;
        download.onTap = [close, action = prompt.onDownload] { close(action); };
        row->addWidget(new BLTextView(download));
    }
    row->addStretch();
    layout->addLayout(row);

    BLContainerParams card;
    card.color = Qt::white;
    card.radius = 8;
    card.width = 250;
    card.borderWidth = 1;
    card.padding = QMargins(16, 16, 16, 16);
    card.child = column;
    return new BLContainer(card);
}

void present(QWidget* host, const AudioRuntimePrompt& prompt)
{
    Navigator* navigator = Navigator::ofOrRoot(host);
    if (!navigator) {
        AudioRuntimePromptView::showPlainLayer(host, prompt);
        return;
    }
    // close is built before the card it must close, so it reads the card through this shared slot.
    // The QPointer turns null if the card is destroyed first.
    auto content = std::make_shared<QPointer<QWidget>>();
    QPointer<Navigator> owner(navigator);
    // Each button runs its action, then closes the card; a tap outside only closes it.
    auto close = [content, owner](const std::function<void()>& action) {
        if (action)
            action();
        // The action may remove the navigator or the card; either guard failing means nothing is
        // closed.
        if (owner && *content)
            owner->closeRouteOf(*content);
    };
    *content = buildCard(prompt, close);
    navigator->showDialog(*content, DialogOptions{true, true});
}

} // namespace

void installAudioRuntimeDialog() { AudioRuntimePromptView::setPresenter(&present); }
