#include "game/client/ClientSetup.h"

#include <mutex>

#include "engine/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "framework/FrameworkTypes.h"
#include "game/api/HttpClientFactory.h"
#include "game/client/ClientScenes.h"
#include "game/client/FeatureFolders.h"
#include "game/shell/presenter/FeatureRegistry.h"

namespace Tarvik {

void RegisterClientTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::RegisterTypes();
        Vornex::RegisterTypes();
        FeatureRegistry registry(FeatureRegistry::Mode::Apply);
        RegisterAllFeatures(registry);
        for (const FeatureRegistry::ApiClientEntry& client : registry.ApiClients())
            HttpClientFactory::Register(client.apiName, client.make);
    });
}

void SetUpClient(engine::Runtime& runtime) {
    RegisterClientTypes();
    RegisterClientScenes(runtime);
}

}  // namespace Tarvik
