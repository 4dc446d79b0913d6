// The client's view of one owned character: working level and bonus points, cached rows and
// pictures, and the rules the unit screens share (level cap, evolution, level-up cost).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class LayoutAsset;
class SkeletonData;
class Texture2D;
}  // namespace engine

namespace Tarvik {

class UserCharacterGroupEntity;
class UserCharacterEntity;
class MasterCharacterEntity;
class MasterCharacterCategoryEntity;
class MasterCharacterProfileEntity;
class MasterAdminCharacterEntity;
class MasterCharacterSkillEntity;
class MasterCharacterElementEntity;

class CharacterData {
public:
    using Sprite = std::shared_ptr<engine::Texture2D>;
    using Template = std::shared_ptr<engine::LayoutAsset>;

    // Level caps by rarity (Ex, Rare, SuperRare, UltraRare) and the artifact evolution levels.
    static constexpr std::int32_t kLevelCaps[] = {20, 30, 40, 50};
    static constexpr std::int32_t kEvolutionLevels[] = {10, 15, 20, 25};
    // The level-up cost factor is in ten-thousandths.
    static constexpr std::int64_t kAbilityScale = 10000;

    // A null group leaves the view empty: every lookup answers null, every rule false.
    explicit CharacterData(std::shared_ptr<const UserCharacterGroupEntity> group);

    // The view of a group row; it keeps the live row itself when the group is one.
    static CharacterData Of(const UserCharacterGroupEntity& group);
    // One view per owned group in table order; null for an empty table.
    static std::optional<std::vector<CharacterData>> FindAllOwned();

    std::int32_t Level() const { return level_; }
    void SetLevel(std::int32_t level) { level_ = level; }
    std::int32_t AdditionalPoint() const { return additionalPoint_; }
    void SetAdditionalPoint(std::int32_t points) { additionalPoint_ = points; }
    bool IsSelected() const { return isSelected_; }
    void SetIsSelected(bool selected) { isSelected_ = selected; }

    // Lookups: kept once found; a miss is looked up again at the next call.
    const std::shared_ptr<const UserCharacterGroupEntity>& UserCharacterGroup() const {
        return group_;
    }
    std::shared_ptr<const UserCharacterGroupEntity> GetUserCharacterGroup() const { return group_; }
    std::shared_ptr<UserCharacterEntity> GetUserCharacter() const;
    std::shared_ptr<MasterCharacterEntity> GetMasterCharacter() const;
    std::shared_ptr<MasterCharacterCategoryEntity> GetMasterCharacterCategory() const;
    std::shared_ptr<MasterCharacterProfileEntity> GetMasterCharacterProfile() const;
    std::shared_ptr<MasterAdminCharacterEntity> GetMasterAdminCharacter() const;
    const std::vector<std::shared_ptr<MasterCharacterSkillEntity>>& GetMasterCharacterSkillList()
        const;
    // The master character id, 0 without one.
    std::int64_t MasterCharacterId() const;

    std::string LevelToString() const;
    bool IsLevelMax() const;
    bool CanEvolution() const;
    std::int64_t GetExperienceNeededForTheNextLevel() const;
    // The experience one level-up costs at the working level, after the player's ability.
    std::int64_t LevelUpCost() const;
    bool CanStrengthen(std::int64_t heldExperience) const;
    // Level-ups bought on the device that the owned row does not hold yet. A view that only
    // carries another form's level (an exchanged evolution) has none.
    bool HasGrowthed() const;
    std::int32_t PendingLevels() const;
    bool IsAdditionalPointMax() const;
    bool HasSkill() const;
    std::string GetTargetAttackCountToString() const;
    bool HasEvolutionCharacter() const;
    bool IsEvolutionCharacter() const;
    std::string GetGrowthVoiceFileName() const;
    std::string GetForgeVoiceFileName() const;
    std::string GetJoinPartyVoiceFileName() const;
    std::string GetCharacterName() const;
    std::vector<std::shared_ptr<MasterCharacterElementEntity>> FindAllElemetList() const;
    bool IsInParty() const;
    std::int32_t GetAttackCount() const;
    std::int32_t GetAttackRange() const;
    // Null without a skill; the icons of every skill's target elements, in skill order.
    const std::vector<Sprite>* LoadSkillTargetElementSpriteList() const;

    // Subtracts one level-up's cost from the held experience and raises the level; the caller
    // asks CanStrengthen first.
    void ExecuteGrowth(std::int64_t& heldExperience);
    // Takes back the pending level-ups: the level goes down by them and what each cost returns
    // to the held experience.
    void RevertGrowth(std::int64_t& heldExperience);
    // A rebuilt view of the same row keeps the level-ups an earlier view bought.
    void KeepGrowthOf(const CharacterData& earlier);
    // Switches to the owned evolution pair when CanEvolution holds.
    void ExchangeEvolution();
    // Forgets every cached row and picture; the row, level, points and selection stay.
    void Dispose();

    // Asset names of the master character (empty without one).
    std::string SkeletonTemplateName() const;
    std::string BattleIconName() const;
    std::string AttackStyleIconPath() const;
    std::string RarityIconPath() const;

    // Pictures: null without a row; a cached miss is loaded again at the next call.
    Template LoadSkeletonTemplate() const;
    std::shared_ptr<const engine::SkeletonData> LoadSkeletonDataAsset() const;
    Sprite LoadCharacterImageSprite() const;
    Template LoadCharacterImageTemplate() const;
    Sprite LoadCharacterStorySprite() const;
    Template LoadCharacterStoryTemplate() const;
    Sprite LoadBattleIconSprite() const;
    Sprite LoadDetailIconSprite() const;
    Sprite LoadQuestionBrankSprite() const;
    Sprite LoadAttackStyleIconSprite() const;
    Sprite LoadRarityIconSprite() const;

    static constexpr const char* kQuestionBrankPath = "data/00_Common/Texture/chr_icon_b_000001";

private:
    struct Cache {
        std::shared_ptr<UserCharacterEntity> userCharacter;
        std::shared_ptr<MasterCharacterEntity> masterCharacter;
        std::shared_ptr<MasterCharacterCategoryEntity> category;
        std::shared_ptr<MasterCharacterProfileEntity> profile;
        std::shared_ptr<MasterAdminCharacterEntity> admin;
        std::vector<std::shared_ptr<MasterCharacterSkillEntity>> skills;
        std::vector<Sprite> targetElementSprites;
        Template skeletonTemplate, imageTemplate, storyTemplate;
        std::shared_ptr<const engine::SkeletonData> skeletonData;
        Sprite imageSprite, storySprite, battleIcon, detailIcon, questionBrank, attackStyleIcon,
            rarityIcon;
    };

    std::shared_ptr<const UserCharacterGroupEntity> group_;
    std::int32_t level_ = 0;
    std::int32_t raised_ = 0;  // levels ExecuteGrowth added
    std::int32_t additionalPoint_ = 0;
    bool isSelected_ = false;
    mutable Cache cache_;
};

}  // namespace Tarvik
