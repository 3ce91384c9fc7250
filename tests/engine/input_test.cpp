/*
 * Checks who hears a touch, a key or typed text, and when a touch or the keyboard is given up. The
 * tests send raw input to the engine, and the Form on the running scene notes every callback in
 * one list, so a single comparison covers both who heard and in what order. The menu and the text
 * box are asked before the form itself, which hears a touch only when neither takes it.
 */
#include "engine/stage.h"
#include "engine/text_box.h"

namespace quill {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A layer with a button on the left and a text box on the right, which notes all it hears.
struct Form : Layer, TextBoxDelegate {
    Form() {
        menu->set_position(kButton);
        box->set_position(kBox);
    }

    TouchClaim on_touch_began(Vec2) override {
        heard.emplace_back("began");
        return TouchClaim::Share;
    }
    void on_touch_moved(Vec2) override { heard.emplace_back("moved"); }
    void on_touch_ended(Vec2) override { heard.emplace_back("ended"); }
    void on_touch_cancelled() override { heard.emplace_back("cancelled"); }
    void on_key_released(Key) override { heard.emplace_back("back"); }
    void editing_began(TextBox&) override { heard.emplace_back("editing"); }
    void editing_ended(TextBox&) override { heard.emplace_back("edited"); }
    void returned(TextBox&) override { heard.emplace_back("returned"); }

    static constexpr Vec2 kButton{200, 400};
    static constexpr Vec2 kBox{800, 400};
    static constexpr Vec2 kElsewhere{500, 100};

    std::vector<std::string> heard;
    // The order of these members matters: item is made through menu, so menu must come first. The
    // box is added last and is therefore drawn over the menu while both have the same z.
    Menu* menu = add(std::make_unique<Menu>());
    MenuItem* item = menu->add_item(std::make_unique<MenuItem>("close.png", "Description.png",
                                                               [this](MenuItem&) { heard.emplace_back("pressed"); }));
    TextBox* box = add(std::make_unique<TextBox>(
        TextBox::Style{{100, 30}, "hidden_object.png", {"Marker Felt.ttf", 20}, kBlack, 5, /*capitalise_words=*/true},
        *this));
};

class Touches : public Stage {
protected:
    // Made after the Stage base, whose engine and design resolution show() needs. It refers to the
    // layer in the running scene, so a test must not show another scene and go on using it.
    Form& form = show<Form>();
};

TEST_F(Touches, AButtonKeepsItsTouchAndActsOnlyIfTheFingerLiftsOnIt) {
    input().touch_began(Form::kButton);
    EXPECT_EQ(form.item->picture(), "Description.png");
    // The finger is now over the bare form, but the touch stays with the button, so the form hears
    // no move and no end.
    input().touch_moved(Form::kElsewhere);
    input().touch_ended(Form::kElsewhere);
    EXPECT_THAT(form.heard, IsEmpty());

    tap(Form::kButton);
    EXPECT_THAT(form.heard, ElementsAre("pressed"));
}

TEST_F(Touches, TheNodeDrawnLastIsAskedFirst) {
    form.box->set_position(Form::kButton);
    tap(Form::kButton);
    // The menu now comes first and takes the second tap. The box is not told of it and goes on
    // editing, which is why no "edited" is expected.
    form.menu->set_z(1);
    tap(Form::kButton);
    EXPECT_THAT(form.heard, ElementsAre("editing", "pressed"));
}

TEST_F(Touches, AHiddenDisabledOrScaledOutMenuLetsTheTouchThrough) {
    const std::function<void(bool)> switches[] = {
        [&](bool on) { form.menu->set_visible(on); },
        [&](bool on) { form.item->set_visible(on); },
        [&](bool on) { form.menu->set_enabled(on); },
        [&](bool on) { form.menu->set_scale(on ? 1 : 0); },
    };
    for (const auto& set_usable : switches) {
        set_usable(false);
        tap(Form::kButton);
        set_usable(true);
        // Emptying the list here lets each switch be judged alone.
        EXPECT_THAT(std::exchange(form.heard, {}), ElementsAre("began", "ended"));
    }
}

TEST_F(Touches, OneUnderWayWhenInputGoesOffIsDroppedForGood) {
    for (const Vec2 at : {Form::kButton, Form::kElsewhere}) {
        input().touch_began(at);
        // Switching input off lets the touch go without a "cancelled", unlike a pause, and the
        // Back key is lost too. The only note is the "began" of the second round, as the button
        // took the first touch.
        input().set_enabled(false);
        input().key_released(Key::Back);
        input().set_enabled(true);
        input().touch_moved(at);
        input().touch_ended(at);
    }
    EXPECT_THAT(form.heard, ElementsAre("began"));
    EXPECT_EQ(form.item->picture(), "close.png");
}

TEST_F(Touches, GoingToTheBackgroundCancelsTheTouch) {
    input().touch_began(Form::kElsewhere);
    director().pause();
    // Tapped while paused, so the button must not act.
    tap(Form::kButton);
    director().resume();
    input().touch_ended(Form::kElsewhere);
    EXPECT_THAT(form.heard, ElementsAre("began", "cancelled"));
}

using Typing = Touches;

TEST_F(Typing, TheBoxGivesUpTheKeyboard) {
    const std::pair<std::function<void()>, std::vector<std::string>> ways[] = {
        {[] { input().enter_pressed(); }, {"editing", "edited", "returned"}},
        {[] { input().key_released(Key::Back); }, {"editing", "edited"}},
        {[] { tap(Form::kElsewhere); }, {"editing", "edited", "began", "ended"}},
        {[&] { park(form.box); }, {"editing", "edited"}},
        {[&] { scale_out(form.box); }, {"editing", "edited"}},
    };
    for (const auto& [leave, expected] : ways) {
        // Undoes park for the next round. The scale is not put back, so the row with scale_out has
        // to stay last.
        form.box->set_position(Form::kBox);
        tap(Form::kBox);
        leave();
        pass(kStepSeconds);
        // Shows that the keyboard is really gone: a box still editing would take the x.
        input().text_typed("x");
        EXPECT_EQ(std::exchange(form.heard, {}), expected);
        EXPECT_EQ(form.box->text(), "");
    }
}

TEST_F(Typing, LengthCountsCharactersAndWordsGetCapitals) {
    tap(Form::kBox);
    input().text_typed("aé\t b");
    // The tab was dropped, so four of the five characters are used and only the first of these
    // three fits. Counted in UTF-8 bytes, the text would have been full before it.
    input().text_typed("漢字x");
    EXPECT_EQ(form.box->text(), "Aé B漢");
    input().backspace_pressed();
    EXPECT_EQ(form.box->text(), "Aé B");
}

}  // namespace
}  // namespace quill
