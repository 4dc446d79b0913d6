#include "game/album/AlbumReplay.h"

#include "framework/ext/ExEnum.h"
#include "framework/screens/LevelManager.h"
#include "game/data/master/MasterScenarioRepository.h"
#include "game/shell/core/enums/SceneEnum.h"
#include "game/shell/ui/presenter/ScenarioEntry.h"

namespace Tarvik {

// The load runs on the screen stack's manager, which outlives the scene it replaces; the page
// that asked waits for it, so a second tap meanwhile is not seen.
engine::Task AlbumReplay::JumpToScenarioScene(std::int64_t scenarioId, int scenarioType) {
    ScenarioEntry::WriteById(scenarioId, scenarioType);
    engine::TaskHandle load = Vornex::LevelManager::Get().StartCoroutine(
        Vornex::LevelManager::LoadSceneAsync(Vornex::ExEnum::NameOf(SceneEnum::TarvikScenario)));
    auto loaded = [load] { return load.IsDone(); };
    co_await engine::WaitUntil(loaded);
}

std::vector<std::shared_ptr<MasterScenarioEntity>> AlbumReplay::ReleasedBy(std::int64_t releaseId) {
    auto rows = MasterScenarioRepository::FindAllByReleaseId(releaseId);
    if (!rows) return {};
    return {rows->begin(), rows->end()};
}

}  // namespace Tarvik
