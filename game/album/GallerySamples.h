// What the album's screens show in pictures, set up as the game leaves it.
#pragma once

namespace engine {
class Runtime;
}

namespace Tarvik {

class AlbumGallerySamples {
public:
    AlbumGallerySamples() = delete;
    // Ids the pictures are drawn on: a chapter with played stages and a unit with episodes.
    static constexpr long long kStoryChapterId = 1001;
    static constexpr long long kEventChapterId = 2001;
    static constexpr long long kEpisodeCharacterId = 1002;
};

}  // namespace Tarvik
