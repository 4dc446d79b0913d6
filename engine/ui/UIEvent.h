// A multicast callback list for UI widgets (click, value changed, end edit), safe to change while
// firing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    UIEvent() = default;
    // Listeners belong to the instance they were added to: a copied widget starts with none.
    UIEvent(const UIEvent&) : UIEvent() {}
    UIEvent& operator=(const UIEvent&) { return *this; }
    // Moving (a vector growing) keeps them.
    UIEvent(UIEvent&&) noexcept = default;
    UIEvent& operator=(UIEvent&&) noexcept = default;

    ListenerId AddListener(Listener listener) {
        listeners_.push_back({next_, std::make_shared<Listener>(std::move(listener))});
        return next_++;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    // Each listener sees the event; one that throws is logged and the rest still run.
    void Invoke(Args... args) {
        auto snapshot = listeners_;
        for (auto& e : snapshot) {
            try {
                (*e.fn)(args...);
            } catch (...) {
                Log::Exception(std::current_exception(), "UI event listener");
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> fn;
    };
    std::vector<Entry> listeners_;
    ListenerId next_ = 1;
};

}  // namespace engine
