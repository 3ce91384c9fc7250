/*
 * Scatters the hidden objects over fixed slots and keeps track of which are found. Found objects
 * are remembered by step flags, so the constructor can rebuild the state, while the shared count
 * decides when the search is over.
 */
#include "case1/room2/hidden_objects.h"

#include "case1/random_order.h"
#include "case1/run_state.h"
#include "common/progress.h"
#include "common/sound.h"

namespace quill::case1::room2 {
namespace {

constexpr Vec2 kSlots[] = {
    {605, 337}, {812, 362}, {179, 217}, {710, 332}, {887, 399}, {526, 395}, {241, 650}, {442, 315},
    {804, 553}, {542, 475}, {100, 493}, {315, 560}, {390, 504}, {406, 485}, {123, 351}, {685, 337},
};
// An object's picture and its step flag have the same number.
constexpr int kFirst = 30;
constexpr int kLast = 45;

StepFlag found_flag(int number) {
    return {1, number};
}

}  // namespace

HiddenObjects::HiddenObjects(Node& parent) {
    // The count lives outside the object, so it must start again from zero before the flags are
    // added up.
    count = 0;
    for (int number = kFirst; number <= kLast; ++number) {
        objects_.push_back(add_scaled_out(parent, numbered("case_1_other_obj_%d.png", number), {}));
        if (!found_flag(number).is_set()) continue;
        spend(objects_.back());
        ++count;
    }

    const std::vector<int> slot_order = random_order(kFirst, kLast);
    const std::vector<int> object_order = random_order(kFirst, kLast);
    for (std::size_t k = 0; k < objects_.size(); ++k) {
        // Pairs two shuffled lists, and taking off kFirst turns a number into an index. With 32 in
        // object_order and 45 in slot_order, objects_[2] goes to kSlots[15].
        objects_[object_order[k] - kFirst]->set_position(kSlots[slot_order[k] - kFirst]);
    }
}

void HiddenObjects::show() const {
    for (Sprite* object : objects_) {
        if (is_armed(object)) scale_in(object);
    }
}

bool HiddenObjects::find_at(Vec2 point) const {
    for (int number = kFirst; number <= kLast; ++number) {
        Sprite* object = objects_[number - kFirst];
        if (!hits_armed(object, point)) continue;
        found_flag(number).set();
        play("select.mp3");
        object->run(sequence(scale_to(0.5f, 2), scale_to(1, 0)));
        // A spent object fails the armed test, so it cannot be counted twice or shown again.
        spend(object);
        ++count;
        return true;
    }
    return false;
}

bool HiddenObjects::are_all_found() const {
    // With no objects, as after default construction, this is true at once.
    return count >= std::ssize(objects_);
}

}  // namespace quill::case1::room2
