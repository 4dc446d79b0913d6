/*
 * Helpers the growth screens call for sounds, texts, item icons, the character panel and the album
 * detail. They keep no state. Null widgets are skipped, and data that cannot be found leads to the
 * unknown look or to no action, so callers need not test first.
 */
#include "game/unit/growth/GrowthScreens.h"

#include "game/shell/ui/presenter/ScreenEntrance.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/LevelManager.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/user/UserCharacterEntity.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"
#include "game/shell/ui/views/unit/UnitDetailPresenter.h"
#include "game/shell/ui/views/unit/UnitGridRowCellView.h"
#include "game/sound/SoundManager.h"

namespace Tarvik {

void GrowthScreens::Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

void GrowthScreens::OpenCharacterDetail(const CharacterData& character) {
    const auto& group = character.UserCharacterGroup();
    // A character without a group has no id to look up, so nothing opens.
    if (!group) return;
    // Looked up afresh: the detail shows the row as it stands now.
    auto row = UserCharacterGroupRepository::FindById(group->Id());
    auto master = row ? row->MasterCharacter() : nullptr;
    if (!master) return;
    // Through the detail's entrance, with the group it shows: pushed plainly it opens empty.
    const LevelState state = master->IsUnit() ? LevelState::AlbumDetailCharacter_Unit
                                              : LevelState::AlbumDetailCharacter_Familiar;
    // The state is pushed only if it has a config, and with the id of the row just looked up.
    if (LevelConfigFor(state)) ScreenEntrance::PushLevel(state, row->Id());
}

void GrowthScreens::SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Item 12 gives "Icon/item_12"; 0 or less gives the missing sprite, which is how a cell without a
// material gets its icon.
std::string GrowthScreens::ItemIconSprite(std::int64_t itemId) {
    return itemId > 0 ? "Icon/item_" + std::to_string(itemId) : UnitGridRowCellView::kMissingSprite;
}

void GrowthScreens::FillPanel(UnitDetailPresenter* detail, engine::Image* picture,
                              const CharacterData* character) {
    // The picture depends on the character, the texts on its master row. A character whose master
    // row is not found therefore keeps its own icon above the unknown texts.
    auto master = character ? character->GetMasterCharacter() : nullptr;
    if (picture)
        picture->SetSprite(character ? UnitGridRowCellView::BattleIconSpriteOf(*character)
                                     : UnitGridRowCellView::kMissingSprite);
    // The picture is already set here, so a caller may pass a null detail and get the picture
    // alone.
    if (!detail) return;
    if (!master) {
        detail->SetUnknownDetail();
        return;
    }
    // From here on character is not null, since a master row can come only from one; the
    // dereference below relies on that. The style icon is set after the detail, so the grid's
    // version is the one that stays.
    detail->SetUnitDetail(master.get());
    // The style icon as the grid cells show it (drawn when the master row has none).
    if (engine::Image* style = detail->attackStyleImage.Get())
        style->SetSprite(UnitGridRowCellView::AttackStyleSpriteOf(*character));
}

}  // namespace Tarvik
