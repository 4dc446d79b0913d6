/*
 * Registers types once per process and scenes once per runtime. Scenes collected from the feature
 * folders during the first step are kept and handed to each runtime set up later.
 */
#include "game/client/ClientSetup.h"

#include <mutex>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "framework/FrameworkTypes.h"
#include "game/api/HttpClientFactory.h"
#include "game/client/ClientScenes.h"
#include "game/client/FeatureFolders.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"

namespace Tarvik {

namespace {

// The scenes folders build themselves; read-only once the registration has run.
std::vector<FeatureRegistry::SceneEntry>& FeatureScenes() {
    static std::vector<FeatureRegistry::SceneEntry> scenes;
    return scenes;
}

}  // namespace

void RegisterClientTypes() {
    static std::once_flag once;
    // Concurrent callers wait here until the first has finished, so the scene list is complete
    // before anyone reads it. If the registration throws, the next call runs it again.
    std::call_once(once, [] {
        engine::RegisterTypes();
        Vornex::RegisterTypes();
        FeatureRegistry registry(FeatureRegistry::Mode::Apply);
        RegisterAllFeatures(registry);
        for (const FeatureRegistry::ApiClientEntry& client : registry.ApiClients())
            HttpClientFactory::Register(client.apiName, client.make);
        // Copied out because the registry is local and ends with this block.
        FeatureScenes() = registry.Scenes();
    });
}

void SetUpClient(engine::Runtime& runtime) {
    // Must come first, since it fills the list the loop below reads.
    RegisterClientTypes();
    RegisterClientScenes(runtime);
    for (const FeatureRegistry::SceneEntry& scene : FeatureScenes())
        runtime.RegisterScene(scene.name, scene.build);
}

}  // namespace Tarvik
