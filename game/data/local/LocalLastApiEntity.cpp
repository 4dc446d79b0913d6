/*
 * Stores the last call's name and body and builds its request URL. SetData accepts any name;
 * GetRequestUrl checks it on use, since the row may have come from a file.
 */
#include "game/data/local/LocalLastApiEntity.h"

#include <stdexcept>

#include "framework/ext/ExIO.h"
#include "game/shell/core/constants/AppConfig.h"

namespace Tarvik {

bool LocalLastApiEntity::IsApiName(const std::string& name) {
    if (name.empty()) return false;
    // Explicit ranges keep the test independent of the locale. A slash, dot or question mark
    // fails, so the name cannot add a path or query.
    for (unsigned char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

std::string LocalLastApiEntity::GetRequestUrl(const std::string& baseUrl) const {
    if (!IsApiName(api))
        throw std::invalid_argument("the recorded API name is not a plain API name");
    return Vornex::ExIO::PathCombine(baseUrl, api) +
           "?MajorVersion=" + std::to_string(AppConfig::MajorVersion) +
           "&MinorVersion=" + std::to_string(AppConfig::MinorVersion) +
           "&Revision=" + std::to_string(AppConfig::Revision);
}

LocalLastApiEntity& LocalLastApiEntity::SetData(std::string apiName, std::string data) {
    api = std::move(apiName);
    param = std::move(data);
    // Otherwise the new call would inherit the previous call's settled mark.
    success = false;
    return *this;
}

}  // namespace Tarvik
