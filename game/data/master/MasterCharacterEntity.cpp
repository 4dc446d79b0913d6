/*
 * Works out a character's current stats, finds its art and places it on the battlefield. The stat
 * getters look up the player's own copy of the character and feed its level and additional points
 * to one static formula, which can also be called with explicit numbers. The art loaders build an
 * asset name from the row and fetch it either from a bundle category or from the built-in
 * resources. The sortie methods choose a lane and turn a lane into a position beside a gate of the
 * current stage.
 */
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/master/MasterGameConstantRepository.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/assets/LayoutAsset.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "framework/ext/ExEnum.h"
#include "framework/random/ExRandom.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/master/MasterAdminCharacterRepository.h"
#include "game/data/master/MasterAssets.h"
#include "game/data/master/MasterCharacterCategoryRepository.h"
#include "game/data/master/MasterExperienceTypeRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/data/user/UserCharacterRepository.h"

namespace Tarvik {

// Example with base 100, max 200, maxLevel 50, level 10 and 10 additional points: the step is 100
// / 49, about 2.04, nine steps make 18.37, rounded up to 19, so the value is 119. With the bonus
// it is 119 * 1.1 = 130.9, cut to 130.
std::int32_t MasterCharacterEntity::ReinforcedStat(std::int32_t base, std::int32_t max,
                                                   std::int32_t maxLevel, std::int32_t level,
                                                   std::int32_t additionalPoint, bool withBonus) {
    // 32-bit float in this order, as the server and the battle expect: step, ceiling of the
    // level term, sum, then truncation (after the bonus factor when it applies).
    float step = 0.0f;
    // A maxLevel of 1 or less would divide by zero or turn the step negative, so the step stays 0
    // and the level adds nothing. The subtraction is done in 64 bits because max - base could
    // overflow 32.
    if (maxLevel > 1)
        step = static_cast<float>(static_cast<std::int64_t>(max) - base) /
               static_cast<float>(maxLevel - 1);
    // Level 1 is the base itself and gains nothing. The level is not clamped, so one above
    // maxLevel goes on past max.
    float gain = std::ceil(step * static_cast<float>(level - 1));
    float value = static_cast<float>(base) + gain;
    if (withBonus) {
        // Each additional point is worth one percent: 10 points give a factor of 1.1.
        float bonus = static_cast<float>(additionalPoint) * 0.01f + 1.0f;
        value = value * bonus;
    }
    // A value outside the integer range (never in real rows) saturates instead of wrapping.
    constexpr float kLow = static_cast<float>(std::numeric_limits<std::int32_t>::min());
    constexpr float kHigh = 2147483520.0f;  // the largest float below 2^31
    // Written as a negation so that a NaN would also end here; converting a NaN or an out-of-range
    // float to an integer is undefined in C++.
    if (!(value >= kLow)) return std::numeric_limits<std::int32_t>::min();
    // The integer maximum has no exact float and would round up to 2^31, which a plain comparison
    // with it would let through to the cast.
    if (value > kHigh) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

std::int32_t MasterCharacterEntity::ReinforcedStat(std::int32_t base, std::int32_t max,
                                                   bool withBonus) const {
    // Ownership takes two lookups: the group row leads from the character id to the player's copy,
    // which holds the level and the points.
    auto group = UserCharacterGroupRepository::FindByCharacterId(id);
    auto owned = group ? UserCharacterRepository::FindById(group->UserCharacterId()) : nullptr;
    // A character the player does not own shows its plain base column, with neither level gain nor
    // bonus.
    if (!owned) return base;
    int maxLevel = 0;
    try {
        // The level cap depends on the rarity, and a missing constant arrives as an exception.
        maxLevel = MasterGameConstantRepository::MaximumLevel(rarityId);
    } catch (const std::out_of_range&) {
        maxLevel = 0;  // the constant is missing: no step, the base column
    }
    // With maxLevel 0 the level gain vanishes, but the additional points still multiply the base
    // when withBonus is set.
    return ReinforcedStat(base, max, maxLevel, owned->Level(), owned->AdditionalPoint(), withBonus);
}

std::int32_t MasterCharacterEntity::GetReinforcedAttack() const {
    return ReinforcedStat(attack, attackMax, true);
}
std::int32_t MasterCharacterEntity::GetReinforcedHp() const {
    return ReinforcedStat(hp, hpMax, true);
}
// The OnlyLevel getters leave out the additional points, which lets a caller show the level's
// share apart from the bonus.
std::int32_t MasterCharacterEntity::GetReinforcedAttackOnlyLevel() const {
    return ReinforcedStat(attack, attackMax, false);
}
std::int32_t MasterCharacterEntity::GetReinforcedHpOnlyLevel() const {
    return ReinforcedStat(hp, hpMax, false);
}

std::int32_t MasterCharacterEntity::GetSortieLane(Vornex::IRandom* random) const {
    // An empty or reversed range yields the back line without a random draw, so the caller's
    // generator does not advance.
    if (sortieFrontLine <= sortieBackLine) return sortieBackLine;
    // A caller can pass its own generator to control the sequence; null falls back to ExRandom.
    return random ? random->Next(sortieBackLine, sortieFrontLine)
                  : Vornex::ExRandom::Range(sortieBackLine, sortieFrontLine);
}

bool MasterCharacterEntity::IsExpFamiliary() const {
    return std::find(std::begin(kExpFamiliarIds), std::end(kExpFamiliarIds), id) !=
           std::end(kExpFamiliarIds);
}

std::string MasterCharacterEntity::GetWeaponName() const {
    // For a unit the name column doubles as the weapon name; other rows and a missing name give
    // empty text.
    return IsUnit() ? name.value_or("") : std::string();
}

std::string MasterCharacterEntity::GetCharacterFileName() const {
    return "chr_unit_" + std::to_string(id);
}

std::string MasterCharacterEntity::SixDigitAssetName(const char* prefix) const {
    // Id 1234 becomes 001234 after the prefix.
    return prefix + MasterAssets::Padded(id, 6);
}

std::shared_ptr<engine::LayoutAsset> MasterCharacterEntity::LoadSkeletonTemplate(
    AssetBundleCategoryType assetBundleCateory) const {
    return MasterAssets::Load<engine::LayoutAsset>(SkeletonAssetName(), assetBundleCateory);
}
std::shared_ptr<const engine::SkeletonData> MasterCharacterEntity::LoadSkeletonDataAsset(
    AssetBundleCategoryType assetBundleCateory) const {
    // The skeleton data is reached through the character's layout, so a missing layout, a layout
    // without a root and one with neither component all give null.
    auto figure = LoadSkeletonTemplate(assetBundleCateory);
    engine::Node* root = figure ? figure->Root() : nullptr;
    if (!root) return nullptr;
    // SkeletonRenderer is tried first, and SkeletonGraphic is used when there is none.
    if (auto* renderer = root->GetComponentInChildren<engine::SkeletonRenderer>(true))
        return renderer->SkeletonDataAsset();
    if (auto* graphic = root->GetComponentInChildren<engine::SkeletonGraphic>(true))
        return graphic->SkeletonDataAsset();
    return nullptr;
}
std::shared_ptr<engine::Texture2D> MasterCharacterEntity::LoadCharacterImageSprite(
    AssetBundleCategoryType assetBundleCateory) const {
    return MasterAssets::Load<engine::Texture2D>(CharacterImageAssetName(), assetBundleCateory);
}
// Asks for the same asset name as LoadCharacterImageSprite but as a layout, so the requested type
// decides what comes back. The story pair works the same way.
std::shared_ptr<engine::LayoutAsset> MasterCharacterEntity::LoadCharacterImageTemplate(
    AssetBundleCategoryType assetBundleCateory) const {
    return MasterAssets::Load<engine::LayoutAsset>(CharacterImageAssetName(), assetBundleCateory);
}
std::shared_ptr<engine::Texture2D> MasterCharacterEntity::LoadCharacterStorySprite(
    AssetBundleCategoryType assetBundleCateory) const {
    return MasterAssets::Load<engine::Texture2D>(CharacterStoryAssetName(), assetBundleCateory);
}
std::shared_ptr<engine::LayoutAsset> MasterCharacterEntity::LoadCharacterStoryTemplate(
    AssetBundleCategoryType assetBundleCateory) const {
    return MasterAssets::Load<engine::LayoutAsset>(CharacterStoryAssetName(), assetBundleCateory);
}
std::shared_ptr<engine::Texture2D> MasterCharacterEntity::LoadBattleIconSprite(
    AssetBundleCategoryType assetBundleCateory) const {
    return MasterAssets::Load<engine::Texture2D>(BattleIconAssetName(), assetBundleCateory);
}
std::shared_ptr<engine::Texture2D> MasterCharacterEntity::LoadDetailIconSprite(
    AssetBundleCategoryType assetBundleCateory) const {
    return MasterAssets::Load<engine::Texture2D>(DetailIconAssetName(), assetBundleCateory);
}

// Style 2 gives un_icon_class_02. This path and the rarity path point to built-in resources, so
// their loaders take no bundle category.
std::string MasterCharacterEntity::AttackStyleIconPath() const {
    return "data/03_Unit/Texture/un_icon_class_" +
           MasterAssets::Padded(static_cast<int>(attackStyleId), 2);
}

std::string MasterCharacterEntity::RarityPath() const {
    // The file name contains the enumerator's name, so renaming a rarity value also changes the
    // texture that is looked for.
    auto rarityName = Vornex::ExEnum::NameOf(rarityId);
    return "data/03_Unit/Texture/un_gacha_" + rarityName;
}

std::shared_ptr<engine::Texture2D> MasterCharacterEntity::LoadQuestionBrankSprite() {
    return MasterAssets::LoadBuiltIn<engine::Texture2D>(kQuestionBrankPath);
}
std::shared_ptr<engine::Texture2D> MasterCharacterEntity::AttackStyleIconSprite() const {
    return MasterAssets::LoadBuiltIn<engine::Texture2D>(AttackStyleIconPath());
}
std::shared_ptr<engine::Texture2D> MasterCharacterEntity::CreateRaritySprite() const {
    return MasterAssets::LoadBuiltIn<engine::Texture2D>(RarityPath());
}

std::shared_ptr<MasterExperienceTypeEntity> MasterCharacterEntity::MasterExperienceTypeByLevel(
    std::int32_t level) const {
    // The rows of the character's experience type are searched for the exact level; null means
    // that the type has no rows or the level is not listed.
    auto rows = MasterExperienceTypeRepository::FindAllByExperienceTypeId(experienceTypeId);
    if (!rows) return nullptr;
    for (auto& row : *rows)
        if (row->Level() == level) return row;
    return nullptr;
}

std::shared_ptr<MasterCharacterCategoryEntity> MasterCharacterEntity::MasterCharacterCategory()
    const {
    return MasterCharacterCategoryRepository::FindById(characterCategoryId);
}

// The return type needs its full qualification because this method has the same name as the class
// and hides it inside the class scope.
std::shared_ptr<::Tarvik::MasterAdminCharacterEntity>
MasterCharacterEntity::MasterAdminCharacterEntity() const {
    // The id is matched on all 64 bits: no narrowing through text.
    return MasterAdminCharacterRepository::FindByCharacterId(id);
}

engine::Vector3 MasterCharacterEntity::SortiePosition(BattleGateType side,
                                                      std::int32_t lane) const {
    // The stage of the locally stored battle comes first; no record counts as stage id 0.
    auto record = LocalBattleRepository::FirstOrNull();
    std::int64_t stageId = record ? record->StageId() : 0;
    std::shared_ptr<MasterStageEntity> stage;
    if (stageId > 0) stage = MasterStageRepository::FindById(stageId);
    // Also reached when the stored id has no stage row. The active scene's name then chooses
    // between the arena stage and the default one, and a missing runtime or scene counts as not
    // the arena.
    if (!stage) {
        auto* runtime = engine::Runtime::Current();
        auto* scene = runtime ? runtime->ActiveScene() : nullptr;
        bool arena = scene && scene->Name() == kArenaSceneName;
        stage = MasterStageRepository::FindById(arena ? kArenaStageId : kDefaultStageId);
    }
    // The side picks the gate whose x is used; with no stage row at all the character stands at x
    // 0.
    float x = stage ? stage->GateDistance(side).x : 0.0f;
    // Lanes are 0.02 apart and a higher lane sits lower: lane 0 gives 0.2, lane 5 gives 0.1 and
    // lane 10 gives 0.
    float y = static_cast<float>(10 - lane) * 0.02f;
    return {x, y, 0.0f};
}

// Player and enemy share the same height for the same lane; just the gate differs.
engine::Vector3 MasterCharacterEntity::GetPlayerSortiePosition(std::int32_t lane) const {
    return SortiePosition(BattleGateType::PlayerBase, lane);
}
engine::Vector3 MasterCharacterEntity::GetEnemySortiePosition(std::int32_t lane) const {
    return SortiePosition(BattleGateType::EnemyBase, lane);
}

}  // namespace Tarvik
