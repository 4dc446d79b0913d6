#include "game/shop/BuyGemHttpClient.h"

#include "game/api/ResultCodeType.h"
#include "game/api/TarvikException.h"
#include "game/shell/dialogs/AlertDialogUtility.h"

namespace Tarvik {

void BuyGemHttpClient::OnTarvikException(const TarvikException& error) {
    const ResultCodeType code = error.ResultCode();
    if (code == ResultCodeType::NetworkConnectionFailed ||
        code == ResultCodeType::PaymentAlreadyReceived)
        return;
    AlertDialogUtility::ShowHttpErrorDialog(
        error.Message().empty() ? ResultCodeTypeExtensions::DialogMessage(code) : error.Message());
}

}  // namespace Tarvik
