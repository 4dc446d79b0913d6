// One game-server call over loopback against the fake server, whole and by phase: envelope and
// body, the POST until the reply, the envelope parse, and the reply frame with its file writes.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/LoopbackBench.h"
#include "engine/json/Json.h"
#include "engine/rx/Rx.h"
#include "framework/network/ObservableWebRequest.h"
#include "game/api/ApiCallWait.h"
#include "game/api/RequestEnvelope.h"
#include "game/api/TarvikHttpClient.h"
#include "game/data/user/UserReplyFrame.h"
#include "tests/support/FakeGameServer.h"

namespace {

// Times a login call from start to finish, then its parts in separate benchmarks, each with its
// own loopback setup. Calls and subscriptions finish while StepUntil steps the setup, so each of
// those loops starts the work and then steps until a flag or the wait object says it is done. The
// parse and frame phases take their input from LoginReply, and the key list is shared by the
// client and the frame phase so that both cover the same tables.
const std::vector<std::string> kLoginKeys = {"userBasicInfo",  "userItem",
                                             "userCharacter",  "userCharacterGroup",
                                             "userPresentBox", "userPartyNormal"};

class LoginClient : public Tarvik::TarvikHttpClient {
public:
    std::string ApiName() const override { return "Login"; }

protected:
    engine::JsonDict RequestData() const override {
        return {{"Uuid", "device-uuid-0001"}, {"AdvertisingId", "bench"}, {"ClientType", 0}};
    }
    std::vector<std::string> ReplyKeys() const override { return kLoginKeys; }
};

using Setup = tarvik_bench::LoopbackBench;

// Makes one login call first, then builds the envelope directly from the tables in the fake
// server's world. The text the call itself received is not kept.
std::string LoginReply(Setup& s) {
    auto wait = Tarvik::ApiCallWait::Start(std::make_shared<LoginClient>()->CallAPI(false));
    s.StepUntil([&] { return wait->IsDone(); });
    return tarvik_test::FakeGameServer::Envelope(
        0, s.server.World().At("tables"), "2024/05/10 12:00:00", "session-1", engine::JsonDict{});
}

void ApiRoundTrip(benchmark::State& state) {
    Setup s;
    for (auto _ : state) {
        auto wait = Tarvik::ApiCallWait::Start(std::make_shared<LoginClient>()->CallAPI(false));
        s.StepUntil([&] { return wait->IsDone(); });
        if (wait->IsFailed()) state.SkipWithError("the call failed");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ApiRoundTrip)->Unit(benchmark::kMicrosecond);

void PhaseEncode(benchmark::State& state) {
    Setup s;
    // Mixes plain text, reserved characters, non-ASCII characters and a list, so the encoding
    // meets more than simple values.
    engine::JsonDict data{
        {"Uuid", "device-uuid-0001"}, {"Name", "a+b&c 陰陽師"}, {"Ids", engine::JsonList{1, 2, 3}}};
    for (auto _ : state) {
        std::string body =
            Tarvik::RequestEnvelope::Body(Tarvik::RequestEnvelope::Build(data, false));
        benchmark::DoNotOptimize(body);
    }
}
BENCHMARK(PhaseEncode)->Unit(benchmark::kMicrosecond);

void PhasePost(benchmark::State& state) {
    Setup s;
    const std::string url = Tarvik::RequestEnvelope::Url("Launch");
    // The body is built once outside the loop, which leaves its cost to PhaseEncode.
    const std::string body =
        Tarvik::RequestEnvelope::Body(Tarvik::RequestEnvelope::Build(engine::JsonDict{}, false));
    for (auto _ : state) {
        bool done = false;
        // Both the error and the completion handler set done, so a failed request also ends the
        // wait.
        Vornex::Network::ObservableWebRequest::PostRequest(
            url, Vornex::Network::ObservableWebRequest::Bytes(body.begin(), body.end()))
            .Subscribe([](const auto&) {}, [&](std::exception_ptr) { done = true; },
                       [&] { done = true; });
        s.StepUntil([&] { return done; });
    }
}
BENCHMARK(PhasePost)->Unit(benchmark::kMicrosecond);

void PhaseParse(benchmark::State& state) {
    Setup s;
    const std::string reply = LoginReply(s);
    for (auto _ : state) {
        // A fresh response for each pass keeps one parse from reusing what the last one filled.
        Tarvik::HttpResponse response;
        response.Parse(reply);
        benchmark::DoNotOptimize(response);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(reply.size()));
}
BENCHMARK(PhaseParse)->Unit(benchmark::kMicrosecond);

void PhaseFrameWithFiles(benchmark::State& state) {
    Setup s;
    Tarvik::HttpResponse response;
    // Parsed once before the loop, so only the frame is timed. Each iteration applies the same
    // rows again, and from the second on they meet tables that an earlier pass has already filled.
    response.Parse(LoginReply(s));
    for (auto _ : state) {
        bool done = false;
        Tarvik::UserReplyFrame::Apply(response.ResultValue(), kLoginKeys)
            .Subscribe([](const auto&) {}, [&](std::exception_ptr) { done = true; },
                       [&] { done = true; });
        s.StepUntil([&] { return done; });
    }
}
BENCHMARK(PhaseFrameWithFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
