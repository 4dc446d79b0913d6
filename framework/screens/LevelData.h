// One instantiated screen: its view node and presenters, driven through the lifecycle.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "framework/screens/LevelType.h"
#include "framework/screens/PresenterBase.h"

namespace Vornex {

class LevelConfig;
class LevelData;

// A stack of levels, bottom first; the owner of its levels.
using LevelDataList = std::vector<std::unique_ptr<LevelData>>;

class LevelData {
public:
    using Step = engine::Task (PresenterBase::*)();

    LevelData(engine::Node* view, const LevelConfig& levelConfig, LevelType levelType);

    engine::Node* View() const { return view_.Get(); }
    const std::vector<engine::Ref<PresenterBase>>& Presenters() const { return presenters_; }
    LevelDataList& SubLevelDataList() { return subLevelDataList_; }
    const LevelDataList& SubLevelDataList() const { return subLevelDataList_; }
    const std::string& StateName() const { return stateName_; }
    const std::string& IdentificationName() const { return identificationName_; }
    LevelType GetLevelType() const { return levelType_; }

    // The first presenter that is a T, in hierarchy order; null when there is none.
    template <class T>
    T* FindPresenter() const {
        for (const auto& p : presenters_)
            if (auto* t = dynamic_cast<T*>(p.Get())) return t;
        return nullptr;
    }

    // Each runs the presenters' step of the same name, one presenter after another.
    engine::Task ViewDidLoad() { return Run(&PresenterBase::ViewDidLoad); }
    engine::Task ViewWillActive() { return Run(&PresenterBase::ViewWillActive); }
    engine::Task ViewDidActive() { return Run(&PresenterBase::ViewDidActive); }
    engine::Task ViewWillAppear() { return Run(&PresenterBase::ViewWillAppear); }
    engine::Task ViewDidDisplay() { return Run(&PresenterBase::ViewDidDisplay); }
    engine::Task ViewDidInactive() { return Run(&PresenterBase::ViewDidInactive); }
    engine::Task ViewWillDisappear() { return Run(&PresenterBase::ViewWillDisappear); }
    engine::Task ViewWillUnload() { return Run(&PresenterBase::ViewWillUnload); }
    engine::Task RefreshView() { return Run(&PresenterBase::RefreshView); }
    engine::Task ViewDidCreate() { return Run(&PresenterBase::ViewDidCreate); }

    // The presenters under a view: the root's own, then every node not switched off
    // in the template, depth first. The root itself is off when this runs.
    static std::vector<engine::Ref<PresenterBase>> CollectPresenters(engine::Node* view);

    // Runs one step on each presenter in order, waiting for each; takes the list by value
    // because the level may go away while a step waits.
    static engine::Task RunSteps(std::vector<engine::Ref<PresenterBase>> presenters, Step step);

private:
    engine::Task Run(Step step) const { return RunSteps(presenters_, step); }

    engine::Ref<engine::Node> view_;
    std::vector<engine::Ref<PresenterBase>> presenters_;
    LevelDataList subLevelDataList_;
    std::string stateName_;
    std::string identificationName_;
    LevelType levelType_;
};

}  // namespace Vornex
