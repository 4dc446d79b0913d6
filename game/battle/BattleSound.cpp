/*
 * Announces a battle sound to the runtime's listeners first, then plays its clip, so a trace sees
 * the sound before the sound manager does.
 */
#include "game/battle/BattleSound.h"

#include "engine/runtime/Runtime.h"
#include "framework/random/IRandom.h"
#include "game/sound/SoundManager.h"

namespace Tarvik {

BattleSound& BattleSound::Of(engine::Runtime& runtime) {
    return runtime.Service<BattleSound>();
}

void BattleSound::Play(engine::Runtime& runtime, SoundNameEnum sound) {
    Of(runtime).played.OnNext(sound);
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

void BattleSound::PlaySE(engine::Runtime& runtime, Vornex::IRandom& random, SoundNameEnum first) {
    // The trio must hold consecutive enum values: a draw of 2 plays first + 2.
    Play(runtime, static_cast<SoundNameEnum>(static_cast<int>(first) + random.Next(0, 3)));
}

}  // namespace Tarvik
