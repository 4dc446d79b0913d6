/*
 * Answers two calls of the fake server, DrawGacha and ExchangeCharacter, from master files read
 * anew on each call and the calling account's world. A draw runs through one Draw object: Run
 * checks the gacha, its window, the count and the step, then Pay charges the account, then Lottery
 * picks the characters, and last the world's tables and the reply are filled. The order matters,
 * because each refusal returns before the first charge or new row, and what follows the charge
 * cannot refuse. An exchange keeps the same order but sends its character to the present box
 * instead of the storage.
 */
#include "tests/support/world/GachaHandlers.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "framework/ext/DateTime.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/world/WorldRows.h"

namespace tarvik_test {

namespace {

using namespace world_rows;

using Reply = FakeGameServer::Reply;
using Call = FakeGameServer::Call;

// Item ids as they stand in userItem's itemId. Pay looks tickets and gems up in the same table, so
// a test funds an account by giving it rows with these ids.
constexpr std::int64_t kTicketUnit = 30201;
constexpr std::int64_t kTicketTenUnit = 30202;
constexpr std::int64_t kTicketFamiliar = 30203;
constexpr std::int64_t kFreeGem = 90101;
constexpr std::int64_t kPaidGem = 90102;
// Values of a gacha row's type that change how a draw is counted or charged. Any other value is a
// plain draw at requiredGem, of one or ten.
constexpr int kTypeExtra = 1;
constexpr int kTypeStepup = 4;

std::string DefaultMastersFolder() {
    return (std::filesystem::path(TARVIK_FAKE_WORLD).parent_path() / "masters").string();
}

// The rows of one master file; none when it is missing or unreadable.
engine::JsonList MasterRows(const std::string& folder, const char* table) {
    std::ifstream in(std::filesystem::path(folder) / (std::string(table) + ".json"));
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    try {
        engine::JsonValue value = engine::Json::Parse(text.str());
        if (value.IsList()) return *engine::Json::Parse(text.str()).AsList();
    } catch (const std::exception&) {
    }
    // Reached by text that does not parse and by JSON whose top level is no list. An empty Gacha
    // table makes Run answer kGachaNotOpen, so a bad folder shows up as a refusal and not as an
    // exception.
    return {};
}

// The first row whose key equals the value, or null. The pointer is borrowed from the list, so a
// list returned by MasterRows has to be kept in a local for as long as the row is used.
engine::JsonDict* Find(engine::JsonList& rows, const char* key, std::int64_t value) {
    for (auto& r : rows)
        if (Int(*r.AsDict(), key) == value) return r.AsDict().get();
    return nullptr;
}

// A view of one account's items over the live world: Take changes the world's own rows, and the
// next Held sees the change.
struct Account {
    engine::JsonDict& world;
    std::int64_t userId;

    std::int64_t Held(std::int64_t itemId) {
        auto* row = Find(Rows(world, "userItem"), "itemId", itemId);
        return row ? Int(*row, "quantity") : 0;
    }
    // Does not check the balance: callers compare with Held first, or the quantity would go below
    // zero. A zero quantity is ignored, which lets Pay call it for both kinds of gems even when
    // one share is nothing.
    void Take(std::int64_t itemId, std::int64_t quantity) {
        if (quantity <= 0) return;
        auto* row = Find(Rows(world, "userItem"), "itemId", itemId);
        if (row) row->Set("quantity", Int(*row, "quantity") - quantity);
    }
};

// A weighted pick among rows; -1 when no row has weight.
int Pick(std::mt19937_64& random, const std::vector<const engine::JsonDict*>& rows) {
    // Negative weights count as zero both here and in the loop below. The two must agree, or the
    // roll could run past the last row.
    std::int64_t total = 0;
    for (auto* r : rows) total += std::max<std::int64_t>(0, Int(*r, "weight"));
    if (total <= 0) return -1;
    // Both ends are included, hence total - 1. With weights 70, 25 and 5 the roll is 0 to 99; a
    // roll of 72 leaves 2 after the first row and -23 after the second, so index 1 is picked. The
    // standard does not fix how this distribution maps the generator's numbers, so the same seed
    // may pick other rows with another standard library.
    std::uniform_int_distribution<std::int64_t> dist(0, total - 1);
    std::int64_t roll = dist(random);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        roll -= std::max<std::int64_t>(0, Int(*rows[i], "weight"));
        if (roll < 0) return static_cast<int>(i);
    }
    return -1;
}

// One DrawGacha call. It holds references to the call and the world, so it must not outlive the
// handler that makes it, and Run is meant to be called once per object, since each run charges and
// draws again.
class Draw {
public:
    Draw(std::string folder, const Call& call, engine::JsonDict& world)
        : folder_(std::move(folder)), call_(call), world_(world) {}

    Reply Run() {
        const std::int64_t gachaId = Int(call_.Data(), "GachaId");
        const std::int64_t count = Int(call_.Data(), "LotteryCount");
        // Kept in a local because gacha points into it until the end of Run.
        engine::JsonList gachas = MasterRows(folder_, "Gacha");
        const engine::JsonDict* gacha = nullptr;
        for (auto& g : gachas)
            if (Int(*g.AsDict(), "id") == gachaId) gacha = g.AsDict().get();
        if (!gacha) return Fail(kGachaNotOpen);
        // The window by the server's clock: before it the gacha is not open, after it ended.
        auto start = Vornex::DateTime::TryParse(Text(*gacha, "startDate"));
        auto end = Vornex::DateTime::TryParse(Text(*gacha, "endDate"));
        // The start is inclusive and the end exclusive: a call at exactly endDate is already too
        // late. A date that does not parse leaves its side of the window open.
        if (start && call_.time < *start) return Fail(kGachaNotOpen);
        if (end && !(call_.time < *end)) return Fail(kGachaClosed);
        const int type = static_cast<int>(Int(*gacha, "type"));
        // The extra type takes any count from 1 to 10, the others just a single or a ten-draw.
        // Lottery and the bonus below both test for exactly 10.
        if (type == kTypeExtra ? (count < 1 || count > 10) : (count != 1 && count != 10))
            return Fail(kGachaInvalidArgument);

        auto& basic = Rows(world_, "userBasicInfo");
        Account account{world_, basic.empty() ? 0 : Int(*basic[0].AsDict(), "userId")};
        auto& gachaRecords = Rows(world_, "userGacha");
        engine::JsonDict* record = Find(gachaRecords, "gachaId", gachaId);
        // A userGacha row exists once a draw of this gacha has succeeded, so its presence is what
        // marks a one-time gacha as used.
        if (Bool(*gacha, "isOnce") && record) return Fail(kGachaNotOpen);

        // Below zero means that no step price applies; Pay reads it the same way. Zero is a real
        // price, that of a free step.
        std::int64_t stepPrice = -1;
        std::int64_t step = 0;
        if (type == kTypeStepup) {
            auto* progress = Find(Rows(world_, "userStepupGacha"), "gachaId", gachaId);
            // The step about to be drawn, one past the last one finished: with no progress row it
            // is 1, with a count of 3 it is 4. It is stored only after the payment, so a refused
            // draw can be tried again at the same step.
            step = (progress ? Int(*progress, "count") : 0) + 1;
            for (auto& s : MasterRows(folder_, "GachaStepup"))
                if (Int(*s.AsDict(), "gachaId") == gachaId &&
                    Int(*s.AsDict(), "stepUpCount") == step)
                    stepPrice = Int(*s.AsDict(), "price");
            if (stepPrice < 0) return Fail(kGachaNotOpen);  // every step drawn
        }
        // The last point where the draw can refuse. Pay must stay after the checks above, or a
        // refused call would cost gems, and before Lottery, or a refused call would move the
        // account's seed.
        if (int refused = Pay(account, *gacha, type, count, stepPrice)) return Fail(refused);

        engine::JsonList drawn = Lottery(*gacha, count);
        engine::JsonList added;
        auto& storage = Rows(world_, "userStorage");
        // Asked once and counted up by hand, so a ten-draw starting at 8 gets the ids 8 to 17.
        std::int64_t nextStorageId = NextId(storage);
        for (auto& id : drawn) {
            engine::JsonDict row{{"id", nextStorageId++},
                                 {"userId", account.userId},
                                 {"characterId", id.AsInteger()},
                                 {"enable", true}};
            storage.emplace_back(row);
            added.emplace_back(std::move(row));
        }
        // Added on the first draw only; later draws of the same gacha leave the row as it is.
        if (!record) {
            engine::JsonDict row{{"id", NextId(gachaRecords)},
                                 {"userId", account.userId},
                                 {"gachaId", gachaId},
                                 {"isDraw", true},
                                 {"enable", true}};
            gachaRecords.emplace_back(std::move(row));
        }
        engine::JsonList changedSteps;
        if (type == kTypeStepup) {
            auto& progress = Rows(world_, "userStepupGacha");
            engine::JsonDict* row = Find(progress, "gachaId", gachaId);
            if (!row) {
                progress.emplace_back(engine::JsonDict{{"id", NextId(progress)},
                                                       {"userId", account.userId},
                                                       {"gachaId", gachaId},
                                                       {"count", 0},
                                                       {"enable", true}});
                row = progress.back().AsDict().get();
            }
            // Overwrites the 0 of a row just made, so the first step leaves a count of 1.
            row->Set("count", step);
            // Written out and parsed back so that the reply holds a row of its own, which later
            // changes to the world cannot reach.
            changedSteps.emplace_back(engine::Json::Parse(engine::Json::Write(*row)));
        }
        engine::JsonList presents;
        // The bonus belongs to a call of exactly ten draws, whatever the type, and a gacha without
        // a positive bonusItemId gives none.
        if (count == 10 && Int(*gacha, "bonusItemId") > 0) {
            auto& box = Rows(world_, "userPresentBox");
            engine::JsonDict present{{"id", NextId(box)},
                                     {"userId", account.userId},
                                     {"relationId", 1},
                                     {"relationMasterId", Int(*gacha, "bonusItemId")},
                                     {"quantity", Int(*gacha, "bonusItemQuantity")},
                                     {"message", "ガチャのおまけ"},
                                     {"isReceived", false},
                                     {"enable", true}};
            box.emplace_back(present);
            presents.emplace_back(std::move(present));
        }

        engine::JsonDict result;
        // Account, items and gacha records are answered as whole tables, while storage, steps and
        // presents carry only the rows this draw added or changed. The last two are left out when
        // there are none.
        result.Set("userBasicInfo", Copy(Rows(world_, "userBasicInfo")));
        result.Set("userItem", Copy(Rows(world_, "userItem")));
        result.Set("userStorage", engine::JsonValue(std::move(added)));
        result.Set("userGacha", Copy(gachaRecords));
        if (!changedSteps.empty())
            result.Set("userStepupGacha", engine::JsonValue(std::move(changedSteps)));
        if (!presents.empty()) result.Set("userPresentBox", engine::JsonValue(std::move(presents)));
        // The ids stay in the order drawn, matching the new storage rows one for one. The list is
        // moved away here, so nothing after this line may read it.
        result.Set("masterCharacterId", engine::JsonValue(std::move(drawn)));
        Reply reply;
        reply.result = std::move(result);
        return reply;
    }

private:
    // Hides the Copy of world_rows inside this class and takes a bare list. ExchangeCharacter,
    // outside the class, has to wrap its rows in a JsonValue.
    static engine::JsonValue Copy(const engine::JsonList& rows) {
        return engine::Json::Parse(engine::Json::Write(engine::JsonValue(rows)));
    }

    // The charge; 0 when paid, else the refusing code. Nothing is taken on a refusal.
    int Pay(Account& account, const engine::JsonDict& gacha, int type, std::int64_t count,
            std::int64_t stepPrice) {
        // Paid in tickets alone, one for each draw: seven draws take seven. Gems are never a
        // substitute for this type.
        if (type == kTypeExtra) {
            if (account.Held(kTicketFamiliar) < count) return kGachaGemOrItemShort;
            account.Take(kTicketFamiliar, count);
            return 0;
        }
        const bool freeGem = Bool(gacha, "isFreeGem");
        // One ticket covers the whole call, either a single draw or a ten-draw. It is used before
        // any gems, but only where isFreeGem is set, and that holds for a step-up draw too.
        const std::int64_t ticket = count == 1 ? kTicketUnit : kTicketTenUnit;
        if (freeGem && account.Held(ticket) > 0) {
            account.Take(ticket, 1);
            return 0;
        }
        // A step is charged at its own price; the other draws at the gacha's price a draw.
        const std::int64_t price = stepPrice >= 0 ? stepPrice : Int(gacha, "requiredGem") * count;
        const std::int64_t paid = account.Held(kPaidGem);
        // Without isFreeGem the free gems count as zero, so the price must be met from paid gems
        // alone.
        const std::int64_t free = freeGem ? account.Held(kFreeGem) : 0;
        if (paid + free < price) return kGachaGemOrItemShort;
        // Free gems go first and paid gems fill the rest. At a price of 2500 with 1000 free and
        // 2000 paid, 1000 free and 1500 paid are taken.
        const std::int64_t fromFree = std::min(free, price);
        account.Take(kFreeGem, fromFree);
        account.Take(kPaidGem, price - fromFree);
        return 0;
    }

    // The drawn character ids: a rarity by the gacha's rates, then a character of it by weight;
    // a ten-draw's last draw by the ten-draw rates when the gacha has them.
    engine::JsonList Lottery(const engine::JsonDict& gacha, std::int64_t count) {
        engine::JsonList rarities = MasterRows(folder_, "GachaRarityGroup");
        engine::JsonList rewards = MasterRows(folder_, "GachaRewardGroup");
        // The pool points into rewards, and the rates below into rarities, so both lists must live
        // until the last pick.
        std::vector<const engine::JsonDict*> pool;
        for (auto& r : rewards)
            if (Int(*r.AsDict(), "groupId") == Int(gacha, "gachaRewardGroupId"))
                pool.push_back(r.AsDict().get());
        // One generator serves the whole call. Seeding it inside the loop would move the kept seed
        // several times for a single ten-draw.
        std::mt19937_64 random(NextSeed());
        engine::JsonList drawn;
        for (std::int64_t i = 0; i < count; ++i) {
            std::int64_t group = Int(gacha, "gachaRarityGroupId");
            if (count == 10 && i == count - 1 && Int(gacha, "tenConsecutiveRarityGroupId") > 0)
                group = Int(gacha, "tenConsecutiveRarityGroupId");
            std::vector<const engine::JsonDict*> rates;
            for (auto& r : rarities)
                if (Int(*r.AsDict(), "gachaRarityGroupId") == group)
                    rates.push_back(r.AsDict().get());
            // Starts as the whole pool and is narrowed only when a rarity was picked and the pool
            // has characters of it. Missing rates or a rarity without characters therefore still
            // give a draw.
            std::vector<const engine::JsonDict*> candidates = pool;
            if (int rate = Pick(random, rates); rate >= 0) {
                const std::int64_t rarity = Int(*rates[static_cast<std::size_t>(rate)], "rarity");
                std::vector<const engine::JsonDict*> ofRarity;
                for (auto* c : pool)
                    if (Int(*c, "rarity") == rarity) ofRarity.push_back(c);
                if (!ofRarity.empty()) candidates = std::move(ofRarity);
            }
            // With no weight among the candidates a fixed character id is used, so the result has
            // count entries even when the reward group is empty.
            int chosen = Pick(random, candidates);
            drawn.emplace_back(
                chosen >= 0 ? Int(*candidates[static_cast<std::size_t>(chosen)], "characterId")
                            : std::int64_t{1001});
        }
        return drawn;
    }

    // The account's own random stream: a seed kept in its world, moved on by every draw.
    std::uint64_t NextSeed() {
        // A world without an integer gachaSeed starts from a fixed number, so fresh worlds repeat
        // the same draws, and a test can choose its draw by setting the key. Only paid draws get
        // this far, so refusals do not shift the sequence.
        auto* kept = world_.Find("gachaSeed");
        std::int64_t seed = kept && kept->IsInteger() ? kept->AsInteger() : 20240510;
        world_.Set("gachaSeed", seed + 1);
        return static_cast<std::uint64_t>(seed);
    }

    std::string folder_;
    const Call& call_;
    engine::JsonDict& world_;
};

// A character exchange ticket turned into the character of its exchange row: one ticket
// taken, the character sent to the present box.
Reply ExchangeCharacter(const std::string& folder, const Call& call, engine::JsonDict& world) {
    const std::int64_t rowId = Int(call.Data(), "ExchangeTicketId");
    engine::JsonList rows = MasterRows(folder, "ExchangeTicket");
    const engine::JsonDict* exchange = Find(rows, "id", rowId);
    if (!exchange) return Fail(Tarvik::ResultCodeType::InvalidArgument);
    // An account without a row is served with user id 0 rather than refused.
    auto* account = AccountRow(world);
    const std::int64_t userId = account ? Int(*account, "userId") : 0;
    Account held{world, userId};
    const std::int64_t ticket = Int(*exchange, "itemId");
    // Checked before anything changes, since Take itself would not stop at zero.
    if (held.Held(ticket) < 1) return Fail(Tarvik::ResultCodeType::ItemNotEnough);
    held.Take(ticket, 1);
    auto& box = Rows(world, "userPresentBox");
    // The character does not enter userStorage here; that happens when ReceivePresent takes this
    // present from the box.
    engine::JsonDict present{
        {"id", NextId(box)},   {"userId", userId},
        {"relationId", 1},     {"relationMasterId", Int(*exchange, "characterId")},
        {"quantity", 1},       {"message", "キャラ交換チケットの交換"},
        {"isReceived", false}, {"enable", true}};
    box.emplace_back(present);
    engine::JsonDict result;
    result.Set("userItem", Copy(engine::JsonValue(Rows(world, "userItem"))));
    result.Set("userPresentBox", engine::JsonValue(engine::JsonList{std::move(present)}));
    return Ok(std::move(result));
}

}  // namespace

void RegisterGachaHandlers(FakeGameServer& server, std::string mastersFolder) {
    // An empty folder name, the default in the header, selects the one beside the fake world.
    if (mastersFolder.empty()) mastersFolder = DefaultMastersFolder();
    // The folder is captured by value because the handler runs after this function has returned.
    server.Handle("DrawGacha", [mastersFolder](const Call& call, engine::JsonDict& world) {
        return Draw(mastersFolder, call, world).Run();
    });
    server.Handle("ExchangeCharacter", [mastersFolder](const Call& call, engine::JsonDict& world) {
        return ExchangeCharacter(mastersFolder, call, world);
    });
}

}  // namespace tarvik_test
