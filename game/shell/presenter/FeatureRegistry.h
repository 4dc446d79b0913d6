// What each game folder's Register.cpp registers: its components, its screens and its API
// clients. game/client gathers every folder's registration function into one registry.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "framework/screens/LevelConfig.h"
#include "game/shell/enums/LevelState.h"
#include "game/shell/presenter/SynthesizedViewLayout.h"

namespace Tarvik {

class TarvikHttpClient;

class FeatureRegistry {
public:
    // Apply hands every registration to the component registry and the screen registry of
    // the process; Record only keeps the lists (to inspect them, or to check them twice).
    enum class Mode { Apply, Record };

    struct ScreenEntry {
        LevelState state;
        std::string identificationName;
        std::string folder;
    };
    using ClientMaker = std::shared_ptr<TarvikHttpClient> (*)();
    struct ApiClientEntry {
        std::string apiName;
        ClientMaker make;
        std::string folder;
    };

    explicit FeatureRegistry(Mode mode = Mode::Apply) : mode_(mode) {}

    // The folder whose registrations follow; named in the records and in the errors.
    void BeginFolder(std::string folder) { folder_ = std::move(folder); }

    // The presenter's component type and the screen of that state. A state registered twice
    // throws std::logic_error naming both folders.
    template <class P>
    void Screen(LevelState state, std::string identificationName, SynthesizedLayout layout = {}) {
        Component<P>();
        AddScreen(state, std::move(identificationName), &Vornex::LevelConfig::AddPresenter<P>,
                  layout);
    }

    template <class C>
    void Component() {
        if (mode_ == Mode::Apply) engine::ComponentRegistry::Register<C>();
    }

    // The client the factory makes by its API name (the replay of an unsettled call). An API
    // name registered twice throws std::logic_error.
    template <class Client>
    void ApiClient() {
        ClientMaker make = []() -> std::shared_ptr<TarvikHttpClient> {
            return std::make_shared<Client>();
        };
        AddApiClient(Client().ApiName(), make);
    }

    // A step that hands the folder's interfaces to the rooms below it (an entrance they may
    // call); it runs only when the registry applies.
    void OnApply(void (*step)()) {
        if (mode_ == Mode::Apply) step();
    }

    Mode GetMode() const { return mode_; }
    const std::vector<ScreenEntry>& Screens() const { return screens_; }
    const std::vector<ApiClientEntry>& ApiClients() const { return apiClients_; }
    // The entry of that state; null when no folder registered it.
    const ScreenEntry* Find(LevelState state) const;

private:
    void AddScreen(LevelState state, std::string identificationName,
                   Vornex::LevelConfig::PresenterFactory presenter, SynthesizedLayout layout);
    void AddApiClient(std::string apiName, ClientMaker make);

    Mode mode_;
    std::string folder_;
    std::vector<ScreenEntry> screens_;
    std::vector<ApiClientEntry> apiClients_;
};

}  // namespace Tarvik

// Begins the definition of a folder's registration function; the folder's name is that of
// its directory under game/, e.g. TARVIK_REGISTER_FEATURE(shop) { registry.Screen<...>(...); }
#define TARVIK_REGISTER_FEATURE(folder)                       \
    namespace Tarvik {                                        \
    void RegisterFeature_##folder(FeatureRegistry& registry); \
    }                                                         \
    void Tarvik::RegisterFeature_##folder(Tarvik::FeatureRegistry& registry)
