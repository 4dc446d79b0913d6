#include "game/client/ClientSetup.h"

#include <mutex>

#include "engine/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "framework/FrameworkTypes.h"
#include "game/arena/ArenaTypes.h"
#include "game/assets/AssetsTypes.h"
#include "game/battle/BattleTypes.h"
#include "game/battle_screen/BattleScreenTypes.h"
#include "game/client/ClientScreens.h"
#include "game/shell/ShellTypes.h"
#include "game/sound/SoundTypes.h"

namespace Tarvik {

void RegisterClientTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::RegisterTypes();
        Vornex::RegisterTypes();
        RegisterShellTypes();
        RegisterSoundTypes();
        RegisterBattleTypes();
        RegisterBattleScreenTypes();
        RegisterArenaTypes();
        RegisterAssetsTypes();
        RegisterClientScreens();
    });
}

void SetUpClient(engine::Runtime& runtime) {
    RegisterClientTypes();
    RegisterClientScenes(runtime);
}

}  // namespace Tarvik
