/*
 * Holds the stateless rules both storage confirmations rely on. Before a request it picks the
 * client for the chosen type, trims the rows to the cap and turns them into ids. After a success
 * it sums what went to the present box and builds the message from the balances in the
 * repositories, so those must already reflect the reply. After a failure it reacts to one result
 * code only, dropping the rows sent and going back to the title.
 */
#include "game/unit/growth/StorageConversion.h"

#include <map>

#include "engine/json/JsonValue.h"
#include "game/api/ApiCallWait.h"
#include "game/api/HttpResponse.h"
#include "game/api/ResultCodeType.h"
#include "game/api/TarvikException.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/master/MasterGameConstantRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/presenter/LevelUtility.h"
#include "game/shell/ui/presenter/NormalButtonChanger.h"
#include "game/unit/api/ExchangeExperienceHttpClient.h"
#include "game/unit/api/ExchangeTicketHttpClient.h"
#include "game/unit/api/UseStorageCharacterHttpClient.h"

namespace Tarvik {

// UseAll leaves the switch and shares the final return, so every path yields a client.
std::shared_ptr<StorageHttpClient> StorageConversion::CreateHttpClient(
    StorageConfirmType type, std::vector<std::int64_t> storageIdList) {
    switch (type) {
        case StorageConfirmType::Exp:
            return std::make_shared<ExchangeExperienceHttpClient>(std::move(storageIdList));
        case StorageConfirmType::Ticket:
            return std::make_shared<ExchangeTicketHttpClient>(std::move(storageIdList));
        case StorageConfirmType::UseAll:
            break;
    }
    return std::make_shared<UseStorageCharacterHttpClient>(std::move(storageIdList));
}

// Counts per character, so rows of different characters do not use up each other's room. With a
// cap of 5 and 3 points held, the first two rows pass (0 + 3 and 1 + 3 are below 5) and the third
// does not (2 + 3).
StorageGridCellDataList StorageConversion::TakeForUse(const StorageGridCellDataList& rows) {
    const std::int64_t cap = MasterGameConstantRepository::MaximumAdditionalPoint();
    std::map<std::int64_t, std::int64_t> taken;
    StorageGridCellDataList out;
    for (const auto& row : rows) {
        if (!row || row->IsNull()) continue;
        // A reference into the map, starting at 0 for a character not met before, so the increment
        // below is kept for its next row.
        std::int64_t& count = taken[row->MasterCharacterId()];
        // The points held do not change during the loop; count adds those that the rows already
        // taken will bring.
        if (count + row->AdditionalPoint() < cap) {
            ++count;
            out.push_back(row);
        }
    }
    return out;
}

// An id of 0 means the row has nothing to send, so the result can be shorter than the input or
// empty.
std::vector<std::int64_t> StorageConversion::StorageIds(const StorageGridCellDataList& rows) {
    std::vector<std::int64_t> ids;
    for (const auto& row : rows)
        if (row && row->GetStorageId() != 0) ids.push_back(row->GetStorageId());
    return ids;
}

// Each missing or wrongly typed layer counts as 0, so an unexpected reply lowers the figure in the
// message instead of stopping it.
std::int64_t StorageConversion::SentToPresentBoxCount(const HttpResponse* response) {
    if (!response || !response->Result()) return 0;
    const engine::JsonValue* box = response->Result()->Find("userPresentBox");
    if (!box || !box->IsList() || !box->AsList()) return 0;
    std::int64_t count = 0;
    for (const auto& row : *box->AsList()) {
        if (!row.IsDict() || !row.AsDict()) continue;
        const engine::JsonValue* quantity = row.AsDict()->Find("quantity");
        if (!quantity) continue;
        if (quantity->IsInteger()) {
            count += quantity->AsInteger();
        } else if (quantity->IsString()) {
            // A quantity may also come as text: "12" adds 12. Text that does not start with a
            // number, or is out of range, throws and adds nothing, while the remaining rows are
            // still summed.
            try {
                count += std::stoll(quantity->AsString());
            } catch (const std::exception&) {
            }
        }
    }
    return count;
}

// Gives both states the picture the image has now, so switching between them no longer swaps it.
// The changer's own image is preferred, then an image on the same node; without either nothing
// changes.
void StorageConversion::KeepButtonLook(NormalButtonChanger* changer) {
    if (!changer) return;
    engine::Image* image =
        changer->image ? changer->image.Get() : changer->GetNode()->GetComponent<engine::Image>();
    if (!image) return;
    changer->selectedSprite = image->Sprite();
    changer->unSelectedSprite = image->Sprite();
}

std::int64_t StorageConversion::TicketPoints() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    return user ? user->TicketPoints() : 0;
}

std::int64_t StorageConversion::HeldExperience() {
    auto row = UserItemRepository::FindExperience();
    return row ? row->Quantity() : 0;
}

// The balance is read at the moment of building, so call this only after the reply has been
// stored.
std::string StorageConversion::ExpMessage(bool all, std::int64_t sentToPresentBox) {
    std::string message = all ? "全てのキャラクターをEXPに変換しました\n現在のEXP："
                              : "EXPに変換しました\n現在のEXP：";
    message += std::to_string(HeldExperience());
    if (sentToPresentBox > 0) message += "\n\n上限を超えたEXPはプレゼントに送られます";
    return message;
}

// The gain is what the bag grew by plus what overflowed: 4 before, 6 now and 1 in the present box
// name 3 tickets.
std::string StorageConversion::TicketMessage(std::int64_t ticketsBefore,
                                             std::int64_t sentToPresentBox) {
    std::string message =
        "チケットポイントに変換しました\n現在のチケットポイント " + std::to_string(TicketPoints());
    const std::int64_t now = UserItemRepository::GetGachaTicketUnitCount();
    // The second condition matters when the bag was already full: its count does not grow, yet
    // tickets were gained.
    if (now > ticketsBefore || sentToPresentBox > 0) {
        message += "\n\n神刀ガチャチケ" + std::to_string(now - ticketsBefore + sentToPresentBox) +
                   "枚を入手しました";
        if (sentToPresentBox > 0)
            message += "\n\n上限を超えた神刀ガチャチケはプレゼントに送られます";
    }
    return message;
}

// Acts only on CharacterNotExist; a call without an error, or with any other one, ends here
// without a dialog.
engine::Task StorageConversion::OnFailure(std::shared_ptr<ApiCallWait> call,
                                          std::vector<std::int64_t> storageIdList) {
    if (!call || !call->Error()) co_return;
    bool gone = false;
    try {
        // The stored error is rethrown because its type and result code can only be read by
        // catching it. The catch-all below leaves gone false.
        std::rethrow_exception(call->Error());
    } catch (const TarvikException& error) {
        gone = error.ResultCode() == ResultCodeType::CharacterNotExist;
    } catch (...) {
    }
    if (!gone) co_return;
    // The mark to fetch the user data again is saved before the rows are deleted, so it is already
    // on record when the local table changes.
    LocalUserRepository::SaveShouldGetUserData(true);
    // All the ids sent are dropped, not just a stale one, since the code checked above does not
    // tell which row was refused.
    for (std::int64_t id : storageIdList) UserStorageRepository::DeleteAndSaveById(id);
    // The player reads the reason and confirms it before the title replaces the screen.
    co_await DialogWait::ShowOk(kTitle, kAlreadyUsed);
    LevelUtility::GoTitleLevel();
}

}  // namespace Tarvik
