/*
 * Registers the download manager and the two download screens as components, then binds each
 * screen to its level name so that the level manager can open it.
 */
#include "game/assets/AssetsTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "framework/screens/LevelConfig.h"
#include "game/assets/DownloadManager.h"
#include "game/assets/DownloadPopPresenter.h"
#include "game/assets/DownloadPresenter.h"

namespace Tarvik {

void RegisterAssetsTypes() {
    engine::ComponentRegistry::Register<DownloadManager>();
    engine::ComponentRegistry::Register<DownloadPopPresenter>();
    engine::ComponentRegistry::Register<DownloadPresenter>();
    // A name that is already registered keeps its presenter, so this call replaces no earlier
    // binding.
    if (!Vornex::LevelConfig::IsRegistered("DonwloadPop"))
        Vornex::LevelConfig::RegisterPresenter<DownloadPopPresenter>("DonwloadPop", "");
    if (!Vornex::LevelConfig::IsRegistered("Download"))
        Vornex::LevelConfig::RegisterPresenter<DownloadPresenter>("Download", "");
}

}  // namespace Tarvik
