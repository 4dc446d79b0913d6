/*
 * Picks the label under which an event category is reported by switch, and gives empty text for a
 * number outside 0 to 14. The labels are data in the reports: changing one puts later events under
 * a different category text from earlier ones.
 */
#include "game/shell/core/enums/CustomEventType.h"

namespace Tarvik {

std::string ExCustomEventType::IdentificationName(CustomEventType value) {
    switch (value) {
        case CustomEventType::Title:
            return "タイトル";
        case CustomEventType::Beacon:
            return "ビーコン";
        case CustomEventType::Shop:
            return "ショップ";
        case CustomEventType::Home:
            return "ホーム";
        case CustomEventType::Quest:
            return "クエスト";
        // The label can't be worked out from the enumerator's name: Unit is reported as 編成, the
        // word for a formation.
        case CustomEventType::Unit:
            return "編成";
        case CustomEventType::Battle:
            return "バトル";
        case CustomEventType::Cafe:
            return "カフェ";
        case CustomEventType::Gacha:
            return "ガチャ";
        case CustomEventType::Scenario:
            return "シナリオ";
        case CustomEventType::Album:
            return "図鑑";
        case CustomEventType::UserInformation:
            return "陰陽師情報";
        case CustomEventType::Other:
            return "その他";
        case CustomEventType::Tutorial:
            return "チュートリアル";
        case CustomEventType::Api:
            return "API";
        default:
            return {};
    }
}

}  // namespace Tarvik
