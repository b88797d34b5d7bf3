/*
 * Builds an alert card: a fixed-width widget with a title, the content inside a scroll area that
 * asks for the content's full height, and a right-aligned row of tappable text labels. showAlert()
 * wraps each action so that a press first closes the card's route through its Navigator and then
 * runs the action. The card does not exist yet when the wrappers are made, so they share a
 * QPointer that is filled in once the card is built. That QPointer is null once the card is
 * destroyed, and a press then does nothing.
 */
#include "games/kit/alert_card.h"

#include "common/extensions/widget_ext.h"
#include "common/widget/common_widget.h"
#include "common/widget/navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

namespace {
// The corner radius of the white card that paintEvent draws.
constexpr double kRadius = 4;
const QColor kTitleColor(0, 0, 0, 0xDD);
const QColor kButtonText(0x21, 0x96, 0xF3);

// Asks for the whole height of its content, so that the card is only as tall as
// it needs; the layout above cuts it down, and then it scrolls.
class ShrinkWrapScrollArea : public QScrollArea {
public:
    QSize sizeHint() const override
    {
        const QWidget* inner = widget();
        if (!inner)
            return QScrollArea::sizeHint();
        // The constructor fixes the content's width, so the minimum width (272) is normally the
        // one used; the height for that width then covers wrapped text.
        const int width = inner->minimumWidth() > 0 ? inner->minimumWidth() : inner->sizeHint().width();
        const int height = inner->hasHeightForWidth() ? inner->heightForWidth(width) : inner->sizeHint().height();
        return {width, height};
    }
    // A minimum height of 0 lets the layout shrink the area to any height, after which it scrolls;
    // the width stays so the content is never squeezed.
    QSize minimumSizeHint() const override { return {sizeHint().width(), 0}; }
};

QWidget* textButton(const QString& text, std::function<void()> onPressed)
{
    QLabel* label = styledLabel(text, 14, kButtonText, QFont::Medium);
    label->setAlignment(Qt::AlignCenter);
    label->setContentsMargins(8, 0, 8, 0);
    // Even a one-letter label keeps a tap area of at least 64 by 36 px.
    label->setMinimumSize(64, 36);
    return WidgetOnTapExtensions::click(label, std::move(onPressed));
}
} // namespace

AlertCard::AlertCard(const QString& title, QWidget* content, std::vector<AlertCardAction> actions,
                     QWidget* parent)
    : QWidget(parent), content_(content), scroll_(new ShrinkWrapScrollArea)
{
    // The content width of 272 below is this 320 less the 24 px side margins used by both the
    // title and the scroll box.
    setFixedWidth(kWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    QLabel* titleLabel = styledLabel(title, 14, kTitleColor, QFont::Bold);
    titleLabel->setObjectName(QStringLiteral("title"));
    titleLabel->setContentsMargins(24, 24, 24, 0);
    layout->addWidget(titleLabel);

    content_->setFixedWidth(kWidth - 48);
    scroll_->setWidget(content_);
    // The content then follows the viewport's height when the card gives it more room than it
    // asked for.
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setFocusPolicy(Qt::NoFocus);
    // The viewport, content and scroll area are all transparent, so the white that paintEvent
    // draws shows through.
    scroll_->viewport()->setAutoFillBackground(false);
    content_->setAutoFillBackground(false);
    scroll_->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    auto* scrollBox = new QWidget;
    auto* scrollLayout = new QVBoxLayout(scrollBox);
    scrollLayout->setContentsMargins(24, 20, 24, 24);
    scrollLayout->addWidget(scroll_);
    // Stretch 1 gives the scroll box whatever height the title and the button row leave.
    layout->addWidget(scrollBox, 1);

    auto* row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(8, 0, 8, 8);
    rowLayout->setSpacing(8);
    // The leading stretch pushes the buttons to the right.
    rowLayout->addStretch(1);
    for (AlertCardAction& action : actions) {
        // `actions` is taken by value, so moving each callback out leaves the caller's vector
        // untouched.
        QWidget* button = textButton(action.text, std::move(action.onPressed));
        buttons_.push_back(button);
        rowLayout->addWidget(button);
    }
    layout->addWidget(row);
}

void AlertCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Antialiasing keeps the rounded corners smooth.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
}

QWidget* showAlert(QWidget* context, const QString& title, QWidget* content, const QString& button,
                   std::function<void()> then)
{
    return showAlert(context, title, content, {{button, std::move(then)}});
}

QWidget* showAlert(QWidget* context, const QString& title, QWidget* content, std::vector<AlertCardAction> buttons)
{
    // Each wrapper holds a copy of this shared pointer, so all of them see the card once it is
    // stored below.
    auto card = std::make_shared<QPointer<QWidget>>();
    for (AlertCardAction& action : buttons) {
        action.onPressed = [card, then = std::move(action.onPressed)] {
            // The card is already destroyed: neither the close nor the action runs.
            if (!*card)
                return;
            // The route is closed first and the action runs after it.
            if (Navigator* navigator = Navigator::of(*card))
                navigator->closeRouteOf(*card);
            // An empty action, as with the default `then = {}`, only closes the card.
            if (then)
                then();
        };
    }
    auto* dialog = new AlertCard(title, content, std::move(buttons));
    *card = dialog;
    WidgetOnTapExtensions::show(dialog, context);
    // The QPointer converts to the plain widget pointer that is returned.
    return *card;
}
