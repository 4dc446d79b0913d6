/*
 * Routes one scenario command to the code that carries it out. ExecuteAdvCommand gathers the
 * receivers on its own node at first use, and Receive then turns the command type into a call of
 * the method with the same name, passing the row's fields on unchanged.
 */
#include "framework/scenario/TarvikAdvMessageSender.h"

#include "engine/core/Node.h"

namespace Vornex::Scenario {

void IAdvMessageReciever::Receive(TarvikAdvCommandType type, const AdvArgs& argsList,
                                  const std::string& target, const std::string& sound,
                                  const std::string& waitType) {
    switch (type) {
#define VORNEX_ADV_DISPATCH_(name, value)        \
    case TarvikAdvCommandType::name:             \
        name(argsList, target, sound, waitType); \
        return;
        // One case per entry of the command list; a value outside the list matches nothing and is
        // ignored.
        VORNEX_ADV_COMMANDS(VORNEX_ADV_DISPATCH_)
#undef VORNEX_ADV_DISPATCH_
    }
}

void TarvikAdvMessageSender::ExecuteAdvCommand(TarvikAdvCommandType commandType,
                                               const AdvArgs& argsList, const std::string& target,
                                               const std::string& sound,
                                               const std::string& waitType) {
    if (!found_) {
        for (engine::Component* c : GetNode()->Components())
            if (auto* r = dynamic_cast<IAdvMessageReciever*>(c)) receivers_.push_back({c, r});
        // An empty search is not remembered, so the next command looks again.
        found_ = !receivers_.empty();
    }
    // The raw receiver pointer is used only after its component Ref tests true.
    for (const Receiver& r : receivers_)
        if (r.component) r.receiver->Receive(commandType, argsList, target, sound, waitType);
}

}  // namespace Vornex::Scenario
