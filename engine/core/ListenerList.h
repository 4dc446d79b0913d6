// A multicast callback list whose listeners end with an owner object or a Connection; safe to
// change while firing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    explicit ListenerList(std::string_view what = "listener") : what_(what) {}
    // Listeners belong to the instance they were added to: a copy starts with none.
    ListenerList(const ListenerList& other) : ListenerList(other.what_) {}
    ListenerList& operator=(const ListenerList&) { return *this; }
    // Moving (a vector growing) keeps them, and their connections stay valid.
    ListenerList(ListenerList&& other) noexcept
        : state_(std::exchange(other.state_, std::make_shared<State>())), what_(other.what_) {}
    ListenerList& operator=(ListenerList&& other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }

    // The listener runs until the returned connection is dropped or disconnected.
    [[nodiscard]] Connection AddListener(Listener listener) {
        const std::uint64_t id = Add(std::move(listener), nullptr);
        return Connection(std::weak_ptr<void>(state_), id, &Remove);
    }
    // The listener runs until owner is destroyed (its Ref reads null), then it is dropped.
    void AddListener(const Object* owner, Listener listener) {
        if (!owner) throw std::invalid_argument("AddListener: the owner is null");
        Add(std::move(listener), owner);
    }
    void RemoveAllListeners() { state_->entries.clear(); }
    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const Entry& e : state_->entries) n += e.Alive() ? 1 : 0;
        return n;
    }

    // Each live listener sees the event; one that throws is logged and the rest still run.
    void Invoke(Args... args) {
        std::erase_if(state_->entries, [](const Entry& e) { return !e.Alive(); });
        auto snapshot = state_->entries;
        for (auto& e : snapshot) {
            if (!e.Alive() || !e.fn) continue;  // an earlier listener destroyed the owner
            try {
                (*e.fn)(args...);
            } catch (...) {
                Log::Exception(std::current_exception(), what_);
            }
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Listener> fn;
        Ref<Object> owner;
        bool owned;
        bool Alive() const { return !owned || owner; }
    };
    struct State {
        std::vector<Entry> entries;
        std::uint64_t next = 1;
    };

    std::uint64_t Add(Listener listener, const Object* owner) {
        const std::uint64_t id = state_->next++;
        state_->entries.push_back({id, std::make_shared<Listener>(std::move(listener)),
                                   Ref<Object>(const_cast<Object*>(owner)), owner != nullptr});
        return id;
    }
    static void Remove(void* state, std::uint64_t id) {
        std::erase_if(static_cast<State*>(state)->entries,
                      [id](const Entry& e) { return e.id == id; });
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::string_view what_;
};

}  // namespace engine
