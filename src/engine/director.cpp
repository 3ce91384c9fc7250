/*
 * Swaps, steps and draws scenes. A request builds its scene at once and parks it in `pending_`;
 * `begin_pending_change`, called at both ends of a step, makes it the running one, and
 * `finish_change` drops the old scene and tells the new. While a timed transition lasts,
 * `leaving_` keeps the old scene, both are stepped, and input is held. `at_work_` names the scene
 * being built or stepped, so that pictures asked for ahead are booked to it.
 */
#include "engine/director.h"

#include <utility>

#include "engine/engine.h"

namespace quill {

bool Director::run_first_scene(const SceneEntry& entry) {
    replace_scene(entry);
    // `step` returns early while nothing runs, so the first change has to be begun here.
    begin_pending_change();
    return running_ != nullptr;
}

void Director::replace_scene(const SceneEntry& entry, const Transition& transition) {
    // Not even built: a scene's set-up has effects of its own, on the store for one.
    if (in_transition()) return;

    const SceneNumber number = ++scenes_built_;
    const SceneNumber outer = std::exchange(at_work_, number);
    auto scene = entry.build();
    at_work_ = outer;
    if (scene) {
        // The scene about to be overwritten never ran, so its requests are given up under its own
        // number.
        if (pending_) assets().give_up_ahead(pending_->number);
        pending_ = Change{std::move(scene), entry.name, transition, number};
    } else {
        assets().give_up_ahead(number);
        report_problem("the screen " + std::string(entry.name) + " could not be built");
        input_.set_enabled(true);
    }
}

void Director::step() {
    if (paused_ || !running_) return;
    begin_pending_change();  // one that a touch or a key asked for

    ++steps_;
    if (leaving_) {
        at_work_ = leaving_number_;
        leaving_->step();
    }
    at_work_ = running_number_;
    running_->step();
    // The old scene goes on the step that fills the time: 0.5 seconds gives ceil(0.4999 * 60) = 30
    // steps, so the last progress drawn is 29/30.
    if (leaving_ && ++transition_steps_ >= steps_in(transition_.seconds)) finish_change();

    begin_pending_change();  // one that a timer asked for
    input_.check_keyboard();
}

void Director::draw(Canvas& canvas) const {
    using Source = Collage::Source;
    const Rect screen = Rect::of(window_size());
    const auto paint = [&](Source source, Vec2 shift) {
        canvas.fill(screen, kBlack);
        const Scene* scene = source == Source::Old ? leaving_.get() : running_.get();
        if (scene && source != Source::Neither) scene->draw_family(canvas, Affine::shift(shift));
    };
    if (!in_transition()) return paint(Source::New, {});

    // `leaving_` outlasts `begin_pending_change` only if the transition takes more than 0 seconds,
    // so this never divides by zero.
    const auto progress =
        static_cast<float>(static_cast<double>(transition_steps_) * kStepSeconds / transition_.seconds);
    const Collage collage = collage_of(transition_, progress, window_size());
    paint(collage.whole, collage.whole_shift);
    if (!collage.cuttings.empty()) canvas.draw_cuttings([&] { paint(collage.cut, {}); }, collage.cuttings);
    if (collage.darkness > 0) canvas.fill(screen, {0, 0, 0, static_cast<std::uint8_t>(255 * collage.darkness)});
}

void Director::pause() {
    input_.touch_cancelled();
    paused_ = true;
    update_input_hold();
}

void Director::resume() {
    paused_ = false;
    update_input_hold();
}

void Director::begin_pending_change() {
    if (!pending_) return;
    // Emptied before anything is told, because a handler called from `finish_change` may ask for
    // another scene, and that request must survive until the next call.
    Change change = std::move(*pending_);
    pending_.reset();

    input_.set_scene(change.scene.get());
    leaving_ = std::exchange(running_, std::move(change.scene));
    leaving_number_ = std::exchange(running_number_, change.number);
    at_work_ = running_number_;
    running_name_ = change.name;
    transition_ = change.transition;
    transition_steps_ = 0;
    observer_.scene_started(running_name_, leaving_ ? transition_ : Transition{});

    if (leaving_ && transition_.seconds > 0) {
        update_input_hold();
    } else {
        finish_change();
    }
}

void Director::finish_change() {
    if (leaving_) {
        leaving_.reset();
        assets().give_up_ahead(leaving_number_);
    }
    if (transition_.seconds > 0) input_.set_enabled(true);
    // Still held while the scene is told, so that an intro which switches input off again lets nothing slip through.
    for (Node* node : running_->family()) node->on_transition_ended();
    update_input_hold();
}

}  // namespace quill
