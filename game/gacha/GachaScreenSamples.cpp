/*
 * Opens the gacha screens from fixed draws: one helper goes to Home, pushes a draw result built
 * from literal character ids and steps the runtime until the matching result screen shows. The two
 * public openers differ only in the flag they pass to it. The lobby sample works differently, as
 * it expects the lobby to be in front already and selects a banner there.
 */
#include "game/gacha/GachaScreenSamples.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/screens/LevelManager.h"
#include "game/gacha/GachaDraw.h"
#include "game/gacha/GachaPresenter.h"
#include "game/shell/ui/presenter/ScreenSampleSteps.h"

namespace Tarvik::GachaScreenSamples {

namespace {
void OpenDraw(engine::Runtime& runtime, bool ten) {
    using Info = GachaResultInformation;
    Info::CharacterIds ids =
        ten ? std::vector<std::int64_t>{1004, 1002, 1011, 1001, 1003, 1012, 1008, 1005, 1013, 1002}
            : std::vector<std::int64_t>{1012};
    // A failed OpenMain ends the sample here, before any result is pushed.
    if (!ScreenSampleSteps::OpenMain(runtime, "Home")) return;
    GachaDraw::PushResult(Info(std::move(ids), Info::SnapshotStorage(), !ten, false, false));
    const char* shown = ten ? "GachaResult10" : "GachaResult";
    ScreenSampleSteps::StepUntil(
        runtime, [shown] { return ScreenSampleSteps::Shows(shown); }, ten ? 20000 : 900);
}
}  // namespace

void OpenSingleDraw(engine::Runtime& runtime) {
    OpenDraw(runtime, false);
}

void OpenTenDraw(engine::Runtime& runtime) {
    OpenDraw(runtime, true);
}

bool SelectFamiliarPage(engine::Runtime& runtime) {
    Vornex::LevelData* level = Vornex::LevelManager::ForefrontLevel();
    auto* lobby = level ? level->FindPresenter<GachaPresenter>() : nullptr;
    if (!lobby) return false;
    int position = -1;
    // The position test ends the loop at the first extra gacha: with extras at 2 and 4, position
    // stays 2. Without one it stays -1 and nothing is clicked.
    for (std::size_t i = 0; i < lobby->MasterGachaList().size() && position < 0; ++i)
        if (GachaTypeExtensions::IsExtra(lobby->MasterGachaList()[i]->Type()))
            position = static_cast<int>(i);
    if (position < 0) return false;
    lobby->StartCoroutine(lobby->OnClickGachaBannerButton(position));
    ScreenSampleSteps::StepFrames(runtime, 30);
    return true;
}

}  // namespace Tarvik::GachaScreenSamples
