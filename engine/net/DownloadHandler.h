// Where a web request's response body goes: kept in memory or streamed to a file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace engine {

class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;
    // The body so far; empty for handlers that do not keep it in memory.
    virtual const std::vector<std::uint8_t>& Data() const;
    std::string Text() const;
    bool IsDone() const { return done_; }

    // Called on the driver's worker while the body arrives; false stops the transfer. Never at
    // the same time as Complete: a request takes its handler back before it finishes.
    virtual bool ReceiveData(const std::uint8_t* data, std::size_t size) = 0;
    // The declared length of the body, when the server sent one.
    virtual void ReceiveContentLength(std::uint64_t) {}
    // True for a handler with work of its own once the body is in (Land).
    virtual bool LandsOffMainThread() const { return false; }
    // Runs on a worker thread once the whole body arrived with a status below 300, before the
    // request completes on the main thread: a handler that writes or checks files does it here,
    // so no frame waits on the disk. A failure goes to error_ and fails the request.
    virtual void Land() {}
    // The transfer ended (main thread); succeeded is false on a transport error or an abort.
    virtual void Complete(bool succeeded);
    // Empty unless the handler itself failed (a file that cannot be written).
    const std::string& Error() const { return error_; }

protected:
    std::string error_;

private:
    bool done_ = false;
};

// Keeps the body in memory, up to a size limit: a longer body (declared or received) fails the
// request with the reason instead of filling the memory.
class DownloadHandlerBuffer : public DownloadHandler {
public:
    static constexpr std::size_t kDefaultMaxBytes = 64u << 20;
    explicit DownloadHandlerBuffer(std::size_t maxBytes = kDefaultMaxBytes) : maxBytes_(maxBytes) {}
    std::size_t MaxBytes() const { return maxBytes_; }
    void SetMaxBytes(std::size_t maxBytes) { maxBytes_ = maxBytes; }
    const std::vector<std::uint8_t>& Data() const override { return data_; }
    // Moves the body out (the handler is left empty), for a reader that keeps it.
    std::vector<std::uint8_t> TakeData() { return std::move(data_); }
    bool ReceiveData(const std::uint8_t* data, std::size_t size) override;
    void ReceiveContentLength(std::uint64_t length) override;

private:
    bool TooLarge(std::uint64_t length);
    std::vector<std::uint8_t> data_;
    std::size_t maxBytes_;
    std::uint64_t declared_ = 0;
};

// Streams the body into a sibling temporary file and moves it over the target only
// once the whole body has arrived, so a failed download never leaves a torn file.
class DownloadHandlerFile : public DownloadHandler {
public:
    // Throws std::invalid_argument for a path holding a NUL.
    explicit DownloadHandlerFile(std::string path);
    ~DownloadHandlerFile() override;
    const std::string& Path() const { return path_; }
    bool ReceiveData(const std::uint8_t* data, std::size_t size) override;
    bool LandsOffMainThread() const override { return true; }
    // The part file's flush and its move over the target, off the main thread.
    void Land() override;
    void Complete(bool succeeded) override;

private:
    void Place();
    void CloseAndDiscard();
    bool placed_ = false;
    std::string path_;
    std::string partPath_;
    std::FILE* file_ = nullptr;
};

// Sends a fixed body.
class UploadHandlerRaw {
public:
    explicit UploadHandlerRaw(std::vector<std::uint8_t> data, std::string contentType = {})
        : data_(std::move(data)), contentType_(std::move(contentType)) {}
    const std::vector<std::uint8_t>& Data() const { return data_; }
    const std::string& ContentType() const { return contentType_; }
    void SetContentType(std::string type) { contentType_ = std::move(type); }

private:
    std::vector<std::uint8_t> data_;
    std::string contentType_;
};

}  // namespace engine
