// The one door between features: a folder provides an interface at registration and any other
// folder requires it by type, so no feature includes another and no one-off slot is added for
// each service.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Tarvik {

class FeatureServices {
public:
    FeatureServices() = delete;

    // Set at registration, before any runtime starts; a later provider replaces the earlier
    // one (a test's stand-in over the game's).
    template <class I>
    static void Provide(std::shared_ptr<I> service) {
        Store(typeid(I), std::static_pointer_cast<void>(std::move(service)));
    }
    // The provided service; throws std::logic_error naming the interface when none is.
    template <class I>
    static I& Require() {
        if (I* service = Find<I>()) return *service;
        throw std::logic_error(std::string("no folder provides ") + typeid(I).name());
    }
    // The provided service, or null: for callers that do without.
    template <class I>
    static I* Find() {
        return static_cast<I*>(Load(typeid(I)).get());
    }
    template <class I>
    static void Withdraw() {
        Store(typeid(I), nullptr);
    }

private:
    static void Store(std::type_index type, std::shared_ptr<void> service);
    static std::shared_ptr<void> Load(std::type_index type);
};

}  // namespace Tarvik
