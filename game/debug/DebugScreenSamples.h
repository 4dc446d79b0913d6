// The Debug screen's pictures: each developer scene it opens.
#pragma once

namespace engine {
class Runtime;
}

namespace Tarvik::DebugScreenSamples {

bool OpenSkeletonChecker(engine::Runtime& runtime);
bool OpenEffectChecker(engine::Runtime& runtime);
bool OpenDesignBattle(engine::Runtime& runtime);

}  // namespace Tarvik::DebugScreenSamples
