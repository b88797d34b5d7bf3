#pragma once

#include "games/fine_stimulation/stimulate_raster/stimulate_mode.h"
#include "games/kit/game_screen_frame.h"

#include <memory>

class StrokeText;

namespace stimulate_raster {

class StimulateGame;

// The screen of the two timed stimulation programmes: the patterns full
// screen, and over them a centred column with the time left in the programme
// and in the current pattern. There is no input, and no button or card. At the
// end the music stops and the programme's game page closes with its result text.
class StimulateWidget : public GameScreenFrame {
    Q_OBJECT
public:
    // The patterns run by the services' clock.
    StimulateWidget(ScreenServices services, StimulateMode mode, QWidget* parent = nullptr);
    ~StimulateWidget() override;

    StimulateMode mode() const { return mode_; }
    const std::shared_ptr<StimulateGame>& game() const { return game_; }
    // "刺激模式A训练完成" or "刺激模式B训练完成".
    QString resultText() const;

protected:
    void layoutExtraLayers() override;

private:
    void onFinished();
    void closeProgrammePage();
    void showProgress();

    StimulateMode mode_;
    std::shared_ptr<StimulateGame> game_;
    QWidget* column_ = nullptr;
    StrokeText* totalText_ = nullptr;
    StrokeText* renderText_ = nullptr;
    bool closing_ = false;
};

} // namespace stimulate_raster
