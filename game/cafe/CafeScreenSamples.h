// How the café screens are brought to the outing states their pictures show: an outing started
// and shortened through the game's own calls, the café top then shown in each state.
#pragma once

namespace engine {
class Runtime;
}

namespace Tarvik::CafeScreenSamples {

// The place the pictures send the idols to (a released one-hour outing of the fixture world).
constexpr long long kSamplePlaceId = 101;

// An outing under way, started as the start pop-up starts it (nothing when one runs already).
void StartOuting(engine::Runtime& runtime);
// The working screen's 1-hour shortening asked for: its live confirmation.
bool AskShortening(engine::Runtime& runtime);
// The café top during the outing.
bool ShowCafeWorking(engine::Runtime& runtime);
// The outing shortened past its end with the 3-hour item, then the café top with it ended.
bool ShowCafeEnded(engine::Runtime& runtime);

}  // namespace Tarvik::CafeScreenSamples
