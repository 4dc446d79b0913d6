// Atomic, durable file writes and the checks that keep outside names inside their folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class SafeFile {
public:
    // The target already holds the new content, but flushing its folder failed: the rename may
    // not survive a power cut.
    class NotDurableError : public std::filesystem::filesystem_error {
    public:
        using std::filesystem::filesystem_error::filesystem_error;
    };

    // The system calls of a write, in the order they run; a fault hook sees each before it runs.
    enum class Call {
        CreateFolder,
        Open,
        Write,
        Sync,
        Close,
        Rename,
        OpenFolder,
        SyncFolder,
        CloseFolder
    };

    // Writes the bytes to path atomically: a temporary beside it ("<path>.tmp", one per
    // target, so an interrupted write leaves at most that one and the next write reuses it),
    // flushed to the disk, renamed over the target, then the folder flushed so the rename
    // lasts. Any failing call throws std::filesystem::filesystem_error naming the target
    // (NotDurableError once the rename has run, the target holding the new content; before
    // it, the old content stays) and no temporary stays. Missing folders are made.
    static void WriteAtomic(const std::string& path, std::string_view bytes);
    // Runs between the temporary's flush and the rename; throwing from it stands for a crash
    // at that moment (the temporary is removed and the error passes on).
    using BeforeReplace = std::function<void(const std::string& tempPath)>;
    static void WriteAtomic(const std::string& path, std::string_view bytes,
                            const BeforeReplace& beforeReplace);
    static std::string TempPathOf(const std::string& path) { return path + ".tmp"; }
    // Finishes a temporary written elsewhere (a streamed download) as WriteAtomic finishes its
    // own: fd, open on tempPath, is flushed to the disk and closed, tempPath is renamed over
    // path and the folder flushed. Throws as WriteAtomic does; fd is always closed, and the
    // temporary removed on any failure before the rename.
    static void ReplaceWithTemp(int fd, const std::string& tempPath, const std::string& path);
    // Writes the bytes to stagingPath (replacing what is there), flushes their data to the
    // disk and renames the file over path, but does not flush path's folder: the rename lasts
    // only once the caller's FlushFolder of that folder has succeeded, so many files moved into
    // one folder share one flush. Missing folders of both paths are made. Any failing call
    // throws std::filesystem::filesystem_error naming path; path keeps its old content and the
    // staging file is removed.
    static void WriteAndMove(const std::string& stagingPath, std::string_view bytes,
                             const std::string& path);

    // WriteAndMove in two halves, so many files share their flushes: Stage writes the bytes to
    // stagingPath and starts their write-back without waiting for it; MoveOver later flushes
    // the data, closes the file and renames it over path (the folder is not flushed). The file
    // stays open between the two, so a write-back error in between still fails MoveOver. A
    // staged file dropped unmoved is removed. Failures throw as WriteAndMove does.
    class StagedFile {
    public:
        StagedFile() = default;
        StagedFile(StagedFile&& other) noexcept;
        StagedFile& operator=(StagedFile&& other) noexcept;
        ~StagedFile();
        bool IsOpen() const { return fd_ >= 0; }
        const std::string& Target() const { return target_; }
        void MoveOver();

    private:
        friend class SafeFile;
        void Discard() noexcept;
        int fd_ = -1;
        std::string stagingPath_, target_;
    };
    static StagedFile Stage(const std::string& stagingPath, std::string_view bytes,
                            const std::string& path);

    // Flushes a folder so the renames made in it last across a power cut: its open, flush and
    // close are the OpenFolder, SyncFolder and CloseFolder calls of a write, and a failing one
    // throws NotDurableError naming target (the file whose rename needs it).
    static void FlushFolder(const std::string& folder, const std::string& target);

    // Test seam: asked before each call of every write; a non-zero errno it returns fails that
    // call as the system would. Empty to clear.
    using FaultHook = std::function<int(Call call)>;
    static void SetFaultHook(FaultHook hook);

    // A name of one entry inside a folder: not empty, not "." or "..", no '/' or '\\', no NUL.
    static bool IsPlainFileName(std::string_view name);
    // True when path, made absolute and with "." and ".." resolved (symbolic links of the
    // existing part followed), lies strictly below root.
    static bool IsUnderRoot(const std::string& root, const std::string& path);
    // root/name after checking both: throws std::invalid_argument naming what of is refused.
    static std::string PathUnder(const std::string& root, std::string_view name,
                                 std::string_view what);
    // Texts handed to the C APIs end at a NUL: true when the text has none.
    static bool HasNoNul(std::string_view text) { return text.find('\0') == text.npos; }
};

}  // namespace engine
