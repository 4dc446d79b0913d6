#include "game/gacha/GachaScreenSamples.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "framework/screens/LevelManager.h"
#include "game/gacha/GachaDraw.h"
#include "game/gacha/GachaPresenter.h"
#include "game/gacha/result/GachaStateProcessor.h"
#include "game/shell/ui/presenter/ScreenSampleSteps.h"

namespace Tarvik::GachaScreenSamples {

namespace {
void OpenDraw(engine::Runtime& runtime, bool ten) {
    using Info = GachaResultInformation;
    Info::CharacterIds ids =
        ten ? std::vector<std::int64_t>{1004, 1002, 1011, 1001, 1003, 1012, 1008, 1005, 1013, 1002}
            : std::vector<std::int64_t>{1012};
    if (!ScreenSampleSteps::OpenMain(runtime, "Home")) return;
    GachaDraw::PushResult(Info(std::move(ids), Info::SnapshotStorage(), !ten, false, false));
    const char* shown = ten ? "GachaResult10" : "GachaResult";
    ScreenSampleSteps::StepUntil(
        runtime, [shown] { return ScreenSampleSteps::Shows(shown); }, ten ? 20000 : 900);
}
GachaStateProcessor* Processor(engine::Runtime& runtime) {
    auto* processor = runtime.FindObjectOfType<GachaStateProcessor>();
    return processor && processor->IsActive() ? processor : nullptr;
}

// Steps until the reveal of that movie has played so long.
bool StepToReveal(engine::Runtime& runtime, int movie, double seconds) {
    return ScreenSampleSteps::StepUntil(
        runtime,
        [&runtime, movie, seconds] {
            GachaStateProcessor* p = Processor(runtime);
            return p && p->CurrentState() == GachaStateChildType::PreGetCharacterPhase &&
                   p->RevealMovieIndex() == movie && p->VideoPlayer2() &&
                   p->VideoPlayer2()->IsPlaying() && p->VideoPlayer2()->Time() >= seconds;
        },
        2400);
}
}  // namespace

void OpenPerformance(engine::Runtime& runtime) {
    using Info = GachaResultInformation;
    if (!ScreenSampleSteps::OpenMain(runtime, "Home")) return;
    // A Rare, a SuperRare and an UltraRare: silver, silver to gold and rainbow.
    GachaDraw::PushResult(Info(std::vector<std::int64_t>{1002, 1003, 1012}, Info::SnapshotStorage(),
                               false, false, false));
    if (!ScreenSampleSteps::StepUntil(
            runtime, [&runtime] { return Processor(runtime) != nullptr; }, 600))
        return;
    auto rolls = std::make_shared<std::vector<int>>(std::vector<int>{50, 5});
    Processor(runtime)->SetRandom([rolls] {
        if (rolls->empty()) return 50;
        const int r = rolls->front();
        rolls->erase(rolls->begin());
        return r;
    });
    // Mid-opening: the doors part.
    ScreenSampleSteps::StepUntil(
        runtime,
        [&runtime] {
            GachaStateProcessor* p = Processor(runtime);
            return p && p->VideoPlayer() && p->VideoPlayer()->IsPlaying() &&
                   p->VideoPlayer()->Time() >= 2.0;
        },
        600);
}

bool RevealSilver(engine::Runtime& runtime) {
    return StepToReveal(runtime, 0, 2.2);
}

bool RevealSilverToGold(engine::Runtime& runtime) {
    return StepToReveal(runtime, 1, 2.2);
}

bool RevealGoldCrack(engine::Runtime& runtime) {
    return StepToReveal(runtime, 1, 5.3);
}

bool RevealRainbow(engine::Runtime& runtime) {
    return StepToReveal(runtime, 3, 2.3);
}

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
    for (std::size_t i = 0; i < lobby->MasterGachaList().size() && position < 0; ++i)
        if (GachaTypeExtensions::IsExtra(lobby->MasterGachaList()[i]->Type()))
            position = static_cast<int>(i);
    if (position < 0) return false;
    lobby->StartCoroutine(lobby->OnClickGachaBannerButton(position));
    ScreenSampleSteps::StepFrames(runtime, 30);
    return true;
}

}  // namespace Tarvik::GachaScreenSamples
