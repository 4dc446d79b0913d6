// What the two storage confirmations share: the conversion types, the request of each, the
// rows a use may take under the additional-point cap, and the result messages.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "game/unit/growth/StorageGridCellData.h"

namespace engine {
class JsonDict;
}

namespace Tarvik {

class StorageHttpClient;
class NormalButtonChanger;
class HttpResponse;
class ApiCallWait;

enum class StorageConfirmType { UseAll = 0, Exp = 1, Ticket = 2 };

class StorageConversion {
public:
    StorageConversion() = delete;

    static constexpr const char* kTitle = "確 認";
    static constexpr const char* kExpFamiliarWarning =
        "このキャラクターはEXPに変換すると\n多くのEXPを獲得できるキャラクターです\nキャラクターとし"
        "て"
        "使用するとEXPは獲得できません\n※一度使用すると貯蔵庫には戻せません\n\n本当に使用しますか"
        "？";
    static constexpr const char* kNothingToUse = "使用可能なキャラクターがいませんでした";
    static constexpr const char* kAlreadyUsed =
        "すでに使用済みのキャラクターです\n\nデータ修復の為\nタイトル画面へ戻ります";

    static std::shared_ptr<StorageHttpClient> CreateHttpClient(
        StorageConfirmType type, std::vector<std::int64_t> storageIdList);
    // The rows a use takes, in order: per character no more than the cap minus its points.
    // Rows without a master row are never taken: their id would be 0.
    static StorageGridCellDataList TakeForUse(const StorageGridCellDataList& rows);
    // The ids of the rows, rows without a master row left out.
    static std::vector<std::int64_t> StorageIds(const StorageGridCellDataList& rows);
    // The "quantity" of each row of the reply's "userPresentBox" summed (0 for a missing one).
    static std::int64_t SentToPresentBoxCount(const HttpResponse* response);
    static std::int64_t TicketPoints();
    // The enabled look keeps the layout's picture; disabled lays the dark overlay over it.
    static void KeepButtonLook(NormalButtonChanger* changer);
    static std::int64_t HeldExperience();
    // The result texts after an exchange (the ticket one names the tickets gained).
    static std::string ExpMessage(bool all, std::int64_t sentToPresentBox);
    static std::string TicketMessage(std::int64_t ticketsBefore, std::int64_t sentToPresentBox);
    // A refused conversion: a stale row among the ids sent (whatever their number) is said so,
    // the rows are dropped and the tables repaired at the title, so no Yes can send the same
    // stale list again. Other refusals were handled by the request client.
    static engine::Task OnFailure(std::shared_ptr<ApiCallWait> call,
                                  std::vector<std::int64_t> storageIdList);
};

}  // namespace Tarvik
