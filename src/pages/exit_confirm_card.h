#pragma once

#include "widgets/dialog_container.h"

#include <functional>

// The card of the game page's exit confirmation: the look of the shell's dialog
// cards, 162 wide, its content centred, with "取消" and "退出".
class ExitConfirmCard : public DialogContainer {
    Q_OBJECT
public:
    static constexpr int kContentWidth = 162;

    ExitConfirmCard(std::function<void()> onCancel, std::function<void()> onExit, QWidget* parent = nullptr);
};
