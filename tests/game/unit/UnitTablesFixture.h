// Empty tables with helpers that add master characters, owned characters and parties in a line.
#pragma once

#include <cstdint>
#include <string>

#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/master/MasterCharacterCategoryRepository.h"
#include "game/data/master/MasterCharacterEvolutionRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterExperienceTypeRepository.h"
#include "game/data/master/MasterPlayerAbilityEffectivenessRepository.h"
#include "game/data/unit/CharacterData.h"
#include "game/data/unit/CharacterListBuilder.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserPartyNormalRepository.h"
#include "tests/game/data/UserTablesFixture.h"

namespace unit_test {

using namespace Tarvik;

// Fills the static repositories by writing each row as JSON text, parsing it and handing the dict
// to UpdateById, so a test names only the columns it cares about. Rows refer to each other by id:
// an owned group points at a user character and at a master, and a party points at a group. The
// helpers do not check those links, so a test has to add both ends itself. GroupIds turns a built
// list back into plain ids for comparison.
class UnitTables : public tables_test::UserTables {
protected:
    // These go into the master row's typeId column; kUnit is the default, so a test names a type
    // only for the other two.
    static constexpr int kUnit = 1, kArtifact = 2, kFamiliar = 3;

    // The id has no default and must be given; the other columns have plain values, so a test can
    // set just the one it is about.
    struct Master {
        std::int64_t id;
        int type = kUnit;
        int rarity = 1;
        int style = 1;
        std::int64_t category = 0;
        int cost = 1;
    };
    // The experience type is fixed at 1, the same type AddRequirement writes, so requirements
    // added there belong to these masters. The name follows the id: 5 becomes "master5".
    static void AddMaster(const Master& m) {
        MasterCharacterRepository::UpdateById(
            Parse("{\"id\":" + std::to_string(m.id) + ",\"typeId\":" + std::to_string(m.type) +
                  ",\"rarityId\":" + std::to_string(m.rarity) +
                  ",\"attackStyleId\":" + std::to_string(m.style) + ",\"characterCategoryId\":" +
                  std::to_string(m.category) + ",\"sortieCost\":" + std::to_string(m.cost) +
                  ",\"experienceTypeId\":1,\"name\":\"master" + std::to_string(m.id) + "\"}")
                .AsDict());
    }
    // The name is pasted into the JSON unescaped, so it must not contain quotes or backslashes.
    static void AddCategory(std::int64_t id, const std::string& name) {
        MasterCharacterCategoryRepository::UpdateById(
            Parse("{\"id\":" + std::to_string(id) + ",\"name\":\"" + name + "\"}").AsDict());
    }
    // An owned character: group id = the given id, user character id = id + 1000.
    static std::shared_ptr<UserCharacterGroupEntity> AddOwned(std::int64_t id,
                                                              std::int64_t masterId, int level,
                                                              int additionalPoint = 0,
                                                              int day = 1) {
        // With id 5 the character row is 1005, so as long as a test's ids stay below 1000 a group
        // id cannot be mistaken for a character id.
        const std::string uc = std::to_string(id + 1000);
        char date[32];
        // The day is padded to two digits to keep the date's form: 3 gives "2026/01/03 10:00:00".
        // A higher day means a later creation date.
        std::snprintf(date, sizeof date, "2026/01/%02d 10:00:00", day);
        UserCharacterRepository::UpdateById(
            Parse("{\"id\":" + uc + ",\"level\":" + std::to_string(level) +
                  ",\"additionalPoint\":" + std::to_string(additionalPoint) +
                  ",\"creationDate\":\"" + date + "\"}")
                .AsDict());
        // The group ties the character row written above to its master through userCharacterId and
        // characterId.
        UserCharacterGroupRepository::UpdateById(
            Parse("{\"id\":" + std::to_string(id) + ",\"userCharacterId\":" + uc +
                  ",\"characterId\":" + std::to_string(masterId) + "}")
                .AsDict());
        return UserCharacterGroupRepository::FindById(id);
    }
    // The row id is the base id, so a base has one evolution row and a second call for it writes
    // to the same one.
    static void AddEvolution(std::int64_t base, std::int64_t evolved) {
        MasterCharacterEvolutionRepository::UpdateById(
            Parse("{\"id\":" + std::to_string(base) +
                  ",\"baseCharacterId\":" + std::to_string(base) +
                  ",\"evolutionCharacterId\":" + std::to_string(evolved) + "}")
                .AsDict());
    }
    // Keyed by level: one requirement for a level, under experience type 1.
    static void AddRequirement(int level, int required) {
        MasterExperienceTypeRepository::UpdateById(
            Parse("{\"id\":" + std::to_string(level) +
                  ",\"experienceTypeId\":1,\"level\":" + std::to_string(level) +
                  ",\"requiredExperience\":" + std::to_string(required) + "}")
                .AsDict());
    }
    // The row id is fixed at 1, so a later call addresses the same row instead of adding a second
    // ability value.
    static void SetAbility(int value) {
        MasterPlayerAbilityEffectivenessRepository::UpdateById(
            Parse("{\"id\":1,\"playerAbilityId\":8,\"level\":1,\"value\":" + std::to_string(value) +
                  "}")
                .AsDict());
    }
    // Party row 1 and its first position are fixed, so a second call writes another group into
    // that same position.
    static void PutInParty(std::int64_t groupId) {
        UserPartyNormalRepository::UpdateById(
            Parse("{\"id\":1,\"partyNumber\":0,\"position1CharacterGroupId\":" +
                  std::to_string(groupId) + "}")
                .AsDict());
    }
    // Keeps the list's order, so sorting can be checked; an absent list gives the same empty
    // result as an empty one.
    static std::vector<std::int64_t> GroupIds(const std::optional<CharacterDataList>& list) {
        std::vector<std::int64_t> ids;
        if (list)
            for (auto& v : *list) ids.push_back(v->UserCharacterGroup()->Id());
        return ids;
    }
};

}  // namespace unit_test
