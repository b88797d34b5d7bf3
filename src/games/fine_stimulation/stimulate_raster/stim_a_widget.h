#pragma once

#include "engine/widget/game_widget.h"
#include "games/kit/base_game_state.h"
#include "games/kit/screen_services.h"

#include <QPointer>
#include <memory>

class StrokeText;

namespace stimulate_raster {

class StimulateGame;

// The screen of the two timed stimulation programmes (mode 0 = A, 1 = B): the
// patterns full screen, and over them a centred column with the time left in the
// programme and in the current pattern. There is no input. At the end the music
// stops and the programme's game page closes with its result text.
class StimulateWidget : public BaseGameState {
    Q_OBJECT
public:
    // The patterns run by the services' clock.
    StimulateWidget(ScreenServices services, int mode, QWidget* parent = nullptr);
    ~StimulateWidget() override;

    int mode() const { return mode_; }
    const std::shared_ptr<StimulateGame>& game() const { return game_; }
    pyrix::GameWidget* gameView() const { return gameView_; }
    // "刺激模式A训练完成" or "刺激模式B训练完成".
    QString resultText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void onFinished();
    void closeProgrammePage();
    void showProgress();
    void layoutLayers();

    int mode_;
    std::shared_ptr<StimulateGame> game_;
    QPointer<pyrix::GameWidget> gameView_;
    QWidget* column_ = nullptr;
    StrokeText* totalText_ = nullptr;
    StrokeText* renderText_ = nullptr;
    bool closing_ = false;
};

} // namespace stimulate_raster
