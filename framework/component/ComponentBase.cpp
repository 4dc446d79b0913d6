/*
 * Runs groups of tasks as coroutines of one component, and fills or checks a component's declared
 * fields from the nodes below it. Binding and checking both build a fresh scope of converted node
 * names and hand it to the virtual BindFields and CheckFields, so the most derived field table
 * decides what happens. Binding itself reports nothing; missing fields show up only through the
 * checks.
 */
#include "framework/component/ComponentBase.h"

#include <stdexcept>
#include <string>

#include "engine/core/Node.h"

namespace Vornex {

void ComponentBase::StartParallelCoroutine(std::vector<engine::Task> tasks,
                                           std::function<void()> onComplete) {
    CurrentParallelCoroutine =
        StartCoroutine(ParallelGroup(std::move(tasks), std::move(onComplete)));
}

engine::Task ComponentBase::ParallelGroup(std::vector<engine::Task> tasks,
                                          std::function<void()> onComplete) {
    std::vector<engine::TaskHandle> handles;
    handles.reserve(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        // Checked just before each start, so the tasks ahead of an empty one are already running
        // when this throws. The reported index counts from 0.
        if (!tasks[i].Valid())
            throw std::invalid_argument("StartParallelCoroutine: task " + std::to_string(i) +
                                        " of " + std::to_string(tasks.size()) + " is empty");
        handles.push_back(StartCoroutine(std::move(tasks[i])));
    }
    // All run already, so waiting in list order ends with the last of them to finish.
    for (const engine::TaskHandle& handle : handles) co_await handle;
    // Cleared before the callback, so a group that onComplete starts keeps its own handle here.
    CurrentParallelCoroutine = {};
    if (onComplete) onComplete();
}

namespace {
BindingScope ScopeBelow(const engine::Node& node) {
    BindingScope scope;
    // Names are converted once per scope rather than once for each field compared with them.
    for (engine::Node* d : node.Descendants(false))
        scope.push_back({d, BindingCamelName(d->Name())});
    return scope;
}

// Builds the path upwards from the node: for a button in panel under root View it grows from
// "button" to "panel/button" to "View/panel/button". It stops at root, or at a parentless node if
// root is not an ancestor.
std::string PathUnder(const engine::Node& root, const engine::Node& node) {
    std::string path = node.Name();
    for (const engine::Node* n = &node; n != &root && n->Parent(); n = n->Parent())
        path = n->Parent()->Name() + "/" + path;
    return path;
}
}  // namespace

void ComponentBase::SetFieldsFromSceneNodes() {
    engine::Node* node = GetNode();
    if (!node) return;
    BindFields(ScopeBelow(*node));
}

std::vector<FieldFault> ComponentBase::MissingBoundFields() const {
    std::vector<FieldFault> faults;
    if (engine::Node* node = GetNode()) CheckFields(ScopeBelow(*node), faults);
    return faults;
}

void ComponentBase::RequireBoundFields(const engine::Node& root, const std::string& what) {
    std::string report;
    // Faults from the whole tree are gathered before throwing, so one exception lists them all.
    for (ComponentBase* component : root.GetComponentsInChildren<ComponentBase>(true))
        for (const FieldFault& fault : component->MissingBoundFields())
            report += "\n  " + PathUnder(root, *component->GetNode()) + " " +
                      std::string(component->TypeName()) + "." + fault.field + ": " + fault.problem;
    if (!report.empty()) throw std::runtime_error(what + ": bound fields missing:" + report);
}

}  // namespace Vornex
