/*
 * Drives the UI event system with scripted pointers over small canvases and compares the exact
 * sequence of handler calls, the raycast results or the button clicks. The fixture owns one
 * UiSystem, a canvas measured in screen pixels and a string log that the recorders attached to
 * boxes append to, so the order of calls across elements can be checked as one list. Pointer tests
 * either call PointerDown, PointerMove and PointerUp directly or push raw events through Input and
 * UiSystem::Update. Hit tests work on laid-out rectangles, so a new element needs a layout before
 * a pointer or a raycast can find it.
 */
#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UiSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Canvas;
using engine::Image;
using engine::PointerEventData;
using engine::UiElement;

// Logs every pointer event it gets as "name:event:pointer".
class Recorder : public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    // The log is held by reference: several recorders share one vector, and their entries
    // interleave in the order the calls happened.
    Recorder(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
    void OnPointerEnter(const PointerEventData& d) override { Log("enter", d); }
    void OnPointerExit(const PointerEventData& d) override { Log("exit", d); }
    void OnPointerDown(const PointerEventData& d) override { Log("down", d); }
    void OnPointerUp(const PointerEventData& d) override { Log("up", d); }
    void OnPointerClick(const PointerEventData& d) override { Log("click", d); }
    void OnBeginDrag(const PointerEventData& d) override { Log("begindrag", d); }
    void OnDrag(const PointerEventData& d) override { Log("drag", d); }
    void OnEndDrag(const PointerEventData& d) override { Log("enddrag", d); }

private:
    void Log(const char* what, const PointerEventData& d) {
        _log.push_back(_name + ":" + what + ":" + std::to_string(d.pointerId));
    }
    std::string _name;
    std::vector<std::string>& _log;
};

using Log = std::vector<std::string>;

class EventSystemTest : public ::testing::Test {
protected:
    EventSystemTest() : canvas(ui.CreateCanvas("hud")) {
        ui.SetScreenSize({1280, 720});
        // One canvas unit is one screen pixel here, so boxes and pointers can be written in the
        // same coordinates.
        canvas.SetScaleMode(Canvas::ScaleMode::ConstantPixelSize);
    }

    // A 100 x 100 image with its lower-left corner at `at`.
    Image& Box(UiElement& parent, const std::string& name, glm::vec2 at) {
        auto& image = parent.AddChild<Image>(name);
        // Anchors and pivot all sit at the lower-left corner, so the anchored position is the
        // box's own corner and the size delta is its full size: `at` {200, 0} covers x from 200 to
        // 300.
        image.SetAnchors({0, 0}, {0, 0});
        image.SetPivot({0, 0});
        image.SetAnchoredPosition(at);
        image.SetSizeDelta({100, 100});
        return image;
    }

    // Lays out first, so boxes added since the last layout can be hit, then presses and releases
    // at one point. With no move in between there is no distance from which a drag could start.
    void Tap(glm::vec2 at, int pointer = 0) {
        ui.Layout();
        ui.Events().PointerDown(pointer, at, ui.Time());
        ui.Events().PointerUp(pointer, at);
    }

    // Has to stay above `canvas`: members are built in declaration order, and that reference is
    // bound to the result of ui.CreateCanvas.
    engine::UiSystem ui;
    Canvas& canvas;
    Log log;
};

// The release ends the hover as well as the press, so an exit comes last although the pointer
// never moved off the box. Id 3 in each entry shows that the pointer's own id is carried from the
// down through to the exit.
TEST_F(EventSystemTest, TapSendsEnterDownUpClickExitInThatOrder) {
    auto& box = Box(canvas, "box", {0, 0});
    Recorder recorder("box", log);
    box.AddHandler(recorder);
    Tap({50, 50}, 3);
    EXPECT_EQ(log, (Log{"box:enter:3", "box:down:3", "box:up:3", "box:click:3", "box:exit:3"}));
}

// Hover follows the pointer while it is held: `a` gets its exit and `b` its enter before the
// release. The up still goes to `a`, which took the press. Neither box is clicked, because the
// pointer is no longer over `a` and `b` never had the down.
TEST_F(EventSystemTest, ReleaseAwayFromThePressTargetGivesUpWithoutClick) {
    auto& a = Box(canvas, "a", {0, 0});
    auto& b = Box(canvas, "b", {200, 0});
    Recorder ra("a", log), rb("b", log);
    a.AddHandler(ra);
    b.AddHandler(rb);
    ui.Layout();
    ui.Events().SetDragThreshold(1000.0f);  // keep drags out of this one
    ui.Events().PointerDown(0, {50, 50}, 0.0f);
    // 200 px of travel is well under the threshold of 1000, so the log holds no begindrag or drag.
    ui.Events().PointerMove(0, {250, 50});
    ui.Events().PointerUp(0, {250, 50});
    EXPECT_EQ(log, (Log{"a:enter:0", "a:down:0", "a:exit:0", "b:enter:0", "a:up:0", "b:exit:0"}));
}

// The 5 px move logs nothing. The 15 px move logs both begindrag and the first drag in one call,
// and the move to x 30 adds the second drag. The box is press target and drag target at once, so
// the drag does not cost it the click: up and click come first, then enddrag, then exit.
TEST_F(EventSystemTest, DragStartsPastTheThresholdAndEndsBeforeExit) {
    auto& box = Box(canvas, "box", {0, 0});
    Recorder recorder("box", log);
    box.AddHandler(recorder);
    ui.Layout();
    ui.Events().PointerDown(0, {10, 10}, 0.0f);
    ui.Events().PointerMove(0, {15, 10});  // 5 px: still a press
    ui.Events().PointerMove(0, {25, 10});  // 15 px from the press: a drag
    ui.Events().PointerMove(0, {30, 10});
    ui.Events().PointerUp(0, {30, 10});
    EXPECT_EQ(log, (Log{"box:enter:0", "box:down:0", "box:begindrag:0", "box:drag:0", "box:drag:0",
                        "box:up:0", "box:click:0", "box:enddrag:0", "box:exit:0"}));
}

TEST_F(EventSystemTest, DragTakenByAnAncestorCancelsTheChildsPress) {
    // A list that drags, with a button row inside: dragging the list never clicks the row.
    auto& list = Box(canvas, "list", {0, 0});
    list.SetSizeDelta({400, 400});
    auto& row = Box(list, "row", {0, 0});
    Recorder listRecorder("list", log);
    list.AddHandler(listRecorder);
    // Has no drag handlers, which is what lets a drag that starts on the row pass up to the list.
    // It has no enter or exit handler either, so those entries come from the list alone.
    struct RowHandler : engine::IPointerDownHandler, engine::IPointerUpHandler, engine::IPointerClickHandler {
        Log& log;
        explicit RowHandler(Log& l) : log(l) {}
        void OnPointerDown(const PointerEventData&) override { log.push_back("row:down"); }
        void OnPointerUp(const PointerEventData&) override { log.push_back("row:up"); }
        void OnPointerClick(const PointerEventData&) override { log.push_back("row:click"); }
    } rowHandler(log);
    row.AddHandler(rowHandler);
    ui.Layout();
    ui.Events().PointerDown(0, {50, 50}, 0.0f);
    // 30 px is past the default threshold. The drag target (the list) differs from the press
    // target (the row), so the row gets its up at once, between begindrag and the first drag. The
    // release that follows then sends the row neither a second up nor a click.
    ui.Events().PointerMove(0, {50, 80});
    ui.Events().PointerUp(0, {50, 80});
    EXPECT_EQ(log, (Log{"list:enter:0", "row:down", "list:begindrag:0", "row:up", "list:drag:0",
                        "list:enddrag:0", "list:exit:0"}));
}

TEST_F(EventSystemTest, EachPointerKeepsItsOwnPressTarget) {
    auto& left = Box(canvas, "left", {0, 0});
    auto& right = Box(canvas, "right", {200, 0});
    Recorder rl("left", log), rr("right", log);
    left.AddHandler(rl);
    right.AddHandler(rr);
    ui.Layout();
    ui.Events().PointerDown(0, {50, 50}, 0.0f);
    ui.Events().PointerDown(1, {250, 50}, 0.0f);
    // The refused call logs nothing, not even an enter on `right`, and it must not replace the
    // press target: the release at {50, 50} still clicks `left`.
    ui.Events().PointerDown(0, {250, 50}, 0.0f);  // a pressed pointer cannot press again
    // The second pointer is released while the first is still down, so its up, click and exit must
    // leave the press on `left` alone.
    ui.Events().PointerUp(1, {250, 50});
    ui.Events().PointerUp(0, {50, 50});
    EXPECT_EQ(log, (Log{"left:enter:0", "left:down:0", "right:enter:1", "right:down:1", "right:up:1",
                        "right:click:1", "right:exit:1", "left:up:0", "left:click:0", "left:exit:0"}));
}

TEST_F(EventSystemTest, TopmostRaycastTargetWinsAndNonTargetsAreSeeThrough) {
    auto& back = Box(canvas, "back", {0, 0});
    auto& front = Box(canvas, "front", {50, 50});
    auto& child = Box(back, "child", {0, 0});
    child.SetSizeDelta({60, 60});  // partly under `front`, a later sibling of `back`
    ui.Layout();
    // This point lies in all three boxes. Sibling order is settled before depth: `front` comes
    // after `back` and so beats everything under `back`, its child included.
    EXPECT_EQ(ui.Events().Raycast({55, 55}), &front);
    EXPECT_EQ(ui.Events().Raycast({25, 25}), &child) << "a child is above its parent";
    // Right of the child, which ends at 60, and below `front`, which starts at y 50, so only
    // `back` is left.
    EXPECT_EQ(ui.Events().Raycast({75, 25}), &back);

    // No layout follows the next three changes, yet each shows in the very next raycast: the
    // target, enabled and active flags are not frozen by the last layout.
    front.SetRaycastTarget(false);
    EXPECT_EQ(ui.Events().Raycast({55, 55}), &child);
    child.SetEnabled(false);
    EXPECT_EQ(ui.Events().Raycast({55, 55}), &back);
    back.SetActive(false);
    EXPECT_EQ(ui.Events().Raycast({25, 25}), nullptr) << "inactive subtrees are not hit";

    Canvas& popup = ui.CreateCanvas("popup", 10);
    popup.SetScaleMode(Canvas::ScaleMode::ConstantPixelSize);
    Canvas& under = ui.CreateCanvas("under", -1);
    under.SetScaleMode(Canvas::ScaleMode::ConstantPixelSize);
    auto& modal = Box(popup, "modal", {0, 0});
    Box(under, "ground", {0, 0});
    // Gives {55, 55} a candidate on each of the three canvases: `modal`, `front` and "ground". The
    // order number decides and not the order of creation, since "under" is created last and still
    // loses with its -1.
    front.SetRaycastTarget(true);
    ui.Layout();
    EXPECT_EQ(ui.Events().Raycast({55, 55}), &modal) << "the higher canvas is hit first";
}

TEST_F(EventSystemTest, ClippedChildrenAreNotHitOutsideTheirClip) {
    auto& window = Box(canvas, "window", {0, 0});
    window.SetClipsChildren(true);
    auto& inner = Box(window, "inner", {50, 0});  // half of it sticks out to the right
    ui.Layout();
    EXPECT_EQ(ui.Events().Raycast({75, 50}), &inner);
    // Inside `inner`, which spans x 50 to 150, but past the window's edge at 100. Without the clip
    // this raycast would return `inner`.
    EXPECT_EQ(ui.Events().Raycast({125, 50}), nullptr);
}

// Handlers are looked up separately for each kind of event, from the hit element upwards. The
// panel's recorder could take a click too, but the icon's click handler is nearer and ends the
// search before the panel is reached.
TEST_F(EventSystemTest, EventsGoToTheDeepestHandlerOfTheirKind) {
    auto& panel = Box(canvas, "panel", {0, 0});
    auto& icon = Box(panel, "icon", {0, 0});
    Recorder recorder("panel", log);
    panel.AddHandler(recorder);
    struct ClickOnly : engine::IPointerClickHandler {
        Log& log;
        explicit ClickOnly(Log& l) : log(l) {}
        void OnPointerClick(const PointerEventData&) override { log.push_back("icon:click"); }
    } clickOnly(log);
    icon.AddHandler(clickOnly);
    Tap({10, 10});
    // The panel takes down and up; the icon has the only click handler below the
    // panel, but the press target is the panel, so the click goes nowhere.
    EXPECT_EQ(log, (Log{"panel:enter:0", "panel:down:0", "panel:up:0", "panel:exit:0"}));
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhenInteractableAndCountsRepeatedPresses) {
    // No size is set, so the presses at {10, 10} count on the default size of a new element
    // reaching that far from its corner.
    auto& button = canvas.AddChild<engine::Button>("ok");
    button.SetAnchors({0, 0}, {0, 0});
    button.SetPivot({0, 0});
    int clicks = 0;
    button.Clicked().Subscribe([&] { ++clicks; });
    struct Count : engine::IPointerDownHandler {
        std::vector<int> counts;
        void OnPointerDown(const PointerEventData& d) override { counts.push_back(d.clickCount); }
    } count;
    button.AddHandler(count);
    ui.Layout();
    // The presses come at 1.0, 1.2 and 2.0 seconds. The second follows the first by 0.2 and counts
    // as 2; the third follows by 0.8, which is too late, and starts again at 1. The count has no
    // effect on the button, which clicks once for each of them.
    ui.Events().PointerDown(0, {10, 10}, 1.0f);
    EXPECT_TRUE(button.IsPressed());
    ui.Events().PointerUp(0, {10, 10});
    EXPECT_FALSE(button.IsPressed());
    ui.Events().PointerDown(0, {10, 10}, 1.2f);
    ui.Events().PointerUp(0, {10, 10});
    ui.Events().PointerDown(0, {10, 10}, 2.0f);
    ui.Events().PointerUp(0, {10, 10});
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(count.counts, (std::vector<int>{1, 2, 1}));

    // The subscription stays in place, so an unchanged count of 3 means that the button itself
    // held the click back.
    button.SetInteractable(false);
    Tap({10, 10});
    EXPECT_EQ(clicks, 3);
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedWithTheElementAndTheRestGoOn) {
    auto& box = Box(canvas, "fire button", {0, 0});
    struct Throws : engine::IPointerDownHandler {
        void OnPointerDown(const PointerEventData&) override { throw std::runtime_error("out of ammo"); }
    } throws;
    Recorder recorder("box", log);
    // Two down handlers on one element: the exception from this one must keep the down neither
    // from the recorder nor the up, click and exit that come after it.
    box.AddHandler(throws);
    box.AddHandler(recorder);
    std::vector<std::string> errors;
    engine::log::SetListener(
        [&](engine::log::Level level, std::string_view context, std::string_view message) {
            // Other levels are dropped, so unrelated messages cannot disturb the count of exactly
            // one error.
            if (level == engine::log::Level::Error)
                errors.push_back(std::string(context) + ": " + std::string(message));
        });
    Tap({10, 10});
    // The listener is set through a free function and refers to the local `errors`, so it is taken
    // off before that vector goes out of scope, and before the ASSERT below can leave the test
    // early.
    engine::log::SetListener({});
    EXPECT_EQ(log, (Log{"box:enter:0", "box:down:0", "box:up:0", "box:click:0", "box:exit:0"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("fire button"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("out of ammo"), std::string::npos) << errors[0];
}

TEST_F(EventSystemTest, DestroyingThePressTargetMidPressIsSafe) {
    auto& box = Box(canvas, "box", {0, 0});
    Recorder recorder("box", log);
    box.AddHandler(recorder);
    ui.Layout();
    ui.Events().PointerDown(0, {10, 10}, 0.0f);
    // From here on `box` is a dangling reference and must not be used. The event system has to
    // forget the element both as press target and as hovered element: the move and the release log
    // nothing, not even an up or an exit.
    canvas.DestroyChild(box);
    ui.Events().PointerMove(0, {40, 10});
    ui.Events().PointerUp(0, {40, 10});
    EXPECT_EQ(log, (Log{"box:enter:0", "box:down:0"}));
}

TEST_F(EventSystemTest, InputPointersReachTheEventSystemLikeAPlayersFingers) {
    auto& button = canvas.AddChild<engine::Button>("fire");
    button.SetAnchors({0, 0}, {0, 0});
    button.SetPivot({0, 0});
    int clicks = 0;
    button.Clicked().Subscribe([&] { ++clicks; });
    engine::Input input;
    // BeginFrame hands what was pushed since the last frame to this one, so a test pushes its
    // events first and calls frame() after.
    const auto frame = [&] {
        input.BeginFrame();
        ui.Update(1.0f / 60.0f, input);
    };
    // An empty frame to begin with: this test never calls Layout itself, so the button gets its
    // rectangle from Update.
    frame();
    // A tap within one frame, then one across two frames, then the mouse.
    input.Push({engine::InputEventType::TouchDown, 0, 0, {20, 20}, 0});
    input.Push({engine::InputEventType::TouchUp, 0, 0, {20, 20}, 0});
    frame();
    EXPECT_EQ(clicks, 1);
    input.Push({engine::InputEventType::TouchDown, 0, 1, {20, 20}, 0});
    frame();
    EXPECT_TRUE(button.IsPressed());
    input.Push({engine::InputEventType::TouchUp, 0, 1, {20, 20}, 0});
    frame();
    EXPECT_EQ(clicks, 2);
    input.Push({engine::InputEventType::MouseMove, 0, 0, {30, 30}, 0});
    input.Push({engine::InputEventType::MouseDown, 0, 0, {30, 30}, 0});
    input.Push({engine::InputEventType::MouseUp, 0, 0, {30, 30}, 0});
    frame();
    EXPECT_EQ(clicks, 3);
    input.Push({engine::InputEventType::TouchDown, 0, 0, {20, 20}, 0});
    input.Push({engine::InputEventType::TouchCancel, 0, 0, {20, 20}, 0});
    frame();
    EXPECT_EQ(clicks, 3) << "a cancelled touch does not click";
}

TEST_F(EventSystemTest, APointerListenerRunsBeforeRoutingSoWhatItShowsIsPressed) {
    auto& button = canvas.AddChild<engine::Button>("hidden");
    button.SetAnchors({0, 0}, {0, 0});
    button.SetPivot({0, 0});
    // Inactive when the touch arrives, so a raycast made before the listener ran would find
    // nothing to press.
    button.SetActive(false);
    int clicks = 0;
    button.Clicked().Subscribe([&] { ++clicks; });
    std::vector<engine::PointerEventType> heard;
    ui.PointerArriving().Subscribe([&](const engine::PointerEvent& event) {
        heard.push_back(event.type);
        if (event.type == engine::PointerEventType::Down && event.id == 0) {
            button.SetActive(true);
            // The same touch is routed as soon as this listener returns, so the button needs its
            // rectangle now; a layout later in the frame would come too late for the press.
            canvas.LayoutFor(ui.ScreenSize());
        }
    });
    engine::Input input;
    const auto frame = [&] {
        input.BeginFrame();
        ui.Update(1.0f / 60.0f, input);
    };
    input.Push({engine::InputEventType::TouchDown, 0, 0, {20, 20}, 0});
    frame();
    EXPECT_TRUE(button.IsPressed()) << "the touch that showed the button presses it";
    // 5 px is too short for a drag, so the release still clicks. Both events arrive in one frame,
    // and the listener hears them one by one in the order they were pushed.
    input.Push({engine::InputEventType::TouchMove, 0, 0, {25, 20}, 0});
    input.Push({engine::InputEventType::TouchUp, 0, 0, {25, 20}, 0});
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(heard, (std::vector{engine::PointerEventType::Down, engine::PointerEventType::Move,
                                  engine::PointerEventType::Up}));
}

}  // namespace
