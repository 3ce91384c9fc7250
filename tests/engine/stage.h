#pragma once

#include "common/sprites.h"
#include "support/test_game.h"

namespace quill {

/// The engine with a scene of the test's own, and no game.
class Stage : public testing::Test {
protected:
    Stage() { director().set_design_resolution(kDesignSize); }

    /// Makes a scene that holds one T the running one.
    template <class T>
    T& show() {
        director().run_first_scene({0, "Test", create_scene<T>});
        return running<T>();
    }

    template <class T>
    static T& running() {
        return dynamic_cast<T&>(*director().running_scene()->family().at(1));
    }

    static void pass(double seconds) {
        for (long steps = steps_in(seconds); steps > 0; --steps) director().step();
    }

    static void tap(Vec2 at) {
        input().touch_began(at);
        input().touch_ended(at);
    }

    /// 100 by 100.
    static constexpr std::string_view kSquare = "hidden_object.png";

    TestGame game;  ///< never launched: it is here for its engine and its events
};

}  // namespace quill
