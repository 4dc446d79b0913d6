// The master loader's entries of the ability, scenario, skill, stage and tips tables.
#include "game/data/master/MasterLoaderTable.h"

#include "game/data/master/MasterPlayerAbilityEffectivenessRepository.h"
#include "game/data/master/MasterPlayerAbilityRepository.h"
#include "game/data/master/MasterScenarioRepository.h"
#include "game/data/master/MasterSkillRepository.h"
#include "game/data/master/MasterSpellRepository.h"
#include "game/data/master/MasterStageEnemyRepository.h"
#include "game/data/master/MasterStageMapRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/data/master/MasterStageRewardRepository.h"
#include "game/data/master/MasterTipsRepository.h"
#include "game/data/master/MasterTutorialScenarioRepository.h"

namespace Tarvik {

TARVIK_MASTER_LOADER_TABLE(PlayerAbility)
TARVIK_MASTER_LOADER_TABLE(PlayerAbilityEffectiveness)
TARVIK_MASTER_LOADER_TABLE(Scenario)
TARVIK_MASTER_LOADER_TABLE(Skill)
TARVIK_MASTER_LOADER_TABLE(Spell)
TARVIK_MASTER_LOADER_TABLE(Stage)
TARVIK_MASTER_LOADER_TABLE(StageEnemy)
TARVIK_MASTER_LOADER_TABLE(StageMap)
TARVIK_MASTER_LOADER_TABLE(StageReward)
TARVIK_MASTER_LOADER_TABLE(Tips)
TARVIK_MASTER_LOADER_TABLE(TutorialScenario)

}  // namespace Tarvik
