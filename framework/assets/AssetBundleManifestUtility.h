// Reads the bundle hash out of a bundle's text manifest file.
#pragma once

#include <string>

namespace Vornex {

class AssetBundleManifestUtility {
public:
    AssetBundleManifestUtility() = delete;
    // What follows the first "Hash: " up to the end of its line; empty when the file is
    // missing or holds no such line.
    static std::string GetAssetFileHash(const std::string& filePath);
};

}  // namespace Vornex
