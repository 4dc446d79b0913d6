/*
 * Forwards a component's enable switch to the runtime and its coroutines to the runtime's
 * scheduler, both reached through the node it is attached to.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/runtime/Runtime.h"
#include "engine/task/Task.h"
#include "engine/task/TaskScheduler.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (node_) ENGINE_ASSERT_OWNER_THREAD(&node_->GetRuntime(), "Component::SetEnabled");
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored, so a component without a node keeps the choice for later.
    if (!node_ || destroying_) return;
    Runtime& rt = node_->GetRuntime();
    // Before Awake has run, or under an inactive node, enabling only records the flag.
    if (enabled && node_->ActiveInHierarchy() && awakened_)
        rt.Activate(this);
    else if (!enabled)
        rt.Deactivate(this);
}

TaskHandle Component::StartCoroutine(Task task) {
    if (!node_ || destroying_ || IsDestroyed() || !node_->ActiveInHierarchy()) {
        Log::Error(std::string("Coroutine couldn't be started because the node of ") +
                   std::string(TypeName()) + (node_ ? " ('" + node_->Name() + "')" : "") +
                   " is inactive or destroyed");
        return {};
    }
    return TaskHandle(node_->GetRuntime().Scheduler().Start(this, std::move(task)));
}

void Component::StopCoroutine(const TaskHandle& handle) {
    // A handle to another component's task is ignored, as is an empty one.
    if (handle.State() && handle.State()->owner == this)
        node_->GetRuntime().Scheduler().Stop(handle.State());
}

void Component::StopAllCoroutines() {
    if (node_) node_->GetRuntime().Scheduler().StopAll(this);
}

}  // namespace engine
