#include "framework/data/CacheManager.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace Vornex {

namespace {
struct Cache {
    // Recursive: a table's constructor may itself ask for another class.
    std::recursive_mutex mutex;
    std::unordered_map<std::type_index, std::shared_ptr<void>> instances;
    std::vector<std::shared_ptr<void>> retired;
};
Cache& TheCache() {
    static Cache cache;
    return cache;
}
}  // namespace

void* CacheManager::FindClass(std::type_index type,
                              const std::function<std::shared_ptr<void>()>& make) {
    auto& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    auto it = cache.instances.find(type);
    if (it != cache.instances.end()) return it->second.get();
    auto instance = make();
    void* raw = instance.get();
    cache.instances.emplace(type, std::move(instance));
    return raw;
}

void CacheManager::ClearCache() {
    auto& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    for (auto& [_, instance] : cache.instances) cache.retired.push_back(std::move(instance));
    cache.instances.clear();
}

}  // namespace Vornex
