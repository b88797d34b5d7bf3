#include "engine/components/core/component_set.h"

#include "engine/components/core/component.h"

#include <algorithm>

namespace pyrix {

namespace {
// Arrival numbers order equal priorities; one counter for every set, since the
// engine runs on one thread.
quint64 nextSequence = 0;
} // namespace

ComponentSet::~ComponentSet() { clear(); }

bool ComponentSet::add(const ComponentPtr& component)
{
    if (contains(*component)) {
        return false;
    }
    const qint64 priority = component->priority();
    const quint64 sequence = ++nextSequence;
    // The newcomer has the highest arrival number, so it goes after all equals.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), priority,
                               [](qint64 p, const Entry& e) { return p < e.priority; });
    entries_.insert(at, Entry{priority, sequence, component});
    component->setMembership_ = {this, priority, sequence};
    return true;
}

int ComponentSet::indexOf(const Component& component) const
{
    const auto& m = component.setMembership_;
    if (m.set != this) {
        return -1;
    }
    auto at = std::lower_bound(entries_.begin(), entries_.end(), m, [](const Entry& e, const auto& key) {
        return e.priority != key.priority ? e.priority < key.priority : e.sequence < key.sequence;
    });
    if (at == entries_.end() || at->component.get() != &component) {
        return -1;
    }
    return static_cast<int>(at - entries_.begin());
}

bool ComponentSet::contains(const Component& component) const { return component.setMembership_.set == this; }

bool ComponentSet::remove(Component& component)
{
    const int i = indexOf(component);
    if (i < 0) {
        return false;
    }
    component.setMembership_ = {};
    // Keep the child alive until the set is consistent again: its destructor may touch the tree.
    ComponentPtr keep = std::move(entries_[i].component);
    entries_.erase(entries_.begin() + i);
    return true;
}

void ComponentSet::clear()
{
    for (Entry& e : entries_) {
        e.component->setMembership_ = {};
    }
    // Destroying children may re-enter; move them out first so the set is already empty.
    std::vector<Entry> old;
    old.swap(entries_);
    old.clear();
    if (entries_.empty()) {
        entries_.swap(old); // keeps the grown buffer for reuse
    }
}

void ComponentSet::rebalance()
{
    // An insertion sort: stable, in place (nothing allocated), and linear when
    // only a few priorities changed, which is the usual tick.
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        const qint64 p = entries_[i].component->priority();
        if (entries_[i - 1].component->priority() <= p) {
            continue;
        }
        Entry moving = std::move(entries_[i]);
        std::size_t j = i;
        while (j > 0 && entries_[j - 1].component->priority() > p) {
            entries_[j] = std::move(entries_[j - 1]);
            --j;
        }
        entries_[j] = std::move(moving);
    }
    for (Entry& e : entries_) {
        e.priority = e.component->priority();
        e.sequence = ++nextSequence;
        e.component->setMembership_ = {this, e.priority, e.sequence};
    }
}

void ComponentSet::copyTo(std::vector<ComponentPtr>& list) const
{
    for (const Entry& e : entries_) {
        list.push_back(e.component);
    }
}

} // namespace pyrix
