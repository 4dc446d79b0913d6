// Creates dialog views from template assets among the app's built-in resources, one load per path.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/LayoutAsset.h"

namespace Vornex {

class AlertDialog;

class AlertDialogLoader {
public:
    AlertDialogLoader() = delete;

    // A new, initialized, inactive dialog copied from the template; throws when the path names
    // no dialog template.
    static AlertDialog* Load(const std::string& templatePath);
    // True once any template has been loaded (the cache is never emptied).
    static bool IsShown();

private:
    static std::map<std::string, std::shared_ptr<engine::LayoutAsset>>& Cache();
};

}  // namespace Vornex
