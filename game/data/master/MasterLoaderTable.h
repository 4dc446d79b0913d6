// What the master data loader needs of one table, its type erased, and the tables it fills
// and empties. Each table's entry is defined in one MasterLoaderTables*.cpp file of its group,
// so that no one file instantiates every repository.
#pragma once

#include <string>

#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

struct MasterLoaderTable {
    const std::string& (*name)();
    const std::string& (*fileName)();
    PreparedMasterTable (*prepare)(const std::string&);
    void (*deleteAll)();
};

}  // namespace Tarvik

// The tables Load fills, in the order their rows are put in place.
#define TARVIK_MASTER_LOAD_TABLES(X) \
    X(AdminCharacter)                \
    X(CafeSalesResultFormat)         \
    X(CafeSalesResultWord)           \
    X(CafeStaff)                     \
    X(CafeStaffSalesPlace)           \
    X(CafeStaffSalesReward)          \
    X(Campaign)                      \
    X(ChallengeMission)              \
    X(Chapter)                       \
    X(Character)                     \
    X(CharacterCategory)             \
    X(CharacterElement)              \
    X(CharacterEvolution)            \
    X(CharacterProfile)              \
    X(CharacterRankup)               \
    X(CharacterSkill)                \
    X(CharacterVoice)                \
    X(Enemy)                         \
    X(EnemySkill)                    \
    X(EventGacha)                    \
    X(EventGachaReward)              \
    X(ExchangeTicket)                \
    X(ExperienceType)                \
    X(FirstTimeScenario)             \
    X(ForgeMaterial)                 \
    X(Gacha)                         \
    X(GachaRarityGroup)              \
    X(GachaRewardGroup)              \
    X(GachaStepup)                   \
    X(GameConstant)                  \
    X(GemShop)                       \
    X(HomeBanner)                    \
    X(Item)                          \
    X(ItemShop)                      \
    X(ItemShopGroup)                 \
    X(KnockBackType)                 \
    X(LoginBonus)                    \
    X(LoginBonusReward)              \
    X(Mission)                       \
    X(PlayerAbility)                 \
    X(PlayerAbilityEffectiveness)    \
    X(Scenario)                      \
    X(Skill)                         \
    X(Spell)                         \
    X(Stage)                         \
    X(StageEnemy)                    \
    X(StageMap)                      \
    X(StageReward)                   \
    X(Tips)                          \
    X(TutorialScenario)              \
    X(GameExplanation)

// The tables Delete empties, in order.
#define TARVIK_MASTER_DELETE_TABLES(X) \
    X(AdminCharacter)                  \
    X(ArenaRankingReward)              \
    X(ArenaShop)                       \
    X(Beacon)                          \
    X(BeaconReward)                    \
    X(CafeSalesResultFormat)           \
    X(CafeSalesResultWord)             \
    X(CafeStaff)                       \
    X(CafeStaffSalesPlace)             \
    X(CafeStaffSalesReward)            \
    X(Campaign)                        \
    X(ChallengeMission)                \
    X(Chapter)                         \
    X(Character)                       \
    X(CharacterBattleTalk)             \
    X(CharacterCategory)               \
    X(CharacterElement)                \
    X(CharacterEvolution)              \
    X(CharacterProfile)                \
    X(CharacterRankup)                 \
    X(CharacterSkill)                  \
    X(CharacterVoice)                  \
    X(Enemy)                           \
    X(EnemySkill)                      \
    X(EventGacha)                      \
    X(EventGachaReward)                \
    X(ExchangeTicket)                  \
    X(ExperienceType)                  \
    X(FirstTimeScenario)               \
    X(ForgeMaterial)                   \
    X(Gacha)                           \
    X(GachaRarityGroup)                \
    X(GachaRewardGroup)                \
    X(GachaStepup)                     \
    X(GameConstant)                    \
    X(GemShop)                         \
    X(HomeBanner)                      \
    X(Item)                            \
    X(ItemShop)                        \
    X(ItemShopGroup)                   \
    X(KnockBackType)                   \
    X(LoginBonus)                      \
    X(LoginBonusReward)                \
    X(Mission)                         \
    X(PlayerAbility)                   \
    X(PlayerAbilityEffectiveness)      \
    X(Scenario)                        \
    X(Skill)                           \
    X(Spell)                           \
    X(Stage)                           \
    X(StageEnemy)                      \
    X(StageMap)                        \
    X(StageReward)                     \
    X(Tips)                            \
    X(TutorialScenario)                \
    X(GameExplanation)

// The entry of one table, MasterLoaderTableOf<Name>().
#define TARVIK_MASTER_LOADER_TABLE_DECLARE_(Name) \
    const MasterLoaderTable& MasterLoaderTableOf##Name();

namespace Tarvik {
TARVIK_MASTER_DELETE_TABLES(TARVIK_MASTER_LOADER_TABLE_DECLARE_)
}  // namespace Tarvik

#undef TARVIK_MASTER_LOADER_TABLE_DECLARE_

// Defines a table's entry; used once per table, in the file of its group.
#define TARVIK_MASTER_LOADER_TABLE(Name)                                                      \
    const MasterLoaderTable& MasterLoaderTableOf##Name() {                                    \
        static constexpr MasterLoaderTable table{                                             \
            &Master##Name##Repository::TableName, &Master##Name##Repository::FileName,        \
            &Master##Name##Repository::PrepareForSwap, &Master##Name##Repository::DeleteAll}; \
        return table;                                                                         \
    }
