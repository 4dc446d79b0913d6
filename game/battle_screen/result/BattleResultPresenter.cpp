/*
 * Runs the result screen from the record of the battle to the player's choice to go on or retry.
 * ViewWillActive builds the data and clones the elements, then ViewDidCreate starts a chain of
 * phases: entrance, experience count-up, treasure boxes, challenge marks and finally the buttons.
 * Each phase is a coroutine that ends by calling SetPhase for the next. They share the skip flag,
 * which a tap sets and SetPhase clears. The coroutines are static and take a Ref to the screen, to
 * be tested after each wait, since the screen can go while they are suspended.
 */
#include "game/battle_screen/result/BattleResultPresenter.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/assets/LayoutAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "framework/assets/AssetBundleRepository.h"
#include "framework/ext/ExEnum.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/battle/BattleSound.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/shell/core/enums/AssetBundleCategoryType.h"
#include "game/shell/core/enums/SceneEnum.h"
#include "game/shell/ui/presenter/MediatorBetweenBattleAndResult.h"
#include "game/shell/ui/presenter/QuestViewCallbackManager.h"
#include "game/shell/ui/presenter/ScenarioEntry.h"
#include "game/shell/ui/presenter/TutorialBaseEntrance.h"
#include "game/shell/ui/validation/Validation.h"

namespace Tarvik {

namespace {

MediatorBetweenBattleAndResult& Mediator(engine::Component& c) {
    return MediatorBetweenBattleAndResult::Of(c.GetNode()->GetRuntime());
}

void SetActive(engine::Ref<engine::Node>& node, bool active) {
    if (engine::Node* n = node.Get()) n->SetActive(active);
}

// The quest screen's action, or back to the screen under the result when no quest screen
// registered one (a battle started elsewhere).
engine::Task RunQuestAction(QuestViewCallbackManager::PlainCallback action) {
    if (action) {
        co_await action();
        co_return;
    }
    co_await Vornex::LevelManager::PopLevelAsCoroutine(true);
}

}  // namespace

engine::Task BattleResultPresenter::ViewDidLoad() {
    // The binding is done once per object; the hiding and the button subscriptions below run on
    // each load.
    if (!bound) {
        bound = true;
        SetFieldsFromSceneNodes();
        // The entrance's animator stands on the standing picture.
        if (auto* picture = standingPicture.Get())
            characterAppearAnimator =
                engine::Ref<engine::Animator>(picture->GetComponent<engine::Animator>());
    }
    HideItemDetail();
    // The templates serve only as sources for the clones made in ViewWillActive, so they stay
    // hidden themselves.
    if (auto* t = strongBoxTemplate.Get()) t->GetNode()->SetActive(false);
    if (auto* t = challengeTemplate.Get()) t->GetNode()->SetActive(false);
    SubscribeButtonLoop(&BattleResultPresenter::OnClickNextButton);
    SubscribeButtonLoop(&BattleResultPresenter::OnClickRetryButton);
    return {};
}

void BattleResultPresenter::RunButtonLoopOf(Self self) {
    StartCoroutine(WaitSkipArea(self));
}

// Listens for taps for as long as the screen lives. A tap only raises skip; the running phase
// decides what that means, and the next SetPhase drops it, so one tap does not carry over into a
// later phase.
engine::Task BattleResultPresenter::WaitSkipArea(Self self) {
    while (self) {
        engine::Button* area = self->touchTrigger.Get();
        if (!area) co_return;
        co_await Vornex::ExTrigger::OnClickAsCoroutine(area);
        if (!self) co_return;
        self->skip = true;
        // Lets a frame pass before listening again, so the loop cannot come round twice in the
        // same frame.
        co_await engine::NextFrame();
    }
}

engine::Task BattleResultPresenter::ViewWillActive() {
    SetPhase(Phase::ReadBattleResult);
    // Built before anything else is filled in: the standing picture, the boxes and the rows all
    // read this record.
    battleResultData = BattleResultData::Create(Mediator(*this));
    CharacterSelection();
    displayedAcquiredExp = 0;
    RefreshAcquiredExpText();
    for (const auto& reward : battleResultData.RewardDatas) {
        BattleResultStrongBoxPresenter* tmpl = strongBoxTemplate.Get();
        // Without a template no box can be made, so the list stays empty and OpenRewards moves
        // straight on to the challenges.
        if (!tmpl) break;
        auto* box = engine::Instantiate(tmpl, tmpl->GetNode()->Parent());
        // The template was hidden on load, so its clone is switched on here.
        box->GetNode()->SetActive(true);
        rewardStrongBoxList.emplace_back(box);
        // The callback is stored in the box and may be called much later, so it holds a Ref to the
        // screen and not this.
        Self self(this);
        box->Initialize(reward.ItemId, reward.Count,
                        [self](engine::Ref<engine::Button> b, std::int64_t id, RelationType r) {
                            return ShowItemDetailOf(self, std::move(b), id, r);
                        });
    }
    for (const auto& slot : battleResultData.ChallengeRewardDatas) {
        BattleResultChallengeRewardPresenter* tmpl = challengeTemplate.Get();
        // Only filled slots get a row: a stage with two missions yields two rows, although the
        // record has three slots.
        if (!slot || !tmpl) continue;
        auto* row = engine::Instantiate(tmpl, tmpl->GetNode()->Parent());
        row->GetNode()->SetActive(true);
        challengeRewardElementList.emplace_back(row);
        Self self(this);
        row->Initialize(slot->Message, slot->Reward.ItemId, slot->Reward.Count,
                        [self](engine::Ref<engine::Button> b, std::int64_t id, RelationType r) {
                            return ShowItemDetailOf(self, std::move(b), id, r);
                        });
    }
    // Both buttons stay hidden until WaitNextAction, so the player cannot leave in the middle of
    // the phases.
    SetActive(nextButtonRoot, false);
    SetActive(retryButtonRoot, false);
    BattleSound::Play(GetNode()->GetRuntime(), SoundNameEnum::BgmVictory002);
    co_await Vornex::FadeManager::FadeIn();
}

// Starts the phase chain, after ViewWillActive has made the rows and boxes that the phases work
// through.
engine::Task BattleResultPresenter::ViewDidCreate() {
    auto& mediator = Mediator(*this);
    // The row index serves as the challenge index. That holds because BattleResultData::Create
    // fills the slots from the front without gaps.
    for (std::size_t i = 0; i < challengeRewardElementList.size(); ++i)
        if (auto* row = challengeRewardElementList[i].Get())
            row->SetCleared(mediator.GetIsClearChallenge(static_cast<int>(i)));
    // Started before the first phase, so the skip area listens from the entrance on.
    RunButtonLoopOf(Self(this));
    SetPhase(Phase::AppearCharacters);
    return {};
}

engine::Task BattleResultPresenter::ViewWillUnload() {
    Vornex::AssetBundleRepository::UnloadAllByCategoryAssetBundle(
        std::string(Vornex::ExEnum::NameOf(AssetBundleCategoryType::BattleResult)), true);
    // The standing picture's bundle is opened after the battle's were unloaded, under the
    // battle's category; left open, it would outlive both screens.
    if (standingCharacterId > 0) {
        std::string id = std::to_string(standingCharacterId);
        // Pads the id to six digits to match the bundle name: 1234 becomes "chr_story_001234". A
        // longer id is used as it is.
        if (id.size() < 6) id.insert(0, 6 - id.size(), '0');
        Vornex::AssetBundleRepository::UnloadAssetBundleWithMD5("chr_story_" + id, true);
    }
    return {};
}

// Picks who stands on the screen: a fixed character during tutorial step 4, otherwise a random one
// from the first half of the party, otherwise the player's hero. The chosen id is kept for
// ViewWillUnload, which needs it to close the picture's bundle.
void BattleResultPresenter::CharacterSelection() {
    std::vector<std::int64_t> candidates;
    // Looks at the first five of the ten party positions; an empty one holds 0 and is left out.
    for (std::size_t i = 0; i < 5; ++i)
        if (std::int64_t id = battleResultData.CharacterMasterIds[i]; id > 0)
            candidates.push_back(id);
    auto account = UserBasicInfoRepository::First();
    std::shared_ptr<engine::LayoutAsset> picture;
    std::string sprite;
    if (account && account->GameState() == GameState::TutorialStep4) {
        standingCharacterId = kTutorialStoryCharacter;
    } else if (!candidates.empty()) {
        standingCharacterId = candidates[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(candidates.size())))];
    } else {
        standingCharacterId = 0;
    }
    if (standingCharacterId > 0) {
        // An id without a master row leaves picture empty, and the icon prepared below is shown
        // instead.
        if (auto master = MasterCharacterRepository::FindById(standingCharacterId))
            picture = master->LoadCharacterStoryTemplate(AssetBundleCategoryType::Battle);
        sprite = "Icon/chara_" + std::to_string(standingCharacterId);
    } else {
        // A missing account counts as not male and so gets chr_hero_01.
        const bool male = account && account->Sex() == 1;
        picture = engine::Resources::Load<engine::LayoutAsset>(
            male ? "data/11_User/Prefab/chr_hero_00" : "data/11_User/Prefab/chr_hero_01");
        sprite = "Kit/icon_profile";
    }
    engine::Node* parent = standingPicture.Get();
    if (picture && parent) {
        if (engine::Node* node = picture->Instantiate(parent)) {
            node->SetLocalPosition({0, 0, 0});
            // The still image is the fallback; it goes only once the template has really been
            // instantiated.
            if (engine::Image* still = standingImage.Get()) still->GetNode()->SetActive(false);
            return;
        }
    }
    // No standing template among the resources: the character's icon stands for it.
    if (engine::Image* still = standingImage.Get()) still->SetSprite(sprite);
}

void BattleResultPresenter::RefreshAcquiredExpText() {
    if (engine::Text* t = acquiredExpText.Get()) t->SetText(std::to_string(displayedAcquiredExp));
}

// The one place where the phase changes. It starts the coroutine that belongs to the new phase,
// and that coroutine calls back here when it is done.
void BattleResultPresenter::SetPhase(Phase next) {
    phase = next;
    // Cleared before the new coroutine starts; otherwise the tap that cut one phase short would
    // cut the next one too.
    skip = false;
    Self self(this);
    switch (next) {
        case Phase::AppearCharacters:
            StartCoroutine(AppearCharacters(self));
            if (auto* entrance = characterAppearAnimator.Get()) entrance->Play("In");
            break;
        case Phase::CountupAcquiredExp:
            StartCoroutine(CountupAcquiredExp(self));
            break;
        case Phase::OpenRewards:
            StartCoroutine(OpenRewards(self));
            break;
        case Phase::OpenChallengeRewards:
            StartCoroutine(OpenChallengeRewards(self));
            break;
        // The end of the chain: no coroutine is started, and the screen now waits for its buttons.
        case Phase::WaitNextAction:
            // The skip area holds the screen's content, so it stops taking taps instead of
            // going.
            if (engine::Button* area = touchTrigger.Get()) {
                area->SetInteractable(false);
                if (auto* image = area->GetNode()->GetComponent<engine::Image>())
                    image->SetRaycastTarget(false);
            }
            SetActive(nextButtonRoot, true);
            // Retry is held back after a first clear, leaving Next as the only way on.
            SetActive(retryButtonRoot, !Mediator(*this).GetIsFirstClear());
            break;
        // Nothing to start: ViewWillActive does the reading itself and ViewDidCreate moves on from
        // here.
        case Phase::ReadBattleResult:
            break;
    }
}

// Skip is not read in this phase, so a tap during the entrance does not shorten it and is dropped
// at the change of phase.
engine::Task BattleResultPresenter::AppearCharacters(Self self) {
    // The entrance plays on its own; the count-up follows it after a fixed wait.
    co_await engine::WaitForSecondsRealtime(TimeAfterAppearCharacters);
    if (!self) co_return;
    self->SetPhase(Phase::CountupAcquiredExp);
}

// Counts the shown experience up to the target with a step that grows by a fixed rate each frame,
// so large amounts do not take proportionally longer. At a rate of 1.1, for instance, seven frames
// add 1 each and the eighth adds 2, as 1.1 to the eighth is about 2.14. The pace follows frames,
// not seconds.
engine::Task BattleResultPresenter::CountupAcquiredExp(Self self) {
    double step = 1.0;
    const int target = self->battleResultData.AcquiredExp;
    while (self->displayedAcquiredExp < target) {
        // A tap shows the full amount at once and leaves out both the closing pause and the sound.
        if (self->skip) {
            self->displayedAcquiredExp = target;
            self->RefreshAcquiredExpText();
            self->SetPhase(Phase::OpenRewards);
            co_return;
        }
        co_await engine::NextFrame();
        if (!self) co_return;
        step *= CountupSpeedRateByEveryFrame;
        // The step is cut to a whole number, and min keeps the last one from passing the target:
        // 98 plus 5 with a target of 100 shows 100.
        self->displayedAcquiredExp =
            std::min(target, self->displayedAcquiredExp + static_cast<int>(step));
        self->RefreshAcquiredExpText();
    }
    // With no experience gained the loop is never entered, and the phase still passes through this
    // pause and the sound.
    co_await engine::WaitForSecondsRealtime(TimeAfterCountupAcquiredExp);
    if (!self) co_return;
    BattleSound::Play(self->GetNode()->GetRuntime(), SoundNameEnum::SeExp001);
    self->SetPhase(Phase::OpenRewards);
}

engine::Task BattleResultPresenter::OpenRewards(Self self) {
    // A reference into the screen itself, valid only while the screen lives; hence the test of
    // self after each wait, before boxes is used again.
    auto& boxes = self->rewardStrongBoxList;
    if (boxes.empty()) {
        self->SetPhase(Phase::OpenChallengeRewards);
        co_return;
    }
    // The boxes open from the last to the first.
    int index = static_cast<int>(boxes.size()) - 1;
    double sum = 0;
    while (index >= 0) {
        if (self->skip) {
            // Opens all that are left in one frame, with the sound for the first of them alone.
            // With index 2, boxes 2, 1 and 0 open and only box 2 is asked to sound.
            for (int i = index; i >= 0; --i)
                if (auto* box = boxes[static_cast<std::size_t>(i)].Get()) box->Open(i == index);
            self->SetPhase(Phase::OpenChallengeRewards);
            co_return;
        }
        // Unscaled time, because the battle's clock is stopped under the result and scaled time
        // would not advance.
        sum += engine::Time::UnscaledDeltaTime();
        if (sum > RewardOpeningInterval) {
            if (auto* box = boxes[static_cast<std::size_t>(index)].Get()) box->Open(true);
            // Starts again from zero and drops the excess, so even a long frame opens one box at
            // most and the gap is never shorter than the interval.
            sum = 0;
            --index;
            // Leaves before another frame is waited for; the pause after the last box starts right
            // away.
            if (index < 0) break;
        }
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    co_await engine::WaitForSecondsRealtime(TimeAfterOpenRewards);
    if (!self) co_return;
    self->SetPhase(Phase::OpenChallengeRewards);
}

// Plays the mark of each challenge this battle achieved, one interval apart and in slot order.
// Rows that are plain or were achieved earlier are passed over without a wait, so they leave no
// gap in the rhythm.
engine::Task BattleResultPresenter::OpenChallengeRewards(Self self) {
    const auto& slots = self->battleResultData.ChallengeRewardDatas;
    if (slots.empty()) {
        self->SetPhase(Phase::WaitNextAction);
        co_return;
    }
    double sum = 0;
    std::size_t row = 0;  // rows are made for filled slots only, in slot order
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Filled slots come first, so nothing follows the first empty one.
        if (!slots[i]) break;
        BattleResultChallengeRewardPresenter* element =
            row < self->challengeRewardElementList.size()
                ? self->challengeRewardElementList[row].Get()
                : nullptr;
        // Advanced before the check below, so that a row passed over still counts and later slots
        // find their own row.
        ++row;
        if (!slots[i]->ClearedByThisBattle()) continue;
        while (true) {
            if (self->skip) {
                bool first = true;
                // row already points past the current slot, hence row - 1. At slot 1, row is 2 and
                // r starts at 1; from there j and r advance together.
                for (std::size_t j = i, r = row - 1; j < slots.size() && slots[j]; ++j, ++r) {
                    if (!slots[j]->ClearedByThisBattle()) continue;
                    if (r < self->challengeRewardElementList.size())
                        if (auto* e = self->challengeRewardElementList[r].Get()) {
                            e->PlayGetAnime(first);
                            // Cleared only after a row has really played, so the single sound goes
                            // to the first new mark that has an element.
                            first = false;
                        }
                }
                // The buttons appear at once, while the marks just started are still coming in.
                self->SetPhase(Phase::WaitNextAction);
                co_return;
            }
            sum += engine::Time::UnscaledDeltaTime();
            if (sum > ChallengeRewardOpeningInterval) break;
            co_await engine::NextFrame();
            if (!self) co_return;
        }
        if (element) element->PlayGetAnime(true);
        // Each further mark waits a full interval, counted from the one just played.
        sum = 0;
    }
    co_await engine::WaitForSecondsRealtime(TimeAfterOpenChallengeRewards);
    if (!self) co_return;
    self->SetPhase(Phase::WaitNextAction);
}

void BattleResultPresenter::Update() {
    // A finger coming or going hides the detail.
    const int now = engine::Input::TouchCount() > 0 ? 1 : 0;
    // Only the change between no finger and some counts: a second finger added to the first leaves
    // the value at 1 and the detail open.
    if (now != fingers) {
        fingers = now;
        HideItemDetail();
    }
}

void BattleResultPresenter::HideItemDetail() {
    SetActive(itemDetailsPopup, false);
}

engine::Task BattleResultPresenter::ShowItemDetail(engine::Ref<engine::Button> button,
                                                   std::int64_t itemId, RelationType relationType) {
    return ShowItemDetailOf(Self(this), std::move(button), itemId, relationType);
}

// Fills the popup and keeps it up while the button is held. The element's ClickLoop awaits this,
// so the hiding at the end comes before it listens for the next press.
engine::Task BattleResultPresenter::ShowItemDetailOf(Self self, engine::Ref<engine::Button> button,
                                                     std::int64_t itemId,
                                                     RelationType relationType) {
    if (!self) co_return;
    engine::Node* popup = self->itemDetailsPopup.Get();
    if (!popup) co_return;
    popup->SetActive(true);
    // The order of the text children decides: the first label takes the name, the second the
    // description. The raw pointers are used only before the wait below.
    std::vector<engine::Text*> labels = popup->GetComponentsInChildren<engine::Text>(true);
    auto fill = [&](const std::string& sprite, const std::optional<std::string>& name,
                    const std::optional<std::string>& description) {
        if (engine::Image* icon = self->itemDetailsIcon.Get()) icon->SetSprite(sprite);
        if (labels.size() > 0) labels[0]->SetText(name.value_or(""));
        if (labels.size() > 1) labels[1]->SetText(description.value_or(""));
    };
    if (relationType == RelationType::Character) {
        if (auto row = MasterCharacterRepository::FindById(itemId))
            fill("Icon/chara_" + std::to_string(itemId), row->Name(), row->Description());
    } else if (relationType == RelationType::Item) {
        if (auto row = MasterItemRepository::FindById(itemId))
            fill("Icon/item_" + std::to_string(itemId), row->Name(), row->Description());
    }
    // Also true when the screen or the button is gone, so the wait cannot outlast them.
    auto released = [self, button] { return !self || !button || !button->IsPressed(); };
    co_await engine::WaitUntil(released);
    if (self) self->HideItemDetail();
}

// Hands over to a static coroutine holding a Ref, because the screen may be destroyed while the
// click or the way out is awaited.
engine::Task BattleResultPresenter::OnClickNextButton() {
    return Next(Self(this));
}
engine::Task BattleResultPresenter::OnClickRetryButton() {
    return Retry(Self(this));
}

// Waits for one click on Next and picks the way out. A tutorial account returns to the tutorial's
// base. Otherwise the quest's next-stage action runs, unless there is no post-scenario data, a
// scenario was found and this was the first clear; then the scenario scene is loaded.
engine::Task BattleResultPresenter::Next(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->nextButton.Get());
    // The wait may have ended with the screen gone, the button no longer a tap target or another
    // way out begun. The leaving flag is shared with Retry, so the two buttons cannot both start
    // one.
    if (!self || !IsTapTarget(self->nextButton.Get()) || self->leaving) co_return;
    BattleSound::Play(self->GetNode()->GetRuntime(), SoundNameEnum::SeOk001);
    self->HideItemDetail();
    // Checked before leaving is set, so a failed check leaves both buttons usable.
    if (!Validation::Common::IsValidUserBasicInfo()) co_return;
    self->leaving = true;
    auto account = UserBasicInfoRepository::First();
    if (account && account->IsTutorialState()) {
        TutorialBaseEntrance::ResetTutorialBaseLevel();
        co_return;
    }
    auto& mediator = Mediator(*self);
    if (mediator.GetPostScenarioData()) {
        co_await RunQuestAction(QuestViewCallbackManager::OnClickNextStageButton());
    } else if (mediator.GetMasterScenarioDataIsFound() && mediator.GetIsFirstClear()) {
        co_await LoadScenarioScene(self);
    } else {
        co_await RunQuestAction(QuestViewCallbackManager::OnClickNextStageButton());
    }
    // If the screen survived the action, its buttons work again.
    if (self) self->leaving = false;
}

engine::Task BattleResultPresenter::Retry(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->retryButton.Get());
    if (!self || !IsTapTarget(self->retryButton.Get()) || self->leaving) co_return;
    BattleSound::Play(self->GetNode()->GetRuntime(), SoundNameEnum::SeOk001);
    self->HideItemDetail();
    // Not cleared afterwards, because this path ends by popping the screen.
    self->leaving = true;
    // The quest's action is awaited before the pop, so it runs while the result is still on the
    // stack; without one registered, only the pop remains.
    if (auto again = QuestViewCallbackManager::OnClickOnceAgainButton()) co_await again();
    co_await Vornex::LevelManager::PopLevelAsCoroutine(true);
}

engine::Task BattleResultPresenter::LoadScenarioScene(Self self) {
    self->HideItemDetail();
    // Like every other scenario start: the stage's ending, not an album replay, so it must
    // not hand back to the album nor play a scenario an earlier replay named.
    ScenarioEntry::WriteForStage(2);
    // On the screen stack's manager: this screen's node is hidden and goes with the scene.
    engine::TaskHandle load = Vornex::LevelManager::Get().StartCoroutine(
        Vornex::LevelManager::LoadSceneAsync(Vornex::ExEnum::NameOf(SceneEnum::TarvikScenario)));
    // Hides the result as soon as the load has begun. The wait below tests a copied handle and
    // does not touch the screen.
    self->GetNode()->SetActive(false);
    auto loaded = [load] { return load.IsDone(); };
    co_await engine::WaitUntil(loaded);
}

}  // namespace Tarvik
