/*
 * Wraps one owned character group and answers questions about its level, growth, evolution, names
 * and assets. Many getters start from GetMasterCharacter, which is null without a group, and fall
 * back to zero, false, null or an empty string. Rows and assets fetched through Cached stay in
 * cache_ until Dispose. The level is copied from the owned row at construction; ExecuteGrowth then
 * raises only this copy and counts the steps in raised_, and PendingLevels compares the copy with
 * the row to tell what RevertGrowth may refund.
 */
#include "game/data/unit/CharacterData.h"

#include <algorithm>

#include "engine/assets/LayoutAsset.h"
#include "engine/render/Texture2D.h"
#include "game/data/master/MasterAdminCharacterRepository.h"
#include "game/data/master/MasterAssets.h"
#include "game/data/master/MasterCharacterCategoryEntity.h"
#include "game/data/master/MasterCharacterElementRepository.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/master/MasterCharacterEvolutionRepository.h"
#include "game/data/master/MasterCharacterProfileEntity.h"
#include "game/data/master/MasterCharacterSkillRepository.h"
#include "game/data/master/MasterCharacterVoiceRepository.h"
#include "game/data/master/MasterExperienceTypeEntity.h"
#include "game/data/master/MasterGameConstantRepository.h"
#include "game/data/master/MasterPlayerAbilityRepository.h"
#include "game/data/master/MasterSkillRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserPartyNormalRepository.h"

namespace Tarvik {

namespace {

// The rarity's slot in the rule tables, or -1 for None and any value outside Ex..UltraRare.
int RarityIndex(const MasterCharacterEntity* master) {
    if (!master) return -1;
    int rarity = static_cast<int>(master->RarityId());
    // Rarity 1 maps to slot 0 and rarity 4 to slot 3. Callers must test for -1 before indexing
    // kLevelCaps or kEvolutionLevels.
    return rarity >= 1 && rarity <= 4 ? rarity - 1 : -1;
}

// A downloaded asset: the bundle is named by the MD5 text of the asset name; no category.
template <class T>
std::shared_ptr<T> Downloaded(const std::string& name) {
    return MasterAssets::Load<T>(name, std::string());
}

// Loads into the cache slot while it is empty; a miss stays empty so the next call looks again.
template <class T, class Load>
std::shared_ptr<T> Cached(std::shared_ptr<T>& slot, Load&& load) {
    // A filled slot is returned as it is, without calling load, until Dispose empties it.
    if (!slot) slot = load();
    return slot;
}

}  // namespace

CharacterData::CharacterData(std::shared_ptr<const UserCharacterGroupEntity> group)
    : group_(std::move(group)) {
    if (!group_) return;
    // level_ and additionalPoint_ are copies, so later growth on this object leaves the owned row
    // untouched.
    if (auto owned = GetUserCharacter()) {
        level_ = owned->Level();
        additionalPoint_ = owned->AdditionalPoint();
    }
}

CharacterData CharacterData::Of(const UserCharacterGroupEntity& group) {
    // The match is by address, not by id, so that the object shares the row held in the list. A
    // group from elsewhere is copied, which frees the result from the lifetime of the caller's
    // reference.
    for (auto& row : UserCharacterGroupRepository::EntityList())
        if (row.get() == &group) return CharacterData(row);
    return CharacterData(std::make_shared<const UserCharacterGroupEntity>(group));
}

std::optional<std::vector<CharacterData>> CharacterData::FindAllOwned() {
    auto& rows = UserCharacterGroupRepository::EntityList();
    // No owned groups gives nullopt rather than an empty vector, so callers must test the optional
    // before iterating.
    if (rows.empty()) return std::nullopt;
    std::vector<CharacterData> out;
    out.reserve(rows.size());
    for (auto& row : rows) out.emplace_back(row);
    return out;
}

std::shared_ptr<UserCharacterEntity> CharacterData::GetUserCharacter() const {
    if (!group_) return nullptr;
    return Cached(cache_.userCharacter, [&] { return group_->UserCharacter(); });
}

std::shared_ptr<MasterCharacterEntity> CharacterData::GetMasterCharacter() const {
    if (!group_) return nullptr;
    return Cached(cache_.masterCharacter, [&] { return group_->MasterCharacter(); });
}

std::shared_ptr<MasterCharacterCategoryEntity> CharacterData::GetMasterCharacterCategory() const {
    if (!group_) return nullptr;
    return Cached(cache_.category, [&] { return group_->MasterCharacterCategory(); });
}

std::shared_ptr<MasterCharacterProfileEntity> CharacterData::GetMasterCharacterProfile() const {
    if (!group_) return nullptr;
    return Cached(cache_.profile, [&] { return group_->MasterCharacterProfile(); });
}

std::shared_ptr<MasterAdminCharacterEntity> CharacterData::GetMasterAdminCharacter() const {
    auto master = GetMasterCharacter();
    if (!master) return nullptr;
    return Cached(cache_.admin,
                  [&] { return MasterAdminCharacterRepository::FindByCharacterId(master->Id()); });
}

const std::vector<std::shared_ptr<MasterCharacterSkillEntity>>&
CharacterData::GetMasterCharacterSkillList() const {
    // An empty list also means not loaded yet, so a character without skills is looked up again on
    // each call. The returned reference points into cache_, and Dispose empties the list behind
    // it.
    if (cache_.skills.empty()) {
        if (auto master = GetMasterCharacter())
            if (auto rows = MasterCharacterSkillRepository::FindAllByCharacterId(master->Id()))
                cache_.skills = *rows;
    }
    return cache_.skills;
}

std::int64_t CharacterData::MasterCharacterId() const {
    auto master = GetMasterCharacter();
    return master ? master->Id() : 0;
}

std::string CharacterData::LevelToString() const {
    // Level 50 with 3 additional points gives "50", then "+3" inside a green color tag; with none,
    // the tag is left out.
    if (additionalPoint_ < 1) return std::to_string(level_);
    return std::to_string(level_) + "<color=#009944FF>+" + std::to_string(additionalPoint_) +
           "</color>";
}

bool CharacterData::IsLevelMax() const {
    int index = RarityIndex(GetMasterCharacter().get());
    // An unknown rarity has no cap here and therefore never counts as maxed.
    return index >= 0 && level_ >= kLevelCaps[index];
}

bool CharacterData::CanEvolution() const {
    auto master = GetMasterCharacter();
    if (!master || master->IsUnit() || master->IsFamiliar()) return false;
    // A master row implies a group, so group_ is set by this point. Without a paired group there
    // is nothing to evolve into, whatever the level.
    if (!UserCharacterGroupRepository::FindPairByUserCharacterGroup(group_.get())) return false;
    int index = RarityIndex(master.get());
    // level_ includes levels raised on this object that the owned row does not hold yet.
    return index >= 0 && level_ >= kEvolutionLevels[index];
}

std::int64_t CharacterData::GetExperienceNeededForTheNextLevel() const {
    auto master = GetMasterCharacter();
    auto row = master ? master->MasterExperienceTypeByLevel(level_) : nullptr;
    // The requirement belongs to the current level_, so it changes with each ExecuteGrowth.
    // Without a row it is 0, and LevelUpCost is then 0 too.
    return row ? row->RequiredExperience() : 0;
}

std::int64_t CharacterData::LevelUpCost() const {
    // Exact decimal: requirement × p / 10000, truncated toward zero, all in integers.
    const std::int64_t p = MasterPlayerAbilityRepository::GetAbilityParameter(
        PlayerAbilityType::DecreaseLevelUpExperience);
    // Multiplying before dividing keeps the precision: a requirement of 1234 with p = 9500 gives
    // 11723000 / 10000 = 1172, whereas dividing first would give 0.
    return GetExperienceNeededForTheNextLevel() * p / kAbilityScale;
}

bool CharacterData::CanStrengthen(std::int64_t heldExperience) const {
    // Holding exactly the cost is enough.
    return heldExperience >= LevelUpCost() && !IsLevelMax();
}

// Tests neither the balance nor the level cap, so CanStrengthen must be asked before each step.
void CharacterData::ExecuteGrowth(std::int64_t& heldExperience) {
    // The cost is charged before the level rises because LevelUpCost reads level_; the other order
    // would charge for the following level.
    heldExperience -= LevelUpCost();
    ++level_;
    ++raised_;
}

void CharacterData::RevertGrowth(std::int64_t& heldExperience) {
    // The count is taken once, before the loop, because PendingLevels shrinks as level_ and
    // raised_ fall.
    for (std::int32_t n = PendingLevels(); n > 0; --n) {
        // Lowering the level first makes LevelUpCost return the price paid for that step. From
        // level 12 with 2 pending, it refunds the cost at 11 and then at 10, undoing ExecuteGrowth
        // in reverse.
        --level_;
        --raised_;
        heldExperience += LevelUpCost();
    }
}

// Carries unfinished growth over to an object built from a newer row. If the earlier one stood at
// 12 with raised_ 2 and the new row holds 11, the result is level 12 with raised_ 2, of which
// PendingLevels counts 1.
void CharacterData::KeepGrowthOf(const CharacterData& earlier) {
    level_ = std::max(level_, earlier.level_);
    raised_ = earlier.raised_;
}

bool CharacterData::HasGrowthed() const {
    return PendingLevels() > 0;
}

std::int32_t CharacterData::PendingLevels() const {
    // Levels the row already holds (a reply took them) are not pending any more.
    auto owned = GetUserCharacter();
    // The min keeps the count within the levels raised here, and the max covers a row that has
    // moved past level_. Without an owned row the answer is 0, so RevertGrowth refunds nothing.
    return owned ? std::max(0, std::min(raised_, level_ - owned->Level())) : 0;
}

bool CharacterData::IsAdditionalPointMax() const {
    auto owned = GetUserCharacter();
    // Compares the owned row's points, not the copy in additionalPoint_.
    return owned &&
           owned->AdditionalPoint() >= MasterGameConstantRepository::MaximumAdditionalPoint();
}

bool CharacterData::HasSkill() const {
    auto master = GetMasterCharacter();
    if (!master) return false;
    auto rows = MasterCharacterSkillRepository::FindAllByCharacterId(master->Id());
    return rows && !rows->empty();
}

std::string CharacterData::GetTargetAttackCountToString() const {
    auto master = GetMasterCharacter();
    std::int32_t count = master ? master->AttackTargetCount() : 0;
    // A count below 1 stands for all targets and is shown as the word for "all"; a missing master
    // row shows the same.
    return count < 1 ? "全て" : std::to_string(count);
}

bool CharacterData::HasEvolutionCharacter() const {
    auto master = GetMasterCharacter();
    return master && MasterCharacterEvolutionRepository::FindPairCharacterEntity(master->Id());
}

bool CharacterData::IsEvolutionCharacter() const {
    auto master = GetMasterCharacter();
    return master && MasterCharacterEvolutionRepository::ExistEvolutionCharacterById(master->Id());
}

std::string CharacterData::GetGrowthVoiceFileName() const {
    auto master = GetMasterCharacter();
    return master ? MasterCharacterVoiceRepository::GetGrowthVoiceNameByCharacterId(master->Id())
                  : std::string();
}

std::string CharacterData::GetForgeVoiceFileName() const {
    auto master = GetMasterCharacter();
    return master ? MasterCharacterVoiceRepository::GetForgeVoiceNameByCharacterId(master->Id())
                  : std::string();
}

std::string CharacterData::GetJoinPartyVoiceFileName() const {
    auto master = GetMasterCharacter();
    return master ? MasterCharacterVoiceRepository::GetJoinVoiceNameByCharacterId(master->Id())
                  : std::string();
}

std::string CharacterData::GetCharacterName() const {
    auto master = GetMasterCharacter();
    if (!master) return {};
    // A unit is named by its category and anything else by its own master row; a missing name
    // becomes an empty string.
    if (master->IsUnit()) {
        auto category = GetMasterCharacterCategory();
        return category ? category->Name().value_or("") : std::string();
    }
    return master->Name().value_or("");
}

std::vector<std::shared_ptr<MasterCharacterElementEntity>> CharacterData::FindAllElemetList()
    const {
    auto master = GetMasterCharacter();
    if (!master) return {};
    auto rows = MasterCharacterElementRepository::FindAllByCharacterId(master->Id());
    return rows ? *rows : std::vector<std::shared_ptr<MasterCharacterElementEntity>>{};
}

bool CharacterData::IsInParty() const {
    return group_ && UserPartyNormalRepository::ExistInAllParty(group_->Id());
}

std::int32_t CharacterData::GetAttackCount() const {
    auto admin = GetMasterAdminCharacter();
    return admin ? admin->AttackCount() : 0;
}

std::int32_t CharacterData::GetAttackRange() const {
    auto admin = GetMasterAdminCharacter();
    return admin ? admin->Range() : 0;
}

const std::vector<CharacterData::Sprite>* CharacterData::LoadSkillTargetElementSpriteList() const {
    // Null means the character has no skill, while an empty list means its skills yielded no
    // sprites. The pointer leads into cache_, so it must not outlive this object, and Dispose
    // clears its contents.
    if (!HasSkill()) return nullptr;
    if (cache_.targetElementSprites.empty()) {
        for (const auto& row : GetMasterCharacterSkillList()) {
            auto skill = row ? MasterSkillRepository::FindById(row->SkillId()) : nullptr;
            // A link whose skill row is not found is skipped, and the remaining skills still add
            // their sprites.
            if (!skill) continue;
            for (auto& sprite : skill->TargetElementSpriteList())
                cache_.targetElementSprites.push_back(sprite);
        }
    }
    return &cache_.targetElementSprites;
}

void CharacterData::ExchangeEvolution() {
    auto master = GetMasterCharacter();
    if (!group_ || !master || master->IsUnit() || !CanEvolution()) return;
    auto pair = UserCharacterGroupRepository::FindPairByUserCharacterGroup(group_.get());
    if (!pair) return;
    // The cache must be emptied along with the change of group, or Cached would keep returning
    // rows and assets of the previous form. level_, additionalPoint_ and raised_ carry over
    // unchanged.
    Dispose();
    group_ = std::move(pair);
}

void CharacterData::Dispose() {
    // Drops this object's hold on rows and assets; getters fetch them again on demand. Group and
    // growth state stay.
    cache_ = Cache{};
}

std::string CharacterData::SkeletonTemplateName() const {
    auto master = GetMasterCharacter();
    // Character id 120 gives "chr_unit_120".
    return master ? "chr_unit_" + std::to_string(master->Id()) : std::string();
}

std::string CharacterData::BattleIconName() const {
    auto master = GetMasterCharacter();
    return master ? master->BattleIconAssetName() : std::string();
}

std::string CharacterData::AttackStyleIconPath() const {
    auto master = GetMasterCharacter();
    return master ? master->AttackStyleIconPath() : std::string();
}

std::string CharacterData::RarityIconPath() const {
    auto master = GetMasterCharacter();
    return master ? master->RarityPath() : std::string();
}

CharacterData::Template CharacterData::LoadSkeletonTemplate() const {
    if (!group_) return nullptr;
    return Cached(cache_.skeletonTemplate,
                  [&] { return Downloaded<engine::LayoutAsset>(SkeletonTemplateName()); });
}

std::shared_ptr<const engine::SkeletonData> CharacterData::LoadSkeletonDataAsset() const {
    if (!group_) return nullptr;
    // The skeleton data is requested only after its template has loaded. If either load fails the
    // slot stays null, and the next call tries again.
    if (!cache_.skeletonData && LoadSkeletonTemplate())
        if (auto master = GetMasterCharacter())
            cache_.skeletonData = master->LoadSkeletonDataAsset(AssetBundleCategoryType::Unit);
    return cache_.skeletonData;
}

// Defines one cached getter per use. NameOf is pasted into the lambda as an expression, so it can
// use the local master and runs only while the slot is empty; the null test has to come before it.
#define TARVIK_CHARACTER_DATA_DOWNLOAD_(Method, Slot, Type, NameOf)           \
    std::shared_ptr<Type> CharacterData::Method() const {                     \
        auto master = GetMasterCharacter();                                   \
        if (!group_ || !master) return nullptr;                               \
        return Cached(cache_.Slot, [&] { return Downloaded<Type>(NameOf); }); \
    }

// Sprite and template getters may share an asset name, but they load different types and so need
// separate slots.
TARVIK_CHARACTER_DATA_DOWNLOAD_(LoadCharacterImageSprite, imageSprite, engine::Texture2D,
                                master->CharacterImageAssetName())
TARVIK_CHARACTER_DATA_DOWNLOAD_(LoadCharacterImageTemplate, imageTemplate, engine::LayoutAsset,
                                master->CharacterImageAssetName())
TARVIK_CHARACTER_DATA_DOWNLOAD_(LoadCharacterStorySprite, storySprite, engine::Texture2D,
                                master->CharacterStoryAssetName())
TARVIK_CHARACTER_DATA_DOWNLOAD_(LoadCharacterStoryTemplate, storyTemplate, engine::LayoutAsset,
                                master->CharacterStoryAssetName())
TARVIK_CHARACTER_DATA_DOWNLOAD_(LoadBattleIconSprite, battleIcon, engine::Texture2D,
                                master->BattleIconAssetName())
TARVIK_CHARACTER_DATA_DOWNLOAD_(LoadDetailIconSprite, detailIcon, engine::Texture2D,
                                master->DetailIconAssetName())
#undef TARVIK_CHARACTER_DATA_DOWNLOAD_

CharacterData::Sprite CharacterData::LoadQuestionBrankSprite() const {
    // The path is a constant, so a group without a master row still gets this sprite.
    if (!group_) return nullptr;
    return Cached(cache_.questionBrank,
                  [] { return MasterAssets::LoadBuiltIn<engine::Texture2D>(kQuestionBrankPath); });
}

CharacterData::Sprite CharacterData::LoadAttackStyleIconSprite() const {
    // The icon path comes from the master row, so that row is required before loading.
    if (!group_ || !GetMasterCharacter()) return nullptr;
    return Cached(cache_.attackStyleIcon, [&] {
        return MasterAssets::LoadBuiltIn<engine::Texture2D>(AttackStyleIconPath());
    });
}

CharacterData::Sprite CharacterData::LoadRarityIconSprite() const {
    if (!group_ || !GetMasterCharacter()) return nullptr;
    return Cached(cache_.rarityIcon,
                  [&] { return MasterAssets::LoadBuiltIn<engine::Texture2D>(RarityIconPath()); });
}

}  // namespace Tarvik
