#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pyrix {

// A first-in first-out queue that never frees its elements: it keeps a circular
// list of element slots, hands out a free one on every append, disposes removed
// ones for reuse and grows only when every slot is in use. Elements can be
// removed from the middle while the queue is walked; the walk is the queue's own
// cursor, so only one walk runs at a time.
//
// Element slots are heap cells of their own, so a reference handed out by
// addLast or current stays valid while the list grows during a walk.
//
// T needs dispose(), which clears it for reuse.
template <typename T>
class RecycledQueue {
public:
    using Factory = std::function<T()>;
    static constexpr int initialSlots = 8;

    explicit RecycledQueue(Factory factory = [] { return T(); }) : factory_(std::move(factory))
    {
        elements_.reserve(initialSlots);
        for (int i = 0; i < initialSlots; ++i) {
            elements_.push_back(fresh());
        }
        holes_.reserve(initialSlots);
    }
    RecycledQueue(const RecycledQueue&) = delete;
    RecycledQueue& operator=(const RecycledQueue&) = delete;

    // The element in the slot that now ends the queue, for the caller to fill.
    T& addLast()
    {
        const int size = slotCount();
        if (isEmpty()) {
            if (size == 0) {
                elements_.push_back(fresh());
            }
            startIndex_ = 0;
            endIndex_ = 0;
        } else if (endIndex_ >= startIndex_) {
            if (endIndex_ + 1 < size) {
                ++endIndex_;
            } else if (startIndex_ > 0) {
                endIndex_ = 0;
            } else {
                elements_.push_back(fresh());
                ++endIndex_;
            }
        } else if (endIndex_ + 1 == startIndex_) {
            growAtStart(size <= 31 ? size : 32);
            ++endIndex_;
        } else {
            ++endIndex_;
        }
        return *elements_[endIndex_];
    }

    T& first() { return *elements_[startIndex_]; }
    bool isEmpty() const { return startIndex_ < 0; }
    // Holes left by removals during a walk still count until the walk ends.
    int length() const
    {
        if (isEmpty()) {
            return 0;
        }
        return endIndex_ >= startIndex_ ? endIndex_ - startIndex_ + 1
                                        : endIndex_ + slotCount() - startIndex_ + 1;
    }
    int slotCount() const { return static_cast<int>(elements_.size()); }

    // Starts a walk: compacts first, then sets the cursor before the first element.
    RecycledQueue& iterator()
    {
        compact();
        currentIndex_ = -2;
        return *this;
    }

    // Elements appended during a walk are reached, because the end is read at every step.
    bool moveNext()
    {
        if (isEmpty() || currentIndex_ == -1) {
            currentIndex_ = -1;
            return false;
        }
        if (currentIndex_ == -2) {
            currentIndex_ = startIndex_;
            return true;
        }
        if (currentIndex_ == endIndex_) {
            currentIndex_ = -1;
            compact();
            return false;
        }
        currentIndex_ = next(currentIndex_);
        return true;
    }

    T& current() { return *elements_[currentIndex_]; }
    bool isWalking() const { return currentIndex_ != -1; }

    void removeCurrent()
    {
        elements_[currentIndex_]->dispose();
        if (startIndex_ == endIndex_) {
            startIndex_ = endIndex_ = currentIndex_ = -1;
        } else if (currentIndex_ == startIndex_) {
            startIndex_ = next(startIndex_);
        } else {
            holes_.push_back(currentIndex_);
        }
    }

    // Visits the queued elements in order without disturbing a walk in progress.
    template <typename Visitor>
    void forEachQueued(Visitor&& visit)
    {
        if (isEmpty()) {
            return;
        }
        std::size_t hole = 0;
        for (int i = startIndex_;; i = next(i)) {
            if (hole < holes_.size() && holes_[hole] == i) {
                ++hole;
            } else {
                visit(*elements_[i]);
            }
            if (i == endIndex_) {
                break;
            }
        }
    }

    // Disposes every queued element; the slots stay for reuse.
    void clear()
    {
        forEachQueued([](T& element) { element.dispose(); });
        startIndex_ = endIndex_ = currentIndex_ = -1;
        holes_.clear();
    }

private:
    std::unique_ptr<T> fresh() { return std::make_unique<T>(factory_()); }
    int next(int i) const { return i + 1 == slotCount() ? 0 : i + 1; }

    // Every slot is in use and the queue wraps: new slots go in at the start, so
    // the queued elements keep their circular order.
    void growAtStart(int n)
    {
        std::vector<std::unique_ptr<T>> extra;
        extra.reserve(n);
        for (int i = 0; i < n; ++i) {
            extra.push_back(fresh());
        }
        elements_.insert(elements_.begin() + startIndex_, std::make_move_iterator(extra.begin()),
                         std::make_move_iterator(extra.end()));
        startIndex_ += n;
        if (currentIndex_ > endIndex_) {
            currentIndex_ += n;
        }
        for (int& hole : holes_) {
            if (hole > endIndex_) {
                hole += n;
            }
        }
    }

    // Moves the disposed elements of the holes past the end, where appends reuse them.
    void compact()
    {
        if (holes_.empty()) {
            return;
        }
        std::size_t hole = 0;
        int write = startIndex_;
        int lastWritten = startIndex_;
        for (int read = startIndex_;; read = next(read)) {
            if (hole < holes_.size() && holes_[hole] == read) {
                ++hole;
            } else {
                if (write != read) {
                    std::swap(elements_[write], elements_[read]);
                }
                lastWritten = write;
                write = next(write);
            }
            if (read == endIndex_) {
                break;
            }
        }
        endIndex_ = lastWritten;
        holes_.clear();
    }

    Factory factory_;
    std::vector<std::unique_ptr<T>> elements_;
    int startIndex_ = -1;
    int endIndex_ = -1;
    int currentIndex_ = -1;
    std::vector<int> holes_;
};

} // namespace pyrix
