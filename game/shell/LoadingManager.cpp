/*
 * Shows and hides one shared loading node, created on first use. Show takes effect at once, while
 * Hide waits a number of updates and gives way to a later Show through the shared isShow flag.
 */
#include "game/shell/LoadingManager.h"

#include "engine/assets/LayoutAsset.h"
#include "engine/assets/Resources.h"
#include "engine/rx/Rx.h"

namespace Tarvik {

// Returns null when the template can't be loaded or copied; nothing is stored then, so the next
// call tries again.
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
    isShow = true;
    node->SetActive(true);
}

void LoadingManager::Hide() {
    engine::Node* node = LoadingObject();
    if (!node) return;
    isShow = false;
    LoadingManager& self = *Instance();
    // Drops finished countdowns so the list doesn't grow with each Hide.
    std::erase_if(self.countdowns, [](const engine::rx::Disposable& d) { return d.IsDisposed(); });
    // Each Hide counts on its own; a Show in between ends it without effect.
    auto ticks = std::make_shared<int>(0);
    auto done = std::make_shared<engine::rx::Disposable>();
    *done = engine::rx::EveryUpdate(&self).Subscribe([ticks, done](std::int64_t) {
        if (isShow) {
            done->Dispose();
            return;
        }
        // With a delay of 2, updates 1 and 2 return here and the third hides the node.
        if (++*ticks <= kHideDelayFrames) return;
        if (engine::Node* n = Instance()->loadingObject.Get()) n->SetActive(false);
        done->Dispose();
    });
    self.countdowns.push_back(*done);
}

void LoadingManager::OnDestroy() {
    for (auto& d : countdowns) d.Dispose();
    countdowns.clear();
    Singleton::OnDestroy();
}

}  // namespace Tarvik
