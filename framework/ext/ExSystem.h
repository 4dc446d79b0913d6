// The device's name and a line-per-item report of what the device reports about itself.
#pragma once

#include <string>

namespace Vornex {

class ExSystem {
public:
    ExSystem() = delete;
    // The user-visible name, or the model when the name is empty.
    static std::string DeviceName();
    // 25 lines "[label]value", each ended by a line break.
    static std::string SystemInfoToString();
};

}  // namespace Vornex
