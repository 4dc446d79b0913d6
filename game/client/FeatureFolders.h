// Every game folder's registration, gathered by the build from the folders holding a
// Register.cpp (the definition is generated; see game/CMakeLists.txt).
#pragma once

#include <string_view>
#include <vector>

namespace Tarvik {

class FeatureRegistry;

// Calls each folder's registration function on the registry, folder by folder.
void RegisterAllFeatures(FeatureRegistry& registry);
// The folders gathered, in the order they register.
const std::vector<std::string_view>& FeatureFolderNames();

}  // namespace Tarvik
