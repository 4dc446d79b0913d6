// The fixture of the master character table tests: empty tables of characters and their
// joins, and a character owned at a level. Shared by their files.
#pragma once

#include <gtest/gtest.h>

#include "game/data/master/MasterCharacterRepository.h"
#include "tests/support/TestRuntime.h"

namespace master_test {

class MasterCharacterTables : public ::testing::Test {
protected:
    MasterCharacterTables();
    ~MasterCharacterTables() override;
    static void EmptyVoiceStageAndOwnedTables();

    // Character 100 owned at that level, its rarity's cap set to maxLevel.
    static void Own(int level, int additionalPoint, int maxLevel, const char* stats);
    static Tarvik::MasterCharacterEntity& Character() {
        return *Tarvik::MasterCharacterRepository::FindById(100);
    }

    tarvik_test::TestRuntime rt;
};

}  // namespace master_test
