#pragma once

#include "common/sprites.h"

namespace quill::case3 {

/// The one arrow that leads the player from place to place.
class GoArrow {
public:
    /// Where its next tap leads, in the order of the story.
    enum class Stage {
        ToParking,
        InParking,  ///< nowhere, until the parcel is found
        ToMall,
        ToMurderScene,
        ToStationer,
        ToRestaurant,
        ToDiningRoom,
        ToTable,
        ToEscalator,
        ToShops,
        ToArcade,
        ToCinema,
    };

    struct Pose {
        std::string_view picture;
        Vec2 at;
        float rotation;
    };

    // The first picture points down, the others are drawn the way they point.
    static constexpr Pose kAtCarParkLane{"case_3_murder-arrow.png", {340, 80}, -35};
    static constexpr Pose kAtCarParkExit{"case_3_murder-arrow.png", {951, 422}, -90};
    static constexpr Pose kAtMallEntrance{"case_3_arrow-4.png", {432, 108}, 0};
    static constexpr Pose kAtRightEdge{"murder-arrow copy.png", {982, 443}, 0};

    GoArrow() = default;
    /// Adds it scaled out.
    GoArrow(Node& parent, const Pose& pose);

    [[nodiscard]] Sprite* sprite() const { return sprite_; }
    [[nodiscard]] Stage stage() const { return stage_; }
    void set_stage(Stage stage) { stage_ = stage; }
    void set_pose(const Pose& pose);

    /// Pulses, from whatever scale it has.
    void beckon(float smallest = 0.8f);
    /// The same, but unseen at first. It could be hit meanwhile, so input has to be off for as long.
    void beckon_after(float seconds);
    void put_away();

private:
    Sprite* sprite_ = nullptr;
    Stage stage_ = Stage::ToParking;
};

}  // namespace quill::case3
