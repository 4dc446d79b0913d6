// Test helper: fails each I/O call of an atomic write in turn and checks what a crash-safe
// save must guarantee after every one of them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/SafeFile.h"

namespace tarvik_test {

inline std::string ReadWhole(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline std::vector<std::string> FolderListing(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Clears the fault hook when it ends, so a failed assertion leaves no hook behind.
struct FaultHookScope {
    explicit FaultHookScope(engine::SafeFile::FaultHook hook) {
        engine::SafeFile::SetFaultHook(std::move(hook));
    }
    ~FaultHookScope() { engine::SafeFile::SetFaultHook(nullptr); }
};

// How many I/O calls one successful run of write makes.
inline int CountIoCalls(const std::function<void()>& write) {
    int calls = 0;
    FaultHookScope scope([&](engine::SafeFile::Call) {
        ++calls;
        return 0;
    });
    write();
    return calls;
}

// Before each round the target holds oldContent. failed(write) must report the injected
// failure (by throwing, or as the caller's own error path shows it); the target then holds
// the old or the new content and its folder nothing but the target.
inline void FailEachIoCall(const std::filesystem::path& target, const std::function<void()>& write,
                           const std::function<void(const std::function<void()>&)>& failed,
                           const std::string& oldContent, const std::string& newContent) {
    int calls = CountIoCalls(write);
    ASSERT_GE(calls, 9);
    for (int n = 1; n <= calls; ++n) {
        SCOPED_TRACE("failing I/O call " + std::to_string(n) + " of " + std::to_string(calls));
        std::ofstream(target, std::ios::binary | std::ios::trunc) << oldContent;
        int seen = 0;
        {
            FaultHookScope scope([&](engine::SafeFile::Call) { return ++seen == n ? EIO : 0; });
            failed(write);
        }
        auto now = ReadWhole(target);
        EXPECT_TRUE(now == oldContent || now == newContent) << now;
        EXPECT_EQ(FolderListing(target.parent_path()),
                  std::vector<std::string>{target.filename().string()});
    }
}

inline void ExpectThrows(const std::function<void()>& write) {
    EXPECT_THROW(write(), std::filesystem::filesystem_error);
}

}  // namespace tarvik_test
