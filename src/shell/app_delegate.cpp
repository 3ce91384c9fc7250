/*
 * Puts the shared game state back to its starting values, then brings up the view, the director,
 * the music and the first scene. The constructor resets these values by hand because they are
 * globals and can outlive an AppDelegate object. It leaves chack_lock null, and launch() points it
 * at the store. The background and foreground handlers pause and resume the same three things:
 * director, music and effects.
 */
#include "shell/app_delegate.h"

#include "case1/run_state.h"
#include "common/progress.h"
#include "common/sprites.h"
#include "engine/engine.h"
#include "shell/bridge/admob_helper.h"
#include "shell/run_state.h"
#include "shell/scene_table.h"

namespace quill {
namespace {

void log_device_size() {
    const Size window = director().window_size();
    if (window == Size{320, 568}) debug_log("iphone");
    if (window == Size{640, 1136}) debug_log("iphone1");
    debug_log("iphone1");
}

}  // namespace

std::unique_ptr<Application> create_application() {
    return std::make_unique<AppDelegate>(scene_table());
}

AppDelegate::AppDelegate(std::span<const SceneEntry> scenes) : scenes_(scenes) {
    scale_view = 1;
    AdmobHelper::isAdShowing = true;
    Music = true;
    LanguageID = 0;
    get_rateus_item = RateGate::AskToRate;
    chack_lock = nullptr;
    tovi_setting_panel = nullptr;
    case_1_count_step = Case1Stage::Intro;
    count = 0;
}

bool AppDelegate::launch() {
    if (!device().has_view()) device().open_view("Quillmora");
    log_device_size();

    // Must be set before the case map runs, since LevelScreen::lockopen reads through this pointer
    // every frame.
    chack_lock = &store();
    seed_first_run();

    director().set_frame_interval(1.0 / 60);
    director().set_design_resolution(kDesignSize);

    audio().loop_music("Criminal_new.mp3");
    audio().set_music_volume(0.2f);
    audio().set_effects_volume(0.8f);

    director().set_scene_table(scenes_);
    // The first entry of the table is the opening scene, so the table must not be empty: front()
    // on an empty span is undefined.
    return director().run_first_scene(scenes_.front());
}

void AppDelegate::enter_background() {
    director().pause();
    audio().pause_music();
    audio().pause_effects();
}

void AppDelegate::enter_foreground() {
    director().resume();
    audio().resume_music();
    audio().resume_effects();
}

void AppDelegate::init_context_attributes() {
    device().set_context_attributes({.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
}

}  // namespace quill
