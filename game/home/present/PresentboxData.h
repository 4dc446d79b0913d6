// The present box screen's view object of one present: its title, time text, icons and the
// first-time tests of a received character.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/home/present/PresentboxViewType.h"

namespace Tarvik {

class MasterCharacterEntity;
class UserPresentBoxEntity;
class UserStorageEntity;

class PresentboxData {
public:
    static constexpr int kListLimit = 300;

    explicit PresentboxData(std::shared_ptr<const UserPresentBoxEntity> present)
        : present_(std::move(present)) {}
    const std::shared_ptr<const UserPresentBoxEntity>& UserPresentBox() const { return present_; }

    using List = std::vector<std::shared_ptr<PresentboxData>>;
    using StorageList = std::vector<std::shared_ptr<UserStorageEntity>>;
    // The list tab's presents (the 300 receivable of the smallest ids); null when none.
    static std::optional<List> FindAllReceivable();
    // The history tab's presents (the 100 received of the largest ids); null when none.
    static std::optional<List> FindAllHasReceived();

    // The item's or character's name followed by "×" and the quantity; empty for other kinds.
    std::string GetTitle() const;
    // List: the time left ("あと1日", "あと3時間", "あと0分"); History: the received date.
    std::string GetExpireDateToString(PresentboxViewType viewType) const;
    // Seconds until the time-left text changes next: the seconds of the time left, plus one.
    int SecondsToNextMinute() const;
    // The icon's resource path, worked out once; empty for a row of another kind.
    const std::string& GetItemIconSprite();
    const std::string& GetCharacterIconSprite();
    void Dispose();

    // A character the player did not hold before the receive: no character group row, and
    // none of the storage rows kept before the call holds it.
    bool IsNewCharacter(const std::optional<StorageList>& beforeUserStorageList) const;
    static bool FirstTimeScenarioExists(const std::shared_ptr<MasterCharacterEntity>& character);

private:
    std::shared_ptr<const UserPresentBoxEntity> present_;
    std::optional<std::string> itemIconSprite_;
    std::optional<std::string> characterIconSprite_;
};

}  // namespace Tarvik
