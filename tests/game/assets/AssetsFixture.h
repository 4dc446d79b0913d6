// A client on the harness with a started screen stack, talking to the fake content server.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Node.h"
#include "engine/net/WebRequestDriver.h"
#include "engine/rx/WorkerPool.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "framework/assets/AssetVersionRepository.h"
#include "framework/assets/LocalAssetVersionRepository.h"
#include "framework/crypto/Encrypt.h"
#include "framework/data/CacheManager.h"
#include "framework/data/PathManager.h"
#include "framework/data/SaveLocationConstants.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "framework/time/ServerTime.h"
#include "framework/trigger/ExTrigger.h"
#include "game/assets/DownloadManager.h"
#include "game/assets/DownloadPopPresenter.h"
#include "game/assets/DownloadPresenter.h"
#include "game/assets/Downloader.h"
#include "game/shell/core/constants/AppConfig.h"
#include "tests/framework/screens/DialogFixture.h"
#include "tests/framework/screens/ScreenFixture.h"
#include "tests/support/ClientHarness.h"
#include "tests/support/FakeContentServer.h"

namespace assets_test {

namespace fs = std::filesystem;

// Copies the characters without a terminating zero: "abc" gives three bytes.
inline std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A test usually adds bundles to the server, calls StartUpdate, goes through AcceptPopup, answers
// the dialogs and ends with RunUntilContinued. Bundles have to be on the server before the update
// fetches its list.
class AssetsFixture : public ::testing::Test {
protected:
    // Upper limit for waits that depend on network and worker threads, which take real time while
    // frames step quickly. A wait ends as soon as its condition holds.
    static constexpr int kPatientFrames = 400000;

    // Server time, cache and paths are static state that outlives a test, so they are set up
    // afresh here. The content server starts before its address is read, and the constructor
    // returns only after waiting for the Title screen, so a test begins on a running screen stack.
    AssetsFixture() {
        Vornex::ServerTime::Reset();
        Vornex::CacheManager::ClearCache();
        Vornex::PathManager::Initialize();
        engine::Resources::SetRoot(TARVIK_CLIENT_ASSETS);
        engine::Node* es = engine::Node::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        es->AddComponent<engine::StandaloneInputModule>();
        engine::Node* fadeNode = engine::Node::Create("Fade");
        fadeNode->AddComponent<screens_test::TestFade>();
        fadeNode->AddComponent<Vornex::FadeManager>()->fadeTime = 0.05f;
        // The fixture is built anew for each test, but registered views stay for the whole
        // process, hence the guard.
        if (!Vornex::LevelConfig::IsRegistered("Title"))
            Vornex::LevelConfig::RegisterView("Title", "");
        content.Start();
        Tarvik::AppConfig::SetContentUrl(content.BaseUrl());
        Vornex::LevelManager::Get().StartCoroutine(
            Vornex::LevelManager::StartManagement(screens_test::MakeConfig("Title")));
        client.RunUntilScreen("Title");
    }
    // Stops the server while the client still exists. The members are destroyed afterwards in
    // reverse order, so the client goes last.
    ~AssetsFixture() override {
        content.Stop();
        Vornex::ServerTime::Reset();
    }

    // Starts an update whose continuation counts its runs.
    void StartUpdate(bool isFirstTime = false) {
        // The lambda copies the shared pointer rather than capturing the fixture, so the counter
        // lives as long as the continuation does.
        auto count = continued;
        Tarvik::DownloadManager::Initialize([count] { return Count(count); }, isFirstTime);
    }
    // The counter is passed by value so that the coroutine's frame owns a share of it; a reference
    // could dangle by the time the body runs.
    static engine::Task Count(std::shared_ptr<int> count) {
        ++*count;
        co_return;
    }

    // Gives the first object found, or null when there is none.
    template <class T>
    static T* Find() {
        auto found = engine::FindObjectsOfType<T>();
        return found.empty() ? nullptr : found.front();
    }
    // Returns null if no dialog opens within the frame limit. The two extra frames let a new
    // dialog settle before its button is pressed.
    Vornex::AlertDialog* WaitForDialog() {
        client.RunUntil([this] { return client.TopDialog() != nullptr; }, kPatientFrames);
        Vornex::AlertDialog* top = client.TopDialog();
        client.StepFrames(2);
        return top;
    }
    // Presses the only button of the top dialog after checking its texts.
    void Answer(const std::string& title, const std::string& message) {
        Vornex::AlertDialog* dialog = WaitForDialog();
        // A failed ASSERT leaves only this function, not the calling test.
        ASSERT_NE(dialog, nullptr) << "no dialog \"" << title << "\"";
        EXPECT_EQ(tarvik_test::ClientHarness::TitleOf(*dialog), title);
        EXPECT_EQ(tarvik_test::ClientHarness::MessageOf(*dialog), message);
        ASSERT_TRUE(client.PressDialogButton(dialog->ButtonInfoList()[0].Id));
        // Waits for the top dialog to change, not for an empty stack, because another dialog may
        // follow at once.
        client.RunUntil([&] { return client.TopDialog() != dialog; }, kPatientFrames);
    }
    void AnswerRetry() { Answer("通信エラー", "ダウンロードに失敗しました\nリトライしますか？"); }
    void AnswerCompleted() { Answer("確 認", "ダウンロードが完了しました"); }

    // Steps to the popup and presses "download all".
    Tarvik::DownloadPresenter* AcceptPopup() {
        // Null means that a screen or its presenter did not turn up, so callers check the result
        // before using it.
        if (!client.RunUntilScreen("DonwloadPop", kPatientFrames)) return nullptr;
        auto* pop = Find<Tarvik::DownloadPopPresenter>();
        if (!pop) return nullptr;
        Vornex::ExTrigger::OnForceClick(pop->allButton.Get());
        if (!client.RunUntilScreen("Download", kPatientFrames)) return nullptr;
        return Find<Tarvik::DownloadPresenter>();
    }
    // Steps until the update has run its continuation and the stack is idle.
    bool RunUntilContinued(int runs = 1) {
        // The count runs over the whole test: after a first update has continued, the second one
        // is awaited with runs = 2. The transition check is needed because the continuation can
        // run while screens are still closing.
        return client.RunUntil(
            [&] { return *continued >= runs && !Vornex::LevelManager::IsTransitioningLevel(); },
            kPatientFrames);
    }
    // The order matters: requests finish first, since their results can still queue work, then the
    // worker pool drains, and the last frames let the main thread take up what came out of it.
    void Settle() {
        client.RunUntil(
            [] {
                return engine::Runtime::Get().Service<engine::WebRequestDriver>().ActiveCount() ==
                       0;
            },
            kPatientFrames);
        engine::rx::WorkerPool::Shared().WaitIdle();
        client.StepFrames(3);
    }

    static fs::path AssetFolder() { return Vornex::SaveLocationConstants::AssetBundle(); }
    static bool OnDisk(const std::string& name) { return fs::exists(AssetFolder() / name); }
    // Null when the file has no record.
    static std::shared_ptr<Vornex::LocalAssetVersionEntity> Record(const std::string& name) {
        return Vornex::LocalAssetVersionRepository::FindByAssetFileName(name);
    }
    // The files of the asset folder and its staging folder.
    static std::vector<std::string> Listing() {
        // Paths are relative with forward slashes, so a staged file shows up with its folder in
        // front. Sorting makes the result comparable with an expected list, and a missing folder
        // gives an empty one.
        std::vector<std::string> names;
        if (!fs::exists(AssetFolder())) return names;
        for (auto& e : fs::recursive_directory_iterator(AssetFolder()))
            if (e.is_regular_file())
                names.push_back(fs::relative(e.path(), AssetFolder()).generic_string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // A bundle of one text asset, named by the asset's MD5, added to the server; its name.
    std::string AddBundle(const std::string& assetName, int major = 1, int revision = 1,
                          bool firstTime = false) {
        // The text depends on the asset name alone: adding the same name with a higher revision
        // lists a new version under the same file name.
        content.AddBundle(assetName, ".txt", Bytes("text of " + assetName), major, revision,
                          firstTime);
        return Vornex::Encrypt::MD5ToString(assetName);
    }

    // Declared first so that the harness is up before the other members and the constructor's body
    // need it.
    tarvik_test::ClientHarness client;
    tarvik_test::FakeContentServer content;
    std::shared_ptr<int> continued = std::make_shared<int>(0);
};

}  // namespace assets_test
