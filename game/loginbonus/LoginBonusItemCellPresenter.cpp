/*
 * Shows one day's login bonus reward and plays the effect of receiving it. Initialize has to come
 * first, since it binds the scene fields that the play methods use. The received mark starts
 * hidden and is switched on either at once by PlayGetAfterAnimation or at the end of
 * PlayGetAnimation.
 */
#include "game/loginbonus/LoginBonusItemCellPresenter.h"

#include "engine/anim/Tween.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

void LoginBonusItemCellPresenter::Initialize(std::shared_ptr<MasterLoginBonusRewardEntity> reward,
                                             int day) {
    SetFieldsFromSceneNodes();
    reward_ = std::move(reward);
    if (engine::Text* text = dayText.Get()) text->SetText(std::to_string(day) + "日目");
    if (engine::Node* mark = getMark.Get()) mark->SetActive(false);
    // Without a reward only the day text and the hidden mark are set; quantity and icons stay as
    // the scene has them.
    if (!reward_) return;
    if (engine::Text* text = quantity.Get()) text->SetText(reward_->RewardQuantityToString());
    const RelationType relation = reward_->RelationId();
    const bool item = relation == RelationType::Item;
    const bool character = relation == RelationType::Character;
    if (engine::Node* node = itemObject.Get()) node->SetActive(item);
    if (engine::Image* image = characterIcon.Get()) image->GetNode()->SetActive(character);
    const std::string id = std::to_string(reward_->RelationMasterId());
    if (item && itemIcon) itemIcon->SetSprite("Icon/item_" + id);
    if (character && characterIcon) characterIcon->SetSprite("Icon/chara_" + id);
}

// The state name is recorded even when nothing can play; the result tells PlayGet whether there is
// an animation to wait for.
bool LoginBonusItemCellPresenter::Play(const char* state) {
    playedState_ = state;
    engine::Animator* a = animator.Get();
    if (!a || !a->Controller()) return false;
    a->Rebind();
    a->Play(state);
    return true;
}

void LoginBonusItemCellPresenter::PlayGetAfterAnimation() {
    Play(kGetAfterState);
    if (engine::Node* mark = getMark.Get()) mark->SetActive(true);
}

engine::Task LoginBonusItemCellPresenter::PlayGetAnimation() {
    // Hands over a ref instead of this, so that the coroutine can notice when the cell has gone.
    return PlayGet(engine::Ref<LoginBonusItemCellPresenter>(this));
}

engine::Task LoginBonusItemCellPresenter::PlayGet(engine::Ref<LoginBonusItemCellPresenter> self) {
    if (self->Play(kGetState)) {
        // Gives the animator a frame to enter the state. If it still reported another state, the
        // test below would be false and the wait would end immediately.
        co_await engine::NextFrame();
        auto playing = [self] {
            engine::Animator* a = self ? self->animator.Get() : nullptr;
            if (!a) return false;
            auto info = a->GetCurrentAnimatorStateInfo(0);
            // A normalized time of 1 is one full pass, so the wait goes on at 0.5 and ends at 1. A
            // lost cell or animator ends it too.
            return info.IsName(kGetState) && info.normalizedTime < 1;
        };
        co_await engine::WaitWhile(playing);
    } else if (engine::Node* node = self->GetNode()) {
        // Without an animation controller the cell pops once.
        node->SetLocalScale({1.2f, 1.2f, 1});
        engine::Tweens::Scale(node, 1.0f, kGetSeconds);
        co_await engine::WaitForSeconds(kGetSeconds);
    }
    // If the cell went away during the wait, neither the mark nor the sound follows.
    if (!self) co_return;
    if (engine::Node* mark = self->getMark.Get()) mark->SetActive(true);
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeExp001));
}

}  // namespace Tarvik
