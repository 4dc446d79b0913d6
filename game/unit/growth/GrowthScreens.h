// What the growth screens share: button sounds, the character panel and the album detail of
// one owned character (the grid's pieces are CharacterGridScreen's).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/data/unit/CharacterData.h"
#include "game/sound/SoundNameEnum.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Tarvik {

class UnitDetailPresenter;

class GrowthScreens {
public:
    GrowthScreens() = delete;

    static void Play(SoundNameEnum sound);
    // The album's detail of the character's current group row (a unit's or a familiar's);
    // nothing when the row is gone or the album is not built.
    static void OpenCharacterDetail(const CharacterData& character);
    static void SetText(engine::Text* text, const std::string& value);
    static std::string ItemIconSprite(std::int64_t itemId);

    // The character panel of the growth screens: names, cost, elements, rarity and attack
    // style, the picture; null shows the unknown look ("??????????", "????").
    static void FillPanel(UnitDetailPresenter* detail, engine::Image* picture,
                          const CharacterData* character);
};

}  // namespace Tarvik
