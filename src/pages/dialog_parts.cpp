/*
 * Builds the parts that the dialog cards share: a rounded text button, a wrapped 14-pixel label of
 * fixed width, a row that splits its width between two buttons, and a complete alert card with one
 * closing button. Each of these functions returns a new widget without a parent, so the card or
 * layout that receives it takes ownership.
 */
#include "pages/dialog_parts.h"

#include "common/widget/bl_view.h"
#include "common/widget/navigator.h"
#include "widgets/shell/dialog_container.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <memory>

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
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setPixelSize(14);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kTextColor);
    label->setPalette(palette);
    label->setWordWrap(true);
    label->setAlignment(alignment | Qt::AlignVCenter);
    // The spacing above and below goes into the label's own top and bottom margins, so a stack of
    // labels needs no spacing of its own.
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
    // Both buttons get a stretch of 1, so they split what is left after the 12-pixel gap; a row
    // 162 wide gives each of them 75.
    layout->addWidget(first, 1);
    layout->addWidget(second, 1);
    return row;
}

QWidget* alertCard(const QString& title, const QString& message)
{
    // The button closes whatever route holds the card; the card exists only after it.
    auto cardRef = std::make_shared<QPointer<QWidget>>();
    auto* ok = button(QStringLiteral("好的"),
                      [cardRef] {
                          // The QPointer reads null once the card is destroyed, so a late tap does
                          // nothing. The shared_ptr lets this lambda, which is made before the
                          // card exists, see the card once it is stored.
                          QWidget* card = *cardRef;
                          if (Navigator* navigator = card ? Navigator::of(card) : nullptr)
                              navigator->closeRouteOf(card);
                      },
                      DialogContainer::kContentWidth);
    auto* card = new DialogContainer(title, {text(message, DialogContainer::kContentWidth, 16, 16), ok});
    *cardRef = card;
    return card;
}

} // namespace dialog_parts
