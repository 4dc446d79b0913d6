// The definitions of the master table test steps, for the MasterTableOps*.cpp files only.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/game/data/master/MasterTestSupport.h"
#include "tests/game/data/master/table_ops/MasterTableOps.h"

namespace master_test {

template <class Repository>
void DeleteAll() {
    Repository::DeleteAll();
}

template <class Repository>
int Count() {
    return Repository::Count();
}

template <class Repository>
void FillRows(const std::string& json) {
    Fill<Repository>(json);
}

template <class Repository>
void WriteTableFile(const std::string& plainText) {
    WriteFile<Repository>(plainText);
}

template <class Repository>
void LoadGeneratedRows() {
    std::string name = Repository::TableName();
    // The prefix takes 6 characters and the suffix 10, so MasterItemRepository, 20 long, keeps 4
    // characters from index 6: Item.
    name = name.substr(6, name.size() - 6 - 10);  // Master…Repository
    // Two parent_path steps climb from the assets folder to the one holding scripts; a trailing
    // slash in the macro would use up one step.
    auto script = std::filesystem::path(TARVIK_TEST_ASSETS).parent_path().parent_path() /
                  "scripts" / "gen-master-tables";
    auto command = "python3 " + script.string() + " generate --scale 0.02 --seed 5 --tables " +
                   name + " --out " + Repository::DownloadFolder() + " > /dev/null";
    // An ASSERT returns from this step alone, which must stay void for it; the calling test
    // carries on.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    // Emptied before the load, so that the rows counted below come from the generated file.
    Repository::DeleteAll();
    Repository::LoadSync();
    EXPECT_GT(Repository::Count(), 0);
    EXPECT_EQ(Repository::FindById(1)->Id(), 1);
}

}  // namespace master_test

// Expand this at global scope, after the header that defines the repository. A step added to
// MasterTableOps.h needs its line here too, or the tests that call it fail to link.
#define MASTER_TEST_INSTANTIATE_OPS(Name)                                                      \
    template void master_test::DeleteAll<Tarvik::Master##Name##Repository>();                  \
    template int master_test::Count<Tarvik::Master##Name##Repository>();                       \
    template void master_test::FillRows<Tarvik::Master##Name##Repository>(const std::string&); \
    template void master_test::WriteTableFile<Tarvik::Master##Name##Repository>(               \
        const std::string&);                                                                   \
    template void master_test::LoadGeneratedRows<Tarvik::Master##Name##Repository>();
