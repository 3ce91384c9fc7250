#pragma once

#include "common/routes.h"
#include "common/sound.h"
#include "common/sprites.h"
#include "engine/layer.h"

namespace quill {

/// What every screen does alike: it takes touches and the back key, can switch input off for an animation, and shrinks
/// toward its top edge to leave room for the banner ad.
class Screen : public Layer {
public:
    bool init() final;

    // The touch gate. It is one switch for the whole application, the back key included.
    void TouchOn(float = 0);
    void TouchOff(float = 0);
    void settouchenable(float = 0);
    /// Input off now, and TouchOn after this long (or sooner, if one is still pending).
    void pause_input(float seconds);

    /// For a Quit button. No screen has one.
    void close_application();
    /// For the answer to a check of the connection. No screen makes one.
    void connection_checked(bool succeeded);

protected:
    /// Where a screen's touch points are measured.
    enum class TouchSpace {
        Layer,             ///< in its own space, which undoes the banner's scaling
        Window,            ///< on the screen as it is
        WindowLessBanner,  ///< the same, but a fixed way lower once there is a banner
    };
    /// The line that the end of a touch writes to the debug log.
    enum class TouchLog { None, Plain, Labelled, WindowPoint };
    enum class ScaleLog { Velmoth, Korvit };

    /// The small ways in which screens differ.
    struct Habits {
        TouchSpace touch_space = TouchSpace::Layer;
        TouchLog touch_log = TouchLog::Plain;
        bool logs_cancel = true;
        ScaleLog scale_log = ScaleLog::Velmoth;
        float banner_wait = 0;  ///< before it first asks about the banner
        float scaling_time = 1;
    };

    Screen() = default;
    explicit Screen(const Habits& habits) : habits_(habits) {}

    /// The habits of the screens that test touches on the window rather than in their own space.
    static constexpr Habits window_habits(TouchSpace space, float scaling_time = 1, float banner_wait = 0) {
        return {space, TouchLog::WindowPoint, false, ScaleLog::Korvit, banner_wait, scaling_time};
    }

    /// Where a screen's back key is switched on; init() calls it once, before set_up(). There is nothing to attach: the
    /// engine offers every key release to each node of the running scene, and the back key goes on to back_key().
    void Enable_Keyback();
    /// Builds the screen's own content.
    virtual void set_up() = 0;
    virtual void touch_began(Vec2 /*at*/) {}
    virtual void touch_moved(Vec2 /*at*/) {}
    virtual void touch_ended(Vec2 /*at*/) {}
    virtual void touch_cancelled() {}
    virtual void back_key() = 0;

private:
    TouchClaim on_touch_began(Vec2 at) final;
    void on_touch_moved(Vec2 at) final;
    void on_touch_ended(Vec2 at) final;
    void on_touch_cancelled() final;
    void on_key_released(Key key) final;
    [[nodiscard]] Vec2 touch_point(Vec2 on_screen) const;

    void delay_5_second(float);
    void getscale_method(float);
    void start_scaling();
    void view_scale(float);

    Habits habits_;
};

}  // namespace quill
