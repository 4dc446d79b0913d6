/*
 * Joins the master row of one café ability with the player's state and the cost of its next level,
 * and turns them into values ready to show. Level and cost are asked of the master repository by
 * ability type on each call, while the player's own row is fetched on first need and kept in
 * user_. The cost getters form a chain: the effectiveness row gives the item and its quantity, and
 * the item gives the name, the icon and the check of what the player owns. A null master or a
 * missing row ends in an empty string, a null pointer, zero or false, so callers need no checks of
 * their own before reading the texts and numbers.
 */
#include "game/cafe/ability/PlayerAbilityData.h"

#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterPlayerAbilityRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserItemRepository.h"

namespace Tarvik {

PlayerAbilityData::PlayerAbilityData(std::shared_ptr<MasterPlayerAbilityEntity> masterPlayerAbility)
    : master_(std::move(masterPlayerAbility)) {}

std::shared_ptr<UserPlayerAbilityEntity> PlayerAbilityData::GetUserPlayerAbility() const {
    // The lookup waits for the first caller, so building this object reads no user data; user_ is
    // mutable for this.
    if (!user_ && master_)
        user_ = UserPlayerAbilityRepository::FindByMasterPlayerAbilityId(master_->Id());
    return user_;
}

std::int64_t PlayerAbilityData::GetMasterPlayerAbilityId() const {
    return master_ ? master_->Id() : 0;
}

std::string PlayerAbilityData::GetPlayerAbilityName() const {
    return master_ ? master_->Name().value_or("") : std::string();
}

std::string PlayerAbilityData::GetPlayerAbilitySpritePath() const {
    return master_ ? master_->SpritePath() : std::string();
}

std::shared_ptr<engine::Texture2D> PlayerAbilityData::GetPlayerAbilitySprite() const {
    return master_ ? master_->LoadSprite() : nullptr;
}

bool PlayerAbilityData::IsMaxLevel() const {
    auto user = GetUserPlayerAbility();
    // At the cap counts as maxed: with a cap of 10, level 10 gives true and level 9 false.
    return user && master_ && user->Level() >= master_->LevelCap();
}

std::int32_t PlayerAbilityData::Level() const {
    // The master id doubles as the PlayerAbilityType value, so the two numberings must stay in
    // step.
    return MasterPlayerAbilityRepository::GetPlayerLevel(
        static_cast<PlayerAbilityType>(GetMasterPlayerAbilityId()));
}

std::shared_ptr<MasterPlayerAbilityEffectivenessEntity>
PlayerAbilityData::GetRequiredStrengthMasterPlayerAbilityEffectiveness() const {
    return MasterPlayerAbilityRepository::GetCurrentEffectiveness(
        static_cast<PlayerAbilityType>(GetMasterPlayerAbilityId()));
}

std::shared_ptr<MasterItemEntity> PlayerAbilityData::GetRequiredStrengthMasterItem() const {
    auto row = GetRequiredStrengthMasterPlayerAbilityEffectiveness();
    return row ? MasterItemRepository::FindById(row->ItemId()) : nullptr;
}

std::string PlayerAbilityData::GetRequiredStrengthItemName() const {
    auto item = GetRequiredStrengthMasterItem();
    return item ? item->NameText() : std::string();
}

std::shared_ptr<engine::Texture2D> PlayerAbilityData::GetRequiredItemSprite() const {
    auto item = GetRequiredStrengthMasterItem();
    return item ? item->LoadIconSprite(AssetBundleCategoryType::Cafe) : nullptr;
}

std::int32_t PlayerAbilityData::GetRequiredItemQuantity() const {
    auto row = GetRequiredStrengthMasterPlayerAbilityEffectiveness();
    return row ? row->RequiredItemQuantity() : 0;
}

std::string PlayerAbilityData::GetRequiredItemQuantityToString() const {
    return "×" + std::to_string(GetRequiredItemQuantity());
}

std::string PlayerAbilityData::GetUserPlayerAbilityLevelToString() const {
    // The cap is tested first, so a maxed ability shows MAX in place of its number; below it,
    // level 3 reads "Lv 3".
    if (IsMaxLevel()) return "Lv <color=#FF3C3CFF>MAX";
    return "Lv " + std::to_string(Level());
}

bool PlayerAbilityData::EnoughStrengthItemQuantity() const {
    auto item = GetRequiredStrengthMasterItem();
    // Without a cost item the required quantity reads 0, which any stock would meet, so this case
    // is refused before the comparison.
    if (!item) return false;
    auto owned = UserItemRepository::FindByItemId(item->Id());
    return owned && owned->Quantity() >= GetRequiredItemQuantity();
}

std::string PlayerAbilityData::Comment() const {
    return master_ ? master_->Comment().value_or("") : std::string();
}

}  // namespace Tarvik
