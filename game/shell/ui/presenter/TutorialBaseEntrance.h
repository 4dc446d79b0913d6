// The tutorial's way back to its base level (the result screen's Next in the tutorial), opened
// by its LevelState so the battle result needs nothing of the tutorial folder.
#pragma once

namespace Tarvik {

class TutorialBaseEntrance {
public:
    TutorialBaseEntrance() = delete;
    // The "TutorialBase" level replaces the stack.
    static void ResetTutorialBaseLevel();
};

}  // namespace Tarvik
