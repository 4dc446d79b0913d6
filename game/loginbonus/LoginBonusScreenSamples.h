// A returning player's pending board for the login bonus's picture.
#pragma once

namespace engine {
class Runtime;
}

namespace Tarvik::LoginBonusScreenSamples {

// The world's daily login bonus on its third day.
void SeedLoginBonus(engine::Runtime& runtime);

}  // namespace Tarvik::LoginBonusScreenSamples
