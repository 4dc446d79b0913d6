// The receiver of scenario commands: one operation per command, each taking the row's six
// arguments, its target, sound and wait type.
#pragma once

#include <string>
#include <vector>

#include "framework/scenario/TarvikAdvCommandType.h"

namespace Vornex::Scenario {

using AdvArgs = std::vector<std::string>;

class IAdvMessageReciever {
public:
    virtual ~IAdvMessageReciever() = default;
#define VORNEX_ADV_RECEIVER_OP_(name, value)                              \
    virtual void name(const AdvArgs& argsList, const std::string& target, \
                      const std::string& sound, const std::string& waitType) = 0;
    VORNEX_ADV_COMMANDS(VORNEX_ADV_RECEIVER_OP_)
#undef VORNEX_ADV_RECEIVER_OP_

    // Calls the operation that bears the command's name.
    void Receive(TarvikAdvCommandType type, const AdvArgs& argsList, const std::string& target,
                 const std::string& sound, const std::string& waitType);
};

}  // namespace Vornex::Scenario
