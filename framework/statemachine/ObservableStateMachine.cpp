/*
 * Registers a factory under kTypeName that builds a new ObservableStateMachine on each call.
 */
#include "framework/statemachine/ObservableStateMachine.h"

#include <memory>
#include <string>

namespace Vornex {

void ObservableStateMachine::Register() {
    engine::StateMachineBehaviour::Register(
        std::string(kTypeName), [] { return std::make_unique<ObservableStateMachine>(); });
}

}  // namespace Vornex
