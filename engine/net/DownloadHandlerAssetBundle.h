// Receives an asset bundle: keeps the body in memory and opens it once the whole file arrived.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/AssetBundle.h"
#include "engine/net/DownloadHandler.h"

namespace engine {

class DownloadHandlerAssetBundle : public DownloadHandler {
public:
    // crc: the CRC-32 of the whole bundle file, or 0 for no check. version is kept for callers
    // that cache by version; this stand-in caches nothing.
    explicit DownloadHandlerAssetBundle(std::uint32_t version = 0, std::uint32_t crc = 0)
        : version_(version), crc_(crc) {}
    const std::vector<std::uint8_t>& Data() const override { return data_; }
    bool ReceiveData(const std::uint8_t* data, std::size_t size) override;
    void Complete(bool succeeded) override;
    // Null until a whole, sound bundle has arrived; the handler keeps no claim on it.
    std::unique_ptr<AssetBundle> TakeAssetBundle() { return std::move(bundle_); }
    AssetBundle* GetAssetBundle() const { return bundle_.get(); }
    std::uint32_t Version() const { return version_; }
    static std::uint32_t Crc32(const std::vector<std::uint8_t>& bytes);

private:
    std::uint32_t version_;
    std::uint32_t crc_;
    std::vector<std::uint8_t> data_;
    std::unique_ptr<AssetBundle> bundle_;
};

}  // namespace engine
