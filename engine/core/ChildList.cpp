/*
 * Stores children in slots that may be empty, with each node remembering its own slot, so a node
 * is found without a search. Take leaves a hole, trims it at either end or counts it as inner, and
 * Compact closes the gaps once they outnumber the children or an index is needed.
 */
#include "engine/core/ChildList.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace engine {

ChildList::~ChildList() = default;

bool ChildList::Holds(const Node& node) const {
    // The slot number alone proves nothing, since the node may sit in another list; the pointer
    // must match too.
    return node.slot_ < slots_.size() && slots_[node.slot_].get() == &node;
}

void ChildList::Compact() const {
    std::size_t j = 0;
    for (std::size_t i = head_; i < slots_.size(); ++i)
        if (slots_[i]) {
            // Written before the move, which leaves slots_[i] null.
            slots_[i]->slot_ = j;
            if (i != j) slots_[j] = std::move(slots_[i]);
            ++j;
        }
    slots_.resize(j);
    head_ = 0;
    innerHoles_ = 0;
}

Node* ChildList::At(std::size_t index) const {
    if (index >= live_) return nullptr;
    if (innerHoles_) Compact();
    // With no inner holes the children are contiguous from head_: if head_ is 2, index 0 is slot
    // 2.
    return slots_[head_ + index].get();
}

int ChildList::IndexOf(const Node& node) const {
    if (!Holds(node)) return -1;
    if (innerHoles_) Compact();
    return static_cast<int>(node.slot_ - head_);
}

std::vector<Node*> ChildList::Snapshot() const {
    std::vector<Node*> out;
    out.reserve(live_);
    for (Node* n : *this) out.push_back(n);
    return out;
}

void ChildList::PushBack(std::unique_ptr<Node> node) {
    node->slot_ = slots_.size();
    slots_.push_back(std::move(node));
    ++live_;
}

std::unique_ptr<Node> ChildList::Take(const Node& node) {
    if (!Holds(node)) return nullptr;
    const std::size_t slot = node.slot_;
    std::unique_ptr<Node> out = std::move(slots_[slot]);
    --live_;
    if (live_ == 0) {
        slots_.clear();
        head_ = innerHoles_ = 0;
        return out;
    }
    if (slot == head_) {
        // The first child left: the holes up to the next one are leading holes now.
        ++head_;
        // Ends without a bounds check because live_ is above zero here, so a child remains.
        for (; !slots_[head_]; ++head_) --innerHoles_;
    } else if (slot + 1 == slots_.size()) {
        slots_.pop_back();
        for (; !slots_.back(); slots_.pop_back()) --innerHoles_;
    } else {
        ++innerHoles_;
    }
    // With 4 children left, the fifth hole triggers the pass.
    if (head_ + innerHoles_ > live_) Compact();
    return out;
}

std::vector<std::unique_ptr<Node>> ChildList::TakeAll() {
    // Also zeroes head_ and innerHoles_, so only live_ is left to reset.
    Compact();
    std::vector<std::unique_ptr<Node>> out = std::move(slots_);
    slots_.clear();
    live_ = 0;
    return out;
}

void ChildList::Move(const Node& node, std::size_t index) {
    if (!Holds(node)) return;
    Compact();
    const std::size_t from = node.slot_;
    if (index >= slots_.size() || index == from) return;
    const auto first = slots_.begin();
    if (from < index)
        std::rotate(first + from, first + from + 1, first + index + 1);
    else
        std::rotate(first + index, first + from, first + from + 1);
    // Only the rotated range changed slots: moving 1 to 3 turns A B C D into A C D B and renumbers
    // 1 to 3.
    for (std::size_t i = std::min(from, index); i <= std::max(from, index); ++i)
        slots_[i]->slot_ = i;
}

}  // namespace engine
