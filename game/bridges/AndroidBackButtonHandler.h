// The device back key on the two screens without a back button of their own: on Home it offers
// the way back to the title, on the title to quit. Elsewhere it does nothing.
#pragma once

#include "engine/task/Task.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class AndroidBackButtonHandler : public Vornex::ComponentBase {
    ENGINE_COMPONENT(AndroidBackButtonHandler)
public:
    static constexpr const char* kTitle = "確 認";
    static constexpr const char* kHomeMessage = "タイトルへ戻ります\n\nよろしいですか？";
    static constexpr const char* kTitleMessage = "アプリを終了します";

    AndroidBackButtonHandler() = default;
    AndroidBackButtonHandler(const AndroidBackButtonHandler& other) : ComponentBase(other) {}

    // Whether the key is heard now: input on, no fade, not in a battle or a scenario, no dialog.
    static bool IsListening();
    bool IsAsking() const { return asking_; }

    engine::Task ProcessOnHome();
    engine::Task ProcessOnTitle();
    // Stops a confirmation that is running.
    void Destroy();

protected:
    void Awake() override;
    void Update() override;

private:
    static engine::Task Ask(engine::Ref<AndroidBackButtonHandler> self, bool onTitle);
    engine::TaskHandle process_;
    bool asking_ = false;
};

}  // namespace Tarvik
