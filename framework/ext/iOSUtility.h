// The two utilities the game keeps for its iOS build; in this build one does nothing and the
// other turns the runtime's reflection serializer on.
#pragma once

#include <string>

#include "framework/component/ComponentBase.h"

namespace Vornex {

class iOSUtility : public ComponentBase {
    ENGINE_COMPONENT(iOSUtility)
public:
    // The process environment variable that switches the runtime's reflection serializer.
    static constexpr const char* kReflectionSerializerVariable = "ENGINE_REFLECTION_SERIALIZER";

    // Keeps a file out of the device's backups on iOS; nothing to do here.
    static void SetNoBackupFlag(const std::string& folderPath, const std::string& fileName);
    // Sets the switch to "yes" for this process.
    static void EnableReflectionSerializer();
};

}  // namespace Vornex
