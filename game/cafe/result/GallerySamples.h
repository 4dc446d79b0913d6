// What the result screen's pictures show: the fixture account's ended outing completed through
// the complete button, its report partly and then wholly revealed.
#pragma once

namespace engine {
class Runtime;
}

namespace Tarvik::CafeResultSamples {

// The device has watched this outing's bus come back, so the complete button stands at once.
void BusAlreadyBack(engine::Runtime& runtime);
// Taps the complete button and reveals half of the report's lines.
bool CompleteAndRevealHalf(engine::Runtime& runtime);
// Reveals the rest.
bool RevealWhole(engine::Runtime& runtime);

}  // namespace Tarvik::CafeResultSamples
