// Base of every screen component: the ten lifecycle steps the screen stack runs.
#pragma once

#include "engine/task/Task.h"
#include "framework/component/ComponentBase.h"

namespace Vornex {

class PresenterBase : public ComponentBase {
public:
    // Each step finishes at once unless a screen overrides it; the stack waits for it.
    virtual engine::Task ViewDidLoad() { return {}; }
    virtual engine::Task ViewWillActive() { return {}; }
    virtual engine::Task ViewDidActive() { return {}; }
    virtual engine::Task ViewWillAppear() { return {}; }
    virtual engine::Task ViewDidDisplay() { return {}; }
    virtual engine::Task ViewDidInactive() { return {}; }
    virtual engine::Task ViewWillDisappear() { return {}; }
    virtual engine::Task ViewWillUnload() { return {}; }
    virtual engine::Task RefreshView() { return {}; }
    virtual engine::Task ViewDidCreate() { return {}; }
};

}  // namespace Vornex
