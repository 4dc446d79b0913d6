// "OtherMigration02Pop": the transfer code the server issued, the password and the code's
// expiry; closing it goes straight back to the settings menu.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class OtherMigrationPop02Presenter : public TarvikPresenter {
    ENGINE_COMPONENT(OtherMigrationPop02Presenter)
public:
    engine::Ref<engine::Text> migrationCodeText;
    engine::Ref<engine::Text> migrationPasswordText;
    engine::Ref<engine::Text> expireDateText;
    engine::Ref<engine::Button> closeButton;

    OtherMigrationPop02Presenter() = default;
    OtherMigrationPop02Presenter(const OtherMigrationPop02Presenter& other)
        : TarvikPresenter(other) {}

    engine::Task ViewDidLoad() override;
    engine::Task OnClickCloseButton();
    // Run by the opener's hook before ViewDidLoad: the password as the player typed it, shown
    // when the code's row carries none (it is never read from a file).
    void SetTypedPassword(std::string password) { typedPassword_ = std::move(password); }
    // The expiry as the server sent it, written "yyyy/MM/dd HH:mm:ss"; the text itself when
    // it is no date.
    static std::string ExpiryText(const std::string& expireDate);

    VORNEX_PRESENTER_FIELDS(OtherMigrationPop02Presenter, migrationCodeText, migrationPasswordText,
                            expireDateText, closeButton)

private:
    static engine::Task Close(engine::Ref<OtherMigrationPop02Presenter> self);
    std::optional<std::string> typedPassword_;
};

}  // namespace Tarvik
