// A multicast callback list for UI widgets (click, value changed, end edit), safe to change while
// firing; each listener ends with its owner or its Connection.
#pragma once

#include "engine/core/ListenerList.h"

namespace engine {

template <class... Args>
class UIEvent : public ListenerList<Args...> {
public:
    UIEvent() : ListenerList<Args...>("UI event listener") {}
};

}  // namespace engine
