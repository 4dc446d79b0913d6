// The master tables of one loader group (enemy, event, exchange, growth and gacha tables): their
// repositories and their list, so each user of the group includes only the group's repositories.
#pragma once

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

#define TARVIK_MASTER_ENEMY_GACHA_TABLES(X) TARVIK_MASTER_TABLES_OF(EnemyGacha, X)
