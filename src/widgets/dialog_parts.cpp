/*
 * Factory functions for dialog pieces: styled buttons, wrapped text, two-button rows and a ready
 * alert card. A card and its buttons exist before any route holds them. closer() therefore
 * captures a shared QPointer that the caller fills once the card exists, and at tap time it asks
 * that card's navigator to close its route.
 */
#include "widgets/dialog_parts.h"

#include "common/widget/bl_view.h"
#include "common/widget/common_widget.h"
#include "widgets/dialog_container.h"

#include <QHBoxLayout>
#include <QLabel>

namespace dialog_parts {

namespace {
const QColor kButtonColor(0xF8, 0x92, 0x27, 0x33);
const QColor kTextColor(0x33, 0x33, 0x33);
constexpr int kRowGap = 12;
} // namespace

BLTextView* button(const QString& text, std::function<void()> onTap, std::optional<double> width)
{
    return new BLTextView({.text = text,
                           .bgColor = kButtonColor,
                           .radius = 16,
                           .width = width,
                           .height = 32,
                           .textColor = kTextColor,
                           .fontSize = 14,
                           .bold = false,
                           .borderWidth = 1,
                           .onTap = std::move(onTap),
                           .borderColor = Qt::transparent});
}

QLabel* text(const QString& text, int width, int above, int below, Qt::Alignment alignment)
{
    QLabel* label = styledLabel(text, 14, kTextColor);
    label->setWordWrap(true);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setContentsMargins(0, above, 0, below);
    label->setFixedWidth(width);
    return label;
}

QWidget* buttonRow(BLTextView* first, BLTextView* second, int width)
{
    auto* row = new QWidget;
    row->setFixedWidth(width);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kRowGap);
    // Equal stretch factors split the row evenly when neither button has a fixed width. A width of
    // 180 minus the 12 gap gives 84 each.
    layout->addWidget(first, 1);
    layout->addWidget(second, 1);
    return row;
}

QWidget* alertCard(const QString& title, const QString& message, std::function<void()> onOk)
{
    auto cardRef = std::make_shared<QPointer<QWidget>>();
    // Without onOk, the button closes its own card. cardRef is still empty at this point and is
    // set just below, before any tap can happen.
    auto* ok = button(QStringLiteral("好的"), onOk ? std::move(onOk) : closer(cardRef), DialogContainer::kContentWidth);
    auto* card = new DialogContainer(title, {text(message, DialogContainer::kContentWidth, 16, 16), ok});
    *cardRef = card;
    return card;
}

std::function<void()> closer(std::shared_ptr<QPointer<QWidget>> card, RouteResult result)
{
    return [card = std::move(card), result = std::move(result)] {
        QWidget* content = *card;
        // Nothing happens if the card has already been destroyed or Navigator::of finds no
        // navigator for it.
        if (Navigator* navigator = content ? Navigator::of(content) : nullptr)
            navigator->closeRouteOf(content, result);
    };
}

} // namespace dialog_parts
