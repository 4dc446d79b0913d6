// A row of the master character table: one character (unit, artifact, familiar or enemy body) with
// its battle figures, stat formulas, lanes and pictures.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/AssetBundleCategoryType.h"
#include "game/shell/core/enums/AttackEffectType.h"
#include "game/shell/core/enums/AttackStyle.h"
#include "game/shell/core/enums/BattleGateType.h"
#include "game/shell/core/enums/CharacterGrowthType.h"
#include "game/shell/core/enums/CharacterRarityType.h"
#include "game/shell/core/enums/CharacterType.h"
#include "game/shell/core/enums/KnockBackActionType.h"

#define TARVIK_MASTER_CHARACTER_COLUMNS(COL, DATE)                                   \
    COL(std::optional<std::string>, name, Name)                                      \
    COL(std::optional<std::string>, phonetic, Phonetic)                              \
    COL(std::optional<std::string>, description, Description)                        \
    COL(::Tarvik::CharacterType, typeId, TypeId)                                     \
    COL(std::int64_t, characterCategoryId, CharacterCategoryId)                      \
    COL(::Tarvik::CharacterRarityType, rarityId, RarityId)                           \
    COL(::Tarvik::CharacterGrowthType, growthTypeId, GrowthTypeId)                   \
    COL(std::int32_t, experienceTypeId, ExperienceTypeId)                            \
    COL(std::int32_t, sortieCost, SortieCost)                                        \
    COL(std::int32_t, cooldownMsec, CooldownMsec)                                    \
    COL(std::int32_t, hp, Hp)                                                        \
    COL(std::int32_t, hpMax, HpMax)                                                  \
    COL(std::int32_t, attack, Attack)                                                \
    COL(std::int32_t, attackMax, AttackMax)                                          \
    COL(std::int32_t, attackTargetCount, AttackTargetCount)                          \
    COL(std::int32_t, waitMsec, WaitMsec)                                            \
    COL(std::int32_t, attackRangeCompensate, AttackRangeCompensate)                  \
    COL(std::int32_t, attackMsecCompensate, AttackMsecCompensate)                    \
    COL(std::int32_t, moveSpeed, MoveSpeed)                                          \
    COL(std::int32_t, knockBackTypeId, KnockBackTypeId)                              \
    COL(std::int32_t, sortieFrontLine, SortieFrontLine)                              \
    COL(std::int32_t, sortieBackLine, SortieBackLine)                                \
    COL(::Tarvik::AttackEffectType, attackEffectTypeId, AttackEffectTypeId)          \
    COL(std::int32_t, convertedExperience, ConvertedExperience)                      \
    COL(std::int32_t, evolutionBaseCharacterId, EvolutionBaseCharacterId)            \
    COL(::Tarvik::KnockBackActionType, knockBackActionTypeId, KnockBackActionTypeId) \
    COL(::Tarvik::AttackStyle, attackStyleId, AttackStyleId)

namespace Tarvik {

class MasterCharacterEntity final : public Vornex::EntityBase<MasterCharacterEntity> {
    TARVIK_MASTER_ROW(MasterCharacterEntity, TARVIK_MASTER_CHARACTER_COLUMNS, true)

    // The character's experience familiars and café idle characters.
    static constexpr std::int64_t kExpFamiliarIds[] = {209101, 209201, 209301};
    static constexpr std::int64_t kCafeIdleIds[] = {500201, 500301, 500401};

    // Attack and hit points of the player's owned copy at its level, with and without its
    // additional-point bonus; the level-1 column for a character the player does not own.
    std::int32_t GetReinforcedAttack() const;
    std::int32_t GetReinforcedHp() const;
    std::int32_t GetReinforcedAttackOnlyLevel() const;
    std::int32_t GetReinforcedHpOnlyLevel() const;
    // The stat formula in 32-bit float: ceiling of the level term, then truncation. A level
    // cap of 1 or less has no step, so every level gives the base column (times the bonus).
    static std::int32_t ReinforcedStat(std::int32_t base, std::int32_t max, std::int32_t maxLevel,
                                       std::int32_t level, std::int32_t additionalPoint,
                                       bool withBonus);

    // attackTargetCount, or 999 (all) when it is 0.
    std::int32_t GetAttackTargetCount() const {
        return attackTargetCount == 0 ? 999 : attackTargetCount;
    }
    // The deploy lane: sortieBackLine, or a draw in [back, front) when front is above it;
    // from the given source, or the shared one.
    std::int32_t GetSortieLane(Vornex::IRandom* random = nullptr) const;

    bool IsUnit() const { return typeId == CharacterType::Unit; }
    bool IsArtifact() const { return typeId == CharacterType::Artifact; }
    bool IsFamiliar() const { return typeId == CharacterType::Familiar; }
    bool IsExpFamiliary() const;
    std::string GetWeaponName() const;
    std::string GetCharacterFileName() const;

    // Asset names of the character's pictures and figures.
    std::string SkeletonAssetName() const { return GetCharacterFileName(); }
    std::string CharacterImageAssetName() const { return SixDigitAssetName("chr_image_"); }
    std::string CharacterStoryAssetName() const { return SixDigitAssetName("chr_story_"); }
    std::string BattleIconAssetName() const { return SixDigitAssetName("chr_icon_b_"); }
    std::string DetailIconAssetName() const { return SixDigitAssetName("chr_icon_a_"); }

    // Downloaded pictures and templates, null when the bundle or the asset cannot be had.
    std::shared_ptr<engine::LayoutAsset> LoadSkeletonTemplate(
        AssetBundleCategoryType assetBundleCateory) const;
    // The skeleton data of that template's skeleton component (the figure's own or, in a UI
    // figure, its graphic's); null when the template is missing or holds no data.
    std::shared_ptr<const engine::SkeletonData> LoadSkeletonDataAsset(
        AssetBundleCategoryType assetBundleCateory) const;
    std::shared_ptr<engine::Texture2D> LoadCharacterImageSprite(
        AssetBundleCategoryType assetBundleCateory) const;
    std::shared_ptr<engine::LayoutAsset> LoadCharacterImageTemplate(
        AssetBundleCategoryType assetBundleCateory) const;
    std::shared_ptr<engine::Texture2D> LoadCharacterStorySprite(
        AssetBundleCategoryType assetBundleCateory) const;
    std::shared_ptr<engine::LayoutAsset> LoadCharacterStoryTemplate(
        AssetBundleCategoryType assetBundleCateory) const;
    std::shared_ptr<engine::Texture2D> LoadBattleIconSprite(
        AssetBundleCategoryType assetBundleCateory) const;
    std::shared_ptr<engine::Texture2D> LoadDetailIconSprite(
        AssetBundleCategoryType assetBundleCateory) const;

    // Built-in pictures, by resource path.
    static constexpr const char* kQuestionBrankPath = "data/00_Common/Texture/chr_icon_b_000001";
    std::string AttackStyleIconPath() const;
    std::string RarityPath() const;
    static std::shared_ptr<engine::Texture2D> LoadQuestionBrankSprite();
    std::shared_ptr<engine::Texture2D> AttackStyleIconSprite() const;
    std::shared_ptr<engine::Texture2D> CreateRaritySprite() const;

    // Joins, read anew on every call.
    std::shared_ptr<MasterExperienceTypeEntity> MasterExperienceTypeByLevel(
        std::int32_t level) const;
    std::shared_ptr<MasterCharacterCategoryEntity> MasterCharacterCategory() const;
    std::shared_ptr<::Tarvik::MasterAdminCharacterEntity> MasterAdminCharacterEntity() const;

    // Where a soldier of either side stands for a lane, from the gates of the battle's stage.
    engine::Vector3 GetPlayerSortiePosition(std::int32_t lane) const;
    engine::Vector3 GetEnemySortiePosition(std::int32_t lane) const;
    // The fallback stages of a battle without a recorded stage.
    static constexpr std::int64_t kDefaultStageId = 1;
    static constexpr std::int64_t kArenaStageId = 99;
    static constexpr const char* kArenaSceneName = "TarvikArena";

private:
    std::string SixDigitAssetName(const char* prefix) const;
    std::int32_t ReinforcedStat(std::int32_t base, std::int32_t max, bool withBonus) const;
    engine::Vector3 SortiePosition(BattleGateType side, std::int32_t lane) const;

public:
};

}  // namespace Tarvik
