// How the draw's screens are opened for their pictures: from a draw of the fixture world as the
// gacha page hands it on, and the lobby's familiar page.
#pragma once

namespace engine {
class Runtime;
}

namespace Tarvik::GachaScreenSamples {

// One new UltraRare: the character view.
void OpenSingleDraw(engine::Runtime& runtime);
// Ten, owned and new of every rarity: every reveal plays out by itself, the list follows.
void OpenTenDraw(engine::Runtime& runtime);
// The performance of a Rare, a SuperRare and an UltraRare, its opening's doors parting.
void OpenPerformance(engine::Runtime& runtime);
// The reveals in turn, each at its high point: silver glowing, silver to gold before and after
// its crack, and rainbow.
bool RevealSilver(engine::Runtime& runtime);
bool RevealSilverToGold(engine::Runtime& runtime);
bool RevealGoldCrack(engine::Runtime& runtime);
bool RevealRainbow(engine::Runtime& runtime);
// The lobby with its first familiar gacha selected.
bool SelectFamiliarPage(engine::Runtime& runtime);

}  // namespace Tarvik::GachaScreenSamples
