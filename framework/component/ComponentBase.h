// Base of the framework's scene components: parallel task groups and field binding by name.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "framework/component/FieldBinding.h"

namespace Vornex {

class ComponentBase : public engine::Component {
public:
    // The group task of the last StartParallelCoroutine; the group clears it when all have ended.
    engine::TaskHandle CurrentParallelCoroutine;

protected:
    // Runs every task side by side on this component, then onComplete (which may be empty).
    // An empty task in the list fails the group: tasks already started go on, onComplete
    // does not run.
    void StartParallelCoroutine(std::vector<engine::Task> tasks, std::function<void()> onComplete);

    // Sets the fields listed with VORNEX_BIND_FIELDS from the descendants of this node.
    void SetFieldsFromSceneNodes();

    // The field table of the most derived class; VORNEX_BIND_FIELDS overrides it.
    virtual void BindFields(const BindingScope& /*scope*/) {}

private:
    engine::Task ParallelGroup(std::vector<engine::Task> tasks, std::function<void()> onComplete);
};

}  // namespace Vornex
