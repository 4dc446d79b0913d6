/*
 * Keeps one shared service per interface type in a process-wide table, created on first use, with
 * each lookup and change made under its mutex.
 */
#include "game/shell/ui/presenter/FeatureServices.h"

#include <map>
#include <mutex>

namespace Tarvik {

namespace {
struct Table {
    std::mutex mutex;
    std::map<std::type_index, std::shared_ptr<void>> services;
};
Table& Services() {
    static Table table;
    return table;
}
}  // namespace

void FeatureServices::Store(std::type_index type, std::shared_ptr<void> service) {
    std::lock_guard lock(Services().mutex);
    // Null erases the entry, so a withdrawn type loads like one never provided.
    if (service)
        Services().services[type] = std::move(service);
    else
        Services().services.erase(type);
}

std::shared_ptr<void> FeatureServices::Load(std::type_index type) {
    std::lock_guard lock(Services().mutex);
    auto it = Services().services.find(type);
    return it == Services().services.end() ? nullptr : it->second;
}

}  // namespace Tarvik
