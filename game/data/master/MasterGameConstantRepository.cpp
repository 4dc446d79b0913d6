/*
 * Reads tuning values that the table stores as text. Each generated reader passes its own name as
 * the key to IntValue, and MaximumLevel picks among those readers by rarity, so renaming a key in
 * the header's list also changes the row that is looked up.
 */
#include "game/data/master/MasterGameConstantRepository.h"

#include <stdexcept>

#include "framework/ext/ExNumber.h"

namespace Tarvik {

int MasterGameConstantRepository::IntValue(std::string_view key) {
    // A missing row throws std::out_of_range, while a row with no value falls through to the parse
    // with 0 as its default.
    auto row = FindBy([key](const MasterGameConstantEntity& r) { return r.Key() == key; });
    if (!row)
        throw std::out_of_range("MasterGameConstant: no row of key \"" + std::string(key) + "\"");
    return Vornex::ExNumber::ToInt(row->Value().value_or(""), 0);
}

int MasterGameConstantRepository::MaximumLevel(CharacterRarityType rarity) {
    switch (rarity) {
        case CharacterRarityType::Ex:
            return MaximumExLevel();
        case CharacterRarityType::Rare:
            return MaximumRareLevel();
        case CharacterRarityType::SuperRare:
            return MaximumSuperRareLevel();
        case CharacterRarityType::UltraRare:
            return MaximumUltraRareLevel();
        default:
            return 0;
    }
}

}  // namespace Tarvik
