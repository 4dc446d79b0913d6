/*
 * Runs the menu screen: it places a random character figure and answers ten buttons. ViewDidLoad
 * sets up both, and ViewWillUnload releases the figure's assets. Each button handler passes a Self
 * reference to a static coroutine, which waits for the click animation, checks that the screen and
 * button are still valid, plays a sound and then opens its target. Plain pop-ups share PushPop and
 * single-button pages share WebPage; the other buttons have coroutines of their own.
 */
#include "game/profile/OtherPresenter.h"

#include <memory>
#include <string>

#include "engine/assets/LayoutAsset.h"
#include "engine/rx/Observable.h"
#include "framework/assets/AssetBundleRepository.h"
#include "framework/ext/ExApplication.h"
#include "framework/random/ExRandom.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/profile/CommonWebviewPopupPresenter.h"
#include "game/shell/core/constants/GameConstants.h"
#include "game/shell/core/enums/AssetBundleCategoryType.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/LevelUtility.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

// Has to name the same category that CreateCharacterStandImage loads the figure from, or the
// unload would miss it.
constexpr const char* kCategory = "Other";

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

}  // namespace

engine::Task OtherPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    // Runs after the fields are bound, as it needs the root node. If it finds no figure the
    // buttons are still subscribed.
    CreateCharacterStandImage();
    SubscribeButtonLoop(&OtherPresenter::OnClickAlbumButton);
    SubscribeButtonLoop(&OtherPresenter::OnClickSoundButton);
    SubscribeButtonLoop(&OtherPresenter::OnClickBattleButton);
    SubscribeButtonLoop(&OtherPresenter::OnClickNotificationButton);
    SubscribeButtonLoop(&OtherPresenter::OnClickMigrationButton);
    SubscribeButtonLoop(&OtherPresenter::OnClickHelpButton);
    SubscribeButtonLoop(&OtherPresenter::OnClickCreditButton);
    SubscribeButtonLoop(&OtherPresenter::OnClickContractButton);
    SubscribeButtonLoop(&OtherPresenter::OnClickContactButton);
    SubscribeButtonLoop(&OtherPresenter::OnClickTitleButton);
    return {};
}

engine::Task OtherPresenter::ViewWillUnload() {
    // Releases the figure with its bundle.
    Vornex::AssetBundleRepository::UnloadAllByCategoryAssetBundle(kCategory, true);
    return {};
}

// The figure is decoration: a missing root, character, master row or template ends the method
// quietly and leaves the screen usable.
void OtherPresenter::CreateCharacterStandImage() {
    if (!characterStandTemplateRoot) return;
    auto units = UserCharacterGroupRepository::FindAllUnit();
    // An empty list has to stop here, since the random pick below needs at least one entry to
    // index.
    if (!units || units->empty()) return;
    // The list's size is the bound of the pick: with 4 entries the index has to fall in 0 to 3.
    const auto& group = (*units)[static_cast<std::size_t>(
        Vornex::ExRandom::Range(static_cast<int>(units->size())))];
    auto master = group ? group->MasterCharacter() : nullptr;
    if (!master) return;
    auto figure = master->LoadCharacterStoryTemplate(AssetBundleCategoryType::Other);
    if (!figure) return;
    // The node is named after the character's id, so id 12 gives a node called "12".
    if (engine::Node* node = figure->Instantiate(characterStandTemplateRoot.Get()))
        node->SetName(std::to_string(master->Id()));
}

// The handlers are thin members that only wrap this in Self; the waiting is done in the static
// coroutines, which do not rely on this staying valid.
engine::Task OtherPresenter::OnClickAlbumButton() {
    return Album(Self(this));
}
engine::Task OtherPresenter::OnClickSoundButton() {
    return PushPop(Self(this), soundButton.Get(), LevelState::OtherSoundPop);
}
engine::Task OtherPresenter::OnClickBattleButton() {
    return PushPop(Self(this), battleButton.Get(), LevelState::OtherBattlePop);
}
engine::Task OtherPresenter::OnClickNotificationButton() {
    return PushPop(Self(this), notificationButton.Get(), LevelState::OtherNoticcePop);
}
engine::Task OtherPresenter::OnClickMigrationButton() {
    return PushPop(Self(this), migrationButton.Get(), LevelState::OtherMigration01Pop);
}
engine::Task OtherPresenter::OnClickHelpButton() {
    return Help(Self(this));
}
engine::Task OtherPresenter::OnClickCreditButton() {
    return WebPage(Self(this), creditButton.Get(), "クレジット", GameConstants::Link::Credit());
}
engine::Task OtherPresenter::OnClickContractButton() {
    return WebPage(Self(this), contractButton.Get(), "利用規約確認",
                   GameConstants::Link::Licence());
}
engine::Task OtherPresenter::OnClickContactButton() {
    return Contact(Self(this));
}
engine::Task OtherPresenter::OnClickTitleButton() {
    return Title(Self(this));
}

engine::Task OtherPresenter::Album(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->albumButton.Get());
    if (!self || !IsTapTarget(self->albumButton.Get())) co_return;
    Play(SoundNameEnum::SeOk001);
    // Pushes a full level, unlike the pop-ups, which go through PushSubLevel.
    Vornex::LevelManager::PushLevel(LevelConfigFor(LevelState::Album), true);
}

// Common path of the sound, battle, notification and migration buttons, which differ only in the
// button and the level.
engine::Task OtherPresenter::PushPop(Self self, engine::Button* button, LevelState level) {
    co_await self->OnAnimationClickAsCoroutine(button);
    // self is tested first because button is a bare pointer that belongs to the screen.
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOpen001);
    Vornex::LevelManager::PushSubLevel(LevelConfigFor(level), true);
}

// url is taken by value because it is used after the wait, when a caller's temporary string would
// be gone. title stays a bare pointer, so callers have to pass text that lives on, such as the
// literals used above.
engine::Task OtherPresenter::WebPage(Self self, engine::Button* button, const char* title,
                                     std::string url) {
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOpen001);
    CommonWebviewPopupPresenter::PushOkPage(title, url, "とじる");
}

engine::Task OtherPresenter::Contact(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->contactButton.Get());
    if (!self || !IsTapTarget(self->contactButton.Get())) co_return;
    Play(SoundNameEnum::SeOpen001);
    // Both answers are passed without an object, so they still work if this screen has gone by the
    // time one is pressed.
    CommonWebviewPopupPresenter::PushContactPage(&OtherPresenter::OnClickInquiryButton,
                                                 &OtherPresenter::OnClickCloseInquiryButton);
}

engine::Task OtherPresenter::OnClickInquiryButton() {
    return CommonWebviewPopupPresenter::ReplaceWithInquiryForm();
}

engine::Task OtherPresenter::OnClickCloseInquiryButton() {
    return CommonWebviewPopupPresenter::CloseContactPage();
}

engine::Task OtherPresenter::Help(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->helpButton.Get());
    if (!self || !IsTapTarget(self->helpButton.Get())) co_return;
    Play(SoundNameEnum::SeOk001);
    // Blocks input during the pause, so no second tap can start something else before the browser
    // opens.
    Vornex::LevelManager::SetActiveEventSystem(false);
    co_await engine::WaitForSeconds(kWaitSeconds);
    // Switched back on without testing self: the event system is shared by all levels, and leaving
    // early here would keep input blocked everywhere.
    Vornex::LevelManager::SetActiveEventSystem(true);
    Vornex::ExApplication::OpenURL(GameConstants::Link::Help());
}

engine::Task OtherPresenter::Title(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->titleButton.Get());
    if (!self || !IsTapTarget(self->titleButton.Get())) co_return;
    Play(SoundNameEnum::SeOpen001);
    // Shared with the dialog, which puts the answer in it. It starts as false, so a dialog that
    // ends without a yes changes nothing.
    auto yes = std::make_shared<bool>(false);
    co_await DialogWait::ShowYesNo("確 認", kTitleQuestion, yes);
    if (!*yes) co_return;
    // From the dialog onwards the coroutine uses only its own locals and static calls, so self
    // needs no further test.
    co_await engine::WaitForSeconds(kWaitSeconds);
    LevelUtility::GoTitleLevel();
}

}  // namespace Tarvik
