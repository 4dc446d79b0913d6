/*
 * Joins the case parts into one list and gives the tests a server reply that touches every table,
 * plus readers for what was posted, reported and stored. A test registers the reply with
 * AnswerEveryKey before running the client, then reads the results back.
 */
#include "tests/game/api/GameplayFixture.h"

#include "engine/json/Json.h"
#include "engine/sdk/Sdk.h"
#include "tests/game/api/GameplayCaseParts.h"
#include "tests/game/api/GameplayEventRows.h"

namespace api_test {

using namespace Tarvik;

const std::vector<ClientCase>& GameplayCases() {
    // Built once, on the first call; later calls return the same vector, so references to its
    // cases stay valid.
    static const std::vector<ClientCase> cases = [] {
        std::vector<ClientCase> all;
        for (auto part : {gameplay_cases::BattleAndPartyCases, gameplay_cases::RewardAndStoryCases,
                          gameplay_cases::CafeAndShopCases})
            for (auto& c : part()) all.push_back(std::move(c));
        return all;
    }();
    return cases;
}

GameplayFixture::GameplayFixture() {
    InsertGameplayEventRows();
}

engine::JsonDict GameplayFixture::EveryKeyReply(int rank, int stamina) {
    engine::JsonDict result;
    for (const std::string& key : UserReplyKeyRegistry::Keys()) {
        engine::JsonDict row{{"id", rank}};
        if (key == "userBasicInfo")
            row = engine::JsonDict{
                {"id", 1}, {"rank", rank}, {"stamina", stamina}, {"maxStamina", 60}};
        if (key == "userCharacterGroup")
            row = engine::JsonDict{{"id", rank}, {"userCharacterId", rank}, {"characterId", 1}};
        result.Set(key, engine::JsonList{engine::JsonValue(row)});
    }
    // Sent in every reply, so a client that should not remove storage entries is tested too.
    result.Set("deleted", engine::JsonDict{{"userStorage", engine::JsonList{71}}});
    return result;
}

void GameplayFixture::AnswerEveryKey(const std::string& api, int rank, int stamina) {
    engine::JsonDict result = EveryKeyReply(rank, stamina);
    server.Handle(api, [result](const auto&, engine::JsonDict&) {
        tarvik_test::FakeGameServer::Reply reply;
        // Writing and parsing again gives each reply a freshly parsed tree.
        reply.result = engine::Json::Parse(engine::Json::Write(engine::JsonValue(result)));
        return reply;
    });
}

std::string GameplayFixture::LastData(const std::string& api) const {
    auto calls = server.CallsOf(api);
    // This text is not JSON, so it can never equal a case's expected Data.
    if (calls.empty()) return "<not posted>";
    return engine::Json::Write(engine::JsonValue(calls.back().Data()));
}

std::optional<std::int64_t> GameplayFixture::UserLevel() {
    // The cast throws std::bad_cast unless the recording SDK is installed.
    auto& sdk = dynamic_cast<engine::RecordingOfferwallSdk&>(engine::Sdk::Offerwall());
    auto calls = sdk.CallsOf("SetUserLevel");
    if (calls.empty()) return std::nullopt;
    return std::stoll(calls.back().args.at(0));
}

bool GameplayFixture::HasRow(const std::string& key, std::int64_t id) {
    for (const auto& row : Rows(key))
        if (row.At("id").AsInteger() == id) return true;
    return false;
}

}  // namespace api_test
