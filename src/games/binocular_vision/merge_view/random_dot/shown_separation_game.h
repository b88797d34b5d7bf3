#pragma once

#include "games/binocular_vision/merge_view/random_dot/fusion_game_base.h"
#include "games/binocular_vision/merge_view/random_dot/separation.h"

namespace random_dot {

// A fusion game whose screen shows how far apart it draws its two pictures:
// every new separation goes to the pattern and to the notifier the screen's
// separation line follows.
template <class Pattern>
class ShownSeparationGame : public FusionGameBase<Pattern> {
public:
    SeparationNotifier& separationNotifier() { return separationNotifier_; }

protected:
    ShownSeparationGame(ScreenServices services, FusionCallbacks callbacks, double startSeparation)
        : FusionGameBase<Pattern>(std::move(services), std::move(callbacks), startSeparation),
          separationNotifier_(startSeparation)
    {
    }

    void setSeparation(double separation)
    {
        this->separation_ = separation;
        if (this->pattern_)
            this->pattern_->setSeparation(separation);
        separationNotifier_.setValue(separation);
    }

private:
    SeparationNotifier separationNotifier_;
};

} // namespace random_dot
