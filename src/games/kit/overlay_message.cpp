#include "games/kit/overlay_message.h"

#include "common/extensions/widget_ext.h"
#include "common/widget/common_widget.h"
#include "widgets/dialog_container.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
const QColor kButtonColor(0xF8, 0x92, 0x27, 0x33);
const QColor kTextColor(0, 0, 0, 0xDD);
constexpr double kButtonRadius = 16;

QLabel* textLabel(const QString& text, int pixelSize, bool bold)
{
    QLabel* label = styledLabel(text, pixelSize, kTextColor, bold ? QFont::Bold : QFont::Normal);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A text in the column: as wide as its longest line (at most the column), its
// lines left-aligned, the block centred in the column.
QLabel* columnText(const QString& text, int pixelSize, bool bold, QVBoxLayout* column)
{
    QLabel* label = textLabel(text, pixelSize, bold);
    const QFontMetricsF metrics(label->font());
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    label->setFixedWidth(std::min(OverlayMessage::kColumnWidth, int(std::ceil(widest)) + 1));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(label, 0, Qt::AlignHCenter);
    return label;
}

void addGap(QVBoxLayout* column, int height) { column->addSpacing(height); }

// The width a button takes with its label on one line: the widest line of a
// text (the size hint of a wrapping label is already wrapped), or the size
// hint of a ready-made view.
int oneLineWidth(QWidget* button)
{
    const int hint = button->sizeHint().width();
    auto* label = button->findChild<QLabel*>();
    if (!label || !label->wordWrap())
        return hint;
    const QFontMetricsF metrics(label->font());
    double widest = 0;
    for (const QString& line : label->text().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return hint - label->sizeHint().width() + int(std::ceil(widest)) + 1;
}

// The buttons' stretches in the row. Equal shares while every label fits its
// share on one line, and when the row cannot hold all of them on one line
// (the long ones wrap then); in between, each button gets what its label needs
// and an equal part of the rest, so that no label wraps that need not.
std::vector<int> rowStretches(const std::vector<QWidget*>& buttons)
{
    const int count = int(buttons.size());
    if (count == 0)
        return {};
    std::vector<int> needs;
    for (QWidget* button : buttons)
        needs.push_back(oneLineWidth(button) + 2 * OverlayMessage::kButtonMargin);
    const int total = std::accumulate(needs.begin(), needs.end(), 0);
    const int equal = OverlayMessage::kColumnWidth / count;
    const bool fitEqual = std::all_of(needs.begin(), needs.end(), [equal](int need) { return need <= equal; });
    if (fitEqual || total > OverlayMessage::kColumnWidth)
        return std::vector<int>(size_t(count), 1);
    const int spare = (OverlayMessage::kColumnWidth - total) / count;
    for (int& need : needs)
        need += spare;
    return needs;
}

class CardFrame : public QWidget {
public:
    CardFrame() { setAttribute(Qt::WA_OpaquePaintEvent, false); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        DialogContainer::paintCard(painter, rect());
    }
};

class ButtonChip : public QWidget {
public:
    explicit ButtonChip(QWidget* label)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 8, 16, 8);
        layout->addWidget(label, 0, Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kButtonColor);
        painter.drawRoundedRect(QRectF(rect()), kButtonRadius, kButtonRadius);
    }
};
} // namespace

OverlayMessage::OverlayMessage(Params params, QWidget* parent)
    : ModalBackdrop(parent), title_(std::move(params.title)), message_(std::move(params.message)), card_(new CardFrame),
      scroll_(new QScrollArea), column_(new QWidget)
{
    auto* column = new QVBoxLayout(column_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    columnText(title_, 24, true, column)->setObjectName(QStringLiteral("title"));
    if (message_) {
        addGap(column, kMessageGap);
        columnText(*message_, 16, false, column)->setObjectName(QStringLiteral("message"));
    }
    addGap(column, kButtonsGap);
    auto* row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    buttons_ = _actions(std::move(params.actions));
    const std::vector<int> stretches = rowStretches(buttons_);
    for (size_t i = 0; i < buttons_.size(); ++i) {
        auto* share = new QWidget;
        auto* margin = new QHBoxLayout(share);
        margin->setContentsMargins(kButtonMargin, 0, kButtonMargin, 0);
        margin->addWidget(buttons_[i]);
        // The row gives the widths, whatever the labels ask for: a long label wraps instead.
        share->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        rowLayout->addWidget(share, stretches[i]);
    }
    column->addWidget(row);
    column_->setFixedWidth(kColumnWidth);

    scroll_->setWidget(column_);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    column_->setAutoFillBackground(false);

    auto* cardLayout = new QVBoxLayout(card_);
    const int inset = kPadding + kBorder; // the border lies inside the box, before the padding
    cardLayout->setContentsMargins(inset, inset, inset, inset);
    cardLayout->addWidget(scroll_);
    card_->setParent(this);
    setFocusPolicy(Qt::NoFocus);
}

std::vector<QWidget*> OverlayMessage::_actions(std::vector<OverlayMessageAction> actions) const
{
    std::vector<QWidget*> views;
    for (OverlayMessageAction& action : actions) {
        // A ready-made label wins over the text.
        QWidget* label = action.child;
        if (!label) {
            QLabel* text = textLabel(action.text.value_or(QString()), 14, false);
            text->setAlignment(Qt::AlignCenter);
            label = text;
        }
        QWidget* chip = new ButtonChip(label);
        views.push_back(WidgetOnTapExtensions::click(chip, action.onTap ? action.onTap : [] {}));
    }
    return views;
}

void OverlayMessage::layOutCard()
{
    const int inset = kPadding + kBorder;
    column_->adjustSize();
    const int needed = column_->hasHeightForWidth() ? column_->heightForWidth(kColumnWidth)
                                                    : column_->sizeHint().height();
    const int room = std::max(0, height() - 2 * inset);
    const int shown = std::min(needed, room);
    scroll_->setFixedSize(kColumnWidth, shown);
    const QSize cardSize(kColumnWidth + 2 * inset, shown + 2 * inset);
    card_->setGeometry(QRect(QPoint((width() - cardSize.width()) / 2, (height() - cardSize.height()) / 2), cardSize));
}


void OverlayMessage::resizeEvent(QResizeEvent*) { layOutCard(); }

// Fonts and styles are settled only once shown; the column's height may change then.
void OverlayMessage::showEvent(QShowEvent*) { layOutCard(); }
