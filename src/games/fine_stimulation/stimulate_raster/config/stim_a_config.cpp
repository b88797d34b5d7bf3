/*
 * Builds programme A as seven groups of four SinRender bar gratings. The first four groups run 45
 * s per render and drift, turn, flash, and flash between two colour pairs. The last three groups
 * run 15 s per render and repeat those motions in red and black. Each group lasts its duration × 4
 * seconds, so the programme lasts 4×180 + 3×60 = 900 seconds.
 */
#include "games/fine_stimulation/stimulate_raster/config/stim_a_config.h"

#include "games/raster/sub/sin_render.h"

#include <cmath>

namespace stimulate_raster {
namespace {

using raster::ColorList;
using raster::RasterDirection;
using raster::RasterRender;
using Lists = std::vector<ColorList>;

struct Bars {
    Lists lists;
    RasterDirection direction;
};

// Turns each colour-list and direction pair into one SinRender, keeping the given order, which is
// the order the group is shown in.
std::vector<std::unique_ptr<RasterRender>> bars(std::initializer_list<Bars> renders)
{
    std::vector<std::unique_ptr<RasterRender>> group;
    for (const Bars& render : renders)
        group.push_back(std::make_unique<raster::SinRender>(render.lists, render.direction));
    return group;
}

} // namespace

StimulateAConfig::StimulateAConfig()
{
    using namespace raster::colors;
    using enum RasterDirection;
    const ColorList blackWhite{black, white}, redGreen{red, green}, blueYellow{blue, yellow};
    const ColorList redBlack{red, black}, greenBlack{green, black}, yellowBlack{yellow, black};
    const ColorList yellowBlue{yellow, blue};
    addGroup(45, bars({{{blackWhite}, right}, {{redGreen}, top}, {{blueYellow}, left}, {{blackWhite}, bottom}}));
    addGroup(45, bars({{{blackWhite}, rotationRight},
                       {{redGreen}, rotationLeft},
                       {{blueYellow}, rotationRight},
                       {{blackWhite}, rotationLeft}}));
    addGroup(45, bars({{{blackWhite}, flashV}, {{redBlack}, flashH}, {{greenBlack}, flashV}, {{yellowBlack}, flashH}}));
    // Each render in this group takes two colour lists, unlike the single list used in the other
    // groups.
    addGroup(45, bars({{{blackWhite, redGreen}, flashV},
                       {{redGreen, yellowBlue}, flashH},
                       {{yellowBlue, blackWhite}, flashV},
                       {{blackWhite, redGreen}, flashH}}));
    addGroup(15, bars({{{redBlack}, right}, {{redBlack}, top}, {{redBlack}, left}, {{redBlack}, bottom}}));
    addGroup(15, bars({{{redBlack}, rotationRight},
                       {{redBlack}, rotationLeft},
                       {{redBlack}, rotationRight},
                       {{redBlack}, rotationLeft}}));
    addGroup(15, bars({{{redBlack}, flashV}, {{redBlack}, flashH}, {{redBlack}, flashV}, {{redBlack}, flashH}}));
}

// Builds a throwaway programme only to sum its length; with the groups above that sum is 900,
// rounded to a whole number.
int StimulateAConfig::totalTime() { return int(std::lround(StimulateAConfig().totalSeconds())); }

} // namespace stimulate_raster
