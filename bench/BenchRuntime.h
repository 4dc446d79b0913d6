// Tables, the server clock and the worker pool belong to a runtime: the table benchmarks run in
// one, made on first use and kept for the whole program.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/runtime/Runtime.h"

inline engine::Runtime& BenchRuntime() {
    static const auto runtime = [] {
        engine::RuntimeOptions options;
        options.persistentDataPath =
            (std::filesystem::temp_directory_path() / "tarvik-bench").string();
        return std::make_unique<engine::Runtime>(options);
    }();
    return *runtime;
}
