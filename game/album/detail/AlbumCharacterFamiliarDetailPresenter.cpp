/*
 * Runs the album detail screen of a familiar. InitializeOn finds the presenter in a level and
 * hands the looked-up group to Initialize, which stores it and fills the figure, the header, the
 * status view and the profile view. ViewDidLoad hides the buttons that need a character and starts
 * the click loops of four buttons. The click handlers are coroutines that wait for their button to
 * be shown and then for the tap, and test the presenter again after a wait before they touch it.
 */
#include "game/album/detail/AlbumCharacterFamiliarDetailPresenter.h"

#include "framework/screens/LevelData.h"
#include "framework/trigger/ExTrigger.h"
#include "game/album/detail/AlbumDetailTabs.h"
#include "game/album/detail/AlbumDetailTexts.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/user/UserCharacterEntity.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace Texts = AlbumDetailTexts;

// A null row returns with only the scene node fields bound, so the tabs stay as laid out and
// userCharacterGroup keeps its value. A row without a master character is still stored, but the
// figure, header and views are not filled.
engine::Task AlbumCharacterFamiliarDetailPresenter::Initialize(
    std::shared_ptr<UserCharacterGroupEntity> row) {
    SetFieldsFromSceneNodes();
    if (!row) return {};
    // The voice button only tells its clicks apart: these screens have no voice tab.
    AlbumDetailTabs::Highlight(
        *this, {statusButton.Get(), profileButton.Get()},
        {{statusButton, selectedStatusButtonSprite, unselectedStatusButtonSprite},
         {profileButton, selectedProfileButtonSprite, unselectedProfileButtonSprite},
         {voiceButton, selectedVoiceButtonSprite, unselectedVoiceButtonSprite}});
    userCharacterGroup = std::move(row);
    auto master = userCharacterGroup->MasterCharacter();
    if (!master) return {};
    // Without a downloaded figure the character's battle figure stands in; the motion button
    // shows only when there is a motion to play.
    const bool motions = AlbumDetailTabs::SetUpFigure(skeletonGraphicPlayer.Get(),
                                                      knockBackMotion.Get(), *master, false);
    Texts::Show(changeAnimationButton, motions);
    if (AlbumIconAndNamePresenter* header = albumIconAndNamePresenter.Get())
        header->Initialize(userCharacterGroup, SelectedAlbumType::Familiar);
    if (AlbumDetailStatusViewPresenter* status = albumDetailStatusViewPresenter.Get())
        status->InitializeView(SelectedAlbumType::Familiar, userCharacterGroup);
    if (AlbumDetailProfileViewPresenter* profile = albumDetailProfileViewPresenter.Get())
        profile->Initialize(userCharacterGroup, SelectedAlbumType::Familiar);
    return {};
}

engine::Task AlbumCharacterFamiliarDetailPresenter::InitializeOn(Vornex::LevelData& level,
                                                                 std::int64_t rowId) {
    auto* detail = level.FindPresenter<AlbumCharacterFamiliarDetailPresenter>();
    if (!detail) return {};
    // The lookup result is passed on unchecked, because Initialize handles a null row itself.
    return detail->Initialize(UserCharacterGroupRepository::FindById(rowId));
}

engine::Task AlbumCharacterFamiliarDetailPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    // Without a character (an unknown row) there is no figure to move.
    if (!userCharacterGroup || !userCharacterGroup->MasterCharacter()) {
        // The condition mirrors the two early returns of Initialize, which therefore has to run
        // before this hook. Run later, it could bring the motion button back but has no step that
        // shows the knock-back button.
        Texts::Show(changeAnimationButton, false);
        Texts::Show(knockBackButton, false);
    }
    SubscribeButtonLoop(&AlbumCharacterFamiliarDetailPresenter::OnClickStatusButton);
    SubscribeButtonLoop(&AlbumCharacterFamiliarDetailPresenter::OnClickProfileButton);
    SubscribeButtonLoop(&AlbumCharacterFamiliarDetailPresenter::OnClickChangeAnimationButton);
    SubscribeButtonLoop(&AlbumCharacterFamiliarDetailPresenter::OnClickKnockBackButton);
    return {};
}

engine::Task AlbumCharacterFamiliarDetailPresenter::ViewWillDisappear() {
    SoundManager::StopAllVoice();
    return {};
}

// Shared by two tabs: status true shows the status view, false the profile view. The voice view is
// hidden either way.
engine::Task AlbumCharacterFamiliarDetailPresenter::OnClickTab(engine::Button* button,
                                                               bool status) {
    // The presenter can be destroyed while the coroutine is suspended, so self is tested after
    // each wait and the members are then reached through it.
    Self self(this);
    co_await AlbumDetailTabs::UntilShown(engine::Ref<engine::Button>(button));
    if (!self || !button) co_return;
    co_await self->OnAnimationClickAsCoroutine(button);
    // A finished click wait is not enough: the button must also pass IsTapTarget, or the tap ends
    // with no sound and no change of tab.
    if (!self || !IsTapTarget(button)) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
    Texts::Show(self->albumDetailStatusViewPresenter, status);
    Texts::Show(self->albumDetailProfileViewPresenter, !status);
    Texts::Show(self->albumDetailVoiceViewPresenter, false);
}

engine::Task AlbumCharacterFamiliarDetailPresenter::OnClickStatusButton() {
    return OnClickTab(statusButton.Get(), true);
}

engine::Task AlbumCharacterFamiliarDetailPresenter::OnClickProfileButton() {
    return OnClickTab(profileButton.Get(), false);
}

engine::Task AlbumCharacterFamiliarDetailPresenter::OnClickChangeAnimationButton() {
    Self self(this);
    engine::Button* button = changeAnimationButton.Get();
    co_await AlbumDetailTabs::UntilShown(self->changeAnimationButton);
    if (!self || !button) co_return;
    // Waits on the plain click trigger, not on OnAnimationClickAsCoroutine as the other handlers
    // do, and plays no sound itself.
    auto click = Vornex::ExTrigger::OnClickAsCoroutine(button);
    co_await click;
    if (!self || !IsTapTarget(button)) co_return;
    AlbumDetailTabs::PlayNextMotion(self->skeletonGraphicPlayer.Get(), self->animationIndex);
}

engine::Task AlbumCharacterFamiliarDetailPresenter::OnClickKnockBackButton() {
    Self self(this);
    engine::Button* button = knockBackButton.Get();
    co_await AlbumDetailTabs::UntilShown(self->knockBackButton);
    if (!self || !button) co_return;
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    // The motion is looked up before the sound is played, so a screen without one stays silent.
    AlbumKnockBackMotion* motion = self->knockBackMotion.Get();
    if (!motion) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
    co_await motion->MoveKnockBack();
    // The knock-back takes time, so the reference is read afresh instead of reusing motion, whose
    // component may be gone by now. The walk begins only once the knock-back has ended.
    if (!self || !self->knockBackMotion) co_return;
    co_await self->knockBackMotion->MoveWalk();
}

}  // namespace Tarvik
