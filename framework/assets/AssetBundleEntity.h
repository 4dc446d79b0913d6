// One bundle file of the asset folder: its name, the category it is unloaded with, and the
// open bundle while it is open.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/json/FieldTable.h"
#include "framework/data/EntityBase.h"

namespace Vornex {

class AssetBundleEntity : public EntityBase<AssetBundleEntity> {
public:
    std::int64_t Id() const override { return 0; }
    bool Enable() const override { return true; }

    const std::string& AssetBundleName() const { return assetBundleName; }
    void SetAssetBundleName(std::string name) { assetBundleName = std::move(name); }
    const std::string& Category() const { return category; }
    void SetCategory(std::string value) { category = std::move(value); }
    engine::AssetBundle* AssetBundle() const { return assetBundle.get(); }
    bool ExistAsssetBundle() const { return assetBundle != nullptr; }

    // Opens the bundle when none is open and its file exists in the asset folder. A name that
    // is no plain file name opens nothing. A damaged file gives no bundle, is logged once per
    // version of the file and loses its device record, so the next update fetches it again.
    void LoadFromFile();
    // Closes the open bundle; with unloadAllLoadedObject its loaded assets are released too.
    void UnloadAssetBundle(bool unloadAllLoadedObject);

    static const engine::FieldTable<AssetBundleEntity>& Fields() {
        static const engine::FieldTable<AssetBundleEntity> table{
            ENGINE_FIELD(AssetBundleEntity, assetBundleName),
            ENGINE_FIELD(AssetBundleEntity, category)};
        return table;
    }

private:
    struct FileStamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time{};
        bool operator==(const FileStamp&) const = default;
    };

    std::string assetBundleName;
    std::string category;
    std::unique_ptr<engine::AssetBundle> assetBundle;
    // The file found damaged, so the same file is not read and reported again.
    std::optional<FileStamp> damaged_;
};

}  // namespace Vornex
