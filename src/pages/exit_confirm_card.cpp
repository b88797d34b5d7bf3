#include "pages/exit_confirm_card.h"

#include "common/widget/bl_view.h"
#include "common/widget/common_widget.h"
#include "pages/dialog_parts.h"
#include "widgets/shell/dialog_container.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
constexpr int kPadding = DialogContainer::kPadding;
constexpr int kBorder = DialogContainer::kBorder;
} // namespace

ExitConfirmCard::ExitConfirmCard(std::function<void()> onCancel, std::function<void()> onExit, QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    const int inset = kPadding + kBorder;
    outer->setContentsMargins(inset, inset, inset, inset);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    auto* column = new QWidget;
    column->setFixedWidth(kContentWidth);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new TittleText(QStringLiteral("温馨提示")), 0, Qt::AlignHCenter);
    layout->addWidget(dialog_parts::text(QStringLiteral("训练时间未达到20分钟，现在退出会影响训练效果。"), kContentWidth,
                                         16, 0, Qt::AlignHCenter));
    layout->addWidget(
        dialog_parts::text(QStringLiteral("确定要退出吗？"), kContentWidth, 16, 16, Qt::AlignHCenter));
    layout->addWidget(dialog_parts::buttonRow(dialog_parts::button(QStringLiteral("取消"), std::move(onCancel)),
                                              dialog_parts::button(QStringLiteral("退出"), std::move(onExit)),
                                              kContentWidth));
    outer->addWidget(column);
}

void ExitConfirmCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DialogContainer::paintCard(painter, rect());
}
