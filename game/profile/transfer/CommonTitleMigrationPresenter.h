// "CommonTitleMigrationPop", over the title: the player enters a transfer code and password
// from another device; the account is looked up, confirmed twice and taken over. The device's
// own data stands aside meanwhile and comes back whenever the take-over does not finish.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/json/JsonValue.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/ext/DateTime.h"
#include "framework/screens/PresenterFields.h"
#include "game/api/ApiCallWait.h"
#include "game/profile/transfer/MigrationAssistant.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class CommonTitleMigrationPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(CommonTitleMigrationPresenter)
public:
    // This many failed look-ups start the lock at the next press.
    static constexpr int kFailuresBeforeLock = 4;
    static constexpr double kLockSeconds = 10 * 60;
    static constexpr const char* kLockTitle = "引き継ぎロック";
    static constexpr const char* kLockMessage =
        "引き継ぎID・引き継ぎパスワード入力を連続で失敗したため\n引き継ぎ機能がロックされています\n"
        "\n"
        "しばらく時間を置いてから、\n引き継ぎコードおよびパスワードを確認して\n再度入力してくださ"
        "い";
    static constexpr const char* kTitle = "引き継ぎ";
    static constexpr const char* kNoCodeMessage =
        "引き継ぎコードが入力されていません\n\n引き継ぎコードを確認して入力してください";
    static constexpr const char* kNoPasswordMessage =
        "パスワードが入力されていません\n\nパスワードを確認して入力してください";
    static constexpr const char* kSameAccountTitle = "確 認";
    static constexpr const char* kSameAccountMessage =
        "既に存在しているデータと同じデータが引き継ぎされます\n\n引継ぎを行う場合データダウンロード"
        "が"
        "発生します\nよろしいですか？\n\n※引き継ぎを行うと端末のデータは一旦削除されます";
    static constexpr const char* kConfirmFormat =
        "ID：{0}\n{1}：陰陽師段位 "
        "{2}\nを引き継ぎます\nよろしいですか？\n\n※OSが異なる端末で引き継ぎを"
        "行った場合、\n有償無償を問わず幻金石は引き継げません\n※データを引き継ぐと、既にあるデータ"
        "は削除"
        "されます";
    static constexpr const char* kDoneMessage = "引き継ぎが完了しました";
    // The code and password fields take no more than this (the code checks only emptiness).
    static constexpr int kInputLimit = 64;

    engine::Ref<engine::InputField> migrationCodeInputField;
    engine::Ref<engine::InputField> migrationPasswordInputField;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Button> migrationButton;

    CommonTitleMigrationPresenter() = default;
    // A copy starts with no failures and no lock.
    CommonTitleMigrationPresenter(const CommonTitleMigrationPresenter& other)
        : TarvikPresenter(other) {}

    engine::Task ViewDidLoad() override;
    engine::Task OnClickCancelButton();
    engine::Task OnClickMigrationButton();

    int MigrationErrorCount() const { return migrationErrorCount; }
    bool IsLocked() const;

    VORNEX_PRESENTER_FIELDS(CommonTitleMigrationPresenter, migrationCodeInputField,
                            migrationPasswordInputField, cancelButton, migrationButton)

private:
    using Self = engine::Ref<CommonTitleMigrationPresenter>;
    // When the lock began: on the server clock (the last reply's time plus the real seconds
    // since), which the device's own clock cannot move; the real seconds alone while no reply
    // has set the server clock. The pop's lock only spares the server hopeless look-ups: the
    // limit on guessing is the server's.
    struct LockStart {
        Vornex::DateTime server;
        double realSeconds = 0;
    };
    double SecondsSinceLockStart() const;

    static engine::Task Cancel(Self self);
    static engine::Task Migration(Self self);
    static engine::Task OnSuccessfulMigrationCheck(Self self, engine::JsonDict result);
    static engine::Task OnSuccessfulMigration(std::shared_ptr<ApiCallWait> call, bool agreedTerms);
    static engine::Task OnFailedMigration(Self self);

    int migrationErrorCount = 0;
    std::optional<LockStart> migrationLockTimerStarTime;
    MigrationAssistant migrationAssistant;
};

}  // namespace Tarvik
