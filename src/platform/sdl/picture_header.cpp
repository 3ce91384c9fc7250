/*
 * Reads a picture's width and height from its header alone. The first two bytes choose the PNG or
 * JPEG reader, and both pass their numbers through one check that rejects failed reads, zero sides
 * and sides over the limit.
 */
#include "platform/sdl/picture_header.h"

#include <cstdint>
#include <fstream>

namespace quill {
namespace {

constexpr std::uint32_t kLongestSide = 8192;

std::uint32_t read_big_endian(std::istream& file, int bytes) {
    std::uint32_t value = 0;
    // Past the end, each byte reads as 0xFF and the stream is marked failed, which the later check
    // sees.
    for (int i = 0; i < bytes; ++i) value = value << 8U | static_cast<std::uint8_t>(file.get());
    return value;
}

std::optional<Size> checked(const std::istream& file, std::uint32_t width, std::uint32_t height) {
    if (!file || width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Size> png_size(std::istream& file) {
    constexpr int kWidthOffset = 16;
    file.seekg(kWidthOffset);
    // Read in a statement of its own, because the order in which arguments are evaluated is not
    // fixed.
    const std::uint32_t width = read_big_endian(file, 4);
    return checked(file, width, read_big_endian(file, 4));
}

/// Hops from segment to segment up to the one that starts the frame.
std::optional<Size> jpeg_size(std::istream& file) {
    while (file.get() == 0xFF) {
        while (file.peek() == 0xFF) file.ignore();
        const int marker = file.get();
        const std::uint32_t length = read_big_endian(file, 2);
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            file.ignore();  // bits per sample
            // JPEG stores the height before the width.
            const std::uint32_t height = read_big_endian(file, 2);
            return checked(file, read_big_endian(file, 2), height);
        }
        // The length counts its own two bytes: 16 leaves 14 to skip. Below 2, the unsigned
        // subtraction would wrap round to a huge skip.
        if (length < 2) break;
        file.ignore(length - 2);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Size> read_picture_size(const std::filesystem::path& path) {
    constexpr std::uint32_t kPngStart = 0x8950;
    constexpr std::uint32_t kJpegStart = 0xFFD8;
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened yields 0xFFFF, which matches neither start.
    const std::uint32_t start = read_big_endian(file, 2);
    if (start == kPngStart) return png_size(file);
    if (start == kJpegStart) return jpeg_size(file);
    return std::nullopt;
}

}  // namespace quill
