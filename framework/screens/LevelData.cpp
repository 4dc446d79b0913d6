/*
 * Gathers the presenters of a view once, when the level is constructed, and runs lifecycle steps
 * over that list in order.
 */
#include "framework/screens/LevelData.h"

#include "framework/screens/LevelConfig.h"

namespace Vornex {
namespace {

void Collect(engine::Node* node, std::vector<engine::Ref<PresenterBase>>& out) {
    // With presenter A on the root, B on its first child, C below B and D on the second child, the
    // order is A, B, C, D. If the first child is switched off, its whole branch is skipped and A,
    // D remain.
    for (auto* p : node->GetComponents<PresenterBase>()) out.emplace_back(p);
    for (std::size_t i = 0; i < node->ChildCount(); ++i) {
        engine::Node* child = node->GetChild(i);
        if (child->ActiveSelf() && !child->IsDestroyed()) Collect(child, out);
    }
}

}  // namespace

engine::Task LevelData::RunSteps(std::vector<engine::Ref<PresenterBase>> presenters, Step step) {
    for (auto& presenter : presenters) {
        PresenterBase* p = presenter.Get();
        if (!p) continue;  // destroyed with a part of the view
        // The next presenter starts only after this step has finished, and an exception from it
        // keeps the remaining ones from running.
        co_await (p->*step)();
    }
}

LevelData::LevelData(engine::Node* view, const LevelConfig& levelConfig, LevelType levelType)
    : view_(view),
      stateName_(levelConfig.Name()),
      identificationName_(levelConfig.IdentificationName()),
      levelType_(levelType) {
    presenters_ = CollectPresenters(view);
}

std::vector<engine::Ref<PresenterBase>> LevelData::CollectPresenters(engine::Node* view) {
    std::vector<engine::Ref<PresenterBase>> out;
    if (view && !view->IsDestroyed()) Collect(view, out);
    return out;
}

}  // namespace Vornex
