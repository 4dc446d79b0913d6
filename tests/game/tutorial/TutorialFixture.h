// A tutorial account at a chosen server and device state, signed in from the title, so the
// state machine's decision pass runs as after a restart.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/sdk/Sdk.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/assets/DownloadPopPresenter.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/shell/core/enums/GameState.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace tutorial_test {

class TutorialFixture : public title_test::TitleFixture {
protected:
    // The fixture world's account at serverState; the device at deviceState with its first
    // download done unless told otherwise. Steps until the title hands over.
    void StartAt(int serverState, int deviceState, bool downloaded = true) {
        StartServer();
        server->EditWorld([&](engine::JsonDict& world) {
            auto& rows = *world.Find("tables")->AsDict()->Find("userBasicInfo")->AsList();
            rows.front().AsDict()->Set("gameState", static_cast<std::int64_t>(serverState));
        });
        Vornex::PathManager::Initialize();
        Tarvik::LocalUserRepository::SaveUUId(server->FixtureUuid());
        Tarvik::LocalUserRepository::SaveAgreedTerms(true);
        Tarvik::LocalUserRepository::SaveGameStateInTutorial(
            static_cast<Tarvik::GameState>(deviceState));
        if (downloaded) Tarvik::LocalUserRepository::CompletedFirstTimeDownlad();
        Boot();
        if (::testing::Test::HasFatalFailure()) return;
        TapStart();
    }
    // The states posted with ProgressTutorial, in order.
    std::vector<std::int64_t> Posted() const {
        std::vector<std::int64_t> states;
        for (const auto& call : server->CallsOf("ProgressTutorial")) {
            const engine::JsonDict data = call.Data();
            const engine::JsonValue* state = data.Find("GameState");
            std::int64_t value = -1;
            if (state && state->IsInteger())
                value = state->AsInteger();
            else if (state && state->IsDouble())
                value = static_cast<std::int64_t>(state->AsDouble());
            else if (state && state->IsString())
                value = std::stoll(state->AsString());
            states.push_back(value);
        }
        return states;
    }
    // The scenario the tutorial started last (0 for none).
    static std::int64_t StartedScenario() {
        auto& prefs = Vornex::LevelManager::Prefs();
        return prefs.GetBool("FromAlbum", false) ? prefs.GetLong("ScenarioId", 0) : 0;
    }
    bool RunUntilScenario(std::int64_t scenarioId) {
        return client->RunUntil([&] { return StartedScenario() == scenarioId; }, kPatientFrames);
    }
    bool RunUntilPosted(std::size_t count) {
        return client->RunUntil([&] { return Posted().size() >= count; }, kPatientFrames);
    }
    // Every ProgressTutorial answered with a server result code.
    void RefuseProgress() {
        server->Handle(
            "ProgressTutorial", [](const tarvik_test::FakeGameServer::Call&, engine::JsonDict&) {
                return tarvik_test::FakeGameServer::Reply{99, engine::JsonDict{}, "", std::nullopt};
            });
    }
    // Through the finish's download to the screen after the tutorial.
    bool RunUntilHome() {
        return client->RunUntil(
            [&] {
                if (auto* top = client->TopDialog();
                    top &&
                    tarvik_test::ClientHarness::MessageOf(*top) == "ダウンロードが完了しました")
                    Vornex::ExTrigger::OnForceClick(top->ButtonInfoList()[0].Button->Button());
                if (client->CurrentScreen() == "DonwloadPop")
                    if (auto* pop = Vornex::LevelManager::ForefrontLevel()
                                        ->FindPresenter<Tarvik::DownloadPopPresenter>())
                        Vornex::ExTrigger::OnForceClick(pop->allButton.Get());
                return client->CurrentScreen() == "Home" || client->CurrentScreen() == "LoginBonus";
            },
            kPatientFrames);
    }
    static Tarvik::GameState DeviceState() {
        return Tarvik::LocalUserRepository::CurrentGameStateInTutorial();
    }
};

}  // namespace tutorial_test
