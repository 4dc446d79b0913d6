/*
 * Creates dialogs from layout assets: Load takes the layout for a path from the cache, loading and
 * checking it on the first request, then instantiates a copy, initializes it and hands it back
 * inactive. The cache belongs to the current runtime, so IsShown also answers for that runtime
 * alone.
 */
#include "framework/screens/AlertDialogLoader.h"

#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/runtime/Runtime.h"
#include "framework/component/ComponentBase.h"
#include "framework/screens/AlertDialog.h"

namespace Vornex {

namespace {
// The dialog layouts open in one runtime.
struct OpenDialogLayouts {
    explicit OpenDialogLayouts(engine::Runtime&) {}
    std::map<std::string, std::shared_ptr<engine::LayoutAsset>> layouts;
};
}  // namespace

std::map<std::string, std::shared_ptr<engine::LayoutAsset>>& AlertDialogLoader::Cache() {
    return engine::Runtime::Get().Service<OpenDialogLayouts>().layouts;
}

bool AlertDialogLoader::IsShown() {
    return !Cache().empty();
}

AlertDialog* AlertDialogLoader::Load(const std::string& templatePath) {
    auto& cache = Cache();
    auto it = cache.find(templatePath);
    // A template whose runtime has gone (a new runtime, as in tests) is loaded again.
    if (it == cache.end() || !it->second || !it->second->Root()) {
        auto layout = engine::Resources::Load<engine::LayoutAsset>(templatePath);
        // A failed load throws before the map is touched, so the next call for that path tries
        // again.
        if (!layout || !layout->Root())
            throw std::runtime_error("AlertDialogLoader: no dialog template at \"" + templatePath +
                                     "\"");
        ComponentBase::RequireBoundFields(*layout->Root(),
                                          "dialog template \"" + templatePath + "\"");
        // Replaces an entry whose root is gone, where a plain insert would keep the stale one.
        it = cache.insert_or_assign(templatePath, std::move(layout)).first;
    }
    engine::Node* node = it->second->Instantiate(nullptr);
    auto* alert = node->GetComponent<AlertDialog>();
    if (!alert) {
        // Nobody else holds the copy yet, so it is removed before throwing; the layout stays
        // cached.
        engine::DestroyImmediate(node);
        throw std::runtime_error("AlertDialogLoader: the template at \"" + templatePath +
                                 "\" carries no AlertDialog");
    }
    alert->Initialize();
    return alert;
}

}  // namespace Vornex
