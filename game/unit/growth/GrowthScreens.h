// What the growth screens share: button sounds, the sort and filter pop-ups over a list and
// the album detail of one owned character.
#pragma once

#include <memory>
#include <string>

#include "engine/task/Task.h"
#include "game/data/unit/CharacterData.h"
#include "game/shell/enums/CharacterSortCategoryType.h"
#include "game/shell/enums/UnitViewType.h"
#include "game/sound/SoundNameEnum.h"

namespace engine {
class Text;
}

namespace Tarvik {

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
};

}  // namespace Tarvik
