// A character's full standing figure as screens show it large (a draw's reveal, a present
// received for the first time, the draw's talk): its downloaded picture, else the built-in one.
#pragma once

#include <cstdint>
#include <string>

namespace Tarvik {

class MasterCharacterEntity;

class CharacterFigure {
public:
    CharacterFigure() = delete;

    // The sprite name of the figure: the downloaded character image of the gacha bundles,
    // else the built-in "Chara/chr_image_NNNNNN", else the character's icon.
    static std::string SpriteName(const MasterCharacterEntity& character);
    // The built-in figure's path for an id.
    static std::string BuiltInPath(std::int64_t characterId);
};

}  // namespace Tarvik
