/*
 * Runs the café top screen: it shows the button and figure that fit the outing's state and opens
 * the next screen on a tap. ViewDidLoad binds the food part and subscribes the buttons;
 * ViewDidActive then picks the state and initialises the room and the food. The sales buttons and
 * the ability button share Open, while the shop has its own path through ScreenEntrance. Both
 * paths are static coroutines that hold the presenter by a weak handle, since it may be destroyed
 * while a tap animation plays.
 */
#include "game/cafe/CafePresenter.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "framework/assets/AssetBundleRepository.h"
#include "framework/ext/ExEnum.h"
#include "framework/screens/LevelManager.h"
#include "game/cafe/CafeSalesTime.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/shell/core/enums/AssetBundleCategoryType.h"
#include "game/shell/core/enums/ShopCategoryType.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

engine::Node* NodeOf(engine::Component* c) {
    return c ? c->GetNode() : nullptr;
}

// A button whose screen no folder registers does nothing, so it is not shown.
void ShowIfRegistered(engine::Button* button, LevelState level) {
    if (button && !LevelConfigFor(level)) button->GetNode()->SetActive(false);
}

}  // namespace

engine::Task CafePresenter::ViewDidLoad() {
    // Comes before the first use of the scene references, which the lines below read through
    // Get().
    SetFieldsFromSceneNodes();
    if (auto* food = cafeTopFoodPresenter.Get()) food->Bind();
    ShowIfRegistered(abilityButton.Get(), LevelState::CafeAbility);
    ShowIfRegistered(shopButton.Get(), LevelState::Shop);
    SubscribeButtonLoop(&CafePresenter::OnClickAbilityButton);
    SubscribeButtonLoop(&CafePresenter::OnClickSalesBeforeButton);
    SubscribeButtonLoop(&CafePresenter::OnClickSalesWorkingButton);
    SubscribeButtonLoop(&CafePresenter::OnClickSalesAfterButton);
    SubscribeButtonLoop(&CafePresenter::OnClickShopButton);
    return {};
}

engine::Task CafePresenter::ViewWillActive() {
    SetFieldsFromSceneNodes();
    Play(SoundNameEnum::BgmCafe001);
    if (auto* room = cafeCharacterPresenter.Get()) room->UpdateIdle();
    return {};
}

engine::Task CafePresenter::ViewDidActive() {
    InitializeSalesCharacter();
    if (auto* room = cafeCharacterPresenter.Get()) room->Initialize();
    if (auto* food = cafeTopFoodPresenter.Get()) food->Initialize();
    return {};
}

engine::Task CafePresenter::ViewWillDisappear() {
    SoundManager::StopAllVoice();
    return {};
}

engine::Task CafePresenter::ViewWillUnload() {
    Vornex::AssetBundleRepository::UnloadAllByCategoryAssetBundle(
        std::string(Vornex::ExEnum::NameOf(AssetBundleCategoryType::Cafe)), true);
    return {};
}

// Hides all six candidates first and then shows the chosen pair. The order matters, since the
// chosen nodes are among the six. A null button or figure is skipped, which leaves that part
// hidden.
void CafePresenter::SetActiveCharacter(engine::Node* button, engine::Node* figure) {
    for (engine::Node* node : {NodeOf(salesBeforeButton.Get()), NodeOf(salesWorkingButton.Get()),
                               NodeOf(salesAfterButton.Get()), salesCharacterBefore.Get(),
                               NodeOf(salesCharacterWorking.Get()), salesCharacterAfter.Get()})
        if (node) node->SetActive(false);
    if (button) button->SetActive(true);
    if (figure) figure->SetActive(true);
}

// Reads the state once and uses it for both the background and the figure, so the two cannot
// disagree if the outing ends in between.
void CafePresenter::InitializeSalesCharacter() {
    SetFieldsFromSceneNodes();
    auto user = UserBasicInfoRepository::GetCurrentUser();
    const CafeSalesState state = CafeSalesTime::State(user.get());
    // Only the state before an outing has the "Default" background; a running and an ended outing
    // both use "Working".
    if (auto* animator = bgAnimator.Get())
        animator->Play(state == CafeSalesState::Before ? "Default" : "Working", 0, 0);
    switch (state) {
        case CafeSalesState::Before:
            SetActiveCharacter(NodeOf(salesBeforeButton.Get()), salesCharacterBefore.Get());
            break;
        case CafeSalesState::Working:
            SetActiveCharacter(NodeOf(salesWorkingButton.Get()),
                               NodeOf(salesCharacterWorking.Get()));
            // Initialised after SetActiveCharacter, when its node has already been switched on.
            if (auto* figure = salesCharacterWorking.Get()) figure->Initialize();
            break;
        case CafeSalesState::Ended:
            SetActiveCharacter(NodeOf(salesAfterButton.Get()), salesCharacterAfter.Get());
            break;
    }
}

// Plays the tap animation, then pushes the screen, as a sub-level when popup is true and as a full
// level otherwise. The ability screen is the popup case; the sales top and the result are full
// levels.
engine::Task CafePresenter::Open(Self self, engine::Button* button, LevelState level, bool popup) {
    co_await self->OnAnimationClickAsCoroutine(button);
    // The handle is tested first after the wait, since the presenter may be gone by then. A button
    // that is no longer a tap target also ends the tap, without a sound or a screen change.
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOk001);
    auto config = LevelConfigFor(level);
    // The sales buttons are not hidden when their screen is unregistered, so a tap can get here:
    // it is logged and the player stays on the café.
    if (!config) {
        engine::Log::Warning("cafe: no screen " + std::string(ToString(level)) + " to open");
        co_return;
    }
    if (popup)
        co_await Vornex::LevelManager::PushSubLevelAsCoroutine(config, true);
    else
        co_await Vornex::LevelManager::PushLevelAsCoroutine(config, true);
}

// Same guard as Open, but the push goes through ScreenEntrance because the shop also takes a
// category, here the default one, passed as a 64-bit number.
engine::Task CafePresenter::OpenShop(Self self) {
    engine::Button* button = self->shopButton.Get();
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOk001);
    ScreenEntrance::PushLevel(LevelState::Shop,
                              static_cast<std::int64_t>(ShopCategoryType::Default));
}

engine::Task CafePresenter::OnClickAbilityButton() {
    return Open(Self(this), abilityButton.Get(), LevelState::CafeAbility, true);
}
engine::Task CafePresenter::OnClickSalesBeforeButton() {
    return Open(Self(this), salesBeforeButton.Get(), LevelState::CafeSalesTop, false);
}
engine::Task CafePresenter::OnClickSalesWorkingButton() {
    return Open(Self(this), salesWorkingButton.Get(), LevelState::CafeSalesTop, false);
}
engine::Task CafePresenter::OnClickSalesAfterButton() {
    return Open(Self(this), salesAfterButton.Get(), LevelState::CafeSalesResult, false);
}
engine::Task CafePresenter::OnClickShopButton() {
    return OpenShop(Self(this));
}

}  // namespace Tarvik
