/*
 * Drives the live quest screen by forced button clicks, stepping the runtime until the wanted view
 * state stands. The three entry points chain backwards: the stage detail first opens a story
 * chapter when no stage list is showing, and that in turn opens the chapter list when it is not
 * showing. They return false as soon as a presenter, a cell list or a state they wait for is
 * missing. The presenter is looked up again after stepping, because frames have run in between and
 * the front level may have changed.
 */
#include "game/quest/QuestScreenSamples.h"

#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/quest/QuestChapterCellView.h"
#include "game/quest/QuestChapterPresenter.h"
#include "game/quest/QuestCharacterMoveController.h"
#include "game/quest/QuestPresenter.h"
#include "game/quest/QuestStageListCellView.h"
#include "game/quest/QuestStagePresenter.h"
#include "game/quest/QuestTopPresenter.h"
#include "game/shell/ui/presenter/ScreenSampleSteps.h"

namespace Tarvik::QuestScreenSamples {

namespace {

// Null when no level is in front or when the front level holds no quest presenter, so the waits
// below can poll it while levels change.
QuestPresenter* Quest() {
    Vornex::LevelData* level = Vornex::LevelManager::ForefrontLevel();
    return level ? level->FindPresenter<QuestPresenter>() : nullptr;
}

// Taps the button as a player does and waits for the screen to stand in that state, past the
// panels' slide.
bool TapTo(engine::Runtime& runtime, engine::Button* button, QuestViewStateType state) {
    if (!button) return false;
    Vornex::ExTrigger::OnForceClick(button);
    const bool reached = ScreenSampleSteps::StepUntil(
        runtime,
        [state] {
            return Quest() && Quest()->State() == state &&
                   !Vornex::LevelManager::IsTransitioningLevel();
        },
        600);
    // These frames run even when the wait failed; the result was already taken and is not changed
    // by them.
    ScreenSampleSteps::StepFrames(runtime, 60);
    return reached;
}

// Looks at the state alone, without the transition test or the settling frames of TapTo, so the
// caller steps the frames it needs afterwards.
bool Reaches(engine::Runtime& runtime, QuestViewStateType state) {
    return ScreenSampleSteps::StepUntil(
        runtime, [state] { return Quest() && Quest()->State() == state; }, 600);
}

}  // namespace

bool ShowChapters(engine::Runtime& runtime) {
    QuestPresenter* quest = Quest();
    if (!quest || !quest->topPresenter) return false;
    return TapTo(runtime, quest->topPresenter->storyButton.Get(), QuestViewStateType::Chapter);
}

bool ShowStageDetail(engine::Runtime& runtime) {
    QuestPresenter* quest = Quest();
    if (!quest) return false;
    // A stage list that is already showing is used as it stands, whichever chapter it belongs to.
    if (quest->State() != QuestViewStateType::Stage && !OpenFirstStoryChapter(runtime))
        return false;
    quest = Quest();
    if (!quest || !quest->stagePresenter || quest->stagePresenter->Cells().empty()) return false;
    // The stage presenter lists its cells newest first, so the last cell is the chapter's first
    // stage: with 5 stages, index 4 holds stage 1.
    return TapTo(runtime, quest->stagePresenter->Cells().back()->stageButton.Get(),
                 QuestViewStateType::Detail);
}

bool OpenFirstStoryChapter(engine::Runtime& runtime) {
    QuestPresenter* quest = Quest();
    if (!quest) return false;
    if (quest->State() != QuestViewStateType::Chapter && !ShowChapters(runtime)) return false;
    auto cells = Quest()->chapterPresenter->Cells();
    if (cells.empty()) return false;
    Vornex::ExTrigger::OnForceClick(cells.front()->chapterButton.Get());
    if (!Reaches(runtime, QuestViewStateType::Stage)) return false;
    // The map scrolls, the walker turns and walks to the selected stage, the set switches.
    const float walk = QuestCharacterMoveController::kCameraMoveDuration +
                       QuestCharacterMoveController::kTurnDuration +
                       QuestCharacterMoveController::kCharacterMoveDuration +
                       QuestCharacterMoveController::kBackgroundChangeDelay;
    // The summed seconds become a frame count; the cast drops any fraction, and the 30 extra
    // frames cover that and leave some rest after the walk.
    ScreenSampleSteps::StepFrames(runtime, static_cast<int>(walk / ScreenSampleSteps::kFrame) + 30);
    return true;
}

}  // namespace Tarvik::QuestScreenSamples
