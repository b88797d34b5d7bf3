/*
 * Builds the exit confirmation as a DialogContainer 162 wide, with two centred lines of text above
 * a two-button row. The caller's cancel and exit callbacks are moved straight into those buttons.
 */
#include "pages/exit_confirm_card.h"

#include "widgets/dialog_parts.h"

#include <QLabel>

ExitConfirmCard::ExitConfirmCard(std::function<void()> onCancel, std::function<void()> onExit, QWidget* parent)
    : DialogContainer(
          QStringLiteral("温馨提示"),
          std::vector<QWidget*>{dialog_parts::text(QStringLiteral("训练时间未达到20分钟，现在退出会影响训练效果。"), kContentWidth, 16, 0,
                              Qt::AlignHCenter),
           dialog_parts::text(QStringLiteral("确定要退出吗？"), kContentWidth, 16, 16, Qt::AlignHCenter),
           dialog_parts::buttonRow(dialog_parts::button(QStringLiteral("取消"), std::move(onCancel)),
                                   dialog_parts::button(QStringLiteral("退出"), std::move(onExit)), kContentWidth)},
          kContentWidth, Qt::Alignment(), parent)
{
}
