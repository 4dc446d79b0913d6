// Delivers a row's command to every receiver on the sender's node.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/scenario/IAdvMessageReciever.h"

namespace Vornex::Scenario {

class TarvikAdvMessageSender : public engine::Component {
    ENGINE_COMPONENT(TarvikAdvMessageSender)
public:
    TarvikAdvMessageSender() = default;
    TarvikAdvMessageSender(const TarvikAdvMessageSender&) = delete;

    void ExecuteAdvCommand(TarvikAdvCommandType commandType, const AdvArgs& argsList,
                           const std::string& target, const std::string& sound,
                           const std::string& waitType);

private:
    // The receivers, found once: components of this node change only while it is built.
    struct Receiver {
        engine::Ref<engine::Component> component;
        IAdvMessageReciever* receiver;
    };
    std::vector<Receiver> receivers_;
    bool found_ = false;
};

}  // namespace Vornex::Scenario
