// A client on the harness talking to the fake game server, and a test client of any API name.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Node.h"
#include "engine/json/Json.h"
#include "engine/net/WebRequestDriver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "framework/component/ComponentBase.h"
#include "framework/data/CacheManager.h"
#include "framework/data/PathManager.h"
#include "framework/screens/AlertDialogManager.h"
#include "framework/screens/LevelManager.h"
#include "framework/time/ServerTime.h"
#include "game/api/ApiManager.h"
#include "game/api/TarvikHttpClient.h"
#include "game/data/local/LocalLastApiRepository.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/user/UserReplyFrame.h"
#include "game/data/user/UserReplyTables.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "tests/framework/screens/DialogFixture.h"
#include "tests/support/ClientHarness.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/world/BattleHandlers.h"

namespace api_test {

// A client of any API: its data, its reply keys, and how often its hooks ran.
class TestClient : public Tarvik::TarvikHttpClient {
public:
    explicit TestClient(std::string api, engine::JsonDict data = {},
                        std::vector<std::string> keys = {"userBasicInfo"},
                        std::vector<std::string> deletionKeys = {})
        : api_(std::move(api)),
          data_(std::move(data)),
          keys_(std::move(keys)),
          deletionKeys_(std::move(deletionKeys)) {}
    std::string ApiName() const override { return api_; }
    int hooksRun = 0;
    std::vector<int> tarvikCodes;

protected:
    engine::JsonDict RequestData() const override { return data_; }
    std::vector<std::string> ReplyKeys() const override { return keys_; }
    std::vector<std::string> DeletionKeys() const override { return deletionKeys_; }
    void OnReplyApplied(const Tarvik::HttpResponse&) override { ++hooksRun; }
    void OnTarvikException(const Tarvik::TarvikException& error) override {
        tarvikCodes.push_back(static_cast<int>(error.ResultCode()));
        TarvikHttpClient::OnTarvikException(error);
    }

private:
    std::string api_;
    engine::JsonDict data_;
    std::vector<std::string> keys_;
    std::vector<std::string> deletionKeys_;
};

// Owns the tasks a test starts.
class TaskOwner : public Vornex::ComponentBase {
    ENGINE_COMPONENT(TaskOwner)
};

// What the callbacks of one CallRetryAPI saw.
struct Outcome {
    int successes = 0;
    int failures = 0;
    std::shared_ptr<Tarvik::ApiCallWait> last;
};

class ApiFixture : public ::testing::Test {
protected:
    static constexpr float kPatientSeconds = 3600;
    ApiFixture() {
        Vornex::ServerTime::Reset();
        Vornex::CacheManager::ClearCache();
        Vornex::PathManager::Initialize();
        engine::Resources::SetRoot(TARVIK_CLIENT_ASSETS);
        engine::Node* es = engine::Node::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        es->AddComponent<engine::StandaloneInputModule>();
        Vornex::LevelManager::SetActiveEventSystem(true);
        Tarvik::ApiManager::Configure();
        Tarvik::ApiManager::SetBaseUrl(server.BaseUrl());
        // Far beyond any loopback answer, however slow the machine: only a held reply times out.
        Tarvik::ApiManager::SetTimeout(kPatientSeconds);
        Tarvik::AlertDialogUtility::SetGoTitleLevel([this] { ++wentToTitle; });
        owner = engine::Node::Create("Owner")->AddComponent<TaskOwner>();
        client.Step();
    }
    ~ApiFixture() override {
        server.ReleaseHeld();
        Tarvik::AlertDialogUtility::SetGoTitleLevel(nullptr);
        Vornex::ServerTime::Reset();
    }

    static std::shared_ptr<TestClient> Client(const std::string& api, engine::JsonDict data = {}) {
        return std::make_shared<TestClient>(api, std::move(data));
    }
    // Starts CallRetryAPI with counting callbacks.
    std::shared_ptr<Outcome> Run(const std::shared_ptr<Tarvik::TarvikHttpClient>& c) {
        const std::string api = c->ApiName();
        // The pipeline's tests end battles they never started: the server is given the one
        // StartBattle would leave (stage 101 unless a test started another).
        if (api == "GetBattleResult" || api == "RetireBattle" || api == "ContinueBattle")
            server.EditWorld([](engine::JsonDict& world) {
                if (!world.Find(tarvik_test::kStartedBattleKey))
                    world.Set(tarvik_test::kStartedBattleKey,
                              engine::JsonDict{{"stageId", 101}, {"staminaCost", 0}});
            });
        auto outcome = std::make_shared<Outcome>();
        auto success = [outcome](std::shared_ptr<Tarvik::ApiCallWait> wait) -> engine::Task {
            ++outcome->successes;
            outcome->last = wait;
            co_return;
        };
        auto failure = [outcome](std::shared_ptr<Tarvik::ApiCallWait> wait) -> engine::Task {
            ++outcome->failures;
            outcome->last = wait;
            co_return;
        };
        task = owner->StartCoroutine(c->CallRetryAPI(success, failure));
        return outcome;
    }
    bool RunUntilDone() {
        return client.RunUntil([this] { return task.IsDone(); }, 400000);
    }
    // Steps until a dialog is open (and its buttons can be tapped).
    Vornex::AlertDialog* WaitForDialog() {
        client.RunUntil([this] { return client.TopDialog() != nullptr; }, 400000);
        Vornex::AlertDialog* top = client.TopDialog();
        client.StepFrames(2);
        return top;
    }
    // Steps until every transfer, dropped ones included, has ended and the frame's table
    // writes have landed.
    void Settle() {
        client.RunUntil(
            [] {
                return engine::Runtime::Get().Service<engine::WebRequestDriver>().ActiveCount() ==
                       0;
            },
            400000);
        client.StepFrames(3);
        engine::rx::WorkerPool::Shared().WaitIdle();
        client.StepFrames(3);
    }
    // The rows of the table a reply key fills; none for a key no table takes.
    static std::vector<engine::JsonDict> Rows(const std::string& key) {
        std::vector<engine::JsonDict> rows;
        const Tarvik::ReplyTable* table = Tarvik::UserReplyKeyRegistry::Find(key);
        if (!table) return rows;
        engine::JsonValue doc = engine::Json::Parse(table->RowsJson());
        for (const engine::JsonValue& row : *doc.AsDict()->Find("data")->AsList())
            rows.push_back(*row.AsDict());
        return rows;
    }
    static bool InputOn() { return Vornex::LevelManager::GetActiveEventSystem(); }

    tarvik_test::ClientHarness client;
    tarvik_test::FakeGameServer server;
    TaskOwner* owner = nullptr;
    engine::TaskHandle task;
    int wentToTitle = 0;
};

}  // namespace api_test
