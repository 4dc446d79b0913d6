#include "framework/ext/iOSUtility.h"

#include <cstdlib>

namespace Vornex {

void iOSUtility::SetNoBackupFlag(const std::string&, const std::string&) {}

void iOSUtility::EnableReflectionSerializer() {
    ::setenv(kReflectionSerializerVariable, "yes", 1);
}

}  // namespace Vornex
