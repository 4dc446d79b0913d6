/*
 * Keeps the header in step with the current screen and the player's data, and answers its four
 * buttons. Initialize subscribes to the main level's state and to polled values, and those
 * subscriptions are tied to this component's life. Button handlers are loops over static
 * coroutines that hold a Ref to the presenter, so after a wait they can tell whether it still
 * exists. A tap then opens a sub-level, pushes a level, starts the purchase flow or goes home.
 */
#include "game/shell/levels/common/CommonHeaderPresenter.h"

#include "engine/rx/Observable.h"
#include "framework/ext/ExSceneNode.h"
#include "framework/ext/ExString.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/data/user/StaminaManager.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/core/enums/LevelState.h"
#include "game/shell/levels/common/MainLevelState.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "game/shell/ui/presenter/IBackButtonHandler.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shop/CommonStaminaRecoverPresenter.h"
#include "game/shop/PurchaseManager.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {
void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}
}  // namespace

// The bindings call this without checking their labels; a label that was not found is skipped
// here.
void CommonHeaderPresenter::SetText(const engine::Ref<engine::Text>& label,
                                    const std::string& text) {
    if (label) label->SetText(text);
}

void CommonHeaderPresenter::Initialize() {
    // A second run would add a second set of subscriptions, so the flag is set before any work and
    // later calls return at once.
    if (initialized_) return;
    initialized_ = true;
    // ViewDidLoad binds the fields too, but the common level may call Initialize before that has
    // run, and the bindings below need the labels.
    SetFieldsFromSceneNodes();
    SetUserData();
    engine::Ref<CommonHeaderPresenter> self(this);
    // The state name is reduced to "is it Home", and `last` drops repeats. It starts at -1, which
    // equals neither 0 nor 1, so the first value is applied whatever it is. On Home the rank and
    // the other button show while the title and home button hide; on Quest it is the reverse.
    // Going from Quest to Shop gives false twice, so nothing is touched.
    MainLevelState::Observe(this)
        .Select([](const std::string& state) { return state == ToString(LevelState::Home); })
        .Subscribe([self, last = std::make_shared<int>(-1)](bool home) {
            if (!self || *last == static_cast<int>(home)) return;
            *last = static_cast<int>(home);
            Vornex::ExSceneNode::SafeSetActive(self->title.Get(), !home);
            if (self->homeButton)
                Vornex::ExSceneNode::SafeSetActive(self->homeButton->GetNode(), !home);
            Vornex::ExSceneNode::SafeSetActive(self->rank.Get(), home);
            if (self->otherButton)
                Vornex::ExSceneNode::SafeSetActive(self->otherButton->GetNode(), home);
        })
        .AddTo(this);
    // The title follows the level manager's label on its own, separately from the Home rule, so it
    // is already up to date when the title node is shown again.
    engine::rx::ObserveEveryValueChanged(this,
                                         [] { return Vornex::LevelManager::IdentificationName(); })
        .Subscribe([self](const std::string& name) {
            if (self) self->SetText(self->titleName, name);
        })
        .AddTo(this);
}

// Without a current user no binding is made and the labels keep what they had. There is no guard
// against a second call here; the one in Initialize is what keeps each value bound once.
void CommonHeaderPresenter::SetUserData() {
    user_ = UserBasicInfoRepository::GetCurrentUser();
    if (!user_) return;
    experience_ = UserItemRepository::FindExperience();
    engine::Ref<CommonHeaderPresenter> self(this);
    // The lambdas copy this pointer, so the row they poll stays alive as long as the subscriptions
    // do.
    auto user = user_;
    engine::rx::ObserveEveryValueChanged(this, [user] { return user->Rank(); })
        .Subscribe([self](std::int32_t value) {
            if (self) self->SetText(self->userRankText, Vornex::ExString::WithComma(value));
        })
        .AddTo(this);
    // A player without an experience row is allowed: that label is left alone and the other
    // bindings still go ahead.
    if (auto experience = experience_) {
        engine::rx::ObserveEveryValueChanged(this, [experience] { return experience->Quantity(); })
            .Subscribe([self](std::int64_t value) {
                if (self) self->SetText(self->userExpText, Vornex::ExString::WithComma(value));
            })
            .AddTo(this);
    }
    engine::rx::ObserveEveryValueChanged(this, [] { return UserItemRepository::TotalGem(); })
        .Subscribe([self](std::int64_t value) {
            if (self) self->SetText(self->userCurrencyText, Vornex::ExString::WithComma(value));
        })
        .AddTo(this);
    engine::rx::ObserveEveryValueChanged(this, [] { return StaminaManager::NowStamina(); })
        .Subscribe([self, user](std::int32_t now) {
            if (!self) return;
            // The maximum is read when the current value changes. With 45 of 60 the label reads
            // 45/60 and the gauge is filled to 0.75; a maximum of zero gives an empty gauge
            // instead of a division by zero.
            std::int32_t max = user->MaxStamina();
            self->SetText(self->userStaminaText, Vornex::ExString::Format("{0}/{1}", now, max));
            if (self->userStaminaImage)
                self->userStaminaImage->SetFillAmount(
                    max > 0 ? static_cast<float>(now) / static_cast<float>(max) : 0.0f);
        })
        .AddTo(this);
    engine::rx::ObserveEveryValueChanged(
        this, [] { return StaminaManager::GetRestRecoveryTime("00:00"); })
        .Subscribe([self](const std::string& rest) {
            if (self) self->SetText(self->userStaminaTimeText, rest);
        })
        .AddTo(this);
}

engine::Task CommonHeaderPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    SubscribeButtonLoop(&CommonHeaderPresenter::OnClickStaminaAddButton);
    SubscribeButtonLoop(&CommonHeaderPresenter::OnClickCurrencyAddButton);
    SubscribeButtonLoop(&CommonHeaderPresenter::OnClickOtherButton);
    SubscribeButtonLoop(&CommonHeaderPresenter::OnClickHomeButton);
    return {};
}

// Each handler hands a Ref to a static coroutine instead of running on `this`: the presenter can
// be destroyed during the wait for a tap, and a raw `this` would then dangle where the Ref tests
// false.
engine::Task CommonHeaderPresenter::OnClickStaminaAddButton() {
    return StaminaAdd(engine::Ref(this));
}
engine::Task CommonHeaderPresenter::OnClickCurrencyAddButton() {
    return CurrencyAdd(engine::Ref(this));
}
engine::Task CommonHeaderPresenter::OnClickOtherButton() {
    return Other(engine::Ref(this));
}
engine::Task CommonHeaderPresenter::OnClickHomeButton() {
    return Home(engine::Ref(this));
}

engine::Task CommonHeaderPresenter::StaminaAdd(engine::Ref<CommonHeaderPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->staminaAddButton.Get());
    // The order matters: the Ref is tested first because the wait may have outlived the presenter,
    // and only then is its button read. A tap that does not pass the target test ends this round
    // without a sound or a screen change.
    if (!self || !IsTapTarget(self->staminaAddButton.Get())) co_return;
    Play(SoundNameEnum::SeOpen001);
    // The server's last value decides, not the regenerated one shown.
    auto user = UserBasicInfoRepository::GetCurrentUser();
    // A missing user row takes the same branch as full stamina, so the recovery pop-up is not
    // opened without a user.
    if (!user || user->IsMaxStamina()) {
        AlertDialogUtility::ShowDialogOkWithoutReturn("確 認", kStaminaFullMessage);
        co_return;
    }
    // The callback is registered before the push, so the pop-up's presenter is initialised as its
    // view loads. If that level holds no such presenter, an empty task is returned and the push
    // goes on.
    auto& manager = Vornex::LevelManager::OnViewDidLoad([](Vornex::LevelData& level) {
        auto* pop = level.FindPresenter<CommonStaminaRecoverPresenter>();
        return pop ? pop->Initialize(true) : engine::Task();
    });
    Vornex::LevelManagerExtentions::WithPushSubLevel(
        manager, LevelConfigFor(LevelState::CommonStaminaPop), true);
}

engine::Task CommonHeaderPresenter::CurrencyAdd(engine::Ref<CommonHeaderPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->currencyAddButton.Get());
    if (!self || !IsTapTarget(self->currencyAddButton.Get())) co_return;
    Play(SoundNameEnum::SeOpen001);
    PurchaseManager::Initialize(true);
}

engine::Task CommonHeaderPresenter::Other(engine::Ref<CommonHeaderPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->otherButton.Get());
    if (!self || !IsTapTarget(self->otherButton.Get())) co_return;
    Play(SoundNameEnum::SeOk001);
    Vornex::LevelManager::PushLevel(LevelConfigFor(LevelState::Other), true);
}

engine::Task CommonHeaderPresenter::Home(engine::Ref<CommonHeaderPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->homeButton.Get());
    if (!self || !IsTapTarget(self->homeButton.Get())) co_return;
    Play(SoundNameEnum::SeOk001);
    auto handlers = Vornex::ExSceneNode::FindObjectsOfInterfaceAsComponent<IHomeButtonHandler>();
    // With no home handler in the scene, the level stack is reset to Home rather than having Home
    // pushed on top of it.
    if (handlers.empty()) {
        Vornex::LevelManager::ResetLevel(LevelConfigFor(LevelState::Home), true);
        co_return;
    }
    // The handling goes to the node of the first handler found; handlers on other nodes are not
    // called. On that node each enabled component with the interface runs, as a coroutine owned by
    // this header, and this task does not wait for them.
    for (engine::Component* c : handlers.front()->GetNode()->Components())
        if (auto* handler = dynamic_cast<IHomeButtonHandler*>(c); handler && c->Enabled())
            self->StartCoroutine(handler->OnClickHomeButton());
}

}  // namespace Tarvik
