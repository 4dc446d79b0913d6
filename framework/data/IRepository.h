// The instance operations of a table over its row type, which the static ones act through.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"

namespace Vornex {

template <class TEntity>
class IRepository {
public:
    using EntityPtr = std::shared_ptr<TEntity>;
    using RowList = std::vector<EntityPtr>;
    using Predicate = std::function<bool(const TEntity&)>;

    virtual ~IRepository() = default;
    virtual std::optional<std::string> SaveLocation() const = 0;
    // The live row list (named apart from the static EntityList of the table class).
    virtual RowList& QueryEntityList() = 0;
    virtual EntityPtr QueryInsert(const engine::JsonDict* values) = 0;
    virtual EntityPtr QueryUpdateBy(const engine::JsonDict* values, const Predicate& predicate) = 0;
    virtual EntityPtr QueryFindBy(const Predicate& predicate) const = 0;
    virtual std::optional<RowList> QueryFindAllBy(const Predicate& predicate) const = 0;
    virtual RowList& QueryFindAll() = 0;
    virtual EntityPtr QueryDeleteBy(const Predicate& predicate) = 0;
    virtual void QueryDeleteAllBy(const Predicate& predicate) = 0;
    virtual void QueryDeleteAll() = 0;
    virtual void SaveSync(bool isEncrypt, const std::string& outputFileName,
                          const std::optional<std::string>& outputFolderPath,
                          const std::string& encryptPassword, const std::string& encryptSalt,
                          bool isPrettyPrint) = 0;
    virtual void LoadSync(bool isEncrypt, const std::string& loadFileName,
                          const std::optional<std::string>& loadFolderPath,
                          const std::string& encryptPassword, const std::string& encryptSalt) = 0;
};

}  // namespace Vornex
