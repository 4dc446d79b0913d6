// The master loader's entries of the character, chapter and challenge tables.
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

namespace Tarvik {

TARVIK_MASTER_LOADER_TABLE(ChallengeMission)
TARVIK_MASTER_LOADER_TABLE(Chapter)
TARVIK_MASTER_LOADER_TABLE(Character)
TARVIK_MASTER_LOADER_TABLE(CharacterBattleTalk)
TARVIK_MASTER_LOADER_TABLE(CharacterCategory)
TARVIK_MASTER_LOADER_TABLE(CharacterElement)
TARVIK_MASTER_LOADER_TABLE(CharacterEvolution)
TARVIK_MASTER_LOADER_TABLE(CharacterProfile)
TARVIK_MASTER_LOADER_TABLE(CharacterRankup)
TARVIK_MASTER_LOADER_TABLE(CharacterSkill)
TARVIK_MASTER_LOADER_TABLE(CharacterVoice)

}  // namespace Tarvik
