#pragma once

#include "common/sprites.h"

namespace quill::case2 {

/// The locker behind the lounge's wall picture. The key from the drawer opens it, and in it lies a photo.
class Locker {
public:
    Locker() = default;
    /// Adds the close-up's pictures, scaled out.
    explicit Locker(Node& parent);

    /// All of it but the photo, which has a life of its own once taken.
    [[nodiscard]] std::vector<Node*> close_up() const { return {backdrop_, inner_picture_, door_, keyhole_}; }
    [[nodiscard]] Sprite* photo() const { return photo_; }

    /// Tests the dragged key against the keyhole. On contact the key turns, the photo can be taken and the door swings
    /// open a little later.
    bool try_key(Sprite* key);
    /// As it stands after the player has been here.
    void restore_opened();

private:
    Sprite* backdrop_ = nullptr;
    Sprite* inner_picture_ = nullptr;
    Sprite* photo_ = nullptr;
    Sprite* door_ = nullptr;
    Sprite* keyhole_ = nullptr;  ///< unseen until the key is in it
    bool opened_ = false;
};

}  // namespace quill::case2
