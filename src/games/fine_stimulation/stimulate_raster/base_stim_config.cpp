/*
 * Holds a timed programme as parallel lists of group durations and groups of renders, which
 * subclasses append through addGroup. placeOf walks the groups, summing each duration times its
 * render count, to find the group that holds a given moment and when that group began.
 * getCurrentRender and getProgress both build on placeOf, and totalSeconds gives the same sum over
 * all groups.
 */
#include "games/fine_stimulation/stimulate_raster/base_stim_config.h"

#include <algorithm>
#include <cmath>

namespace stimulate_raster {

BaseStimulateConfig::~BaseStimulateConfig() = default;

void BaseStimulateConfig::addGroup(int duration, std::vector<std::unique_ptr<raster::RasterRender>> renders)
{
    durations_.push_back(duration);
    groups_.push_back(std::move(renders));
}

double BaseStimulateConfig::totalSeconds() const
{
    double total = 0;
    // Indexes both lists by the same i; addGroup keeps them the same length by pushing to both
    // together.
    for (size_t i = 0; i < groups_.size(); ++i)
        total += double(durations_[i]) * double(groups_[i].size());
    return total;
}

std::optional<BaseStimulateConfig::Place> BaseStimulateConfig::placeOf(double elapsedSec) const
{
    double start = 0;
    for (size_t i = 0; i < groups_.size(); ++i) {
        const double end = start + double(durations_[i]) * double(groups_[i].size());
        // The comparison is strict, so a moment exactly at a group's end belongs to the next
        // group, and a moment at the programme's total belongs to none.
        if (end > elapsedSec)
            return Place{i, start};
        start = end;
    }
    return std::nullopt;
}

std::optional<BaseStimulateConfig::Current> BaseStimulateConfig::getCurrentRender(double elapsedSec) const
{
    const std::optional<Place> place = placeOf(elapsedSec);
    if (!place)
        return std::nullopt;
    const auto& group = groups_[place->group];
    const double duration = durations_[place->group];
    // The step is capped at index 3 and at the group's last render. For example, a group of four
    // 45 s renders, 100 s in, gives floor(100/45)=2, which is the third render.
    const int lastStep = std::min(3, int(group.size()) - 1);
    const int step = std::clamp(int(std::floor((elapsedSec - place->start) / duration)), 0, lastStep);
    return Current{group[size_t(step)].get(), duration};
}

std::optional<StimulateProgress> BaseStimulateConfig::getProgress(double elapsedSec) const
{
    const double total = totalSeconds();
    if (elapsedSec >= total)
        return std::nullopt;
    const std::optional<Place> place = placeOf(elapsedSec);
    if (!place)
        return std::nullopt;
    const double duration = durations_[place->group];
    const double into = elapsedSec - place->start;
    StimulateProgress progress;
    progress.currentGroup = int(place->group) + 1;
    // Worked: duration 45 and 100 s into the group give step floor(100/45)+1 = 3.
    progress.currentStep = int(std::floor(into / duration)) + 1;
    progress.remainingTime = std::ceil(duration - raster::positiveMod(into, duration));
    progress.totalGroups = int(groups_.size());
    // Rounded up, so 12.2 s left is shown as 13.
    progress.totalRemainingTime = std::ceil(total - elapsedSec);
    return progress;
}

std::vector<raster::RasterRender*> BaseStimulateConfig::allRenders() const
{
    std::vector<raster::RasterRender*> all;
    for (const auto& group : groups_)
        for (const auto& render : group)
            all.push_back(render.get());
    return all;
}

std::size_t BaseStimulateConfig::cacheBytes() const
{
    std::size_t bytes = 0;
    // Sums the cache size each render reports for itself.
    for (raster::RasterRender* render : allRenders())
        bytes += render->cacheBytes();
    return bytes;
}

} // namespace stimulate_raster
