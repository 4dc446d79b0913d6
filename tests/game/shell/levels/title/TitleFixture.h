// The client booted through its own boot scene against the fake game server on loopback.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/platform/AdvertisingIdentifier.h"
#include "engine/sdk/Sdk.h"
#include "framework/component/FieldBinding.h"
#include "framework/data/CacheManager.h"
#include "framework/data/PathManager.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/LevelManager.h"
#include "framework/time/ServerTime.h"
#include "framework/trigger/ExTrigger.h"
#include "game/api/ApiManager.h"
#include "game/assets/DownloadPopPresenter.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/shell/core/constants/AppConfig.h"
#include "game/shell/core/enums/GameExplanationType.h"
#include "game/shell/core/enums/SceneEnum.h"
#include "game/shell/levels/title/TitlePresenter.h"
#include "tests/support/ClientHarness.h"
#include "tests/support/FakeContentServer.h"
#include "tests/support/FakeGameServer.h"

namespace title_test {

namespace fs = std::filesystem;

class TitleFixture : public ::testing::Test {
protected:
    static constexpr int kPatientFrames = 400000;

    TitleFixture() {
        Vornex::ServerTime::Reset();
        Vornex::CacheManager::ClearCache();
        engine::Sdk::ResetToRecording();
        previousRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(TARVIK_CLIENT_ASSETS);
    }
    ~TitleFixture() override {
        if (server) server->ReleaseHeld();
        server.reset();
        std::error_code ec;
        fs::remove_all(stateFolder_, ec);
        engine::Resources::SetRoot(previousRoot_);
        engine::Log::SetEnabled(true);
        Vornex::ServerTime::Reset();
    }

    // A server keeping its accounts in a folder of this test, so a second run meets them.
    void StartServer() {
        tarvik_test::FakeGameServer::Options options;
        options.stateDirectory = stateFolder_.string();
        server = std::make_unique<tarvik_test::FakeGameServer>(options);
    }
    // The boot scene, against the server; steps until the title waits for its start tap.
    void Boot() {
        if (!server) StartServer();
        // The devices of these tests have seen the home screen's help, unless a test says not.
        if (homeHelpRead && Vornex::PathManager::PersistentDataPath() &&
            !Vornex::PathManager::PersistentDataPath()->empty())
            Tarvik::LocalUserRepository::SaveReadHelp(Tarvik::GameExplanationType::Home);
        Tarvik::ApiManager::OverrideBaseUrl(server->BaseUrl());
        if (!content) {
            content = std::make_unique<tarvik_test::FakeContentServer>();
            content->Start();
        }
        Tarvik::AppConfig::SetContentUrl(content->BaseUrl());
        client->Runtime().LoadScene(Vornex::ExEnum::NameOf(Tarvik::SceneEnum::TarvikBoot));
        ASSERT_TRUE(client->RunUntil([this] { return TitleReady(); }, kPatientFrames));
    }
    Tarvik::TitlePresenter* Title() const {
        if (client->CurrentScreen() != "Title") return nullptr;
        auto* front = Vornex::LevelManager::ForefrontLevel();
        return front ? front->FindPresenter<Tarvik::TitlePresenter>() : nullptr;
    }
    bool TitleReady() const {
        auto* title = Title();
        return title && !Vornex::LevelManager::IsTransitioningLevel() &&
               Vornex::LevelManager::GetActiveEventSystem() && !title->IsRunningStartup() &&
               client->OpenDialogs().empty();
    }
    // A returning player (the fixture world's device, terms agreed) logs in from the title's
    // start; steps until Home stands. A server started before (to edit its world) is kept.
    void LogInToHome() {
        if (!server) StartServer();
        Vornex::PathManager::Initialize();
        Tarvik::LocalUserRepository::SaveUUId(server->FixtureUuid());
        Tarvik::LocalUserRepository::SaveAgreedTerms(true);
        Boot();
        if (::testing::Test::HasFatalFailure()) return;
        TapStart();
        ASSERT_TRUE(RunUntilScreen("Home"));
    }
    // As LogInToHome, with the fixture world's content on the content server: its master rows
    // (tests/support/world/masters) and item icons. The login downloads them behind the
    // download pop-up and its completion dialog, so the master tables hold the world's rows
    // when Home stands. A server started before is kept.
    // Files whose asset is named in `without` are left out of the content.
    void LogInToHomeWithWorldContent(const std::vector<std::string>& without = {}) {
        content = std::make_unique<tarvik_test::FakeContentServer>();
        for (auto& file :
             tarvik_test::FakeContentServer::WorldContent(TARVIK_FAKE_WORLD, TARVIK_WORLD_MASTERS))
            if (std::find(without.begin(), without.end(), file.originalName) == without.end())
                content->AddFile(std::move(file));
        content->Start();
        if (!server) StartServer();
        Vornex::PathManager::Initialize();
        Tarvik::LocalUserRepository::SaveUUId(server->FixtureUuid());
        Tarvik::LocalUserRepository::SaveAgreedTerms(true);
        Boot();
        if (::testing::Test::HasFatalFailure()) return;
        TapStart();
        ASSERT_TRUE(RunUntilScreen("DonwloadPop"));
        auto* pop =
            Vornex::LevelManager::ForefrontLevel()->FindPresenter<Tarvik::DownloadPopPresenter>();
        ASSERT_NE(pop, nullptr);
        Vornex::ExTrigger::OnForceClick(pop->allButton.Get());
        // The download ends in its completion dialog; OK carries the chain on to Home.
        ASSERT_TRUE(client->RunUntil(
            [&] {
                auto* top = client->TopDialog();
                return top &&
                       tarvik_test::ClientHarness::MessageOf(*top) == "ダウンロードが完了しました";
            },
            kPatientFrames));
        Vornex::AlertDialog* done = client->TopDialog();
        ASSERT_FALSE(done->ButtonInfoList().empty());
        Vornex::ExTrigger::OnForceClick(done->ButtonInfoList()[0].Button->Button());
        ASSERT_TRUE(RunUntilScreen("Home"));
        ASSERT_TRUE(client->SettleOnHome(&arrivalNotices));
    }
    void TapStart() {
        ASSERT_NE(Title(), nullptr);
        client->Tap(*Title()->startButton->GetNode());
        client->PlayInput();
    }
    void TapIn(const std::string& screen, const std::string& button) {
        ASSERT_TRUE(client->RunUntilScreen(screen, kPatientFrames));
        client->StepFrames(2);
        engine::Node* view = Vornex::LevelManager::ForefrontLevel()->View();
        engine::Node* node = nullptr;  // the button may sit inside the screen's window
        for (engine::Node* d : view->Descendants(false))
            if (Vornex::EqualsIgnoreCase(Vornex::BindingCamelName(d->Name()), button) &&
                d->ActiveInHierarchy())
                node = node ? node : d;
        ASSERT_NE(node, nullptr) << button;
        client->Tap(*node);
        client->PlayInput();
    }
    bool RunUntilScreen(const std::string& screen) {
        return client->RunUntilScreen(screen, kPatientFrames);
    }
    std::vector<std::string> Apis() const {
        std::vector<std::string> apis;
        for (const auto& call : server->Calls()) apis.push_back(call.api);
        return apis;
    }
    // A second run of the client on this run's data folder (its save folders copied).
    void Restart() {
        fs::path kept = stateFolder_ / "client-data";
        fs::create_directories(kept);
        fs::copy(client->rt.DataPath(), kept,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        client.reset();
        client = std::make_unique<tarvik_test::ClientHarness>();
        // The resource folders belong to the runtime; the new one starts from its options.
        engine::Resources::SetRoot(TARVIK_CLIENT_ASSETS);
        Vornex::CacheManager::ClearCache();
        Vornex::ServerTime::Reset();
        fs::copy(kept, client->rt.DataPath(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::remove_all(kept);
    }

    std::unique_ptr<tarvik_test::ClientHarness> client =
        std::make_unique<tarvik_test::ClientHarness>();
    std::unique_ptr<tarvik_test::FakeGameServer> server;
    std::unique_ptr<tarvik_test::FakeContentServer> content;
    bool homeHelpRead = true;
    std::vector<std::string> arrivalNotices;

private:
    std::string previousRoot_;
    fs::path stateFolder_ = client->rt.DataPath().parent_path() /
                            (client->rt.DataPath().filename().string() + "-server");
};

}  // namespace title_test
