// Carries out each scenario command: reads the row's fields, calls the stage, plays the row's
// sound and applies the command's wait.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/scenario/IAdvMessageReciever.h"

namespace Vornex::Scenario {

class TarvikAdvEngine;

// A row that cannot run: a number argument empty or not a number.
class AdvRowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TarvikAdvMessageReciever : public engine::Component, public IAdvMessageReciever {
    ENGINE_COMPONENT(TarvikAdvMessageReciever)
public:
    TarvikAdvMessageReciever() = default;
    TarvikAdvMessageReciever(const TarvikAdvMessageReciever&) = delete;

#define VORNEX_ADV_RECEIVER_DECL_(name, value)                                              \
    void name(const AdvArgs& argsList, const std::string& target, const std::string& sound, \
              const std::string& waitType) override;
    VORNEX_ADV_COMMANDS(VORNEX_ADV_RECEIVER_DECL_)
#undef VORNEX_ADV_RECEIVER_DECL_

    void SetWaitType(const std::string& waitType);
    void PlayOneShotSE(const std::string& clipName);

    // Argument readers; both throw AdvRowError naming the argument.
    static float ToFloat(const AdvArgs& args, int index);
    static int ToInt(const AdvArgs& args, int index);

protected:
    void Awake() override;

private:
    TarvikAdvEngine& Engine() const;
    mutable engine::Ref<TarvikAdvEngine> engine;
};

}  // namespace Vornex::Scenario
