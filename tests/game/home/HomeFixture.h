// A returning player's arrival at Home over the fake servers, with the home screen's master
// rows (banners, login bonuses) and a world that can carry login bonuses and fresh notices.
#pragma once

#include <functional>
#include <string>

#include "engine/json/Json.h"
#include "framework/screens/LevelManager.h"
#include "game/data/master/MasterHomeBannerRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterLoginBonusRepository.h"
#include "game/data/master/MasterLoginBonusRewardRepository.h"
#include "game/home/HomePresenter.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace home_test {

class HomeFixture : public title_test::TitleFixture {
protected:
    // Login bonuses: 1 constant, 2 cumulative, 4 limited (seven days of items 2001..2007).
    static void InsertLoginBonusMasters() {
        Tarvik::MasterLoginBonusRepository::Insert(engine::Json::Parse(R"([
            {"id": 1, "name": "毎日ログイン", "categoryId": 1},
            {"id": 2, "name": "累計ログイン", "categoryId": 2},
            {"id": 4, "name": "春の限定ログイン", "categoryId": 4}])")
                                                       .AsList());
        engine::JsonList rewards;
        for (int day = 1; day <= 7; ++day)
            rewards.push_back(engine::JsonDict{{"id", 400 + day},
                                               {"loginBonusId", 4},
                                               {"loginBonusNumber", day},
                                               {"relationId", 2},
                                               {"relationMasterId", 2000 + day},
                                               {"rewardQuantity", day * 10}});
        Tarvik::MasterLoginBonusRewardRepository::Insert(
            std::make_shared<engine::JsonList>(std::move(rewards)));
        for (int day = 1; day <= 7; ++day)
            Tarvik::MasterItemRepository::Insert(
                engine::JsonDict{{"id", 2000 + day}, {"name", "霊符" + std::to_string(day)}});
    }
    // Banners running at the fake server's clock (2024/05/10 12:00), highest priority first.
    static void InsertBanners(int count) {
        const char* kinds[] = {"2", "1", "5"};
        for (int i = 0; i < count; ++i) {
            const std::string row = std::string(R"({"id": )") + std::to_string(i + 1) +
                                    R"(, "imageName": "banner_)" + std::to_string(i + 1) +
                                    R"(", "levelTypeId": )" + kinds[i % 3] +
                                    R"(, "showMasterId": )" + (i % 3 == 1 ? "2" : "1") +
                                    R"(, "priority": )" + std::to_string(10 - i) +
                                    R"(, "startDate": "2024/05/01 00:00:00",
                                    "endDate": "2024/06/01 00:00:00"})";
            Tarvik::MasterHomeBannerRepository::Insert(*engine::Json::Parse(row).AsDict());
        }
    }

    // The login as LogInToHome makes it, the world edited first; steps until `screen` stands.
    void LogInTo(const std::string& screen,
                 const std::function<void(engine::JsonDict&)>& editWorld = {},
                 bool helpRead = true) {
        StartServer();
        if (editWorld) server->EditWorld(editWorld);
        Vornex::PathManager::Initialize();
        Tarvik::LocalUserRepository::SaveUUId(server->FixtureUuid());
        Tarvik::LocalUserRepository::SaveAgreedTerms(true);
        homeHelpRead = helpRead;
        Boot();
        if (::testing::Test::HasFatalFailure()) return;
        TapStart();
        ASSERT_TRUE(RunUntilScreen(screen));
    }
    // Notices of every kind in effect, so they count as unread news.
    static void FreshNotices(engine::JsonDict& world) {
        world.Set("notices", engine::Json::Parse(R"([
            {"id": 1, "kind": 1, "title": "メンテナンスのお知らせ", "iconName": "", "url": "maintenance",
             "startDate": "2024/05/01 00:00:00", "endDate": "2099/06/01 00:00:00", "openBrowser": false},
            {"id": 2, "kind": 2, "title": "新キャラクター登場", "iconName": "", "url": "event/2",
             "startDate": "2024/05/05 00:00:00", "endDate": "2099/05/20 00:00:00", "openBrowser": false},
            {"id": 3, "kind": 2, "title": "公式サイト", "iconName": "", "url": "site",
             "startDate": "2024/05/06 00:00:00", "endDate": "2099/05/20 00:00:00", "openBrowser": true}])"));
    }

    // The fixture world's notices are in effect on the server's clock: this leaves none.
    static void NoNews(engine::JsonDict& world) { world.Set("notices", engine::JsonList{}); }

    Tarvik::HomePresenter* Home() const {
        auto* front = Vornex::LevelManager::ForefrontLevel();
        return front && client->CurrentScreen() == "Home"
                   ? front->FindPresenter<Tarvik::HomePresenter>()
                   : nullptr;
    }
    // Home stands, its arrival settled and nothing moving.
    bool HomeSettled() {
        return client->RunUntil(
            [this] {
                auto* home = Home();
                return home && home->ButtonsArmed() &&
                       !Vornex::LevelManager::IsTransitioningLevel() &&
                       Vornex::LevelManager::GetActiveEventSystem() && !client->AnyDialogOnScreen();
            },
            kPatientFrames);
    }
    // The dialog on top, its title and message checked, answered with the button.
    void Answer(const std::string& title, const std::string& message, int buttonId = 1) {
        ASSERT_TRUE(
            client->RunUntil([this] { return client->TopDialog() != nullptr; }, kPatientFrames));
        client->StepFrames(2);
        auto* dialog = client->TopDialog();
        EXPECT_EQ(client->TitleOf(*dialog), title);
        if (!message.empty()) {
            EXPECT_EQ(client->MessageOf(*dialog), message);
        }
        ASSERT_TRUE(client->PressDialogButton(buttonId));
        ASSERT_TRUE(
            client->RunUntil([this] { return !client->AnyDialogOnScreen(); }, kPatientFrames));
    }
    void StepSeconds(double seconds) { client->StepFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // The presenter of the forefront level while `screen` is the one shown.
    template <class P>
    P* Front(const char* screen) {
        auto* front = Vornex::LevelManager::ForefrontLevel();
        if (client->CurrentScreen() != screen || !front) return nullptr;
        return front->FindPresenter<P>();
    }
    // Nothing moving, input on, no dialog.
    bool Settled() {
        return !Vornex::LevelManager::IsTransitioningLevel() &&
               Vornex::LevelManager::GetActiveEventSystem() && !client->AnyDialogOnScreen();
    }
    // Home with the world's masters, then `button` to `screen`, settled with its presenter.
    template <class P>
    void OpenFromHome(const char* button, const char* screen) {
        LogInToHomeWithWorldContent();
        if (HasFatalFailure()) return;
        TapIn("Home", button);
        ASSERT_TRUE(RunUntilScreen(screen));
        ASSERT_TRUE(
            client->RunUntil([&] { return Front<P>(screen) && Settled(); }, kPatientFrames));
        client->StepFrames(5);
    }
    void TapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        client->Tap(*node);
        client->PlayInput();
    }
};

}  // namespace home_test
