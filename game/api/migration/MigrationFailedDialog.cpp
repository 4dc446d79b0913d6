#include "game/api/migration/MigrationFailedDialog.h"

#include "game/shell/dialogs/AlertDialogUtility.h"

namespace Tarvik {

void MigrationFailedDialog::Show() {
    AlertDialogUtility::ShowDialogOkWithoutReturn(kTitle, kMessage);
}

}  // namespace Tarvik
