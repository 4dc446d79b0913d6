/*
 * Builds each folder path anew on every call from the current persistent data path and a fixed
 * name, keeping no state of its own, so PathManager::Initialize must have run before any of these
 * is called.
 */
#include "framework/data/SaveLocationConstants.h"

#include <stdexcept>

#include "framework/data/PathManager.h"
#include "framework/ext/ExIO.h"

namespace Vornex {

namespace {
std::string Under(const char* name) {
    auto& root = PathManager::PersistentDataPath();
    // The test for a value comes first because root-> needs one.
    if (!root || root->empty())
        throw std::logic_error("the save folders are asked for before PathManager::Initialize");
    return ExIO::PathCombine(*root, name);
}
}  // namespace

std::string SaveLocationConstants::Database() {
    return Under("NnyBQOE3hy");
}
std::string SaveLocationConstants::UserData() {
    return Under("HDEqkNdpca");
}
std::string SaveLocationConstants::MasterData() {
    return Under("GSKYxdrmqH");
}
std::string SaveLocationConstants::LocalData() {
    return Under("n8prWdguzX");
}
std::string SaveLocationConstants::AssetBundle() {
    return Under("OzmiwhWXVj");
}
std::string SaveLocationConstants::AssetVersion() {
    return Under("MnNuL76T59");
}
std::string SaveLocationConstants::PlayerPref() {
    return Under("VPRpRuDW8b");
}

}  // namespace Vornex
