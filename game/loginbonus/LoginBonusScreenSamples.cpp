/*
 * Inserts one pending bonus row for the sample. Its position 3 becomes index 2 on the board, so
 * the first two days count as received.
 */
#include "game/loginbonus/LoginBonusScreenSamples.h"

#include "engine/json/JsonValue.h"
#include "game/data/local/TempTables.h"

namespace Tarvik::LoginBonusScreenSamples {

void SeedLoginBonus(engine::Runtime&) {
    TempLoginBonusRepository::InsertFromJsonObject(engine::JsonDict{
        {"userLoginBonus",
         engine::JsonList{engine::JsonDict{{"id", 1}, {"loginBonusId", 2501}, {"position", 3}}}}});
}

}  // namespace Tarvik::LoginBonusScreenSamples
