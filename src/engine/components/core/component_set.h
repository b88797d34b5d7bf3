#pragma once

#include <QtGlobal>
#include <memory>
#include <vector>

namespace pyrix {

class Component;
using ComponentPtr = std::shared_ptr<Component>;

// The children of a component, ascending by priority and, among equal
// priorities, in the order they were inserted. A child's place is fixed when it
// is inserted: a later priority change leaves the order alone until the parent
// is rebalanced, and removal still finds the child wherever it sits.
class ComponentSet {
public:
    ComponentSet() = default;
    ComponentSet(const ComponentSet&) = delete;
    ComponentSet& operator=(const ComponentSet&) = delete;
    ~ComponentSet();

    // False when the component is already in the set.
    bool add(const ComponentPtr& component);
    // False when the component is not in the set.
    bool remove(Component& component);
    bool contains(const Component& component) const;
    void clear();

    int size() const { return static_cast<int>(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }
    Component& at(int i) const { return *entries_[i].component; }
    const ComponentPtr& ptrAt(int i) const { return entries_[i].component; }
    // Re-sorts by the children's current priorities, keeping the present order
    // among equals: the same as taking every child out and inserting them again
    // in their present order, without the churn of doing so.
    void rebalance();
    // Appends the children in order to list.
    void copyTo(std::vector<ComponentPtr>& list) const;

private:
    struct Entry {
        qint64 priority;
        quint64 sequence;
        ComponentPtr component;
    };
    int indexOf(const Component& component) const;

    std::vector<Entry> entries_;
};

} // namespace pyrix
