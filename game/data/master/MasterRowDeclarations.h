// Forward declarations of the row classes that master rows join to.
#pragma once

namespace engine {
class LayoutAsset;
class SkeletonData;
class Texture2D;
}  // namespace engine

namespace Vornex {
class IRandom;
}  // namespace Vornex

namespace Tarvik {
class MasterAdminCharacterEntity;
class MasterCampaignEntity;
class MasterChallengeMissionEntity;
class MasterChapterEntity;
class MasterCharacterBattleTalkEntity;
class MasterCharacterCategoryEntity;
class MasterCharacterElementEntity;
class MasterCharacterEntity;
class MasterCharacterEvolutionEntity;
class MasterCharacterProfileEntity;
class MasterCharacterRankupEntity;
class MasterCharacterSkillEntity;
class MasterCharacterTalkEntity;
class MasterCharacterVoiceEntity;
class MasterEnemyEntity;
class MasterEnemySkillEntity;
class MasterExperienceTypeEntity;
class MasterForgeMaterialEntity;
class MasterGameConstantEntity;
class MasterItemEntity;
class MasterKnockBackTypeEntity;
class MasterPlayerAbilityEffectivenessEntity;
class MasterPlayerAbilityEntity;
class MasterScenarioEntity;
class MasterSkillEntity;
class MasterSpellEntity;
class MasterStageEnemyEntity;
class MasterStageEntity;
class MasterStageMapEntity;
class MasterStageRewardEntity;
class UserCharacterEntity;
class UserCharacterGroupEntity;
class UserPlayerAbilityEntity;
class UserScenarioEntity;
class UserStageEntity;
}  // namespace Tarvik
