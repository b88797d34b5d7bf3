/*
 * Gives the settings' values their Chinese labels, their type-qualified names and their fixed
 * order, and keeps the one shared SVBean of the run. The eye colours read that record's mode on
 * every call.
 */
#include "games/kit/setting_dialog/sv_bean.h"

namespace {
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);

bool sharedModeIsClose()
{
    // An unset mode counts as not close, so it swaps the colours just as divergence does.
    const auto mode = sharedSVBean()->mode;
    return mode && *mode == Mode::close;
}
} // namespace

QString GlassesType::label() const
{
    return value_ == redBlue ? QStringLiteral("左红右蓝") : QStringLiteral("左蓝右红");
}
QColor GlassesType::color1() const { return value_ == redBlue ? kRed : kBlue; }
QColor GlassesType::color2() const { return value_ == redBlue ? kBlue : kRed; }
// With redBlue under convergence the left eye gets red; under divergence or with no mode it gets
// blue.
QColor GlassesType::leftColor() const { return sharedModeIsClose() ? color1() : color2(); }
QColor GlassesType::rightColor() const { return sharedModeIsClose() ? color2() : color1(); }
QString GlassesType::toString() const
{
    return value_ == redBlue ? QStringLiteral("GlassesType.redBlue") : QStringLiteral("GlassesType.blueRed");
}
const std::array<GlassesType, 2>& GlassesType::values()
{
    static const std::array<GlassesType, 2> all{redBlue, blueRed};
    return all;
}

QString FlashMode::label() const
{
    return value_ == together ? QStringLiteral("同时闪烁") : QStringLiteral("交替闪烁");
}
QString FlashMode::toString() const
{
    return value_ == together ? QStringLiteral("FlashMode.together") : QStringLiteral("FlashMode.alternate");
}
const std::array<FlashMode, 2>& FlashMode::values()
{
    static const std::array<FlashMode, 2> all{together, alternate};
    return all;
}

QString Mode::label() const { return value_ == close ? QStringLiteral("集合") : QStringLiteral("散开"); }
QString Mode::toString() const { return value_ == close ? QStringLiteral("Mode.close") : QStringLiteral("Mode.open"); }
const std::array<Mode, 2>& Mode::values()
{
    static const std::array<Mode, 2> all{close, open};
    return all;
}

std::shared_ptr<SVBean> sharedSVBean()
{
    // Made once on the first call; every caller holds the same record, so a write through one
    // pointer is seen through all of them.
    static const auto bean = std::make_shared<SVBean>();
    return bean;
}
