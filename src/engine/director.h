#pragma once

#include <span>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "engine/transition.h"

namespace quill {

/// One of the game's scenes: the game's own number for it, its name, and how to build it.
struct SceneEntry {
    int id;
    std::string_view name;
    std::unique_ptr<Scene> (*build)();
};

/// Runs the scenes: one at a time, or two while a transition lasts.
class Director {
public:
    Director(Device& device, Input& input, Observer& observer) : device_(device), input_(input), observer_(observer) {}

    /// The design space is stretched to fit the view exactly, and is the window size from then on.
    void set_design_resolution(Size size) { design_size_ = size; }
    [[nodiscard]] Size window_size() const { return design_size_ ? *design_size_ : device_.view_size(); }
    /// How often the platform should draw. The steps of the game do not depend on it.
    void set_frame_interval(double seconds) { frame_interval_ = seconds; }
    [[nodiscard]] double frame_interval() const { return frame_interval_; }

    /// The table must outlive the director.
    void set_scene_table(std::span<const SceneEntry> table) { scene_table_ = table; }
    [[nodiscard]] std::span<const SceneEntry> scene_table() const { return scene_table_; }

    /// Builds the first scene and starts it. False if it could not be built.
    bool run_first_scene(const SceneEntry& entry);
    /// Builds the scene now and changes to it after the current handler; of two in one step the later wins. During a
    /// transition it does nothing. If the scene cannot be built, the running one stays, with input on.
    void replace_scene(const SceneEntry& entry, const Transition& transition = {});

    /// During a transition, the new scene. Null before the first.
    [[nodiscard]] Scene* running_scene() const { return running_.get(); }
    [[nodiscard]] std::string_view running_scene_name() const { return running_name_; }
    [[nodiscard]] bool in_transition() const { return leaving_ != nullptr; }
    /// The scene being built, or whose step or handler is running.
    [[nodiscard]] SceneNumber scene_at_work() const { return at_work_; }

    /// Lets one fixed step pass, unless paused.
    void step();
    void draw(Canvas& canvas) const;
    /// Game time in seconds.
    [[nodiscard]] double time() const { return static_cast<double>(steps_) / kStepsPerSecond; }

    void pause();
    void resume();
    [[nodiscard]] bool is_paused() const { return paused_; }
    /// Asks the platform to end the application.
    void end() { ended_ = true; }
    [[nodiscard]] bool has_ended() const { return ended_; }

    /// Numbers the timers in the order they are asked for.
    std::uint64_t next_ticket() { return ++tickets_; }

private:
    struct Change {
        std::unique_ptr<Scene> scene;
        std::string_view name;
        Transition transition;
        SceneNumber number;
    };

    void begin_pending_change();
    void finish_change();
    void update_input_hold() { input_.set_held(paused_ || in_transition()); }

    Device& device_;
    Input& input_;
    Observer& observer_;
    std::optional<Size> design_size_;
    double frame_interval_ = kStepSeconds;
    std::span<const SceneEntry> scene_table_;

    std::unique_ptr<Scene> running_;
    std::string_view running_name_;
    std::optional<Change> pending_;
    std::unique_ptr<Scene> leaving_;
    SceneNumber running_number_ = 0;
    SceneNumber leaving_number_ = 0;
    SceneNumber scenes_built_ = 0;
    SceneNumber at_work_ = 0;
    Transition transition_;
    long transition_steps_ = 0;

    long steps_ = 0;
    std::uint64_t tickets_ = 0;
    bool paused_ = false;
    bool ended_ = false;
};

}  // namespace quill
