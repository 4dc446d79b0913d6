/*
 * Fills a grid with an icon per drawn character and offers either the Next button or the gacha and
 * storage buttons. Awake hides the template icon and the buttons; Initialize clones the template
 * for the pairs held by the processor's information and subscribes loops for the buttons it shows.
 * ViewDidLoad adds a way out if Initialize found no information. Next hands control back to the
 * processor, while the other two buttons leave through the level manager.
 */
#include "game/gacha/result/GachaResultTenPresenter.h"

#include "framework/screens/LevelManager.h"
#include "game/gacha/result/GachaStateProcessor.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {
// Switches the component's whole node and accepts null, so a view without one of these fields
// still works.
void Show(const engine::Component* component, bool active) {
    if (component) component->GetNode()->SetActive(active);
}
void PlayOk() {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
}
}  // namespace

void GachaResultTenPresenter::Awake() {
    TarvikPresenter::Awake();
    SetFieldsFromSceneNodes();
    Show(gachaResultIconPresenter.Get(), false);
    Show(nextButton.Get(), false);
    Show(gachaButton.Get(), false);
    Show(storageButton.Get(), false);
}

engine::Task GachaResultTenPresenter::Initialize(engine::Ref<GachaStateProcessor> processor,
                                                 bool needNotToReadScenario) {
    SetFieldsFromSceneNodes();
    gachaStateProcessor = processor;
    GachaResultInformation* info = processor ? processor->Information() : nullptr;
    // Leaves initialized_ false, which is what makes ViewDidLoad offer the gacha button.
    if (!info) return {};
    initialized_ = true;
    engine::Node* grid = gridLayoutGroup.Get();
    GachaResultIconPresenter* source = gachaResultIconPresenter.Get();
    if (grid && source) {
        for (const auto& [character, isNew] : info->ResultCharacterTupleList()) {
            engine::Node* node = engine::Instantiate(source->GetNode(), grid);
            if (!node) continue;
            // The template was hidden in Awake, so its clone has to be switched on.
            node->SetActive(true);
            auto* icon = node->GetComponent<GachaResultIconPresenter>();
            icon->Initialize(*character, isNew);
            icons_.emplace_back(icon);
        }
    }
    // With two first-time scenes still queued the processor passes false and Next is shown. An ex
    // draw is final even then, because the processor does not go from this list to the scenes for
    // it.
    const bool final = info->IsExGacha() || needNotToReadScenario;
    Show(nextButton.Get(), !final);
    Show(gachaButton.Get(), final);
    Show(storageButton.Get(), final);
    if (final) {
        // On the final list each drawn character can be met in full.
        for (auto& icon : icons_)
            if (icon) icon->OfferTalk();
        SubscribeButtonLoop(&GachaResultTenPresenter::OnClickGachaButton);
        SubscribeButtonLoop(&GachaResultTenPresenter::OnClickStorageButton);
    } else {
        SubscribeButtonLoop(&GachaResultTenPresenter::OnClickNextButton);
    }
    return {};
}

engine::Task GachaResultTenPresenter::ViewDidLoad() {
    // A list opened without a draw is never a dead end: the way back to the gacha screen.
    if (!initialized_) {
        Show(gachaButton.Get(), true);
        SubscribeButtonLoop(&GachaResultTenPresenter::OnClickGachaButton);
    }
    return {};
}

engine::Task GachaResultTenPresenter::OnClickNextButton() {
    return Next(Self(this));
}
engine::Task GachaResultTenPresenter::OnClickGachaButton() {
    return Gacha(Self(this));
}
engine::Task GachaResultTenPresenter::OnClickStorageButton() {
    return Storage(Self(this));
}

engine::Task GachaResultTenPresenter::Next(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->nextButton.Get());
    if (!self || !IsTapTarget(self->nextButton.Get())) co_return;
    PlayOk();
    // Hidden at once, so that the button takes no further tap while the level goes away.
    Show(self->nextButton.Get(), false);
    // The list is popped before the processor is asked to go on, so the scene that follows is not
    // pushed on top of it.
    Vornex::LevelManager::PopSubLevel();
    if (auto* processor = self->gachaStateProcessor.Get()) processor->ChangeToNextState();
}

engine::Task GachaResultTenPresenter::Gacha(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->gachaButton.Get());
    if (!self || !IsTapTarget(self->gachaButton.Get())) co_return;
    PlayOk();
    Show(self->gachaButton.Get(), false);
    Vornex::LevelManager::PopLevel(true);
}

engine::Task GachaResultTenPresenter::Storage(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->storageButton.Get());
    if (!self || !IsTapTarget(self->storageButton.Get())) co_return;
    PlayOk();
    // Storage is pushed as a new level rather than reached by a pop, so the list hides its own
    // node first.
    self->GetNode()->SetActive(false);
    Vornex::LevelManager::PushLevel(LevelConfigFor(LevelState::Storage), true);
}

}  // namespace Tarvik
