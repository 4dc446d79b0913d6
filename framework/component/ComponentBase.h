// Base of the framework's scene components: parallel task groups and field binding by name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "framework/component/FieldBinding.h"

namespace Vornex {

class ComponentBase : public engine::Component {
public:
    // The group task of the last StartParallelCoroutine; the group clears it when all have ended.
    engine::TaskHandle CurrentParallelCoroutine;

    // The bound fields that this node's descendants do not satisfy; empty when all bind.
    std::vector<FieldFault> MissingBoundFields() const;
    // Throws std::runtime_error naming what, each component's node path under root and each
    // field that its nodes lack, when any component of the tree under root lacks a field.
    static void RequireBoundFields(const engine::Node& root, const std::string& what);

protected:
    // Runs every task side by side on this component, then onComplete (which may be empty).
    // An empty task in the list fails the group: tasks already started go on, onComplete
    // does not run.
    void StartParallelCoroutine(std::vector<engine::Task> tasks, std::function<void()> onComplete);

    // Sets the fields listed with VORNEX_BIND_FIELDS from the descendants of this node.
    void SetFieldsFromSceneNodes();

    // The field table of the most derived class; VORNEX_BIND_FIELDS overrides it.
    virtual void BindFields(const BindingScope& /*scope*/) {}
    // Reports the required fields of that table which the scope lacks.
    virtual void CheckFields(const BindingScope& /*scope*/,
                             std::vector<FieldFault>& /*faults*/) const {}

private:
    engine::Task ParallelGroup(std::vector<engine::Task> tasks, std::function<void()> onComplete);
};

}  // namespace Vornex
