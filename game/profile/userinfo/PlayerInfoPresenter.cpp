/*
 * Keeps the profile screen in step with the account by polling. ApplyUserData clears the
 * remembered values and turns observation on; from then on Update compares the repositories with
 * shown_ and redraws only what differs. The change screens and requests therefore need not report
 * back: once they alter the account data, the next Update picks it up. Each click handler passes a
 * Ref to a static coroutine, which waits for the click animation and checks that the screen and
 * button are still valid before acting.
 */
#include "game/profile/userinfo/PlayerInfoPresenter.h"

#include <memory>

#include "framework/assets/AssetBundleRepository.h"
#include "framework/ext/ExEnum.h"
#include "framework/ext/ExSceneNode.h"
#include "framework/ext/ExString.h"
#include "framework/screens/LevelManager.h"
#include "game/api/profile/SetProfileSexHttpClient.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/core/enums/AssetBundleCategoryType.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/views/unit/UnitIcons.h"
#include "game/sound/SoundManager.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

std::string Gems(std::int64_t count) {
    return Vornex::ExString::WithComma(count);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

engine::Task PlayerInfoPresenter::ViewDidLoad() {
    // Comes first because ApplyUserData writes through the widget references bound here.
    SetFieldsFromSceneNodes();
    SubscribeButtonLoop(&PlayerInfoPresenter::WaitForClickOfPlayerNameChange);
    SubscribeButtonLoop(&PlayerInfoPresenter::WaitForClickOfGenderChange);
    SubscribeButtonLoop(&PlayerInfoPresenter::WaitForClickOfSymbolChange);
    SubscribeButtonLoop(&PlayerInfoPresenter::WaitForClickOfFavouriteCharacterChange);
    SubscribeButtonLoop(&PlayerInfoPresenter::WaitForClickOfItemList);
    ApplyUserData();
    return {};
}

engine::Task PlayerInfoPresenter::ViewWillUnload() {
    // Releases the category under which the favourite and symbol icons below are loaded; an icon
    // loaded under another category would not be covered by this call.
    Vornex::AssetBundleRepository::UnloadAllByCategoryAssetBundle(
        Vornex::ExEnum::NameOf(AssetBundleCategoryType::PlayerInfo), true);
    return {};
}

void PlayerInfoPresenter::ApplyUserData() {
    if (auto user = UserBasicInfoRepository::GetCurrentUser())
        SetText(birthdayText, user->BirthDayToString());
    // Emptying each optional makes the next comparison count as a change, so the call to Update
    // redraws every observed value. The flag must be set before that call, or Update would return
    // at once.
    shown_ = {};
    observing_ = true;
    Update();
}

void PlayerInfoPresenter::Update() {
    if (!observing_) return;
    auto user = UserBasicInfoRepository::GetCurrentUser();
    // Without an account the labels and the remembered values both stay as they are.
    if (!user) return;
    // Stores the new value before reporting a change, so the callers may dereference the optional
    // right after a true result. With rank 12, the first pass finds an empty optional and writes
    // "12", later passes find 12 equal to 12 and write nothing, and a rise to 13 writes "13".
    auto changed = [](auto& shown, const auto& now) {
        if (shown && *shown == now) return false;
        shown = now;
        return true;
    };
    if (changed(shown_.name, user->Name().value_or(""))) SetText(playerNameText, *shown_.name);
    if (changed(shown_.rank, user->Rank()))
        SetText(rankText, Vornex::ExString::WithComma(*shown_.rank));
    // The gender text is the trigger for the stand picture too, so label and picture change in the
    // same pass.
    if (changed(shown_.gender, user->SexToString())) {
        SetText(genderText, *shown_.gender);
        ChangeCharacterStandImageForSex();
    }
    if (changed(shown_.paid, UserItemRepository::PaidGemQuantity()))
        SetText(paidGemText, Gems(*shown_.paid));
    if (changed(shown_.free, UserItemRepository::FreeGemQuantity()))
        SetText(freeGemText, Gems(*shown_.free));
    if (changed(shown_.total, UserItemRepository::TotalGem()))
        SetText(totalGemText, Gems(*shown_.total));
    if (changed(shown_.favourite, std::int64_t{user->FavoriteCharaId()}))
        ChangeFavouriteCharacterIcon(*shown_.favourite);
    if (changed(shown_.symbol, std::int64_t{user->Symbol()})) ChangeSymbolImageIcon(*shown_.symbol);
}

// The two nodes get opposite states, so one replaces the other. With no account the second picture
// is shown.
void PlayerInfoPresenter::ChangeCharacterStandImageForSex() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    const bool male = user && user->Sex() == 1;
    Vornex::ExSceneNode::SafeSetActive(characterStandImageObject0.Get(), male);
    Vornex::ExSceneNode::SafeSetActive(characterStandImageObject1.Get(), !male);
}

// Three outcomes for the icon: a known character with a loaded sprite shows that sprite, a known
// one without it falls back to the built-in picture (id 12 gives "Icon/chara_12"), and an unknown
// one passes null on.
void PlayerInfoPresenter::ChangeFavouriteCharacterIcon(std::int64_t favouriteCharacterId) {
    auto master = MasterCharacterRepository::FindById(favouriteCharacterId);
    // A favourite the master table does not know shows the blank icon and no style.
    auto battleIcon =
        master ? master->LoadBattleIconSprite(AssetBundleCategoryType::PlayerInfo) : nullptr;
    if (engine::Image* image = favouriteCharacterIcon.Get(); image && master && !battleIcon)
        image->SetSprite("Icon/chara_" + std::to_string(master->Id()));  // the built-in icon
    else
        UnitIcons::ShowIcon(favouriteCharacterIcon.Get(), battleIcon);
    if (engine::Image* style = favouriteCharacterClassIcon.Get()) {
        auto icon = master ? master->AttackStyleIconSprite() : nullptr;
        // Switched both ways, so a style icon hidden for one favourite comes back for the next one
        // that has it.
        style->GetNode()->SetActive(icon != nullptr);
        if (icon) UnitIcons::ShowIcon(style, icon);
    }
}

void PlayerInfoPresenter::ChangeSymbolImageIcon(std::int64_t symbolId) {
    // Only the lookup uses the substitute: symbol 0 becomes item 60101 here, while shown_.symbol
    // keeps the raw 0 for comparison.
    const std::int64_t itemId = symbolId == 0 ? kDefaultSymbol : symbolId;
    auto held = UserItemRepository::FindByItemId(itemId);
    if (!held) return;  // a symbol without a held row keeps the picture it had
    auto master = MasterItemRepository::FindById(itemId);
    UnitIcons::ShowIcon(
        symbolImageIcon.Get(),
        master ? master->LoadIconSprite(AssetBundleCategoryType::PlayerInfo) : nullptr);
}

// Must stay paired with OfferedSex, since one supplies the wording and the other the value sent. A
// label of "男性" offers "女性" and sends 2; any other text, the empty string included, offers "男性"
// and sends 1.
std::string PlayerInfoPresenter::OfferedGender(const std::string& shownGender) {
    return shownGender == kMale ? kFemale : kMale;
}

int PlayerInfoPresenter::OfferedSex(const std::string& shownGender) {
    return shownGender == kMale ? 2 : 1;
}

std::string PlayerInfoPresenter::GenderQuestion(const std::string& newGender) {
    return "性別を" + newGender + "にします。\nよろしいですか？";
}

engine::Task PlayerInfoPresenter::WaitForClickOfPlayerNameChange() {
    return NameChange(Self(this));
}
engine::Task PlayerInfoPresenter::WaitForClickOfGenderChange() {
    return GenderChange(Self(this));
}
engine::Task PlayerInfoPresenter::WaitForClickOfSymbolChange() {
    return PushMain(Self(this), symbolChangeButton.Get(), SoundNameEnum::SeOk001,
                    LevelState::UserInfoSymbol, false);
}
engine::Task PlayerInfoPresenter::WaitForClickOfFavouriteCharacterChange() {
    return PushMain(Self(this), favouriteCharacterChangeButton.Get(), SoundNameEnum::SeOk001,
                    LevelState::UserInfoFavoiriteList, false);
}
// The one caller that passes true for itemEvent, so only this button sends the tracking event.
engine::Task PlayerInfoPresenter::WaitForClickOfItemList() {
    return PushMain(Self(this), itemListButton.Get(), SoundNameEnum::SeOpen001,
                    LevelState::UserInfoItemList, true);
}

// Shared path of the buttons that open a full screen. The button comes in as a raw pointer and is
// tested again after the wait, since the animation leaves time for the screen to close; a dropped
// tap makes no sound, sends no event and opens nothing.
engine::Task PlayerInfoPresenter::PushMain(Self self, engine::Button* button, SoundNameEnum sound,
                                           LevelState level, bool itemEvent) {
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    Play(sound);
    if (itemEvent)
        OfferwallHelper::SetTrackEvent(CustomEventType::UserInformation,
                                       CustomEventName::UserInfoItemButtonTapCount, "", 0);
    Vornex::LevelManager::PushLevel(LevelConfigFor(level), true);
}

engine::Task PlayerInfoPresenter::NameChange(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->playerNameChangeButton.Get());
    if (!self || !IsTapTarget(self->playerNameChangeButton.Get())) co_return;
    Play(SoundNameEnum::SeOpen001);
    // Pushed as a sub level, unlike the full screens of PushMain, and awaited, so this handler
    // does not finish before the push does.
    co_await Vornex::LevelManager::PushSubLevelAsCoroutine(
        LevelConfigFor(LevelState::UserInfoPlayerName), true);
}

engine::Task PlayerInfoPresenter::GenderChange(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->genderChangeButton.Get());
    if (!self || !IsTapTarget(self->genderChangeButton.Get())) co_return;
    Play(SoundNameEnum::SeOpen001);
    // Read once, before the dialog opens, so the question and the value sent rest on the same
    // gender even if Update rewrites the label meanwhile.
    const std::string shown = self->genderText ? self->genderText->GetText() : "";
    // Shared with the dialog, which reports the answer through it; it starts as false, so only an
    // explicit yes goes on to the request.
    auto yes = std::make_shared<bool>(false);
    co_await DialogWait::ShowYesNo(kGenderTitle, GenderQuestion(OfferedGender(shown)), yes);
    if (!*yes) {
        Play(SoundNameEnum::SeClose001);
        co_return;
    }
    Play(SoundNameEnum::SeOk001);
    // The reply's account row reaches the label and the picture on the next frame.
    auto client = std::make_shared<SetProfileSexHttpClient>(OfferedSex(shown));
    // Nothing after the dialog touches self, so no further check of the presenter is needed.
    co_await client->CallRetryAPI();
}

}  // namespace Tarvik
