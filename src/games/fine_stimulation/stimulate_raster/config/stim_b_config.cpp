/*
 * Builds programme B from ChessRender and CircleRender groups through one template helper. Each
 * group lasts its duration × its render count: 60×4 + 60×4 + 240×1 + 15×4 + 60×1 + 60×1 = 900
 * seconds.
 */
#include "games/fine_stimulation/stimulate_raster/config/stim_b_config.h"

#include "games/raster/sub/chess_render.h"
#include "games/raster/sub/circle_render.h"

#include <cmath>

namespace stimulate_raster {
namespace {

using raster::ColorList;
using raster::RasterDirection;
using raster::RasterRender;

// Render may be any RasterRender subclass that can be constructed from a colour list and a
// direction.
template <typename Render>
std::vector<std::unique_ptr<RasterRender>> group(std::initializer_list<std::pair<ColorList, RasterDirection>> renders)
{
    std::vector<std::unique_ptr<RasterRender>> list;
    for (const auto& [colors, direction] : renders)
        list.push_back(std::make_unique<Render>(colors, direction));
    return list;
}

} // namespace

StimulateBConfig::StimulateBConfig()
{
    using namespace raster::colors;
    using enum RasterDirection;
    using raster::ChessRender;
    using raster::CircleRender;
    const ColorList blackWhite{black, white}, redGreen{red, green}, blueYellow{blue, yellow}, blackRed{black, red};
    addGroup(60, group<ChessRender>({{blackWhite, flashV}, {redGreen, flashV}, {blueYellow, flashV}, {blackWhite, flashV}}));
    // Rings contracting.
    addGroup(60, group<CircleRender>({{blackWhite, rotationLeft},
                                      {redGreen, rotationLeft},
                                      {blueYellow, rotationLeft},
                                      {blackWhite, rotationLeft}}));
    // A single render shown for 240 seconds; getProgress reports it as step 1 of its group
    // throughout.
    addGroup(240, group<ChessRender>({{blackWhite, left}}));
    addGroup(15, group<ChessRender>({{blackRed, right}, {blackRed, top}, {blackRed, left}, {blackRed, bottom}}));
    // Rings expanding.
    addGroup(60, group<CircleRender>({{blackRed, rotationRight}}));
    addGroup(60, group<ChessRender>({{blackRed, flashV}}));
}

// Constructs the programme only to measure it; lround turns the summed seconds into a whole
// number.
int StimulateBConfig::totalTime() { return int(std::lround(StimulateBConfig().totalSeconds())); }

} // namespace stimulate_raster
