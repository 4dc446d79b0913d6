#include "game/shell/ui/presenter/ScenarioEntry.h"

#include "engine/runtime/Runtime.h"
#include "framework/ext/ExEnum.h"
#include "framework/screens/LevelManager.h"
#include "game/shell/core/enums/SceneEnum.h"

namespace Tarvik {

// Every entry writes "FromAlbum" either way, so an album replay never leaves it set for the
// stage scenario after it.
void ScenarioEntry::WriteForStage(int nextScenarioTypeId) {
    auto& prefs = Vornex::LevelManager::Prefs();
    prefs.SetBool("FromAlbum", false);
    prefs.DeleteKey("ScenarioId");
    prefs.SetInt("NextScenarioTypeId", nextScenarioTypeId);
}

void ScenarioEntry::WriteById(std::int64_t scenarioId, int nextScenarioTypeId) {
    auto& prefs = Vornex::LevelManager::Prefs();
    prefs.SetBool("FromAlbum", true);
    prefs.SetLong("ScenarioId", scenarioId);
    prefs.SetInt("NextScenarioTypeId", nextScenarioTypeId);
}

void ScenarioEntry::LoadScene() {
    engine::Runtime::Get().LoadSceneAsync(Vornex::ExEnum::NameOf(SceneEnum::TarvikScenario));
}

}  // namespace Tarvik
