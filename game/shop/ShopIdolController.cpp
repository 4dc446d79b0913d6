/*
 * Stands the shop's idol under a holder node and plays its entrance and voice. Initialize empties
 * the holder, hides it and builds the figure from the character's master record. PlayAnimation
 * shows the holder and starts a combined rise and fade, which showTween_ keeps so that it can be
 * stopped. StopShow runs at the start of both paths: it ends a running entrance and restores the
 * layout position recorded on its first run, so it has to run before anything moves the holder.
 */
#include "game/shop/ShopIdolController.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/scenario/AdvStoryCharacter.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

void ShopIdolController::StopShow() {
    // The tween goes first, since its setters could otherwise overwrite the position and alpha
    // restored below.
    if (showTween_) showTween_->Kill(false);
    showTween_.reset();
    engine::Node* holder = parent.Get();
    if (!holder) return;
    // Back to the layout's look, so a later appearance starts from the same place.
    if (auto* rect = holder->GetComponent<engine::RectTransform>()) {
        // Recorded once per instance. Reading it again later could pick up a place halfway through
        // an entrance and make that the new rest position.
        if (!restKnown_) {
            restPosition_ = rect->AnchoredPosition();
            restKnown_ = true;
        }
        rect->SetAnchoredPosition(restPosition_);
    }
    if (auto* group = holder->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
}

void ShopIdolController::Initialize() {
    SetFieldsFromSceneNodes();
    engine::Node* holder = parent.Get();
    if (!holder) return;
    StopShow();
    // Counting down keeps the remaining indices valid even as children drop out of the list.
    for (std::size_t i = holder->ChildCount(); i-- > 0;) engine::Destroy(holder->GetChild(i));
    holder->SetActive(false);
    auto master = MasterCharacterRepository::FindById(kIdolCharacterId);
    // Without a master record no figure is made and the holder stays hidden.
    if (!master) return;
    auto storyTemplate = master->LoadCharacterStoryTemplate(AssetBundleCategoryType::Cafe);
    Vornex::Scenario::AdvStoryCharacter::Instantiate(kIdolCharacterId, holder, storyTemplate.get());
}

void ShopIdolController::PlayAnimation() {
    engine::Node* holder = parent.Get();
    // An empty holder has nothing to show, so it is not switched on.
    if (!holder || holder->ChildCount() == 0) return;
    StopShow();
    holder->SetActive(true);
    engine::Ref<engine::RectTransform> rect = holder->GetComponent<engine::RectTransform>();
    engine::Ref<engine::CanvasGroup> group = holder->GetOrAddComponent<engine::CanvasGroup>();
    const engine::Vector2 rest = restPosition_;
    // With a rest position of (0, 120) the stand starts at (0, 80) and climbs the 40 units back.
    const engine::Vector2 from{rest.x, rest.y - kShowRise};
    if (rect) rect->SetAnchoredPosition(from);
    group->SetAlpha(0);

    // The lambdas hold their own Refs and test them on each call, so a tween that outlives the
    // component writes to nothing.
    auto rise = engine::Tweens::AnchorPos(
        rect.Get(), [rect, from] { return rect ? rect->AnchoredPosition() : from; },
        [rect](engine::Vector2 p) {
            if (rect) rect->SetAnchoredPosition(p);
        },
        rest, kShowSeconds);
    rise->SetEase(engine::Ease::OutBack);
    // The fade takes 0.35 * 0.6 = 0.21 seconds, so the stand is opaque before the rise ends.
    auto fade = engine::Tweens::Fade(
        group.Get(), [group] { return group ? group->Alpha() : 0.0f; },
        [group](float a) {
            if (group) group->SetAlpha(a);
        },
        1.0f, kShowSeconds * 0.6f);
    fade->SetEase(engine::Ease::OutSine);
    auto show = engine::Tweens::MakeSequence();
    show->Append(rise).Join(fade);
    show->SetTarget(holder);
    // Eased arithmetic may miss the layout's place by a rounding step: end on it exactly.
    show->OnComplete([rect, group, rest] {
        if (rect) rect->SetAnchoredPosition(rest);
        if (group) group->SetAlpha(1);
    });
    showTween_ = show;
}

void ShopIdolController::PlayVoice() {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::CvIdol1022Nshop));
}

}  // namespace Tarvik
