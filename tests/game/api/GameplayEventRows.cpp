/*
 * Inserts a small set of linked master and user rows that the request values in the case lists
 * point at. GameplayFixture's constructor calls it, so the rows are in place before a test body
 * runs its first client.
 */
#include "tests/game/api/GameplayEventRows.h"

#include "engine/json/JsonValue.h"
#include "game/data/master/MasterCafeStaffSalesPlaceRepository.h"
#include "game/data/master/MasterChapterRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterGachaRepository.h"
#include "game/data/master/MasterItemShopRepository.h"
#include "game/data/master/MasterPlayerAbilityRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/data/user/UserCharacterRepository.h"

namespace api_test {

using namespace Tarvik;

void InsertGameplayEventRows() {
    // The rows the counted events look up: stage 101 of chapter 1, the owned characters 11
    // (a unit) and 12 (a familiar), player ability 5, gacha 10, sales place 2, item shop 3.
    MasterChapterRepository::Insert(engine::JsonDict{{"id", 1}, {"name", "Chapter"}});
    // Its chapterId leads to the chapter inserted just above, so the two ids must change together.
    MasterStageRepository::Insert(
        engine::JsonDict{{"id", 101}, {"name", "Stage"}, {"chapterId", 1}});
    MasterCharacterRepository::Insert(
        engine::JsonDict{{"id", 1001}, {"name", "Blade"}, {"typeId", 1}});
    MasterCharacterRepository::Insert(
        engine::JsonDict{{"id", 1002}, {"name", "Fox"}, {"typeId", 2}});
    MasterPlayerAbilityRepository::Insert(engine::JsonDict{{"id", 5}, {"name", "Ability"}});
    MasterGachaRepository::Insert(engine::JsonDict{{"id", 10}, {"name", "Gacha"}, {"type", 2}});
    MasterCafeStaffSalesPlaceRepository::Insert(
        engine::JsonDict{{"id", 2}, {"name", "Place"}, {"typeId", 1}});
    // This id matches the ItemShopId that the BuyItem case sends.
    MasterItemShopRepository::Insert(
        engine::JsonDict{{"id", 101}, {"name", "Offer"}, {"categoryId", 1}});
    // Links an owned character to its master row: 11 leads through group 21 to character 1001 with
    // typeId 1, and 12 through group 22 to 1002 with typeId 2.
    UserCharacterGroupRepository::Insert(
        engine::JsonDict{{"id", 21}, {"userCharacterId", 11}, {"characterId", 1001}});
    UserCharacterGroupRepository::Insert(
        engine::JsonDict{{"id", 22}, {"userCharacterId", 12}, {"characterId", 1002}});
}

}  // namespace api_test
