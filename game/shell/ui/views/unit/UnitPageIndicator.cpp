/*
 * Shows a party's page button and, when tapped, stores the party number before handing it to the
 * callback.
 */
#include "game/shell/ui/views/unit/UnitPageIndicator.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/local/TempUserPartyNormalRepository.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

void UnitPageIndicator::Initialize(std::int32_t partyNumber, Callback callback) {
    SetFieldsFromSceneNodes();
    partyNumber_ = partyNumber;
    callback_ = std::move(callback);
    // Numbers count from 0 but are shown from 1: party 0 reads "1".
    if (engine::Text* label = numberText.Get()) label->SetText(std::to_string(partyNumber + 1));
    // Initialize may be called again to change number and callback. The running loop reads both at
    // tap time, so it needs no restart.
    if (looping_) return;
    looping_ = true;
    SubscribeButtonLoop(&UnitPageIndicator::OnClickPageButton);
}

void UnitPageIndicator::SetSprite(bool active) {
    active_ = active;
    engine::Button* button = pageButton.Get();
    if (!button) return;
    if (auto* image = button->GetNode()->GetComponent<engine::Image>())
        image->SetSprite(active ? kActiveSprite : kInactiveSprite);
}

engine::Task UnitPageIndicator::OnClickPageButton() {
    engine::Ref<UnitPageIndicator> self(this);
    engine::Button* button = pageButton.Get();
    co_await OnAnimationClickAsCoroutine(button);
    // The cell may have gone during the click animation, so self is tested before any member is
    // used.
    if (!self || !IsTapTarget(button)) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
    const std::int32_t number = self->partyNumber_;
    TempUserPartyNormalRepository::SetPartyNumber(number);
    LocalUserRepository::SaveLastSelectPartyNumber(number);
    // Runs last, so the callback already finds the new number stored.
    Callback callback = self->callback_;
    if (callback) co_await callback(number);
}

}  // namespace Tarvik
