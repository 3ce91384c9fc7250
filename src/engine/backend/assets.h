#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/geometry/size.h"

namespace quill {

/// What is known of a picture without decoding it.
struct Picture {
    std::string name;
    Size size;
};

struct Font {
    std::string name;
    int size = 0;
};

using PropertyList = std::map<std::string, std::string, std::less<>>;

/// The director numbers each scene it builds, in the order built, so that what a scene asked for can be let go with it.
using SceneNumber = std::uint64_t;

/// The asset folder. What is missing or broken is reported once, and something harmless stands in for it.
class Assets {
public:
    virtual ~Assets() = default;

    /// Stays valid as long as the assets do.
    virtual const Picture& picture(std::string_view name) = 0;
    virtual Size measure(const Font& font, const std::string& text) = 0;
    virtual PropertyList property_list(std::string_view name) = 0;
    /// A hint that the scene is soon to draw the picture, perhaps for the first time, so that it can be decoded
    /// meanwhile.
    virtual void decode_ahead(const Picture& /*picture*/, SceneNumber /*scene*/) {}
    /// The scene has gone: what it asked to have decoded ahead and never drew is no longer wanted.
    virtual void give_up_ahead(SceneNumber /*scene*/) {}
};

}  // namespace quill
