// The seven save folders under the persistent data folder.
#pragma once

#include <string>

namespace Vornex {

// Each folder is the persistent data folder joined with a fixed name that files already on
// devices use. It follows PathManager, and asking before PathManager knows the folder is an
// error rather than a save into the working folder.
class SaveLocationConstants {
public:
    static std::string Database();      // "NnyBQOE3hy": unused
    static std::string UserData();      // "HDEqkNdpca": the user tables
    static std::string MasterData();    // "GSKYxdrmqH": the master tables' save location
    static std::string LocalData();     // "n8prWdguzX": the device tables
    static std::string AssetBundle();   // "OzmiwhWXVj": downloaded bundles and master files
    static std::string AssetVersion();  // "MnNuL76T59": the local asset-version table
    static std::string PlayerPref();    // "VPRpRuDW8b": the preference table
};

}  // namespace Vornex
