// When a chapter's rewards reset.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

// Not resetting is a value of its own, DoNotReset (1); a zero matches no row and does not mean
// "never".
#define TARVIK_CHAPTER_REWARD_RESET_TYPE_VALUES(X) \
    X(DoNotReset, 1)                               \
    X(Everyday, 2)                                 \
    X(Everymonth, 3)

namespace Tarvik {

TARVIK_GAME_ENUM(ChapterRewardResetType, TARVIK_CHAPTER_REWARD_RESET_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(ChapterRewardResetType, TARVIK_CHAPTER_REWARD_RESET_TYPE_VALUES)

}  // namespace Tarvik
