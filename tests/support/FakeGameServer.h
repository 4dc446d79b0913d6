// The fake game server: decodes request envelopes as the real server does, keeps several
// accounts (each its own world, keyed by uuid; optionally kept across runs in a state folder),
// answers from the calling account's world or a test's handlers with its own clock and session
// ids, keeps the last reply of each API for a retry after a lost reply, and injects faults per
// API.
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"
#include "framework/ext/DateTime.h"
#include "tests/support/FakeHttpServer.h"

namespace tarvik_test {

class FakeGameServer {
public:
    // One request as the server received it.
    struct Call {
        std::string api;        // the path after "/api/"
        std::string query;      // without "?"
        std::string rawBody;    // the body as sent
        std::string paramJson;  // the decoded envelope text ("" when undecodable)
        std::multimap<std::string, std::string> headers;
        engine::JsonValue envelope;  // the decoded envelope (null when undecodable)
        std::string uuid;            // the calling account (its session's, else the fixture's)
        Vornex::DateTime time;       // the server's clock when the call came in
        std::string Header(const std::string& name) const;
        // Envelope["Data"], or an empty object.
        engine::JsonDict Data() const;
    };
    // What a handler answers: a result code (0 for success) and the result object.
    struct Reply {
        int resultCode = 0;
        engine::JsonValue result = engine::JsonDict{};
        std::string message;  // the failure's message; the code's own text when empty
        // A session id in place of the caller's (a hostile server's).
        std::optional<std::string> sessionId;
    };
    // Runs on the server's thread with the calling account's world, which it may change.
    using Handler = std::function<Reply(const Call& call, engine::JsonDict& world)>;

    // Every account the server knows: uuid -> world ("tables", "replies", and the server's own
    // keys "migration" and "migratedTo").
    struct AccountBook {
        std::map<std::string, engine::JsonDict> accounts;
        std::string fixtureUuid;  // the world file's account; calls without a session use it
        int accountsMade = 0;
        engine::JsonDict* Find(const std::string& uuid);
        // A new account with that world, under a new uuid.
        std::string Add(engine::JsonDict world);
    };
    // A handler that works across accounts (new accounts, account transfer).
    using BookHandler = std::function<Reply(const Call& call, AccountBook& book)>;

    struct Options {
        std::string worldFile = DefaultWorldFile();
        // When set, the accounts, sessions and clock are loaded from and saved to
        // "<stateDirectory>/server-state.json" (atomically, after every applied call).
        std::string stateDirectory;
    };

    enum class FaultKind {
        Hold,             // processed, then the reply waits until ReleaseHeld (past any timeout)
        Status500,        // not processed: HTTP 500 with a plain body
        Maintenance503,   // not processed: HTTP 503 with a maintenance envelope (code 6)
        ResultCode,       // not processed: the envelope carries `resultCode`
        DropBeforeApply,  // not processed: the connection closes after the headers
        DropAfterApply,   // processed, then the connection closes after the headers
        TruncatedBody,    // processed, half of the reply sent
        MalformedJson,    // processed, the reply is no JSON
        NonNumericCode,   // processed, "resultCode" is a text that is no number
        ErrorsNotObject,  // not processed: `resultCode` with "errors" a text
        BadServerTime,    // processed, "serverTime" is no date
        Redirect301,      // not processed: a 301 elsewhere whose body is a success envelope
    };
    struct Fault {
        FaultKind kind = FaultKind::Status500;
        int resultCode = 18;
        bool everyCall = false;  // else only the next call of the API
    };

    // Loads the world file (tests/support/world/world.json unless given) and starts serving.
    explicit FakeGameServer(const std::string& worldFile = DefaultWorldFile());
    explicit FakeGameServer(const Options& options);
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    static std::string DefaultWorldFile();
    // "http://127.0.0.1:<port>/api/": what ApiManager's base address is set to.
    std::string BaseUrl() const;
    int Port() const { return http_.Port(); }

    // The clock of the next reply; each reply is one second after the one before.
    void SetClock(const Vornex::DateTime& time);
    Vornex::DateTime Clock() const;
    // The text a reply carries for a time.
    static std::string ClockText(const Vornex::DateTime& time);
    // The session id issued by the last Launch ("" before the first).
    std::string SessionId() const;

    void Handle(const std::string& api, Handler handler);
    void HandleAccounts(const std::string& api, BookHandler handler);
    void InjectFault(const std::string& api, Fault fault);
    void ClearFaults();
    void ReleaseHeld();

    std::vector<Call> Calls() const;
    std::vector<Call> CallsOf(const std::string& api) const;
    // Calls the server processed (applied to its world), lost-reply answers excluded.
    int AppliedCount(const std::string& api) const;
    // Replies written out (held ones once released).
    int RepliesSent() const;
    // A deep copy of the fixture account's world (of uuid's, empty for an unknown one).
    engine::JsonDict World() const;
    engine::JsonDict World(const std::string& uuid) const;
    void EditWorld(const std::function<void(engine::JsonDict&)>& edit);
    void EditWorld(const std::string& uuid, const std::function<void(engine::JsonDict&)>& edit);
    std::string FixtureUuid() const;
    std::vector<std::string> AccountUuids() const;
    // The account a session id belongs to ("" for none).
    std::string AccountOfSession(const std::string& sessionId) const;
    static std::string StateFileName() { return "server-state.json"; }

    // The envelope text of a reply.
    static std::string Envelope(int resultCode, const engine::JsonValue& result,
                                const std::string& serverTime, const std::string& sessionId,
                                const engine::JsonValue& errors);

private:
    struct Stored {
        std::string dataJson;
        std::string body;
        Vornex::DateTime stamp;
    };
    void Route(const std::string& api);
    FakeHttpServer::Response Serve(const FakeHttpServer::Request& request);
    Reply Dispatch(const Call& call);
    std::optional<Fault> TakeFault(const std::string& api);
    std::string NextStamp(Vornex::DateTime& stamp);
    bool Issued(const std::string& stamp) const;
    void LoadState();
    void SaveState() const;
    // The calling account of a decoded call, or the result code that refuses it.
    int ResolveAccount(Call& call);
    // Waits for the first release after the generation the reply was held in.
    void Hold(int generation);

    FakeHttpServer http_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    int releaseGeneration_ = 0;
    AccountBook book_;
    std::map<std::string, std::string> sessionAccounts_;
    std::string stateFile_;
    Vornex::DateTime clock_;
    std::string sessionId_;
    int sessions_ = 0;
    std::map<std::string, Handler> handlers_;
    std::map<std::string, BookHandler> bookHandlers_;
    std::map<std::string, Fault> faults_;
    std::map<std::string, Stored> stored_;
    // The stamps of the last replies, newest last: a call that sends one back is a retry (a
    // client's retry repeats its base stamp); a new process sends its own time, which the
    // server never issued.
    std::vector<std::string> issued_;
    static constexpr std::size_t kIssuedKept = 512;
    std::map<std::string, int> applied_;
    std::vector<Call> calls_;
    int repliesSent_ = 0;
};

}  // namespace tarvik_test
