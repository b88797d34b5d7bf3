#pragma once

#include <QString>
#include <functional>

class QWidget;

// The notice shown when the previous run's audio start-up never finished. Its look
// is the shell's: the shell installs a presenter that draws it as a dialog card; until
// it does, a plain in-window layer shows it.
struct AudioRuntimePrompt {
    QString title;
    QString message;
    QString installedLabel;
    QString downloadLabel;
    // Each button runs its action and then closes the prompt; a tap outside the card
    // closes it with no action. Without `onDownload` there is no download button.
    std::function<void()> onInstalled;
    std::function<void()> onDownload;
};

using AudioRuntimePromptPresenter = std::function<void(QWidget* host, const AudioRuntimePrompt& prompt)>;

namespace AudioRuntimePromptView {
// Replaces the presenter; an empty one restores the plain layer.
void setPresenter(AudioRuntimePromptPresenter presenter);
// Shows the prompt over `host`'s window without waiting for it.
void show(QWidget* host, const AudioRuntimePrompt& prompt);
// The plain layer: a dimmed cover over the window with a white card in its middle.
void showPlainLayer(QWidget* host, const AudioRuntimePrompt& prompt);
} // namespace AudioRuntimePromptView
