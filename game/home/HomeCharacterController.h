// The favourite character on the home screen: drawn in its home pose, it plays an animation
// and speaks when tapped, with its own lines on birthdays and event days.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/component/ComponentBase.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/master/MasterCharacterEntity.h"

namespace Tarvik {

class HomeCharacterController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(HomeCharacterController)
public:
    engine::Ref<engine::Button> characterButton;
    engine::Ref<engine::Node> parentObject;
    engine::Ref<engine::Animator> animator;
    // The character's picture when its story figure is not delivered.
    engine::Ref<engine::Image> standImage;

    std::shared_ptr<MasterCharacterEntity> masterCharacter;
    bool isPlayerBirthday = false;
    bool isCharacterBirthday = false;
    bool isEventDay = false;
    bool isFirstCall = true;

    // On every activation of Home: the figure built anew, today's flags read. The tap task is
    // armed once for the component's life, however often Home comes back.
    void Initialize();
    engine::Task OnClickCharacterButton();

    // Month without a leading zero, then the day in two digits: 5 January gives 105.
    static int TodayKey(int month, int day);
    // The line the next tap plays, with the flags it clears; empty when there is none.
    std::string ChooseVoiceName();
    // Tap tasks started so far: one per stretch the component stays switched on.
    int TapTaskCount() const { return tapTasksArmed_; }
    bool TapTaskRunning() const { return tapLoop_.IsRunning(); }

    VORNEX_PRESENTER_FIELDS(HomeCharacterController, characterButton, parentObject, animator,
                            standImage)
    VORNEX_OPTIONAL_FIELDS(HomeCharacterController, animator, standImage)

private:
    static engine::Task TapLoop(engine::Ref<HomeCharacterController> self);
    static engine::Task Tap(engine::Ref<HomeCharacterController> self);
    int tapTasksArmed_ = 0;
    engine::TaskHandle tapLoop_;
    bool bound_ = false;
};

}  // namespace Tarvik
