/*
 * Keeps one program-wide, non-owning pointer to the current player, null until one is set.
 */
#include "game/shell/ISoundEffectPlayer.h"

namespace Tarvik {

namespace {
ISoundEffectPlayer* current = nullptr;
}

ISoundEffectPlayer* ISoundEffectPlayer::Current() {
    return current;
}

void ISoundEffectPlayer::SetCurrent(ISoundEffectPlayer* player) {
    current = player;
}

}  // namespace Tarvik
