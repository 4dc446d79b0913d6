/*
 * Plays the game's server over loopback HTTP for a client under test, keeping a JSON world for
 * each account. A POST below the API prefix runs through one routine that logs it, applies an
 * injected fault, finds the account by session, recognises a repeated call, and otherwise passes
 * it to a registered handler or a canned reply. One mutex guards the accounts, clock, sessions,
 * faults and stored replies, and handlers run while it is held. Each new reply takes a stamp from
 * a clock that then moves on, and retries are told from new calls by comparing those stamps. With
 * a state directory, this survives a restart.
 */
#include "tests/support/FakeGameServer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/json/Json.h"
#include "engine/platform/SafeFile.h"
#include "game/api/ResultCodeType.h"
#include "game/client/FeatureFolders.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"
#include "tests/support/world/AccountHandlers.h"
#include "tests/support/world/AlbumHandlers.h"
#include "tests/support/world/ArenaHandlers.h"
#include "tests/support/world/BattleHandlers.h"
#include "tests/support/world/CafeHandlers.h"
#include "tests/support/world/CafeResultHandlers.h"
#include "tests/support/world/GachaHandlers.h"
#include "tests/support/world/GameplayHandlers.h"
#include "tests/support/world/HomeHandlers.h"
#include "tests/support/world/ProfileHandlers.h"
#include "tests/support/world/QuestHandlers.h"
#include "tests/support/world/ShopHandlers.h"
#include "tests/support/world/TransferHandlers.h"
#include "tests/support/world/TutorialHandlers.h"
#include "tests/support/world/UnitGrowthHandlers.h"
#include "tests/support/world/UnitHandlers.h"

namespace tarvik_test {

namespace {

constexpr const char* kApiPrefix = "/api/";

// The round trip through text yields a tree that shares nothing with the original, so a later
// change to either one cannot show in the other.
engine::JsonValue DeepCopy(const engine::JsonValue& value) {
    return engine::Json::Parse(engine::Json::Write(value));
}

// Form decoding as a server does it: "+" is a space, "%XX" a byte; anything else malformed.
std::optional<std::string> PercentDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both digits must lie inside the text: in "ab%4" the sign is at index 2 and 2 + 2
            // reaches the size 4, so the text is refused.
            if (i + 2 >= text.size()) return std::nullopt;
            auto hex = [](char h) -> int {
                if (h >= '0' && h <= '9') return h - '0';
                if (h >= 'A' && h <= 'F') return h - 'A' + 10;
                if (h >= 'a' && h <= 'f') return h - 'a' + 10;
                return -1;
            };
            int hi = hex(text[i + 1]), lo = hex(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            // "%41" gives 4 * 16 + 1 = 65, the letter A. Values above 127 are kept as raw bytes,
            // so an encoded UTF-8 sequence comes out whole.
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// The envelope of a body "param=<encoded JSON>", or null when it does not decode.
engine::JsonValue DecodeEnvelope(const std::string& body, std::string& paramJson) {
    const std::string prefix = "param=";
    // A bare "&" would begin a second form field. One inside the JSON arrives as "%26" and passes
    // this test.
    if (body.rfind(prefix, 0) != 0 || body.find('&') != std::string::npos) return nullptr;
    auto text = PercentDecode(body.substr(prefix.size()));
    if (!text) return nullptr;
    engine::JsonValue envelope;
    try {
        envelope = engine::Json::Parse(*text);
    } catch (const std::exception&) {
        return nullptr;
    }
    const auto& dict = envelope.AsDict();
    if (!dict) return nullptr;
    // Serve reads SessionId and ServerTime later without checking that the keys exist, so they
    // must be present here, though either may be null. The three version numbers must be integers.
    for (const char* key : {"MajorVersion", "MinorVersion", "Revision"})
        if (auto* v = dict->Find(key); !v || !v->IsInteger()) return nullptr;
    for (const char* key : {"SessionId", "ServerTime"})
        if (auto* v = dict->Find(key); !v || !(v->IsString() || v->IsNull())) return nullptr;
    if (auto* v = dict->Find("Data"); !v || !v->IsDict()) return nullptr;
    // Set only after every check has passed, so a refused body leaves the caller's string as it
    // was.
    paramJson = *text;
    return envelope;
}

// Every failure, whether an unreadable file, bad JSON or a top level that is no object, is thrown
// as a runtime_error that names the path, so a wrong fixture stops the server's construction with
// a clear message.
engine::JsonDict ReadJsonFile(const std::string& path, const std::string& what) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("FakeGameServer: cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    engine::JsonValue value;
    try {
        value = engine::Json::Parse(text.str());
    } catch (const std::exception& e) {
        throw std::runtime_error("FakeGameServer: " + what + " " + path +
                                 " is no JSON: " + e.what());
    }
    if (!value.IsDict())
        throw std::runtime_error("FakeGameServer: " + what + " " + path + " is no object");
    return *value.AsDict();
}

// A value of another type counts as missing and gives the fallback, but an empty string that is
// present is returned as it is.
std::string TextOr(const engine::JsonDict& dict, std::string_view key, std::string fallback) {
    if (auto* v = dict.Find(key); v && v->IsString()) return v->AsString();
    return fallback;
}

}  // namespace

// Goes through a temporary request so that a logged call follows the same header lookup as a live
// one.
std::string FakeGameServer::Call::Header(const std::string& name) const {
    FakeHttpServer::Request request;
    request.headers = headers;
    return request.Header(name);
}

// A call whose body did not decode has a null envelope and gives an empty dictionary, so tests can
// look at any logged call.
engine::JsonDict FakeGameServer::Call::Data() const {
    if (const auto& dict = envelope.AsDict())
        if (auto* data = dict->Find("Data"); data && data->IsDict()) return *data->AsDict();
    return {};
}

std::string FakeGameServer::DefaultWorldFile() {
    return TARVIK_FAKE_WORLD;
}

// Looks up without inserting, unlike the map's own brackets, so a caller can tell an unknown
// account from an empty one.
engine::JsonDict* FakeGameServer::AccountBook::Find(const std::string& uuid) {
    auto it = accounts.find(uuid);
    return it == accounts.end() ? nullptr : &it->second;
}

// Counts up until the name is free. With the counter at 0 the first try is "fake-account-000001";
// if the fixture already has that account, the next is "fake-account-000002". The counter is part
// of the saved state, so numbering goes on after a restart.
std::string FakeGameServer::AccountBook::Add(engine::JsonDict world) {
    std::string uuid;
    do {
        char text[40];
        std::snprintf(text, sizeof text, "fake-account-%06d", ++accountsMade);
        uuid = text;
    } while (accounts.count(uuid));
    world.Set("uuid", uuid);
    accounts[uuid] = std::move(world);
    return uuid;
}

FakeGameServer::FakeGameServer(const std::string& worldFile)
    : FakeGameServer(Options{worldFile, {}}) {}

// The order matters: the fixture gives the starting values, a saved state then overrides them, the
// routes and handlers follow, and the listener starts last.
FakeGameServer::FakeGameServer(const Options& options) {
    engine::JsonDict world = ReadJsonFile(options.worldFile, "the world");
    clock_ = Vornex::DateTime(2024, 5, 10, 12);
    if (auto* time = world.Find("serverTime"); time && time->IsString())
        clock_ = Vornex::DateTime::Parse(time->AsString());
    // More accounts of the fixture (a second device's account, a transfer code issued).
    if (auto* others = world.Find("accounts"); others && others->IsList()) {
        // Entries that are not objects or carry no uuid are skipped, since there would be no key
        // to store them under.
        for (const engine::JsonValue& other : *others->AsList()) {
            if (!other.IsDict()) continue;
            const std::string uuid = TextOr(*other.AsDict(), "uuid", "");
            if (!uuid.empty()) book_.accounts[uuid] = *DeepCopy(other).AsDict();
        }
    }
    // What is left becomes the fixture account's own world, so the keys that belong to the whole
    // server are removed once they have been read.
    world.Erase("accounts");
    world.Erase("serverTime");
    book_.fixtureUuid = TextOr(world, "uuid", "device-uuid-0001");
    world.Set("uuid", book_.fixtureUuid);
    // Comes after the other accounts, so the main world wins if one of them has the same uuid.
    book_.accounts[book_.fixtureUuid] = std::move(world);
    // Without a directory stateFile_ stays empty, which is what makes SaveState do nothing.
    if (!options.stateDirectory.empty()) {
        stateFile_ = (std::filesystem::path(options.stateDirectory) / StateFileName()).string();
        if (std::filesystem::exists(stateFile_)) LoadState();
    }
    RegisterAccountHandlers(*this);
    // Every API some game folder has a client for; read from the folders' registrations, so
    // the server answers the same whether or not this process set up a client.
    Tarvik::FeatureRegistry registrations(Tarvik::FeatureRegistry::Mode::Record);
    Tarvik::RegisterAllFeatures(registrations);
    // An API routed here that gets no handler below is still answered: Dispatch falls back to the
    // canned replies in the account's world.
    for (const auto& client : registrations.ApiClients()) Route(client.apiName);
    RegisterGameplayHandlers(*this);
    RegisterGachaHandlers(*this);
    RegisterShopHandlers(*this);
    RegisterQuestHandlers(*this);
    RegisterTutorialHandlers(*this);
    RegisterBattleHandlers(*this);
    RegisterHomeHandlers(*this);
    RegisterUnitHandlers(*this);
    RegisterUnitGrowthHandlers(*this);
    RegisterProfileHandlers(*this);
    RegisterArenaHandlers(*this);
    RegisterAlbumHandlers(*this);
    RegisterTransferHandlers(*this);
    RegisterCafeHandlers(*this);
    RegisterCafeResultHandlers(*this);
    // Last, so that no request can arrive while the accounts or the handler tables are still being
    // filled.
    http_.Start();
}

// Called from the constructor before the listener starts, so it takes no lock. Only "accounts" is
// required; any other entry that is missing or of the wrong type leaves the value the constructor
// set.
void FakeGameServer::LoadState() {
    engine::JsonDict state = ReadJsonFile(stateFile_, "the state file");
    auto* accounts = state.Find("accounts");
    if (!accounts || !accounts->IsDict())
        throw std::runtime_error("FakeGameServer: the state file " + stateFile_ +
                                 " holds no accounts");
    // The saved accounts replace the fixture's instead of merging with them, so later edits to the
    // fixture file have no effect on accounts while a state file exists.
    book_.accounts.clear();
    for (const auto& [uuid, account] : *accounts->AsDict())
        if (account.IsDict()) book_.accounts[uuid] = *account.AsDict();
    book_.fixtureUuid = TextOr(state, "fixtureUuid", book_.fixtureUuid);
    if (auto* n = state.Find("accountsMade"); n && n->IsInteger())
        book_.accountsMade = static_cast<int>(n->AsInteger());
    if (auto* n = state.Find("sessions"); n && n->IsInteger())
        sessions_ = static_cast<int>(n->AsInteger());
    if (auto* bound = state.Find("sessionAccounts"); bound && bound->IsDict())
        for (const auto& [session, uuid] : *bound->AsDict())
            if (uuid.IsString()) sessionAccounts_[session] = uuid.AsString();
    if (auto* time = state.Find("clock"); time && time->IsString())
        if (auto parsed = Vornex::DateTime::TryParse(time->AsString())) clock_ = *parsed;
    if (auto* stored = state.Find("stored"); stored && stored->IsDict())
        for (const auto& [key, entry] : *stored->AsDict()) {
            if (!entry.IsDict()) continue;
            const engine::JsonDict& e = *entry.AsDict();
            // The stamp is what a retry is measured against, so an entry whose stamp does not
            // parse is dropped, and a repeat of that call is applied as new.
            auto stamp = Vornex::DateTime::TryParse(TextOr(e, "stamp", ""));
            if (stamp) stored_[key] = Stored{TextOr(e, "data", ""), TextOr(e, "body", ""), *stamp};
        }
    if (auto* issued = state.Find("issued"); issued && issued->IsList())
        for (const engine::JsonValue& s : *issued->AsList())
            if (s.IsString()) issued_.push_back(s.AsString());
}

// Takes no lock itself; EditWorld and Serve call it with mutex_ held. The whole state is written
// each time. Faults, the call log, the applied counts and the latest session id are not part of
// it, but the session-to-account table is, so a client's old session still finds its account after
// a restart.
void FakeGameServer::SaveState() const {
    if (stateFile_.empty()) return;
    engine::JsonDict accounts;
    for (const auto& [uuid, world] : book_.accounts) accounts.Set(uuid, world);
    engine::JsonDict bound;
    for (const auto& [session, uuid] : sessionAccounts_) bound.Set(session, uuid);
    // What was applied, so that a client's retry after a restart is answered as a retry.
    engine::JsonDict stored;
    for (const auto& [key, entry] : stored_)
        stored.Set(key, engine::JsonDict{{"data", entry.dataJson},
                                         {"body", entry.body},
                                         {"stamp", ClockText(entry.stamp)}});
    engine::JsonList issued;
    for (const std::string& s : issued_) issued.push_back(s);
    engine::JsonDict state{
        {"fixtureUuid", book_.fixtureUuid},   {"stored", stored},      {"issued", issued},
        {"accountsMade", book_.accountsMade}, {"sessions", sessions_}, {"clock", ClockText(clock_)},
        {"sessionAccounts", bound},           {"accounts", accounts}};
    engine::SafeFile::WriteAtomic(stateFile_, engine::Json::Write(engine::JsonValue(state)));
}

FakeGameServer::~FakeGameServer() {
    {
        // The flag is set under the mutex so that a thread about to wait in Hold cannot miss it.
        // Held calls are woken before the listener is stopped, and one that reaches Hold
        // afterwards returns at once.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    http_.Stop();
}

std::string FakeGameServer::BaseUrl() const {
    return http_.Url(kApiPrefix);
}

// Replies already stored keep their stamps. After moving the clock back, a repeat with the same
// data may therefore look older than its stored reply and be answered as a retry.
void FakeGameServer::SetClock(const Vornex::DateTime& time) {
    std::lock_guard lock(mutex_);
    clock_ = time;
}

Vornex::DateTime FakeGameServer::Clock() const {
    std::lock_guard lock(mutex_);
    return clock_;
}

// Fixed width and whole seconds, such as "2024/05/10 12:00:00". Issued compares this text exactly,
// so replies and the issued list must both be written by this one function.
std::string FakeGameServer::ClockText(const Vornex::DateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", t.Year(), t.Month(), t.Day(),
                  t.Hour(), t.Minute(), t.Second());
    return text;
}

// The session of the latest Launch by any account, not of one particular device; AccountOfSession
// tells whose it is.
std::string FakeGameServer::SessionId() const {
    std::lock_guard lock(mutex_);
    return sessionId_;
}

// The handler gets the world of the calling account only. Dispatch looks at the account-book
// handlers first, so an earlier one for this API must be erased or it would hide the new one.
void FakeGameServer::Handle(const std::string& api, Handler handler) {
    std::lock_guard lock(mutex_);
    bookHandlers_.erase(api);
    handlers_[api] = std::move(handler);
    Route(api);
}

// For APIs that touch several accounts or create one: the handler receives the whole book. It runs
// with mutex_ held, so it should work on the book it is given and not call back into methods that
// lock.
void FakeGameServer::HandleAccounts(const std::string& api, BookHandler handler) {
    std::lock_guard lock(mutex_);
    handlers_.erase(api);
    bookHandlers_[api] = std::move(handler);
    Route(api);
}

void FakeGameServer::Route(const std::string& api) {
    http_.Route("POST", kApiPrefix + api,
                [this](const FakeHttpServer::Request& r) { return Serve(r); });
}

// One fault per API: a second call replaces the first. It waits for the next decodable request and
// is used up by it, unless everyCall is set.
void FakeGameServer::InjectFault(const std::string& api, Fault fault) {
    std::lock_guard lock(mutex_);
    faults_[api] = fault;
}

void FakeGameServer::ClearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

// A counter and not a flag, so that this frees the calls held so far while a call held later waits
// for the next release.
void FakeGameServer::ReleaseHeld() {
    {
        std::lock_guard lock(mutex_);
        ++releaseGeneration_;
    }
    released_.notify_all();
}

std::vector<FakeGameServer::Call> FakeGameServer::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<FakeGameServer::Call> FakeGameServer::CallsOf(const std::string& api) const {
    std::vector<Call> out;
    for (auto& call : Calls())
        if (call.api == api) out.push_back(call);
    return out;
}

// Counts calls that a handler or canned reply answered with success. Refusals and retries answered
// from the stored reply are left out, so a test can show that a resent call took effect once.
int FakeGameServer::AppliedCount(const std::string& api) const {
    std::lock_guard lock(mutex_);
    auto it = applied_.find(api);
    return it == applied_.end() ? 0 : it->second;
}

// Raised as each request comes in, so malformed calls and those whose connection is then dropped
// are counted too.
int FakeGameServer::RepliesSent() const {
    std::lock_guard lock(mutex_);
    return repliesSent_;
}

engine::JsonDict FakeGameServer::World() const {
    return World(FixtureUuid());
}

// An unknown uuid gives an empty dictionary. The deep copy lets a test read the world while the
// server goes on changing its own.
engine::JsonDict FakeGameServer::World(const std::string& uuid) const {
    std::lock_guard lock(mutex_);
    auto it = book_.accounts.find(uuid);
    if (it == book_.accounts.end()) return {};
    return *DeepCopy(it->second).AsDict();
}

void FakeGameServer::EditWorld(const std::function<void(engine::JsonDict&)>& edit) {
    EditWorld(FixtureUuid(), edit);
}

void FakeGameServer::EditWorld(const std::string& uuid,
                               const std::function<void(engine::JsonDict&)>& edit) {
    std::lock_guard lock(mutex_);
    // An unknown uuid is inserted as an empty world and then edited, so a misspelt one creates an
    // account instead of failing. The edit runs under the lock, which keeps it from interleaving
    // with a call.
    edit(book_.accounts[uuid]);
    SaveState();
}

std::string FakeGameServer::FixtureUuid() const {
    std::lock_guard lock(mutex_);
    return book_.fixtureUuid;
}

std::vector<std::string> FakeGameServer::AccountUuids() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> uuids;
    for (const auto& entry : book_.accounts) uuids.push_back(entry.first);
    return uuids;
}

std::string FakeGameServer::AccountOfSession(const std::string& sessionId) const {
    std::lock_guard lock(mutex_);
    auto it = sessionAccounts_.find(sessionId);
    return it == sessionAccounts_.end() ? std::string() : it->second;
}

// The time is taken as text and the errors as any JSON value, so that faults can put an invalid
// date or a non-object there. On success the callers pass an empty errors object.
std::string FakeGameServer::Envelope(int resultCode, const engine::JsonValue& result,
                                     const std::string& serverTime, const std::string& sessionId,
                                     const engine::JsonValue& errors) {
    engine::JsonDict param;
    param.Set("errors", errors);
    param.Set("resultCode", resultCode);
    param.Set("supported", "1.2.0");
    param.Set("serverTime", serverTime);
    param.Set("sessionId", sessionId);
    param.Set("result", result);
    return engine::Json::Write(engine::JsonDict{{"param", engine::JsonValue(param)}});
}

// Expects mutex_ to be held. The fault is copied out first because erasing the entry ends the
// iterator's life.
std::optional<FakeGameServer::Fault> FakeGameServer::TakeFault(const std::string& api) {
    auto it = faults_.find(api);
    if (it == faults_.end()) return std::nullopt;
    Fault fault = it->second;
    if (!fault.everyCall) faults_.erase(it);
    return fault;
}

bool FakeGameServer::Issued(const std::string& stamp) const {
    return std::find(issued_.begin(), issued_.end(), stamp) != issued_.end();
}

// Hands out the present second and moves the clock past it: at 12:00:05 the reply is stamped
// 12:00:05 and the clock becomes 12:00:06. While nobody sets the clock, no two stamps are equal,
// which the retry test in Serve relies on. Only the newest kIssuedKept texts are remembered.
std::string FakeGameServer::NextStamp(Vornex::DateTime& stamp) {
    stamp = clock_;
    clock_ = clock_.AddSeconds(1);
    issued_.push_back(ClockText(stamp));
    if (issued_.size() > kIssuedKept) issued_.erase(issued_.begin());
    return issued_.back();
}

// Returns 0 or the result code to refuse with, and fills in call.uuid. For the APIs that name no
// account yet the uuid stays empty, and Dispatch then uses the fixture's world.
int FakeGameServer::ResolveAccount(Call& call) {
    using Code = Tarvik::ResultCodeType;
    if (call.api == "GetUniqueId") return 0;  // no account yet
    // A transfer names its account by code and password, whatever the device's session.
    if (call.api == "GetMigrationUserInfo" || call.api == "ExecuteMigration") return 0;
    const engine::JsonDict& envelope = *call.envelope.AsDict();
    if (call.api == "Launch") {
        const engine::JsonDict data = call.Data();
        // A Launch with no Uuid, or an empty one, means the fixture account; one that names an
        // unknown account is refused.
        call.uuid = book_.fixtureUuid;
        if (auto* uuid = data.Find("Uuid"); uuid && uuid->IsString() && !uuid->AsString().empty())
            call.uuid = uuid->AsString();
        if (!book_.Find(call.uuid)) return static_cast<int>(Code::AuthenticationFailed);
    } else {
        // A missing or unknown session falls back to the fixture account and is not refused, so a
        // test can call an API without a Launch before it.
        call.uuid = book_.fixtureUuid;
        if (auto* session = envelope.Find("SessionId"); session && session->IsString())
            if (auto it = sessionAccounts_.find(session->AsString()); it != sessionAccounts_.end())
                call.uuid = it->second;
    }
    engine::JsonDict* world = book_.Find(call.uuid);
    if (!world) return static_cast<int>(Code::AuthenticationFailed);
    // An account taken over by another device answers this one with 8.
    if (world->Contains("migratedTo")) return static_cast<int>(Code::AccessDenied);
    return 0;
}

// Tries the account-book handler, then the single-world handler, then the canned reply. An empty
// handler counts as none, so registering one brings the canned reply back.
FakeGameServer::Reply FakeGameServer::Dispatch(const Call& call) {
    if (auto it = bookHandlers_.find(call.api); it != bookHandlers_.end() && it->second)
        return it->second(call, book_);
    // A call before any account (GetUniqueId) sees the fixture's world.
    engine::JsonDict& world = book_.accounts[call.uuid.empty() ? book_.fixtureUuid : call.uuid];
    if (auto it = handlers_.find(call.api); it != handlers_.end() && it->second)
        return it->second(call, world);
    // The canned answer is the object under the API's name in the world's "replies", or an empty
    // object if there is none.
    Reply reply;
    engine::JsonDict result;
    if (auto* replies = world.Find("replies"); replies && replies->IsDict())
        if (auto* r = replies->AsDict()->Find(call.api); r && r->IsDict()) result = *r->AsDict();
    reply.result = DeepCopy(engine::JsonValue(result));
    return reply;
}

void FakeGameServer::Hold(int generation) {
    std::unique_lock lock(mutex_);
    // The condition is checked again at each wake-up. A call held at generation 3 leaves once the
    // counter reads 4, even if that happened before it began to wait.
    released_.wait(lock, [&] { return stopping_ || releaseGeneration_ != generation; });
}

FakeHttpServer::Response FakeGameServer::Serve(const FakeHttpServer::Request& request) {
    using Damage = FakeHttpServer::Damage;
    FakeHttpServer::Response response;
    response.contentType = "application/json";
    Call call;
    // Routes are registered as the prefix plus the API name, so "/api/Launch" gives "Launch".
    call.api = request.path.substr(std::string(kApiPrefix).size());
    call.query = request.query;
    call.rawBody = request.body;
    call.headers = request.headers;
    call.envelope = DecodeEnvelope(request.body, call.paramJson);

    bool hold = false;
    int holdGeneration = 0;
    {
        // Held until the reply is complete, so calls are applied one at a time and calls_.back()
        // below is still this call.
        std::lock_guard lock(mutex_);
        calls_.push_back(call);
        Vornex::DateTime stamp;
        // Null errors are replaced by an object with the given message, or the dialog text of the
        // code if the message is empty; other values go out unchanged. A failure takes a stamp
        // too, so it moves the clock on.
        auto fail = [&](int code, const std::string& message, engine::JsonValue errors) {
            if (errors.IsNull())
                errors = engine::JsonDict{
                    {"message", message.empty() ? Tarvik::ResultCodeTypeExtensions::DialogMessage(
                                                      static_cast<Tarvik::ResultCodeType>(code))
                                                : message},
                    {"stackTrace", ""}};
            return Envelope(code, engine::JsonDict{}, NextStamp(stamp), sessionId_, errors);
        };
        ++repliesSent_;
        // Checked before TakeFault, so a body that does not decode does not use up a fault meant
        // for a real call.
        if (call.envelope.IsNull()) {
            response.body =
                fail(static_cast<int>(Tarvik::ResultCodeType::ParseFailed), "", nullptr);
            return response;
        }
        std::optional<Fault> fault = TakeFault(call.api);
        // The value used when there is no fault is never acted on, since both switches run only if
        // a fault was taken.
        const FaultKind kind = fault ? fault->kind : FaultKind::Hold;
        if (fault) {
            // These faults answer before anything is applied, so no handler runs and no reply is
            // stored. The other kinds fall through to the second switch, after the call has taken
            // effect.
            switch (kind) {
                case FaultKind::Status500:
                    response.status = 500;
                    response.contentType = "text/plain";
                    response.body = "Internal Server Error";
                    return response;
                case FaultKind::Maintenance503:
                    response.status = 503;
                    response.body = fail(6, "", nullptr);
                    return response;
                case FaultKind::ResultCode:
                    response.body = fail(fault->resultCode, "", nullptr);
                    return response;
                case FaultKind::ErrorsNotObject:
                    response.body = fail(fault->resultCode, "", "broken");
                    return response;
                case FaultKind::DropBeforeApply:
                    response.damage = Damage::DropConnection;
                    return response;
                case FaultKind::Redirect301:
                    response.status = 301;
                    response.headers.emplace_back("Location", "http://127.0.0.1:9/elsewhere");
                    response.body = Envelope(0, engine::JsonDict{}, NextStamp(stamp), sessionId_,
                                             engine::JsonDict{});
                    return response;
                default:
                    break;
            }
        }

        if (int refused = ResolveAccount(call); refused != 0) {
            calls_.back().uuid = call.uuid;
            response.body = fail(refused, "", nullptr);
            return response;
        }
        calls_.back().uuid = call.uuid;
        // Read before the handler runs, under the same lock as the stamp taken after it, so the
        // time a handler writes into the world equals the time of its reply.
        call.time = clock_;
        // The caller's own session, so that two devices keep theirs.
        std::string replySession = sessionId_;
        if (auto* session = call.envelope.AsDict()->Find("SessionId");
            session && session->IsString() && sessionAccounts_.count(session->AsString()))
            replySession = session->AsString();
        // A retry of a call whose reply was lost: same data, a stamp older than that reply.
        const std::string dataJson = engine::Json::Write(engine::JsonValue(call.Data()));
        const engine::JsonValue* sent = call.envelope.AsDict()->Find("ServerTime");
        // One reply is kept per account and API, such as "device-uuid-0001/Launch"; the next
        // applied call replaces it.
        const std::string storeKey = call.uuid + "/" + call.api;
        auto it = stored_.find(storeKey);
        bool lostReply = false;
        if (it != stored_.end() && it->second.dataJson == dataJson) {
            // No stamp at all counts as older than any reply. A stamp that does not parse leaves
            // lostReply false, and the call is applied as new.
            if (sent->IsNull()) {
                lostReply = true;
            } else if (auto time = Vornex::DateTime::TryParse(sent->AsString())) {
                // A new process's first Launch sends its own time, never a stamp of ours: it
                // starts a session of its own instead of taking an earlier process's reply.
                // Other calls a new process sends again (a purchase redeemed, the last call
                // replayed) are the same call, and answered as before.
                const bool ours = call.api != "Launch" || Issued(sent->AsString());
                // Say the stored reply is stamped 12:00:05. A client that missed it still sends an
                // earlier stamp, such as 12:00:04, and gets that reply again. One that received it
                // sends 12:00:05, which is not older, so the same data counts as a second call.
                lostReply = ours && *time < it->second.stamp;
            }
        }
        if (lostReply) {
            // The stored text goes out unchanged, with its first stamp and session; nothing is
            // applied or counted and the clock stands still.
            response.body = it->second.body;
        } else {
            // Only a Launch that is really applied opens a session; a retried one gets its earlier
            // session back with the stored body. The counter is saved, so ids are not reused after
            // a restart.
            if (call.api == "Launch") {
                sessionId_ = "session-" + std::to_string(++sessions_);
                sessionAccounts_[sessionId_] = call.uuid;
                replySession = sessionId_;
            }
            Reply reply;
            try {
                reply = Dispatch(call);
            } catch (const std::exception& e) {
                // A handler that trips over the world answers as a failing server would.
                reply.resultCode = static_cast<int>(Tarvik::ResultCodeType::InternalServerError);
                reply.message = std::string("handler failed: ") + e.what();
            }
            // A refusal is not stored, so it is never replayed as the answer to a later retry. It
            // is not saved here either, though changes a handler made before failing stay in
            // memory.
            if (reply.resultCode != 0) {
                response.body = fail(reply.resultCode, reply.message, nullptr);
                return response;
            }
            ++applied_[call.api];
            if (reply.sessionId) replySession = *reply.sessionId;
            response.body =
                Envelope(0, reply.result, NextStamp(stamp), replySession, engine::JsonDict{});
            // Stored before the faults below touch the response, so a client whose reply was
            // dropped or damaged receives the intact one when it retries.
            stored_[storeKey] = Stored{dataJson, response.body, stamp};
            SaveState();
        }
        if (fault) {
            switch (kind) {
                case FaultKind::Hold:
                    hold = true;
                    // Noted while the lock is still held, so a release that comes between here and
                    // Hold changes the number and is not missed.
                    holdGeneration = releaseGeneration_;
                    break;
                case FaultKind::DropAfterApply:
                    response.damage = Damage::DropConnection;
                    break;
                case FaultKind::TruncatedBody:
                    response.damage = Damage::TruncateBody;
                    break;
                case FaultKind::MalformedJson:
                    response.body = "{\"param\": {\"errors\": {},";
                    break;
                case FaultKind::NonNumericCode:
                    response.body = Envelope(0, engine::JsonDict{}, ClockText(stamp), sessionId_,
                                             engine::JsonDict{});
                    // The 14 characters replaced are the quoted key, the colon and the digit 0.
                    // This depends on Json::Write putting no space after the colon; otherwise find
                    // fails and replace throws.
                    response.body.replace(response.body.find("\"resultCode\":0"), 14,
                                          "\"resultCode\":\"zero\"");
                    break;
                case FaultKind::BadServerTime:
                    response.body = Envelope(0, engine::JsonDict{}, "not a date", sessionId_,
                                             engine::JsonDict{});
                    break;
                default:
                    break;
            }
        }
    }
    // Waits outside the locked block, because Hold takes the mutex itself and other calls must go
    // on being answered. The call has already been applied by then; only its reply is late.
    if (hold) Hold(holdGeneration);
    return response;
}

}  // namespace tarvik_test
