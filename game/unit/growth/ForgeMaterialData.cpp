/*
 * Pairs a forge material's master row with the player's held item row and works out the counts a
 * cell shows. Either pointer may be null and then counts as 0. The held and needed quantities are
 * the base; the other methods compare, subtract or cap them.
 */
#include "game/unit/growth/ForgeMaterialData.h"

#include <algorithm>

#include "framework/ext/ExString.h"
#include "game/data/user/UserItemRepository.h"

namespace Tarvik {

ForgeMaterialData::ForgeMaterialData(std::shared_ptr<const MasterForgeMaterialEntity> material)
    : material_(std::move(material)) {
    // Without a material there is no id to look up, so the held row stays null too.
    if (material_) userItem_ = UserItemRepository::FindByItemType(material_->MaterialId());
}

ForgeMaterialData::ForgeMaterialData(std::shared_ptr<const MasterForgeMaterialEntity> material,
                                     std::shared_ptr<const UserItemEntity> userItem)
    : material_(std::move(material)), userItem_(std::move(userItem)) {}

// A negative stored quantity is read as 0.
std::int64_t ForgeMaterialData::HeldQuantity() const {
    return userItem_ ? std::max<std::int64_t>(0, userItem_->Quantity()) : 0;
}

std::int64_t ForgeMaterialData::NeededQuantity() const {
    return material_ ? material_->Quantity() : 0;
}

std::int64_t ForgeMaterialData::HeldItemQuantity() const {
    return std::min(HeldQuantity(), kShownMax);
}

// A row is required even when nothing is needed: with both pointers null this is 0 against 0, yet
// the answer is false.
bool ForgeMaterialData::IsHold() const {
    // Compared with what is really held: a material needing more than 99 can be held.
    return userItem_ && HeldQuantity() >= NeededQuantity();
}

// The cap comes after the subtraction: 150 held and 60 needed show 90, where capping first would
// give 39. With 3 held and 5 needed the result stops at 0.
std::int64_t ForgeMaterialData::SpentHeldQuantity() const {
    return std::clamp<std::int64_t>(HeldQuantity() - NeededQuantity(), 0, kShownMax);
}

// Needing 5 and holding 3 gives "あと2". The sign is dropped, so a surplus would read as missing;
// the cell asks for this text only when IsHold is false.
std::string ForgeMaterialData::WarningQuantityToString() const {
    const std::int64_t missing = NeededQuantity() - HeldQuantity();
    return Vornex::ExString::Format(kWarningFormat, missing < 0 ? -missing : missing);
}

}  // namespace Tarvik
