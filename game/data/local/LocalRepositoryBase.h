// Base of the device tables (and the saved notice list): saved in the local-data folder.
#pragma once

#include <optional>
#include <string>

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"

namespace Tarvik {

template <class TEntity, class KRepository>
class LocalRepositoryBase : public Vornex::RepositoryBase<TEntity, KRepository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::LocalData();
    }
};

}  // namespace Tarvik
