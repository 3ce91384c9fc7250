#pragma once

#include <array>
#include <optional>

#include "case1/room3/story.h"
#include "common/investigation/code_box.h"
#include "common/investigation/piece_puzzle.h"
#include "common/investigation/wheel_lock.h"

// The things of Torvane's house that have a state of their own. Their pictures lie between one another in the
// drawing order, so it is layout.cpp that adds them.

namespace quill::case1::room3 {

/// A tap zone over something that only opens its close-up once the story has got that far.
struct Opener {
    Sprite* zone = nullptr;
    bool available = false;
};

/// The key that steel pipes hold to the wall, and the cutter at work on them.
struct Pipes {
    static constexpr std::size_t kCount = 11;

    Sprite* key = nullptr;
    std::array<Sprite*, kCount> pipes{};
    Sprite* saw = nullptr;
    bool cut = false;
    bool key_taken = false;

    void show() const;
    void hide() const;
    /// Swaps the whole pipes for their cut ends one by one, from 1.5 s after the start of the cut.
    void cut_through(float seconds_apart);
};

/// The wall clock, with a photo piece behind its face.
struct Clock {
    Sprite* face = nullptr;
    Sprite* keyhole = nullptr;

    void leave_open() const;
};

/// One of the six pieces of the torn photo. Some are their own icon from the moment they are found; the others are
/// found as a picture of their own that becomes the icon in the panel.
struct PhotoPiece {
    Icon icon;
    Step placed;
    Sprite* sprite = nullptr;
    bool in_panel = false;
};

/// The photo that the pieces are laid into, on the wall; its picture of each piece shows once that piece is laid.
class Photo {
public:
    static constexpr std::size_t kPieces = 6;

    /// The pictures of the laid pieces, one to a cell.
    Photo(Sprite* frame, const std::array<Sprite*, kPieces>& cells);

    /// Pieces are tested in the order they are added.
    void add(PhotoPiece piece, Sprite* zone, std::size_t cell);
    [[nodiscard]] PhotoPiece& piece(Icon icon);
    [[nodiscard]] std::array<PhotoPiece, kPieces>& pieces() { return pieces_; }

    void show();
    void hide();
    [[nodiscard]] bool is_open() const { return open_; }

    /// When the finger lifts: lays every piece that is over its place, and sends those in the panel that are not back.
    void drop(const Panel& panel);
    /// For a piece laid on an earlier visit.
    void restore(Icon icon);
    /// True once, when the last piece has been laid.
    bool announce_completion();

private:
    std::size_t index_of(Icon icon) const;

    Sprite* frame_;
    std::array<PhotoPiece, kPieces> pieces_{};
    std::array<Sprite*, kPieces> cells_{};
    std::array<std::size_t, kPieces> cell_of_{};
    std::size_t added_ = 0;
    PiecePuzzle puzzle_;
    bool open_ = false;
    bool announced_ = false;
};

/// The computer, locked with a password.
struct Computer {
    enum class State { Locked, Unlocked, Finished };

    Sprite* screen = nullptr;
    Sprite* enter_key = nullptr;
    Sprite* note = nullptr;
    Sprite* go_on = nullptr;
    std::optional<CodeBox> code_box;
    State state = State::Locked;

    void show();
    void hide();
    /// Shows the last screen, with the note and the way on this long after.
    void unlock(float items_after);
    void leave_unlocked();
    void finish();
};

/// Torvane's bag, behind four digit wheels.
struct Bag {
    static constexpr Vec2 kItemSlot{977, 37};
    static constexpr Vec2 kBladeSlot{860, 38};

    Sprite* bag = nullptr;
    Sprite* item = nullptr;
    Sprite* blade = nullptr;
    WheelLock lock;
    bool open = false;
    bool item_taken = false;
    bool blade_taken = false;

    void show() const;
    void hide() const;
    void leave_open() const;
};

/// The last bag: a cover, a partition held by four bolts, and behind them the bag with a lock of black numbers.
struct LastBag {
    static constexpr std::size_t kBolts = 4;
    static constexpr Vec2 kPlace{506, 415};
    static constexpr Vec2 kWheels[] = {{463, 421}, {497, 421}, {530, 421}, {562, 421}};

    Sprite* frame = nullptr;
    Sprite* bag = nullptr;
    Sprite* partition = nullptr;
    std::array<Sprite*, kBolts> bolts{};
    std::array<bool, kBolts> bolt_out{};
    int bolts_out = 0;
    Sprite* cover = nullptr;
    Sprite* tip = nullptr;
    Sprite* item = nullptr;
    WheelLock lock;
    bool cover_cut = false;
    bool partition_off = false;
    bool taken = false;
    bool opened = false;
    bool item_taken = false;

    /// Where it stands in the room.
    void show() const;
    /// In its own close-up, once it is in the panel.
    void show_opened();
    void hide() const;
    void leave_open();
};

/// The three things in the last bag that go through the scanner.
struct Evidence {
    static constexpr std::size_t kItems = 3;

    std::array<Sprite*, kItems> items{};
    std::array<bool, kItems> taken{};

    static constexpr Icon icon(std::size_t item) {
        return static_cast<Icon>(static_cast<int>(Icon::FirstEvidence) + static_cast<int>(item));
    }

    void show() const;
    [[nodiscard]] bool all_taken() const { return taken == std::array{true, true, true}; }
};

/// The x-ray scanner that the room turns into at the end.
struct Scanner {
    static constexpr Vec2 kBarRests{553, 390};

    Sprite* bar = nullptr;
    Sprite* head = nullptr;
    Sprite* body = nullptr;
    std::array<Sprite*, 4> pictures{};
    Sprite* found = nullptr;
    Sprite* verdict = nullptr;
    bool running = false;
    bool shown = false;
};

}  // namespace quill::case1::room3
