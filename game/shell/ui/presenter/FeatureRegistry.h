// What each game folder's Register.cpp registers: its components, its screens and its API
// clients. game/client gathers every folder's registration function into one registry.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/StartupCode.h"
#include "framework/screens/LevelConfig.h"
#include "game/shell/core/enums/LevelState.h"

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace Tarvik {

class TarvikHttpClient;

class FeatureRegistry {
public:
    // Apply hands every registration to the component registry and the screen registry of
    // the process; Record only keeps the lists (to inspect them, or to check them twice).
    enum class Mode { Apply, Record };

    // How the game opens a screen: as the main level in place of the stack, as a main level
    // pushed over another that stays under it, or as a pop-up (a sub level) over another.
    enum class Opening { Main, PushedOver, Popup };
    // Fills the tables or hand-overs a screen reads, so its picture shows it as a player meets
    // it (a won battle for the result, a board for the login bonus); runs before it opens.
    using SampleStep = void (*)(engine::Runtime& runtime);
    // Opens a screen that no plain push can (a battle the server has just started); returns
    // once the screen stands or has failed to.
    using OpenStep = void (*)(engine::Runtime& runtime);
    // Plays an open screen on to a further moment worth its own picture (a story's choices);
    // false when the moment was not reached.
    using MomentStep = bool (*)(engine::Runtime& runtime);
    struct Moment {
        // Joined to the screen's name for its picture; "" plays on before the screen's own.
        std::string suffix;
        MomentStep step;
    };

    struct ScreenEntry {
        LevelState state;
        std::string identificationName;
        std::string folder;
        // Unset until the registration says how the screen opens.
        std::optional<Opening> opening;
        // The screen under it as the game opens it (for PushedOver and Popup).
        std::optional<LevelState> over;
        // The argument its entrance is shown with in pictures and tests.
        std::optional<std::int64_t> entranceArgument;
        SampleStep sample = nullptr;
        OpenStep open = nullptr;
        // Frames its open animations need before it stands as a player sees it.
        int settleFrames = 60;
        // Why the every-screen pass does not open it over Home ("" when it does).
        std::string notOpenedOverHome;
        std::vector<Moment> moments;
        // Buttons (paths below the screen's view) with nothing to do as the screen stands
        // opened: the tab already shown, settings already at their defaults. Each with why.
        std::vector<std::pair<std::string, std::string>> atRest;
    };

    // Declares how a screen just registered opens and is pictured, in the call that registers
    // it: registry.Screen<P>(state, title).Popup(LevelState::Shop).Entrance(2);
    class ScreenDeclaration {
    public:
        ScreenDeclaration(FeatureRegistry& registry, std::size_t index)
            : registry_(registry), index_(index) {}
        ScreenDeclaration& Main();
        ScreenDeclaration& Popup(LevelState over);
        ScreenDeclaration& PushedOver(LevelState over);
        ScreenDeclaration& Entrance(std::int64_t argument);
        ScreenDeclaration& Sample(SampleStep step);
        ScreenDeclaration& OpenedBy(OpenStep step);
        ScreenDeclaration& Settle(int frames);
        ScreenDeclaration& NotOpenedOverHome(std::string reason);
        ScreenDeclaration& Moment(std::string suffix, MomentStep step);
        ScreenDeclaration& AtRest(std::string buttonPath, std::string why);

    private:
        ScreenEntry& Entry();
        FeatureRegistry& registry_;
        std::size_t index_;
    };
    using ClientMaker = std::shared_ptr<TarvikHttpClient> (*)();
    struct ApiClientEntry {
        std::string apiName;
        ClientMaker make;
        std::string folder;
    };

    // A scene a folder builds itself, in place of the plain scene of that name.
    using SceneBuilder = void (*)(engine::Scene&);
    struct SceneEntry {
        std::string name;
        SceneBuilder build;
        std::string folder;
    };

    explicit FeatureRegistry(Mode mode = Mode::Apply) : mode_(mode) {}

    // The folder whose registrations follow; named in the records and in the errors.
    void BeginFolder(std::string folder) { folder_ = std::move(folder); }

    // The presenter's component type and the screen of that state. A state registered twice
    // throws std::logic_error naming both folders.
    // The screen's header title is its LevelState's label.
    template <class P>
    TARVIK_STARTUP_CODE ScreenDeclaration Screen(LevelState state) {
        Component<P>();
        AddScreen(state, std::string(ExLevelState::IdentificationName(state)),
                  &Vornex::LevelConfig::AddPresenter<P>);
        return ScreenDeclaration(*this, screens_.size() - 1);
    }

    template <class C>
    TARVIK_STARTUP_CODE void Component() {
        if (mode_ == Mode::Apply) engine::ComponentRegistry::Register<C>();
    }

    // The client the factory makes by its API name (the replay of an unsettled call). An API
    // name registered twice throws std::logic_error.
    template <class Client>
    TARVIK_STARTUP_CODE void ApiClient() {
        ClientMaker make = []() -> std::shared_ptr<TarvikHttpClient> {
            return std::make_shared<Client>();
        };
        AddApiClient(Client().ApiName(), make);
    }

    // A scene name built twice throws std::logic_error.
    void Scene(std::string name, SceneBuilder build);

    // A step that hands the folder's interfaces to the rooms below it (an entrance they may
    // call); it runs only when the registry applies.
    void OnApply(void (*step)()) {
        if (mode_ == Mode::Apply) step();
    }

    Mode GetMode() const { return mode_; }
    const std::vector<ScreenEntry>& Screens() const { return screens_; }
    const std::vector<ApiClientEntry>& ApiClients() const { return apiClients_; }
    const std::vector<SceneEntry>& Scenes() const { return scenes_; }
    // The entry of that state; null when no folder registered it.
    const ScreenEntry* Find(LevelState state) const;
    // What keeps the declarations from being whole, a line each: a screen that does not say
    // how it opens, a pop-up over nothing or over a screen no folder registers, screens that
    // stand over each other in a ring.
    std::vector<std::string> DeclarationProblems() const;
    // The screens under a pop-up or a pushed level as the game stacks them, bottom first (the
    // main level, then the pop-ups between); empty for a main level.
    std::vector<LevelState> StackUnder(LevelState state) const;

private:
    void AddScreen(LevelState state, std::string identificationName,
                   Vornex::LevelConfig::PresenterFactory presenter);
    void AddApiClient(std::string apiName, ClientMaker make);

    Mode mode_;
    std::string folder_;
    std::vector<ScreenEntry> screens_;
    std::vector<ApiClientEntry> apiClients_;
    std::vector<SceneEntry> scenes_;
};

}  // namespace Tarvik

// Begins the definition of a folder's registration function; the folder's name is that of
// its directory under game/, e.g. TARVIK_REGISTER_FEATURE(shop) { registry.Screen<...>(...); }
#define TARVIK_REGISTER_FEATURE(folder)                       \
    namespace Tarvik {                                        \
    void RegisterFeature_##folder(FeatureRegistry& registry); \
    }                                                         \
    TARVIK_STARTUP_CODE void Tarvik::RegisterFeature_##folder(Tarvik::FeatureRegistry& registry)
