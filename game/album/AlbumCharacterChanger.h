// The album pages' way to change the pictures behind them: holder A shows one character (or
// the default one) while holders B and C keep the album top's two decoration pictures.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"

namespace Tarvik {

class AlbumPresenter;

class AlbumCharacterChanger {
public:
    AlbumCharacterChanger() = delete;
    static constexpr std::int64_t kDefaultCharacterId = 500201;

    // Set by the album top at its load; an album top that has gone reads as none, and then
    // every operation does nothing.
    static void SetAlbumPresenter(AlbumPresenter* presenter);
    static AlbumPresenter* Current();

    static void SetEnableCharacterImage(bool enable);
    // Holder A with that character alone: B and C hidden.
    static void ChangeCharacterImage(std::int64_t characterId);
    // Holder A with the default character, B and C shown.
    static void ChangeDefaultCharacterImage();
};

}  // namespace Tarvik
