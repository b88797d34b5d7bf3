#pragma once

#include "games/binocular_vision/stereoscopic_view/components/recorded_picture.h"
#include "games/kit/setting_dialog/sv_bean.h"

namespace depth_sort {

// One disc of the depth order: a disc in each lens's colour, `separation`
// apart, multiplied into one picture; the larger the separation, the nearer it
// stands. The copy at -separation/2 always takes the left lens's colour, so
// through the glasses the order never depends on the shared vergence mode.
// Once tapped in its right place it shows a frame on its square's border.
class DepthShape : public stereoscopic_view::RecordedPicture {
public:
    static constexpr double kRadiusRatio = 0.3;
    static constexpr double kFrameWidth = 4;

    DepthShape(GlassesType glasses, double separation, const pyrix::Vec2& position, double side);

    GlassesType glasses;
    double separation;
    bool isCorrect = false;

    void showCorrect();
    // The square centred on the position, edges included.
    bool containsPoint(const pyrix::Vec2& point) const;

protected:
    void recordPicture(QImage& image) override;
};

} // namespace depth_sort
