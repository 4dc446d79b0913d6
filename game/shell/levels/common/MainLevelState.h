// The screen state the common level follows: the forefront level's, when that is a main level.
#pragma once

#include <string>

#include "engine/rx/ObservableType.h"

namespace engine {
class Component;
}

namespace Tarvik {

class MainLevelState {
public:
    MainLevelState() = delete;
    // The current state name at once and on each change, sampled once per frame while the
    // component's node lives; a value met while a pop-up (or nothing) is at the front is
    // dropped, so pop-ups never change what follows it.
    static engine::rx::Observable<std::string> Observe(engine::Component* owner);
};

}  // namespace Tarvik
