#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace pack {

/// One parsed file of art/.
struct Source {
    std::filesystem::path path;
    pugi::xml_document document;
};

/// Every file with the extension below the folders, in name order. Throws, naming the file, if one is not XML.
std::vector<Source> load_sources(const std::vector<std::filesystem::path>& folders, const std::string& extension);

/// Runs a step and puts the place in front of any error it throws.
template <class Step>
auto within(const std::string& place, Step step) {
    try {
        return step();
    } catch (const std::exception& error) {
        throw std::runtime_error(place + ": " + error.what());
    }
}

}  // namespace pack
