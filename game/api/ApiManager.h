// The game server's address for the request pipeline.
#pragma once

#include <string>

namespace Tarvik {

// A least version for the tables: the pipeline's own ApiManager replaces it.
class ApiManager {
public:
    // Per runtime: a new runtime starts with AppConfig's address.
    static const std::string& BaseUrl();
    static void SetBaseUrl(std::string url);
};

}  // namespace Tarvik
