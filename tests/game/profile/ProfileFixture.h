// The profile screens reached as a player does: Home with the world's content, then the
// profile button, over the fake servers.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace profile_test {

class ProfileFixture : public title_test::TitleFixture {
protected:
    void OpenUserInfo() {
        LogInToHomeWithWorldContent();
        if (HasFatalFailure()) return;
        TapIn("Home", "playerInfoButton");
        ASSERT_TRUE(Settled("UserInfo"));
    }
    // The screen in front, standing still, with input on and no dialog.
    bool Settled(const std::string& screen) {
        return client->RunUntil(
            [this, screen] {
                return client->CurrentScreen() == screen &&
                       !Vornex::LevelManager::IsTransitioningLevel() &&
                       Vornex::LevelManager::GetActiveEventSystem() && !client->AnyDialogOnScreen();
            },
            kPatientFrames);
    }
    template <class P>
    P* Front() {
        Vornex::LevelData* level = Vornex::LevelManager::ForefrontLevel();
        return level ? level->FindPresenter<P>() : nullptr;
    }
    bool DialogUp() {
        return client->RunUntil([this] { return client->TopDialog() != nullptr; }, kPatientFrames);
    }
    std::string DialogMessage() {
        auto* dialog = client->TopDialog();
        return dialog ? tarvik_test::ClientHarness::MessageOf(*dialog) : "";
    }
    std::string DialogTitle() {
        auto* dialog = client->TopDialog();
        return dialog ? tarvik_test::ClientHarness::TitleOf(*dialog) : "";
    }
    // Answers the dialog in front and waits until it has gone.
    void Answer(int buttonId) {
        ASSERT_TRUE(DialogUp());
        client->StepFrames(2);
        ASSERT_TRUE(client->PressDialogButton(buttonId));
        ASSERT_TRUE(
            client->RunUntil([this] { return !client->AnyDialogOnScreen(); }, kPatientFrames));
    }
    int Sent(const std::string& api) const { return static_cast<int>(server->CallsOf(api).size()); }
    std::int64_t ServerAccount(const char* column) const {
        engine::JsonDict world = server->World();
        const auto& rows = *world.At("tables").AsDict()->At("userBasicInfo").AsList();
        const engine::JsonValue* v = rows.front().AsDict()->Find(column);
        return v && v->IsInteger() ? v->AsInteger() : -1;
    }
    std::string ServerAccountText(const char* column) const {
        engine::JsonDict world = server->World();
        const auto& rows = *world.At("tables").AsDict()->At("userBasicInfo").AsList();
        const engine::JsonValue* v = rows.front().AsDict()->Find(column);
        return v && v->IsString() ? v->AsString() : "";
    }
    static std::shared_ptr<Tarvik::UserBasicInfoEntity> Account() {
        return Tarvik::UserBasicInfoRepository::GetCurrentUser();
    }
    // The next call of the API refused with a result code, as the server would.
    void Refuse(const std::string& api, int code = 4) {
        tarvik_test::FakeGameServer::Fault fault;
        fault.kind = tarvik_test::FakeGameServer::FaultKind::ResultCode;
        fault.resultCode = code;
        server->InjectFault(api, fault);
    }
};

}  // namespace profile_test
