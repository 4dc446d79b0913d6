// The favourite list "UserInfoFavoiriteList": the owned units in the unit grid, under the
// stored sort and filter, without the current favourite; a tap asks, sends and confirms.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/master/MasterCharacterCategoryEntity.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/unit/CharacterData.h"
#include "game/shell/core/enums/LevelState.h"
#include "game/shell/core/enums/UnitViewType.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/views/unit/UnitGridDataPresenter.h"

namespace Tarvik {

// Holds the view type shared by the list, the sort label and both pop-ups, together with the
// character chosen by the latest tap.
class PlayerInfoFavouriteListPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(PlayerInfoFavouriteListPresenter)
public:
    static constexpr const char* kTitle = "お気に入りキャラクターの変更";

    engine::Ref<engine::Button> sortButton;
    engine::Ref<engine::Button> filterButton;
    // May be missing from the scene; RefreshView then leaves the label out and still loads the
    // grid.
    engine::Ref<engine::Text> sortText;
    engine::Ref<UnitGridDataPresenter> unitGridDataPresenter;

    engine::Task ViewDidLoad() override;
    engine::Task ViewDidCreate() override;
    // Does not touch the tapped character, so a refresh while the question is open leaves the
    // choice as it was.
    engine::Task RefreshView() override;
    engine::Task ViewWillUnload() override;

    // The grid's tap: asks, sends, then confirms and goes back to the profile.
    engine::Task OnClickCharacterCell(std::shared_ptr<CharacterData> characterData);
    engine::Task OnClickSortButton();
    engine::Task OnClickFilterButton();

    static std::string ConfirmMessage(const std::string& category, const std::string& name);
    static std::string DoneMessage(const std::string& category, const std::string& name);

    VORNEX_PRESENTER_FIELDS(PlayerInfoFavouriteListPresenter, sortButton, filterButton, sortText,
                            unitGridDataPresenter)

private:
    using Self = engine::Ref<PlayerInfoFavouriteListPresenter>;
    // Self is passed by value, so the coroutine keeps its own Ref across each wait and can test
    // it, which a plain this pointer would not allow.
    static engine::Task Tap(Self self, std::shared_ptr<CharacterData> characterData);
    static engine::Task PushPop(Self self, engine::Button* button, LevelState level);
    static engine::Task OnSuccessSetFavouriteCharacter(Self self);

    UnitViewType unitViewType = UnitViewType::Weapon;
    // Replaced by each tap that brings a character, even one then answered with No, so it is a
    // candidate and not the stored favourite. Its id is what gets sent.
    std::shared_ptr<MasterCharacterEntity> nextMasterCharacter;
    // May be null while the character is set; the messages then use an empty category name.
    std::shared_ptr<MasterCharacterCategoryEntity> nextCharacterCategory;
};

}  // namespace Tarvik
