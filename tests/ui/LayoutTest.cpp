/*
 * Checks where layout puts elements on the screen and how the element tree behaves when it is
 * changed. The placement tests build a Canvas without a UiSystem, set anchors, pivot, size, scale
 * or rotation, call LayoutFor with a screen size and then read positions back through
 * LocalToScreen; after a change they lay out again before reading. The other tests cover refused
 * scaler settings, sibling order, reparenting and weak references.
 */
#include "Engine/Core/Errors.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UiSystem.h"

#include <gtest/gtest.h>

namespace {

using engine::Canvas;
using engine::Image;
using engine::UiElement;

// Allows a thousandth of a pixel on each axis, since scaling and rotation leave float rounding
// behind.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// Screen corners of an element's rectangle (lower-left, upper-right).
std::pair<glm::vec2, glm::vec2> ScreenBox(const UiElement& e) {
    // The names of the corners hold for upright elements only: after a turn of 90 degrees the
    // rectangle's min is no longer its lower-left point on the screen.
    return {e.LocalToScreen(e.Rect().min), e.LocalToScreen(e.Rect().max)};
}

TEST(UiLayout, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        glm::vec2 lowerLeft, upperRight;  // in a 400 x 200 parent at the screen origin
    };
    // Size is the anchors' span of the parent plus sizeDelta, and the pivot sits at its own
    // fraction of the anchor box, moved by the position. In the last case the anchors span 0.25 to
    // 0.75 of 400, which is 200, and the delta makes it 210. Pivot x 0 lies at 100, the position
    // moves it to 105, and the right edge is 105 + 210 = 315.
    const std::vector<Case> cases = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 75}, {250, 125}},
        {"centred, moved",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, -5},
         {100, 50},
         {160, 70},
         {260, 120}},
        {"lower-left pivot at the top-right corner",
         {1, 1},
         {1, 1},
         {0, 0},
         {0, 0},
         {20, 10},
         {400, 200},
         {420, 210}},
        {"top-right pivot at the top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {20, 10},
         {375, 185},
         {395, 195}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {10, 5}, {390, 195}},
        {"stretched across the bottom half",
         {0, 0},
         {1, 0.5f},
         {0.5f, 0},
         {0, 0},
         {0, 0},
         {0, 0},
         {400, 100}},
        {"stretched, pivot off centre and moved",
         {0.25f, 0},
         {0.75f, 1},
         {0, 1},
         {5, 0},
         {10, 0},
         {105, 0},
         {315, 200}},
    };
    for (const Case& c : cases) {
        Canvas canvas;
        canvas.SetScaleMode(Canvas::ScaleMode::ConstantPixelSize);
        auto& parent = canvas.AddChild<UiElement>("parent");
        parent.SetAnchors({0, 0}, {0, 0});
        parent.SetPivot({0, 0});
        parent.SetSizeDelta({400, 200});
        auto& child = parent.AddChild<UiElement>("child");
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetAnchoredPosition(c.position);
        child.SetSizeDelta(c.sizeDelta);
        // The parent is pinned to the corner with a fixed size, so the screen size plays no part
        // in the expected numbers.
        canvas.LayoutFor({1000, 1000});
        const auto [lowerLeft, upperRight] = ScreenBox(child);
        ExpectNear(lowerLeft, c.lowerLeft, c.name);
        ExpectNear(upperRight, c.upperRight, c.name);
    }
}

TEST(UiLayout, ScaleAndRotationTurnAboutThePivot) {
    Canvas canvas;
    canvas.SetScaleMode(Canvas::ScaleMode::ConstantPixelSize);
    auto& e = canvas.AddChild<UiElement>("e");
    e.SetAnchors({0, 0}, {0, 0});
    e.SetPivot({0, 0});
    e.SetAnchoredPosition({100, 100});
    e.SetSizeDelta({40, 20});
    e.SetScale({2, 3});
    canvas.LayoutFor({800, 600});
    // The corner {40, 20} scales to {80, 60} and is added to the pivot at {100, 100}.
    ExpectNear(e.LocalToScreen(e.Rect().max), {180, 160}, "scaled from the lower-left pivot");

    e.SetScale({1, 1});
    e.SetRotation(90.0f);  // counter-clockwise: local +x points up
    canvas.LayoutFor({800, 600});
    ExpectNear(e.LocalToScreen({40, 0}), {100, 140}, "rotated x axis");
    ExpectNear(e.LocalToScreen({0, 20}), {80, 100}, "rotated y axis");
    // The turned rectangle covers x 80 to 100 and y 100 to 140, so the first point is inside it
    // and the second lies to its right.
    EXPECT_TRUE(e.HitsScreenPoint({90, 130}));
    EXPECT_FALSE(e.HitsScreenPoint({110, 130})) << "where the rectangle was before it turned";
    // From the pivot the point is 10 left and 30 up. Turned back by 90 degrees that is 30 along
    // local x and 10 along local y.
    ExpectNear(e.ScreenToLocal({90, 130}), {30, 10}, "back to local");

    // A zero scale has no inverse, so there is no way back from screen to local space and the hit
    // test must still give an answer. The point tested is the pivot, the one spot the element
    // shrinks to.
    e.SetScale({0, 0});
    canvas.LayoutFor({800, 600});
    EXPECT_FALSE(e.HitsScreenPoint({100, 100})) << "a collapsed element covers nothing";
}

TEST(UiLayout, CanvasScalesTheReferenceResolutionToTheScreen) {
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
    };
    // The scale is (width / 1280)^(1 - match) * (height / 720)^match, so 0 follows the width alone
    // and 1 the height alone. For 640 x 720 at 0.5 that is the square root of 0.5 times 1, about
    // 0.7071.
    const std::vector<Case> cases = {
        {{1280, 720}, 0.5f, 1.0f},
        {{2560, 1440}, 0.0f, 2.0f},
        {{2560, 1440}, 1.0f, 2.0f},
        {{2560, 720}, 0.0f, 2.0f},
        {{2560, 720}, 1.0f, 1.0f},
        {{2560, 360}, 0.5f, 1.0f},  // double width, half height: they cancel in log space
        {{640, 720}, 0.5f, 0.70710678f},
    };
    for (const Case& c : cases) {
        Canvas canvas;
        canvas.SetReferenceResolution({1280, 720});
        canvas.SetMatchWidthOrHeight(c.match);
        auto& corner = canvas.AddChild<UiElement>("corner");
        corner.SetAnchors({1, 1}, {1, 1});
        corner.SetPivot({1, 1});
        corner.SetSizeDelta({100, 50});
        canvas.LayoutFor(c.screen);
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " m" << c.match;
        // Pinned to the top-right corner, sized in reference units.
        const auto [lowerLeft, upperRight] = ScreenBox(corner);
        ExpectNear(upperRight, c.screen, "corner");
        ExpectNear(upperRight - lowerLeft, glm::vec2(100, 50) * c.scale, "size");
    }
}

TEST(UiLayout, CanvasRejectsBadScalerSettings) {
    Canvas canvas;
    // The match is a weight from 0 to 1, and the reference size is divided by, so a zero side
    // cannot be accepted.
    EXPECT_THROW(canvas.SetMatchWidthOrHeight(1.5f), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(canvas.SetReferenceResolution({0, 720}), engine::ArgumentOutOfRangeException);
}

TEST(UiTree, SiblingOrderReparentingAndWeakReferences) {
    Canvas canvas;
    auto& a = canvas.AddChild<UiElement>("a");
    auto& b = canvas.AddChild<UiElement>("b");
    auto& c = canvas.AddChild<UiElement>("c");
    // The order is now b, c, a. Moving `a` back to index 0 below pushes the other two up again,
    // which puts c at 2.
    a.SetAsLastSibling();
    EXPECT_EQ(&canvas.Child(0), &b);
    EXPECT_EQ(&canvas.Child(2), &a);
    a.SetSiblingIndex(0);
    EXPECT_EQ(a.SiblingIndex(), 0);
    EXPECT_EQ(c.SiblingIndex(), 2);

    auto& leaf = c.AddChild<Image>("leaf");
    // Moves the same object from one child list to the other, so the reference `leaf` stays valid
    // and c is left empty.
    leaf.SetParent(a);
    EXPECT_EQ(leaf.Parent(), &a);
    EXPECT_EQ(c.ChildCount(), 0u);
    EXPECT_EQ(leaf.GetCanvas(), &canvas);
    // `leaf` is a child of `a` by now, so this would close a loop in the tree.
    EXPECT_THROW(a.SetParent(leaf), engine::ArgumentException);

    auto ref = leaf.MakeRef();
    c.SetActive(false);
    EXPECT_FALSE(c.ActiveInHierarchy());
    // Destroys `leaf` along with `a`, so both references dangle from here on and only the weak one
    // may still be asked. The inactive c still counts as a child, which leaves two.
    canvas.DestroyChild(a);
    EXPECT_EQ(ref.Get(), nullptr) << "children die with their parent";
    EXPECT_EQ(canvas.ChildCount(), 2u);
}

}  // namespace
