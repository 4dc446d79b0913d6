// A returning player over the fake servers with the world's content, at the album: the album
// top opened by its screen name (as the settings menu opens it), then its pages by their taps.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "game/album/AlbumCharacterChanger.h"
#include "game/album/AlbumPresenter.h"
#include "game/shell/common/CommonPresenter.h"
#include "game/shell/enums/LevelState.h"
#include "game/shell/presenter/LevelConfigFor.h"
#include "tests/game/shell/title/TitleFixture.h"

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
    Tarvik::AlbumPresenter* Top() const {
        return Tarvik::AlbumCharacterChanger::Current();
    }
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
        auto* common = Vornex::LevelManager::CommonLevel()->FindPresenter<Tarvik::CommonPresenter>();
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
    std::vector<std::string> ApiCalls(const std::string& api) const {
        std::vector<std::string> bodies;
        for (const auto& call : server->CallsOf(api)) bodies.push_back(call.paramJson);
        return bodies;
    }
};

}  // namespace album_test
