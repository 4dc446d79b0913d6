/*
 * Shows the failure dialog shared by the migration clients, with fixed texts.
 */
#include "game/profile/api/MigrationFailedDialog.h"

#include "game/shell/ui/dialogs/AlertDialogUtility.h"

namespace Tarvik {

void MigrationFailedDialog::Show() {
    AlertDialogUtility::ShowDialogOkWithoutReturn(kTitle, kMessage);
}

}  // namespace Tarvik
