// What the master data loader needs of one table, its type erased, and the tables it fills
// and empties. Each table's entry is defined in one MasterLoaderTables*.cpp file of its group,
// so that no one file instantiates every repository.
#pragma once

#include <memory>
#include <string>

#include "framework/data/TableReadBuffers.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

struct MasterLoaderTable {
    const std::string& (*name)();
    const std::string& (*fileName)();
    // The table's PrepareForSwap, in the read buffers of the loader's thread.
    PreparedMasterTable (*prepare)(const std::string&, Vornex::TableReadBuffers&);
    void (*deleteAll)();
};

// KRepository::PrepareForSwap with the file read, deciphered and parsed in the buffers.
template <class KRepository>
PreparedMasterTable PrepareInBuffers(const std::string& folder, Vornex::TableReadBuffers& buffers) {
    using Entity = typename KRepository::EntityType;
    auto prepared = std::make_shared<typename KRepository::Prepared>();
    auto text = buffers.ReadNamed(true, folder, KRepository::FileName(), KRepository::CipherKey(),
                                  KRepository::TableName());
    if (!text.empty()) {
        // Master rows are replaced only as a whole table, so they share one allocation.
        prepared->rows = buffers.Rows<Entity>(text, "the file of " + KRepository::TableName(),
                                              Vornex::RowAllocation::OneBlock);
        prepared->found = true;
    }
    return {KRepository::TableName(), [prepared] { KRepository::Swap(std::move(*prepared)); }};
}

}  // namespace Tarvik

// Every master table the loader empties, in the order Delete empties them; whether Load fills
// it (Load fills them in this same order); and the group whose file defines its entry, so that
// no one file instantiates every repository. X(c, Name, loaded, group), c handed through.
#define TARVIK_MASTER_TABLES(X, c)                \
    X(c, AdminCharacter, true, ArenaCafe)         \
    X(c, ArenaRankingReward, false, ArenaCafe)    \
    X(c, ArenaShop, false, ArenaCafe)             \
    X(c, Beacon, false, ArenaCafe)                \
    X(c, BeaconReward, false, ArenaCafe)          \
    X(c, CafeSalesResultFormat, true, ArenaCafe)  \
    X(c, CafeSalesResultWord, true, ArenaCafe)    \
    X(c, CafeStaff, true, ArenaCafe)              \
    X(c, CafeStaffSalesPlace, true, ArenaCafe)    \
    X(c, CafeStaffSalesReward, true, ArenaCafe)   \
    X(c, Campaign, true, ArenaCafe)               \
    X(c, ChallengeMission, true, Character)       \
    X(c, Chapter, true, Character)                \
    X(c, Character, true, Character)              \
    X(c, CharacterBattleTalk, false, Character)   \
    X(c, CharacterCategory, true, Character)      \
    X(c, CharacterElement, true, Character)       \
    X(c, CharacterEvolution, true, Character)     \
    X(c, CharacterProfile, true, Character)       \
    X(c, CharacterRankup, true, Character)        \
    X(c, CharacterSkill, true, Character)         \
    X(c, CharacterVoice, true, Character)         \
    X(c, Enemy, true, EnemyGacha)                 \
    X(c, EnemySkill, true, EnemyGacha)            \
    X(c, EventGacha, true, EnemyGacha)            \
    X(c, EventGachaReward, true, EnemyGacha)      \
    X(c, ExchangeTicket, true, EnemyGacha)        \
    X(c, ExperienceType, true, EnemyGacha)        \
    X(c, FirstTimeScenario, true, EnemyGacha)     \
    X(c, ForgeMaterial, true, EnemyGacha)         \
    X(c, Gacha, true, EnemyGacha)                 \
    X(c, GachaRarityGroup, true, EnemyGacha)      \
    X(c, GachaRewardGroup, true, EnemyGacha)      \
    X(c, GachaStepup, true, EnemyGacha)           \
    X(c, GameConstant, true, ItemMission)         \
    X(c, GemShop, true, ItemMission)              \
    X(c, HomeBanner, true, ItemMission)           \
    X(c, Item, true, ItemMission)                 \
    X(c, ItemShop, true, ItemMission)             \
    X(c, ItemShopGroup, true, ItemMission)        \
    X(c, KnockBackType, true, ItemMission)        \
    X(c, LoginBonus, true, ItemMission)           \
    X(c, LoginBonusReward, true, ItemMission)     \
    X(c, Mission, true, ItemMission)              \
    X(c, PlayerAbility, true, Stage)              \
    X(c, PlayerAbilityEffectiveness, true, Stage) \
    X(c, Scenario, true, Stage)                   \
    X(c, Skill, true, Stage)                      \
    X(c, Spell, true, Stage)                      \
    X(c, Stage, true, Stage)                      \
    X(c, StageEnemy, true, Stage)                 \
    X(c, StageMap, true, Stage)                   \
    X(c, StageReward, true, Stage)                \
    X(c, Tips, true, Stage)                       \
    X(c, TutorialScenario, true, Stage)           \
    X(c, GameExplanation, true, ItemMission)

// The lists drawn from it, each as F(Name): every table, the tables Load fills, the tables of
// one group (TARVIK_MASTER_TABLES_OF(Stage, F)).
#define TARVIK_MASTER_ALL_TABLES(F) TARVIK_MASTER_TABLES(TARVIK_MASTER_PICK_ALL_, F)
#define TARVIK_MASTER_LOADED_TABLES(F) TARVIK_MASTER_TABLES(TARVIK_MASTER_PICK_LOADED_, F)
#define TARVIK_MASTER_TABLES_OF(group, F) \
    TARVIK_MASTER_TABLES(TARVIK_MASTER_PICK_GROUP_, (group, F))

#define TARVIK_MASTER_PICK_ALL_(F, Name, loaded, group) F(Name)
#define TARVIK_MASTER_PICK_LOADED_(F, Name, loaded, group) \
    TARVIK_MASTER_WHEN_(TARVIK_MASTER_SAME_(loaded, true), F, Name)
#define TARVIK_MASTER_PICK_GROUP_(c, Name, loaded, group) \
    TARVIK_MASTER_PICK_GROUP_I_(TARVIK_MASTER_FIRST_ c, TARVIK_MASTER_SECOND_OF_ c, Name, group)
#define TARVIK_MASTER_PICK_GROUP_I_(want, F, Name, group) \
    TARVIK_MASTER_WHEN_(TARVIK_MASTER_SAME_(group, want), F, Name)
#define TARVIK_MASTER_FIRST_(a, b) a
#define TARVIK_MASTER_SECOND_OF_(a, b) b
// TARVIK_MASTER_SAME_(a, b): 1 when the two words are one of the pairs below, else 0.
#define TARVIK_MASTER_IS_ArenaCafe_ArenaCafe ~, 1
#define TARVIK_MASTER_IS_Character_Character ~, 1
#define TARVIK_MASTER_IS_EnemyGacha_EnemyGacha ~, 1
#define TARVIK_MASTER_IS_ItemMission_ItemMission ~, 1
#define TARVIK_MASTER_IS_Stage_Stage ~, 1
#define TARVIK_MASTER_IS_true_true ~, 1
#define TARVIK_MASTER_PROBE_SECOND_(a, b, ...) b
#define TARVIK_MASTER_PROBE_(...) TARVIK_MASTER_PROBE_SECOND_(__VA_ARGS__, 0, )
#define TARVIK_MASTER_SAME_(a, b) TARVIK_MASTER_PROBE_(TARVIK_MASTER_IS_##a##_##b)
#define TARVIK_MASTER_WHEN_0(F, Name)
#define TARVIK_MASTER_WHEN_1(F, Name) F(Name)
#define TARVIK_MASTER_WHEN_I_(c, F, Name) TARVIK_MASTER_WHEN_##c(F, Name)
#define TARVIK_MASTER_WHEN_(c, F, Name) TARVIK_MASTER_WHEN_I_(c, F, Name)

// The entry of one table, MasterLoaderTableOf<Name>().
#define TARVIK_MASTER_LOADER_TABLE_DECLARE_(Name) \
    const MasterLoaderTable& MasterLoaderTableOf##Name();

namespace Tarvik {
TARVIK_MASTER_ALL_TABLES(TARVIK_MASTER_LOADER_TABLE_DECLARE_)
}  // namespace Tarvik

#undef TARVIK_MASTER_LOADER_TABLE_DECLARE_

// Defines a table's entry; used once per table, in the file of its group.
#define TARVIK_MASTER_LOADER_TABLE(Name)                                                        \
    const MasterLoaderTable& MasterLoaderTableOf##Name() {                                      \
        static constexpr MasterLoaderTable table{                                               \
            &Master##Name##Repository::TableName, &Master##Name##Repository::FileName,          \
            &PrepareInBuffers<Master##Name##Repository>, &Master##Name##Repository::DeleteAll}; \
        return table;                                                                           \
    }
