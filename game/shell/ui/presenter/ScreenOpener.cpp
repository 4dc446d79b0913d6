#include "game/shell/ui/presenter/ScreenOpener.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"
#include "game/shell/ui/presenter/ScreenSampleSteps.h"

namespace Tarvik {

namespace {

constexpr int kOpenFrames = 900;

bool Shows(const std::string& name) {
    return ScreenSampleSteps::Shows(name);
}

// The screens under a screen, then the screen.
std::string SortKey(const FeatureRegistry& registry, const FeatureRegistry::ScreenEntry& entry) {
    if (entry.state == LevelState::Download) return "~";
    std::string key;
    for (LevelState under : registry.StackUnder(entry.state))
        key += std::string(ToString(under)) + "/";
    return key + std::string(ToString(entry.state));
}

}  // namespace

std::vector<const FeatureRegistry::ScreenEntry*> ScreenOpener::InOpeningOrder(
    const FeatureRegistry& registry) {
    std::vector<const FeatureRegistry::ScreenEntry*> entries;
    for (const auto& screen : registry.Screens()) entries.push_back(&screen);
    std::stable_sort(entries.begin(), entries.end(), [&](const auto* a, const auto* b) {
        return SortKey(registry, *a) < SortKey(registry, *b);
    });
    return entries;
}

void ScreenOpener::HookEntrance(const FeatureRegistry::ScreenEntry& entry) {
    if (!entry.entranceArgument) return;
    ScreenEntrance::Open open = ScreenEntrance::Find(entry.state);
    if (!open) return;
    const std::int64_t value = *entry.entranceArgument;
    Vornex::LevelManager::OnViewDidLoad(
        [open, value](Vornex::LevelData& level) { return open(level, value); });
}

// The main screen a pop-up or a pushed level stands on, unless it already shows with nothing
// over it.
void ScreenOpener::OpenUnder(LevelState parent) {
    const std::string name(ToString(parent));
    if (stackReusable_ && Shows(name) && Vornex::LevelManager::SubLevelCount() == 0) return;
    stackReusable_ = true;
    const FeatureRegistry::ScreenEntry* entry = registry_.Find(parent);
    if (entry && entry->open) {
        if (entry->sample) entry->sample(runtime_);
        entry->open(runtime_);
        return;
    }
    if (entry) {
        if (entry->sample) entry->sample(runtime_);
        HookEntrance(*entry);
    }
    Vornex::LevelManager::ResetLevel(Vornex::LevelConfig::LoadFromResources(name), false);
    ScreenSampleSteps::StepUntil(
        runtime_, [&] { return Shows(name); }, kOpenFrames, patienceSeconds_);
}

std::string ScreenOpener::Open(const FeatureRegistry::ScreenEntry& entry) {
    const std::string name(ToString(entry.state));
    const auto opening = entry.opening.value_or(FeatureRegistry::Opening::Main);
    std::string problem;
    try {
        if (entry.open) {
            if (entry.sample) entry.sample(runtime_);
            entry.open(runtime_);
            stackReusable_ = false;
        } else if (opening == FeatureRegistry::Opening::Main) {
            if (entry.sample) entry.sample(runtime_);
            HookEntrance(entry);
            Vornex::LevelManager::ResetLevel(Vornex::LevelConfig::LoadFromResources(name), false);
        } else {
            const std::vector<LevelState> under = registry_.StackUnder(entry.state);
            OpenUnder(under.front());
            // A pop-up over a pop-up keeps the one under it in sight, as the game opens it.
            for (std::size_t i = 1; i < under.size(); ++i) {
                const std::string between(ToString(under[i]));
                if (const auto* below = registry_.Find(under[i])) {
                    if (below->sample) below->sample(runtime_);
                    HookEntrance(*below);
                }
                Vornex::LevelManager::PushSubLevel(Vornex::LevelConfig::LoadFromResources(between));
                ScreenSampleSteps::StepUntil(
                    runtime_, [&] { return Shows(between); }, kOpenFrames, patienceSeconds_);
            }
            if (underOpened) underOpened();
            if (entry.sample) entry.sample(runtime_);
            HookEntrance(entry);
            if (opening == FeatureRegistry::Opening::Popup)
                Vornex::LevelManager::PushSubLevel(Vornex::LevelConfig::LoadFromResources(name),
                                                   under.size() == 1);
            else
                Vornex::LevelManager::PushLevel(Vornex::LevelConfig::LoadFromResources(name),
                                                false);
        }
        if (!entry.open && !ScreenSampleSteps::StepUntil(
                               runtime_, [&] { return Shows(name); }, kOpenFrames))
            problem = "did not open (showing \"" + Vornex::LevelManager::CurrentStateName() + "\")";
        ScreenSampleSteps::StepFrames(runtime_, entry.settleFrames);
        for (const auto& moment : entry.moments) {
            if (!moment.suffix.empty()) continue;
            if (problem.empty() && !moment.step(runtime_))
                problem = "did not reach the moment it is pictured at";
        }
    } catch (const std::exception& e) {
        problem = std::string("threw: ") + e.what();
    }
    if (!entry.moments.empty()) stackReusable_ = false;
    return problem;
}

bool ScreenOpener::PlayMoment(const FeatureRegistry::Moment& moment) {
    stackReusable_ = false;
    try {
        return moment.step(runtime_);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace Tarvik
