/*
 * Registers a view-load hook that fills the first-time reveal with the character of the first
 * scenario row, and does nothing when the rows or the character are missing.
 */
#include "game/home/HomeScreenSamples.h"

#include <functional>

#include "framework/screens/LevelManager.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterFirstTimeScenarioRepository.h"
#include "game/home/present/HomePresentboxFirstTimePresenter.h"

namespace Tarvik::HomeScreenSamples {

void RevealPresentCharacter(engine::Runtime&) {
    const auto rows = MasterFirstTimeScenarioRepository::FindAll();
    if (rows.empty() || !rows.front()) return;
    auto character = MasterCharacterRepository::FindById(rows.front()->CharacterId());
    if (!character) return;
    // The hook outlives this call, so it captures character by value; a level without the reveal
    // presenter is left alone.
    Vornex::LevelManager::OnViewDidLoad([character](Vornex::LevelData& level) -> engine::Task {
        auto* reveal = level.FindPresenter<HomePresentboxFirstTimePresenter>();
        if (!reveal) return {};
        return reveal->Initialize(character, std::function<void()>([] {}));
    });
}

}  // namespace Tarvik::HomeScreenSamples
