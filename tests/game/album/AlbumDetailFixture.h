// The fixture world's player on Home with its content, opening the album's detail screens by
// their entrance arguments as the unit screens and the album's lists do.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/LevelManager.h"
#include "game/shell/core/enums/LevelState.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace album_test {

using namespace Tarvik;

class AlbumDetail : public title_test::TitleFixture {
protected:
    // Logs in once per test and opens the screen on the row; the presenter, or null.
    template <class P>
    P* Open(LevelState state, std::int64_t argument) {
        if (!onHome_) {
            LogInToHomeWithWorldContent();
            if (HasFatalFailure()) return nullptr;
            onHome_ = true;
        }
        ScreenEntrance::PushLevel(state, argument);
        if (!Ready(std::string(ToString(state)))) return nullptr;
        return Vornex::LevelManager::ForefrontLevel()->FindPresenter<P>();
    }
    bool Ready(const std::string& screen) {
        return client->RunUntil(
            [&] {
                return client->CurrentScreen() == screen &&
                       !Vornex::LevelManager::IsTransitioningLevel() &&
                       Vornex::LevelManager::GetActiveEventSystem();
            },
            kPatientFrames);
    }
    // Back to Home, as the common back button leaves the screen.
    void Close() {
        Vornex::LevelManager::PopLevel(true);
        ASSERT_TRUE(Ready("Home"));
    }
    // The text a label of the screen shows, by its path under the screen's root.
    static std::string LabelAt(const engine::Component& screen, const std::string& path) {
        engine::Node* node = screen.GetNode()->Find(path);
        auto* label = node ? node->GetComponent<engine::Text>() : nullptr;
        return label ? label->GetText() : "<no label at " + path + ">";
    }
    void TapButton(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        client->Tap(*button->GetNode());
        client->PlayInput();
    }
    // Taps each button in turn, letting each tap play out.
    void TapEach(std::initializer_list<engine::Button*> buttons) {
        for (engine::Button* button : buttons) TapButton(button);
    }
    static std::string TextOf(const engine::Ref<engine::Text>& label) {
        return label ? label->GetText() : std::string("<no label>");
    }
    static bool Shown(const engine::Node* node) { return node && node->ActiveInHierarchy(); }
    static bool Shown(const engine::Ref<engine::Node>& node) { return Shown(node.Get()); }
    template <class T>
    static bool Shown(const engine::Ref<T>& part) {
        return part && part.Get()->GetNode()->ActiveInHierarchy();
    }
    static const std::string& SpriteOf(const engine::Ref<engine::Button>& button) {
        return button.Get()->GetNode()->GetComponent<engine::Image>()->Sprite();
    }
    bool DialogUp() {
        return client->RunUntil([&] { return client->TopDialog() != nullptr; }, kPatientFrames);
    }
    bool DialogGone() {
        return client->RunUntil([&] { return !client->AnyDialogOnScreen(); }, kPatientFrames);
    }

    bool onHome_ = false;
};

}  // namespace album_test
