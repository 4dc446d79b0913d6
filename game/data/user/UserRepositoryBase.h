// Base of the server-mirrored user tables: saved in the user-data folder.
#pragma once

#include <optional>
#include <string>

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"

namespace Tarvik {

template <class TEntity, class KRepository>
class UserRepositoryBase : public Vornex::RepositoryBase<TEntity, KRepository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::UserData();
    }
};

}  // namespace Tarvik
