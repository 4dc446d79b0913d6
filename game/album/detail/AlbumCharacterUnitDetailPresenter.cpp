/*
 * Runs the detail screen of a unit. Initialize stores the group, fills the header and the views,
 * places the stand picture and starts the favourite and stand coroutines, while ViewDidLoad starts
 * the loops of the tab, motion and knock-back buttons. A tab change only switches off the stand or
 * the figure; WatchStandAndFigure, looking once a frame, switches on the other. The favourite
 * button has its own loop: FavouriteLoop repeats FavouriteRound, which covers tap, question,
 * request and result, until a round succeeds. The coroutines hold a reference to the presenter and
 * test it again after waits.
 */
#include "game/album/detail/AlbumCharacterUnitDetailPresenter.h"

#include "engine/assets/LayoutAsset.h"
#include "engine/rx/Observable.h"
#include "engine/ui/Image.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "framework/trigger/ExTrigger.h"
#include "game/album/detail/AlbumDetailTabs.h"
#include "game/album/detail/AlbumDetailTexts.h"
#include "game/album/detail/AlbumPreviewPresenter.h"
#include "game/api/profile/SetProfileFavoriteCharaHttpClient.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/master/MasterCharacterCategoryEntity.h"
#include "game/data/master/MasterCharacterCategoryRepository.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/master/MasterScenarioEntity.h"
#include "game/data/master/MasterScenarioRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterEntity.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserStageEntity.h"
#include "game/shell/core/constants/GameColor.h"
#include "game/shell/core/enums/AlbumType.h"
#include "game/shell/core/enums/CustomEventName.h"
#include "game/shell/core/enums/CustomEventType.h"
#include "game/shell/core/enums/ScenarioCategoryType.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace Texts = AlbumDetailTexts;

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

// The favourite label's look: its normal colour, or grey once the character is the favourite.
const engine::Color kNormalLabelColor{1, 1, 1, 1};
const engine::Color kGrayLabelColor{0.55f, 0.55f, 0.55f, 1};

// A missing episode, or one without a user record, counts as unread, so an episode the player
// never opened raises the mark.
bool IsRead(const std::shared_ptr<MasterScenarioEntity>& episode) {
    auto mark = episode ? episode->UserScenario() : nullptr;
    return mark && mark->IsRead();
}

}  // namespace

std::string AlbumCharacterUnitDetailPresenter::FavouriteQuestion(const std::string& category,
                                                                 const std::string& name) {
    // The size tag opens in the first literal and closes in the last, so the two must be changed
    // together. Category A and name B give the line A：B between them.
    return "<size=25>お気に入りキャラクターを変更します\n\n変更後のお気に入りキャラクター\n" +
           category + "：" + name + "\n\nよろしいですか？</size>";
}

std::string AlbumCharacterUnitDetailPresenter::FavouriteChanged(const std::string& category,
                                                                const std::string& name) {
    return "お気に入りキャラクターを変更しました\n\n" + category + "：" + name;
}

// Both early returns come before the stand, the favourite button and the story and preview loops
// are set up. ViewDidLoad hides the matching buttons in the same two cases, a missing group and a
// missing master character.
engine::Task AlbumCharacterUnitDetailPresenter::Initialize(
    SelectedAlbumType albumType, std::shared_ptr<UserCharacterGroupEntity> group) {
    SetFieldsFromSceneNodes();
    if (!group) return {};
    AlbumDetailTabs::Highlight(
        *this, {statusButton.Get(), profileButton.Get(), voiceButton.Get()},
        {{statusButton, selectedStatusButtonSprite, unselectedStatusButtonSprite},
         {profileButton, selectedProfileButtonSprite, unselectedProfileButtonSprite},
         {voiceButton, selectedVoiceButtonSprite, unselectedVoiceButtonSprite}});
    selectedAlbumType = albumType;
    userCharacterGroup = std::move(group);
    auto master = userCharacterGroup->MasterCharacter();
    if (!master) return {};
    // Without a downloaded figure the character's battle figure stands in; the motion button
    // shows only when there is a motion to play.
    hasMotions_ = AlbumDetailTabs::SetUpFigure(skeletonGraphicPlayer.Get(), knockBackMotion.Get(),
                                               *master, false);
    Texts::Show(changeAnimationButton, hasMotions_);
    if (AlbumIconAndNamePresenter* header = albumIconAndNamePresenter.Get())
        header->Initialize(userCharacterGroup, albumType);
    if (AlbumDetailStatusViewPresenter* status = albumDetailStatusViewPresenter.Get())
        status->InitializeView(albumType, userCharacterGroup);
    if (AlbumDetailProfileViewPresenter* profile = albumDetailProfileViewPresenter.Get())
        profile->Initialize(userCharacterGroup, albumType);

    // Only ids below the limit get the voice tab: 199999 shows the button, 200000 hides it.
    Texts::Show(voiceButton, master->Id() < kVoiceIdLimit);
    if (engine::Node* stand = characterStand.Get()) {
        // The stand node starts switched off while the picture placed inside it is switched on, so
        // from here on toggling the stand node alone shows or hides the picture. hasStand_ needs
        // both a template and its root, and nothing is instantiated otherwise.
        stand->SetActive(false);
        auto picture = master->LoadCharacterStoryTemplate(AssetBundleCategoryType::Album);
        hasStand_ = picture && picture->Root();
        if (hasStand_) picture->Instantiate(stand)->SetActive(true);
    }
    PrepareFavourite();
    // Without a stand picture the figure stands in on every tab rather than an empty panel.
    Self self(this);
    // Started after the stand was switched off, because the watcher's first look follows the
    // stand: off here means the figure window is turned on. The lambda captures self and not this,
    // and AddTo ties the subscription to this component's life.
    if (hasStand_)
        engine::rx::FromCoroutine([self] { return WatchStandAndFigure(self); })
            .Subscribe()
            .AddTo(this);
    // The episodes live in the album's own list; a build without it offers no button for it.
    const bool episodes = ScreenEntrance::Find(LevelState::AlbumCharacterSelect) != nullptr;
    Texts::Show(storyButton, episodes);
    if (episodes) SubscribeButtonLoop(&AlbumCharacterUnitDetailPresenter::OnClickStoryButton);
    SubscribeButtonLoop(&AlbumCharacterUnitDetailPresenter::OnClickPreviewButton);

    if (AlbumDetailVoiceViewPresenter* voices = albumDetailVoiceViewPresenter.Get())
        voices->Initialize(userCharacterGroup);
    return {};
}

engine::Task AlbumCharacterUnitDetailPresenter::InitializeOn(Vornex::LevelData& level,
                                                             std::int64_t groupId) {
    auto* detail = level.FindPresenter<AlbumCharacterUnitDetailPresenter>();
    if (!detail) return {};
    return detail->Initialize(SelectedAlbumType::Unit,
                              UserCharacterGroupRepository::FindById(groupId));
}

engine::Task AlbumCharacterUnitDetailPresenter::ViewDidLoad() {
    // Initialize has to have stored the group by now. If it ran later, the favourite, preview and
    // knock-back buttons hidden below would stay hidden, as it has no step that shows them again.
    SetFieldsFromSceneNodes();
    // Shown without a character (an unknown row), the character's own buttons would do
    // nothing: they are not offered.
    if (!userCharacterGroup || !userCharacterGroup->MasterCharacter())
        for (const auto* button : {&favoriteButton, &storyButton, &previewButton,
                                   &changeAnimationButton, &knockBackButton})
            Texts::Show(*button, false);
    SubscribeButtonLoop(&AlbumCharacterUnitDetailPresenter::OnClickStatusButton);
    SubscribeButtonLoop(&AlbumCharacterUnitDetailPresenter::OnClickProfileButton);
    SubscribeButtonLoop(&AlbumCharacterUnitDetailPresenter::OnClickVoiceButton);
    SubscribeButtonLoop(&AlbumCharacterUnitDetailPresenter::OnClickChangeAnimationButton);
    SubscribeButtonLoop(&AlbumCharacterUnitDetailPresenter::OnClickKnockBackButton);
    return {};
}

// The mark is worked out in this hook and not in Initialize, so each run takes the read state as
// it stands then, for example after an episode was read in the list opened from here.
engine::Task AlbumCharacterUnitDetailPresenter::ViewWillActive() {
    if (userCharacterGroup)
        Texts::Show(isReadExclamationObject, HasUnreadEpisode(*userCharacterGroup));
    return {};
}

engine::Task AlbumCharacterUnitDetailPresenter::ViewWillDisappear() {
    SoundManager::StopAllVoice();
    return {};
}

bool AlbumCharacterUnitDetailPresenter::HasUnreadEpisode(const UserCharacterGroupEntity& group) {
    // Rows of other scenario categories are dropped first, so the indexes below count character
    // episodes only. They follow the order in which the repository returns the rows.
    auto rows = MasterScenarioRepository::FindAllByReleaseId(group.CharacterId());
    std::vector<std::shared_ptr<MasterScenarioEntity>> episodes;
    if (rows)
        for (auto& row : *rows)
            if (row->CategoryId() == ScenarioCategoryType::Character) episodes.push_back(row);
    // A character without episodes has nothing to read.
    if (episodes.empty()) return false;
    if (!IsRead(episodes[0])) return true;
    // The second episode counts only at the level cap: with the first read and the second unread,
    // a capped character gives true and an uncapped one false. The size check keeps a character
    // with a single episode from being indexed past the end.
    return group.IsLevelMax() && episodes.size() > 1 && !IsRead(episodes[1]);
}

bool AlbumCharacterUnitDetailPresenter::IsUnit() const {
    auto master = userCharacterGroup ? userCharacterGroup->MasterCharacter() : nullptr;
    return master && master->IsUnit();
}

// For a unit with a stand picture this switches off only the side that must go; the watcher sees
// the change and switches on the other. Without a stand picture no watcher runs, so neither side
// is touched and the figure stays. The three views below are set outright, so exactly the one for
// kind is asked to show.
void AlbumCharacterUnitDetailPresenter::ShowTab(TabKind kind) {
    if (IsUnit() && hasStand_) {
        if (kind == TabKind::Status)
            Texts::Show(characterStand, false);
        else
            Texts::Show(skeletonDataWindow, false);
    }
    Texts::Show(albumDetailStatusViewPresenter, kind == TabKind::Status);
    Texts::Show(albumDetailProfileViewPresenter, kind == TabKind::Profile);
    Texts::Show(albumDetailVoiceViewPresenter, kind == TabKind::Voice);
}

// The caller reads the button pointer and names the tab. Sound and view change come only after the
// button was shown, clicked and accepted as tap target, and self is tested after each wait because
// the screen may be gone.
engine::Task AlbumCharacterUnitDetailPresenter::OnClickTab(engine::Button* button, TabKind kind) {
    Self self(this);
    co_await AlbumDetailTabs::UntilShown(engine::Ref<engine::Button>(button));
    if (!self || !button) co_return;
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOk001);
    self->ShowTab(kind);
}

engine::Task AlbumCharacterUnitDetailPresenter::OnClickStatusButton() {
    return OnClickTab(statusButton.Get(), TabKind::Status);
}

engine::Task AlbumCharacterUnitDetailPresenter::OnClickProfileButton() {
    return OnClickTab(profileButton.Get(), TabKind::Profile);
}

engine::Task AlbumCharacterUnitDetailPresenter::OnClickVoiceButton() {
    return OnClickTab(voiceButton.Get(), TabKind::Voice);
}

engine::Task AlbumCharacterUnitDetailPresenter::OnClickChangeAnimationButton() {
    Self self(this);
    engine::Button* button = changeAnimationButton.Get();
    co_await AlbumDetailTabs::UntilShown(self->changeAnimationButton);
    if (!self || !button) co_return;
    auto click = Vornex::ExTrigger::OnClickAsCoroutine(button);
    co_await click;
    if (!self || !IsTapTarget(button)) co_return;
    // The index is kept in the presenter, not in this coroutine, so it outlives the single tap
    // that each run handles.
    AlbumDetailTabs::PlayNextMotion(self->skeletonGraphicPlayer.Get(), self->animationIndex);
}

engine::Task AlbumCharacterUnitDetailPresenter::OnClickKnockBackButton() {
    Self self(this);
    engine::Button* button = knockBackButton.Get();
    co_await AlbumDetailTabs::UntilShown(self->knockBackButton);
    if (!self || !button) co_return;
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    AlbumKnockBackMotion* motion = self->knockBackMotion.Get();
    if (!motion) co_return;
    Play(SoundNameEnum::SeOk001);
    co_await motion->MoveKnockBack();
    // The reference is read again because the motion component may have been destroyed during the
    // knock-back; the local pointer would not show that.
    if (!self || !self->knockBackMotion) co_return;
    co_await self->knockBackMotion->MoveWalk();
}

// Called with true when the character already is the favourite on opening, which changes only the
// colours, and with false after a successful change, which also disables the button. True does not
// enable a disabled button.
void AlbumCharacterUnitDetailPresenter::ShowCurrentFavourite(bool interactable) {
    if (engine::Button* button = favoriteButton.Get()) {
        if (auto* image = button->GetNode()->GetComponent<engine::Image>())
            image->SetColor(GameColor::DisableButtonColor);
        if (!interactable) button->SetInteractable(false);
    }
    if (engine::Text* label = favouriteButtonText.Get()) label->SetColor(kGrayLabelColor);
}

void AlbumCharacterUnitDetailPresenter::PrepareFavourite() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    // Without a current user the favourite id is taken as 0. The group is used unchecked below, so
    // this must run only after Initialize has stored it.
    const std::int64_t current = user ? user->FavoriteCharaId() : 0;
    if (current == userCharacterGroup->CharacterId()) {
        // Returning here means no click loop is started and favouriteChangeable_ is not raised, so
        // a tap on the button asks nothing.
        ShowCurrentFavourite(true);
        return;
    }
    if (engine::Text* label = favouriteButtonText.Get()) label->SetColor(kNormalLabelColor);
    favouriteChangeable_ = true;
    Self self(this);
    currentFavouriteStream =
        engine::rx::FromCoroutine([self] { return FavouriteLoop(self); }).Subscribe();
    currentFavouriteStream.AddTo(this);
}

// Static with self by value, so the coroutine keeps its own reference and does not rely on this
// across waits. The changed flag is shared with every round, since a round may end early in
// several ways and only a successful request sets it.
engine::Task AlbumCharacterUnitDetailPresenter::FavouriteLoop(Self self) {
    auto changed = std::make_shared<bool>(false);
    while (self && !*changed) {
        // A covered screen has switched its buttons off: wait until it stands again.
        while (self && !self->GetNode()->ActiveInHierarchy()) co_await engine::NextFrame();
        if (!self) co_return;
        co_await FavouriteRound(self, changed);
    }
    if (!self) co_return;
    // Reached only after a successful change. The loop is over, so the stored handle is replaced
    // by an empty one.
    self->favouriteChangeable_ = false;
    self->currentFavouriteStream = engine::rx::Disposable::Empty();
}

engine::Task AlbumCharacterUnitDetailPresenter::FavouriteRound(Self self,
                                                               std::shared_ptr<bool> changed) {
    engine::Button* button = self->favoriteButton.Get();
    // Waiting a frame here is essential: with the screen active nothing else in the loop would
    // suspend, and it would spin without ever giving the frame back.
    if (!button) {
        co_await engine::NextFrame();
        co_return;
    }
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOpen001);
    // The character is read anew for each tap. Category and name are then copied into strings,
    // because the closing message needs them after the dialog and the request.
    self->nextMasterCharacter = self->userCharacterGroup->MasterCharacter();
    if (!self->nextMasterCharacter) co_return;
    self->nextCharacterCategory = MasterCharacterCategoryRepository::FindById(
        self->nextMasterCharacter->CharacterCategoryId());
    const std::string category =
        self->nextCharacterCategory ? self->nextCharacterCategory->Name().value_or("") : "";
    const std::string name = self->nextMasterCharacter->Name().value_or("");
    engine::Ref<Vornex::AlertDialog> dialog(
        AlertDialogUtility::ShowDialogYesNo(kFavouriteTitle, FavouriteQuestion(category, name)));
    co_await Vornex::AlertDialog::WaitForSelect(dialog.Get());
    // The dialog can vanish without a choice; the round then ends with nothing changed and the
    // loop waits for the next tap.
    if (!dialog) co_return;
    const bool no = dialog->SelectedButtonId() == static_cast<int>(Vornex::AlertButtonType::No);
    dialog->Dismiss();
    // Dismiss does not have to remove the dialog at once, so the round waits until the reference
    // is empty before it goes on.
    auto gone = [dialog] { return !dialog; };
    co_await engine::WaitUntil(gone);
    // Stands before the test of self and of the answer, so the event system is active again even
    // if the player chose No or the screen has gone.
    Vornex::LevelManager::SetActiveEventSystem(true);
    if (!self || no) co_return;
    auto client =
        std::make_shared<SetProfileFavoriteCharaHttpClient>(self->nextMasterCharacter->Id());
    // The callback touches only this shared flag, not the presenter, so it stays valid if the
    // screen is destroyed during the request.
    auto succeeded = std::make_shared<bool>(false);
    TarvikHttpClient::Callback onSuccess = [succeeded](auto) -> engine::Task {
        *succeeded = true;
        return {};
    };
    co_await client->CallRetryAPI(onSuccess);
    // A request that did not succeed leaves the look and the changed flag alone, so the loop
    // offers the button again.
    if (!self || !*succeeded) co_return;
    self->ShowCurrentFavourite(false);
    self->favouriteChangeable_ = false;
    *changed = true;
    // The button is already disabled and the flag set, so closing this message only lets the loop
    // finish.
    co_await DialogWait::ShowOk(kFavouriteTitle, FavouriteChanged(category, name));
}

// Keeps exactly one of stand and figure window on. The optionals hold the state of the last look
// and are empty before the first, which makes the stand decide at the start.
engine::Task AlbumCharacterUnitDetailPresenter::WatchStandAndFigure(Self self) {
    std::optional<bool> stand, window;
    while (self) {
        engine::Node* standNode = self->characterStand.Get();
        engine::Node* windowNode = self->skeletonDataWindow.Get();
        // Either node missing ends the watcher for good, since there is no pair left to balance.
        if (!standNode || !windowNode) co_return;
        // Whichever was seen first or changed since the last look wins; the other takes the
        // opposite, so the stand picture and the figure never stand together.
        bool s = standNode->ActiveSelf();
        bool w = windowNode->ActiveSelf();
        // Example: the stand is off and the window on when the profile tab switches the window
        // off. The stand is unchanged, so the second branch runs and turns it on. On the way back
        // the stand is switched off and this branch turns the window on. If both changed since the
        // last look, the stand wins.
        if (!stand || s != *stand) {
            w = !s;
            windowNode->SetActive(w);
        } else if (!window || w != *window) {
            s = !w;
            standNode->SetActive(s);
        }
        stand = s;
        window = w;
        co_await engine::NextFrame();
    }
}

engine::Task AlbumCharacterUnitDetailPresenter::OnClickStoryButton() {
    Self self(this);
    engine::Button* button = storyButton.Get();
    co_await AlbumDetailTabs::UntilShown(self->storyButton);
    if (!self || !button) co_return;
    co_await self->OnAnimationClickAsCoroutine(button);
    // The group is tested here as well because its character id is read below without another
    // check.
    if (!self || !IsTapTarget(button) || !self->userCharacterGroup) co_return;
    Play(SoundNameEnum::SeOk001);
    // The episode list opened from a detail: it is given the master character.
    ScreenEntrance::PushLevel(LevelState::AlbumCharacterSelect,
                              self->userCharacterGroup->CharacterId());
}

engine::Task AlbumCharacterUnitDetailPresenter::OnClickPreviewButton() {
    Self self(this);
    engine::Button* button = previewButton.Get();
    co_await AlbumDetailTabs::UntilShown(self->previewButton);
    if (!self || !button) co_return;
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOk001);
    auto group = self->userCharacterGroup;
    auto master = group ? group->MasterCharacter() : nullptr;
    // Only the tracking event needs the master row, for the name; the preview is pushed with or
    // without it.
    if (master)
        OfferwallHelper::SetTrackEvent(CustomEventType::Album, CustomEventName::AlbumUseZoomCount,
                                       Vornex::ExEnum::NameOf(AlbumType::Unit),
                                       master->Name().value_or(""), 0);
    // The hook captures the group by value, so it keeps the group alive until the pushed level has
    // loaded, even if this presenter is gone by then. A level without a preview presenter gets an
    // empty task.
    auto& manager = Vornex::LevelManager::OnViewDidLoad([group](Vornex::LevelData& level) {
        auto* preview = level.FindPresenter<AlbumPreviewPresenter>();
        return preview ? preview->Initialize(group) : engine::Task();
    });
    co_await Vornex::LevelManagerExtentions::WithPushLevelAsCoroutine(
        manager, LevelConfigFor(LevelState::AlbumPreview), true);
}

}  // namespace Tarvik
