#include "Engine/Rendering/CameraView.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float kWidth = 1280.0f;
constexpr float kHeight = 720.0f;

TEST(CameraView, LeftHandedYUpScreenConventions) {
    CameraView view;
    view.position = {0, 0, 0};

    const glm::vec3 ahead = view.WorldToScreen({0, 0, 10}, kWidth, kHeight);
    EXPECT_NEAR(ahead.x, kWidth / 2, 0.01f);
    EXPECT_NEAR(ahead.y, kHeight / 2, 0.01f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);

    EXPECT_GT(view.WorldToScreen({1, 0, 10}, kWidth, kHeight).x, kWidth / 2) << "+X is screen right";
    EXPECT_LT(view.WorldToScreen({0, 1, 10}, kWidth, kHeight).y, kHeight / 2)
        << "+Y is screen up (pixel y down)";
    EXPECT_LT(view.WorldToScreen({0, 0, -10}, kWidth, kHeight).z, 0.0f) << "behind the eye";
}

TEST(CameraView, RotationTurnsTheViewAxis) {
    CameraView view;
    view.position = {5, 2, 0};
    // Yaw 90 degrees about +Y turns +Z forward into +X in a left-handed, Y-up world.
    view.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    const glm::vec3 forward = view.Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);

    const glm::vec3 ahead = view.WorldToScreen({15, 2, 0}, kWidth, kHeight);
    EXPECT_NEAR(ahead.x, kWidth / 2, 0.01f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    // After the turn, world -Z is on the camera's right.
    EXPECT_GT(view.WorldToScreen({15, 2, -1}, kWidth, kHeight).x, kWidth / 2);
}

TEST(CameraView, VerticalFieldOfViewReachesTheScreenEdge) {
    CameraView view;
    view.fieldOfViewDegrees = 90.0f;
    // Half of 90 degrees: a point as high as it is far sits on the top edge.
    EXPECT_NEAR(view.WorldToScreen({0, 10, 10}, kWidth, kHeight).y, 0.0f, 0.05f);
    EXPECT_NEAR(view.WorldToScreen({0, -10, 10}, kWidth, kHeight).y, kHeight, 0.05f);
}

TEST(CameraView, CullDistanceFallsBackToTheFarPlane) {
    CameraView view;
    view.farPlane = 300.0f;
    view.layerCullDistances[5] = 40.0f;
    view.layerCullDistances[6] = 900.0f;
    EXPECT_FLOAT_EQ(view.CullDistance(5), 40.0f);
    EXPECT_FLOAT_EQ(view.CullDistance(0), 300.0f) << "0 means no layer limit";
    EXPECT_FLOAT_EQ(view.CullDistance(6), 300.0f) << "never beyond the far plane";
    EXPECT_FLOAT_EQ(view.CullDistance(-1), 300.0f);
    EXPECT_FLOAT_EQ(view.CullDistance(32), 300.0f);
}

}  // namespace
}  // namespace engine
