// Home's developer buttons (outside product builds): reload the account, and open test screens.
#include "game/home/HomePresenter.h"

#include <memory>

#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/api/session/GetUserDataHttpClient.h"
#include "game/home/api/GetScenarioListHttpClient.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"

namespace Tarvik {

// The user data and then the scenario list are fetched one after the other, each followed by a
// one-second pause. The presenter is not used after the tap check, so the later waits need no
// further test of self.
engine::Task HomePresenter::Reload(Self self) {
    co_await Vornex::ExTrigger::OnClickAsCoroutine(self->receiveButton.Get());
    if (!self || !IsTapTarget(self->receiveButton.Get())) co_return;
    auto userData = std::make_shared<GetUserDataHttpClient>();
    co_await userData->CallRetryAPI();
    co_await engine::WaitForSeconds(1.0);
    auto scenarios = std::make_shared<GetScenarioListHttpClient>();
    co_await scenarios->CallRetryAPI();
    co_await engine::WaitForSeconds(1.0);
}

// Unlike Push, this plays no sound and awaits the push of a sub-level. shouldInActive is only
// handed on: false for TutorialMovie, true for CommonTobble.
engine::Task HomePresenter::PlainPushSub(Self self, engine::Button* button, LevelState level,
                                         bool shouldInActive) {
    co_await Vornex::ExTrigger::OnClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    co_await Vornex::LevelManager::PushSubLevelAsCoroutine(LevelConfigFor(level), shouldInActive);
}

engine::Task HomePresenter::OnClickReceiveButton() {
    return Reload(Self(this));
}
engine::Task HomePresenter::OnClickTestButton() {
    return PlainPushSub(Self(this), testButton.Get(), LevelState::TutorialMovie, false);
}
engine::Task HomePresenter::OnClickUrlScemeButton() {
    return PlainPushSub(Self(this), urlScemeButton.Get(), LevelState::CommonTobble, true);
}

}  // namespace Tarvik
