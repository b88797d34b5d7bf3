/*
 * Shows the audio start-up prompt through an installed presenter or, when none is set, through a
 * plain layer built here. The presenter lives in a function-local static, so setPresenter and show
 * share one across the process. The plain layer is a child of the host's top-level window. It dims
 * the window, centres a fixed-width card, follows the window's resizes through an event filter,
 * and deletes itself when closed. Each button runs its action before the layer closes; a press
 * outside the card closes it without one.
 */
#include "game_audio/audio_runtime_prompt.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Starts empty, so until setPresenter installs one, show falls back to the plain layer.
AudioRuntimePromptPresenter& presenter()
{
    static AudioRuntimePromptPresenter installed;
    return installed;
}

// Covers the whole window so that a tap outside the card can close it; the card's
// own buttons are the only other way out.
class PlainPromptLayer : public QWidget {
public:
    PlainPromptLayer(QWidget* window, const AudioRuntimePrompt& prompt) : QWidget(window)
    {
        setObjectName(QStringLiteral("audioRuntimePrompt"));
        // Closing the layer, by a button or an outside press, also deletes it, so callers keep no
        // pointer to it.
        setAttribute(Qt::WA_DeleteOnClose);
        setGeometry(window->rect());
        // Lets eventFilter follow the window's resizes, so the cover keeps filling the window and
        // the card stays centred.
        window->installEventFilter(this);

        card_ = new QWidget(this);
        card_->setObjectName(QStringLiteral("audioRuntimePromptCard"));
        card_->setAttribute(Qt::WA_StyledBackground);
        card_->setStyleSheet(QStringLiteral(
            "#audioRuntimePromptCard { background: white; border: 1px solid #DDDDDD; border-radius: 8px; }"
            "#audioRuntimePromptCard QLabel { background: transparent; border: none; color: #333333; }"));
        // The width is fixed, so the adjustSize in placeCard only changes the card's height.
        card_->setFixedWidth(250);

        auto* title = new QLabel(prompt.title, card_);
        QFont bold = title->font();
        bold.setBold(true);
        bold.setPixelSize(18);
        title->setFont(bold);
        title->setAlignment(Qt::AlignCenter);

        auto* message = new QLabel(prompt.message, card_);
        message->setWordWrap(true);
        message->setAlignment(Qt::AlignCenter);

        auto* installed = new QPushButton(prompt.installedLabel, card_);
        installed->setFixedSize(100, 42);
        installed->setStyleSheet(QStringLiteral(
            "QPushButton { background: transparent; color: #9B5E06; border: 1px solid #9B5E06;"
            " border-radius: 21px; font-size: 14px; }"));
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(16);
        buttons->addWidget(installed);
        if (prompt.onDownload) {
            auto* download = new QPushButton(prompt.downloadLabel, card_);
            download->setFixedSize(100, 42);
            download->setStyleSheet(QStringLiteral(
                "QPushButton { background: #9B5E06; color: white; border: none; border-radius: 21px; font-size: 14px; }"));
            buttons->addWidget(download);
            // The action is copied into the lambda, so the button still works after the prompt
            // passed in is gone.
            connect(download, &QPushButton::clicked, this, [this, action = prompt.onDownload] { finish(action); });
        }

        auto* column = new QVBoxLayout(card_);
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(0);
        column->addWidget(title);
        column->addSpacing(16);
        column->addWidget(message);
        column->addSpacing(16);
        column->addLayout(buttons);

        connect(installed, &QPushButton::clicked, this, [this, action = prompt.onInstalled] { finish(action); });
        placeCard();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 0, 0x66));
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // A press that lands on the card but misses its buttons does nothing; any press on the
        // dimmed part closes the prompt without an action.
        if (!card_->geometry().contains(event->position().toPoint()))
            close();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
            placeCard();
        }
        // Returns false so the window still handles its own resize.
        return false;
    }

private:
    void placeCard()
    {
        card_->adjustSize();
        card_->move((width() - card_->width()) / 2, (height() - card_->height()) / 2);
    }

    // An empty action, such as a missing onInstalled, only closes the prompt.
    void finish(const std::function<void()>& action)
    {
        if (action)
            action();
        close();
    }

    QWidget* card_;
};

} // namespace

void AudioRuntimePromptView::setPresenter(AudioRuntimePromptPresenter presenter_)
{
    presenter() = std::move(presenter_);
}

void AudioRuntimePromptView::show(QWidget* host, const AudioRuntimePrompt& prompt)
{
    if (!host)
        return;
    if (presenter())
        presenter()(host, prompt);
    else
        showPlainLayer(host, prompt);
}

void AudioRuntimePromptView::showPlainLayer(QWidget* host, const AudioRuntimePrompt& prompt)
{
    auto* layer = new PlainPromptLayer(host->window(), prompt);
    layer->show();
    layer->raise();
}
