/*
 * Replaces files whole: the bytes go to a temporary file, which is flushed, closed and renamed
 * over the target, so readers find the old content or the new. Writer makes the system calls and
 * lets a fault hook fail them. WriteAtomic and ReplaceWithTemp also flush the folder, while Stage
 * and MoveOver split the work so that many files can be written before the first is moved, and
 * leave that flush to FlushFolder. Errors up to the rename leave the target as it was; later ones
 * are NotDurableError. The path checks at the end confine a name to a root folder.
 */
#include "engine/platform/SafeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace engine {

namespace {
std::mutex hookMutex;
SafeFile::FaultHook faultHook;

// Writers of one target share its temporary name, so they take turns; a few stripes are plenty.
std::mutex& TargetLock(const std::string& path) {
    static std::mutex stripes[16];
    // Different targets may share a stripe and then just wait for each other.
    return stripes[std::hash<std::string>{}(path) % 16];
}

[[noreturn]] void Throw(const std::string& what, const std::string& path, int error) {
    throw fs::filesystem_error(what, fs::path(path),
                               std::error_code(error, std::generic_category()));
}

// After a rename this means the target already holds the new bytes but may lose them in a crash,
// so callers must not take it for an unchanged file.
[[noreturn]] void NotDurable(const std::string& what, const std::string& path, int error) {
    throw SafeFile::NotDurableError(what, fs::path(path),
                                    std::error_code(error, std::generic_category()));
}

class Writer {
public:
    Writer(const std::string& path, const std::string& temp) : target_(path), temp_(temp) {
        // The hook is copied under the lock and later called without it; a hook set afterwards
        // reaches only Writers made from then on.
        std::lock_guard lock(hookMutex);
        hook_ = faultHook;
    }

    // Runs one call; a failure (real or injected) is returned as its errno, 0 for success.
    template <class F>
    int Run(SafeFile::Call call, F&& f) {
        // An injected error takes the place of the call, which then isn't made at all.
        if (hook_)
            if (int injected = hook_(call)) return injected;
        return f() ? 0 : errno;
    }
    // A close releases the descriptor even when it fails, so it always runs, injected or not.
    template <class F>
    int RunClose(SafeFile::Call call, F&& f) {
        // The result is taken before the hook runs, since the hook may change errno.
        int e = f() ? 0 : errno;
        if (hook_)
            if (int injected = hook_(call)) return injected;
        return e;
    }

    // A staged write: the data alone is flushed (fdatasync) and the caller flushes the
    // target's folder after the rename.
    void Staged() {
        flushFolder_ = false;
        dataOnly_ = true;
    }

    void Write(std::string_view bytes, const SafeFile::BeforeReplace& beforeReplace) {
        Replace(OpenAndWrite(bytes), beforeReplace);
    }

    // The temporary made and written; its open descriptor is returned, the data not yet flushed.
    int OpenAndWrite(std::string_view bytes) {
        auto folder = fs::path(target_).parent_path();
        // A bare file name has no parent path, and an empty one can be neither created nor opened.
        if (folder.empty()) folder = ".";
        auto tempFolder = fs::path(temp_).parent_path();
        if (int e = Run(SafeFile::Call::CreateFolder, [&] {
                std::error_code ec;
                fs::create_directories(folder, ec);
                if (!ec && !tempFolder.empty() && tempFolder != folder)
                    fs::create_directories(tempFolder, ec);
                // The filesystem library reports through ec, while Run reads errno, so the code is
                // carried across.
                errno = ec.value();
                return !ec;
            }))
            Throw("cannot create the folder", folder.string(), e);

        int fd = -1;
        if (int e = Run(SafeFile::Call::Open, [&] {
                // O_TRUNC clears whatever an interrupted earlier write left under this name.
                fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                return fd >= 0;
            }))
            Throw("cannot create the file", temp_, e);
        const char* p = bytes.data();
        std::size_t n = bytes.size();
        // A write may take only part of the bytes: if 4 of 10 go through, p moves on by 4 and n
        // drops to 6 for the next pass. The body runs once even for empty input, so the hook sees
        // a Write call there too.
        do {
            ssize_t w = 0;
            int e = Run(SafeFile::Call::Write, [&] {
                w = n == 0 ? 0 : ::write(fd, p, n);
                return w >= 0;
            });
            // An interrupted write took nothing, so the same p and n are tried again.
            if (e == EINTR) continue;
            if (e) {
                ::close(fd);
                ::unlink(temp_.c_str());
                Throw("cannot write the file", target_, e);
            }
            p += w;
            n -= static_cast<std::size_t>(w);
        } while (n > 0);
        return fd;
    }

    // The temporary, written through fd, flushed and closed, then renamed over the target and
    // the folder flushed; fd is closed and the temporary removed on any failure before the
    // rename.
    void Replace(int fd, const SafeFile::BeforeReplace& beforeReplace) {
        auto folder = fs::path(target_).parent_path();
        if (folder.empty()) folder = ".";
        auto fail = [&](const char* what, int e) {
            if (fd >= 0) ::close(fd);
            ::unlink(temp_.c_str());
            Throw(what, target_, e);
        };
        // The flush must come before the rename; otherwise a crash could leave the target's name
        // on a file whose data never reached the disk.
        if (int e = Run(SafeFile::Call::Sync,
                        [&] { return (dataOnly_ ? ::fdatasync(fd) : ::fsync(fd)) == 0; }))
            fail("cannot flush the file", e);
        int closing = fd;
        fd = -1;  // a failed close leaves no descriptor to close again
        if (int e = RunClose(SafeFile::Call::Close, [&] { return ::close(closing) == 0; }))
            fail("cannot close the file", e);
        // The callback sees a complete, closed temporary, and its exception leaves the target
        // untouched. WriteAtomic still holds the target's stripe here, so the callback must not
        // write through SafeFile itself: even another target may share that stripe, and the mutex
        // isn't recursive.
        if (beforeReplace) {
            try {
                beforeReplace(temp_);
            } catch (...) {
                ::unlink(temp_.c_str());
                throw;
            }
        }
        if (int e = Run(SafeFile::Call::Rename,
                        [&] { return ::rename(temp_.c_str(), target_.c_str()) == 0; }))
            fail("cannot replace the file", e);

        // The rename lasts only once the folder is on the disk too.
        if (flushFolder_) FlushFolder(folder.string());
    }

    void FlushFolder(const std::string& folder) {
        int dir = -1;
        if (int e = Run(SafeFile::Call::OpenFolder, [&] {
                dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                return dir >= 0;
            }))
            NotDurable("cannot open the folder to flush it", target_, e);
        if (int e = Run(SafeFile::Call::SyncFolder, [&] { return ::fsync(dir) == 0; })) {
            ::close(dir);
            NotDurable("cannot flush the folder", target_, e);
        }
        if (int e = RunClose(SafeFile::Call::CloseFolder, [&] { return ::close(dir) == 0; }))
            NotDurable("cannot close the folder", target_, e);
    }

private:
    std::string target_, temp_;
    SafeFile::FaultHook hook_;
    bool flushFolder_ = true;
    bool dataOnly_ = false;
};
}  // namespace

void SafeFile::WriteAtomic(const std::string& path, std::string_view bytes) {
    WriteAtomic(path, bytes, {});
}

void SafeFile::WriteAtomic(const std::string& path, std::string_view bytes,
                           const BeforeReplace& beforeReplace) {
    if (path.empty() || !HasNoNul(path))
        throw std::invalid_argument("cannot write a file of an empty name or one with a NUL");
    std::lock_guard lock(TargetLock(path));
    Writer(path, TempPathOf(path)).Write(bytes, beforeReplace);
}

// Takes over fd, which is closed on every path, refused names included. The temporary must lie on
// the target's filesystem, as rename can't cross to another.
void SafeFile::ReplaceWithTemp(int fd, const std::string& tempPath, const std::string& path) {
    if (path.empty() || !HasNoNul(path) || !HasNoNul(tempPath)) {
        ::close(fd);
        throw std::invalid_argument("cannot write a file of an empty name or one with a NUL");
    }
    std::lock_guard lock(TargetLock(path));
    Writer(path, tempPath).Replace(fd, {});
}

void SafeFile::WriteAndMove(const std::string& stagingPath, std::string_view bytes,
                            const std::string& path) {
    if (path.empty() || stagingPath.empty() || !HasNoNul(path) || !HasNoNul(stagingPath))
        throw std::invalid_argument("cannot write a file of an empty name or one with a NUL");
    // Stage and MoveOver take no lock themselves, so it is held here across both; code that calls
    // them directly must keep two writers off one staging path.
    std::lock_guard lock(TargetLock(path));
    Stage(stagingPath, bytes, path).MoveOver();
}

SafeFile::StagedFile SafeFile::Stage(const std::string& stagingPath, std::string_view bytes,
                                     const std::string& path) {
    if (path.empty() || stagingPath.empty() || !HasNoNul(path) || !HasNoNul(stagingPath))
        throw std::invalid_argument("cannot write a file of an empty name or one with a NUL");
    StagedFile staged;
    staged.fd_ = Writer(path, stagingPath).OpenAndWrite(bytes);
    staged.stagingPath_ = stagingPath;
    staged.target_ = path;
#ifdef __linux__
    // Only a hint: the write-back starts now, so the later flush finds the data on its way and
    // the flushes of many files share the journal's commits. Its errors surface in MoveOver.
    ::sync_file_range(staged.fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    return staged;
}

SafeFile::StagedFile::StagedFile(StagedFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      stagingPath_(std::move(other.stagingPath_)),
      target_(std::move(other.target_)) {}

SafeFile::StagedFile& SafeFile::StagedFile::operator=(StagedFile&& other) noexcept {
    if (this != &other) {
        // The file held so far is dropped first, or its descriptor and temporary would be left
        // behind.
        Discard();
        fd_ = std::exchange(other.fd_, -1);
        stagingPath_ = std::move(other.stagingPath_);
        target_ = std::move(other.target_);
    }
    return *this;
}

SafeFile::StagedFile::~StagedFile() {
    Discard();
}

void SafeFile::StagedFile::Discard() noexcept {
    // An fd_ of 0 or more means this object still owns the temporary. Moved-from, moved-over and
    // discarded objects hold -1, so a second call does nothing.
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    ::unlink(stagingPath_.c_str());
}

void SafeFile::StagedFile::MoveOver() {
    if (fd_ < 0) throw std::logic_error("a staged file is moved once");
    Writer writer(target_, stagingPath_);
    writer.Staged();
    // Ownership passes to Replace before it starts. Even if it throws, the destructor finds -1 and
    // neither closes the descriptor again nor removes a file by that name.
    writer.Replace(std::exchange(fd_, -1), {});
}

void SafeFile::FlushFolder(const std::string& folder, const std::string& target) {
    // No file is written here; the target only names the file in an error.
    Writer(target, TempPathOf(target)).FlushFolder(folder.empty() ? std::string(".") : folder);
}

void SafeFile::SetFaultHook(FaultHook hook) {
    std::lock_guard lock(hookMutex);
    faultHook = std::move(hook);
}

bool SafeFile::IsPlainFileName(std::string_view name) {
    // The explicit length 3 keeps the NUL in the set of refused characters, since a plain literal
    // would end before it. "a.txt" passes, "a/b" doesn't.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// True only for paths strictly below root, with symbolic links resolved in the parts that exist;
// any error counts as false. Whole components are compared, not text: under "/data/a", the path
// "/data/a/x" passes, "/data/ab" fails at the third component, and "/data/a" itself fails because
// nothing is left after the root.
bool SafeFile::IsUnderRoot(const std::string& root, const std::string& path) {
    if (!HasNoNul(root) || !HasNoNul(path)) return false;
    std::error_code ec;
    auto r = fs::weakly_canonical(fs::absolute(root, ec), ec);
    if (ec) return false;
    auto p = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec) return false;
    auto ri = r.begin(), pi = p.begin();
    for (; ri != r.end(); ++ri, ++pi) {
        if (ri->empty()) continue;  // the trailing separator of a root given as "dir/"
        if (pi == p.end() || *ri != *pi) return false;
    }
    for (; pi != p.end(); ++pi)
        if (!pi->empty()) return true;
    return false;
}

std::string SafeFile::PathUnder(const std::string& root, std::string_view name,
                                std::string_view what) {
    if (!IsPlainFileName(name))
        throw std::invalid_argument(std::string(what) + " \"" +
                                    std::string(name.substr(0, name.find('\0'))) +
                                    "\" is no plain file name");
    auto path = (fs::path(root) / fs::path(std::string(name))).string();
    // A plain name can still be a symbolic link inside root that points elsewhere, which the name
    // check can't see.
    if (!IsUnderRoot(root, path))
        throw std::invalid_argument(std::string(what) + " \"" + std::string(name) +
                                    "\" leads outside " + root);
    return path;
}

}  // namespace engine
