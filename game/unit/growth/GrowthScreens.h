// What the growth screens share: button sounds, the sort and filter pop-ups over a list and
// the album detail of one owned character.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/data/unit/CharacterData.h"
#include "game/shell/enums/CharacterSortCategoryType.h"
#include "game/shell/enums/UnitViewType.h"
#include "game/sound/SoundNameEnum.h"

namespace engine {
class Image;
class Node;
class RectTransform;
class Text;
}  // namespace engine

namespace Tarvik {

class UnitCursorController;
class UnitDetailPresenter;
class UnitGridDataPresenter;

class GrowthScreens {
public:
    GrowthScreens() = delete;

    static void Play(SoundNameEnum sound);
    // The sort or filter pop-up of the view as a sub level over the screen.
    static void PushSort(UnitViewType view);
    static void PushFilter(UnitViewType view);
    // The album's detail of the character's current group row (a unit's or a familiar's);
    // nothing when the row is gone or the album is not built.
    static void OpenCharacterDetail(const CharacterData& character);
    // The stored sort of the view in the player's words.
    static std::string SortLabel(UnitViewType view);
    static std::string CategoryLabel(CharacterSortCategoryType category);
    static void SetText(engine::Text* text, const std::string& value);
    static std::string ItemIconSprite(std::int64_t itemId);
    // Both views show the same owned group row.
    static bool SameGroup(const CharacterData& a, const CharacterData& b);

    // The character panel of the growth screens: names, cost, elements, rarity and attack
    // style, the picture; null shows the unknown look ("??????????", "????").
    static void FillPanel(UnitDetailPresenter* detail, engine::Image* picture,
                          const CharacterData* character);
    // The cell rectangle of the first entry once the grid stands (null when none stands).
    static engine::RectTransform* FirstCellRect(UnitGridDataPresenter* grid);
    // The cursor onto the first cell once the grid has laid it out (a screen still loading
    // lays out nothing: its grid stands when the screen is shown).
    static engine::Task PlaceCursorOnFirstCell(engine::Ref<UnitGridDataPresenter> grid,
                                               engine::Ref<UnitCursorController> cursor);
    // The cursor back under `home` and hidden, before the rows it sits in are refilled.
    static void ParkCursor(UnitCursorController* cursor, engine::Node* home);
};

}  // namespace Tarvik
