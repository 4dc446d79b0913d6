/*
 * Finds a manifest's hash line by regular expression.
 */
#include "framework/assets/AssetBundleManifestUtility.h"

#include <regex>

#include "framework/ext/ExIO.h"

namespace Vornex {

std::string AssetBundleManifestUtility::GetAssetFileHash(const std::string& filePath) {
    if (!ExIO::ExsistFile(filePath)) return {};
    std::string text = ExIO::ReadAllText(filePath);
    // The capture stops at either line-end character, so "Hash: 1a2b" followed by CR LF yields
    // "1a2b" without a stray CR.
    static const std::regex pattern("Hash: ([^\r\n]+)");
    std::smatch match;
    if (!std::regex_search(text, match, pattern)) return {};
    return match[1].str();
}

}  // namespace Vornex
