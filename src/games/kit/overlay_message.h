#pragma once

#include "games/kit/modal_backdrop.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QScrollArea;

// One button of a card. The label is `child` when given (the card takes it),
// else a text of `text`, else an empty text; the button runs `onTap` either way.
struct OverlayMessageAction {
    std::function<void()> onTap;
    std::optional<QString> text;
    QWidget* child = nullptr;
};

// The card that game screens put into their overlay slot for instructions,
// results and game-over notices: a dimmed backdrop over the whole screen, which
// takes every tap so that nothing reaches the game below, and a centred card
// with the title, the optional message and a row of buttons. A card taller than
// the screen scrolls.
class OverlayMessage : public ModalBackdrop {
    Q_OBJECT
public:
    struct Params {
        QString title;
        std::optional<QString> message;
        std::vector<OverlayMessageAction> actions;
    };

    static constexpr int kColumnWidth = 280;
    static constexpr int kPadding = 16;
    static constexpr int kBorder = 4;
    static constexpr int kMessageGap = 16;
    static constexpr int kButtonsGap = 24;
    static constexpr int kButtonMargin = 6;

    explicit OverlayMessage(Params params, QWidget* parent = nullptr);

    const QString& title() const { return title_; }
    const std::optional<QString>& message() const { return message_; }
    // The card in the middle (border and gradient), inside the backdrop.
    QWidget* card() const { return card_; }
    QScrollArea* scrollArea() const { return scroll_; }
    // The button views, left to right.
    const std::vector<QWidget*>& buttons() const { return buttons_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::vector<QWidget*> _actions(std::vector<OverlayMessageAction> actions) const;
    void layOutCard();

    QString title_;
    std::optional<QString> message_;
    QWidget* card_;
    QScrollArea* scroll_;
    QWidget* column_;
    std::vector<QWidget*> buttons_;
};
