/*
 * Builds the dialog's column of captions, dividers and radio rows. Each row is bound to one field
 * of the shared record through two closures: one reports whether the field holds the row's value,
 * one stores it. A tap stores the value and repaints every row, so the old choice clears. Rows
 * keep no selection of their own, and firstMissingAnswer reads the same record.
 */
#include "games/kit/setting_dialog/sv_setting_view.h"

#include "common/widget/common_widget.h"
#include "games/kit/setting_dialog/sv_bean.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {
const QColor kAccent(0x21, 0x96, 0xF3);
const QColor kUnselected(0, 0, 0, 0x8A);
const QColor kText(0, 0, 0, 0xDD);
const QColor kDivider(0, 0, 0, 0x1F);

class Divider : public QWidget {
public:
    Divider() { setFixedHeight(16); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // A 1-pixel line across the middle of the 16-pixel strip.
        painter.fillRect(QRect(0, height() / 2, width(), 1), kDivider);
    }
};
} // namespace

RadioRow::RadioRow(const QString& label, std::function<bool()> selected, std::function<void()> choose,
                   QWidget* parent)
    : QWidget(parent), label_(label), selected_(std::move(selected)), choose_(std::move(choose))
{
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont font = this->font();
    font.setPixelSize(16);
    setFont(font);
}

QSize RadioRow::sizeHint() const
{
    // The 56 leaves room for the mark and margins before the text, which starts at 48.
    return {56 + QFontMetrics(font()).horizontalAdvance(label_), kHeight};
}

void RadioRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Read at each paint, so the mark follows the record as it is at that moment.
    const bool on = selected_();
    // The centre sits at x 18; the ring has radius 9 and the inner dot, drawn only when chosen,
    // radius 5.
    const QPointF centre(10 + 8, height() / 2.0);
    painter.setPen(QPen(on ? kAccent : kUnselected, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 9, 9);
    if (on) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kAccent);
        painter.drawEllipse(centre, 5, 5);
    }
    painter.setPen(kText);
    painter.drawText(QRect(48, 0, width() - 48, height()), Qt::AlignVCenter | Qt::AlignLeft, label_);
}

void RadioRow::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void RadioRow::mouseReleaseEvent(QMouseEvent* event)
{
    // A tap needs a left press on this row and a left release still inside it; releasing off the
    // row chooses nothing.
    const bool tap = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (tap && choose_)
        choose_();
}

template <class Value>
void SVSettingView::addRows(std::optional<Value> SVBean::*answer)
{
    // The closures capture the member pointer and the value and fetch the shared record on each
    // call, so they act on what it holds at that time.
    for (Value value : Value::values())
        addRow(value.toString(), value.label(), [answer, value] { return (*sharedSVBean()).*answer == value; },
               [answer, value] { (*sharedSVBean()).*answer = value; });
}

SVSettingView::SVSettingView(bool glasses, bool flashMode, bool mode, QWidget* parent)
    : QWidget(parent), glasses_(glasses), flashMode_(flashMode), mode_(mode)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    if (glasses_) {
        addCaption(QStringLiteral("眼镜类型："));
        addRows(&SVBean::glasses);
    }
    if (flashMode_) {
        // The divider comes even when no group stands above it.
        addDivider();
        addCaption(QStringLiteral("闪烁模式"));
        addRows(&SVBean::flashMode);
    }
    if (mode_) {
        addDivider();
        addCaption(QStringLiteral("模式"));
        addRows(&SVBean::mode);
    }
}

QString SVSettingView::firstMissingAnswer() const
{
    const SVBean& bean = *sharedSVBean();
    // This order decides which message shows when several groups are unanswered: glasses come
    // first.
    if (glasses_ && !bean.glasses)
        return QStringLiteral("请选择眼镜类型");
    if (flashMode_ && !bean.flashMode)
        return QStringLiteral("请选择闪烁方式");
    if (mode_ && !bean.mode)
        return QStringLiteral("请选择集合或散开模式");
    return {};
}

void SVSettingView::addCaption(const QString& text) { layout()->addWidget(styledLabel(text, 14, kText)); }

void SVSettingView::addDivider() { layout()->addWidget(new Divider); }

void SVSettingView::addRow(const QString& name, const QString& label, std::function<bool()> selected,
                           std::function<void()> choose)
{
    // The row's choose runs the field's setter, then repaints all rows of the view.
    auto* row = new RadioRow(label, std::move(selected), [this, choose = std::move(choose)] {
        choose();
        refresh();
    });
    // The name is the value's toString, such as Mode.close.
    row->setObjectName(name);
    rows_.push_back(row);
    layout()->addWidget(row);
}

void SVSettingView::refresh()
{
    // Every row reads the shared record when it paints.
    for (RadioRow* row : rows_)
        row->update();
}
