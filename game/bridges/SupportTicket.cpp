/*
 * Builds a support ticket from the player's input, the account row and the device, then writes it
 * as JSON. The constructor fills the fields once, so later changes to the account do not reach a
 * built ticket. ToBody wraps what ToJson writes.
 */
#include "game/bridges/SupportTicket.h"

#include "engine/json/Json.h"
#include "engine/json/JsonValue.h"
#include "engine/platform/DeviceInfo.h"
#include "game/bridges/SupportTicketClient.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/shell/core/constants/AppConfig.h"

namespace Tarvik {

std::string Request::DeviceText() {
    auto device = LocalUserRepository::FirstOrNull();
    // Without the device record this text replaces all four lines, even if an account row exists.
    if (!device) return kNoDeviceRecord;
    auto user = UserBasicInfoRepository::GetCurrentUser();
    std::string userId = user ? std::to_string(user->UserId()) : "";
    std::string customerId = user ? user->CustomerId().value_or("") : "";
    return "ユーザーID : " + userId + "\n" + "お客様ID : " + customerId + "\n" +
           "最終ランク : " + std::to_string(device->LastRank()) + "\n" +
           "最終ログイン時間 : " + device->LoginTimeText() + "\n";
}

Request::Request(const std::string& mail, InquiryType type, const std::string& message) {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    // The placeholder stands for a missing account row; a row without a name gives an empty name
    // instead.
    const std::string name = user ? user->Name().value_or("") : kUnregisteredName;
    const std::string userIdText = user ? std::to_string(user->UserId()) : "";
    const std::string typeName = SupportDeskManager::GetInquiryTypeToName(type);
    const engine::DeviceInfo& info = engine::DeviceInfo::Current();

    requester = Requester(name, mail);
    subject = kSubjectPrefix + typeName;
    tags = SupportDeskManager::APPLICATION_TAG;
    comment = {{"body", name + " オーナー様より:\n" + message + "\n\n" + DeviceText()}};
    // Type, user id and name are repeated here as fields of their own; keep each id paired with
    // its value. The group id is not set and stays 0.
    custom_fields = {{61870527, AppConfig::AppVersion()},
                     {61955647, "vessamire"},
                     {61953727, "android"},
                     {61977007, info.deviceModel},
                     {66380848, info.operatingSystem},
                     {62396628, typeName},
                     {66450628, userIdText},
                     {80799448, name}};
}

std::string Request::ToJson() const {
    engine::JsonDict body;
    // Turns the pair list into a JSON object keyed by each pair's first text.
    for (const auto& [key, value] : comment) body.Set(key, value);
    engine::JsonList fields;
    for (const CustomField& field : custom_fields)
        fields.emplace_back(engine::JsonDict{{"id", field.id}, {"value", field.value}});
    engine::JsonDict request{
        {"requester", engine::JsonDict{{"name", requester.name}, {"email", requester.email}}},
        {"subject", subject},
        {"tags", tags},
        {"comment", std::move(body)},
        {"custom_fields", std::move(fields)},
        {"group_id", group_id}};
    return engine::Json::Write(engine::JsonValue(std::move(request)));
}

std::string Request::ToBody() const {
    // Plain concatenation is enough, because ToJson already returns a complete, escaped object.
    return "{ \"request\": " + ToJson() + "}";
}

}  // namespace Tarvik
