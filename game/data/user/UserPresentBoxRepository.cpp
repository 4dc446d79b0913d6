/*
 * Decides which presents are shown, what a present is really worth and whether the player has room
 * for it. Experience packs are the special case: they are not held as items but turned into the
 * experience item, so quantity, holding and limit all go through PackIndex() or HeldItemId() and
 * stay in the same unit. The two tabs split the rows by the received flag, and SetForceReceived()
 * moves a present from one to the other.
 */
#include "game/data/user/UserPresentBoxRepository.h"

#include <algorithm>
#include <exception>

#include "framework/time/ServerTime.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterGameConstantRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterScenarioRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/core/enums/ItemType.h"

namespace Tarvik {

bool UserPresentBoxEntity::IsExpired() const {
    return !(Vornex::ServerTime::Now() < ExpireDate());
}

namespace {
constexpr std::int64_t kExp = static_cast<std::int64_t>(ItemType::Exp);
// Indexed by PackIndex(), so the order must follow the pack values of ItemType from Exp10000 on,
// and the length must match the 0 to 4 range tested there.
constexpr std::int64_t kPackAmounts[] = {10000, 50000, 100000, 500000, 1000000};

// The pack's index (Exp10000 first), or -1 for any other item.
int PackIndex(std::int32_t relationMasterId) {
    // Widened to 64 bits before subtracting, so an extreme id cannot overflow.
    auto offset = std::int64_t{relationMasterId} - static_cast<std::int64_t>(ItemType::Exp10000);
    return offset >= 0 && offset <= 4 ? static_cast<int>(offset) : -1;
}
std::int64_t HeldItemId(std::int32_t relationMasterId) {
    return PackIndex(relationMasterId) >= 0 ? kExp : std::int64_t{relationMasterId};
}

std::optional<UserPresentBoxRepository::RowList> Tab(
    std::optional<UserPresentBoxRepository::RowList> rows, bool largestFirst, std::size_t cap) {
    if (!rows || rows->empty()) return std::nullopt;
    // Sorting comes before the cut, since it decides which rows survive: the receivable tab keeps
    // the 300 lowest ids, the history tab the 100 highest.
    std::stable_sort(rows->begin(), rows->end(), [largestFirst](const auto& a, const auto& b) {
        return largestFirst ? a->Id() > b->Id() : a->Id() < b->Id();
    });
    if (rows->size() > cap) rows->resize(cap);
    return rows;
}
}  // namespace

PresentMasterRow UserPresentBoxEntity::MasterEntity() const {
    // A null row of the right kind reads as no row at all, so callers test one thing.
    auto orEmpty = [](auto row) -> PresentMasterRow {
        if (row) return row;
        return std::monostate{};
    };
    switch (relationId) {
        case RelationType::Character:
            return orEmpty(MasterCharacterRepository::FindById(relationMasterId));
        case RelationType::Item:
            return orEmpty(MasterItemRepository::FindByItemId(relationMasterId));
        case RelationType::Scenario:
            return orEmpty(MasterScenarioRepository::FindById(relationMasterId));
        default:
            return std::monostate{};
    }
}

std::int64_t UserPresentBoxEntity::GetTrueItemQuantity() const {
    int pack = PackIndex(relationMasterId);
    // The product is taken in 64 bits: 3000 packs of 1000000 make 3000000000, too much for 32
    // bits.
    return pack >= 0 ? std::int64_t{quantity} * kPackAmounts[pack] : std::int64_t{quantity};
}

std::int64_t UserPresentBoxEntity::userItemRepositoryQuantity() const {
    auto row = UserItemRepository::FindByItemId(HeldItemId(relationMasterId));
    return row ? row->Quantity() : 0;
}

std::optional<std::int64_t> UserPresentBoxEntity::GetMasterItemLimit() const {
    auto master = MasterItemRepository::FindById(HeldItemId(relationMasterId));
    if (!master) return std::nullopt;
    return master->LimitCount();
}

bool UserPresentBoxEntity::HasLimitReached() const {
    switch (relationId) {
        case RelationType::Item: {
            auto limit = GetMasterItemLimit();
            // Filling up to the limit exactly is allowed. With a limit of 1000000 and 960000 held,
            // four packs of 10000 still fit, while one of 50000 makes 1010000 and is refused.
            return limit && userItemRepositoryQuantity() + GetTrueItemQuantity() > *limit;
        }
        case RelationType::Character: {
            std::int32_t capacity = 0;
            try {
                capacity = MasterGameConstantRepository::MaximumStorageCapacity();
            } catch (const std::exception&) {
                return false;  // no constant: the server decides
            }
            // The sum is 64-bit so it cannot wrap. With a capacity of 100 and 98 stored, 2 more
            // fit and 3 do not.
            return std::int64_t{UserStorageRepository::Count()} + quantity > capacity;
        }
        default:
            return false;
    }
}

std::optional<UserPresentBoxRepository::RowList> UserPresentBoxRepository::FindListTab() {
    return Tab(FindAllReceivable(), false, 300);
}

std::optional<UserPresentBoxRepository::RowList> UserPresentBoxRepository::FindHistoryTab() {
    return Tab(FindAllByIsReceived(true), true, 100);
}

std::optional<UserPresentBoxRepository::RowList> UserPresentBoxRepository::FindAllReceivable() {
    return FindAllBy(
        [](const UserPresentBoxEntity& row) { return !row.IsReceived() && !row.IsExpired(); });
}

// Expired presents do not count, so the answer can change with the server clock alone, without any
// change to the rows.
bool UserPresentBoxRepository::HasNewBatch() {
    auto rows = FindAllReceivable();
    return rows && !rows->empty();
}

// Must run on the main thread. The flag is set before saving so that the save includes it; an
// unknown id returns early and saves nothing.
void UserPresentBoxRepository::SetForceReceived(std::int64_t presentId) {
    engine::AssertMainThread("SetForceReceived");
    auto row = FindById(presentId);
    if (!row) return;
    row->SetReceived();
    SaveSync(true);
}

}  // namespace Tarvik
