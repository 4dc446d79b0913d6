// The device back key on the Title and Home screens: asks, then quits or returns to the title.
#pragma once

#include "engine/task/Task.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class AndroidBackButtonHandler : public Vornex::ComponentBase {
    ENGINE_COMPONENT(AndroidBackButtonHandler)
public:
    static constexpr const char* kQuitMessage = "ゲームを終了しますか？";
    static constexpr const char* kTitleMessage = "タイトルへ戻りますか？";

    AndroidBackButtonHandler() = default;
    AndroidBackButtonHandler(const AndroidBackButtonHandler& other) : ComponentBase(other) {}

    bool IsAsking() const { return asking_; }

protected:
    void Awake() override;
    void Update() override;

private:
    static engine::Task Ask(engine::Ref<AndroidBackButtonHandler> self, bool onTitle);
    bool asking_ = false;
};

}  // namespace Tarvik
