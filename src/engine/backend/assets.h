#pragma once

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

/// The asset folder. What is missing or broken is reported once, and something harmless stands in for it.
class Assets {
public:
    virtual ~Assets() = default;

    /// Stays valid as long as the assets do.
    virtual const Picture& picture(std::string_view name) = 0;
    virtual Size measure(const Font& font, const std::string& text) = 0;
    virtual PropertyList property_list(std::string_view name) = 0;
    /// A hint that the picture is soon to be drawn, perhaps for the first time, so that it can be decoded meanwhile.
    virtual void decode_ahead(const Picture& /*picture*/) {}
};

}  // namespace quill
