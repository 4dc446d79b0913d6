// The master tables of one loader group (character, chapter and challenge tables): their
// repositories and their list, so each user of the group includes only the group's repositories.
#pragma once

#include "game/data/master/MasterLoaderTable.h"

#include "game/data/master/MasterChallengeMissionRepository.h"
#include "game/data/master/MasterChapterRepository.h"
#include "game/data/master/MasterCharacterBattleTalkRepository.h"
#include "game/data/master/MasterCharacterCategoryRepository.h"
#include "game/data/master/MasterCharacterElementRepository.h"
#include "game/data/master/MasterCharacterEvolutionRepository.h"
#include "game/data/master/MasterCharacterProfileRepository.h"
#include "game/data/master/MasterCharacterRankupRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterCharacterSkillRepository.h"
#include "game/data/master/MasterCharacterVoiceRepository.h"

#define TARVIK_MASTER_CHARACTER_TABLES(X) TARVIK_MASTER_TABLES_OF(Character, X)
