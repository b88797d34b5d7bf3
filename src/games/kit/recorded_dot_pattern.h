#pragma once

#include "engine/components/position_component.h"
#include "games/kit/dot_generation.h"
#include "games/kit/dot_scale.h"
#include "games/kit/off_frame_recording.h"
#include "games/kit/pattern_dots.h"

#include <concepts>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace random_dot {

// What every recording of a random-dot pattern holds besides its pictures:
// the generation of the dots it was made from, and those dots.
struct DotRecording {
    quint64 generation = 0;
    std::shared_ptr<const Dots> dots;
};

// How a recording's job begins: the spare recording, drawn over next, takes
// the order's generation and its dots (made here, on the job's thread).
template <class Recording>
    requires std::derived_from<Recording, DotRecording>
Recording startRecording(Recording spare, DotsOrder& order)
{
    spare.generation = order.generation;
    spare.dots = order.take();
    return spare;
}

// What a pattern without a hidden shape (a mask that is not there, no shape
// chosen yet) shows of its dots.
enum class WithoutShape { noDots, backgroundDots };

// A shape hidden in random dots whose pictures are recorded away from the
// frame (off_frame_recording.h) and blitted by every frame. This part is the
// same for every family: the dots and their generations, the request of a
// recording when the dots or what the pictures show changed, the shown
// recording and the spare one that the next recording draws over, and the
// dots a reader asks for before any recording has them. A family says what
// its shape is, what its job records and how a frame draws the shown pictures.
//
// The frames show the previous pictures until the new ones are there, one
// frame later at most. Dots are relative to the pattern's centre; density
// and radius follow the window height (dot_scale.h), read when the dots and
// the pictures are asked for.
template <class Recording>
    requires std::derived_from<Recording, DotRecording> && std::movable<Recording>
class RecordedDotPattern : public pyrix::PositionComponent {
public:
    using Job = typename OffFrameRecording<Recording>::Job;

    // Whether a point, relative to the centre, lies in the hidden shape as it is now.
    bool isInsideShape(double x, double y) const
    {
        const InsideTest inside = shapeTest();
        return inside && inside(x, y);
    }

    // New dots, from a new seed, and their pictures.
    void generateAllDots()
    {
        InsideTest inside = shapeTest();
        const bool hasShape = bool(inside);
        dots_.renew(DotSpread{.width = size().x(),
                              .height = size().y(),
                              .parameters = parameters_,
                              .density = dotDensity(effectiveScreenHeight()),
                              .inside = std::move(inside),
                              .background = hasShape || withoutShape_ == WithoutShape::backgroundDots,
                              .shape = hasShape});
        requestRecording();
    }
    // The pictures recorded again from the same dots, after what they show changed.
    void markStale() { requestRecording(); }
    // Pictures asked for are not on screen yet.
    bool needsRedraw() const { return recording_.isPending(); }
    // Puts the latest pictures asked for on hand at once, waiting for them.
    void ensureRecording()
    {
        requestIfDue();
        if (std::optional<Recording> recording = recording_.takeNow())
            show(std::move(*recording));
    }

    // The dots of the latest generation (waited for while a worker makes them).
    const std::vector<QPointF>& backgroundDots() const { return latestDots().background; }
    const std::vector<QPointF>& shapeDots() const { return latestDots().shape; }
    // How many recordings were put on screen.
    int recordingCount() const { return recordingCount_; }
    const PatternParameters& parameters() const { return parameters_; }

    void onRemove() override { clearRecordings(); }

    // Where the seeds of the dots come from (the family's generator unless set).
    void setSeedSource(PatternDots::SeedSource seeds) { dots_.setSeedSource(std::move(seeds)); }
    // Where the pictures are made: on a worker unless set.
    void setRecordingPlace(RecordingPlace place) { recording_.setPlace(place); }
    // The clock that tells a frame how long ago new pictures were asked for.
    void setRecordingClock(RecordingClock clock) { recording_.setClock(std::move(clock)); }

protected:
    RecordedDotPattern(const PatternParameters& parameters, const pyrix::Vec2& position, const pyrix::Vec2& size,
                       WithoutShape withoutShape)
        : PositionComponent(Options{.position = position, .size = size}),
          parameters_(parameters),
          withoutShape_(withoutShape)
    {
    }

    // The hidden shape as it is now, for a generation away from the pattern: a
    // test that owns what it reads. Empty while the shape cannot be told.
    virtual InsideTest shapeTest() const = 0;
    // The job that records the pictures as the pattern looks now: its dots
    // from `order`, its pictures drawn over `spare`, the recording shown
    // before the one on screen (its dots are in the order when nothing reads them).
    virtual Job recordingJob(DotsOrder order, Recording spare) = 0;
    // Whether what the pictures show changed since they were last asked for,
    // in a way that the pattern sees for itself; markStale tells the rest.
    virtual bool picturesOutdated() const { return false; }

    // A frame about to draw: asks for the pictures when due, and takes the
    // latest ones once they are there (or waits for them, a frame after).
    void takeForFrame()
    {
        requestIfDue();
        if (std::optional<Recording> recording = recording_.takeForFrame())
            show(std::move(*recording));
    }
    const Recording& shown() const { return shown_; }
    Recording& shown() { return shown_; }
    // Drops the pictures and whatever is being recorded; the next frame asks for them again.
    void clearRecordings()
    {
        recording_.cancel();
        shown_ = Recording();
        spare_ = Recording();
        requested_ = false;
    }

private:
    void requestIfDue()
    {
        if (!requested_ || picturesOutdated())
            requestRecording();
    }

    void requestRecording()
    {
        requested_ = true;
        Recording spare = std::exchange(spare_, Recording());
        DotsOrder order{.spread = dots_.spread(), .generation = dots_.generation(), .known = dots_.known()};
        // The spare's dots are made over only when this thread holds the last
        // of them and no earlier job can still be reading them: a count of
        // one alone says nothing of a worker's reads before it let go.
        std::shared_ptr<const Dots> spent = std::exchange(spare.dots, nullptr);
        if (!order.known && spent.use_count() == 1 && recording_.jobsHaveEnded())
            order.spent = std::const_pointer_cast<Dots>(std::move(spent));
        recording_.request(recordingJob(std::move(order), std::move(spare)));
    }

    void show(Recording recording)
    {
        dots_.learn(recording.generation, recording.dots);
        // The pictures shown so far are drawn over by the next recording.
        spare_ = std::exchange(shown_, std::move(recording));
        ++recordingCount_;
    }

    const Dots& latestDots() const
    {
        if (const Recording* latest = recording_.latest())
            dots_.learn(latest->generation, latest->dots);
        return dots_.dots();
    }

    PatternParameters parameters_;
    WithoutShape withoutShape_;
    mutable PatternDots dots_;
    mutable OffFrameRecording<Recording> recording_;
    bool requested_ = false;
    Recording shown_;
    Recording spare_;
    int recordingCount_ = 0;
};

} // namespace random_dot
