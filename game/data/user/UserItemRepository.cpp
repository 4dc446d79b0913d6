#include "game/data/user/UserItemRepository.h"

#include <algorithm>

#include "framework/ext/ExString.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/shell/core/enums/ItemCategoryType.h"

namespace Tarvik {

std::shared_ptr<MasterItemEntity> UserItemEntity::MasterItem() const {
    return MasterItemRepository::FindById(itemId);
}

namespace {
using RowList = UserItemRepository::RowList;

RowList InRanges(std::initializer_list<std::pair<std::int64_t, std::int64_t>> ranges) {
    RowList out;
    for (auto& row : UserItemRepository::EntityList())
        for (auto [low, high] : ranges)
            if (row->ItemId() >= low && row->ItemId() < high) {
                out.push_back(row);
                break;
            }
    return out;
}
RowList SortedById(RowList rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->ItemId() < b->ItemId(); });
    return rows;
}
std::int64_t QuantityOf(const UserItemRepository::EntityPtr& row) {
    return row ? row->Quantity() : 0;
}
std::optional<RowList> OfCategory(ItemCategoryType category) {
    return UserItemRepository::FindAllBy([category](const UserItemEntity& row) {
        auto master = row.MasterItem();
        return master && master->CategoryId() == category;
    });
}
}  // namespace

UserItemRepository::EntityPtr UserItemRepository::FindByItemType(std::int64_t itemType) {
    return FindByItemId(itemType);
}

std::int64_t UserItemRepository::PaidGemQuantity() {
    return QuantityOf(FindPaidGem());
}
std::int64_t UserItemRepository::FreeGemQuantity() {
    return QuantityOf(FindFreeGem());
}
std::int64_t UserItemRepository::GetGachaTicketUnitCount() {
    return QuantityOf(FindGachaTicketUnit());
}
std::int64_t UserItemRepository::GetGachaTicketFamiliarCount() {
    return QuantityOf(FindGachaTicketFamiliar());
}
std::int64_t UserItemRepository::GetAllPlayerAbilityFragmentCount() {
    std::int64_t total = 0;
    for (auto& row : FindAllPlayerAbilityFragment()) total += row->Quantity();
    return total;
}
std::string UserItemRepository::FreeGemToString() {
    auto row = FindFreeGem();
    return row ? Vornex::ExString::WithComma(row->Quantity()) : "0";
}
std::string UserItemRepository::PaidGemToString() {
    auto row = FindPaidGem();
    return row ? Vornex::ExString::WithComma(row->Quantity()) : "0";
}

RowList UserItemRepository::FindAllUseItem() {
    return InRanges({{10000, 20000}, {30000, 50000}});
}
RowList UserItemRepository::FindAllUseItemSortedById() {
    return SortedById(FindAllUseItem());
}
RowList UserItemRepository::FindAllForgeItem() {
    return InRanges({{20000, 30000}});
}
RowList UserItemRepository::FindAllForgeItemSortedById() {
    return SortedById(FindAllForgeItem());
}
RowList UserItemRepository::FindAllPlayerAbilityFragment() {
    return InRanges({{40000, 50000}});
}
RowList UserItemRepository::FindAllSymbol() {
    return InRanges({{60000, 70000}});
}
std::optional<RowList> UserItemRepository::FindAllSpell() {
    return OfCategory(ItemCategoryType::Spell);
}
std::optional<RowList> UserItemRepository::FindAllDress() {
    return OfCategory(ItemCategoryType::IdleDress);
}

void UserItemRepository::UpdateExperience(std::int64_t newQuantity) {
    engine::AssertMainThread("UpdateExperience");
    if (auto row = FindExperience()) row->SetQuantity(newQuantity);
}

std::string UserItemRepository::PurchasedConfirmMessage(std::int64_t beforePaidGem,
                                                        std::int64_t beforeFreeGem,
                                                        std::int64_t afterPaidGem,
                                                        std::int64_t afterFreeGem) {
    auto n = [](std::int64_t v) { return std::to_string(v); };
    return "幻金石を購入しました\n\n所持幻金石：" + n(beforePaidGem + beforeFreeGem) +
           "個\n（有償：" + n(beforePaidGem) + "個\u3000無償：" + n(beforeFreeGem) +
           "個）\n\n購入後の所持幻金石：" + n(afterPaidGem + afterFreeGem) + "個\n（有償：" +
           n(afterPaidGem) + "個\u3000無償：" + n(afterFreeGem) + "個）\n";
}

std::int32_t UserItemShopRepository::GetPurchasedQty(std::int32_t itemId) {
    std::int32_t total = 0;
    for (auto& row : EntityList())
        if (row->ItemShopId() == itemId) total += row->PurchaseQuantity();
    return total;
}

std::int32_t UserPurchaseRepository::GetTotalPrice() {
    std::int32_t total = 0;
    for (auto& row : EntityList()) total += row->Price();
    return total;
}

}  // namespace Tarvik
