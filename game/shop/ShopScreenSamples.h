// How the shop's pop-ups are filled for their pictures: the store started as the gem shop's
// entry starts it, the detail of the shop's first offer.
#pragma once

namespace engine {
class Runtime;
}

namespace Tarvik::ShopScreenSamples {

void StartStore(engine::Runtime& runtime);
void ShowFirstOffer(engine::Runtime& runtime);

}  // namespace Tarvik::ShopScreenSamples
