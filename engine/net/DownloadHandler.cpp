#include "engine/net/DownloadHandler.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/platform/SafeFile.h"

namespace engine {

const std::vector<std::uint8_t>& DownloadHandler::Data() const {
    static const std::vector<std::uint8_t> empty;
    return empty;
}

std::string DownloadHandler::Text() const {
    const auto& d = Data();
    return std::string(d.begin(), d.end());
}

void DownloadHandler::Complete(bool) {
    done_ = true;
}

bool DownloadHandlerBuffer::TooLarge(std::uint64_t length) {
    if (length <= maxBytes_) return false;
    if (error_.empty())
        error_ = "the response is larger than the limit of " + std::to_string(maxBytes_) + " bytes";
    return true;
}

bool DownloadHandlerBuffer::ReceiveData(const std::uint8_t* data, std::size_t size) {
    if (!error_.empty() || TooLarge(std::max(declared_, std::uint64_t{data_.size()} + size))) {
        data_.clear();
        data_.shrink_to_fit();
        return false;
    }
    // A declared length (within the limit, checked above) is taken at once: a large body
    // would otherwise be copied again at every growth of the buffer.
    if (data_.empty() && declared_ > size) data_.reserve(declared_);
    data_.insert(data_.end(), data, data + size);
    return true;
}

void DownloadHandlerBuffer::ReceiveContentLength(std::uint64_t length) {
    declared_ = length;  // the first piece of a body declared too long stops the transfer
}

DownloadHandlerFile::DownloadHandlerFile(std::string path)
    : path_(std::move(path)), partPath_(path_ + ".part") {
    if (path_.empty() || path_.find('\0') != std::string::npos)
        throw std::invalid_argument("DownloadHandlerFile: the path is empty or holds a NUL byte");
}

DownloadHandlerFile::~DownloadHandlerFile() {
    CloseAndDiscard();
}

bool DownloadHandlerFile::ReceiveData(const std::uint8_t* data, std::size_t size) {
    if (!file_) {
        if (!error_.empty()) return false;
        std::error_code ec;
        auto parent = std::filesystem::path(path_).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        file_ = std::fopen(partPath_.c_str(), "wb");
        if (!file_) {
            error_ = "cannot write " + partPath_ + ": " + std::strerror(errno);
            return false;
        }
    }
    if (size && std::fwrite(data, 1, size, file_) != size) {
        error_ = "cannot write " + partPath_ + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void DownloadHandlerFile::Land() {
    if (error_.empty()) Place();
}

void DownloadHandlerFile::Complete(bool succeeded) {
    DownloadHandler::Complete(succeeded);
    if (!succeeded || !error_.empty()) {
        CloseAndDiscard();
        return;
    }
    if (!placed_) Place();
}

void DownloadHandlerFile::Place() {
    placed_ = true;
    if (!file_) {  // an empty body still makes an empty file
        if (!ReceiveData(nullptr, 0)) return;
    }
    // The part file is flushed to the disk before it replaces the target, so a power cut
    // after the rename cannot leave the target empty or torn.
    bool ok = std::fflush(file_) == 0;
    int fd = ok ? ::dup(::fileno(file_)) : -1;
    ok = std::fclose(file_) == 0 && ok && fd >= 0;
    file_ = nullptr;
    if (!ok) {
        if (fd >= 0) ::close(fd);
        error_ = "cannot write " + path_ + ": " + std::strerror(errno);
        std::error_code ec;
        std::filesystem::remove(partPath_, ec);
        return;
    }
    // Any failure is the download's, even one after the rename (the folder's flush): the
    // file is then not counted as fetched, and the next check fetches it again.
    try {
        SafeFile::ReplaceWithTemp(fd, partPath_, path_);
    } catch (const std::exception& e) {
        error_ = "cannot write " + path_ + ": " + e.what();
    }
}

void DownloadHandlerFile::CloseAndDiscard() {
    if (!file_) return;
    std::fclose(file_);
    file_ = nullptr;
    std::error_code ec;
    std::filesystem::remove(partPath_, ec);
}

}  // namespace engine
