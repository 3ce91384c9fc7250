/*
 * Turns each script line into a call on a real, windowless game. The line's first word picks a
 * reader from a table, and the reader takes all the arguments and checks that the line ends before
 * the game is touched. Touches go to the engine's input and are followed by a step, so game time
 * moves only when a command steps it. The game is launched by the first command that needs it.
 * BadScript reports a line that makes no sense, ReplayFailure a game that did something else than
 * asked.
 */
#include "replay/replay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/routes.h"
#include "engine/sprite.h"
#include "engine/text.h"

namespace quill {
namespace {

// With one step for each move, one for the press and one for the release, a drag takes 22 steps.
constexpr int kMovesInADrag = 20;
constexpr float kLongestWait = 1e6;

using Reader = void (*)(Replay&, ScriptLine&);

/// Reads the command's one argument, and then runs it.
template <auto Command, auto Argument>
void with(Replay& replay, ScriptLine& line) {
    const auto argument = (line.*Argument)();
    // Comes before the call, so that `tap 10 20 30` throws at the 30 and no touch is made.
    line.expect_end();
    (replay.*Command)(argument);
}

template <auto Command>
void bare(Replay& replay, ScriptLine& line) {
    line.expect_end();
    (replay.*Command)();
}

void read_set(Replay& replay, ScriptLine& line) {
    const std::string key = line.word();
    const int value = line.integer();
    line.expect_end();
    replay.set(key, value);
}

void read_drag(Replay& replay, ScriptLine& line) {
    // The places are read in separate statements because C++ leaves open the order in which a
    // call's arguments are evaluated.
    const Place from = line.place();
    const Place to = line.place();
    line.expect_end();
    replay.drag(from, to);
}

}  // namespace

// Members are built in the order the class declares them, not the order written here. The machine
// must come first, since the assets ask it for their folder, and the engine after both, since it
// is handed them.
Replay::Replay(const ReplayOptions& options, EventSink sink)
    : machine_(options.assets, options.banner, options.language, std::move(sink)),
      assets_(machine_.asset_folder()),
      engine_({.device = machine_,
               .assets = assets_,
               .audio = machine_,
               .activity = machine_,
               .console = machine_,
               .observer = machine_,
               .save_file = held_save(options.save),
               .seed = options.seed,
               .debug_log = options.log}),
      draws_every_step_(options.draw),
      tells_pages_(options.pages) {}

SaveFile* Replay::held_save(const std::filesystem::path& path) {
    if (path.empty()) return nullptr;
    save_file_.emplace(path, machine_).hold();
    // Points into the member, so the file stays owned by Replay and must not be emplaced again
    // while the engine uses it.
    return &*save_file_;
}

void Replay::run(std::string_view line) {
    static const std::map<std::string, Reader> kCommands = {
        {"set", read_set},
        {"open", with<&Replay::open, &ScriptLine::word>},
        {"wait", with<&Replay::wait, &ScriptLine::number>},
        {"tap", with<&Replay::tap, &ScriptLine::place>},
        {"drag", read_drag},
        {"down", with<&Replay::down, &ScriptLine::place>},
        {"move", with<&Replay::move, &ScriptLine::place>},
        {"up", bare<&Replay::up>},
        {"cancel", bare<&Replay::cancel>},
        {"type", with<&Replay::type, &ScriptLine::word>},
        {"enter", bare<&Replay::enter>},
        {"back", bare<&Replay::back>},
        {"background", bare<&Replay::background>},
        {"foreground", bare<&Replay::foreground>},
        {"shot", with<&Replay::shot, &ScriptLine::word>},
        {"dump", bare<&Replay::dump>},
        {"expect", [](Replay& replay, ScriptLine& rest) { replay.expect(rest); }},
        {"page", with<&Replay::page, &ScriptLine::word>},
    };

    ScriptLine words(line);
    // A blank line or a comment ends here and does not even launch the game.
    if (words.at_end()) return;
    const std::string name = words.word();
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw BadScript("unknown command '" + name + "'");
    command->second(*this, words);
    // step() checks as well, but commands such as `shot` take no step, and their problems would
    // otherwise show up only at a later line.
    check_assets();
}

void Replay::run(std::string_view line, const std::string& script, std::size_t number) {
    const auto placed = [&](const std::exception& error) {
        return formatted("%s:%zu: %s", script.c_str(), number, error.what());
    };
    try {
        run(line);
    } catch (const BadScript& error) {
        throw BadScript(placed(error));
    } catch (const ReplayFailure& error) {
        throw ReplayFailure(placed(error));
    } catch (const MissingScreen& error) {
        throw MissingScreen(placed(error));
    }
}

void Replay::run_file(const std::filesystem::path& script) {
    std::size_t number = 0;
    // Blank lines and comments are counted too, so the number matches what an editor shows. The
    // first line that throws ends the file.
    for (const std::string& line : read_script(script)) run(line, script, ++number);
}

// Does not launch, so that a script can fill the store before the game starts.
void Replay::set(std::string_view key, int value) {
    machine_.set_muted(true);  // it is not the game that writes
    engine_.store.set(key, value);
    machine_.set_muted(false);
    engine_.store.flush();
}

void Replay::launch() {
    // Later calls return here, which is why commands and helpers can call launch() freely without
    // knowing which of them comes first.
    if (application_) return;
    application_ = create_application();
    application_->init_context_attributes();
    if (!application_->launch()) throw ReplayFailure("the game could not be launched");
}

void Replay::open(std::string_view scene) {
    launch();
    const auto table = engine_.director.scene_table();
    const auto entry = std::ranges::find(table, scene, &SceneEntry::name);
    if (entry == table.end()) throw BadScript("there is no screen '" + std::string(scene) + "'");
    if (engine_.director.in_transition()) throw ReplayFailure("a transition is still running");
    // Whatever the old screen did to input, the new one begins with it enabled. Both checks above
    // come first, so a refused `open` leaves the running screen as it was.
    engine_.input.set_enabled(true);
    engine_.director.replace_scene(*entry);
    step();
}

void Replay::step() {
    launch();
    engine_.director.step();
    // Drawn before the check, so that an asset problem met while drawing fails this very step.
    if (draws_every_step_) draw().develop();
    check_assets();
}

void Replay::wait(double seconds) {
    if (seconds < 0 || seconds > kLongestWait) throw BadScript(formatted("cannot wait %g seconds", seconds));
    // Launches explicitly, so that even a wait too short for a single step starts the game.
    launch();
    for (long steps = steps_in(seconds); steps > 0; --steps) step();
}

void Replay::tap(const Place& place) {
    // Press and release each take a step, so the game sees the finger down for one step. The
    // release uses the point the press stored, even if the sprite has moved since.
    down(place);
    up();
}

void Replay::drag(const Place& from, const Place& to) {
    // Both ends are found before the finger goes down, because the press may move or remove the
    // sprites they name.
    const Vec2 start = locate(from);
    const Vec2 finish = locate(to);
    down(start);
    // Starts at 1 because down() has already touched the start, and ends exactly on the finish.
    // From x 0 to x 100 the moves fall on 5, 10 and so on to 100.
    for (int i = 1; i <= kMovesInADrag; ++i) move(lerp(start, finish, static_cast<float>(i) / kMovesInADrag));
    up();
}

void Replay::down(const Place& place) {
    // Kept for up(), which is given no place and lifts the finger where it was last put.
    finger_ = locate(place);
    engine_.input.touch_began(finger_);
    step();
}

void Replay::move(const Place& place) {
    finger_ = locate(place);
    engine_.input.touch_moved(finger_);
    step();
}

void Replay::up() {
    engine_.input.touch_ended(finger_);
    step();
}

void Replay::cancel() {
    engine_.input.touch_cancelled();
    step();
}

void Replay::type(std::string_view text) {
    // No step follows, so game time stands still until a later command moves it. The same goes for
    // enter(), background() and foreground().
    launch();
    engine_.input.text_typed(text);
}

void Replay::enter() {
    launch();
    engine_.input.enter_pressed();
}

void Replay::back() {
    launch();
    engine_.input.key_released(Key::Back);
    step();
}

void Replay::background() {
    launch();
    application_->enter_background();
}

void Replay::foreground() {
    launch();
    application_->enter_foreground();
}

void Replay::shot(const std::filesystem::path& file) {
    draw().save(file);
}

namespace {

/// How far the map turns what it draws, clockwise, in whole degrees.
int turn_of(const Affine& to_screen) {
    // The screen's y axis points up, so y is negated to count clockwise: an x axis of (0, -1)
    // gives 90. Its length does not matter to atan2.
    const double radians = std::atan2(-to_screen.x_axis.y, to_screen.x_axis.x);
    const long degrees = std::lround(radians * 180 / std::numbers::pi);
    // Keeps a half turn to one value: -179.6 rounds to -180 and becomes 180.
    return static_cast<int>(degrees <= -180 ? degrees + 360 : degrees);
}

}  // namespace

std::vector<SpriteView> Replay::sprites() {
    launch();
    std::vector<SpriteView> views;
    engine_.director.running_scene()->visit_in_view({}, [&](const Node& node, const Affine& to_screen) {
        // Takes in classes derived from Sprite and passes over other nodes. The views are copies,
        // so they stay valid when the scene changes.
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
            const Rect own = Rect::of(node.size());
            views.push_back({sprite->picture(), to_screen.apply(own.centre()), to_screen.scale().x, node.opacity(),
                             turn_of(to_screen), to_screen.bounds(own)});
        }
    });
    return views;
}

std::optional<SpriteView> Replay::find(std::string_view picture) {
    const std::vector<SpriteView> views = sprites();
    // What is drawn last lies on top, so the search runs from the back: of two sprites with the
    // same picture, the later drawn is found.
    const auto topmost = std::ranges::find(views.rbegin(), views.rend(), picture, &SpriteView::picture);
    return topmost == views.rend() ? std::nullopt : std::optional(*topmost);
}

Vec2 Replay::locate(const Place& place) {
    launch();
    // A point is returned as it is, with no check that it lies in the window. A picture is looked
    // up afresh on each call, so it follows a moving sprite.
    if (place.point()) return *place.point();
    const auto sprite = find(place.picture());
    if (!sprite) throw ReplayFailure(place.text() + " is not on the screen");
    return sprite->centre;
}

std::string Replay::scene() {
    launch();
    return std::string(engine_.director.running_scene_name());
}

Darkroom& Replay::draw() {
    launch();
    // Made at the first drawing with the window size of that moment, then reused. Runs that never
    // draw never make one.
    Darkroom& darkroom = darkroom_ ? *darkroom_ : darkroom_.emplace(assets_, engine_.director.window_size());
    engine_.director.draw(darkroom.canvas());
    return darkroom;
}

void Replay::page(std::string_view sentence) {
    if (!tells_pages_) return;
    // The view need not end in a null character, so its length is passed along.
    machine_.tell("page", formatted("\"%.*s\"", static_cast<int>(sentence.size()), sentence.data()));
    dump();
}

void Replay::dump() {
    for (const SpriteView& view : sprites()) {
        machine_.tell("node", formatted("\"%s\" %ld %ld %.2f %d %d", view.picture.c_str(), std::lround(view.centre.x),
                                        std::lround(view.centre.y), view.scale, view.opacity, view.turn));
    }
    // Sent even when nothing is in view, so that a reader can tell an empty list from an
    // unfinished one.
    machine_.tell("end");
}

void Replay::expect(ScriptLine& line) {
    const std::string kind = line.word();
    if (kind != "scene" && kind != "key") throw BadScript("cannot expect '" + kind + "'");
    const std::string name = line.word();
    // For a scene the 0 is only a filler and is not compared.
    const int value = kind == "key" ? line.integer() : 0;
    line.expect_end();

    // key() reads the store without launching, so the game is started here for both kinds.
    launch();
    if (kind == "scene" && scene() != name) throw ReplayFailure("the scene is " + scene() + ", not " + name);
    if (kind == "key" && key(name) != value)
        throw ReplayFailure(formatted("%s is %d, not %d", name.c_str(), key(name), value));
}

void Replay::check_assets() {
    if (const auto problem = machine_.take_asset_problem()) throw ReplayFailure(*problem);
}

}  // namespace quill
