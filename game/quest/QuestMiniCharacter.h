// The chapter's mini character on the quest map and in the stage list: its skeleton figure
// from the content; the character's icon stays only as the placeholder when the figure's
// bundle is missing.
#pragma once

#include <cstdint>

namespace engine {
class Image;
}  // namespace engine

namespace Tarvik {

class SkeletonGraphicPlayer;

class QuestMiniCharacter {
public:
    QuestMiniCharacter() = delete;
    // Shows the character's figure on the player (its node shown) and hides the icon, or
    // shows the icon and hides the player's node (neither for a character without its master
    // row); true when the figure stands.
    static bool Show(std::int64_t characterId, SkeletonGraphicPlayer* figure, engine::Image* icon);
};

}  // namespace Tarvik
