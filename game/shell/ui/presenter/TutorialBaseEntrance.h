// The tutorial's way back to its base level (the result screen's Next in the tutorial): the
// tutorial provides it when it registers.
#pragma once

namespace Tarvik {

class TutorialBaseEntrance {
public:
    using Reset = void (*)();
    TutorialBaseEntrance() = delete;
    static void Provide(Reset reset);
    // Without a provider the "TutorialBase" level replaces the stack.
    static void ResetTutorialBaseLevel();
};

}  // namespace Tarvik
