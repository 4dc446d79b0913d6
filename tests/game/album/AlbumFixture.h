// A returning player over the fake servers with the world's content, at the album: the album
// top opened by its screen name (as the settings menu opens it), then its pages by their taps.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/EventData.h"
#include "framework/scenario/TarvikAdvEngine.h"
#include "framework/scenario/TarvikAdvInputManager.h"
#include "framework/scenario/TarvikAdvSelectionManager.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "game/album/AlbumCharacterChanger.h"
#include "game/album/AlbumPresenter.h"
#include "game/scenario/StoryPresenter.h"
#include "game/shell/core/enums/LevelState.h"
#include "game/shell/levels/common/CommonPresenter.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace album_test {

class AlbumFixture : public title_test::TitleFixture {
protected:
    // Home, then the album with its category page standing over it.
    void OpenAlbum() {
        LogInToHomeWithWorldContent();
        if (HasFatalFailure()) return;
        Vornex::LevelManager::PushLevel(Tarvik::LevelConfigFor(Tarvik::LevelState::Album), true);
        ASSERT_TRUE(Ready("AlbumCategory"));
    }
    // The screen stands and takes taps.
    bool Ready(const std::string& screen) {
        return client->RunUntil(
            [&] {
                return client->CurrentScreen() == screen &&
                       !Vornex::LevelManager::IsTransitioningLevel() &&
                       Vornex::LevelManager::GetActiveEventSystem() && !client->AnyDialogOnScreen();
            },
            kPatientFrames);
    }
    template <class P>
    P* Page() const {
        auto* front = Vornex::LevelManager::ForefrontLevel();
        return front ? front->FindPresenter<P>() : nullptr;
    }
    Tarvik::AlbumPresenter* Top() const { return Tarvik::AlbumCharacterChanger::Current(); }
    // A tap on a node of the forefront page by its name (the first active one).
    void TapOn(const std::string& name) {
        engine::Node* view = Vornex::LevelManager::ForefrontLevel()->View();
        engine::Node* found = nullptr;
        for (engine::Node* d : view->Descendants(false))
            if (!found && d->ActiveInHierarchy() &&
                Vornex::EqualsIgnoreCase(Vornex::BindingCamelName(d->Name()),
                                         Vornex::BindingCamelName(name)))
                found = d;
        ASSERT_NE(found, nullptr) << name;
        TapNode(*found);
    }
    void TapNode(const engine::Node& node) {
        client->Tap(node);
        client->PlayInput();
        client->StepFrames(2);
    }
    void TapBack() {
        auto* common =
            Vornex::LevelManager::CommonLevel()->FindPresenter<Tarvik::CommonPresenter>();
        ASSERT_NE(common, nullptr);
        TapNode(*common->buttonBack.Get());
    }
    // The characters holder A shows, by the names of their pictures.
    static std::vector<std::string> ChildNames(engine::Node* holder) {
        std::vector<std::string> names;
        if (holder)
            for (std::size_t i = 0; i < holder->ChildCount(); ++i)
                names.push_back(holder->GetChild(i)->Name());
        return names;
    }
    static Vornex::Scenario::TarvikAdvEngine* Scenario() {
        auto* story = engine::Runtime::Get().FindObjectOfType<Tarvik::StoryPresenter>();
        return story ? story->Engine() : nullptr;
    }
    static std::string ActiveScene() {
        auto* scene = engine::Runtime::Get().ActiveScene();
        return scene ? scene->Name() : std::string();
    }
    // The scenario scene stands: the id of the scenario it plays (0 when it plays none).
    std::int64_t ScenarioStarted() {
        EXPECT_TRUE(client->RunUntil([] { return Scenario() != nullptr; }, kPatientFrames));
        auto* e = Scenario();
        if (!e) return -1;
        client->StepFrames(2);
        const auto& played = e->CurrentMasterScenario();
        return played ? played->id : 0;
    }
    // Taps (and picks first choices) until the scenario has ended and the main scene stands
    // again with `screen` on top.
    void PlayBackTo(const std::string& screen) {
        ASSERT_TRUE(client->RunUntil(
            [&] {
                auto* e = Scenario();
                if (!e) return ActiveScene() == "TarvikMain";
                if (e->HasEnded()) return false;
                if (auto* input = e->InputManager(); input && input->IsReady()) {
                    engine::PointerEventData tap;
                    input->OnPointerDown(tap);
                }
                auto* choices = e->SelectionManager();
                if (choices->IsActive() && !choices->SelectionItemList().empty())
                    choices->SelectionItemList().front()->OnSelect();
                return false;
            },
            kPatientFrames));
        ASSERT_TRUE(Ready(screen));
    }
    std::vector<std::string> ApiCalls(const std::string& api) const {
        std::vector<std::string> bodies;
        for (const auto& call : server->CallsOf(api)) bodies.push_back(call.paramJson);
        return bodies;
    }
};

}  // namespace album_test
