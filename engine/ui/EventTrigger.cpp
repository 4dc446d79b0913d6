#include "engine/ui/EventTrigger.h"

namespace engine {

EventTrigger::Entry& EventTrigger::Add(EventTriggerType type,
                                       std::function<void(BaseEventData&)> listener) {
    triggers_.push_back(Entry{type, {}});
    if (listener) triggers_.back().callback.AddListener(this, std::move(listener));
    return triggers_.back();
}

void EventTrigger::Fire(EventTriggerType type, BaseEventData& e) {
    // Listeners may add entries: walk by index over the entries present now.
    std::size_t count = triggers_.size();
    for (std::size_t i = 0; i < count && i < triggers_.size(); ++i)
        if (triggers_[i].eventID == type) triggers_[i].callback.Invoke(e);
}

}  // namespace engine
