// Asset operations of the authoring tool; in the client they do nothing.
#pragma once

#include <memory>
#include <string_view>

namespace Vornex {

class ExEditor {
public:
    ExEditor() = delete;
    static void AssetDataBaseRefresh() {}
    template <class T>
    static std::shared_ptr<T> LoadAssetAtPath(std::string_view) {
        return nullptr;
    }
};

}  // namespace Vornex
