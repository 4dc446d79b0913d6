// Base of the server-mirrored user tables: saved in the user-data folder.
#pragma once

#include <optional>
#include <string>

#include "framework/data/EntityBase.h"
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

// A table's template code (row binding, finders, the file's save and load) is compiled once, in
// its repository's .cpp: the header says TARVIK_USER_TABLE_EXTERN after the class, that file
// TARVIK_USER_TABLE_INSTANCE. Files that use many tables then call that code rather than
// compiling each table's copy again (which made them need gigabytes to compile). At global
// scope, with the classes' names inside Tarvik.
#define TARVIK_USER_TABLE_EXTERN(Entity, Repository)                                  \
    extern template class Vornex::EntityBase<Tarvik::Entity>;                         \
    extern template class Vornex::RepositoryBase<Tarvik::Entity, Tarvik::Repository>; \
    extern template class Tarvik::UserRepositoryBase<Tarvik::Entity, Tarvik::Repository>;
#define TARVIK_USER_TABLE_INSTANCE(Entity, Repository)                         \
    template class Vornex::EntityBase<Tarvik::Entity>;                         \
    template class Vornex::RepositoryBase<Tarvik::Entity, Tarvik::Repository>; \
    template class Tarvik::UserRepositoryBase<Tarvik::Entity, Tarvik::Repository>;
