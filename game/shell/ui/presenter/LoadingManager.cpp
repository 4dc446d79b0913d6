#include "game/shell/ui/presenter/LoadingManager.h"

#include "engine/assets/LayoutAsset.h"
#include "engine/assets/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/rx/Rx.h"

namespace Tarvik {

namespace {

struct LoadingShowState {
    explicit LoadingShowState(engine::Runtime&) {}
    bool isShow = false;
};

bool& IsShowFlag() {
    return engine::Runtime::Get().Service<LoadingShowState>().isShow;
}

}  // namespace

bool LoadingManager::IsShow() {
    return IsShowFlag();
}

engine::Node* LoadingManager::LoadingObject() {
    LoadingManager& self = *Instance();
    if (!self.loadingObject) {
        auto layout = engine::Resources::Load<engine::LayoutAsset>(kTemplatePath);
        if (!layout || !layout->Root()) return nullptr;
        self.templateAsset = layout;
        engine::Node* node = layout->Instantiate(nullptr);
        if (!node) return nullptr;
        node->SetActive(false);
        self.loadingObject = node;
    }
    return self.loadingObject.Get();
}

void LoadingManager::Show() {
    engine::Node* node = LoadingObject();
    if (!node) return;
    IsShowFlag() = true;
    node->SetActive(true);
}

void LoadingManager::Hide() {
    engine::Node* node = LoadingObject();
    if (!node) return;
    IsShowFlag() = false;
    LoadingManager& self = *Instance();
    std::erase_if(self.countdowns, [](const auto& d) { return d->IsDisposed(); });
    // Each Hide counts on its own; a Show in between ends it without effect. The manager
    // holds the subscription; the tick holds it weakly so nothing keeps itself alive.
    auto ticks = std::make_shared<int>(0);
    auto handle = std::make_shared<engine::rx::Disposable>();
    std::weak_ptr<engine::rx::Disposable> weak = handle;
    auto end = [weak] {
        if (auto h = weak.lock()) h->Dispose();
    };
    self.countdowns.push_back(handle);
    *handle = engine::rx::EveryUpdate(&self).Subscribe([ticks, end](std::int64_t) {
        if (IsShowFlag()) return end();
        if (++*ticks <= kHideDelayFrames) return;
        if (engine::Node* n = Instance()->loadingObject.Get()) n->SetActive(false);
        end();
    });
}

void LoadingManager::OnDestroy() {
    for (auto& d : countdowns) d->Dispose();
    countdowns.clear();
    Singleton::OnDestroy();
}

}  // namespace Tarvik
