#include "game/battle_screen/result/BattleResultElements.h"

#include "engine/runtime/Runtime.h"
#include "game/battle/BattleSound.h"
#include "game/data/master/MasterChallengeMissionRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterStageRewardRepository.h"

namespace Tarvik {

namespace {

constexpr const char* kMissingSprite = "Kit/missing";
// The closed box and the opened one: the same kit frame, lit when open.
const engine::Color kClosedBox{0.55f, 0.45f, 0.35f, 1};

// The mark a closed box shows in place of its reward.
void ShowClosedMark(engine::Node& box, bool show) {
    for (engine::Node* n : box.Descendants(false))
        if (n->Name() == "closed_mark") n->SetActive(show);
}

void SetText(engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->SetText(text);
}

template <class Element>
engine::Task ClickLoop(engine::Ref<Element> self, engine::Ref<engine::Button> button,
                       std::int64_t itemId, RelationType relation) {
    while (self) {
        auto pressed = [self, button] { return !self || (button && button->IsPressed()); };
        co_await engine::WaitUntil(pressed);
        if (!self || !button) co_return;
        ShowItemDetailFunc show = self->ShowDetail();
        if (show) co_await show(button, itemId, relation);
        // The press may still stand when the detail ends without waiting.
        auto released = [self, button] { return !self || !button || !button->IsPressed(); };
        co_await engine::WaitUntil(released);
    }
}

}  // namespace

std::string RewardIconSprite(RelationType relation, std::int64_t masterId) {
    switch (relation) {
        case RelationType::Character:
            return MasterCharacterRepository::FindById(masterId)
                       ? "Icon/chara_" + std::to_string(masterId)
                       : kMissingSprite;
        case RelationType::Item:
            return MasterItemRepository::FindById(masterId)
                       ? "Icon/item_" + std::to_string(masterId)
                       : kMissingSprite;
        default:
            return "Kit/icon_album";
    }
}

// ---- the treasure box ----

void BattleResultStrongBoxPresenter::Initialize(std::int64_t rewardId, int count,
                                                ShowItemDetailFunc func) {
    SetFieldsFromSceneNodes();
    auto row = MasterStageRewardRepository::FindById(rewardId);
    itemId = row ? row->RelationMasterId() : 0;
    relationType = row ? row->RelationId() : RelationType::Item;
    SetText(rewardCountText, "×" + std::to_string(count));
    if (engine::Image* icon = rewardIconImage.Get()) {
        icon->SetSprite(row ? RewardIconSprite(relationType, itemId) : kMissingSprite);
        // The reward shows once the box is open.
        icon->GetNode()->SetActive(false);
    }
    if (engine::Text* t = rewardCountText.Get()) t->GetNode()->SetActive(false);
    if (engine::Image* box = boxImage.Get()) box->SetColor(kClosedBox);
    ShowClosedMark(*GetNode(), true);
    showItemDetail = std::move(func);
    loopPending = true;
}

// Made while the screen is not shown yet: the loop starts once the box is.
void BattleResultStrongBoxPresenter::Update() {
    if (!loopPending) return;
    loopPending = false;
    StartCoroutine(WaitForClickOfItem(engine::Ref<BattleResultStrongBoxPresenter>(this)));
}

engine::Task BattleResultStrongBoxPresenter::WaitForClickOfItem(
    engine::Ref<BattleResultStrongBoxPresenter> self) {
    return ClickLoop(self, self->button, self->itemId, self->relationType);
}

void BattleResultStrongBoxPresenter::Open(bool useSound) {
    opened = true;
    if (engine::Image* icon = rewardIconImage.Get()) icon->GetNode()->SetActive(true);
    if (engine::Text* t = rewardCountText.Get()) t->GetNode()->SetActive(true);
    if (engine::Image* box = boxImage.Get()) box->SetColor(engine::Color::White());
    ShowClosedMark(*GetNode(), false);
    if (useSound) BattleSound::Play(GetNode()->GetRuntime(), SoundNameEnum::SeTreasure001);
}

// ---- the challenge row ----

void BattleResultChallengeRewardPresenter::Initialize(const std::string& message,
                                                      std::int64_t rewardId, int count,
                                                      ShowItemDetailFunc func) {
    SetFieldsFromSceneNodes();
    auto mission = MasterChallengeMissionRepository::FindById(rewardId);
    itemId = mission ? mission->RelationMasterId() : 0;
    relationType = mission ? mission->RelationId() : RelationType::Item;
    SetText(messageText, message);
    SetText(rewardNameText, "×" + std::to_string(count));
    if (engine::Image* icon = rewardIconImage.Get())
        icon->SetSprite(mission ? RewardIconSprite(relationType, itemId) : kMissingSprite);
    if (engine::Node* mark = achievementObject.Get()) mark->SetActive(false);
    showItemDetail = std::move(func);
    loopPending = true;
}

void BattleResultChallengeRewardPresenter::Update() {
    if (!loopPending) return;
    loopPending = false;
    StartCoroutine(WaitForClickOfItem(engine::Ref<BattleResultChallengeRewardPresenter>(this)));
}

engine::Task BattleResultChallengeRewardPresenter::WaitForClickOfItem(
    engine::Ref<BattleResultChallengeRewardPresenter> self) {
    return ClickLoop(self, self->button, self->itemId, self->relationType);
}

void BattleResultChallengeRewardPresenter::SetCleared(bool hasCleared) {
    if (!hasCleared) return;
    state = "get";
    if (engine::Node* mark = achievementObject.Get()) mark->SetActive(true);
}

void BattleResultChallengeRewardPresenter::PlayGetAnime(bool useSound) {
    state = "get_anime";
    // The animation brings the mark in; without one it stands at once.
    if (engine::Node* mark = achievementObject.Get()) mark->SetActive(true);
    if (useSound) BattleSound::Play(GetNode()->GetRuntime(), SoundNameEnum::SeChallenge001);
}

}  // namespace Tarvik
