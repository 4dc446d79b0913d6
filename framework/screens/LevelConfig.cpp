#include "framework/screens/LevelConfig.h"

#include <map>

#include "engine/runtime/Runtime.h"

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
    engine::Runtime* runtime = nullptr;
    engine::Ref<engine::Node> root;
    std::map<std::string, std::shared_ptr<LevelConfig>> configs;
};

Cache& CurrentCache() {
    static Cache cache;
    engine::Runtime* rt = engine::Runtime::Current();
    if (cache.runtime != rt || !cache.root) {
        cache.runtime = rt;
        cache.configs.clear();
        cache.root = nullptr;
    }
    return cache;
}

engine::Node* Synthesize(const std::string& name, const Registration& registration) {
    engine::Node* view = engine::Node::Create(name, LevelConfig::TemplateRoot());
    for (const auto& factory : registration.presenters)
        if (factory) factory(*view);
    return view;
}

}  // namespace

LevelConfig::LevelConfig(std::string name, engine::Node* viewTemplate,
                         std::string identificationName)
    : name_(std::move(name)),
      viewTemplate_(viewTemplate),
      identificationName_(std::move(identificationName)) {}

engine::Node* LevelConfig::TemplateRoot() {
    Cache& cache = CurrentCache();
    if (!cache.root) {
        engine::Node* root = engine::Node::Create("LevelTemplates");
        root->SetActive(false);
        engine::DontDestroyOnLoad(root);
        cache.root = root;
    }
    return cache.root.Get();
}

std::shared_ptr<LevelConfig> LevelConfig::LoadFromResources(const std::string& path) {
    Cache& cache = CurrentCache();
    if (auto it = cache.configs.find(path); it != cache.configs.end()) {
        if (it->second->ViewTemplate()) return it->second;
        cache.configs.erase(it);
    }
    auto reg = Registry().find(path);
    if (reg == Registry().end()) return nullptr;
    auto config = std::make_shared<LevelConfig>(path, Synthesize(path, reg->second),
                                                reg->second.identificationName);
    cache.configs[path] = config;
    return config;
}

void LevelConfig::RegisterView(const std::string& name, const std::string& identificationName,
                               PresenterFactory presenter) {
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
    CurrentCache().configs.clear();
}

}  // namespace Vornex
