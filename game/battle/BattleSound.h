// Plays the battle's sound effects by name and tells listeners (the battle's trace) which
// sounded; per runtime. A trio X001..X003 picks one with the battle's seeded source.
#pragma once

#include "engine/rx/Subject.h"
#include "game/sound/SoundNameEnum.h"

namespace engine {
class Runtime;
}

namespace Vornex {
class IRandom;
}

namespace Tarvik {

class BattleSound {
public:
    explicit BattleSound(engine::Runtime&) {}
    static BattleSound& Of(engine::Runtime& runtime);

    static void Play(engine::Runtime& runtime, SoundNameEnum sound);
    // One of first, first + 1, first + 2, by a draw in [0, 3).
    static void PlaySE(engine::Runtime& runtime, Vornex::IRandom& random, SoundNameEnum first);

    engine::rx::Observable<SoundNameEnum> OnPlayedAsObservable() const {
        return played.AsObservable();
    }

private:
    engine::rx::Subject<SoundNameEnum> played;
};

}  // namespace Tarvik
