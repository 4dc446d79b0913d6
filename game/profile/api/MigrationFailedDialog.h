// The one-button dialog of a failed account take-over; the game stays where it is.
#pragma once

namespace Tarvik {

class MigrationFailedDialog {
public:
    MigrationFailedDialog() = delete;
    static constexpr const char* kTitle = "確 認";
    static constexpr const char* kMessage =
        "正しく引き継ぎが出来ませんでした\n\n通信環境の良い場所で\n引き継ぎコードおよびパスワード"
        "を確認して\n再度入力してください";
    static void Show();
};

}  // namespace Tarvik
