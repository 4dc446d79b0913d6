#include "tests/support/world/TransferHandlers.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/api/ResultCodeType.h"
#include "game/data/user/UserReplyTables.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/world/WorldRows.h"

namespace tarvik_test {

namespace {

using namespace world_rows;
using Code = Tarvik::ResultCodeType;

// Wrong passwords for a code (or unknown codes from one caller) before the code (or the
// caller) is locked, and for how long, on the server's clock.
constexpr int kGuessLimit = 5;
constexpr double kLockSeconds = 10 * 60;

// The whole account as ExecuteMigration brings it: every table the client keeps but the code.
const std::vector<std::string>& AccountTables() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all = Tarvik::UserReplyKeyRegistry::Keys();
        std::erase(all, "userMigrate");
        return all;
    }();
    return keys;
}

const engine::JsonValue* RequiredText(const engine::JsonDict& data, const char* key) {
    const engine::JsonValue* value = data.Find(key);
    if (!value || !value->IsString() || value->AsString().empty()) return nullptr;
    return value;
}

// Failed guesses of codes that name no account, by caller; the server's memory.
struct UnknownCodeGuesses {
    std::mutex mutex;
    std::map<std::string, std::pair<int, Vornex::DateTime>> byCaller;  // count, locked until
};

bool LockedUntil(const engine::JsonDict& holder, const Vornex::DateTime& now) {
    auto until = Date(holder, "lockedUntil");
    return until && now < *until;
}

// One more failure of the holder (a code's "migration"); the limit locks it.
void CountFailure(engine::JsonDict& holder, const Vornex::DateTime& now) {
    std::int64_t failures = Int(holder, "failures") + 1;
    if (failures >= kGuessLimit) {
        holder.Set("lockedUntil", FakeGameServer::ClockText(now.AddSeconds(kLockSeconds)));
        failures = 0;
    }
    holder.Set("failures", failures);
}

std::string CustomerId(const engine::JsonDict& row) {
    const engine::JsonValue* id = row.Find("customerId");
    return id ? id->TextForm().value_or("") : std::string();
}

struct TransferCheck {
    Code code = Code::Dummy;
    std::string uuid;
};

// The account a transfer code and password name, or the code that refuses them. Every
// refusal but a missing value counts against the limit.
TransferCheck CheckTransfer(const FakeGameServer::Call& call, FakeGameServer::AccountBook& book,
                            UnknownCodeGuesses& unknown) {
    const engine::JsonDict data = call.Data();
    const engine::JsonValue* code = RequiredText(data, "MigrationCode");
    const engine::JsonValue* password = RequiredText(data, "Password");
    if (!code || !password) return {Code::RequestParameterIsNull, {}};
    // The caller by its session (devices without one share a count).
    std::string caller;
    if (const engine::JsonDictPtr& envelope = call.envelope.AsDict())
        if (auto* session = envelope->Find("SessionId"); session && session->IsString())
            caller = session->AsString();
    {
        std::lock_guard lock(unknown.mutex);
        auto it = unknown.byCaller.find(caller);
        if (it != unknown.byCaller.end() && call.time < it->second.second)
            return {Code::AccountLock, {}};
    }
    for (auto& [uuid, world] : book.accounts) {
        if (world.Contains("migratedTo")) continue;
        auto* migration = world.Find("migration");
        if (!migration || !migration->IsDict()) continue;
        engine::JsonDict& m = *migration->AsDict();
        if (Text(m, "migrateCode") != code->AsString()) continue;
        if (LockedUntil(m, call.time)) return {Code::AccountLock, {}};
        if (Text(m, "password") != password->AsString()) {
            CountFailure(m, call.time);
            return {Code::InvalidArgument, {}};
        }
        auto expiry = Vornex::DateTime::TryParse(Text(m, "expireDate"));
        if (!expiry || *expiry < call.time) return {Code::Expired, {}};
        m.Set("failures", 0);
        std::lock_guard lock(unknown.mutex);
        unknown.byCaller.erase(caller);  // a right answer: the caller was not guessing
        return {Code::Dummy, uuid};
    }
    std::lock_guard lock(unknown.mutex);
    auto& [count, until] = unknown.byCaller[caller];
    if (++count >= kGuessLimit) {
        until = call.time.AddSeconds(kLockSeconds);
        count = 0;
    }
    return {Code::InvalidArgument, {}};
}

// The relay to the support desk: a ticket in the desk's form from the session's own account.
Reply SendSupportTicket(const FakeGameServer::Call& call, engine::JsonDict& world) {
    const engine::JsonDict data = call.Data();
    const engine::JsonValue* body = RequiredText(data, "Ticket");
    if (!body) return Fail(Code::RequestParameterIsNull);
    engine::JsonValue ticket;
    try {
        ticket = engine::Json::Parse(body->AsString());
    } catch (const std::exception&) {
        return Fail(Code::ParseFailed);
    }
    const engine::JsonDictPtr& top = ticket.AsDict();
    const engine::JsonValue* request = top ? top->Find("request") : nullptr;
    if (!request || !request->IsDict()) return Fail(Code::InvalidArgument);
    const engine::JsonDict& r = *request->AsDict();
    const engine::JsonValue* fields = r.Find("custom_fields");
    const engine::JsonValue* comment = r.Find("comment");
    const engine::JsonValue* requester = r.Find("requester");
    if (!fields || !fields->IsList() || fields->AsList()->size() != 8 || !comment ||
        !comment->IsDict() || Text(*comment->AsDict(), "body").empty() || !requester ||
        !requester->IsDict() || Text(*requester->AsDict(), "email").empty() ||
        Text(r, "subject").rfind("【vessamire】", 0) != 0)
        return Fail(Code::InvalidArgument);
    // The sender is the session's account: a ticket naming another user is refused.
    std::string userId;
    for (const engine::JsonValue& field : *fields->AsList())
        if (field.IsDict() && Int(*field.AsDict(), "id") == 66450628)
            userId = Text(*field.AsDict(), "value");
    const engine::JsonDict* account = AccountRow(world);
    const std::string own = account ? std::to_string(Int(*account, "userId")) : "";
    if (!userId.empty() && userId != own) return Fail(Code::InvalidArgument);
    if (!world.Contains("supportTickets")) world.Set("supportTickets", engine::JsonList{});
    world.At("supportTickets").AsList()->push_back(engine::JsonValue(body->AsString()));
    return Ok(engine::JsonDict{});
}

}  // namespace

void RegisterTransferHandlers(FakeGameServer& server) {
    auto unknown = std::make_shared<UnknownCodeGuesses>();
    server.HandleAccounts("GetMigrationUserInfo", [unknown](const FakeGameServer::Call& call,
                                                            FakeGameServer::AccountBook& book) {
        TransferCheck check = CheckTransfer(call, book, *unknown);
        if (check.code != Code::Dummy) return Fail(check.code);
        engine::JsonDict* row = AccountRow(*book.Find(check.uuid));
        if (!row) return Fail(Code::UserNotFound);
        return Ok(engine::JsonDict{{"userId", Int(*row, "userId")},
                                   {"userName", Text(*row, "name")},
                                   {"rank", Int(*row, "rank")},
                                   {"customerId", CustomerId(*row)}});
    });
    server.HandleAccounts("ExecuteMigration", [unknown](const FakeGameServer::Call& call,
                                                        FakeGameServer::AccountBook& book) {
        TransferCheck check = CheckTransfer(call, book, *unknown);
        if (check.code != Code::Dummy) return Fail(check.code);
        // The account moves to the new device under a new uuid; the old one answers 8.
        engine::JsonDict moved = std::move(*book.Find(check.uuid));
        moved.Erase("migration");
        Tables(moved).Erase("userMigrate");
        engine::JsonDict result = Answer(moved, AccountTables());
        const std::string uuid = book.Add(std::move(moved));
        book.accounts[check.uuid] = engine::JsonDict{{"uuid", check.uuid}, {"migratedTo", uuid}};
        result.Set("uuid", uuid);
        return Ok(std::move(result));
    });
    server.Handle("SendSupportTicket", SendSupportTicket);
}

}  // namespace tarvik_test
