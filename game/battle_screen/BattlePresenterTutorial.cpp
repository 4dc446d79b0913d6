// The tutorial's scripted moments inside its two battles: the clock stopped, the commentary
// level shown phase by phase, its pointer arrow on the marked spots of the screen.
#include "engine/runtime/Runtime.h"
#include "framework/battle/BattleManager.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/battle_screen/BattlePresenter.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"

namespace Tarvik {

namespace {

// Only a tap on this character starts the second sequence of step 4. BattleSlotController holds
// the same id as kTutorialLentCharacterId and puts it in the first slot, so the two constants must
// change together.
constexpr std::int64_t kLentCharacterId = 190101;

// Without an account record the state reads as TutorialFinish, so OnAcceptedTap starts nothing.
GameState StateNow() {
    auto account = UserBasicInfoRepository::First();
    return account ? account->GameState() : GameState::TutorialFinish;
}

// The marked spots are nodes of the battle's own layout.
engine::Node* FindSpot(engine::Node& root, const char* name) {
    for (engine::Node* node : root.Descendants(true))
        if (node->Name() == name) return node;
    return nullptr;
}

}  // namespace

void BattlePresenter::StartTutorialSequence(
    engine::Task (*sequence)(engine::Ref<BattlePresenter>)) {
    // One sequence at a time: the flag stays set until CloseCommentary clears it, and a request
    // made meanwhile is dropped, not queued.
    if (tutorialSequenceRunning) return;
    tutorialSequenceRunning = true;
    StartCoroutine(sequence(engine::Ref<BattlePresenter>(this)));
}

void BattlePresenter::OnAcceptedTap(std::int64_t characterId) {
    // CloseCommentary raises the count once per finished sequence. At exactly 1 a tap may start
    // the follow-up; once that one has closed, the count is 2 and later taps do nothing here.
    if (tutorialMessageCount != 1) return;
    const GameState state = StateNow();
    if (state == GameState::TutorialStep2)
        StartTutorialSequence(&BattlePresenter::TutorialStep2_2Task);
    else if (state == GameState::TutorialStep4 && characterId == kLentCharacterId)
        StartTutorialSequence(&BattlePresenter::TutorialStep4_2Task);
}

namespace {
// The commentary is held as a Component, so the interface is reached by a cast back. An empty
// reference gives null, which the callers test.
ITutorialCommentary* CommentaryOf(engine::Ref<engine::Component>& held) {
    return dynamic_cast<ITutorialCommentary*>(held.Get());
}
}  // namespace

// Stored as a component reference, since the interface alone cannot be tracked by a Ref. A
// commentary that is not a component leaves the reference empty.
void BattlePresenter::SetTutorialScenario(ITutorialCommentary* commentary) {
    tutorialCommentary =
        engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(commentary));
}

engine::Task BattlePresenter::OpenCommentary(engine::Ref<BattlePresenter> self, int phase) {
    self->SetTimeScale(0);
    // Cleared before the push, so that a flag set while the level is still opening is kept for the
    // wait below.
    self->isWaitFinished = false;
    if (!LevelConfigFor(LevelState::TutorialCommentary)) {
        // Without the commentary there is nothing to read: each phase counts as read.
        self->isWaitFinished = true;
        co_return;
    }
    engine::Task shown = TutorialCommentaryEntrance::Push(phase, self.Get());
    co_await std::move(shown);
    if (!self) co_return;
    // If no commentary registered itself through SetTutorialScenario during the push, nobody would
    // report the phase as read and the battle would stay stopped at time scale 0.
    if (!self->tutorialCommentary) self->isWaitFinished = true;
    // The wait also ends when the presenter is gone. That is why callers test self after each
    // await before touching a member.
    auto read = [self] { return !self || self->isWaitFinished; };
    co_await engine::WaitUntil(read);
}

engine::Task BattlePresenter::NextCommentary(engine::Ref<BattlePresenter> self, int phase) {
    self->isWaitFinished = false;
    ITutorialCommentary* commentary = CommentaryOf(self->tutorialCommentary);
    // With no commentary the phase counts as read at once, so the sequence still runs on to
    // CloseCommentary, which restarts the clock.
    if (!commentary) {
        self->isWaitFinished = true;
        co_return;
    }
    commentary->Reset(phase);
    auto read = [self] { return !self || self->isWaitFinished; };
    co_await engine::WaitUntil(read);
}

engine::Task BattlePresenter::CloseCommentary(engine::Ref<BattlePresenter> self) {
    self->isWaitFinished = false;
    self->SetTimeScale(1);
    // The level is popped only if a commentary was registered; a sequence that ran without one
    // takes no level off. The reference is emptied first, so Arrow and NextCommentary no longer
    // reach a commentary that is being removed.
    if (self->tutorialCommentary) {
        self->tutorialCommentary = {};
        co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
        if (!self) co_return;
    }
    // Both come after the pop: the new count and the cleared flag together let the next sequence
    // start, and it must not push its level while this one is still closing.
    ++self->tutorialMessageCount;
    self->tutorialSequenceRunning = false;
}

// A null spot changes only whether the arrow shows; its parent and rotation stay as they were.
void BattlePresenter::Arrow(bool enable, const char* spot, bool halfTurn) {
    ITutorialCommentary* commentary = CommentaryOf(tutorialCommentary);
    if (!commentary) return;
    commentary->SetArrowEnable(enable);
    if (spot) commentary->SetArrowParent(FindSpot(*GetNode(), spot));
    if (spot) {
        // With w at 0 the rotation angle is 2 × acos(0) = 180 degrees.
        const engine::Quaternion turn =
            halfTurn ? engine::Quaternion{0, 0, -1, 0} : engine::Quaternion::Identity();
        commentary->SetArrowRotation(turn.x, turn.y, turn.z, turn.w);
    }
}

// Phases 1 and 2. Closing them raises tutorialMessageCount, which OnAcceptedTap needs before it
// starts TutorialStep2_2Task.
engine::Task BattlePresenter::TutorialStep2_1Task(engine::Ref<BattlePresenter> self) {
    self->spiritManager.Charge(220);
    co_await engine::WaitForSecondsRealtime(1);
    if (!self) co_return;
    co_await OpenCommentary(self, 1);
    if (!self) co_return;
    self->isWaitFinished = false;
    self->Arrow(true, "ArrowPosition_A", false);
    co_await NextCommentary(self, 2);
    if (!self) co_return;
    self->Arrow(false, nullptr, false);
    co_await CloseCommentary(self);
}

engine::Task BattlePresenter::TutorialStep2_2Task(engine::Ref<BattlePresenter> self) {
    if (self->tutorialMessageCount < 0) co_return;
    co_await engine::WaitForSecondsRealtime(2);
    if (!self) co_return;
    co_await OpenCommentary(self, 3);
    struct Step {
        int phase;
        bool enable;
        const char* spot;
        bool halfTurn;
    };
    // Each row sets the arrow first and then shows its phase: phase 5, for example, is read with
    // the arrow turned round on ArrowPosition_B. The last row hides the arrow, so no separate call
    // is needed before closing. The array lives in the coroutine's frame and so outlasts the waits
    // in the loop.
    const Step steps[] = {{4, true, "ArrowPosition_A", false}, {5, true, "ArrowPosition_B", true},
                          {6, false, nullptr, false},          {7, true, "ArrowPosition_A", false},
                          {8, true, "ArrowPosition_B", true},  {9, false, nullptr, false}};
    for (const Step& step : steps) {
        // Covers the wait in OpenCommentary on the first pass and the previous phase's wait on
        // later ones.
        if (!self) co_return;
        self->isWaitFinished = false;
        self->Arrow(step.enable, step.spot, step.halfTurn);
        co_await NextCommentary(self, step.phase);
    }
    if (!self) co_return;
    co_await CloseCommentary(self);
}

engine::Task BattlePresenter::TutorialStep4_1Task(engine::Ref<BattlePresenter> self) {
    self->spiritManager.Charge(20);
    co_await engine::WaitForSecondsRealtime(1);
    if (!self) co_return;
    co_await OpenCommentary(self, 10);
    if (!self) co_return;
    self->isWaitFinished = false;
    self->Arrow(true, "ArrowPosition_A", false);
    co_await NextCommentary(self, 11);
    if (!self) co_return;
    co_await CloseCommentary(self);
}

// Phases 12 to 16, started by the accepted tap on the lent character.
engine::Task BattlePresenter::TutorialStep4_2Task(engine::Ref<BattlePresenter> self) {
    co_await engine::WaitForSecondsRealtime(2);
    if (!self) co_return;
    co_await OpenCommentary(self, 12);
    if (!self) co_return;
    self->isWaitFinished = false;
    self->Arrow(true, "ArrowPosition_A", false);
    co_await NextCommentary(self, 13);
    if (!self) co_return;
    // No Arrow call comes before phase 14, so the arrow stays on ArrowPosition_A from phase 13.
    co_await NextCommentary(self, 14);
    if (!self) co_return;
    self->isWaitFinished = false;
    self->Arrow(true, "ArrowPosition_C", false);
    co_await NextCommentary(self, 15);
    if (!self) co_return;
    self->Arrow(false, nullptr, false);
    co_await NextCommentary(self, 16);
    if (!self) co_return;
    co_await CloseCommentary(self);
}

}  // namespace Tarvik
