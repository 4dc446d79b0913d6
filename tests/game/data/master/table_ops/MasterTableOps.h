// Steps of the master table tests that take a table as a type, declared only: each is
// instantiated once per table in the MasterTableOps*.cpp file of its group, so a test over
// every table names the repositories without compiling any of them.
#pragma once

#include <string>

namespace master_test {

template <class Repository>
void DeleteAll();
template <class Repository>
int Count();
// Replaces the table's rows by these (a JSON array of row objects).
template <class Repository>
void FillRows(const std::string& json);
// Writes the text enciphered with the table's own keys as its downloaded file.
template <class Repository>
void WriteTableFile(const std::string& plainText);
// The generator writes the table's file; the table loads every row of it.
template <class Repository>
void LoadGeneratedRows();

}  // namespace master_test

// Forward declarations of the repositories a test names, for the steps above.
#define MASTER_TEST_DECLARE_REPOSITORY(Name) \
    namespace Tarvik {                       \
    class Master##Name##Repository;          \
    }
