#include "tests/support/FakeGameServer.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/json/Json.h"
#include "game/api/HttpClientFactory.h"
#include "game/api/ResultCodeType.h"
#include "tests/support/world/GameplayHandlers.h"

namespace tarvik_test {

namespace {

constexpr const char* kApiPrefix = "/api/";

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
            if (i + 2 >= text.size()) return std::nullopt;
            auto hex = [](char h) -> int {
                if (h >= '0' && h <= '9') return h - '0';
                if (h >= 'A' && h <= 'F') return h - 'A' + 10;
                if (h >= 'a' && h <= 'f') return h - 'a' + 10;
                return -1;
            };
            int hi = hex(text[i + 1]), lo = hex(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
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
    for (const char* key : {"MajorVersion", "MinorVersion", "Revision"})
        if (auto* v = dict->Find(key); !v || !v->IsInteger()) return nullptr;
    for (const char* key : {"SessionId", "ServerTime"})
        if (auto* v = dict->Find(key); !v || !(v->IsString() || v->IsNull())) return nullptr;
    if (auto* v = dict->Find("Data"); !v || !v->IsDict()) return nullptr;
    paramJson = *text;
    return envelope;
}

const std::vector<std::string>& LoginKeys() {
    static const std::vector<std::string> keys = {
        "userBasicInfo",  "userItem",           "userCharacter",  "userCharacterGroup",
        "userPresentBox", "userCharacterAlbum", "userEnemyAlbum", "userPartyNormal",
        "userPartyArena", "userLoginBonus",     "userStorage",    "userChallenge"};
    return keys;
}

}  // namespace

std::string FakeGameServer::Call::Header(const std::string& name) const {
    FakeHttpServer::Request request;
    request.headers = headers;
    return request.Header(name);
}

engine::JsonDict FakeGameServer::Call::Data() const {
    if (const auto& dict = envelope.AsDict())
        if (auto* data = dict->Find("Data"); data && data->IsDict()) return *data->AsDict();
    return {};
}

std::string FakeGameServer::DefaultWorldFile() {
    return TARVIK_FAKE_WORLD;
}

FakeGameServer::FakeGameServer(const std::string& worldFile) {
    std::ifstream in(worldFile, std::ios::binary);
    if (!in) throw std::runtime_error("FakeGameServer: cannot read " + worldFile);
    std::stringstream text;
    text << in.rdbuf();
    engine::JsonValue world = engine::Json::Parse(text.str());
    if (!world.IsDict()) throw std::runtime_error("FakeGameServer: the world is no object");
    world_ = *world.AsDict();
    clock_ = Vornex::DateTime(2024, 5, 10, 12);
    if (auto* time = world_.Find("serverTime"); time && time->IsString())
        clock_ = Vornex::DateTime::Parse(time->AsString());
    for (const std::string& api : Tarvik::HttpClientFactory::Names()) Route(api);
    RegisterGameplayHandlers(*this);
    http_.Start();
}

FakeGameServer::~FakeGameServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    http_.Stop();
}

std::string FakeGameServer::BaseUrl() const {
    return http_.Url(kApiPrefix);
}

void FakeGameServer::SetClock(const Vornex::DateTime& time) {
    std::lock_guard lock(mutex_);
    clock_ = time;
}

Vornex::DateTime FakeGameServer::Clock() const {
    std::lock_guard lock(mutex_);
    return clock_;
}

std::string FakeGameServer::ClockText(const Vornex::DateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", t.Year(), t.Month(), t.Day(),
                  t.Hour(), t.Minute(), t.Second());
    return text;
}

std::string FakeGameServer::SessionId() const {
    std::lock_guard lock(mutex_);
    return sessionId_;
}

void FakeGameServer::Handle(const std::string& api, Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_[api] = std::move(handler);
    Route(api);
}

void FakeGameServer::Route(const std::string& api) {
    http_.Route("POST", kApiPrefix + api,
                [this](const FakeHttpServer::Request& r) { return Serve(r); });
}

void FakeGameServer::InjectFault(const std::string& api, Fault fault) {
    std::lock_guard lock(mutex_);
    faults_[api] = fault;
}

void FakeGameServer::ClearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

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

int FakeGameServer::AppliedCount(const std::string& api) const {
    std::lock_guard lock(mutex_);
    auto it = applied_.find(api);
    return it == applied_.end() ? 0 : it->second;
}

int FakeGameServer::RepliesSent() const {
    std::lock_guard lock(mutex_);
    return repliesSent_;
}

engine::JsonDict FakeGameServer::World() const {
    std::lock_guard lock(mutex_);
    return *DeepCopy(world_).AsDict();
}

void FakeGameServer::EditWorld(const std::function<void(engine::JsonDict&)>& edit) {
    std::lock_guard lock(mutex_);
    edit(world_);
}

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

std::optional<FakeGameServer::Fault> FakeGameServer::TakeFault(const std::string& api) {
    auto it = faults_.find(api);
    if (it == faults_.end()) return std::nullopt;
    Fault fault = it->second;
    if (!fault.everyCall) faults_.erase(it);
    return fault;
}

std::string FakeGameServer::NextStamp(Vornex::DateTime& stamp) {
    stamp = clock_;
    clock_ = clock_.AddSeconds(1);
    return ClockText(stamp);
}

FakeGameServer::Reply FakeGameServer::Dispatch(const Call& call) {
    if (auto it = handlers_.find(call.api); it != handlers_.end() && it->second)
        return it->second(call, world_);
    const engine::JsonDict* tables = nullptr;
    if (auto* t = world_.Find("tables"); t && t->IsDict()) tables = t->AsDict().get();
    Reply reply;
    engine::JsonDict result;
    if (auto* replies = world_.Find("replies"); replies && replies->IsDict())
        if (auto* r = replies->AsDict()->Find(call.api); r && r->IsDict()) result = *r->AsDict();
    if (tables && (call.api == "Login" || call.api == "GetUserData")) {
        for (const auto& [key, rows] : *tables)
            if (call.api == "GetUserData" ||
                std::find(LoginKeys().begin(), LoginKeys().end(), key) != LoginKeys().end())
                result.Set(key, rows);
    }
    reply.result = DeepCopy(engine::JsonValue(result));
    return reply;
}

void FakeGameServer::Hold(int generation) {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [&] { return stopping_ || releaseGeneration_ != generation; });
}

FakeHttpServer::Response FakeGameServer::Serve(const FakeHttpServer::Request& request) {
    using Damage = FakeHttpServer::Damage;
    FakeHttpServer::Response response;
    response.contentType = "application/json";
    Call call;
    call.api = request.path.substr(std::string(kApiPrefix).size());
    call.query = request.query;
    call.rawBody = request.body;
    call.headers = request.headers;
    call.envelope = DecodeEnvelope(request.body, call.paramJson);

    bool hold = false;
    int holdGeneration = 0;
    {
        std::lock_guard lock(mutex_);
        calls_.push_back(call);
        Vornex::DateTime stamp;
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
        if (call.envelope.IsNull()) {
            response.body =
                fail(static_cast<int>(Tarvik::ResultCodeType::ParseFailed), "", nullptr);
            return response;
        }
        std::optional<Fault> fault = TakeFault(call.api);
        const FaultKind kind = fault ? fault->kind : FaultKind::Hold;
        if (fault) {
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
                default:
                    break;
            }
        }

        // A retry of a call whose reply was lost: same data, a stamp older than that reply.
        const std::string dataJson = engine::Json::Write(engine::JsonValue(call.Data()));
        const engine::JsonValue* sent = call.envelope.AsDict()->Find("ServerTime");
        auto it = stored_.find(call.api);
        bool lostReply = false;
        if (it != stored_.end() && it->second.dataJson == dataJson) {
            if (sent->IsNull()) {
                lostReply = true;
            } else if (auto time = Vornex::DateTime::TryParse(sent->AsString())) {
                lostReply = *time < it->second.stamp;
            }
        }
        if (lostReply) {
            response.body = it->second.body;
        } else {
            if (call.api == "Launch") sessionId_ = "session-" + std::to_string(++sessions_);
            Reply reply = Dispatch(call);
            if (reply.resultCode != 0) {
                response.body = fail(reply.resultCode, reply.message, nullptr);
                return response;
            }
            ++applied_[call.api];
            response.body =
                Envelope(0, reply.result, NextStamp(stamp), sessionId_, engine::JsonDict{});
            stored_[call.api] = Stored{dataJson, response.body, stamp};
        }
        if (fault) {
            switch (kind) {
                case FaultKind::Hold:
                    hold = true;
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
    if (hold) Hold(holdGeneration);
    return response;
}

}  // namespace tarvik_test
