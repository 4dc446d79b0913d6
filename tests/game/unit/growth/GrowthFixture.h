// The growth screens opened over Home on the fixture world: helpers to reach a screen's
// presenter, its pop-ups, dialogs and the request bodies the fake server received.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/json/Json.h"
#include "framework/screens/LevelManager.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/LoadingManager.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace growth_test {

using namespace Tarvik;
using Ids = std::vector<std::int64_t>;

class GrowthScreen : public title_test::TitleFixture {
protected:
    // Frames a screen change may take here (a lost tap fails fast instead of hanging).
    static constexpr int kShortWait = 3000;
    template <class P>
    P* Open(LevelState state) {
        LogInToHomeWithWorldContent();
        if (HasFatalFailure()) return nullptr;
        Vornex::LevelManager::PushLevel(LevelConfigFor(state), false);
        const std::string name(ToString(state));
        EXPECT_TRUE(Ready(name)) << WhyNotReady(name);
        return Top<P>();
    }
    // The server's world, before or after the login (the server starts when needed).
    void EditWorld(const std::function<void(engine::JsonDict&)>& edit) {
        if (!server) StartServer();
        server->EditWorld(edit);
    }
    bool Ready(const std::string& screen) {
        return client->RunUntil(
            [&] {
                return client->CurrentScreen() == screen &&
                       !Vornex::LevelManager::IsTransitioningLevel() &&
                       Vornex::LevelManager::GetActiveEventSystem() && !client->TopDialog();
            },
            kShortWait);
    }
    std::string WhyNotReady(const std::string& screen) const {
        std::string why;
        if (client->CurrentScreen() != screen) why += " on " + client->CurrentScreen();
        if (Vornex::LevelManager::IsTransitioningLevel()) why += " transitioning";
        if (!Vornex::LevelManager::GetActiveEventSystem()) why += " input off";
        if (client->TopDialog()) why += " a dialog stands";
        return why;
    }
    // A dialog stands and listens (a tap in its opening frames could come before it does).
    bool DialogUp() {
        if (!client->RunUntil([&] { return client->TopDialog() != nullptr; }, kPatientFrames))
            return false;
        client->StepFrames(60);
        return client->TopDialog() != nullptr;
    }
    // Presses a dialog's button and waits until no dialog is on screen any more.
    bool Answer(int buttonId) {
        if (!client->PressDialogButton(buttonId)) return false;
        const bool gone =
            client->RunUntil([&] { return !client->AnyDialogOnScreen(); }, kPatientFrames);
        client->StepFrames(10);
        return gone;
    }
    std::string DialogMessage() {
        auto* dialog = client->TopDialog();
        return dialog ? tarvik_test::ClientHarness::MessageOf(*dialog) : std::string();
    }
    template <class P>
    P* Top() const {
        auto* level = Vornex::LevelManager::ForefrontLevel();
        return level ? level->FindPresenter<P>() : nullptr;
    }
    // A button shown a moment ago listens from its loop's next round: give it a few frames.
    // As a player taps: once the loading indicator of the last call is gone (it stays a few
    // frames after the reply and takes the taps that land on it).
    void TapButton(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(client->RunUntil([] { return !LoadingIndicatorUp(); }, kPatientFrames));
        client->StepFrames(5);
        client->Tap(*button->GetNode());
        client->PlayInput();
        client->StepFrames(2);
    }
    static bool LoadingIndicatorUp() {
        engine::Node* indicator = LoadingManager::LoadingObject();
        return indicator && indicator->ActiveInHierarchy();
    }
    // The id lists the server received under a body key, one per call.
    std::vector<Ids> Bodies(const std::string& api, const char* key) const {
        std::vector<Ids> bodies;
        for (const auto& call : server->CallsOf(api)) {
            Ids ids;
            const engine::JsonDict data = call.Data();
            if (auto* v = data.Find(key)) {
                if (v->IsList())
                    for (auto& id : *v->AsList()) ids.push_back(id.AsInteger());
                else if (v->IsInteger())
                    ids.push_back(v->AsInteger());
            }
            bodies.push_back(ids);
        }
        return bodies;
    }
    static bool Active(const engine::Node* node) { return node && node->ActiveSelf(); }
    template <class C>
    static bool Active(const engine::Ref<C>& c) {
        if constexpr (std::is_same_v<C, engine::Node>)
            return c && c->ActiveSelf();
        else
            return c && c->GetNode()->ActiveSelf();
    }
};

}  // namespace growth_test
