// The café rows the result tests are written against, pinned here (and handed to the fake
// server's world), so they do not move with the fixture's own café rows.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tarvik_test::cafe_rows {

// Table name and its rows as JSON.
inline const std::vector<std::pair<std::string, std::string>>& Pinned() {
    // Built on the first call and kept until the program ends. In a CafeStaff row the experience
    // is what it takes to leave that level, while the item is what reaching it gives: 60 + 120
    // experience uses up level 1's 100, leaves 80 of level 2's 200 and grants 3 of item 40101 from
    // the row of level 2. The result tests count on these numbers and on the row order: place 1
    // has four slots, so its report has five lines, and its rewards 12, 15 and 16 fill three of
    // the slots. A reward joins its place through cafeStaffSalesPlaceId, so a changed place id
    // must change there too.
    static const std::vector<std::pair<std::string, std::string>> tables =
        {
            {"CafeStaff",
             R"([{"id": 1, "level": 1, "experience": 100, "itemCorrection": 0, "itemId": 0, "itemQuantity": 0, "enable": true}, {"id": 2, "level": 2, "experience": 200, "itemCorrection": 0, "itemId": 40101, "itemQuantity": 3, "enable": true}, {"id": 3, "level": 3, "experience": 300, "itemCorrection": 0, "itemId": 2001, "itemQuantity": 1, "enable": true}, {"id": 4, "level": 4, "experience": 400, "itemCorrection": 0, "itemId": 0, "itemQuantity": 0, "enable": true}, {"id": 5, "level": 5, "experience": 500, "itemCorrection": 0, "itemId": 40102, "itemQuantity": 2, "enable": true}, {"id": 6, "level": 6, "experience": 600, "itemCorrection": 0, "itemId": 40103, "itemQuantity": 1, "enable": true}, {"id": 7, "level": 7, "experience": 700, "itemCorrection": 0, "itemId": 0, "itemQuantity": 0, "enable": true}, {"id": 8, "level": 8, "experience": 800, "itemCorrection": 0, "itemId": 40102, "itemQuantity": 3, "enable": true}, {"id": 9, "level": 9, "experience": 900, "itemCorrection": 0, "itemId": 0, "itemQuantity": 0, "enable": true}, {"id": 10, "level": 10, "experience": 1000, "itemCorrection": 0, "itemId": 40103, "itemQuantity": 2, "enable": true}])"},
            {"CafeStaffSalesPlace",
             R"([{"id": 1, "name": "駅前広場", "description": "駅前の広場で握手会を開く", "typeId": 1, "experience": 120, "requiredStageId": 0, "maxWardCount": 4, "enable": true}, {"id": 2, "name": "商店街", "description": "商店街のお祭りで握手会", "typeId": 1, "experience": 150, "requiredStageId": 102, "maxWardCount": 4, "enable": true}, {"id": 11, "name": "撮影スタジオ", "description": "スタジオでグラビア撮影", "typeId": 2, "experience": 400, "requiredStageId": 0, "maxWardCount": 6, "enable": true}, {"id": 21, "name": "野外ステージ", "description": "野外ステージでライブ", "typeId": 3, "experience": 900, "requiredStageId": 0, "maxWardCount": 8, "enable": true}])"},
            {"CafeStaffSalesReward",
             R"([{"id": 12, "cafeStaffSalesPlaceId": 1, "itemId": 40101, "quantity": 2, "itemDropRate": 50, "enable": true}, {"id": 15, "cafeStaffSalesPlaceId": 1, "itemId": 2001, "quantity": 1, "itemDropRate": 30, "enable": true}, {"id": 16, "cafeStaffSalesPlaceId": 1, "itemId": 30101, "quantity": 1, "itemDropRate": 20, "enable": true}, {"id": 21, "cafeStaffSalesPlaceId": 2, "itemId": 40101, "quantity": 3, "itemDropRate": 60, "enable": true}, {"id": 31, "cafeStaffSalesPlaceId": 11, "itemId": 40102, "quantity": 1, "itemDropRate": 40, "enable": true}, {"id": 32, "cafeStaffSalesPlaceId": 11, "itemId": 70003, "quantity": 1, "itemDropRate": 5, "enable": true}, {"id": 41, "cafeStaffSalesPlaceId": 21, "itemId": 40103, "quantity": 1, "itemDropRate": 30, "enable": true}])"},
            {"CafeStaffSalesScenario",
             R"([{"id": 1, "cafeStaffSalesPlaceId": 11, "scenarioId": 9002, "scenarioDropRate": 10, "enable": true}])"},
        };
    // A reference to the static list, so a caller can loop over it without a copy, and const, so
    // one test cannot alter the rows for the next. The JSON is still text here and the caller
    // parses it. The report tests pick tables by comparing the name, so a renamed table would be
    // passed over there without an error and its repository left unfilled.
    return tables;
}

}  // namespace tarvik_test::cafe_rows
