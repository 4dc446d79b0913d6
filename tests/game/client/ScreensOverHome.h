// The client logged in to Home on the fixture world, and each registered screen opened over it
// as its declaration stands it, then Home again: the every-screen tests' ground.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/runtime/Application.h"
#include "framework/screens/LevelManager.h"
#include "game/client/FeatureFolders.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace screens_test {

using Tarvik::FeatureRegistry;
using Tarvik::LevelState;

inline FeatureRegistry RecordedRegistrations() {
    FeatureRegistry registry(FeatureRegistry::Mode::Record);
    Tarvik::RegisterAllFeatures(registry);
    return registry;
}

class EveryScreenOverHome : public title_test::TitleFixture {
protected:
    // With the world's content, the screens have master rows to show; without it, they stand
    // on empty master tables.
    void ReachHome(bool withWorldContent = false) {
        if (withWorldContent)
            LogInToHomeWithWorldContent();
        else
            LogInToHome();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Settled());
    }
    // No level moving and no dialog waiting.
    bool Settled() {
        return client->RunUntil(
            [this] {
                return !Vornex::LevelManager::IsTransitioningLevel() &&
                       client->OpenDialogs().empty() && !client->AnyDialogOnScreen();
            },
            kPatientFrames);
    }
    void CloseDialogs() {
        for (Vornex::AlertDialog* dialog : client->OpenDialogs()) dialog->Dismiss();
    }
    // Opens the screen over Home, lets its presenters start and ask the servers, and goes
    // back to Home alone. What went wrong ("" when it opened cleanly): it never stood, or it
    // threw or logged an error on its way.
    // Pushes one screen as its registration declares, with its entrance argument. Samples and
    // open steps fill pictures; here each screen opens on the tables the login left.
    std::string Push(const FeatureRegistry::ScreenEntry& entry, bool overMain) {
        const std::string name(Tarvik::ToString(entry.state));
        Vornex::LevelConfigPtr config = Tarvik::LevelConfigFor(entry.state);
        if (!config) return "no configuration for " + name + "; ";
        if (entry.entranceArgument)
            if (Tarvik::ScreenEntrance::Open open = Tarvik::ScreenEntrance::Find(entry.state)) {
                const std::int64_t value = *entry.entranceArgument;
                Vornex::LevelManager::OnViewDidLoad(
                    [open, value](Vornex::LevelData& level) { return open(level, value); });
            }
        const bool popup = entry.opening == FeatureRegistry::Opening::Popup;
        engine::TaskHandle push = popup ? Vornex::LevelManager::PushSubLevel(config, overMain)
                                        : Vornex::LevelManager::PushLevel(config, false);
        if (!client->RunUntil([&] { return push.IsDone(); }, kPatientFrames))
            return "the push of " + name + " never ended; ";
        if (client->CurrentScreen() != name)
            return "the stack stands on \"" + client->CurrentScreen() + "\" for " + name + "; ";
        return "";
    }
    // Opens the screen as the game does: over the screens its declaration stands it on (Home
    // where one of those cannot be opened over Home).
    std::string OpenAsDeclared(const FeatureRegistry& registry,
                               const FeatureRegistry::ScreenEntry& entry) {
        std::vector<const FeatureRegistry::ScreenEntry*> stack;
        for (LevelState under : registry.StackUnder(entry.state)) {
            const FeatureRegistry::ScreenEntry* below = registry.Find(under);
            if (!below || !below->notOpenedOverHome.empty() || below->open ||
                under == LevelState::Home)
                continue;
            stack.push_back(below);
        }
        stack.push_back(&entry);
        bool overMain = true;
        for (const FeatureRegistry::ScreenEntry* screen : stack) {
            if (std::string problem = Push(*screen, overMain); !problem.empty()) return problem;
            overMain = screen->opening != FeatureRegistry::Opening::Popup;
        }
        return "";
    }
    // A state no folder registers, its layout a test's own (tests/assets/screens/Layouts/
    // <file>.json, found after every shipped one), for a planted screen that clashes with
    // none; unset when every state is registered.
    std::optional<LevelState> PlantLayout(const std::string& file) {
        const FeatureRegistry registered = RecordedRegistrations();
        std::optional<LevelState> free;
        for (std::size_t i = 0; i < Tarvik::kLevelStateCount && !free; ++i)
            if (!registered.Find(static_cast<LevelState>(i))) free = static_cast<LevelState>(i);
        if (!free) return free;
        const std::filesystem::path root =
            std::filesystem::path(engine::Application::PersistentDataPath()) / "planted";
        std::filesystem::create_directories(root / "Layouts");
        std::filesystem::copy_file(
            std::string(TARVIK_TEST_ASSETS) + "/screens/Layouts/" + file + ".json",
            root / "Layouts" / (std::string(Tarvik::ToString(*free)) + ".json"),
            std::filesystem::copy_options::overwrite_existing);
        auto roots = engine::Resources::Roots();
        roots.push_back(root.string());
        engine::Resources::SetRoots(roots);
        return free;
    }

    std::string OpenOverHome(const FeatureRegistry& registry, LevelState state) {
        client->log.Clear();
        const FeatureRegistry::ScreenEntry* entry = registry.Find(state);
        if (!entry) return "not registered";
        std::string problem = OpenAsDeclared(registry, *entry);
        client->StepFrames(30);
        for (const std::string& error : client->log.Errors()) problem += error + "; ";
        CloseDialogs();
        engine::TaskHandle back =
            Vornex::LevelManager::ResetLevel(Tarvik::LevelConfigFor(LevelState::Home), false);
        if (!client->RunUntil([&] { return back.IsDone(); }, kPatientFrames) ||
            !RunUntilScreen("Home"))
            problem += "Home never came back; ";
        CloseDialogs();
        if (!Settled()) problem += "Home never settled; ";
        return problem;
    }
};

}  // namespace screens_test
