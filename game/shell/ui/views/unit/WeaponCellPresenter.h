// One cell of the non-recycling character grid: an owned row's icons, level, cost and marks,
// with one of three tap behaviours (detail screen, favourite change, or the owner's task).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class UserCharacterGroupEntity;

class WeaponCellPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(WeaponCellPresenter)
public:
    using Row = std::shared_ptr<UserCharacterGroupEntity>;
    using CellTask = std::function<engine::Task(Row)>;
    static constexpr const char* kFavouriteTitle = "お気に入りキャラクターの変更";
    static constexpr float kLongTapSeconds = 0.5f;

    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::Image> attackStyleImage;
    engine::Ref<engine::Button> weaponCellButton;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Node> isInFormationIconObject;
    engine::Ref<engine::Node> sameCharacterIconObject;
    std::vector<engine::Ref<engine::Node>> rarityImageObjectList;
    // The cursor the screen shares among its cells; may be empty.
    engine::Ref<engine::RectTransform> cursor;
    bool isFavourite = false;
    bool isUnitList = false;
    CellTask OnClickWeaponCell;

    WeaponCellPresenter() = default;
    WeaponCellPresenter(const WeaponCellPresenter& other);
    void RemapReferences(const engine::CloneMap& map) override;

    void Initialize(Row row, int index, Row selected);
    // Switches the cell to the row of that id; nothing when it shows it already.
    void UpdateUserCharacterGroupId(std::int64_t id);
    const Row& UserCharacterGroup() const { return userCharacterGroup_; }
    void UpdateCell();
    void OnForceClickWeapon();

    int Index() const { return index_; }
    int RefreshCount() const { return refreshCount_; }
    bool HasTapLoop() const { return tapLoops_ > 0; }
    int TapLoops() const { return tapLoops_; }
    // The dialog texts of a favourite change for the row (the person's and the master's name).
    static std::string QuestionText(const UserCharacterGroupEntity& row);
    static std::string DoneText(const UserCharacterGroupEntity& row);
    // The album's detail screen of the row's character (a unit's or a familiar's); nothing
    // when the build has no such screen.
    static void OpenCharacterDetail(const Row& row);

    VORNEX_PRESENTER_FIELDS(WeaponCellPresenter, characterImage, attackStyleImage, weaponCellButton,
                            levelText, costText, isInFormationIconObject, sameCharacterIconObject,
                            rarityImageObjectList, cursor)
    VORNEX_OPTIONAL_FIELDS(WeaponCellPresenter, levelText, costText, isInFormationIconObject,
                           sameCharacterIconObject, cursor)

private:
    using Self = engine::Ref<WeaponCellPresenter>;
    static engine::Task TapLoop(Self self);
    static engine::Task Favourite(Self self, Row row);
    void PlaceCursor();
    bool IsFavouriteCharacter() const;

    Row userCharacterGroup_;
    Row selectedUserCharacterGroup_;
    std::int64_t shownId_ = 0;
    int index_ = 0;
    int refreshCount_ = 0;
    int tapLoops_ = 0;
};

}  // namespace Tarvik
