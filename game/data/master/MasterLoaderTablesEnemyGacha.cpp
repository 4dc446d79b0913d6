// The master loader's entries of the enemy, event, exchange, growth and gacha tables.
#include "game/data/master/MasterLoaderTable.h"

#include "game/data/master/MasterEnemyRepository.h"
#include "game/data/master/MasterEnemySkillRepository.h"
#include "game/data/master/MasterEventGachaRepository.h"
#include "game/data/master/MasterEventGachaRewardRepository.h"
#include "game/data/master/MasterExchangeTicketRepository.h"
#include "game/data/master/MasterExperienceTypeRepository.h"
#include "game/data/master/MasterFirstTimeScenarioRepository.h"
#include "game/data/master/MasterForgeMaterialRepository.h"
#include "game/data/master/MasterGachaRarityGroupRepository.h"
#include "game/data/master/MasterGachaRepository.h"
#include "game/data/master/MasterGachaRewardGroupRepository.h"
#include "game/data/master/MasterGachaStepupRepository.h"

namespace Tarvik {

TARVIK_MASTER_LOADER_TABLE(Enemy)
TARVIK_MASTER_LOADER_TABLE(EnemySkill)
TARVIK_MASTER_LOADER_TABLE(EventGacha)
TARVIK_MASTER_LOADER_TABLE(EventGachaReward)
TARVIK_MASTER_LOADER_TABLE(ExchangeTicket)
TARVIK_MASTER_LOADER_TABLE(ExperienceType)
TARVIK_MASTER_LOADER_TABLE(FirstTimeScenario)
TARVIK_MASTER_LOADER_TABLE(ForgeMaterial)
TARVIK_MASTER_LOADER_TABLE(Gacha)
TARVIK_MASTER_LOADER_TABLE(GachaRarityGroup)
TARVIK_MASTER_LOADER_TABLE(GachaRewardGroup)
TARVIK_MASTER_LOADER_TABLE(GachaStepup)

}  // namespace Tarvik
