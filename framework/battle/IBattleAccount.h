// What damage resolution asks of the player's account: the row check and the tutorial rule.
#pragma once

namespace Vornex {

class IBattleAccount {
public:
    virtual ~IBattleAccount() = default;
    // Whether the player's account row exists; no dialog.
    virtual bool HasUserBasicInfo() = 0;
    // The error dialog of a missing account row, leading back to the title.
    virtual void ShowInvalidUserBasicInfo() = 0;
    // The current player is in the tutorial (the player's gate takes no damage then).
    virtual bool IsTutorialState() = 0;
};

}  // namespace Vornex
