// The developer clock: the server clock every frame, the build's access point, and a warning
// on devices that lack the texture format the art is made for. DebugWindowController: a
// developer window that hides itself before its first frame.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "framework/ext/DateTime.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class DebugTimePresenter : public TarvikPresenter {
    ENGINE_COMPONENT(DebugTimePresenter)
public:
    engine::Ref<engine::Text> DayTimeText, CautionText, AccessPointText;
    engine::Ref<engine::Node> go;
    bool isActive = true;
    VORNEX_BIND_FIELDS(DebugTimePresenter, DayTimeText, CautionText, AccessPointText, go)
public:
    // "2025年3月3日  9時5分0秒": no leading zeros, two blanks after the day.
    static std::string ClockText(const Vornex::DateTime& time);
    // Devices with the compressed texture format of the art (the handheld ones here).
    static bool SupportsArtTextures(const engine::DeviceInfo& device);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

class DebugWindowController : public engine::Component {
    ENGINE_COMPONENT(DebugWindowController)
protected:
    void Start() override;
};

}  // namespace Tarvik
