/*
 * Gives two gacha result codes their own dialogs and leaves the rest to the base class. After a
 * successful draw it refreshes stamina and level and reports the draw for this gacha.
 */
#include "game/api/gacha/DrawGachaHttpClient.h"

#include "framework/screens/AlertDialog.h"
#include "game/api/ClientSteps.h"
#include "game/bridges/OfferwallUtility.h"
#include "game/data/local/LocalLastApiRepository.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"

namespace Tarvik {

void DrawGachaHttpClient::OnTarvikException(const TarvikException& error) {
    switch (error.ResultCode()) {
        case ResultCodeType::AlreadyCloseGacha: {
            // These two cases bypass the base handler, which would otherwise settle the record, so
            // each settles it itself. Without that, a refused draw would stay open for replay.
            LocalLastApiRepository::SetSucessFlag();
            auto goTitle = [](Vornex::AlertDialog* alert) {
                alert->Dismiss();
                AlertDialogUtility::GoTitleLevel();
            };
            AlertDialogUtility::ShowDialog("確 認", kClosedMessage, "とじる", goTitle);
            break;
        }
        case ResultCodeType::NotOpenGacha:
            LocalLastApiRepository::SetSucessFlag();
            AlertDialogUtility::ShowDialogOkWithoutReturn("確 認", kEndedMessage);
            break;
        default:
            TarvikHttpClient::OnTarvikException(error);
            break;
    }
}

void DrawGachaHttpClient::OnReplyApplied(const HttpResponse&) {
    ClientSteps::RefreshStaminaAndLevel();
    OfferwallUtility::SetDrawGachaCountEvent(gachaId);
}

}  // namespace Tarvik
