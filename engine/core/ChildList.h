// The ordered children of a node (or roots of a scene): removal leaves a hole, not a shift.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace engine {

class Node;

// Each node knows its slot, so taking one out costs O(1) (amortised: the holes go in one pass
// once they are half the slots). Holes before the first child or after the last are trimmed as
// they appear, so a list emptied from either end keeps index access O(1); only a hole in the
// middle makes the next index read renumber the list once.
class ChildList {
public:
    ChildList() = default;
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;
    ~ChildList();

    // Live children in order; the holes are skipped.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Node*;
        using difference_type = std::ptrdiff_t;
        using pointer = Node* const*;
        using reference = Node*;

        Iterator() = default;
        Node* operator*() const { return it_->get(); }
        Iterator& operator++() {
            ++it_;
            Skip();
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const Iterator& o) const { return it_ == o.it_; }

    private:
        friend class ChildList;
        using Base = std::vector<std::unique_ptr<Node>>::const_iterator;
        Iterator(Base it, Base end) : it_(it), end_(end) { Skip(); }
        void Skip() {
            while (it_ != end_ && !*it_) ++it_;
        }
        Base it_{};
        Base end_{};
    };

    Iterator begin() const {
        return {slots_.begin() + static_cast<std::ptrdiff_t>(head_), slots_.end()};
    }
    Iterator end() const { return {slots_.end(), slots_.end()}; }

    std::size_t size() const { return live_; }
    bool empty() const { return live_ == 0; }
    // The child at a sibling index; null when out of range.
    Node* At(std::size_t index) const;
    // The node's sibling index; -1 when it is not in this list.
    int IndexOf(const Node& node) const;
    // The live children, in order, into a vector of their own.
    std::vector<Node*> Snapshot() const;

    void PushBack(std::unique_ptr<Node> node);
    // Takes the node out; null when it is not in this list.
    std::unique_ptr<Node> Take(const Node& node);
    // Every child, in order, leaving the list empty.
    std::vector<std::unique_ptr<Node>> TakeAll();
    // Moves the node to the sibling index (already clamped by the caller).
    void Move(const Node& node, std::size_t index);

private:
    bool Holds(const Node& node) const;
    // Drops the holes and renumbers the slots; const because index reads may need it.
    void Compact() const;

    mutable std::vector<std::unique_ptr<Node>> slots_;
    mutable std::size_t head_ = 0;        // leading holes
    mutable std::size_t innerHoles_ = 0;  // holes after the first live child
    std::size_t live_ = 0;
};

}  // namespace engine
