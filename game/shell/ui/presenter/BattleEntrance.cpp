/*
 * Takes the player into a battle as one chain of awaited steps: fade out, load the scene, push the
 * level. Each step starts only when the one before has ended. The battle presenter is not known
 * here by its class; the load hook finds it through its interface.
 */
#include "game/shell/ui/presenter/BattleEntrance.h"

#include "engine/core/Log.h"
#include "framework/ext/ExEnum.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/shell/core/enums/LevelState.h"
#include "game/shell/core/enums/SceneEnum.h"
#include "game/shell/ui/presenter/IBattlePresenter.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"

namespace Tarvik {

engine::Task BattleEntrance::Open(bool arena) {
    auto config = LevelConfigFor(LevelState::Battle);
    // Checked before the fade, so a missing registration leaves the screen as it is.
    if (!config) {
        engine::Log::Error("battle: the \"Battle\" screen is not registered");
        co_return;
    }
    co_await Vornex::FadeManager::FadeOut();
    // The battle fills the screen: the common level stands aside until the main scene is back.
    if (Vornex::LevelData* common = Vornex::LevelManager::CommonLevel())
        if (engine::Node* view = common->View()) view->SetActive(false);
    const SceneEnum scene = arena ? SceneEnum::TarvikArena : SceneEnum::TarvikBattle;
    co_await Vornex::LevelManager::LoadSceneAsync(std::string(Vornex::ExEnum::NameOf(scene)));
    auto hook = [](Vornex::LevelData& level) -> engine::Task {
        // The first presenter that implements IBattlePresenter is set up and its task becomes the
        // hook's; with none, an empty task is returned.
        for (const auto& presenter : level.Presenters())
            if (auto* battle = dynamic_cast<IBattlePresenter*>(presenter.Get()))
                return battle->Initialize();
        return {};
    };
    co_await Vornex::LevelManagerExtentions::WithPushLevelAsCoroutine(
        Vornex::LevelManager::OnViewDidLoad(hook), config, true);
}

}  // namespace Tarvik
