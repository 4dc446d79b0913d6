/*
 * Drives the two reward elements of the result screen, the treasure box and the challenge row.
 * Initialize binds the fields, resolves the reward through its master row and stores the detail
 * callback; the first Update then starts a press loop that lasts as long as the component. Open
 * and PlayGetAnime run tween sequences whose callbacks hold Refs, so they can find out that a part
 * has gone.
 */
#include "game/battle_screen/result/BattleResultElements.h"

#include "engine/anim/Tween.h"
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
    // Found by node name: the layout has to keep "closed_mark" for the mark to be switched.
    for (engine::Node* n : box.Descendants(false))
        if (n->Name() == "closed_mark") n->SetActive(show);
}

void SetScale(engine::Node* node, float scale) {
    if (node) node->SetLocalScale({scale, scale, 1});
}

std::shared_ptr<engine::Tween> Eased(std::shared_ptr<engine::Tweener<float>> tween,
                                     engine::Ease ease) {
    tween->SetEase(ease);
    return tween;
}

void SetText(engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->SetText(text);
}

// Shared by both elements: waits for a press, runs the detail callback to its end, then waits for
// the release before listening again. Self is passed as a Ref and tested after the waits, because
// the component can be destroyed while the coroutine is suspended.
template <class Element>
engine::Task ClickLoop(engine::Ref<Element> self, engine::Ref<engine::Button> button,
                       std::int64_t itemId, RelationType relation) {
    while (self) {
        // A lost component also ends the wait, so the coroutine can finish instead of waiting for
        // a press that cannot come.
        auto pressed = [self, button] { return !self || (button && button->IsPressed()); };
        co_await engine::WaitUntil(pressed);
        if (!self || !button) co_return;
        // A copy of the callback, so the callable outlives the wait even if the component that
        // stored it does not.
        ShowItemDetailFunc show = self->ShowDetail();
        if (show) co_await show(button, itemId, relation);
        // The press may still stand when the detail ends without waiting.
        auto released = [self, button] { return !self || !button || !button->IsPressed(); };
        co_await engine::WaitUntil(released);
    }
}

}  // namespace

// Characters and items are checked against their master row first: item 12 gives "Icon/item_12" if
// the row exists and the placeholder if not. Other relation types share the album icon, without a
// lookup.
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
    // Binding comes first, as the lines below reach the labels and images through the bound
    // fields.
    SetFieldsFromSceneNodes();
    auto row = MasterStageRewardRepository::FindById(rewardId);
    // rewardId names a stage reward row, not the item itself. An unknown id leaves item 0 of type
    // Item and the placeholder icon, while the count is still written.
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
    // Set last: Update starts the click loop from the item id, relation and callback stored above.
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
    // Nothing sets opened back, so a second call neither restarts the tween nor repeats the sound.
    if (opened) return;
    opened = true;
    openStep = "Open";
    if (useSound) BattleSound::Play(GetNode()->GetRuntime(), SoundNameEnum::SeTreasure001);
    engine::Node* box = GetNode();
    // The lambdas below run over later frames, so they capture Refs and test them instead of
    // holding raw pointers.
    engine::Ref<BattleResultStrongBoxPresenter> self(this);
    engine::Ref<engine::Image> icon = rewardIconImage, frame = boxImage;
    engine::Ref<engine::Text> count = rewardCountText;
    auto scaleOf = [self] { return self ? self->GetNode()->LocalScale().x : 1.0f; };
    auto setScale = [self](float v) {
        if (self) SetScale(self->GetNode(), v);
    };
    auto iconScale = [icon] { return icon ? icon->GetNode()->LocalScale().x : 1.0f; };
    auto setIconScale = [icon](float v) {
        if (icon) SetScale(icon->GetNode(), v);
    };
    // Runs at the turn from closed to open. The icon is scaled to 0 before its node is switched
    // on, so it does not appear at full size before it grows.
    auto lit = [self, icon, frame, count] {
        if (!self) return;
        self->openStep = "lit";
        ShowClosedMark(*self->GetNode(), false);
        if (frame) frame->SetColor(engine::Color::White());
        if (icon) {
            SetScale(icon->GetNode(), 0);
            icon->GetNode()->SetActive(true);
        }
        if (count) count->GetNode()->SetActive(true);
    };
    // Sets the exact end scales, so that no remainder of the easing stays on the box or icon.
    auto shown = [self, icon] {
        if (!self) return;
        self->openStep = "shown";
        SetScale(self->GetNode(), 1);
        if (icon) SetScale(icon->GetNode(), 1);
    };
    // The steps run one after another: up to 1.15 in 0.12 s, back to 1 in another 0.12 s, then lit
    // at 0.24 s, the icon's growth for 0.25 s, and shown at about 0.49 s.
    auto pop = engine::Tweens::MakeSequence();
    pop->Append(
        Eased(engine::Tweens::To(scaleOf, setScale, 1.15f, PopDuration), engine::Ease::OutQuad));
    pop->Append(
        Eased(engine::Tweens::To(scaleOf, setScale, 1.0f, PopDuration), engine::Ease::InQuad));
    pop->AppendCallback(lit);
    pop->Append(Eased(engine::Tweens::To(iconScale, setIconScale, 1.0f, RewardGrowDuration),
                      engine::Ease::OutBack));
    pop->AppendCallback(shown);
    // A box destroyed while it opens takes its tween with it.
    pop->SetTarget(box).SetUpdate(true);
}

// ---- the challenge row ----

void BattleResultChallengeRewardPresenter::Initialize(const std::string& message,
                                                      std::int64_t rewardId, int count,
                                                      ShowItemDetailFunc func) {
    SetFieldsFromSceneNodes();
    // rewardId is a challenge mission's id here, not a stage reward's as in the box; the item
    // comes from that mission's row.
    auto mission = MasterChallengeMissionRepository::FindById(rewardId);
    itemId = mission ? mission->RelationMasterId() : 0;
    relationType = mission ? mission->RelationId() : RelationType::Item;
    SetText(messageText, message);
    SetText(rewardNameText, "×" + std::to_string(count));
    if (engine::Image* icon = rewardIconImage.Get())
        icon->SetSprite(mission ? RewardIconSprite(relationType, itemId) : kMissingSprite);
    // The mark starts off; SetCleared or PlayGetAnime switches it on, and Achieved reads its
    // active flag.
    if (engine::Node* mark = achievementObject.Get()) mark->SetActive(false);
    showItemDetail = std::move(func);
    loopPending = true;
}

void BattleResultChallengeRewardPresenter::Update() {
    if (!loopPending) return;
    // Cleared before the start, so later frames do not add a second click loop.
    loopPending = false;
    StartCoroutine(WaitForClickOfItem(engine::Ref<BattleResultChallengeRewardPresenter>(this)));
}

engine::Task BattleResultChallengeRewardPresenter::WaitForClickOfItem(
    engine::Ref<BattleResultChallengeRewardPresenter> self) {
    return ClickLoop(self, self->button, self->itemId, self->relationType);
}

void BattleResultChallengeRewardPresenter::SetCleared(bool hasCleared) {
    // False changes nothing: the call can mark a row as achieved but does not take the mark away.
    if (!hasCleared) return;
    state = "get";
    if (engine::Node* mark = achievementObject.Get()) mark->SetActive(true);
}

void BattleResultChallengeRewardPresenter::PlayGetAnime(bool useSound) {
    // The state changes and the sound plays even when no mark is bound; getAnimePlaying is set
    // only once there is a mark to animate.
    state = "get_anime";
    if (useSound) BattleSound::Play(GetNode()->GetRuntime(), SoundNameEnum::SeChallenge001);
    engine::Node* mark = achievementObject.Get();
    if (!mark) return;
    // The mark stands from now on, but hidden: large and clear until it comes in.
    engine::Image* image = mark->GetComponent<engine::Image>();
    // The image may be absent. The alpha steps then do nothing and the scale animation runs alone.
    engine::Ref<engine::Image> markImage(image);
    engine::Ref<engine::Node> markRef(mark);
    auto setAlpha = [markImage](float a) {
        if (!markImage) return;
        engine::Color c = markImage->GetColor();
        c.a = a;
        markImage->SetColor(c);
    };
    // Made clear and scaled to 2 before the node is switched on, so the mark is not seen at its
    // resting size first.
    setAlpha(0);
    SetScale(mark, MarkStartScale);
    mark->SetActive(true);
    // Stays true until the closing callback of the sequence clears it.
    getAnimePlaying = true;
    engine::Ref<BattleResultChallengeRewardPresenter> self(this);
    auto scaleOf = [markRef] { return markRef ? markRef->LocalScale().x : 1.0f; };
    auto setScale = [markRef](float v) { SetScale(markRef.Get(), v); };
    auto alphaOf = [markImage] { return markImage ? markImage->GetColor().a : 1.0f; };
    auto in = engine::Tweens::MakeSequence();
    in->Append(
        Eased(engine::Tweens::To(scaleOf, setScale, 1.0f, MarkInDuration), engine::Ease::OutBack));
    // Joined to the scaling, not appended: the fade starts with it and ends at 0.15 s, halfway
    // through the 0.3 s of shrinking.
    in->Join(engine::Tweens::To(alphaOf, setAlpha, 1.0f, MarkInDuration * 0.5f));
    in->AppendCallback([self, markRef, setAlpha] {
        SetScale(markRef.Get(), 1);
        setAlpha(1);
        if (self) self->getAnimePlaying = false;
    });
    in->SetTarget(mark).SetUpdate(true);
}

}  // namespace Tarvik
