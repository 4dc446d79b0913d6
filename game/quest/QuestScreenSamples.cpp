#include "game/quest/QuestScreenSamples.h"

#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/quest/QuestChapterCellView.h"
#include "game/quest/QuestChapterPresenter.h"
#include "game/quest/QuestCharacterMoveController.h"
#include "game/quest/QuestPresenter.h"
#include "game/quest/QuestTopPresenter.h"
#include "game/shell/ui/presenter/ScreenSampleSteps.h"

namespace Tarvik::QuestScreenSamples {

namespace {

QuestPresenter* Quest() {
    Vornex::LevelData* level = Vornex::LevelManager::ForefrontLevel();
    return level ? level->FindPresenter<QuestPresenter>() : nullptr;
}

bool Reaches(engine::Runtime& runtime, QuestViewStateType state) {
    return ScreenSampleSteps::StepUntil(
        runtime, [state] { return Quest() && Quest()->State() == state; }, 600);
}

}  // namespace

bool OpenFirstStoryChapter(engine::Runtime& runtime) {
    QuestPresenter* quest = Quest();
    if (!quest || !quest->topPresenter) return false;
    Vornex::ExTrigger::OnForceClick(quest->topPresenter->storyButton.Get());
    if (!Reaches(runtime, QuestViewStateType::Chapter)) return false;
    ScreenSampleSteps::StepFrames(runtime, 30);
    auto cells = Quest()->chapterPresenter->Cells();
    if (cells.empty()) return false;
    Vornex::ExTrigger::OnForceClick(cells.front()->chapterButton.Get());
    if (!Reaches(runtime, QuestViewStateType::Stage)) return false;
    // The map scrolls, the walker turns and walks to the selected stage, the set switches.
    const float walk = QuestCharacterMoveController::kCameraMoveDuration +
                       QuestCharacterMoveController::kTurnDuration +
                       QuestCharacterMoveController::kCharacterMoveDuration +
                       QuestCharacterMoveController::kBackgroundChangeDelay;
    ScreenSampleSteps::StepFrames(runtime, static_cast<int>(walk / ScreenSampleSteps::kFrame) + 30);
    return true;
}

}  // namespace Tarvik::QuestScreenSamples
