// The in-memory table of one row class: a single static instance per table class, with finders,
// upserts, deletes and the save and load of its enciphered JSON file.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/JsonConvert.h"
#include "engine/json/JsonWriter.h"
#include "engine/runtime/MainThread.h"
#include "engine/rx/ObservableType.h"
#include "framework/crypto/Aes.h"
#include "framework/crypto/Encrypt.h"
#include "framework/data/CacheManager.h"
#include "framework/data/IRepository.h"
#include "framework/data/Serialization.h"
#include "framework/data/TableFile.h"
#include "framework/data/TableStreams.h"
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
// the live list.
//
// Threading: rows change on the main thread only (debug builds check every mutator); a save
// takes a snapshot of the rows there and only serializes, enciphers and writes it elsewhere.
// Writes of one table's file are ordered by their snapshots: a write never replaces the file
// of a later snapshot, and two writes of one file never run at once.

// A reply row the table cannot take: not an object, no integer "id", or a value a column
// cannot hold. Raised before any row changed.
class RowRejectedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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
        engine::AssertMainThread("QueryInsert");
        auto row = std::make_shared<TEntity>();
        row->SetField(values);
        entityList_.push_back(row);
        return row;
    }

    // Upsert: the first matching row, or a new one appended only once it has been filled.
    EntityPtr QueryUpdateBy(const engine::JsonDict* values, const Predicate& predicate) override {
        engine::AssertMainThread("QueryUpdateBy");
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
        engine::AssertMainThread("QueryDeleteBy");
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
        engine::AssertMainThread("QueryDeleteAllBy");
        RequirePredicate(predicate);
        std::erase_if(entityList_, [&](const EntityPtr& row) { return predicate(*row); });
    }

    void QueryDeleteAll() override {
        engine::AssertMainThread("QueryDeleteAll");
        entityList_.clear();
    }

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
        engine::AssertMainThread("LoadSync");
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
        engine::AssertMainThread("Insert");
        auto& list = EntityList();
        RowList copy = rows;  // the argument may be the live list itself
        list = std::move(copy);
    }
    static void Insert(EntityPtr row) {
        engine::AssertMainThread("Insert");
        EntityList().push_back(std::move(row));
    }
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

    // ---- staged reply rows: checked and bound into copies first, committed after ----

    // One reply list bound into copies of the rows it names: `target` is the live row the
    // copy replaces (null for a new row), in list order; no live row has changed yet.
    struct StagedRows {
        std::vector<std::pair<EntityPtr, TEntity>> rows;
    };

    // Every element must be an object with an integer "id" whose keys the row's columns can
    // take; a later element of the same id lands on the earlier one's copy. Empty objects are
    // skipped. Throws RowRejectedError naming the row's index; the table is left as it was.
    static StagedRows StageById(const engine::JsonList& list) {
        auto& live = EntityList();
        std::unordered_map<std::int64_t, std::size_t> liveIndex;
        liveIndex.reserve(live.size());
        for (std::size_t i = 0; i < live.size(); ++i) liveIndex.emplace(live[i]->Id(), i);
        StagedRows staged;
        staged.rows.reserve(list.size());
        std::unordered_map<std::int64_t, std::size_t> stagedIndex;
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto where = [i] { return "row " + std::to_string(i); };
            if (!list[i].IsDict() || !list[i].AsDict())
                throw RowRejectedError(where() + " is a " + engine::JsonKindName(list[i].Kind()) +
                                       ", not an object");
            const auto& dict = list[i].AsDict();
            if (dict->empty()) continue;
            auto id = RowId(*dict);
            if (!id) throw RowRejectedError(where() + " has no integer \"id\"");
            auto known = stagedIndex.find(*id);
            TEntity* copy;
            if (known != stagedIndex.end()) {
                copy = &staged.rows[known->second].second;
            } else {
                auto found = liveIndex.find(*id);
                EntityPtr target = found == liveIndex.end() ? nullptr : live[found->second];
                staged.rows.emplace_back(target, target ? TEntity(*target) : TEntity());
                stagedIndex.emplace(*id, staged.rows.size() - 1);
                copy = &staged.rows.back().second;
            }
            try {
                copy->SetField(dict.get());
            } catch (const std::exception& e) {
                throw RowRejectedError(where() + " (id " + std::to_string(*id) + "): " + e.what());
            }
        }
        return staged;
    }
    // Main thread: each copy onto its live row (the row object stays the same), new rows
    // appended in list order.
    static void CommitStaged(StagedRows&& staged) {
        engine::AssertMainThread("CommitStaged");
        auto& live = EntityList();
        for (auto& [target, copy] : staged.rows) {
            if (target)
                *target = std::move(copy);
            else
                live.push_back(std::make_shared<TEntity>(std::move(copy)));
        }
    }
    // The integer ids of a removal list; elements that are no integer are skipped.
    static std::vector<std::int64_t> IdsOf(const engine::JsonList& ids) {
        std::vector<std::int64_t> out;
        for (auto& item : ids) {
            auto text = item.TextForm();
            if (!text) continue;
            if (auto id = engine::JsonConvert::TryParseInt64(*text)) out.push_back(*id);
        }
        return out;
    }
    static void DeleteIds(const std::vector<std::int64_t>& ids) {
        for (auto id : ids) DeleteById(id);
    }

    // ---- snapshots and ordered writes ----

    // Main thread: copies the rows now and returns the work that serializes, enciphers and
    // writes that copy, safe on any thread. Run in any order, the file ends with the latest
    // snapshot taken; it throws what the write throws.
    static std::function<void()> SnapshotSave(bool isEncrypt) {
        auto& self = Get();
        auto rows = std::make_shared<std::vector<TEntity>>();
        rows->reserve(self.entityList_.size());
        for (auto& row : self.entityList_) rows->push_back(*row);
        auto slot = self.writeSlot_;
        std::uint64_t sequence;
        {
            std::lock_guard lock(slot->mutex);
            sequence = ++slot->issued;
        }
        return [rows, slot, sequence, isEncrypt, folder = self.SaveLocation()] {
            engine::JsonWriter writer(false);
            writer.BeginObject().Key("data").BeginArray();
            for (auto& row : *rows) row.WriteStored(writer);
            writer.EndArray().EndObject();
            auto json = writer.Take();
            std::lock_guard lock(slot->mutex);
            if (sequence < slot->landed) return;  // a later snapshot is already on disk
            TableFile::Write(isEncrypt, FileBaseName(), folder, isEncrypt ? CipherKey() : AesKey{},
                             json, TableName());
            slot->landed = sequence;
        };
    }

    // ---- unit streams: each subscription changes the rows at once on the calling (main)
    // thread, then writes the snapshot on the worker pool and emits one unit and completes
    // there, or ends with the error; nothing runs unsubscribed.

    using UnitStream = TableStreams::UnitStream;

    // The whole list is checked before any row changes; a rejected list changes nothing and
    // writes nothing.
    static UnitStream UpdateByIdAndSaveAsync(engine::JsonListPtr list) {
        return ChangeThenWrite([list] {
            if (list) CommitStaged(StageById(*list));
        });
    }
    static UnitStream DeleteAllByIdAndSaveAsync(engine::JsonListPtr ids) {
        return ChangeThenWrite([ids] {
            if (ids) DeleteIds(IdsOf(*ids));
        });
    }
    // The rows only; nothing is written. Emits on a worker like the others.
    static UnitStream DeleteAllAsync() {
        return UnitStream::FromSubscribe([](const engine::rx::ObserverPtr<engine::rx::Unit>& down) {
            try {
                DeleteAll();
            } catch (...) {
                down->OnError(std::current_exception());
                return engine::rx::Disposable::Empty();
            }
            return TableStreams::OnWorker([] {}).Subscribe(down);
        });
    }
    static UnitStream SaveAsync(bool isEncrypt) {
        return ChangeThenWrite([] {}, isEncrypt);
    }
    // Reads and parses the file on a worker; the rows are replaced on the main thread, which
    // then emits.
    static UnitStream LoadAsync(bool isEncrypt) {
        auto folder = Get().SaveLocation();
        return TableStreams::ReadThenApply([isEncrypt, folder]() -> std::function<void()> {
            auto text = TableFile::Read(isEncrypt, FileBaseName(), folder,
                                        isEncrypt ? CipherKey() : AesKey{}, TableName());
            auto rows = std::make_shared<std::optional<RowList>>();
            if (!text.empty()) *rows = RowsFromJson(text, "the file of " + TableName());
            return [rows] {
                engine::AssertMainThread("LoadAsync");
                if (*rows) EntityList() = std::move(**rows);
            };
        });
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
        engine::AssertMainThread("FirstOrAdd");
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
        if (ids) DeleteIds(IdsOf(*ids));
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

    // Writes on the calling thread, after any write of the file already running and never
    // replaced by an older snapshot still queued.
    static void SaveSync(bool isEncrypt) { SnapshotSave(isEncrypt)(); }
    static void LoadSync(bool isEncrypt) {
        auto& self = Get();
        // Through the base: a table may hide the static form with its own.
        static_cast<RepositoryBase&>(self).LoadSync(isEncrypt, FileBaseName(), self.SaveLocation(),
                                                    EncryptPassword(), EncryptSalt());
    }

    // Loads the enciphered file of exactly this name in the folder (no extension added, the
    // class-derived key), as the downloaded master files are kept: a missing or empty file
    // leaves the rows, one that fails to read is a TableFileError and leaves them too. The name
    // must be a plain file name (it may come from the server): else std::invalid_argument.
    static void LoadFileSync(const std::string& folder, const std::string& fileName) {
        engine::AssertMainThread("LoadFileSync");
        auto text = TableFile::ReadNamed(true, folder, fileName, CipherKey(), TableName());
        if (text.empty()) return;
        EntityList() = RowsFromJson(text, "the file " + ExIO::PathCombine(folder, fileName));
    }

    static std::string ToJson(bool prettyPrint) { return Get().InstanceToJson(prettyPrint); }
    static engine::JsonListPtr ToListObject() {
        return TableFile::ParseRows(ToJson(false), TableName());
    }
    static std::string GetMD5Hash() { return Encrypt::MD5ToString(ToJson(false)); }
    // The class's own password and salt use its kept key: no derivation per call.
    static std::int64_t GetFileSize(const std::string& password, const std::string& salt) {
        return static_cast<std::int64_t>(
            Aes::Encrypt(ToJson(false), KeyFor(password, salt)).size());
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
    static RowList RowsFromJson(std::string_view json, const std::string& where,
                                RowAllocation allocation = RowAllocation::PerRow) {
        return Serialization<TEntity>::Read(json, where, allocation);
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
    struct WriteSlot {
        std::mutex mutex;
        std::uint64_t issued = 0;
        std::uint64_t landed = 0;
    };

    template <class Change>
    static UnitStream ChangeThenWrite(Change change, bool isEncrypt = true) {
        return UnitStream::FromSubscribe(
            [change, isEncrypt](const engine::rx::ObserverPtr<engine::rx::Unit>& down) {
                std::function<void()> write;
                try {
                    engine::AssertMainThread("a table's save stream");
                    change();
                    write = SnapshotSave(isEncrypt);
                } catch (...) {
                    down->OnError(std::current_exception());
                    return engine::rx::Disposable::Empty();
                }
                return TableStreams::OnWorker(std::move(write)).Subscribe(down);
            });
    }
    static std::optional<std::int64_t> RowId(const engine::JsonDict& dict) {
        auto* value = dict.Find("id");
        if (!value || !(value->IsInteger() || value->IsString() || value->IsDouble()))
            return std::nullopt;
        auto text = value->TextForm();
        return text ? engine::JsonConvert::TryParseInt64(*text) : std::nullopt;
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
    std::shared_ptr<WriteSlot> writeSlot_ = std::make_shared<WriteSlot>();
};

}  // namespace Vornex
