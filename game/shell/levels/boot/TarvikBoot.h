// The boot scene's one component: configures the services once, starts the SDKs, opens the
// title and hands over to the main scene.
#pragma once

#include "engine/task/Task.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class TarvikBoot : public Vornex::ComponentBase {
    ENGINE_COMPONENT(TarvikBoot)
public:
    TarvikBoot() = default;
    TarvikBoot(const TarvikBoot& other) : ComponentBase(other) {}

protected:
    void Start() override;

private:
    static engine::Task Boot();
    // The framework's and the game's services, in their fixed order, synchronously.
    static void SetGameConfig();
};

}  // namespace Tarvik
