// Analytics events about the account that look their labels up in the master tables.
#pragma once

#include <cstdint>

namespace Tarvik {

class OfferwallUtility {
public:
    OfferwallUtility() = delete;
    // The account row's total login count; nothing without an account row.
    static void SetTotalLoginEvent();
    // The symbol item's name; nothing for an id the item table lacks.
    static void SetSymbolEvent(std::int64_t symbol);
    // The character's weapon name; nothing for an id the character table lacks.
    static void SetFavoriteCharacterEvent(std::int64_t favoriteCharaId);
};

}  // namespace Tarvik
