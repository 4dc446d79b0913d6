// Checks made before an action; each shows its own dialog on failure, so callers test the bool.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/task/Task.h"

namespace Tarvik {

class MasterItemEntity;
class UserItemEntity;

class Validation {
public:
    Validation() = delete;

    class Common {
    public:
        static constexpr const char* kUnknownErrorTitle = "確 認";
        static constexpr const char* kUnknownErrorMessage =
            "不明なエラーが発生しました\nタイトルへ戻ります";
        static constexpr const char* kPasswordErrorTitle = "引き継ぎパスワードエラー";
        static constexpr const char* kPasswordErrorMessage =
            "引き継ぎパスワードは6桁～20桁の半角英数で入力してください";
        static constexpr const char* kMigrationErrorMessage =
            "正しく引き継ぎが出来ませんでした\n\n通信環境の良い場所で\n"
            "引き継ぎコードおよびパスワードを確認して\n再度入力してください";

        // The account row exists; without it the dialog's button returns to the title.
        static bool IsValidUserBasicInfo();
        // A plain shortage shows nothing.
        static bool EnoughStamina(std::int32_t consumeStamina);
        static bool IsValidMigrationPassword(const std::string& password);
        static bool IsValidMigration(const std::string& code, const std::string& password);
        // Trimmed, not empty, length within the bounds (both included).
        static bool IsValidString(const std::string& target, int minLength, int maxLength);

        // The check first, the dialog only when asked: read Result(), and only when it is
        // false await ShowDialog() (an OK dialog, dismissed after its button).
        class StringCheck {
        public:
            StringCheck(bool result, std::string title, std::string message)
                : result_(result), title_(std::move(title)), message_(std::move(message)) {}
            bool Result() const { return result_; }
            engine::Task ShowDialog() const;

        private:
            bool result_;
            std::string title_;
            std::string message_;
        };
        static StringCheck IsValidStringWithAlertDialog(const std::string& target,
                                                        const std::string& errorTitle,
                                                        const std::string& errorMessage,
                                                        int minLength, int maxLength);
    };

    class UserItem {
    public:
        static constexpr const char* kShortageTitle = "アイテム不足";
        static constexpr const char* kShortageMessage =
            "アイテムが不足してます\nアイテムを購入しますか？";

        // A missing user item holds 0; a shortage offers the shop.
        static bool EnoughItems(const MasterItemEntity* masterItem,
                                const std::shared_ptr<UserItemEntity>& userItem,
                                std::int64_t neededQuantity = 1);
        static bool EnoughItems(const MasterItemEntity& masterItem, std::int64_t heldQuantity,
                                std::int64_t neededQuantity = 1);
        static bool EnoughItems(const std::string& title, const std::string& message,
                                std::int64_t heldQuantity, std::int64_t neededQuantity = 1);
        // Paid and free gems (paid only without freeGemOk); a shortage offers the purchase.
        static bool EnoughGems(std::int32_t neededQuantity = 0, bool freeGemOk = true);
    };

    class Beacon {
    public:
        // Ids of 0 or below are never looked up.
        static bool ExistMasterBeaconById(std::int64_t masterBeaconId);
        static bool ExistLocalDataById(std::int64_t masterBeaconId);
        static bool IsReceivedBeaconRewardById(std::int64_t masterBeaconId);
    };
};

}  // namespace Tarvik
