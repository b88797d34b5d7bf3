/*
 * Builds the result card: a ModalBackdrop with a rounded one-colour face centred in a grid inside
 * the backdrop's margin. The face stacks the title, the optional message and a centred row of the
 * caller's buttons, which the layout reparents into the card. raisedButton makes the blue text
 * buttons used in that row.
 */
#include "games/binocular_vision/simultaneously_view/components/plain_card.h"

#include "common/widget/common_widget.h"
#include "games/kit/overlay_message.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace simultaneously_view {
namespace {
const QColor kTextColor(0, 0, 0, 0xDD);

// Only paints its rounded rectangle in the style colour; the layout inside it decides its size.
class CardFace : public QWidget {
public:
    explicit CardFace(const PlainCardStyle& style) : style_(style) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(style_.color);
        painter.drawRoundedRect(QRectF(rect()), style_.radius, style_.radius);
    }

private:
    PlainCardStyle style_;
};
} // namespace

PlainCard::PlainCard(const QString& title, std::optional<QString> message, std::vector<QWidget*> actions,
                     PlainCardStyle style, QWidget* parent)
    : ModalBackdrop(parent), style_(style), card_(new CardFace(style))
{
    auto* column = new QVBoxLayout(card_);
    // spacing pads each side inside the card; the gaps between rows are added by hand below, 16
    // before the message and 24 before the buttons.
    column->setContentsMargins(style.spacing, style.spacing, style.spacing, style.spacing);
    column->setSpacing(0);
    QLabel* titleLabel = styledLabel(title, 24, kTextColor, QFont::Bold);
    titleLabel->setObjectName(QStringLiteral("title"));
    column->addWidget(titleLabel, 0, Qt::AlignHCenter);
    if (message) {
        column->addSpacing(16);
        QLabel* messageLabel = styledLabel(*message, 16, kTextColor);
        messageLabel->setObjectName(QStringLiteral("message"));
        column->addWidget(messageLabel, 0, Qt::AlignHCenter);
    }
    column->addSpacing(24);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    for (QWidget* action : actions)
        row->addWidget(action);
    column->addLayout(row);
    // Centring the row keeps the buttons together in the middle instead of spreading them across
    // the card's width.
    column->setAlignment(row, Qt::AlignHCenter);

    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(style.margin, style.margin, style.margin, style.margin);
    outer->addWidget(card_, 0, 0, Qt::AlignCenter);
}

QWidget* raisedButton(const QString& text, std::function<void()> onPressed)
{
    auto* button = new QPushButton(text);
    // It takes no focus, so the game keeps the keyboard after a click.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { background: #2196F3; color: white; border: none; border-radius: 4px;"
        " padding: 8px 16px; font-size: 14px; font-weight: 500; }"
        "QPushButton:pressed { background: #1976D2; }"));
    QObject::connect(button, &QPushButton::clicked, button, [onPressed = std::move(onPressed)] {
        // A button made without a callback still clicks, with no effect.
        if (onPressed)
            onPressed();
    });
    return button;
}

// An action with no text gets a button with an empty label.
QWidget* raisedButton(const OverlayMessageAction& action) { return raisedButton(action.text.value_or(QString()), action.onTap); }

} // namespace simultaneously_view
