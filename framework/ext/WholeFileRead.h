// Reads a whole regular file in one sized read into storage its caller provides, as ExIO reads
// every file; a table loader reads into a buffer it keeps from one file to the next.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace Vornex {

// room(size, keep) gives storage for at least `size` bytes that keeps the first `keep` bytes
// already read. The bytes read, or nullopt for no file (missing, or not a regular file); a
// file that cannot be opened or read otherwise is a std::filesystem::filesystem_error.
std::optional<std::size_t> ReadWholeFile(
    const std::string& path, const std::function<char*(std::size_t size, std::size_t keep)>& room);

}  // namespace Vornex
