// One forge material of a unit as its cell shows it: needed, held before and after a forge,
// or how many are missing. Only the shown counts stop at 99; the gate uses the real quantity.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/data/master/MasterForgeMaterialEntity.h"
#include "game/data/user/UserItemEntity.h"

namespace Tarvik {

class ForgeMaterialData {
public:
    static constexpr std::int64_t kShownMax = 99;
    static constexpr const char* kWarningFormat = "あと{0}";

    // Looks the held row up by the material's item id.
    explicit ForgeMaterialData(std::shared_ptr<const MasterForgeMaterialEntity> material);
    ForgeMaterialData(std::shared_ptr<const MasterForgeMaterialEntity> material,
                      std::shared_ptr<const UserItemEntity> userItem);

    const std::shared_ptr<const UserItemEntity>& UserItem() const { return userItem_; }
    const std::shared_ptr<const MasterForgeMaterialEntity>& MasterForgeMaterial() const {
        return material_;
    }

    // The real held quantity (0 without a row).
    std::int64_t HeldQuantity() const;
    std::int64_t NeededQuantity() const;
    // The held count as shown: 0..99.
    std::int64_t HeldItemQuantity() const;
    bool IsHold() const;
    // The count shown after a forge: 0..99.
    std::int64_t SpentHeldQuantity() const;
    std::string WarningQuantityToString() const;

private:
    std::shared_ptr<const MasterForgeMaterialEntity> material_;
    std::shared_ptr<const UserItemEntity> userItem_;
};

}  // namespace Tarvik
