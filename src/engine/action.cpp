#include "engine/action.h"

#include <algorithm>
#include <numbers>
#include <utility>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/sprite.h"

namespace quill {
namespace {

/// Sets a node to how it looks at some progress from 0 to 1.
using Pose = std::function<void(float progress)>;
/// Looks at the node as an action's turn comes, and says how to pose it from there.
using Plan = std::function<Pose(Node&)>;

/// Every action that is not made of other actions.
class Tween final : public Motion {
public:
    Tween(double seconds, Plan plan) : duration_(seconds), plan_(std::move(plan)) {}

    std::optional<double> advance(Node& node, double seconds) override {
        if (!pose_) pose_ = plan_(node);
        elapsed_ += seconds;
        if (elapsed_ < duration_ - kTimeTolerance) {
            pose_(static_cast<float>(elapsed_ / duration_));
            return std::nullopt;
        }
        std::exchange(pose_, nullptr)(1);
        return std::max(0.0, std::exchange(elapsed_, 0) - duration_);
    }

private:
    double duration_;
    double elapsed_ = 0;
    Plan plan_;
    Pose pose_;
};

class Sequence final : public Motion {
public:
    explicit Sequence(std::vector<Action> actions) : actions_(std::move(actions)) {}

    std::optional<double> advance(Node& node, double seconds) override {
        for (; current_ < actions_.size(); ++current_) {
            const auto left_over = actions_[current_]->advance(node, seconds);
            if (!left_over) return std::nullopt;
            seconds = *left_over;
        }
        current_ = 0;
        return seconds;
    }

private:
    std::vector<Action> actions_;
    std::size_t current_ = 0;
};

class Spawn final : public Motion {
public:
    explicit Spawn(std::vector<Action> actions) : actions_(std::move(actions)), over_(actions_.size()) {}

    std::optional<double> advance(Node& node, double seconds) override {
        double least_left_over = seconds;
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            if (over_[i]) continue;
            const auto left_over = actions_[i]->advance(node, seconds);
            over_[i] = left_over.has_value();
            least_left_over = std::min(least_left_over, left_over.value_or(0));
        }
        if (std::count(over_.begin(), over_.end(), false) > 0) return std::nullopt;
        over_.assign(over_.size(), false);
        return least_left_over;
    }

private:
    std::vector<Action> actions_;
    std::vector<bool> over_;
};

class Repeat final : public Motion {
public:
    /// Without a number of times it never ends.
    Repeat(std::optional<unsigned> times, Action action) : times_(times), action_(std::move(action)) {}

    std::optional<double> advance(Node& node, double seconds) override {
        for (bool whole_round = false; rounds_ != times_; whole_round = true) {
            const auto left_over = action_->advance(node, seconds);
            if (!left_over) return std::nullopt;
            ++rounds_;
            // An endless action that takes no time must still let the step end.
            if (!times_ && whole_round && *left_over == seconds) return std::nullopt;
            seconds = *left_over;
        }
        rounds_ = 0;
        return seconds;
    }

private:
    std::optional<unsigned> times_;
    unsigned rounds_ = 0;
    Action action_;
};

Action tween(float seconds, Plan plan) {
    return std::make_unique<Tween>(seconds, std::move(plan));
}

/// Takes the node along a path. Whatever else moves the node meanwhile moves the path with it.
template <class Path>
Pose along(Node& node, Path path) {
    return [&node, path, last = node.position(), drift = Vec2{}](float progress) mutable {
        drift = drift + (node.position() - last);
        last = path(progress) + drift;
        node.set_position(last);
    };
}

Pose straight_to(Node& node, Vec2 target, const Ease& ease) {
    return along(node, [from = node.position(), target, ease](float progress) {
        return lerp(from, target, ease && progress < 1 ? ease(progress) : progress);
    });
}

Pose turn_to(Node& node, float degrees) {
    return [&node, from = node.rotation(), degrees](float t) { node.set_rotation(std::lerp(from, degrees, t)); };
}

Action set_visible(bool visible) {
    return tween(0, [visible](Node& node) { return [&node, visible](float) { node.set_visible(visible); }; });
}

/// How far into the current one of several equal rounds the progress is, from 0 to just under 1.
float phase(float progress, int rounds) {
    return std::fmod(progress * static_cast<float>(rounds), 1.0f);
}

}  // namespace

Ease back_out() {
    return [](float t) {
        constexpr float kOvershoot = 1.70158f;  // a tenth of the way
        const float rest = t - 1;
        return 1 + rest * rest * ((kOvershoot + 1) * rest + kOvershoot);
    };
}

Ease elastic_in(float period) {
    return [period](float t) {
        const float rest = t - 1;
        return t <= 0 ? 0 : std::exp2(10 * rest) * std::cos(2 * std::numbers::pi_v<float> * rest / period);
    };
}

Action wait(float seconds) {
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action move_to(float seconds, Vec2 position, Ease ease) {
    return tween(seconds, [position, ease = std::move(ease)](Node& node) { return straight_to(node, position, ease); });
}

Action move_by(float seconds, Vec2 distance, Ease ease) {
    return tween(seconds, [distance, ease = std::move(ease)](Node& node) {
        return straight_to(node, node.position() + distance, ease);
    });
}

Action jump_by(float seconds, Vec2 distance, float height, int jumps) {
    return tween(seconds, [=](Node& node) {
        return along(node, [=, from = node.position()](float progress) {
            const float hop = phase(progress, jumps);
            return from + distance * progress + Vec2{0, 4 * height * hop * (1 - hop)};
        });
    });
}

Action scale_to(float seconds, float scale) {
    return scale_to(seconds, scale, scale);
}

Action scale_to(float seconds, float scale_x, float scale_y) {
    return tween(seconds, [to = Vec2{scale_x, scale_y}](Node& node) {
        return [&node, from = node.scale(), to](float progress) {
            const Vec2 scale = lerp(from, to, progress);
            node.set_scale(scale.x, scale.y);
        };
    });
}

Action rotate_to(float seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) { return turn_to(node, degrees); });
}

Action rotate_by(float seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) { return turn_to(node, node.rotation() + degrees); });
}

Action blink(float seconds, int blinks) {
    return tween(seconds, [blinks](Node& node) {
        return [&node, blinks, before = node.is_visible()](float progress) {
            node.set_visible(progress < 1 ? phase(progress, blinks) > 0.5f : before);
        };
    });
}

Action show() {
    return set_visible(true);
}

Action hide() {
    return set_visible(false);
}

Action animate(const std::vector<std::string>& frames, float seconds_per_frame) {
    std::vector<const Picture*> pictures;
    pictures.reserve(frames.size());
    for (const std::string& frame : frames) pictures.push_back(&assets().picture(frame));

    // Frames come too fast to be decoded one by one as they first show: the next two are decoded while this one shows,
    // so that a full-screen frame has the time of two to be ready. The two after the first are asked for here, as the
    // animation is made, however long before it runs and wherever its sprite is, since that is not known here. They are
    // asked for on behalf of the scene at work: the one being built, for most animations, or else the one whose touch
    // handler or timer makes it, such as a lock that a key is dragged onto (during a transition, a timer of the scene
    // leaving asks for that one). Later frames are asked for as each frame starts to show, for the scene whose step
    // runs the animation, and only while the sprite is in view, so that a helicopter waiting off the edge asks for no
    // more. What a scene asked for and never drew is let go when the scene goes.
    const auto after = [&pictures](std::size_t i, std::size_t steps_on) {
        return pictures[(i + steps_on) % pictures.size()];
    };
    for (std::size_t steps_on = 1; steps_on <= 2 && !pictures.empty(); ++steps_on) {
        assets().decode_ahead(*after(0, steps_on), director().scene_at_work());
    }
    std::vector<Action> steps;
    steps.reserve(frames.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        steps.push_back(
            tween(seconds_per_frame, [picture = pictures[i], next = after(i, 1), then = after(i, 2)](Node& node) {
                dynamic_cast<Sprite&>(node).set_picture(*picture);
                if (node.is_in_view()) {
                    assets().decode_ahead(*next, director().scene_at_work());
                    assets().decode_ahead(*then, director().scene_at_work());
                }
                return [](float) {};
            }));
    }
    return sequence(std::move(steps));
}

Action repeat(unsigned times, Action action) {
    return std::make_unique<Repeat>(times, std::move(action));
}

Action forever(Action action) {
    return std::make_unique<Repeat>(std::nullopt, std::move(action));
}

Action sequence(std::vector<Action> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

Action spawn(std::vector<Action> actions) {
    return std::make_unique<Spawn>(std::move(actions));
}

}  // namespace quill
