/*
 * Drives sliders, toggles, scrollbars and scroll views without a window, by setting values or
 * sending pointer events to the UiSystem, and checks values, notifications and screen positions.
 * WidgetTest supplies the canvas and placement at fixed pixels, and ScrollViewTest adds a list
 * with known travel. Positions come from the last layout, so tests lay out after a change and
 * before they press or measure. Most expected numbers follow from the sizes given to Place.
 */
#include "Engine/Core/Errors.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Scrollbar.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiSystem.h"
#include "Engine/UI/VerticalLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Canvas;

class WidgetTest : public ::testing::Test {
protected:
    // The canvas reference is bound from `ui`, which therefore has to be declared before it. With
    // a constant pixel size, the numbers passed to Place are also pointer coordinates.
    WidgetTest() : canvas(ui.CreateCanvas("hud")) {
        canvas.SetScaleMode(Canvas::ScaleMode::ConstantPixelSize);
    }
    // Pins an element by its lower-left corner, so it covers `at` to `at + size` on the canvas. It
    // returns the same element, which lets a test create and place it in one expression.
    template <typename T>
    T& Place(T& element, glm::vec2 at, glm::vec2 size) {
        element.SetAnchors({0, 0}, {0, 0});
        element.SetPivot({0, 0});
        element.SetAnchoredPosition(at);
        element.SetSizeDelta(size);
        return element;
    }
    // Lays out first, so that the press is tested against current rectangles even when the element
    // was only just placed.
    void Tap(glm::vec2 at) {
        ui.Layout();
        ui.Events().PointerDown(0, at, 0.0f);
        ui.Events().PointerUp(0, at);
    }

    engine::UiSystem ui;
    Canvas& canvas;
};

TEST_F(WidgetTest, SliderNotifiesOnlyOnARealChange) {
    auto& slider = Place(canvas.AddChild<engine::Slider>("volume"), {0, 0}, {200, 20});
    std::vector<float> heard;
    slider.ValueChanged().Subscribe([&](float v) { heard.push_back(v); });

    slider.SetValue(0.5f);
    slider.SetValue(0.5f);                // same value: silent
    slider.SetValueWithoutNotify(0.25f);  // mirrors stored state: silent
    // The silent call above left the value at 0.25, so the clamped 1 is a real change and is
    // heard.
    slider.SetValue(7.0f);                // clamped to 1
    slider.SetValue(1.0f);                // clamped value unchanged: silent
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(slider.Value(), 1.0f);

    slider.SetRange(0.0f, 10.0f);  // 1 stays inside: silent
    slider.SetWholeNumbers(true);
    // Rounding happens before the comparison: 3.4 becomes 3 and is told, then 3.2 also becomes 3
    // and is silent.
    slider.SetValue(3.4f);
    slider.SetValue(3.2f);  // rounds to the same 3
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.0f, 3.0f}));
    slider.SetRange(0.0f, 2.0f);  // 3 no longer fits: clamped and told
    EXPECT_EQ(heard.back(), 2.0f);
    // A minimum above the maximum is refused with an exception; the ends are not swapped.
    EXPECT_THROW(slider.SetRange(5.0f, 1.0f), engine::ArgumentOutOfRangeException);
}

TEST_F(WidgetTest, SliderFollowsThePointerAndMovesItsFill) {
    auto& slider = Place(canvas.AddChild<engine::Slider>("volume"), {100, 100}, {200, 20});
    std::vector<float> heard;
    slider.ValueChanged().Subscribe([&](float v) { heard.push_back(v); });
    ui.Layout();
    // The slider covers x 100 to 300, so the value is (x - 100) / 200: 150 gives 0.25, 152 gives
    // 0.26, and 400 gives 1.5, which is clamped to 1.
    ui.Events().PointerDown(0, {150, 110}, 0.0f);  // a quarter along
    ui.Events().PointerMove(0, {152, 110});        // small moves drag at once
    ui.Events().PointerMove(0, {152, 130});        // only x matters: no change, no notification
    ui.Events().PointerMove(0, {400, 110});        // past the end: clamped
    ui.Events().PointerUp(0, {400, 110});
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.26f, 1.0f}));

    slider.SetDirection(engine::Slider::Direction::RightToLeft);
    // A quarter of 200 is 50 pixels, counted from the right edge at 300, so the fill covers 250 to
    // 300.
    slider.SetValue(0.25f);
    ui.Layout();
    const auto& fill = slider.Fill();
    EXPECT_NEAR(fill.LocalToScreen(fill.Rect().min).x, 250.0f, 1e-3f) << "fill grows from the right";
    EXPECT_NEAR(fill.LocalToScreen(fill.Rect().max).x, 300.0f, 1e-3f);
}

TEST_F(WidgetTest, ToggleFlipsOnClickAndNotifiesOnlyChanges) {
    auto& toggle = Place(canvas.AddChild<engine::Toggle>("sound"), {0, 0}, {40, 40});
    std::vector<bool> heard;
    toggle.ValueChanged().Subscribe([&](bool on) { heard.push_back(on); });
    Tap({20, 20});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(toggle.Checkmark().Enabled());
    toggle.SetIsOn(true);
    // Turns the toggle off unheard, yet the checkmark still has to follow. The next tap then turns
    // it on again, which is why two trues are heard with no false between them.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle.Checkmark().Enabled());
    Tap({20, 20});
    // A toggle that is not interactable ignores the tap, so it stays on and nothing is added to
    // the list.
    toggle.SetInteractable(false);
    Tap({20, 20});
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(WidgetTest, ScrollbarHandleFollowsTheFingerFromWhereItWasGrabbed) {
    auto& bar = Place(canvas.AddChild<engine::Scrollbar>("bar"), {0, 0}, {20, 200});
    bar.SetHandleSize(0.25f);  // 50 of the 200, 150 of travel
    std::vector<float> heard;
    bar.ValueChanged().Subscribe([&](float v) { heard.push_back(v); });
    ui.Layout();
    const auto& handle = bar.Handle();
    EXPECT_FLOAT_EQ(handle.LocalToScreen(handle.Rect().min).y, 0.0f);
    EXPECT_FLOAT_EQ(handle.LocalToScreen(handle.Rect().max).y, 50.0f);

    ui.Events().PointerDown(0, {10, 10}, 0.0f);  // on the handle, 10 above its bottom
    // The grab offset of 10 is kept through the drag: 85 - 10 puts the handle's bottom at 75, and
    // 75 / 150 is 0.5. At 500 the bottom would be at 490, so it is held at 150, which is value 1.
    ui.Events().PointerMove(0, {10, 85});        // handle bottom at 75: half-way
    ui.Events().PointerMove(0, {10, 500});       // past the top
    ui.Events().PointerUp(0, {10, 500});
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.0f}));

    // The handle now covers 150 to 200, so this press misses it. Centring its 50 pixels on 25 puts
    // its bottom at 0, which is value 0 and the third notification.
    ui.Events().PointerDown(0, {10, 25}, 0.0f);  // beside the handle: its centre jumps here
    ui.Events().PointerUp(0, {10, 25});
    EXPECT_FLOAT_EQ(bar.Value(), 0.0f) << "clamped at the bottom";
    // The silent call already stores 0.3, so the SetValue after it changes nothing and the count
    // stays at three. The handle's bottom then lies at 0.3 * 150 = 45.
    bar.SetValueWithoutNotify(0.3f);
    bar.SetValue(0.3f);
    EXPECT_EQ(heard.size(), 3u);
    ui.Layout();
    EXPECT_FLOAT_EQ(handle.LocalToScreen(handle.Rect().min).y, 45.0f);
}

// A vertical list of 1000 in a window of 400, without inertia, so that a drag's result depends on
// its distance alone and not on time.
class ScrollViewTest : public WidgetTest {
protected:
    ScrollViewTest() : view(Place(canvas.AddChild<engine::ScrollView>("list"), {0, 0}, {300, 400})) {
        view.SetHorizontal(false);
        view.SetInertia(false);
        view.Content().SetSizeDelta({0, 1000});  // 600 more than the window
        ui.Layout();
    }
    // Sends the way in two halves, so the view has to add up successive moves. The layout before
    // makes the press hit current rectangles, and the one after lets the caller measure the
    // result.
    void Drag(glm::vec2 from, glm::vec2 to) {
        ui.Layout();
        ui.Events().PointerDown(0, from, 0.0f);
        ui.Events().PointerMove(0, (from + to) * 0.5f);
        ui.Events().PointerMove(0, to);
        ui.Events().PointerUp(0, to);
        ui.Layout();
    }
    // Screen height of the content's upper edge: 400 at the start of the list, growing as the list
    // is scrolled towards its end, up to 1000 with the fixture's sizes.
    float ContentTop() const { return view.Content().LocalToScreen(view.Content().Rect().max).y; }

    engine::ScrollView& view;
};

TEST_F(ScrollViewTest, DragMovesTheContentAndClampsAtBothEnds) {
    std::vector<glm::vec2> heard;
    view.ValueChanged().Subscribe([&](glm::vec2 p) { heard.push_back(p); });
    EXPECT_FLOAT_EQ(ContentTop(), 400.0f);
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 1.0f) << "starts at the top";

    // The normalised position counts down from 1 at the top: 300 of the 600 travel gives 1 - 300 /
    // 600 = 0.5.
    Drag({150, 100}, {150, 400});  // pull the list up by 300
    EXPECT_FLOAT_EQ(ContentTop(), 700.0f);
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 0.5f);

    Drag({150, 100}, {150, 500});  // 400 more would pass the bottom end: stops at 600
    EXPECT_FLOAT_EQ(ContentTop(), 1000.0f);
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 0.0f);

    Drag({150, 390}, {150, -300});  // pulling down past the top stops at the top
    EXPECT_FLOAT_EQ(ContentTop(), 400.0f);
    Drag({150, 300}, {100, 300});  // horizontal scrolling is off
    EXPECT_FLOAT_EQ(view.Content().LocalToScreen(view.Content().Rect().min).x, 0.0f);
    ASSERT_FALSE(heard.empty());
    EXPECT_FLOAT_EQ(heard.back().y, 1.0f);
}

TEST_F(ScrollViewTest, ShortContentStaysPutAndNormalisedPositionRoundTrips) {
    // A quarter from the bottom is three quarters of the travel from the top: 0.75 * 600 = 450.
    view.SetNormalizedPosition({0, 0.25f});
    ui.Layout();
    EXPECT_FLOAT_EQ(ContentTop(), 400.0f + 450.0f);
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 0.25f);

    // With 100 of content in a window of 400 there is no travel left, so the drag must not move
    // it.
    view.Content().SetSizeDelta({0, 100});
    view.SetNormalizedPosition({0, 1});
    ui.Layout();
    Drag({150, 100}, {150, 300});
    EXPECT_FLOAT_EQ(ContentTop(), 400.0f) << "a list shorter than the window cannot move";
}

TEST_F(ScrollViewTest, FlickCoastsAndStopsAtTheEnd) {
    view.SetInertia(true);
    view.Content().SetSizeDelta({0, 600});  // 200 of travel
    ui.Layout();
    ui.Events().PointerDown(0, {150, 100}, 0.0f);
    // Time has to pass between the moves for a speed to be measured. Here 20 units a frame at 60
    // frames a second is 1200 units a second, and the check below asks only for a clear part of
    // it.
    for (int i = 1; i <= 5; ++i) {
        ui.Events().PointerMove(0, {150, 100.0f + 20.0f * static_cast<float>(i)});
        ui.Update(1.0f / 60.0f);
    }
    ui.Events().PointerUp(0, {150, 200});
    ASSERT_GT(view.Velocity().y, 100.0f);
    const float released = ContentTop();
    ui.Update(1.0f / 60.0f);
    EXPECT_GT(ContentTop(), released) << "keeps moving after release";
    // Ten seconds are enough to use up the remaining travel. The content rests at 400 + 200 = 600,
    // and the velocity has to be exactly zero there, not merely small.
    for (int i = 0; i < 600; ++i) ui.Update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(ContentTop(), 600.0f);
    EXPECT_EQ(view.Velocity(), glm::vec2(0.0f));
}

TEST_F(ScrollViewTest, WheelScrollsDown) {
    ui.Layout();
    ui.Events().Scroll({150, 200}, {0, -2});  // towards the user
    ui.Layout();
    EXPECT_FLOAT_EQ(ContentTop(), 400.0f + 2.0f * view.ScrollSensitivity());
}

TEST_F(ScrollViewTest, VerticalLayoutStacksRowsAndFitsItsHeight) {
    auto& rows = view.Content().AddChild<engine::VerticalLayout>("rows");
    // Stretched along the content's top edge with its pivot there, the layout takes its width from
    // the content and grows downwards as its height is fitted.
    rows.SetAnchors({0, 1}, {1, 1});
    rows.SetPivot({0, 1});
    rows.SetSizeDelta({0, 0});
    rows.SetSpacing(10);
    rows.SetPadding(5, 5, 20, 20);
    std::vector<engine::UiElement*> row;
    for (int i = 0; i < 12; ++i) {
        auto& r = rows.AddChild<engine::Image>("row");
        // The width of 999 is there to be overruled: the layout gives the row 300 - 5 - 5 = 290.
        r.SetSizeDelta({999, 50});
        row.push_back(&r);
    }
    row[3]->SetActive(false);  // a hidden row takes no room
    // Passing no time still runs the layout, which is what gives the rows their places.
    ui.Update(0.0f);
    // 11 rows of 50, 10 gaps of 10, padding 20 + 20.
    EXPECT_FLOAT_EQ(rows.Size().y, 11 * 50 + 10 * 10 + 40);
    const auto top = [](const engine::UiElement& e) { return e.LocalToScreen(e.Rect().max).y; };
    EXPECT_FLOAT_EQ(top(*row[0]), 400.0f - 20.0f);
    // One row and one gap make 50 + 10 = 60. A hidden row that kept its room would make this 120.
    EXPECT_FLOAT_EQ(top(*row[2]) - top(*row[4]), 60.0f) << "the hidden row is skipped";
    EXPECT_FLOAT_EQ(row[0]->LocalToScreen(row[0]->Rect().min).x, 5.0f);
    EXPECT_FLOAT_EQ(row[0]->Size().x, 290.0f);
}

}  // namespace
