/*
 * Shows the server time and build details over the screen. Awake binds the fields and sets the
 * overlay's visibility from isActive, Start writes the texts that do not change, and Update keeps
 * the clock current. With isActive off, the latter two do nothing.
 */
#include "game/debug/DebugTimePresenter.h"

#include "engine/core/Node.h"
#include "framework/ext/ExEnum.h"
#include "framework/time/ServerTime.h"
#include "game/shell/core/constants/AppConfig.h"

namespace Tarvik {

std::string DebugTimePresenter::ClockText(const Vornex::DateTime& t) {
    return std::to_string(t.Year()) + "年" + std::to_string(t.Month()) + "月" +
           std::to_string(t.Day()) + "日  " + std::to_string(t.Hour()) + "時" +
           std::to_string(t.Minute()) + "分" + std::to_string(t.Second()) + "秒";
}

bool DebugTimePresenter::SupportsArtTextures(const engine::DeviceInfo& device) {
    // The device type alone decides; no texture format is queried, so a desktop run shows the
    // caution text.
    return device.deviceType == engine::DeviceType::Handheld;
}

void DebugTimePresenter::Awake() {
    SetFieldsFromSceneNodes();
    if (CautionText) CautionText->GetNode()->SetActive(false);
    if (go) go->SetActive(isActive);
}

void DebugTimePresenter::Start() {
    if (!isActive) return;
    if (AccessPointText)
        AccessPointText->SetText("AccessPoint: " +
                                 std::string(Vornex::ExEnum::NameOf(AppConfig::AccessPoint)));
    const engine::DeviceInfo& device = engine::DeviceInfo::Current();
    if (CautionText && !SupportsArtTextures(device)) {
        CautionText->GetNode()->SetActive(true);
        CautionText->SetText("この端末は非推奨です\n" + device.processorType);
    }
}

void DebugTimePresenter::Update() {
    if (!isActive || !DayTimeText) return;
    const std::string text = ClockText(Vornex::ServerTime::Now());
    // The text changes once a second while Update runs each frame, so most frames leave the label
    // untouched.
    if (DayTimeText->GetText() != text) DayTimeText->SetText(text);
}

void DebugWindowController::Start() {
    GetNode()->SetActive(false);
}

}  // namespace Tarvik
