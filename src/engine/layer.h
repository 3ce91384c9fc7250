#pragma once

#include "engine/geometry/color.h"
#include "engine/node.h"

namespace quill {

/// A sheet the size of the window. Its anchor is the centre of its scaling and does not shift its position.
class Layer : public Node {
public:
    Layer();

    /// Builds the layer's content; false if that could not be done.
    virtual bool init() { return true; }
};

class ColorLayer : public Layer {
public:
    ColorLayer(Color color, Size size);

    void draw(Canvas& canvas, const Affine& to_screen) const override;

private:
    Color color_;
};

/// The root of what is on the screen.
class Scene final : public Node {};

/// A layer that has been set up, or nothing if its set-up failed.
template <std::derived_from<Layer> T>
std::unique_ptr<T> create() {
    auto layer = std::make_unique<T>();
    if (!layer->init()) return nullptr;
    return layer;
}

/// A scene with a new T as its only child, or nothing if its set-up failed.
template <std::derived_from<Layer> T>
std::unique_ptr<Scene> create_scene() {
    auto layer = create<T>();
    if (!layer) return nullptr;
    auto scene = std::make_unique<Scene>();
    scene->add(std::move(layer));
    return scene;
}

}  // namespace quill
