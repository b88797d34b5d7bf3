#pragma once

#include "games/raster/raster_render.h"

#include <memory>
#include <optional>
#include <vector>

namespace stimulate_raster {

// Where a programme stands at some moment.
struct StimulateProgress {
    int currentGroup = 0;         // from 1
    int currentStep = 0;          // the render within its group, from 1
    double remainingTime = 0;     // whole seconds left for the current render
    int totalGroups = 0;
    double totalRemainingTime = 0; // whole seconds left in the programme
    int totalSteps = 4;
};

// A timed stimulation programme: groups of renders shown one after the other,
// each render of group i for durations[i] seconds.
class BaseStimulateConfig {
public:
    struct Current {
        raster::RasterRender* render;
        double duration;
    };

    virtual ~BaseStimulateConfig();

    // Nothing once `elapsedSec` has reached the programme's length.
    std::optional<Current> getCurrentRender(double elapsedSec) const;
    std::optional<StimulateProgress> getProgress(double elapsedSec) const;
    // The programme's length: each group's duration times its number of renders.
    double totalSeconds() const;
    // Every render in programme order.
    std::vector<raster::RasterRender*> allRenders() const;
    std::size_t cacheBytes() const;

    const std::vector<int>& durations() const { return durations_; }
    const std::vector<std::vector<std::unique_ptr<raster::RasterRender>>>& groups() const { return groups_; }

protected:
    void addGroup(int duration, std::vector<std::unique_ptr<raster::RasterRender>> renders);

private:
    struct Place {
        size_t group;
        double start;
    };
    std::optional<Place> placeOf(double elapsedSec) const;

    std::vector<int> durations_;
    std::vector<std::vector<std::unique_ptr<raster::RasterRender>>> groups_;
};

} // namespace stimulate_raster
