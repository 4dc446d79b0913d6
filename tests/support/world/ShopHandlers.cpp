/*
 * Plays the shop side of the server: payloads for store purchases, the monthly limit check, gem
 * packs, item offers and stamina recovery. Master rows give prices and limits, while the player's
 * rows and the shop book live in the world that is passed to each handler, so the handlers keep no
 * state of their own. Gems are ordinary userItem rows, which is why buying packs, paying for
 * offers and recovering stamina all go through ItemRow and AddQuantity. BuyGem writes the month's
 * spending that CheckAvailableGemShop later reads.
 */
#include "tests/support/world/ShopHandlers.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/json/Json.h"
#include "framework/ext/DateTime.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/world/WorldRows.h"

namespace tarvik_test {

namespace {

using namespace world_rows;

// These are the result codes the handlers pass to Fail; the constants from kFreeGem on are item
// ids and a price.
constexpr int kInvalidArgument = 4;
constexpr int kGemNotEnough = 22;
constexpr int kItemNotEnough = 30;
constexpr int kOutOfSalesTerm = 43;
constexpr int kNotOpenRankupShop = 44;
constexpr int kPaymentAlreadyReceived = 50;
constexpr int kPaymentFailed = 51;
constexpr int kCanNotRecoverAnyMore = 42;
constexpr std::int64_t kFreeGem = 90101;
constexpr std::int64_t kPaidGem = 90102;
constexpr std::int64_t kStaminaItem = 30101;
constexpr std::int64_t kStaminaGemPrice = 100;

engine::JsonDict& Account(engine::JsonDict& world) {
    auto& rows = Rows(world, "userBasicInfo");
    // A world without an account gets a bare row, so the handlers can go on without a null check.
    // The row holds nothing but its id until a handler sets more.
    if (rows.empty()) rows.emplace_back(engine::JsonDict{{"id", 1}});
    return *rows[0].AsDict();
}

// The server's own book of a world (credited receipts, spending per month).
engine::JsonDict& Book(engine::JsonDict& world) {
    // The book is made whole on first use, which is why callers follow Find("spent") and
    // Find("creditedOrders") without checking for null. A new member needs a default here too. It
    // sits outside the tables named in the replies, so the client is not sent it.
    if (auto* b = world.Find("shopBook"); !b || !b->IsDict())
        world.Set("shopBook", engine::JsonDict{{"creditedOrders", engine::JsonList{}},
                                               {"spent", engine::JsonDict{}},
                                               {"payloads", std::int64_t{0}}});
    return *world.Find("shopBook")->AsDict();
}

// Values are compared as written JSON, so the type counts: the number 5 does not match the string
// "5". Rows without the column are passed over, the first match wins, and the result is a copy, so
// changing it leaves the master rows alone.
std::optional<engine::JsonDict> MasterRow(const std::string& table, const char* column,
                                          const engine::JsonValue& value) {
    for (auto& row : MasterRows(table))
        if (row.IsDict())
            if (auto* v = row.AsDict()->Find(column);
                v && engine::Json::Write(*v) == engine::Json::Write(value))
                return *row.AsDict();
    return std::nullopt;
}

// The player's row of an item, made with quantity 0 when absent.
engine::JsonDict& ItemRow(engine::JsonDict& world, std::int64_t itemId) {
    auto& items = Rows(world, "userItem");
    for (auto& r : items)
        if (r.IsDict() && Int(*r.AsDict(), "itemId") == itemId) return *r.AsDict();
    items.emplace_back(engine::JsonDict{{"id", NextId(items)},
                                        {"userId", Int(Account(world), "userId")},
                                        {"itemId", itemId},
                                        {"quantity", std::int64_t{0}},
                                        {"enable", true}});
    return *items.back().AsDict();
}

// A negative delta takes items away. Nothing here stops the quantity at 0, so a caller must check
// the holding first, as SpendGems and RecoverStamina do.
void AddQuantity(engine::JsonDict& world, std::int64_t itemId, std::int64_t delta) {
    auto& row = ItemRow(world, itemId);
    row.Set("quantity", Int(row, "quantity") + delta);
}

// Takes the price from free gems first and from paid gems for the rest; paid-only offers take
// paid gems only. False (nothing taken) when the gems do not cover it.
bool SpendGems(engine::JsonDict& world, std::int64_t price, bool paidOnly) {
    const std::int64_t paid = Int(ItemRow(world, kPaidGem), "quantity");
    const std::int64_t free = paidOnly ? 0 : Int(ItemRow(world, kFreeGem), "quantity");
    // The total is checked before either row changes. With a price of 100, 30 free and 80 paid
    // gems, 30 free and 70 paid are taken and 10 paid remain. For a paid-only offer the free gems
    // count as 0, so the same holding is refused.
    if (paid + free < price) return false;
    const std::int64_t fromFree = std::min(free, price);
    AddQuantity(world, kFreeGem, -fromFree);
    AddQuantity(world, kPaidGem, -(price - fromFree));
    return true;
}

// How much an age group may spend in a month; none for 20 and over.
std::optional<std::int64_t> MonthlyLimit(std::int64_t ageGroup) {
    if (ageGroup == 1) return 5000;
    if (ageGroup == 2) return 30000;
    return std::nullopt;
}

// The month is not padded: year 2024 and month 3 give "2024/3". Reading and writing the spending
// must both use this key, or the sums would not meet.
std::string MonthKey(const Vornex::DateTime& time) {
    return std::to_string(time.Year()) + "/" + std::to_string(time.Month());
}

std::int64_t SpentThisMonth(engine::JsonDict& world, const Vornex::DateTime& time) {
    // A month without purchases has no entry and has to read as 0, so a new month starts afresh
    // without any reset.
    return Int(*Book(world).Find("spent")->AsDict(), MonthKey(time).c_str());
}

// A missing or unreadable date at either end means not on sale. The start moment itself belongs to
// the sale; endInclusive decides whether the end moment does too.
bool OnSale(const engine::JsonDict& row, const Vornex::DateTime& now, bool endInclusive) {
    auto start = Vornex::DateTime::TryParse(Text(row, "startDate"));
    auto end = Vornex::DateTime::TryParse(Text(row, "endDate"));
    if (!start || !end) return false;
    return *start <= now && (endInclusive ? now <= *end : now < *end);
}

Reply DeveloperPayload(const Call& call, engine::JsonDict& world) {
    if (Text(call.Data(), "ProductId").empty()) return Fail(kInvalidArgument);
    auto& book = Book(world);
    // The counter is kept in the world's book, so payloads are numbered per world from payload-1.
    // A request refused for lack of a product does not use up a number.
    const std::int64_t n = Int(book, "payloads") + 1;
    book.Set("payloads", n);
    return Ok({{"payload", "payload-" + std::to_string(n)}});
}

Reply CheckAvailableGemShop(const Call& call, engine::JsonDict& world) {
    auto pack = MasterRow("GemShop", "id", engine::JsonValue(Int(call.Data(), "GemShopId")));
    if (!pack) return Fail(kInvalidArgument);
    auto limit = MonthlyLimit(Int(Account(world), "ageGroup"));
    // Reaching the limit exactly is allowed: for age group 1, with 4000 spent, a pack of 1000 is
    // available and one of 1001 is not. This handler only answers the question and records no
    // spending.
    const bool available =
        !limit || SpentThisMonth(world, call.time) + Int(*pack, "price") <= *limit;
    return Ok({{"isAvailable", available}});
}

// The store's purchase data of a receipt; none when it is not a receipt at all.
std::optional<engine::JsonDict> PurchaseData(const std::string& purchaceInfo) {
    // Text that does not parse and JSON that is not an object end the same way, as nullopt, so
    // BuyGem can answer with a failed payment and no exception leaves the handler.
    try {
        auto parsed = engine::Json::Parse(purchaceInfo);
        if (parsed.IsDict()) return *parsed.AsDict();
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// Credits a store purchase once per order: the pack is found from the purchased product, so a
// pack no longer on sale (or unknown to the client) is still credited.
Reply BuyGem(const Call& call, engine::JsonDict& world) {
    const engine::JsonDict data = call.Data();
    auto purchase = PurchaseData(Text(data, "PurchaceInfo"));
    if (Text(data, "Reciept").empty() || Text(data, "Signature").empty() || !purchase)
        return Fail(kPaymentFailed);
    const std::string orderId = Text(*purchase, "orderId");
    const std::string productId = Text(*purchase, "productId");
    // The product inside the purchase data must be the one the request names, since the pack is
    // looked up by it.
    if (orderId.empty() || productId != Text(data, "ProductId")) return Fail(kPaymentFailed);
    auto pack = MasterRow("GemShop", "productId", engine::JsonValue(productId));
    if (!pack) return Fail(kPaymentFailed);
    auto& book = Book(world);
    auto& credited = *book.Find("creditedOrders")->AsList();
    // An order already in the list is refused before any gems are added, so sending the same
    // receipt again changes nothing. The pack was looked up first, so a purchase of an unknown
    // product does not use up its order id.
    for (auto& o : credited)
        if (o.IsString() && o.AsString() == orderId) return Fail(kPaymentAlreadyReceived);
    credited.emplace_back(orderId);

    AddQuantity(world, kPaidGem, Int(*pack, "paidGemQuantity"));
    AddQuantity(world, kFreeGem, Int(*pack, "freeGemQuantity"));
    auto& bought = Rows(world, "userGemShop");
    auto row = std::find_if(bought.begin(), bought.end(), [&](const engine::JsonValue& r) {
        return r.IsDict() && Int(*r.AsDict(), "gemShopId") == Int(*pack, "id");
    });
    // There is one row per pack: the first purchase creates it with a count of 1, later ones raise
    // the count.
    if (row == bought.end()) {
        bought.emplace_back(engine::JsonDict{{"id", NextId(bought)},
                                             {"userId", Int(Account(world), "userId")},
                                             {"gemShopId", Int(*pack, "id")},
                                             {"purchaseQuantity", std::int64_t{1}},
                                             {"enable", true}});
    } else {
        row->AsDict()->Set("purchaseQuantity", Int(*row->AsDict(), "purchaseQuantity") + 1);
    }
    // The price goes to the month of the server's clock at the time of this call, not to a date
    // from the receipt.
    auto& spent = *book.Find("spent")->AsDict();
    const std::string month = MonthKey(call.time);
    spent.Set(month, Int(spent, month.c_str()) + Int(*pack, "price"));
    return Ok(Answer(world, {"userBasicInfo", "userGemShop", "userItem", "userPresentBox"}));
}

// Selling dates, rank and purchase limit are checked before SpendGems, because that call takes the
// gems when it succeeds. A refusal on any of them therefore costs the player nothing.
Reply BuyItem(const Call& call, engine::JsonDict& world) {
    const std::int64_t offerId = Int(call.Data(), "ItemShopId");
    auto offer = MasterRow("ItemShop", "id", engine::JsonValue(offerId));
    if (!offer) return Fail(kInvalidArgument);
    if (!OnSale(*offer, call.time, true)) return Fail(kOutOfSalesTerm);
    auto& account = Account(world);
    // The rank matters for category 3 alone, and a rank equal to the required one is enough.
    if (Int(*offer, "categoryId") == 3 && Int(account, "rank") < Int(*offer, "requiredUserRank"))
        return Fail(kNotOpenRankupShop);
    auto& bought = Rows(world, "userItemShop");
    auto row = std::find_if(bought.begin(), bought.end(), [&](const engine::JsonValue& r) {
        return r.IsDict() && Int(*r.AsDict(), "itemShopId") == offerId;
    });
    const std::int64_t limit = Int(*offer, "purchaseQuantityLimitCount");
    const std::int64_t already = row == bought.end() ? 0 : Int(*row->AsDict(), "purchaseQuantity");
    // A limit below 1 means no limit. With a limit of 3, a player who has bought 2 may buy once
    // more and is then refused; nothing in these handlers sets the count back.
    if (limit >= 1 && already >= limit) return Fail(kInvalidArgument);
    // An offer whose isPaid is absent or not a boolean may be paid with free gems too.
    const auto* paid = offer->Find("isPaid");
    if (!SpendGems(world, Int(*offer, "price"), paid && paid->IsBool() && paid->AsBool()))
        return Fail(kGemNotEnough);
    if (row == bought.end()) {
        bought.emplace_back(engine::JsonDict{{"id", NextId(bought)},
                                             {"userId", Int(account, "userId")},
                                             {"itemShopId", offerId},
                                             {"categoryId", Int(*offer, "categoryId")},
                                             {"purchaseQuantity", std::int64_t{1}},
                                             {"enable", true}});
    } else {
        row->AsDict()->Set("purchaseQuantity", already + 1);
    }
    // A bought item goes to the present box.
    auto& presents = Rows(world, "userPresentBox");
    presents.emplace_back(engine::JsonDict{{"id", NextId(presents)},
                                           {"userId", Int(account, "userId")},
                                           {"relationId", std::int64_t{1}},
                                           {"relationMasterId", offerId},
                                           {"quantity", std::int64_t{1}},
                                           {"typeId", std::int64_t{1}},
                                           {"message", Text(*offer, "name")},
                                           {"isReceived", false},
                                           {"enable", true}});
    // The purchase itself waits in the present box; userItem is sent because the gems that paid
    // for it are rows there.
    return Ok(Answer(world, {"userItem", "userBasicInfo", "userItemShop", "userPresentBox"}));
}

// One full bar on top of the stamina now, paid with one stamina item or 100 gems.
Reply RecoverStamina(const Call& call, engine::JsonDict& world) {
    const std::int64_t type = Int(call.Data(), "RecoverType");
    auto& account = Account(world);
    if (type == 1) {
        auto& item = ItemRow(world, kStaminaItem);
        if (Int(item, "quantity") < 1) return Fail(kItemNotEnough);
        AddQuantity(world, kStaminaItem, -1);
    } else if (type == 2) {
        if (!SpendGems(world, kStaminaGemPrice, false)) return Fail(kGemNotEnough);
    } else {
        return Fail(kInvalidArgument);
    }
    const std::int64_t max = Int(account, "maxStamina");
    if (max <= 0) return Fail(kCanNotRecoverAnyMore);
    // The bar is added to what is left and not capped: stamina 50 with a maximum of 120 becomes
    // 170.
    account.Set("stamina", Int(account, "stamina") + max);
    account.Set("lastRecoveredTime", FakeGameServer::ClockText(call.time));
    return Ok(Answer(world, {"userBasicInfo", "userItem"}));
}

}  // namespace

void RegisterShopHandlers(FakeGameServer& server) {
    server.Handle("DeveloperPayload", DeveloperPayload);
    server.Handle("CheckAvailableGemShop", CheckAvailableGemShop);
    server.Handle("BuyGem", BuyGem);
    server.Handle("BuyItem", BuyItem);
    server.Handle("RecoverStamina", RecoverStamina);
}

}  // namespace tarvik_test
