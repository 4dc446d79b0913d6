/*
 * Fills the header's names and icons from a master character, reached through either an owned
 * group or an enemy entry. Both Initialize overloads resolve the scene fields first, then write
 * the names, then call ShowIcons. Whether ShowIcons receives a group decides how the attack style
 * is drawn.
 */
#include "game/album/detail/AlbumIconAndNamePresenter.h"

#include "game/album/detail/AlbumDetailTexts.h"
#include "game/data/master/MasterCharacterCategoryEntity.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/unit/CharacterData.h"
#include "game/data/user/UserCharacterAlbumEntity.h"
#include "game/data/user/UserCharacterEntity.h"
#include "game/shell/ui/views/unit/UnitGridRowCellView.h"
#include "game/shell/ui/views/unit/UnitIcons.h"

namespace Tarvik {

namespace Texts = AlbumDetailTexts;

namespace {
// Ids from here on are no weapon units: they show no character name of their own.
constexpr std::int64_t kUnitIdLimit = 200000;
}  // namespace

// The fallback name is built from the master id, so id 1203 gives Icon/chara_1203.
std::string AlbumIconAndNamePresenter::IconSpriteOf(const MasterCharacterEntity& master) {
    return UnitIcons::DrawnSpriteName(master.LoadBattleIconSprite(AssetBundleCategoryType::Album),
                                      "Icon/chara_" + std::to_string(master.Id()));
}

void AlbumIconAndNamePresenter::ShowOwnNames(const MasterCharacterEntity& master) {
    Texts::Set(characterCategoryNameText, master.Name());
    Texts::Set(characterCategoryNameRubyText, master.Phonetic());
    // Cleared on purpose: otherwise these two labels would keep the layout's text or that of a
    // character shown before.
    Texts::Set(characterNameText, "");
    Texts::Set(characterNameRubyText, "");
}

void AlbumIconAndNamePresenter::ShowIcons(const MasterCharacterEntity& master,
                                          const std::shared_ptr<UserCharacterGroupEntity>& group) {
    // Each image is handled on its own: a missing character image does not stop the style icon,
    // and the character icon is already set when the style image is missing.
    if (engine::Image* icon = unitImage.Get()) icon->SetSprite(IconSpriteOf(master));
    engine::Image* style = classIconImage.Get();
    if (!style) return;
    // The style icon as the unit grids draw it; an enemy's own picture, else the plain disc.
    if (group) {
        // The group is wrapped as CharacterData, the form the grid's drawing function takes.
        UnitGridRowCellView::ShowAttackStyle(style, CharacterData(group));
        return;
    }
    style->SetSprite(UnitIcons::DrawnSpriteName(master.AttackStyleIconSprite(),
                                                UnitGridRowCellView::kStyleDiscSprite));
}

void AlbumIconAndNamePresenter::Initialize(const std::shared_ptr<UserCharacterGroupEntity>& group,
                                           SelectedAlbumType albumType) {
    SetFieldsFromSceneNodes();
    auto master = group ? group->MasterCharacter() : nullptr;
    // Without a master character the names and icons stay as they were.
    if (!master) return;
    if (albumType != SelectedAlbumType::Unit) {
        ShowOwnNames(*master);
    } else {
        auto category = group->MasterCharacterCategory();
        // A group without a category blanks both category labels, since Set writes an empty
        // optional as empty text. The character's own name is still shown below.
        Texts::Set(characterCategoryNameText,
                   category ? category->Name() : std::optional<std::string>());
        Texts::Set(characterCategoryNameRubyText,
                   category ? category->Phonetic() : std::optional<std::string>());
        // The limit itself is excluded: id 199999 shows its name and reading, while id 200000 has
        // both labels blanked.
        const bool named = master->Id() < kUnitIdLimit;
        Texts::Set(characterNameText, named ? master->Name() : std::optional<std::string>());
        Texts::Set(characterNameRubyText,
                   named ? master->Phonetic() : std::optional<std::string>());
    }
    ShowIcons(*master, group);
}

void AlbumIconAndNamePresenter::Initialize(const UserEnemyAlbumEntity* enemy) {
    SetFieldsFromSceneNodes();
    auto master = enemy ? enemy->MasterCharacter() : nullptr;
    if (!master) return;
    ShowOwnNames(*master);
    // The null group makes ShowIcons take the style sprite from the master character instead of
    // the grid's drawing.
    ShowIcons(*master, nullptr);
}

}  // namespace Tarvik
