#pragma once

#include "engine/widget/game_widget.h"
#include "games/binocular_vision/merge_view/line_fusion/line_fusion_game.h"
#include "games/kit/base_game_state.h"

#include <QPointer>
#include <memory>

class BLTextView;
class QLabel;

namespace line_fusion {

// The screen of "线条融合": a side column with the distance, the mode button
// and the help button; the game on a magenta card with refresh, minus and plus
// below; the instructions first, then the glasses.
class LineFusionWidget : public BaseGameState {
    Q_OBJECT
public:
    explicit LineFusionWidget(QWidget* parent = nullptr);
    ~LineFusionWidget() override;

    LineFusionGame& game() const { return *game_; }
    pyrix::GameWidget* gameView() const { return gameView_; }
    QLabel* separationLabel() const { return separationLabel_; }
    QLabel* modeLabel() const { return modeLabel_; }
    BLTextView* modeButton() const { return modeButton_; }
    QWidget* helpButton() const { return helpButton_; }
    QWidget* refreshButton() const { return refreshButton_; }
    QWidget* minusButton() const { return minusButton_; }
    QWidget* plusButton() const { return plusButton_; }
    const QString& statusValue() const { return statusValue_; }

    void showTutorial();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showSeparation(double separation);
    void showMode(bool divergence);
    void focusGame();
    void layoutLayers();

    std::shared_ptr<LineFusionGame> game_;
    QPointer<pyrix::GameWidget> gameView_;
    QWidget* gameArea_ = nullptr;
    QWidget* gameCard_ = nullptr;
    QWidget* controls_ = nullptr;
    QWidget* texts_ = nullptr;
    QLabel* separationLabel_ = nullptr;
    QLabel* modeLabel_ = nullptr;
    BLTextView* modeButton_ = nullptr;
    QWidget* helpButton_ = nullptr;
    QWidget* refreshButton_ = nullptr;
    QWidget* minusButton_ = nullptr;
    QWidget* plusButton_ = nullptr;
    QString statusValue_ = QStringLiteral("准备开始");
    bool firstFrameSeen_ = false;
};

} // namespace line_fusion
