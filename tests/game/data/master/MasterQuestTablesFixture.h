// The fixture of the master quest table tests: empty tables of quests, stages, campaigns and
// abilities. Shared by their files.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/TestRuntime.h"

namespace master_test {

class MasterQuestTables : public ::testing::Test {
protected:
    MasterQuestTables();
    ~MasterQuestTables() override;
    static void EmptyItemSkillAndAbilityTables();

    tarvik_test::TestRuntime rt;
};

}  // namespace master_test
