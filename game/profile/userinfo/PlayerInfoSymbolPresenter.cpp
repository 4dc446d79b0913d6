/*
 * Lets the player pick one of the held symbols and sends the pick. Loading builds the cells first
 * and then chooses the starting selection, which may fall back to the first cell. A tap on a cell
 * comes back through its callback to UpdateDetails, the one place that sets the selection and
 * brings the texts, the cursors and the OK button in line with it. OK confirms by dialog, sends
 * the item id and leaves the screen from the success callback.
 */
#include "game/profile/userinfo/PlayerInfoSymbolPresenter.h"

#include "framework/screens/LevelManager.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/profile/api/SetProfileSymbolHttpClient.h"
#include "game/profile/userinfo/PlayerInfoPresenter.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

// 0 stands both for no account and for an account whose symbol is 0. Callers that need a real item
// replace it with the default symbol; the cell order uses it raw.
std::int64_t CurrentSymbol() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    return user ? user->Symbol() : 0;
}

std::string ItemName(std::int64_t itemId) {
    auto master = MasterItemRepository::FindById(itemId);
    return master ? master->Name().value_or("") : std::string();
}

}  // namespace

engine::Task PlayerInfoSymbolPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    // Must run before the selection below, which may take the first cell's row and moves the
    // cursor across the finished cells.
    SetSymbolContents();
    std::int64_t current = CurrentSymbol();
    if (current == 0) current = PlayerInfoPresenter::kDefaultSymbol;
    Row held = UserItemRepository::FindByItemId(current);
    // Without a row of the account's own symbol the first cell is selected, so OK always
    // names a symbol the player holds; with no cell at all OK stays off.
    if ((!held || held->Quantity() == 0) && !symbolCellPresenterList_.empty())
        held = symbolCellPresenterList_.front()->UserItem();
    UpdateDetails(held);
    SubscribeButtonLoop(&PlayerInfoSymbolPresenter::WaitForClickOfOKButton);
    return {};
}

// Two passes put the account's symbol first and leave the others in repository order: rows 5, 7, 9
// with symbol 7 give 7, 5, 9. Rows with quantity 0 get no cell. Cells are appended to the list
// without clearing it, so a second call would add them again.
void PlayerInfoSymbolPresenter::SetSymbolContents() {
    if (SymbolCellPresenter* original = symbolCellOriginalPresenter.Get())
        original->GetNode()->SetActive(false);
    const std::int64_t current = CurrentSymbol();
    const auto rows = UserItemRepository::FindAllSymbol();
    for (const Row& row : rows)
        if (row && row->Quantity() != 0 && row->ItemId() == current) {
            MakeCell(row);
            // Stops at the first match, and the second pass skips that item id, so the account's
            // symbol gets one cell even if several rows carry it.
            break;
        }
    for (const Row& row : rows)
        if (row && row->Quantity() != 0 && row->ItemId() != current) MakeCell(row);
}

// The row must not be null; both callers check it. Without a template or a parent no cell is made.
void PlayerInfoSymbolPresenter::MakeCell(const Row& row) {
    SymbolCellPresenter* original = symbolCellOriginalPresenter.Get();
    engine::Node* parent = symbolCellParent.Get();
    if (!original || !parent) return;
    SymbolCellPresenter* cell = engine::Instantiate(original, parent);
    if (!cell) return;
    cell->GetNode()->SetName(original->GetNode()->Name() + "_ItemId_" +
                             std::to_string(row->ItemId()));
    // The template was switched off before copying, so the copy has to be switched on itself.
    cell->GetNode()->SetActive(true);
    cell->Initialize(row);
    // The callback keeps a Ref instead of this, so a tap that arrives after the screen is gone
    // yields an empty task.
    Self self(this);
    cell->OnClickSymbolCell = [self](Row tapped) -> engine::Task {
        return self ? self->OnClickSymbolCell(std::move(tapped)) : engine::Task();
    };
    symbolCellPresenterList_.emplace_back(cell);
}

void PlayerInfoSymbolPresenter::UpdateDetails(Row userItem) {
    currentSelectedSymbol_ = std::move(userItem);
    auto master = currentSelectedSymbol_
                      ? MasterItemRepository::FindById(currentSelectedSymbol_->ItemId())
                      : nullptr;
    if (symbolNameText) symbolNameText->SetText(master ? master->Name().value_or("") : "");
    if (symbolDescriptionText)
        symbolDescriptionText->SetText(master ? master->Description().value_or("") : "");
    // Matches by item id rather than by pointer, because a cell looks its row up again and may
    // hold a different object for the same item. A null selection clears the cursor on every cell.
    for (const auto& cell : symbolCellPresenterList_)
        if (cell)
            cell->Selected(currentSelectedSymbol_ && cell->UserItem() &&
                           cell->UserItem()->ItemId() == currentSelectedSymbol_->ItemId());
    if (okButton) okButton->SetInteractable(currentSelectedSymbol_ != nullptr);
}

engine::Task PlayerInfoSymbolPresenter::OnClickSymbolCell(Row userItem) {
    UpdateDetails(std::move(userItem));
    return {};
}

std::string PlayerInfoSymbolPresenter::ConfirmMessage(const std::string& currentName,
                                                      const std::string& newName) {
    return "称号を変更します\n\n現在の称号\n" + currentName + "\n\n変更後の称号\n" + newName +
           "\n\nよろしいですか？";
}

engine::Task PlayerInfoSymbolPresenter::WaitForClickOfOKButton() {
    return Ok(Self(this));
}

engine::Task PlayerInfoSymbolPresenter::Ok(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->okButton.Get());
    // The selection is tested again after the animation, as it is dereferenced below.
    if (!self || !IsTapTarget(self->okButton.Get()) || !self->currentSelectedSymbol_) co_return;
    Play(SoundNameEnum::SeOk001);
    std::int64_t current = CurrentSymbol();
    if (current == 0) current = PlayerInfoPresenter::kDefaultSymbol;
    // Fixed before the dialog opens, so the symbol named in the question is the one sent.
    const std::int64_t chosen = self->currentSelectedSymbol_->ItemId();
    auto yes = std::make_shared<bool>(false);
    co_await DialogWait::ShowYesNo(kTitle, ConfirmMessage(ItemName(current), ItemName(chosen)),
                                   yes);
    if (!*yes) {
        Play(SoundNameEnum::SeClose001);
        co_return;
    }
    auto client = std::make_shared<SetProfileSymbolHttpClient>(chosen);
    TarvikHttpClient::Callback onSuccess = [](std::shared_ptr<ApiCallWait>) -> engine::Task {
        Vornex::LevelManager::PopLevel(true);
        return {};
    };
    co_await client->CallRetryAPI(onSuccess);
}

}  // namespace Tarvik
