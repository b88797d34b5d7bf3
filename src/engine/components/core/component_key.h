#pragma once

#include <cstddef>
#include <functional>

namespace pyrix {

// An identity key of the tree root's key index. Keys with the same id are the
// same key, so a dispatcher's key can be spelt anywhere as a constant.
class ComponentKey {
public:
    explicit constexpr ComponentKey(std::size_t id) : id_(id) {}
    constexpr std::size_t id() const { return id_; }
    constexpr bool operator==(const ComponentKey& o) const { return id_ == o.id_; }

private:
    std::size_t id_;
};

} // namespace pyrix

template <>
struct std::hash<pyrix::ComponentKey> {
    std::size_t operator()(const pyrix::ComponentKey& key) const noexcept { return key.id(); }
};
