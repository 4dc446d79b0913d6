/*
 * Finds the configuration of a screen by name, from a JSON asset or from the registrations made in
 * code, and caches it for the current runtime. Registrations are shared by the whole process,
 * while the cache is tied to the switched-off root node that holds the built templates. A
 * registered screen gets its view only when ViewTemplate is called: the layout is instantiated
 * under that root, the presenters are added, and the bound fields are checked.
 */
#include "framework/screens/LevelConfig.h"

#include <map>
#include <stdexcept>

#include "engine/assets/JsonAsset.h"
#include "engine/assets/LayoutAsset.h"
#include "engine/assets/Resources.h"
#include "engine/runtime/Runtime.h"
#include "framework/component/ComponentBase.h"

namespace Vornex {
namespace {

struct Registration {
    std::string identificationName;
    std::vector<LevelConfig::PresenterFactory> presenters;
};

std::map<std::string, Registration>& Registry() {
    static std::map<std::string, Registration> registry;
    return registry;
}

// One cache per runtime: the templates live in that runtime's nodes.
struct Cache {
    explicit Cache(engine::Runtime&) {}
    engine::Ref<engine::Node> root;
    std::map<std::string, std::shared_ptr<LevelConfig>> configs;
};

Cache& CurrentCache() {
    // Every access to the cache goes through here, so configurations whose root was destroyed are
    // dropped before anyone can find them.
    Cache& cache = engine::Runtime::Get().Service<Cache>();
    if (!cache.root) cache.configs.clear();  // the templates went with their root
    return cache;
}

// Both keys are optional: without identificationName the title is empty, and a missing or null
// viewTemplate leaves the configuration without a template. A value of the wrong kind throws, and
// then nothing has been cached yet.
std::shared_ptr<LevelConfig> FromAsset(const std::string& path, const engine::JsonAsset& asset) {
    const auto& dict = asset.Value().AsDict();
    if (!dict)
        throw std::runtime_error("LevelConfig \"" + path + "\": the asset is not a JSON object");
    std::string title;
    if (auto* name = dict->Find("identificationName")) {
        if (!name->IsString())
            throw std::runtime_error("LevelConfig \"" + path +
                                     "\": identificationName is not a text");
        title = name->AsString();
    }
    std::shared_ptr<engine::LayoutAsset> layout;
    if (auto* view = dict->Find("viewTemplate")) {
        if (view->IsString()) {
            layout = engine::Resources::Load<engine::LayoutAsset>(view->AsString());
            if (!layout)
                throw std::runtime_error("LevelConfig \"" + path + "\": no layout \"" +
                                         view->AsString() + "\"");
        } else if (view->IsDict()) {
            layout = engine::LayoutAsset::FromJson(path, *view);
        } else if (!view->IsNull()) {
            throw std::runtime_error("LevelConfig \"" + path +
                                     "\": viewTemplate is neither a path nor a layout");
        }
    }
    engine::Node* root = layout ? layout->Root() : nullptr;
    // The configuration shares ownership of the layout because the template is the layout's own
    // root node, not a copy under TemplateRoot().
    return std::make_shared<LevelConfig>(path, root, title, layout);
}

}  // namespace

// Friend of LevelConfig that fills the private fields of a registered screen. The presenters are
// copied, so a configuration already handed out does not change when more are registered.
struct LevelConfigAccess {
    static std::shared_ptr<LevelConfig> Registered(const std::string& name,
                                                   const Registration& registration) {
        auto config = std::make_shared<LevelConfig>(name, nullptr, registration.identificationName);
        config->presenters_ = registration.presenters;
        config->registered_ = true;
        return config;
    }
};

LevelConfig::LevelConfig(std::string name, engine::Node* viewTemplate,
                         std::string identificationName, std::shared_ptr<engine::Asset> layout)
    : name_(std::move(name)),
      viewTemplate_(viewTemplate),
      identificationName_(std::move(identificationName)),
      layout_(std::move(layout)) {}

engine::Node* LevelConfig::TemplateRoot() {
    Cache& cache = CurrentCache();
    if (!cache.root) {
        engine::Node* root = engine::Node::Create("LevelTemplates");
        // Templates built under a switched-off parent are not active in the hierarchy, whatever
        // their own active flag says.
        root->SetActive(false);
        engine::DontDestroyOnLoad(root);
        cache.root = root;
    }
    return cache.root.Get();
}

std::shared_ptr<LevelConfig> LevelConfig::LoadFromResources(const std::string& path) {
    // Without a root, the next CurrentCache() call would clear the entry stored below.
    TemplateRoot();  // the cache lives as long as the root its templates go under
    Cache& cache = CurrentCache();
    if (auto it = cache.configs.find(path); it != cache.configs.end()) {
        // A registered view is built again when its template went; an asset's is not.
        if (it->second->registered_ || it->second->viewTemplate_) return it->second;
        cache.configs.erase(it);
    }
    if (auto asset = engine::Resources::Load<engine::JsonAsset>(path)) {
        auto config = FromAsset(path, *asset);
        cache.configs[path] = config;
        return config;
    }
    auto reg = Registry().find(path);
    // An unknown name is not cached, so the screen can still be registered and found later.
    if (reg == Registry().end()) return nullptr;
    auto config = LevelConfigAccess::Registered(path, reg->second);
    cache.configs[path] = config;
    return config;
}

engine::Node* LevelConfig::ViewTemplate() const {
    // When building throws, viewTemplate_ stays empty and the next call tries again. The same test
    // rebuilds a view that was destroyed in the meantime.
    if (!viewTemplate_ && registered_) viewTemplate_ = BuildRegisteredView();
    return viewTemplate_.Get();
}

engine::Node* LevelConfig::BuildRegisteredView() const {
    const std::string where = "screen \"" + name_ + "\"";
    // Both strings serve the error texts: a screen named Shop is reported as screen "Shop"
    // (Layouts/Shop), followed by the cause.
    const std::string path = LayoutPath(name_);
    std::shared_ptr<engine::LayoutAsset> layout;
    try {
        layout = engine::Resources::Load<engine::LayoutAsset>(path);
    } catch (const std::exception& e) {
        throw std::runtime_error(where + " (" + path + "): " + e.what());
    }
    engine::Node* view = nullptr;
    if (!layout || !layout->Root()) {
        // Until every screen has its layout: one child per bound field.
        view = engine::Node::Create(std::string(kSynthesizedName), TemplateRoot());
        for (const auto& factory : presenters_)
            if (factory) factory(*view);
        // Renamed only after the factories ran, because AddPresenter creates the bound fields only
        // while the node still bears the placeholder name.
        view->SetName(name_);
        return view;
    }
    view = layout->Instantiate(TemplateRoot());
    try {
        for (const auto& factory : presenters_)
            if (factory) factory(*view);
        // Has to follow the loop, since the presenters whose fields it checks are added there.
        ComponentBase::RequireBoundFields(*view, where + " (" + path + ")");
    } catch (...) {
        // A half-built view would otherwise stay under the template root, and each new attempt
        // would add another.
        engine::DestroyImmediate(view);
        throw;
    }
    return view;
}

void LevelConfig::RegisterView(const std::string& name, const std::string& identificationName,
                               PresenterFactory presenter) {
    // Creates the entry on the first registration and extends it afterwards. Presenters add up,
    // but the title of the last call replaces the earlier one, even when it is empty.
    auto& reg = Registry()[name];
    reg.identificationName = identificationName;
    if (presenter) reg.presenters.push_back(std::move(presenter));
    // A cached template no longer matches the registration.
    CurrentCache().configs.erase(name);
}

bool LevelConfig::IsRegistered(const std::string& name) {
    return Registry().count(name) > 0;
}

void LevelConfig::ClearRegistrations() {
    Registry().clear();
    // Drops the configurations that came from assets as well, but only in the current runtime's
    // cache.
    CurrentCache().configs.clear();
}

}  // namespace Vornex
