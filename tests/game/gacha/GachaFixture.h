// The gacha lobby opened over Home on the fixture world, its master rows downloaded, against
// the fake game server.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/ui/RectTransform.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/data/master/MasterGachaRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/gacha/GachaPresenter.h"
#include "game/gacha/GachaResultTopPresenter.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace gacha_test {

using Tarvik::GachaExtraPresenter;
using Tarvik::GachaPresenter;
using Tarvik::GachaRarePresenter;

class GachaFixture : public title_test::TitleFixture {
protected:
    // A draw that plays through must log no error on the way (a tap wait started on a hidden
    // view, a missing field, ...).
    void TearDown() override {
        if (client) {
            EXPECT_EQ(client->log.Errors(), std::vector<std::string>{});
        }
        title_test::TitleFixture::TearDown();
    }
    // Home with the world's masters, then the lobby pushed as the home hub pushes it.
    void LogIn() {
        LogInToHomeWithWorldContent();
        if (HasFatalFailure()) return;
        client->StepFrames(2);
    }
    void OpenLobby(int selectedGachaId = 0) {
        auto& manager =
            Vornex::LevelManager::OnViewDidLoad([selectedGachaId](Vornex::LevelData& level) {
                auto* lobby = level.FindPresenter<GachaPresenter>();
                return lobby ? lobby->Initialize(selectedGachaId) : engine::Task();
            });
        Vornex::LevelManagerExtentions::WithPushLevel(
            manager, Tarvik::LevelConfigFor(Tarvik::LevelState::Gacha), true);
        ASSERT_TRUE(Ready("Gacha"));
    }
    // Back from the lobby (or the result) to the level below.
    void Pop(const std::string& below) {
        Vornex::LevelManager::PopLevel(true);
        ASSERT_TRUE(Ready(below));
    }
    bool Ready(const std::string& screen) {
        return client->RunUntil(
            [&] {
                return client->CurrentScreen() == screen &&
                       !Vornex::LevelManager::IsTransitioningLevel() &&
                       Vornex::LevelManager::GetActiveEventSystem() && !client->AnyDialogOnScreen();
            },
            kPatientFrames);
    }

    // The level manager's refresh of the lobby, as a draw asks for it.
    void RefreshLobby() {
        auto refresh = Lobby()->StartCoroutine(Vornex::LevelManager::RefreshForeFrontMainLevel());
        ASSERT_TRUE(client->RunUntil([&] { return refresh.IsDone(); }, kPatientFrames));
        ASSERT_TRUE(Ready("Gacha"));
    }
    GachaPresenter* Lobby() const {
        auto* front = Vornex::LevelManager::ForefrontLevel();
        return front ? front->FindPresenter<GachaPresenter>() : nullptr;
    }
    GachaRarePresenter* Rare() const {
        return Lobby()->gachaPageContentPresenter->gachaRarePresenter.Get();
    }
    GachaExtraPresenter* Extra() const {
        return Lobby()->gachaPageContentPresenter->gachaExtraPresenter.Get();
    }
    std::vector<std::int64_t> ListedIds() const {
        std::vector<std::int64_t> ids;
        for (auto& gacha : Lobby()->MasterGachaList()) ids.push_back(gacha->Id());
        return ids;
    }
    int PositionOf(std::int64_t gachaId) const {
        auto ids = ListedIds();
        auto it = std::find(ids.begin(), ids.end(), gachaId);
        return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
    }
    // Taps the banner of that gacha and waits for its page.
    void SelectBanner(std::int64_t gachaId) {
        const int position = PositionOf(gachaId);
        ASSERT_GE(position, 0) << gachaId;
        auto& banner = Lobby()->GachaBannerPresenterList()[static_cast<std::size_t>(position)];
        // Scrolled to, as a player would, when it lies below the list's fold.
        if (auto* content = Lobby()->bannerContent->GetComponent<engine::RectTransform>())
            content->SetAnchoredPosition({0, static_cast<float>(std::max(0, position - 2)) * 104});
        client->StepFrames(2);
        Tap(banner->gachaBannerButton.Get());
        ASSERT_EQ(Lobby()->GachaNumber(), position);
    }
    void Tap(const engine::Component* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetNode()->ActiveInHierarchy()) << button->GetNode()->Name();
        client->Tap(*button->GetNode());
        client->PlayInput();
    }

    Vornex::AlertDialog* WaitForDialog() {
        client->RunUntil([&] { return client->TopDialog() != nullptr; }, kPatientFrames);
        client->StepFrames(2);
        auto* dialog = client->TopDialog();
        return dialog;
    }
    std::string DialogMessage() {
        auto* dialog = WaitForDialog();
        return dialog ? tarvik_test::ClientHarness::MessageOf(*dialog) : "(no dialog)";
    }
    // The top dialog's button of that id (the first button when 0).
    void Answer(int buttonId = 0) {
        auto* dialog = client->TopDialog();
        ASSERT_NE(dialog, nullptr);
        if (buttonId == 0) buttonId = dialog->ButtonInfoList().at(0).Id;
        ASSERT_TRUE(client->PressDialogButton(buttonId));
    }
    static constexpr int kYes = 2;
    static constexpr int kNo = 3;

    Tarvik::GachaResultTopPresenter* Result() {
        if (!client->RunUntilScreen("GachaResultTop", kPatientFrames)) return nullptr;
        if (!Ready("GachaResultTop")) return nullptr;
        return Vornex::LevelManager::ForefrontLevel()
            ->FindPresenter<Tarvik::GachaResultTopPresenter>();
    }

    // Leaves the draw performance where it stands, as its draw-again button does.
    void LeaveResult() { Vornex::LevelManager::PopLevel(true); }

    // The server's count of an item of the fixture account.
    std::int64_t ServerHeld(std::int64_t itemId) const {
        auto world = server->World();
        auto* rows = world.Find("tables")->AsDict()->Find("userItem");
        for (auto& r : *rows->AsList())
            if ((*r.AsDict()).Find("itemId")->AsInteger() == itemId)
                return (*r.AsDict()).Find("quantity")->AsInteger();
        return 0;
    }
    std::size_t ServerRows(const char* table) const {
        auto world = server->World();
        auto* rows = world.Find("tables")->AsDict()->Find(table);
        return rows && rows->IsList() ? rows->AsList()->size() : 0;
    }
    static std::int64_t Held(std::int64_t itemId) {
        auto row = Tarvik::UserItemRepository::FindByItemType(itemId);
        return row ? row->Quantity() : 0;
    }
    // A master gacha row of the client changed in place (as a newer master file would).
    static void EditGacha(std::int64_t id, const char* key, engine::JsonValue value) {
        auto row = Tarvik::MasterGachaRepository::FindById(id);
        ASSERT_TRUE(row) << id;
        engine::JsonDict fields;
        fields.Set(key, std::move(value));
        row->SetField(fields);
    }
    std::size_t DrawCalls() const { return server->CallsOf("DrawGacha").size(); }
};

}  // namespace gacha_test
