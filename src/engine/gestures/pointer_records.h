#pragma once

#include "engine/events/tagged_component.h"
#include "engine/gestures/record_holder.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace pyrix::detail {

// Which components took which pointer (or drag), in the order they took it,
// for a dispatcher of the mixin T.
template <typename T>
class PointerRecords {
public:
    using Record = TaggedComponent<T>;

    // A component is recorded once per pointer.
    void add(int pointerId, Component& component, T& callbacks)
    {
        Record record{pointerId, holdForRecord(component), &callbacks};
        if (std::find(records_.begin(), records_.end(), record) == records_.end()) {
            records_.push_back(std::move(record));
        }
    }

    bool has(int pointerId) const
    {
        return std::any_of(records_.begin(), records_.end(), [&](const Record& r) { return r.pointerId == pointerId; });
    }

    bool has(int pointerId, const Component& component) const
    {
        return std::any_of(records_.begin(), records_.end(), [&](const Record& r) {
            return r.pointerId == pointerId && r.component.get() == &component;
        });
    }

    // False when component held no record of the pointer.
    bool erase(int pointerId, const Component& component)
    {
        const auto found = std::find_if(records_.begin(), records_.end(), [&](const Record& r) {
            return r.pointerId == pointerId && r.component.get() == &component;
        });
        if (found == records_.end()) {
            return false;
        }
        records_.erase(found);
        return true;
    }

    void eraseAll(int pointerId)
    {
        records_.erase(std::remove_if(records_.begin(), records_.end(),
                                      [&](const Record& r) { return r.pointerId == pointerId; }),
                       records_.end());
    }

    std::vector<Record> copiesOf(int pointerId) const
    {
        std::vector<Record> copies;
        std::copy_if(records_.begin(), records_.end(), std::back_inserter(copies),
                     [&](const Record& r) { return r.pointerId == pointerId; });
        return copies;
    }

    // Takes the pointer's records out before any of them is told, since a
    // handler may start or end other gestures.
    std::vector<Record> take(int pointerId)
    {
        std::vector<Record> taken;
        const auto split = std::stable_partition(records_.begin(), records_.end(),
                                                 [&](const Record& r) { return r.pointerId != pointerId; });
        std::move(split, records_.end(), std::back_inserter(taken));
        records_.erase(split, records_.end());
        return taken;
    }

    int size() const { return static_cast<int>(records_.size()); }
    void clear() { records_.clear(); }

private:
    std::vector<Record> records_;
};

} // namespace pyrix::detail
