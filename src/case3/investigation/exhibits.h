#pragma once

#include <array>
#include <bitset>

#include "common/sprites.h"

// The close-ups that change as the case goes on. Each adds its sprites scaled out.

namespace quill::case3 {

inline constexpr int kCloseUpZ = 1;

/// The map of the town, which gains a point for every address that the player finds.
class TownMap {
public:
    enum class Address { VictimsHouse, Mall, MurderersHouse };

    TownMap() = default;
    explicit TownMap(Node& parent);

    [[nodiscard]] Sprite* icon() const { return icon_; }
    [[nodiscard]] Sprite* point(Address address) const { return points_.at(static_cast<std::size_t>(address)); }
    void learn(Address address) { known_.set(static_cast<std::size_t>(address)); }
    /// Draws the eye to the icon; the first time, this is how it comes into view.
    void nudge_icon(float smallest) const { icon_->run(bounce(smallest, 1, 0.5f)); }

    void show() const;
    void hide() const { scale_out(sheet_, points_, labels_); }

private:
    static constexpr std::size_t kAddresses = 3;

    Sprite* icon_ = nullptr;
    Sprite* sheet_ = nullptr;
    std::array<Sprite*, kAddresses> points_{};
    std::array<Sprite*, kAddresses> labels_{};
    std::bitset<kAddresses> known_;
};

/// The parcel from the victim's car, taped shut until the letter opener is used on it.
class Parcel {
public:
    Parcel() = default;
    explicit Parcel(Node& parent);

    void cut_open(Sprite* opener);
    void restore_opened() { opened_ = true; }

    void show() const { scale_in(box_, opened_ ? contents_ : lid_); }
    /// Also puts away what is still to come of a cut, which would otherwise show over the place.
    void hide() const;

private:
    std::array<Sprite*, 2> box_{};
    Sprite* lid_ = nullptr;
    Sprite* contents_ = nullptr;
    Sprite* opener_ = nullptr;  ///< the one that cut it, if it was cut here
    bool opened_ = false;
};

/// The victim's phone: a lock screen, the murderer's message, and a finder that shows where it came from.
class VictimsPhone {
public:
    VictimsPhone() = default;
    /// The zone is the screen's, made with its other tap zones.
    VictimsPhone(Node& parent, Sprite* unlock_zone);

    [[nodiscard]] Sprite* unlock_zone() const { return unlock_zone_; }
    [[nodiscard]] Sprite* message() const { return message_; }
    [[nodiscard]] bool has_located_murderer() const { return located_; }

    void unlock();
    void locate_murderer();
    void restore_unlocked() { message_waiting_ = true; }
    void restore_located();

    void show() const;
    void hide() const { scale_out(lock_screen_, message_, finder_, unlock_zone_, found_banner_); }

private:
    Sprite* unlock_zone_ = nullptr;
    Sprite* lock_screen_ = nullptr;
    Sprite* message_ = nullptr;
    Sprite* finder_ = nullptr;
    Sprite* found_banner_ = nullptr;
    bool message_waiting_ = false;
    bool located_ = false;
};

}  // namespace quill::case3
