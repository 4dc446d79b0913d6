// "OtherMigration01Pop": the player chooses a transfer password and the server issues a
// transfer code for it, shown next in "OtherMigration02Pop".
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/screens/PresenterFields.h"
#include "game/api/ApiCallWait.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class OtherMigrationPop01Presenter : public TarvikPresenter {
    ENGINE_COMPONENT(OtherMigrationPop01Presenter)
public:
    // Room for surrounding spaces around the longest password the check lets through.
    static constexpr int kInputLimit = 40;
    static constexpr const char* kNoCodeTitle = "確 認";
    static constexpr const char* kNoCodeMessage =
        "引き継ぎコードを発行できませんでした\n時間をおいて再度お試しください";

    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Button> closeButton;

    engine::Task ViewDidLoad() override;
    engine::Task OnClickOkButton();
    engine::Task OnClickCloseButton();
    // Shows the issued code over this pop; the typed password goes along in memory only.
    static engine::Task OnSuccessIssueMigrationPassApi(std::string password,
                                                       std::shared_ptr<ApiCallWait> call);

    VORNEX_PRESENTER_FIELDS(OtherMigrationPop01Presenter, inputField, okButton, closeButton)

private:
    using Self = engine::Ref<OtherMigrationPop01Presenter>;
    static engine::Task Ok(Self self);
    static engine::Task Close(Self self);
};

}  // namespace Tarvik
