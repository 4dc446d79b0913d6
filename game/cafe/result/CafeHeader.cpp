/*
 * Looks the common header up anew on each call and records the faded state before trying it, so
 * Restore fades in when the last request was a fade-out, whether or not a header was there to take
 * it.
 */
#include "game/cafe/result/CafeHeader.h"

#include "framework/screens/LevelManager.h"
#include "game/shell/ui/presenter/CommonHeaderSwitch.h"

namespace Tarvik {

namespace {

CommonHeaderSwitch* Header() {
    Vornex::LevelData* common = Vornex::LevelManager::CommonLevel();
    return common ? common->FindPresenter<CommonHeaderSwitch>() : nullptr;
}

}  // namespace

void CafeHeader::FadeOut(float seconds) {
    fadedOut_ = true;
    if (CommonHeaderSwitch* header = Header()) header->PlayHeaderAndBackFadeOut(seconds);
}

void CafeHeader::FadeIn(float seconds) {
    fadedOut_ = false;
    if (CommonHeaderSwitch* header = Header()) header->PlayHeaderAndBackFadeIn(seconds);
}

void CafeHeader::Restore() {
    if (fadedOut_) FadeIn();
}

}  // namespace Tarvik
