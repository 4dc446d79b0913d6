/*
 * Reads, writes, lists, moves and deletes files, and joins paths. Reads run through ReadWholeFile,
 * which fills a buffer supplied by its caller; writes run through WriteAtomic, which leaves the
 * replacement of the target to engine::SafeFile. Calls that take a folder and a file name build
 * the path with PathUnder first. The one piece of shared state is the replace hook, guarded by its
 * mutex. A missing file or folder mostly counts as empty or as nothing to do, while other failures
 * are thrown.
 */
#include "framework/ext/ExIO.h"

#include "engine/platform/SafeFile.h"
#include "framework/ext/WholeFileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace Vornex {

namespace {
std::mutex hookMutex;
ExIO::ReplaceHook replaceHook;

// Reads errno, so it must directly follow the failing call.
[[noreturn]] void ThrowErrno(const std::string& what, const std::string& path) {
    throw fs::filesystem_error(what, fs::path(path),
                               std::error_code(errno, std::generic_category()));
}

// A missing file gives an empty string with found set to false; an empty file gives the same
// string with found set to true.
std::string ReadFile(const std::string& path, bool& found) {
    std::string data;
    auto size = ReadWholeFile(path, [&](std::size_t n, std::size_t) {
        data.resize(n);
        return data.data();
    });
    found = size.has_value();
    // Cuts off the spare room, since the buffer was sized to the capacity and not to the bytes
    // read.
    data.resize(size.value_or(0));
    return data;
}
}  // namespace

// The callback gets the wanted capacity and the count of bytes already read. It must return a
// buffer of that capacity which still holds those bytes; the buffer may move between calls. The
// result is the byte count, or nullopt for a missing path or one that is no regular file.
std::optional<std::size_t> ReadWholeFile(
    const std::string& path, const std::function<char*(std::size_t, std::size_t)>& room) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Absence is an ordinary answer; other failures, such as a denied permission, are thrown.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        ThrowErrno("cannot open the file for reading", path);
    }
    // Closes the descriptor on every way out, including an exception from the callback. ThrowErrno
    // has built its error before this runs, so close cannot change the reported errno.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) ThrowErrno("cannot read the file", path);
    // A folder can be opened for reading too, so it is turned away here.
    if (!S_ISREG(info.st_mode)) return std::nullopt;
    // One byte more than the size, so the read that meets the end needs no growth.
    std::size_t capacity = static_cast<std::size_t>(info.st_size) + 1;
    std::size_t have = 0;
    char* data = room(capacity, 0);
    for (;;) {
        // Reached when the file is longer than fstat reported. For a steady file of 10 bytes the
        // capacity is 11: one read brings 10, the next brings 0 and ends the loop.
        if (have == capacity) data = room(capacity += 4096, have);
        auto n = ::read(fd, data + have, capacity - have);
        if (n < 0) {
            // A signal interrupted the read before any data came, so it is simply repeated.
            if (errno == EINTR) continue;
            ThrowErrno("cannot read the file", path);
        }
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    return have;
}

// A part starting with a slash replaces all before it: "a" and "b" give "a/b", but "a" and "/b"
// give "/b". An empty part changes nothing.
void ExIO::Append(std::string& out, std::string_view part) {
    if (part.empty()) return;
    if (part.front() == '/' || out.empty()) {
        out = std::string(part);
    } else {
        if (out.back() != '/') out += '/';
        out += part;
    }
}

// Leading nulls are skipped, so null, "a", "b" gives "a/b". With nothing but nulls, or no parts,
// the result is null.
std::optional<std::string> ExIO::PathCombine(const std::vector<std::optional<std::string>>& parts) {
    std::optional<std::string> out;
    for (auto& p : parts) {
        if (!p) {
            if (out)
                throw std::invalid_argument("PathCombine: a null path part after a non-null one");
            continue;
        }
        // An empty part still counts as non-null: the result becomes an empty string, and a later
        // null is an error.
        if (!out) out = "";
        Append(*out, *p);
    }
    return out;
}

void ExIO::CreateDirectoryNotExsits(const std::string& folder) {
    if (!fs::is_directory(folder)) fs::create_directories(folder);
}

bool ExIO::ExsistFile(const std::string& path) {
    // With an error code, a failed status query answers false instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool ExIO::ExsistDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// One hook serves the whole process; a new one replaces the last, and an empty one switches it
// off.
void ExIO::SetReplaceHook(ReplaceHook hook) {
    std::lock_guard lock(hookMutex);
    replaceHook = std::move(hook);
}

void ExIO::WriteAtomic(const std::string& folder, const std::string& fileName, const void* data,
                       std::size_t size, bool withBom) {
    auto target = PathUnder(folder, fileName);
    // Declared outside the branch because bytes may point into it until the write is done.
    std::string bom;
    std::string_view bytes(static_cast<const char*>(data), size);
    if (withBom) {
        bom.reserve(size + 3);
        bom.append("\xEF\xBB\xBF").append(bytes);
        bytes = bom;
    }
    // Copied under the lock and called outside it, so a hook may itself call SetReplaceHook
    // without a deadlock, and a change made meanwhile leaves this write's hook alive.
    ReplaceHook hook;
    {
        std::lock_guard lock(hookMutex);
        hook = replaceHook;
    }
    engine::SafeFile::BeforeReplace before;
    // Captures locals by reference, so it is valid just for the duration of this call.
    if (hook) before = [&](const std::string& temp) { hook(temp, target); };
    engine::SafeFile::WriteAtomic(target, bytes, before);
}

bool ExIO::IsPlainFileName(std::string_view name) {
    return engine::SafeFile::IsPlainFileName(name);
}

bool ExIO::IsUnderRoot(const std::string& root, const std::string& path) {
    return engine::SafeFile::IsUnderRoot(root, path);
}

std::string ExIO::PathUnder(const std::string& folder, std::string_view fileName) {
    return engine::SafeFile::PathUnder(folder, fileName, "the file name");
}

void ExIO::WriteAllText(const std::string& folder, const std::string& fileName,
                        std::string_view text) {
    WriteAtomic(folder, fileName, text.data(), text.size(), true);
}

void ExIO::WriteAllBytes(const std::string& folder, const std::string& fileName,
                         const std::vector<std::uint8_t>& bytes) {
    WriteAtomic(folder, fileName, bytes.data(), bytes.size(), false);
}

std::string ExIO::ReadAllText(const std::string& path) {
    bool found;
    auto text = ReadFile(path, found);
    // Removes the mark that WriteAllText puts in front, so text comes back as it was written. With
    // position 0, rfind tests the start alone. ReadAllRaw keeps the mark.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    return text;
}

std::string ExIO::ReadAllText(const std::string& folder, const std::string& fileName) {
    return ReadAllText(PathUnder(folder, fileName));
}

std::vector<std::uint8_t> ExIO::ReadAllBytes(const std::string& folder,
                                             const std::string& fileName) {
    bool found;
    auto data = ReadFile(PathUnder(folder, fileName), found);
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

std::string ExIO::ReadAllRaw(const std::string& folder, const std::string& fileName) {
    bool found;
    return ReadFile(PathUnder(folder, fileName), found);
}

std::vector<std::string> ExIO::GetAllFiles(const std::string& root) {
    std::vector<std::string> out;
    // The iterator would throw on a missing root.
    if (!ExsistDirectory(root)) return out;
    for (auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out.push_back(e.path().string());
    return out;
}

std::vector<std::string> ExIO::GetAllDirectories(const std::string& root) {
    // recursive_directory_iterator lists a folder before what lies below it.
    std::vector<std::string> out;
    if (!ExsistDirectory(root)) return out;
    for (auto& e : fs::recursive_directory_iterator(root))
        if (e.is_directory()) out.push_back(e.path().string());
    return out;
}

void ExIO::SafeDelete(const std::string& path) {
    if (ExsistFile(path)) fs::remove(path);
}

void ExIO::SafeDeleteDirectory(const std::string& path) {
    if (!ExsistDirectory(path)) return;
    // Contents are never deleted along with the folder; callers must empty it first.
    if (!fs::is_empty(path))
        throw fs::filesystem_error("the folder is not empty", fs::path(path),
                                   std::make_error_code(std::errc::directory_not_empty));
    fs::remove(path);
}

// Files go first because SafeDeleteDirectory refuses a folder with contents. The root itself
// stays, and a tree without regular files is left as it is.
void ExIO::DeleteAllFilesAndDirectories(const std::string& root) {
    auto files = GetAllFiles(root);
    if (files.empty()) return;
    for (auto& f : files) SafeDelete(f);
    auto dirs = GetAllDirectories(root);
    // Parents are listed before their children, so the reverse order removes root/a/b before
    // root/a.
    for (auto it = dirs.rbegin(); it != dirs.rend(); ++it) SafeDeleteDirectory(*it);
}

void ExIO::DeleteAllFilesBy(const std::string& folder, std::string_view text) {
    if (!ExsistDirectory(folder)) return;
    for (auto& e : fs::directory_iterator(folder)) {
        auto path = e.path().string();
        if (e.is_regular_file()) {
            if (text.empty() || path.find(text) != std::string::npos) SafeDelete(path);
        } else if (e.is_directory()) {
            // The empty text matches every file, so the filter applies to the top folder alone and
            // all regular files below it go. The folders remain.
            DeleteAllFilesBy(path, "");
        }
    }
}

void ExIO::Rename(const std::string& filePath, const std::string& newFileName) {
    auto target = SiblingOf(filePath, newFileName);
    if (!ExsistFile(filePath)) return;
    // An existing target is kept and the call does nothing; without this check, rename would
    // replace it.
    if (ExsistFile(target)) return;
    fs::rename(filePath, target);
}

void ExIO::Copy(const std::string& filePath, const std::string& newFileName) {
    auto target = SiblingOf(filePath, newFileName);
    if (!ExsistFile(filePath)) return;
    // copy_file throws when the target exists; this makes it a quiet no-op.
    if (ExsistFile(target)) return;
    fs::copy_file(filePath, target);
}

std::string ExIO::SiblingOf(const std::string& filePath, std::string_view newFileName) {
    auto folder = fs::path(filePath).parent_path().string();
    // A bare name such as "a.txt" has an empty parent, which stands for the current folder.
    return engine::SafeFile::PathUnder(folder.empty() ? "." : folder, newFileName,
                                       "the new file name");
}

// Creates the target's folder when needed and, unlike Rename, replaces an existing target file. A
// missing source does nothing, not even create the folder.
void ExIO::MoveTo(const std::string& filePath, const std::string& newFilePath) {
    if (!ExsistFile(filePath)) return;
    auto parent = fs::path(newFilePath).parent_path();
    if (!parent.empty()) CreateDirectoryNotExsits(parent.string());
    fs::rename(filePath, newFilePath);
}

}  // namespace Vornex
