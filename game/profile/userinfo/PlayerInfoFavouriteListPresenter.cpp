/*
 * Fills the unit grid with the sorted characters except the current favourite, and turns a tap on
 * a cell into a question, an API call and a closing message. RefreshView rereads the settings and
 * repositories each time, so it can be run again to rebuild the sort label and the grid. The
 * tapped character is kept in the next... members from the tap until the success callback has
 * shown its name.
 */
#include "game/profile/userinfo/PlayerInfoFavouriteListPresenter.h"

#include <algorithm>

#include "framework/screens/LevelManager.h"
#include "game/api/profile/SetProfileFavoriteCharaHttpClient.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/unit/CharacterListBuilder.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

}  // namespace

engine::Task PlayerInfoFavouriteListPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    unitViewType = UnitViewType::Weapon;
    Self self(this);
    // The grid gets its tap handler before RefreshView loads rows into it. The handler holds a
    // Ref, so a tap that arrives after the presenter is gone returns an empty task.
    if (UnitGridDataPresenter* grid = unitGridDataPresenter.Get())
        grid->Initialize(
            [self](std::shared_ptr<CharacterData> view, engine::RectTransform*) {
                return self ? self->OnClickCharacterCell(std::move(view)) : engine::Task();
            },
            nullptr);
    return RefreshView();
}

engine::Task PlayerInfoFavouriteListPresenter::ViewDidCreate() {
    SubscribeButtonLoop(&PlayerInfoFavouriteListPresenter::OnClickSortButton);
    SubscribeButtonLoop(&PlayerInfoFavouriteListPresenter::OnClickFilterButton);
    return {};
}

engine::Task PlayerInfoFavouriteListPresenter::RefreshView() {
    if (sortText)
        sortText->SetText(LocalUserSettingReository::Current().SortTypeToName(unitViewType));
    // There may be no list at all, which is why it is tested before it is filtered.
    auto list = CharacterListBuilder::ToSortCharacterDataByUnitViewType(unitViewType, false);
    auto user = UserBasicInfoRepository::GetCurrentUser();
    if (list && user) {
        const std::int64_t favourite = user->FavoriteCharaId();
        // Only a row whose master has the favourite's id is removed; a null row or one without a
        // master stays. Without a current user nothing is removed.
        std::erase_if(*list, [favourite](const std::shared_ptr<CharacterData>& row) {
            auto master = row ? row->GetMasterCharacter() : nullptr;
            return master && master->Id() == favourite;
        });
        // A list emptied by the filter is passed on as no list, the same as when the builder
        // returns none. A player who owns only the favourite goes from one row to zero and ends
        // here.
        if (list->empty()) list.reset();
    }
    if (UnitGridDataPresenter* grid = unitGridDataPresenter.Get())
        grid->ReloadData(std::move(list));
    return {};
}

engine::Task PlayerInfoFavouriteListPresenter::ViewWillUnload() {
    SoundManager::StopAllVoice();
    return {};
}

engine::Task PlayerInfoFavouriteListPresenter::OnClickSortButton() {
    return PushPop(Self(this), sortButton.Get(), LevelState::UnitSort);
}

engine::Task PlayerInfoFavouriteListPresenter::OnClickFilterButton() {
    return PushPop(Self(this), filterButton.Get(), LevelState::UnitFilter);
}

engine::Task PlayerInfoFavouriteListPresenter::PushPop(Self self, engine::Button* button,
                                                       LevelState level) {
    co_await self->OnAnimationClickAsCoroutine(button);
    // The presenter is tested first, so the raw button pointer is not used once its owner is gone.
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOpen001);
    // The pop-ups open on the unit view by default; its argument names it all the same.
    co_await ScreenEntrance::PushSubLevelAsCoroutine(
        level, static_cast<std::int64_t>(self->unitViewType), true);
}

// The size tag opened at the front has to be closed at the end, so new text belongs between the
// two. A character without a category gives a line that starts with the colon.
std::string PlayerInfoFavouriteListPresenter::ConfirmMessage(const std::string& category,
                                                             const std::string& name) {
    return "<size=25>お気に入りキャラクターを変更します\n\n変更後のお気に入りキャラクター\n" +
           category + "：" + name + "\n\nよろしいですか？</size>";
}

std::string PlayerInfoFavouriteListPresenter::DoneMessage(const std::string& category,
                                                          const std::string& name) {
    return "お気に入りキャラクターを変更しました\n\n" + category + "：" + name;
}

engine::Task PlayerInfoFavouriteListPresenter::OnClickCharacterCell(
    std::shared_ptr<CharacterData> characterData) {
    return Tap(Self(this), std::move(characterData));
}

engine::Task PlayerInfoFavouriteListPresenter::Tap(Self self,
                                                   std::shared_ptr<CharacterData> characterData) {
    if (!self || !characterData) co_return;
    // Stored in members because the success callback, which is given only the presenter, needs
    // them for its message. A unit without a master ends the tap before a dialog opens.
    self->nextMasterCharacter = characterData->GetMasterCharacter();
    self->nextCharacterCategory = characterData->GetMasterCharacterCategory();
    if (!self->nextMasterCharacter) co_return;
    const std::string category =
        self->nextCharacterCategory ? self->nextCharacterCategory->Name().value_or("") : "";
    // Shared with the dialog, which reports the answer through it. It starts as false, so unless
    // the dialog sets it nothing is sent.
    auto yes = std::make_shared<bool>(false);
    co_await DialogWait::ShowYesNo(
        kTitle, ConfirmMessage(category, self->nextMasterCharacter->Name().value_or("")), yes);
    // The presenter can go away while the question is open, and the request below reads its
    // members.
    if (!self || !*yes) co_return;
    auto client =
        std::make_shared<SetProfileFavoriteCharaHttpClient>(self->nextMasterCharacter->Id());
    // The callback carries the Ref rather than ready-made names; OnSuccessSetFavouriteCharacter
    // tests it and builds the message from the members again.
    TarvikHttpClient::Callback onSuccess = [self](std::shared_ptr<ApiCallWait>) {
        return OnSuccessSetFavouriteCharacter(self);
    };
    co_await client->CallRetryAPI(onSuccess);
}

engine::Task PlayerInfoFavouriteListPresenter::OnSuccessSetFavouriteCharacter(Self self) {
    if (!self || !self->nextMasterCharacter) co_return;
    const std::string category =
        self->nextCharacterCategory ? self->nextCharacterCategory->Name().value_or("") : "";
    co_await DialogWait::ShowOk(
        kTitle, DoneMessage(category, self->nextMasterCharacter->Name().value_or("")));
    // Runs after the message has been closed, so the list stays behind the dialog until then. This
    // list is a level of its own, hence PopLevel rather than the sub level call used for pops.
    Vornex::LevelManager::PopLevel(true);
}

}  // namespace Tarvik
