// The arena home over the fake game server: the returning player on Home (with the world's
// content, so the rivals' rows and figures are there), the arena home pushed by its name.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "game/arena/ArenaHomePresenter.h"
#include "game/shell/core/enums/LevelState.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace arena_test {

using namespace Tarvik;

class ArenaHome : public title_test::TitleFixture {
protected:
    // Home, then the arena home pushed over it; steps until its rival list has come.
    void OpenArenaHome(bool withWorldContent = false) {
        if (withWorldContent)
            LogInToHomeWithWorldContent();
        else
            LogInToHome();
        if (HasFatalFailure()) return;
        Vornex::LevelManager::PushLevel(LevelConfigFor(LevelState::ArenaHome), true);
        ASSERT_TRUE(RunUntilScreen("ArenaHome"));
        ASSERT_TRUE(client->RunUntil(
            [&] {
                home = Home();
                return home && home->RivalsLoaded() &&
                       !Vornex::LevelManager::IsTransitioningLevel() &&
                       Vornex::LevelManager::GetActiveEventSystem() && !client->AnyDialogOnScreen();
            },
            kPatientFrames));
        // Past the fade-in, which takes the taps while it runs.
        ASSERT_TRUE(client->RunUntil([] { return !Vornex::FadeManager::IsFading(); }, 600));
        client->StepFrames(30);
    }
    ArenaHomePresenter* Home() const {
        Vornex::LevelData* level = Vornex::LevelManager::ForefrontLevel();
        return level ? level->FindPresenter<ArenaHomePresenter>() : nullptr;
    }
    // The ids a row's figures show: 0 for a hidden slot.
    static std::vector<std::int64_t> Shown(const ArenaHomeCharactersController& row) {
        std::vector<std::int64_t> out;
        for (const auto& figure : row.figures) {
            std::int64_t id = 0;
            if (figure && figure->ActiveSelf())
                for (engine::Node* n : figure->Descendants(true))
                    if (n->Name() == "figure_image")
                        if (auto* image = n->GetComponent<engine::Image>()) {
                            const std::string& sprite = image->Sprite();
                            id = std::stoll(sprite.substr(sprite.rfind('_') + 1));
                        }
            out.push_back(id);
        }
        return out;
    }

    ArenaHomePresenter* home = nullptr;
};

}  // namespace arena_test
