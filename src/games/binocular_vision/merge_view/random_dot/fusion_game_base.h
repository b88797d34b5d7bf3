#pragma once

#include "engine/components/mixins/keyboard_events.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/merge_view/components/fusion_states.h"
#include "games/binocular_vision/merge_view/random_dot/fusion_callbacks.h"
#include "games/binocular_vision/merge_view/random_dot/fusion_play.h"
#include "games/kit/screen_services.h"
#include "games/kit/setting_dialog/sv_bean.h"

#include <QColor>
#include <QString>
#include <memory>
#include <random>
#include <utility>

namespace random_dot {

// What every fusion game keeps around its pattern: the glasses it colours for,
// how far apart it draws the two pictures and whom it tells about answers.
// Templated on the pattern so a pattern's own setters (which may hide the
// family's) are the ones called. A round runs while the game is started; each
// game says what its start and its restart do.
template <class Pattern>
class FusionGameBase : public pyrix::PyrixGame, public pyrix::KeyboardEvents, public FusionPlay {
public:
    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }

    // Keys count only while started; the screen pauses the game while its settings dialog is open.
    bool isStarted = false;
    bool isRunning() const override { return isStarted; }
    void pause() override { isStarted = false; }
    void resume() override { isStarted = true; }
    // New colours for the same dots.
    void setGlassesType(GlassesType glassesType) override { recolourPattern(glassesType); }

    GlassesType glassesType() const { return glassesType_; }
    double separation() const { return separation_; }
    // Null until the game is loaded.
    const std::shared_ptr<Pattern>& pattern() const { return pattern_; }

protected:
    // The services' seed gives the same targets and the same dots; none, fresh ones.
    FusionGameBase(ScreenServices services, FusionCallbacks callbacks, double startSeparation)
        : services_(std::move(services)),
          callbacks_(std::move(callbacks)),
          separation_(startSeparation),
          random_(services_.generator())
    {
    }

    // The seed of a new pattern's dots and picks, drawn from the game's generator.
    quint32 patternSeed() { return quint32(random_()); }

    void announceStart()
    {
        if (callbacks_.onStateChanged)
            callbacks_.onStateChanged(merge_view::kTrainingStarted);
    }

    void recolourPattern(GlassesType glassesType)
    {
        glassesType_ = glassesType;
        if (pattern_) {
            pattern_->glassesType = glassesType;
            pattern_->markStale();
        }
    }

    void reportResult(bool right)
    {
        if (callbacks_.onResult)
            callbacks_.onResult(right);
    }

    ScreenServices services_;
    FusionCallbacks callbacks_;
    GlassesType glassesType_ = GlassesType::redBlue;
    std::shared_ptr<Pattern> pattern_;
    double separation_;
    // The game's targets, and the seed of each pattern it makes.
    std::mt19937 random_;
};

} // namespace random_dot
