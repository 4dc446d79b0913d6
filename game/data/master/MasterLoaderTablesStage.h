// The master tables of one loader group (ability, scenario, skill, stage and tips tables): their
// repositories and their list, so each user of the group includes only the group's repositories.
#pragma once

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

#define TARVIK_MASTER_STAGE_TABLES(X) TARVIK_MASTER_TABLES_OF(Stage, X)
