// Shortcuts chained on OnViewDidLoad: start a stack operation on the manager given.
#pragma once

#include "framework/screens/LevelManager.h"

namespace Vornex {

// Starts or runs one of four stack operations on the LevelManager passed in; the class holds no
// state of its own. Each operation has two forms: the plain one calls m.Start and returns a
// TaskHandle, the AsCoroutine one calls m.Run and returns the Task itself. The config is received
// by value and moved on, so this layer keeps no hold on it.
class LevelManagerExtentions {
public:
    using Op = LevelManager::Operation;
    static engine::TaskHandle WithPushLevel(LevelManager& m, LevelConfigPtr config,
                                            bool fadeInOutEnabled = true) {
        return m.Start(Op::PushLevel, std::move(config), fadeInOutEnabled);
    }
    static engine::Task WithPushLevelAsCoroutine(LevelManager& m, LevelConfigPtr config,
                                                 bool fadeInOutEnabled = true) {
        return m.Run(Op::PushLevel, std::move(config), fadeInOutEnabled);
    }
    // The flag fills the same third argument that carries fadeInOutEnabled in the level forms, but
    // here it is shouldInactivate, so its meaning depends on the Op.
    static engine::TaskHandle WithPushSubLevel(LevelManager& m, LevelConfigPtr config,
                                               bool shouldInactivate = true) {
        return m.Start(Op::PushSubLevel, std::move(config), shouldInactivate);
    }
    static engine::Task WithPushSubLevelAsCoroutine(LevelManager& m, LevelConfigPtr config,
                                                    bool shouldInactivate = true) {
        return m.Run(Op::PushSubLevel, std::move(config), shouldInactivate);
    }
    static engine::TaskHandle WithReplaceLevel(LevelManager& m, LevelConfigPtr config,
                                               bool fadeInOutEnabled = true) {
        return m.Start(Op::ReplaceLevel, std::move(config), fadeInOutEnabled);
    }
    static engine::Task WithReplaceLevelAsCoroutine(LevelManager& m, LevelConfigPtr config,
                                                    bool fadeInOutEnabled = true) {
        return m.Run(Op::ReplaceLevel, std::move(config), fadeInOutEnabled);
    }
    // Passes no flag, so what applies is whatever Start does without a third argument.
    static engine::TaskHandle WithReplaceSubLevel(LevelManager& m, LevelConfigPtr config) {
        return m.Start(Op::ReplaceSubLevel, std::move(config));
    }
    static engine::Task WithReplaceSubLevelAsCoroutine(LevelManager& m, LevelConfigPtr config) {
        return m.Run(Op::ReplaceSubLevel, std::move(config));
    }
};

}  // namespace Vornex
