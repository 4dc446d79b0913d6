/*
 * Each button of the screen has its own coroutine, which waits until the button is shown, waits
 * for a click, acts and starts over. The first display starts the loops, and later enables start
 * them again. A delete button only records a folder name and a press; a scene button hands
 * DeveloperScenes::Open to the LevelManager.
 */
#include "game/debug/DebugPresenter.h"

#include "engine/runtime/Runtime.h"
#include "framework/data/PathManager.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/debug/DeveloperScenes.h"

namespace Tarvik {

engine::Task DebugPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    return {};
}

engine::Task DebugPresenter::ViewDidDisplay() {
    // Once the screen stands: a loop cannot start on the hidden level.
    if (started) return {};
    // From here on OnEnable restarts the loops. An enable before the first display starts none, so
    // the two paths do not both start a set.
    started = true;
    StartLoops();
    return {};
}

void DebugPresenter::OnEnable() {
    Vornex::PresenterBase::OnEnable();
    if (started) StartLoops();
}

void DebugPresenter::StartLoops() {
    Self self(this);
    StartCoroutine(Loop(self, deleteUserDataButton, Target::UserData));
    StartCoroutine(Loop(self, deleteMasterDataButton, Target::MasterData));
    StartCoroutine(Loop(self, deleteAssetBundleButton, Target::AssetBundle));
    StartCoroutine(Loop(self, deleteallDataButton, Target::AllData));
    StartCoroutine(SceneLoop(self, skeletonCheckerButton, "SkeletonAnimationChecker"));
    StartCoroutine(SceneLoop(self, effectCheckerButton, "EffectChecker"));
    StartCoroutine(SceneLoop(self, designBattleButton, "DesignTarvikBattle"));
}

engine::Task DebugPresenter::ViewWillUnload() {
    // Runs on the LevelManager because this presenter is being unloaded and could not carry the
    // task to its end.
    if (DeveloperScenes::Running(GetNode()->GetRuntime()))
        Vornex::LevelManager::Get().StartCoroutine(DeveloperScenes::Back());
    return {};
}

engine::Task DebugPresenter::SceneLoop(Self self, engine::Ref<engine::Button> button,
                                       std::string scene) {
    while (self && button) {
        co_await Vornex::ExTrigger::WhenShown(button.Get());
        // Either the presenter or the button can be destroyed during a wait, so both are tested
        // again after each one before they are used.
        if (!self || !button) co_return;
        co_await Vornex::ExTrigger::OnClickAsCoroutine(button.Get());
        if (!self || !button) co_return;
        // On the stack's manager: this screen's tasks stop while the scene runs.
        Vornex::LevelManager::Get().StartCoroutine(DeveloperScenes::Open(scene));
    }
}

engine::Task DebugPresenter::Loop(Self self, engine::Ref<engine::Button> button, Target target) {
    while (self && button) {
        co_await Vornex::ExTrigger::WhenShown(button.Get());
        if (!self || !button) co_return;
        co_await Vornex::ExTrigger::OnClickAsCoroutine(button.Get());
        if (!self || !button) co_return;
        ++self->presses;
        const auto& root = Vornex::PathManager::PersistentDataPath();
        // With a root of "/data" the master data press records "/data/__MASTER_DATA__/"; without a
        // root the prefix is empty and "/__MASTER_DATA__/" remains.
        const std::string data = root ? *root : std::string();
        // The buttons name what they would clear and clear nothing.
        switch (target) {
            case Target::MasterData:
                self->lastNamedFolder = data + "/__MASTER_DATA__/";
                break;
            case Target::AllData:
                self->lastNamedFolder = data;
                break;
            case Target::UserData:
            case Target::AssetBundle:
                // These two have no folder to name; clearing keeps the name from an earlier press
                // from being taken for theirs.
                self->lastNamedFolder.clear();
                break;
        }
    }
}

}  // namespace Tarvik
