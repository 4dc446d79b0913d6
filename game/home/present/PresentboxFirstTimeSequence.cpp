/*
 * Chains character reveals and their first-time scenes through completion callbacks. Each step
 * first registers a load hook and then opens the reveal level; the end of the reveal starts the
 * scene, and the end of the scene moves on to the next character or back to the present box. For a
 * receive-all, the callbacks share ownership of one queue, which keeps it alive while levels are
 * replaced.
 */
#include "game/home/present/PresentboxFirstTimeSequence.h"

#include <functional>

#include "framework/screens/LevelManager.h"
#include "game/home/present/HomePresentboxFirstTimePresenter.h"
#include "game/shell/ui/presenter/FirstTimeScenarioEntrance.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"

namespace Tarvik {

namespace {

struct Queue {
    std::deque<PresentboxFirstTimeSequence::MasterCharacter> characters;
    PresentboxFirstTimeSequence::MasterCharacter next;
};

// Call this before the level change, because the presenter is found and given its character only
// while the reveal level loads.
void HookReveal(PresentboxFirstTimeSequence::MasterCharacter character,
                std::function<void()> onComplete) {
    Vornex::LevelManager::OnViewDidLoad([character, onComplete](Vornex::LevelData& level) {
        auto* reveal = level.FindPresenter<HomePresentboxFirstTimePresenter>();
        if (reveal) return reveal->Initialize(character, onComplete);
        // With no reveal presenter in the level, completion is reported at once, so the scene
        // still starts and the queue does not stall.
        if (onComplete) onComplete();
        return engine::Task();
    });
}

// The scene runs on the stack's manager: the reveal that asks for it goes with its level.
void StartScene(PresentboxFirstTimeSequence::MasterCharacter character,
                std::function<void()> onComplete) {
    Vornex::LevelManager::Get().StartCoroutine(FirstTimeScenarioEntrance::PushSubLevelAsCoroutine(
        std::move(character), std::move(onComplete)));
}

// For characters A and B this runs three times: it opens A's reveal, then B's after A's scene, and
// finally finds the queue empty and opens the box.
void PlayNext(std::shared_ptr<Queue> queue) {
    if (queue->characters.empty()) {
        Vornex::LevelManager::ReplaceLevel(LevelConfigFor(LevelState::HomePresentbox), true);
        return;
    }
    // Kept in the queue because the callback reads it when the reveal ends; it changes only in the
    // next PlayNext, after the scene.
    queue->next = queue->characters.front();
    queue->characters.pop_front();
    HookReveal(queue->next, [queue] { StartScene(queue->next, [queue] { PlayNext(queue); }); });
    Vornex::LevelManager::ReplaceLevel(LevelConfigFor(LevelState::HomePresentboxFirstTime), true);
}

}  // namespace

void PresentboxFirstTimeSequence::PlaySingle(MasterCharacter character) {
    if (!character) return;
    // The reveal stands over the box; popping it (and its scene) shows the same box again.
    HookReveal(character, [character] {
        StartScene(character, [] { Vornex::LevelManager::PopLevel(true); });
    });
    Vornex::LevelManager::PushLevel(LevelConfigFor(LevelState::HomePresentboxFirstTime), true);
}

void PresentboxFirstTimeSequence::PlayAll(std::deque<MasterCharacter> characters) {
    // Leaves the current box standing; PlayNext with an empty queue would replace it.
    if (characters.empty()) return;
    auto queue = std::make_shared<Queue>();
    queue->characters = std::move(characters);
    PlayNext(std::move(queue));
}

}  // namespace Tarvik
