#pragma once

namespace quill {

/// Only the title is translated. A language is the number in the names of its pictures, from 1.
inline constexpr int kLanguages = 11;

/// The language the player has picked or, failing that, the device's.
[[nodiscard]] int title_language();
void pick_language(int language);

}  // namespace quill
