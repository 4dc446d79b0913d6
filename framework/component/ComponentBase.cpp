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
        if (!tasks[i].Valid())
            throw std::invalid_argument("StartParallelCoroutine: task " + std::to_string(i) +
                                        " of " + std::to_string(tasks.size()) + " is empty");
        handles.push_back(StartCoroutine(std::move(tasks[i])));
    }
    // All run already, so waiting in list order ends with the last of them to finish.
    for (const engine::TaskHandle& handle : handles) co_await handle;
    CurrentParallelCoroutine = {};
    if (onComplete) onComplete();
}

void ComponentBase::SetFieldsFromSceneNodes() {
    engine::Node* node = GetNode();
    if (!node) return;
    BindingScope scope;
    for (engine::Node* d : node->Descendants(false))
        scope.push_back({d, BindingCamelName(d->Name())});
    BindFields(scope);
}

}  // namespace Vornex
