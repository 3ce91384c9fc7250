/*
 * Settles which language the title is shown in and records a new choice. A stored number counts
 * only if it names one of the languages; otherwise the device's language decides, with English for
 * those not listed.
 */
#include "shell/title/language.h"

#include "common/progress.h"
#include "engine/engine.h"
#include "shell/run_state.h"

namespace quill {
namespace {

/// Indonesian (6) and Italian (7) have to be picked by hand.
int language_of_device() {
    // clang-format off
    switch (device().language()) {
        case Language::Arabic:   return 1;
        case Language::Chinese:  return 2;
        case Language::French:   return 4;
        case Language::German:   return 5;
        case Language::Japanese: return 8;
        case Language::Korean:   return 9;
        case Language::Russian:  return 10;
        case Language::Spanish:  return 11;
        default:                 return 3;  // English
    }
    // clang-format on
}

bool IS_LANG_CHANGED(int picked) {
    // A stored 0 or 12 is refused here, which sends title_language on to the device.
    if (picked < 1 || picked > kLanguages) return false;
    debug_log("lockopen");
    debug_log("ID%d", LanguageID);
    return true;
}

}  // namespace

int title_language() {
    const int picked = store().get(keys::kLanguage);
    return IS_LANG_CHANGED(picked) ? picked : language_of_device();
}

void pick_language(int language) {
    // LanguageID counts from 0 and the store from 1: French, 4, gives LanguageID 3 and a stored 4.
    LanguageID = language - 1;
    debug_log("lang_id%d", LanguageID);
    write_flushed(keys::kLanguage, language);
}

}  // namespace quill
