// A lazy, re-enumerable sequence: each enumeration pulls elements one at a time from its source.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace Vornex {

template <class T>
class Sequence {
public:
    // The cursor of one enumeration: the next element, or nothing at the end.
    using Cursor = std::function<std::optional<T>()>;
    // Starts an enumeration; nothing is read from the source before the first pull.
    using Start = std::function<Cursor()>;

    explicit Sequence(Start start) : start_(std::move(start)) {}

    class iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::input_iterator_tag;

        iterator() = default;
        explicit iterator(Cursor cursor) : cursor_(std::make_shared<Cursor>(std::move(cursor))) {
            Pull();
        }
        const T& operator*() const { return *current_; }
        const T* operator->() const { return &*current_; }
        iterator& operator++() {
            Pull();
            return *this;
        }
        void operator++(int) { Pull(); }
        friend bool operator==(const iterator& it, std::default_sentinel_t) { return !it.current_; }

    private:
        void Pull() { current_ = (*cursor_)(); }
        std::shared_ptr<Cursor> cursor_;
        std::optional<T> current_;
    };

    iterator begin() const { return iterator(start_()); }
    std::default_sentinel_t end() const { return {}; }

    // Enumerates the whole sequence into a new list.
    std::vector<T> ToList() const {
        std::vector<T> out;
        for (const T& v : *this) out.push_back(v);
        return out;
    }

private:
    Start start_;
};

}  // namespace Vornex
