// The symbol screen "UserInfoSymbol": the held symbols as cells (the account's own first), the
// selected one's name and description, and OK, which asks and sends the choice.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/profile/userinfo/SymbolCellPresenter.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class PlayerInfoSymbolPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(PlayerInfoSymbolPresenter)
public:
    using Row = SymbolCellPresenter::Row;
    static constexpr const char* kTitle = "称号の変更";

    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Node> symbolCellParent;
    engine::Ref<engine::Text> symbolNameText;
    engine::Ref<engine::Text> symbolDescriptionText;
    engine::Ref<SymbolCellPresenter> symbolCellOriginalPresenter;

    engine::Task ViewDidLoad() override;
    void SetSymbolContents();
    // The row becomes the selection (null: none, and OK stays off).
    void UpdateDetails(Row userItem);
    engine::Task OnClickSymbolCell(Row userItem);
    engine::Task WaitForClickOfOKButton();

    const Row& CurrentSelectedSymbol() const { return currentSelectedSymbol_; }
    const std::vector<engine::Ref<SymbolCellPresenter>>& SymbolCells() const {
        return symbolCellPresenterList_;
    }
    static std::string ConfirmMessage(const std::string& currentName, const std::string& newName);

    VORNEX_PRESENTER_FIELDS(PlayerInfoSymbolPresenter, okButton, symbolCellParent, symbolNameText,
                            symbolDescriptionText, symbolCellOriginalPresenter)

private:
    using Self = engine::Ref<PlayerInfoSymbolPresenter>;
    static engine::Task Ok(Self self);
    void MakeCell(const Row& row);

    Row currentSelectedSymbol_;
    std::vector<engine::Ref<SymbolCellPresenter>> symbolCellPresenterList_;
};

}  // namespace Tarvik
