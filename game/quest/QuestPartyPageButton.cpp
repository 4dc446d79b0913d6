/*
 * Serves a numbered page button with a coroutine that waits for a click, checks that the button is
 * the tap target, plays a sound, saves the party number and calls the owner's callback, then waits
 * again. Initialize must come first, because Arm starts no loop before it; OnEnable arms the
 * button again later.
 */
#include "game/quest/QuestPartyPageButton.h"

#include <string>

#include "framework/trigger/ExTrigger.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

void QuestPartyPageButton::Initialize(std::int32_t partyNumber, OnClick onClick) {
    SetFieldsFromSceneNodes();
    partyNumber_ = partyNumber;
    onClick_ = std::move(onClick);
    if (pageNumberText) pageNumberText->SetText(std::to_string(partyNumber + 1));
    initialized_ = true;
    Arm();
}

void QuestPartyPageButton::Arm() {
    // Both Initialize and OnEnable come here, so a running loop is left alone; a second one would
    // handle each tap twice.
    if (!initialized_ || loop_.IsRunning() || !GetNode() || !GetNode()->ActiveInHierarchy()) return;
    loop_ = StartCoroutine(TapLoop(engine::Ref(this)));
}

void QuestPartyPageButton::SetSprite(bool active) {
    activeLook_ = active;
    if (!pageButton) return;
    if (auto* image = pageButton->GetNode()->GetComponent<engine::Image>())
        image->SetSprite(active ? kActiveSprite : kInactiveSprite);
}

engine::Task QuestPartyPageButton::TapLoop(engine::Ref<QuestPartyPageButton> self) {
    while (self && self->pageButton) {
        engine::TaskHandle click = Vornex::ExTrigger::OnClickAsCoroutine(self->pageButton.Get());
        co_await click;
        if (!self) co_return;
        if (!TarvikPresenter::IsTapTarget(self->pageButton.Get())) {
            co_await engine::NextFrame();
            continue;
        }
        SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
        // Saved before the callback, so a callback that reads the last selected party already
        // finds this one.
        LocalUserRepository::SaveLastSelectPartyNumber(self->partyNumber_);
        if (self->onClick_) self->onClick_(self->partyNumber_);
        co_await engine::NextFrame();
    }
}

}  // namespace Tarvik
