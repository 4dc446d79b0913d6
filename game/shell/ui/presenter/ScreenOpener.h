// Opens a registered screen as its declaration says the game opens it (its sample filled, over
// the screens it stands on, its open step, its settle frames) for the gallery's pictures and the
// tests that look at screens as a player meets them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/shell/ui/presenter/FeatureRegistry.h"

namespace engine {
class Runtime;
}

namespace Tarvik {

class ScreenOpener {
public:
    ScreenOpener(engine::Runtime& runtime, const FeatureRegistry& registry)
        : runtime_(runtime), registry_(registry) {}

    // The registered screens in the order they open best one after another: each main screen
    // before the pop-ups over it (so it opens once for all of them), the download screen last
    // (it replaces the whole stack and reloads the content).
    static std::vector<const FeatureRegistry::ScreenEntry*> InOpeningOrder(
        const FeatureRegistry& registry);

    // Opens the screen and lets it settle; what went wrong ("" when it stands): it did not
    // open, or it threw. Plays on to its unnamed moments, as its pictures show it.
    std::string Open(const FeatureRegistry::ScreenEntry& entry);
    // Plays an open screen on to its named moment; false when it was not reached.
    bool PlayMoment(const FeatureRegistry::Moment& moment);
    // Seconds of real time a screen may take to stand once its frames are spent (a reply on
    // its way); a test on loopback servers needs few.
    void SetPatience(int seconds) { patienceSeconds_ = seconds; }
    // The next screen opens on a fresh stack, not on the one this left.
    void Forget() { stackReusable_ = false; }

    // Called once the screens under a pop-up or a pushed level stand, before it opens (what
    // they logged is theirs).
    std::function<void()> underOpened;

private:
    void OpenUnder(LevelState parent);
    void HookEntrance(const FeatureRegistry::ScreenEntry& entry);

    engine::Runtime& runtime_;
    const FeatureRegistry& registry_;
    // Whether the stack may be reused for the next screen: a screen opened by its own step (a
    // battle, the common level with Home hidden) leaves a stack no other screen stands on.
    bool stackReusable_ = true;
    int patienceSeconds_ = 60;
};

}  // namespace Tarvik
