#include "framework/data/CacheManager.h"

#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/runtime/Runtime.h"

namespace Vornex {

namespace {

// The runtime's instances.
class ClassCache {
public:
    explicit ClassCache(engine::Runtime&) {}

    void* Find(std::type_index type, const std::function<std::shared_ptr<void>()>& make) {
        std::lock_guard lock(mutex_);
        auto it = instances_.find(type);
        if (it != instances_.end()) return it->second.get();
        auto instance = make();
        void* raw = instance.get();
        instances_.emplace(type, std::move(instance));
        return raw;
    }

    void Clear() {
        std::lock_guard lock(mutex_);
        for (auto& [_, instance] : instances_) retired_.push_back(std::move(instance));
        instances_.clear();
    }

private:
    // Recursive: a table's constructor may itself ask for another class.
    std::recursive_mutex mutex_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> instances_;
    std::vector<std::shared_ptr<void>> retired_;
};

}  // namespace

void* CacheManager::FindClass(std::type_index type,
                              const std::function<std::shared_ptr<void>()>& make) {
    return engine::Runtime::Get().Service<ClassCache>().Find(type, make);
}

void CacheManager::ClearCache() {
    if (auto* runtime = engine::Runtime::Current())
        if (auto* cache = runtime->FindService<ClassCache>()) cache->Clear();
}

}  // namespace Vornex
