// The in-memory table of one row class: a single static instance per table class, with finders,
// upserts, deletes and the save and load of its enciphered JSON file.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/JsonConvert.h"
#include "engine/json/JsonWriter.h"
#include "engine/rx/Rx.h"
#include "framework/crypto/Aes.h"
#include "framework/crypto/Encrypt.h"
#include "framework/data/CacheManager.h"
#include "framework/data/IRepository.h"
#include "framework/data/Serialization.h"
#include "framework/data/TableFile.h"
#include "framework/data/TypeName.h"
#include "framework/ext/ExIO.h"

// The generated finder pair of one column, declared inside a table class: the column's reader
// names it, and each finder takes one value of the reader's type.
//   VORNEX_COLUMN_FINDERS(UserId, &UserItemEntity::UserId)
// gives FindByUserId(id), the first row whose UserId() equals id or null, and
// FindAllByUserId(id), every such row in table order or null (never an empty list). Equality
// is the type's own: texts exactly (a null matches the rows whose text is null), dates by ticks.
#define VORNEX_COLUMN_FINDERS(Column, Reader)                                           \
    using Column##ColumnValue =                                                         \
        std::remove_cvref_t<std::invoke_result_t<decltype(Reader), const EntityType&>>; \
    static EntityPtr FindBy##Column(const Column##ColumnValue& value) {                 \
        return FindByValue(Reader, value);                                              \
    }                                                                                   \
    static std::optional<RowList> FindAllBy##Column(const Column##ColumnValue& value) { \
        return FindAllByValue(Reader, value);                                           \
    }

namespace Vornex {

// TEntity derives from EntityBase<TEntity>; KRepository derives from
// RepositoryBase<TEntity, KRepository> and has a public parameterless constructor.
//
// Rows are shared objects: a finder hands out the row itself, and a deleted row lives on with
// whoever holds it. Finders return null when nothing matches, FindAllBy included; FindAll is
// the live list. No operation takes a lock: one table is used by one thread at a time, and a
// reply's background saves are joined before anything reads their tables again.
template <class TEntity, class KRepository>
class RepositoryBase : public IRepository<TEntity> {
public:
    using Base = IRepository<TEntity>;
    using typename Base::EntityPtr;
    using typename Base::Predicate;
    using typename Base::RowList;
    using EntityType = TEntity;

    RepositoryBase() = default;
    RepositoryBase(const RepositoryBase&) = delete;
    RepositoryBase& operator=(const RepositoryBase&) = delete;

    // ---- instance operations ----

    std::optional<std::string> SaveLocation() const override { return saveLocation_; }
    virtual void SetSaveLocation(std::optional<std::string> folder) {
        saveLocation_ = std::move(folder);
    }
    RowList& QueryEntityList() override { return entityList_; }

    EntityPtr QueryInsert(const engine::JsonDict* values) override {
        auto row = std::make_shared<TEntity>();
        row->SetField(values);
        entityList_.push_back(row);
        return row;
    }

    // Upsert: the first matching row, or a new one appended only once it has been filled.
    EntityPtr QueryUpdateBy(const engine::JsonDict* values, const Predicate& predicate) override {
        RequirePredicate(predicate);
        EntityPtr row = QueryFindBy(predicate);
        bool isNew = !row;
        if (isNew) row = std::make_shared<TEntity>();
        row->SetField(values);
        if (isNew) entityList_.push_back(row);
        return row;
    }

    EntityPtr QueryFindBy(const Predicate& predicate) const override {
        RequirePredicate(predicate);
        for (auto& row : entityList_)
            if (predicate(*row)) return row;
        return nullptr;
    }

    std::optional<RowList> QueryFindAllBy(const Predicate& predicate) const override {
        RequirePredicate(predicate);
        RowList out;
        for (auto& row : entityList_)
            if (predicate(*row)) out.push_back(row);
        if (out.empty()) return std::nullopt;
        return out;
    }

    RowList& QueryFindAll() override { return entityList_; }

    EntityPtr QueryDeleteBy(const Predicate& predicate) override {
        RequirePredicate(predicate);
        for (auto it = entityList_.begin(); it != entityList_.end(); ++it) {
            if (predicate(**it)) {
                EntityPtr row = *it;
                entityList_.erase(it);
                return row;
            }
        }
        return nullptr;
    }

    void QueryDeleteAllBy(const Predicate& predicate) override {
        RequirePredicate(predicate);
        std::erase_if(entityList_, [&](const EntityPtr& row) { return predicate(*row); });
    }

    void QueryDeleteAll() override { entityList_.clear(); }

    void SaveSync(bool isEncrypt, const std::string& outputFileName,
                  const std::optional<std::string>& outputFolderPath,
                  const std::string& encryptPassword, const std::string& encryptSalt,
                  bool isPrettyPrint) override {
        TableFile::Write(isEncrypt, outputFileName, outputFolderPath,
                         isEncrypt ? KeyFor(encryptPassword, encryptSalt) : AesKey{},
                         InstanceToJson(isPrettyPrint), TableName());
    }

    // Parses the whole file before anything changes: a file that fails to read leaves the
    // rows as they were. A missing file, or one with no content, also leaves them.
    void LoadSync(bool isEncrypt, const std::string& loadFileName,
                  const std::optional<std::string>& loadFolderPath,
                  const std::string& encryptPassword, const std::string& encryptSalt) override {
        auto text = TableFile::Read(isEncrypt, loadFileName, loadFolderPath,
                                    isEncrypt ? KeyFor(encryptPassword, encryptSalt) : AesKey{},
                                    TableName());
        if (text.empty()) return;
        entityList_ = RowsFromJson(text, "the file of " + TableName());
    }

    // ---- static operations on the single instance ----

    static KRepository& Get() { return CacheManager::GetClass<KRepository>(); }
    static RowList& EntityList() { return Get().entityList_; }

    // Replaces the rows by these very rows.
    static void Insert(const RowList& rows) {
        auto& list = EntityList();
        RowList copy = rows;  // the argument may be the live list itself
        list = std::move(copy);
    }
    static void Insert(EntityPtr row) { EntityList().push_back(std::move(row)); }
    static EntityPtr Insert(const engine::JsonDict& values) { return Get().QueryInsert(&values); }
    static EntityPtr Insert(const engine::JsonDictPtr& values) {
        return Get().QueryInsert(values.get());
    }
    // Replaces the rows by one new row per element; an element that is no dictionary gives a
    // row with the defaults.
    static void Insert(const engine::JsonListPtr& list) {
        auto& self = Get();
        self.QueryDeleteAll();
        if (!list) return;
        for (auto& item : *list) self.QueryInsert(item.AsDict().get());
    }

    static void UpdateBy(const engine::JsonDictPtr& values, const Predicate& predicate) {
        UpdateBy(values.get(), predicate);
    }
    static void UpdateBy(const engine::JsonDict* values, const Predicate& predicate) {
        if (!values || values->empty()) return;
        Get().QueryUpdateBy(values, predicate);
    }
    static void UpdateBy(const engine::JsonListPtr& list, const Predicate& predicate) {
        if (!list || list->empty()) return;
        for (auto& item : *list) Get().QueryUpdateBy(item.AsDict().get(), predicate);
    }

    // Upsert keyed by the dictionary's "id". An id that is missing, null or not an integer is
    // an error before any row is touched, so a bad reply row never lands on the row of id 0.
    static void UpdateById(const engine::JsonDict* values) {
        if (!values || values->empty()) return;
        std::int64_t id = RowIdOf(*values);
        Get().QueryUpdateBy(values, [id](const TEntity& row) { return row.Id() == id; });
    }
    static void UpdateById(const engine::JsonDictPtr& values) { UpdateById(values.get()); }
    static void UpdateById(const engine::JsonDict& values) { UpdateById(&values); }
    // As one UpdateById per element in order, with the rows found through an index by id, so a
    // large reply costs one pass rather than one scan of the table per row.
    static void UpdateById(const engine::JsonListPtr& list) {
        if (!list || list->empty()) return;
        auto& rows = EntityList();
        std::unordered_map<std::int64_t, EntityPtr> byId;
        auto index = [&] {
            byId.clear();
            byId.reserve(rows.size() + list->size());
            for (auto& row : rows) byId.try_emplace(row->Id(), row);  // the first of each id
        };
        index();
        for (auto& item : *list) {
            auto dict = item.AsDict();
            if (!dict || dict->empty()) continue;
            std::int64_t id = RowIdOf(*dict);
            if (auto it = byId.find(id); it != byId.end()) {
                EntityPtr row = it->second;
                row->SetField(dict.get());
                if (row->Id() != id) index();  // a row keyed by another column moved
            } else {
                auto row = std::make_shared<TEntity>();
                row->SetField(dict.get());
                rows.push_back(row);
                byId.try_emplace(row->Id(), row);
            }
        }
    }
    // Saves even when the list is null or empty.
    static void UpdateByIdAndSaveSync(const engine::JsonListPtr& list) {
        UpdateById(list);
        SaveSync(true);
    }

    // ---- unit streams: each subscription runs the work once on the worker pool, then emits
    // one unit and completes there, or ends with the work's error; nothing runs unsubscribed.

    using UnitStream = engine::rx::Observable<engine::rx::Unit>;

    static UnitStream UpdateByIdAndSaveAsync(engine::JsonListPtr list) {
        return engine::rx::Start([list] { UpdateByIdAndSaveSync(list); });
    }
    static UnitStream DeleteAllByIdAndSaveAsync(engine::JsonListPtr ids) {
        return engine::rx::Start([ids] { DeleteAllByIdAndSaveSync(ids); });
    }
    static UnitStream DeleteAllAsync() {
        return engine::rx::Start([] { DeleteAll(); });
    }
    static UnitStream SaveAsync(bool isEncrypt) {
        return engine::rx::Start([isEncrypt] { SaveSync(isEncrypt); });
    }
    static UnitStream LoadAsync(bool isEncrypt) {
        return engine::rx::Start([isEncrypt] { LoadSync(isEncrypt); });
    }

    static EntityPtr FindBy(const Predicate& predicate) { return Get().QueryFindBy(predicate); }
    static EntityPtr FindById(std::int64_t id) {
        for (auto& row : EntityList())
            if (row->Id() == id) return row;
        return nullptr;
    }
    static std::optional<RowList> FindAllBy(const Predicate& predicate) {
        return Get().QueryFindAllBy(predicate);
    }
    static RowList& FindAll() { return Get().QueryFindAll(); }
    static std::optional<RowList> FindAllByEnable() {
        return FindAllBy([](const TEntity& row) { return row.Enable(); });
    }

    // Column finders for the generated FindBy<Column> / FindAllBy<Column> of the tables: the
    // reader's value compared with ==, so texts compare exactly (two nulls are equal) and dates
    // by ticks.
    template <class Reader, class Value>
    static EntityPtr FindByValue(Reader reader, const Value& value) {
        return FindBy([&](const TEntity& row) { return std::invoke(reader, row) == value; });
    }
    template <class Reader, class Value>
    static std::optional<RowList> FindAllByValue(Reader reader, const Value& value) {
        return FindAllBy([&](const TEntity& row) { return std::invoke(reader, row) == value; });
    }

    // The first row with the smallest / greatest Id; null for an empty table.
    static EntityPtr FindMinById() {
        return ExtremeById([](std::int64_t a, std::int64_t b) { return a < b; });
    }
    static EntityPtr FindMaxById() {
        return ExtremeById([](std::int64_t a, std::int64_t b) { return a > b; });
    }

    static EntityPtr FindByIndex(int index) {
        auto& list = EntityList();
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
        return list[static_cast<std::size_t>(index)];
    }

    static int Count() { return static_cast<int>(EntityList().size()); }
    static bool IsNullOrEmpty() { return EntityList().empty(); }
    static bool IsNotEmpty() { return !EntityList().empty(); }

    static EntityPtr FirstOrNull() {
        for (auto& row : EntityList())
            if (row->Enable()) return row;
        return nullptr;
    }
    static EntityPtr FirstOrAdd() {
        if (EntityList().empty()) EntityList().push_back(std::make_shared<TEntity>());
        return FirstOrNull();
    }

    static EntityPtr DeleteBy(const Predicate& predicate) { return Get().QueryDeleteBy(predicate); }
    static EntityPtr DeleteById(std::int64_t id) {
        return Get().QueryDeleteBy([id](const TEntity& row) { return row.Id() == id; });
    }
    // The rows only; the file stays.
    static void DeleteAll() { Get().QueryDeleteAll(); }
    static void DeleteAllBy(const Predicate& predicate) { Get().QueryDeleteAllBy(predicate); }

    // Each element's text read as an id; null elements and elements that are no integer are
    // skipped (never read as id 0). Saves even when nothing was deleted.
    static void DeleteAllByIdAndSaveSync(const engine::JsonListPtr& ids) {
        if (ids) {
            for (auto& item : *ids) {
                auto text = item.TextForm();
                if (!text) continue;
                if (auto id = engine::JsonConvert::TryParseInt64(*text)) DeleteById(*id);
            }
        }
        SaveSync(true);
    }

    static EntityPtr SoftDeleteBy(const Predicate& predicate) {
        engine::JsonDict disable{{"enable", false}};
        return Get().QueryUpdateBy(&disable, predicate);
    }
    static void SoftDeleteAll() {
        auto& list = EntityList();
        if (list.empty()) return;
        engine::JsonDict disable{{"enable", false}};
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto id = list[i]->Id();
            Get().QueryUpdateBy(&disable, [id](const TEntity& row) { return row.Id() == id; });
        }
    }

    // ---- table files ----

    static const std::string& FileBaseName() {
        static const std::string name = TableFile::BaseName(TypeName::Simple<KRepository>());
        return name;
    }
    static const std::string& EncryptPassword() { return FileBaseName(); }
    static const std::string& EncryptSalt() {
        static const std::string salt = TableFile::Salt(TypeName::Simple<TEntity>());
        return salt;
    }

    // The cipher key of the class's password and salt, derived on first use (once, whichever
    // thread gets there first) and kept: files stay byte for byte what a fresh derivation gives.
    static const AesKey& CipherKey() {
        static const AesKey key = Aes::DeriveKey(EncryptPassword(), EncryptSalt());
        return key;
    }
    static AesKey KeyFor(const std::string& password, const std::string& salt) {
        if (password == EncryptPassword() && salt == EncryptSalt()) return CipherKey();
        return Aes::DeriveKey(password, salt);
    }

    static void SaveSync(bool isEncrypt) {
        auto& self = Get();
        self.SaveSync(isEncrypt, FileBaseName(), self.SaveLocation(), EncryptPassword(),
                      EncryptSalt(), false);
    }
    static void LoadSync(bool isEncrypt) {
        auto& self = Get();
        self.LoadSync(isEncrypt, FileBaseName(), self.SaveLocation(), EncryptPassword(),
                      EncryptSalt());
    }

    // Loads the enciphered file of exactly this name in the folder (no extension added, the
    // class-derived key), as the downloaded master files are kept: a missing or empty file
    // leaves the rows, one that fails to read is a TableFileError and leaves them too. The name
    // must be a plain file name (it may come from the server): else std::invalid_argument.
    static void LoadFileSync(const std::string& folder, const std::string& fileName) {
        auto text = TableFile::ReadNamed(true, folder, fileName, CipherKey(), TableName());
        if (text.empty()) return;
        EntityList() = RowsFromJson(text, "the file " + ExIO::PathCombine(folder, fileName));
    }

    static std::string ToJson(bool prettyPrint) { return Get().InstanceToJson(prettyPrint); }
    static engine::JsonListPtr ToListObject() {
        return TableFile::ParseRows(ToJson(false), TableName());
    }
    static std::string GetMD5Hash() { return Encrypt::MD5ToString(ToJson(false)); }
    static std::int64_t GetFileSize(const std::string& password, const std::string& salt) {
        return static_cast<std::int64_t>(Aes::Encrypt(ToJson(false), password, salt).size());
    }
    static void EditorOnlyInsertAndSaveSync(const engine::JsonListPtr& list,
                                            const std::string& outputFolderPath,
                                            const std::string& outputFileName, bool isEncrypt) {
        Insert(list);
        auto json = ToJson(false);
        if (isEncrypt) {
            ExIO::WriteAllBytes(outputFolderPath, outputFileName, Aes::Encrypt(json, CipherKey()));
        } else {
            ExIO::WriteAllText(outputFolderPath, outputFileName, json);
        }
    }
    static std::string EditorOnlyGetHashCode(const engine::JsonListPtr& list) {
        Insert(list);
        return GetMD5Hash();
    }

    // The rows of a table file's JSON text, parsed and bound completely; throws TableFileError.
    static RowList RowsFromJson(std::string_view json, const std::string& where) {
        return Serialization<TEntity>::Read(json, where);
    }

    // {"data":[...]}: the stored columns of every row, in table order.
    static std::string RowsToJson(const RowList& rows, bool prettyPrint) {
        return Serialization<TEntity>::Write(rows, prettyPrint);
    }

    static const std::string& TableName() { return TypeName::Simple<KRepository>(); }

protected:
    std::string InstanceToJson(bool prettyPrint) const {
        return RowsToJson(entityList_, prettyPrint);
    }

private:
    // The dictionary's "id" as an integer; missing, null or not an integer is an error.
    static std::int64_t RowIdOf(const engine::JsonDict& values) {
        auto* idValue = values.Find("id");
        if (!idValue) throw std::out_of_range("UpdateById: the row has no \"id\" key");
        auto text = idValue->TextForm();
        auto parsed = text ? engine::JsonConvert::TryParseInt64(*text) : std::nullopt;
        if (!parsed)
            throw engine::JsonConvertError(
                idValue->IsNull() ? engine::JsonConvertError::Reason::Null
                                  : engine::JsonConvertError::Reason::Format,
                "UpdateById: the row id " + text.value_or("null") + " is not a 64-bit integer");
        return *parsed;
    }
    static void RequirePredicate(const Predicate& predicate) {
        if (!predicate)
            throw std::invalid_argument("the table " + TableName() + " was given a null predicate");
    }
    template <class Better>
    static EntityPtr ExtremeById(Better better) {
        EntityPtr best;
        for (auto& row : EntityList())
            if (!best || better(row->Id(), best->Id())) best = row;
        return best;
    }

    RowList entityList_;
    std::optional<std::string> saveLocation_;
};

}  // namespace Vornex
