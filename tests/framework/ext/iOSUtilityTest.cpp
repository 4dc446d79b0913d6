/*
 * Checks through the process environment that SetNoBackupFlag leaves the serializer variable unset
 * and that EnableReflectionSerializer sets it to "yes".
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "framework/ext/iOSUtility.h"

namespace {

TEST(iOSUtility, TheSerializerSwitchIsSetToYesAndTheBackupFlagChangesNothing) {
    ::unsetenv(Vornex::iOSUtility::kReflectionSerializerVariable);
    Vornex::iOSUtility::SetNoBackupFlag("/tmp", "kept.bin");
    EXPECT_EQ(std::getenv(Vornex::iOSUtility::kReflectionSerializerVariable), nullptr);
    Vornex::iOSUtility::EnableReflectionSerializer();
    const char* value = std::getenv(Vornex::iOSUtility::kReflectionSerializerVariable);
    // Stops here on null, from which no std::string may be built.
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(std::string(value), "yes");
    ::unsetenv(Vornex::iOSUtility::kReflectionSerializerVariable);
}

}  // namespace
