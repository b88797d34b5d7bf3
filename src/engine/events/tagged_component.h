#pragma once

#include "engine/components/core/component_set.h"

#include <cstddef>
#include <functional>

namespace pyrix {

// A pointer (or drag) paired with a component that took it. T is the mixin
// the component has; the record holds the component so a component removed
// mid-gesture still hears the rest of it.
template <typename T>
struct TaggedComponent {
    int pointerId = 0;
    ComponentPtr component;
    T* callbacks = nullptr;

    bool operator==(const TaggedComponent& o) const
    {
        return pointerId == o.pointerId && component.get() == o.component.get();
    }
};

} // namespace pyrix

template <typename T>
struct std::hash<pyrix::TaggedComponent<T>> {
    std::size_t operator()(const pyrix::TaggedComponent<T>& t) const noexcept
    {
        const std::size_t a = std::hash<int>()(t.pointerId);
        const std::size_t b = std::hash<const void*>()(t.component.get());
        return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
    }
};
