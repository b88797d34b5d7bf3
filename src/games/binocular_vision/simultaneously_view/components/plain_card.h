#pragma once

#include "games/kit/modal_backdrop.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

struct OverlayMessageAction;

namespace simultaneously_view {

struct PlainCardStyle {
    QColor color = Qt::white;
    double radius = 16;
    // Around the card, inside the backdrop.
    int margin = 32;
    // Inside the card, on all four sides.
    int spacing = 24;
};

// The plain result card a few games put into their overlay: a dimmed backdrop
// over the whole screen that takes every pointer event, and a centred card of
// one colour with the bold title, the optional message and the caller's
// ready-made buttons, in a row as wide as its content. No border, no gradient,
// no fixed width, no scrolling.
class PlainCard : public ModalBackdrop {
    Q_OBJECT
public:
    PlainCard(const QString& title, std::optional<QString> message, std::vector<QWidget*> actions,
              PlainCardStyle style = {}, QWidget* parent = nullptr);

    QWidget* card() const { return card_; }
    const PlainCardStyle& style() const { return style_; }

private:
    PlainCardStyle style_;
    QWidget* card_;
};

// The raised text button of the plain cards; it never takes the focus.
QWidget* raisedButton(const QString& text, std::function<void()> onPressed);
// The same for a card's action (GameScreenFrame::cardAction).
QWidget* raisedButton(const OverlayMessageAction& action);

} // namespace simultaneously_view
