// How the battle and its result are opened and filled for their pictures and the every-screen
// test: from a started battle, and from the hand-over of a won one.
#pragma once

namespace engine {
class Runtime;
}

namespace Tarvik::BattleScreenSamples {

// Stage 101 of the fixture world with party 1 and the auto amulet, seven seconds into the
// fight, where the first wave meets the summoned figures.
void StartBattle(engine::Runtime& runtime);
// The opening, victory and defeat banners over that field, each as it plays.
bool ShowStartBanner(engine::Runtime& runtime);
bool ShowWinBanner(engine::Runtime& runtime);
bool ShowLoseBanner(engine::Runtime& runtime);
// Stage 101 won with its two rewards.
void SeedBattleResult(engine::Runtime& runtime);
// The result played on until its boxes stand open and Next (and Retry) are offered; false when
// they never are.
bool ResultOffersNext(engine::Runtime& runtime);

}  // namespace Tarvik::BattleScreenSamples
