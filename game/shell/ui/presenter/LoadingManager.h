// Shows the loading indicator during server calls and hides it only after ten quiet frames.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/rx/Disposable.h"
#include "framework/component/Singleton.h"

namespace Tarvik {

class LoadingManager : public Vornex::Singleton<LoadingManager> {
    ENGINE_COMPONENT(LoadingManager)
public:
    static constexpr const char* kTemplatePath = "AssetBundle/Loading/Loading";
    // Frames skipped after a Hide before the indicator goes off.
    static constexpr int kHideDelayFrames = 10;

    LoadingManager() = default;
    LoadingManager(const LoadingManager&) = delete;

    // The indicator node, created switched off at the scene root on first use; null when
    // the template is missing.
    static engine::Node* LoadingObject();
    static void Show();
    static void Hide();
    // Whether the indicator is asked for; kept per runtime, so a new one starts without.
    static bool IsShow();

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::Node> loadingObject;
    std::shared_ptr<void> templateAsset;  // keeps the loaded layout alive
    std::vector<std::shared_ptr<engine::rx::Disposable>> countdowns;
};

}  // namespace Tarvik
