#pragma once

#include "engine/application.h"
#include "platform/desktop/disk_save_file.h"
#include "replay/headless.h"
#include "replay/script.h"

namespace quill {

struct ReplayOptions {
    std::filesystem::path assets = AssetFolder::default_path();
    std::filesystem::path save = {};  ///< none: the store starts empty and lives in memory
    std::uint32_t seed = 1;
    float banner = 1;
    Language language = Language::English;
    bool draw = false;
    bool pages = false;  ///< at each `page` line, tell its sentence and what is in view
    bool log = false;
};

/// A sprite or menu item as it stands on the screen.
struct SpriteView {
    std::string picture;
    Vec2 centre;
    float scale;
    int opacity;
    int turn;  ///< whole degrees clockwise, from -179 to 180
    Rect box;  ///< the upright box around it
};

/// The real game, without a window, a sound device or a clock. The members are the commands of docs/replay.md.
/// The game launches at the first that is not `set`. One can run at a time.
class Replay {
public:
    explicit Replay(const ReplayOptions& options = {}, EventSink sink = {});

    /// Runs one line of a script. Throws BadScript or ReplayFailure.
    void run(std::string_view line);
    /// The same, with the script's name and the line's number in front of what is thrown.
    void run(std::string_view line, const std::string& script, std::size_t number);
    void run_file(const std::filesystem::path& script);

    void set(std::string_view key, int value);
    void launch();
    /// Changes to the screen of that class at once, and lets one step pass.
    void open(std::string_view scene);
    void step();
    void wait(double seconds);
    void tap(const Place& place);
    void drag(const Place& from, const Place& to);
    void down(const Place& place);
    void move(const Place& place);
    void up();
    void cancel();
    void type(std::string_view text);
    void enter();
    void back();
    void background();
    void foreground();
    void shot(const std::filesystem::path& file);
    /// A page of the case's book: nothing to the game.
    void page(std::string_view sentence);

    /// What is in view, in drawing order.
    [[nodiscard]] std::vector<SpriteView> sprites();
    /// The topmost in view with that picture.
    [[nodiscard]] std::optional<SpriteView> find(std::string_view picture);
    [[nodiscard]] bool shows(std::string_view picture) { return find(picture).has_value(); }
    /// Throws ReplayFailure for a picture that is not on the screen.
    [[nodiscard]] Vec2 locate(const Place& place);
    [[nodiscard]] std::string scene();
    [[nodiscard]] int key(std::string_view name) const { return engine_.store.get(name); }
    [[nodiscard]] bool takes_input() const { return engine_.input.is_delivered(); }
    [[nodiscard]] double time() const { return engine_.director.time(); }
    [[nodiscard]] const Mixer& mixer() const { return machine_.mixer(); }
    /// What has been decoded ahead of its drawing, or is being decoded, and not drawn yet.
    [[nodiscard]] std::vector<std::string> pictures_ahead() const { return assets_.pictures_ahead(); }

    /// Draws the current frame. More can be drawn over it before it is saved.
    Darkroom& draw();

private:
    /// None without a path. Throws SaveInUse where another game holds it. Called as the engine is built, which is
    /// why `save_file_` comes before `engine_`.
    SaveFile* held_save(const std::filesystem::path& path);
    void dump();
    void expect(ScriptLine& line);
    void check_assets();

    Headless machine_;
    SdlAssets assets_;
    std::optional<DiskSaveFile> save_file_;
    std::optional<Darkroom> darkroom_;
    Engine engine_;
    std::unique_ptr<Application> application_;
    bool draws_every_step_;
    bool tells_pages_;
    Vec2 finger_;
};

}  // namespace quill
