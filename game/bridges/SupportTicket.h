// A player's support inquiry as a ticket of the support desk: the inquiry types, the ticket's
// records and their JSON form.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Tarvik {

enum class InquiryType : int { None = 0, Purchase = 1, GameData = 2, Issue = 3, Other = 4 };

struct Requester {
    Requester() = default;
    Requester(std::string name, std::string email)
        : name(std::move(name)), email(std::move(email)) {}
    std::string name;
    std::string email;
};

struct CustomField {
    CustomField() = default;
    CustomField(std::int32_t id, std::string value) : id(id), value(std::move(value)) {}
    std::int32_t id = 0;
    std::string value;
};

// One ticket, built from the device's account row and record; written in this order.
class Request {
public:
    static constexpr const char* kSubjectPrefix = "【vessamire】";
    static constexpr const char* kUnregisteredName = "未登録ユーザー";
    static constexpr const char* kNoDeviceRecord = "UUID未登録";

    Request() = default;
    Request(const std::string& mail, InquiryType type, const std::string& message);

    Requester requester;
    std::string subject;
    std::string tags;
    // One entry, "body".
    std::vector<std::pair<std::string, std::string>> comment;
    std::vector<CustomField> custom_fields;
    std::int64_t group_id = 0;

    // Compact JSON, keys in declaration order, non-ASCII text as it is.
    std::string ToJson() const;
    // What the desk is posted: { "request": <ToJson()>}.
    std::string ToBody() const;
    // The device lines of the body: the account's user and customer ids, the last rank and
    // login time; never the device's account uuid, which signs the account in.
    static std::string DeviceText();
};

}  // namespace Tarvik
