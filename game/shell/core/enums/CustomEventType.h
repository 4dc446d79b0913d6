// The category of an analytics event, with the label it is reported under.
#pragma once

#include <string>

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_CUSTOM_EVENT_TYPE_VALUES(X) \
    X(Title, 0)                            \
    X(Beacon, 1)                           \
    X(Shop, 2)                             \
    X(Home, 3)                             \
    X(Quest, 4)                            \
    X(Unit, 5)                             \
    X(Battle, 6)                           \
    X(Cafe, 7)                             \
    X(Gacha, 8)                            \
    X(Scenario, 9)                         \
    X(Album, 10)                           \
    X(UserInformation, 11)                 \
    X(Other, 12)                           \
    X(Tutorial, 13)                        \
    X(Api, 14)

namespace Tarvik {

TARVIK_GAME_ENUM(CustomEventType, TARVIK_CUSTOM_EVENT_TYPE_VALUES)

class ExCustomEventType {
public:
    ExCustomEventType() = delete;

    // The reported label of the category; empty for a value outside the categories.
    static std::string IdentificationName(CustomEventType type);
};

}  // namespace Tarvik
