// File helpers: whole-file reads and atomic writes under a folder, path joins, tree clearing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vornex {

class ExIO {
public:
    // Joins left to right: a separator is put in when missing, a rooted part replaces what is
    // before it, empty parts add nothing.
    template <class... Parts>
    static std::string PathCombine(std::string_view first, Parts&&... rest) {
        std::string out(first);
        (Append(out, std::string_view(rest)), ...);
        return out;
    }
    // The same over parts that may be null: leading null parts are skipped, an empty list gives
    // null, and a null part after a non-null one is an argument error.
    static std::optional<std::string> PathCombine(
        const std::vector<std::optional<std::string>>& parts);

    static void CreateDirectoryNotExsits(const std::string& folder);
    static bool ExsistFile(const std::string& path);
    static bool ExsistDirectory(const std::string& path);

    // Names given with a folder must be plain file names (IsPlainFileName), else
    // std::invalid_argument: nothing reads or writes outside the folder.
    //
    // Writes are atomic: the content goes to a temporary file in the same folder, is flushed to
    // the disk and then renamed over the old file, so a crash never leaves a torn file; every
    // failing call is an error and leaves no temporary (engine::SafeFile::WriteAtomic).
    // The folder is created when missing. Text is UTF-8 with a byte-order mark.
    static void WriteAllText(const std::string& folder, const std::string& fileName,
                             std::string_view text);
    static void WriteAllBytes(const std::string& folder, const std::string& fileName,
                              const std::vector<std::uint8_t>& bytes);
    // A missing file reads as empty; a leading byte-order mark is skipped.
    static std::string ReadAllText(const std::string& folder, const std::string& fileName);
    static std::string ReadAllText(const std::string& path);
    static std::vector<std::uint8_t> ReadAllBytes(const std::string& folder,
                                                  const std::string& fileName);
    // The bytes as they are, in one sized read; empty for a missing file.
    static std::string ReadAllRaw(const std::string& folder, const std::string& fileName);

    // Every file / folder below the root at any depth (each folder after its parent); empty
    // when the root does not exist.
    static std::vector<std::string> GetAllFiles(const std::string& root);
    static std::vector<std::string> GetAllDirectories(const std::string& root);

    // A name of one entry in a folder: not empty, "." or "..", no separator, no NUL.
    static bool IsPlainFileName(std::string_view name);
    // The path, resolved, lies strictly below the root.
    static bool IsUnderRoot(const std::string& root, const std::string& path);
    // folder/fileName once both checks pass; std::invalid_argument otherwise.
    static std::string PathUnder(const std::string& folder, std::string_view fileName);

    static void SafeDelete(const std::string& path);
    // The folder must be empty; one that still holds something is an input-output error.
    static void SafeDeleteDirectory(const std::string& path);
    // Deletes every file below the root, then every folder deepest first; the root stays.
    // A tree without any file is left as it is.
    static void DeleteAllFilesAndDirectories(const std::string& root);
    // Deletes the folder's files whose path contains the text (all when it is empty), and
    // every file of every subfolder.
    static void DeleteAllFilesBy(const std::string& folder, std::string_view text);

    // Rename and copy within the file's folder, only when the new name is free; the new name
    // must be a plain file name.
    static void Rename(const std::string& filePath, const std::string& newFileName);
    static void Copy(const std::string& filePath, const std::string& newFileName);
    static void MoveTo(const std::string& filePath, const std::string& newFilePath);

    // Called after a write's temporary file is flushed and before it replaces the target;
    // throwing from it stands for a crash at that moment. For tests; empty to clear.
    using ReplaceHook = std::function<void(const std::string& tempPath, const std::string& target)>;
    static void SetReplaceHook(ReplaceHook hook);

private:
    static void Append(std::string& out, std::string_view part);
    static std::string SiblingOf(const std::string& filePath, std::string_view newFileName);
    static void WriteAtomic(const std::string& folder, const std::string& fileName,
                            const void* data, std::size_t size, bool withBom);
};

}  // namespace Vornex
