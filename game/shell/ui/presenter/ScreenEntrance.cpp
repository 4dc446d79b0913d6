#include "game/shell/ui/presenter/ScreenEntrance.h"

#include <array>
#include <atomic>

#include "framework/screens/LevelManager.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"

namespace Tarvik {

namespace {
// Written once per screen at registration; read on the main thread.
std::array<std::atomic<ScreenEntrance::Open>, kLevelStateCount>& Provided() {
    static std::array<std::atomic<ScreenEntrance::Open>, kLevelStateCount> provided{};
    return provided;
}

std::size_t Slot(LevelState state) {
    return static_cast<std::size_t>(state);
}
}  // namespace

void ScreenEntrance::Provide(LevelState state, Open open) {
    if (Slot(state) < Provided().size()) Provided()[Slot(state)].store(open);
}

ScreenEntrance::Open ScreenEntrance::Find(LevelState state) {
    return Slot(state) < Provided().size() ? Provided()[Slot(state)].load() : nullptr;
}

namespace {
// Registers the provided hook with its argument; false when the screen provides none.
bool RegisterHook(LevelState state, std::int64_t argument) {
    ScreenEntrance::Open open = ScreenEntrance::Find(state);
    if (!open) return false;
    Vornex::LevelManager::OnViewDidLoad(
        [open, argument](Vornex::LevelData& level) { return open(level, argument); });
    return true;
}
}  // namespace

engine::Task ScreenEntrance::PushSubLevelAsCoroutine(LevelState state, std::int64_t argument,
                                                     bool shouldInactivate) {
    RegisterHook(state, argument);
    return Vornex::LevelManager::PushSubLevelAsCoroutine(LevelConfigFor(state), shouldInactivate);
}

engine::Task ScreenEntrance::ReplaceSubLevelAsCoroutine(LevelState state, std::int64_t argument) {
    RegisterHook(state, argument);
    return Vornex::LevelManager::ReplaceSubLevelAsCoroutine(LevelConfigFor(state));
}

void ScreenEntrance::PushLevel(LevelState state, std::int64_t argument) {
    RegisterHook(state, argument);
    Vornex::LevelManager::PushLevel(LevelConfigFor(state), true);
}

}  // namespace Tarvik
