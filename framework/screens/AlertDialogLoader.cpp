#include "framework/screens/AlertDialogLoader.h"

#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/screens/AlertDialog.h"

namespace Vornex {

namespace {
template <class T>
void RegisterIfMissing() {
    if (!engine::ComponentRegistry::Contains(T::kTypeName))
        engine::ComponentRegistry::Register<T>();
}
}  // namespace

void AlertDialogLoader::RegisterComponents() {
    RegisterIfMissing<AlertDialog>();
    RegisterIfMissing<AlertDialogButton>();
    // The engine pieces a dialog template is made of.
    RegisterIfMissing<engine::RectTransform>();
    RegisterIfMissing<engine::Canvas>();
    RegisterIfMissing<engine::GraphicRaycaster>();
    RegisterIfMissing<engine::Image>();
    RegisterIfMissing<engine::Text>();
    RegisterIfMissing<engine::Button>();
    RegisterIfMissing<engine::Animator>();
}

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
    RegisterComponents();
    auto& cache = Cache();
    auto it = cache.find(templatePath);
    // A template whose runtime has gone (a new runtime, as in tests) is loaded again.
    if (it == cache.end() || !it->second || !it->second->Root()) {
        auto layout = engine::Resources::Load<engine::LayoutAsset>(templatePath);
        if (!layout || !layout->Root())
            throw std::runtime_error("AlertDialogLoader: no dialog template at \"" + templatePath +
                                     "\"");
        it = cache.insert_or_assign(templatePath, std::move(layout)).first;
    }
    engine::Node* node = it->second->Instantiate(nullptr);
    auto* alert = node->GetComponent<AlertDialog>();
    if (!alert) {
        engine::DestroyImmediate(node);
        throw std::runtime_error("AlertDialogLoader: the template at \"" + templatePath +
                                 "\" carries no AlertDialog");
    }
    alert->Initialize();
    return alert;
}

}  // namespace Vornex
