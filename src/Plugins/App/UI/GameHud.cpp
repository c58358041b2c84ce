#include "Plugins/App/UI/GameHud.h"

#include "Plugins/App/Controls/CameraControls.h"
#include "Plugins/App/Controls/HoldButton.h"
#include "Plugins/App/Controls/InputHandler.h"
#include "Plugins/App/Controls/Joystick.h"
#include "Plugins/App/Controls/OnJoystickHeld_UseEquippedWeapon.h"
#include "Plugins/App/Controls/ShootingJoystick.h"
#include "Plugins/App/Controls/SteerButtons.h"
#include "Plugins/App/Loader/SeatButtonGroups.h"
#include "Plugins/App/Loader/ShowOnTouch.h"
#include "Plugins/App/UI/UiLayout.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiSystem.h"

namespace game {

namespace {

constexpr glm::vec4 kPadColor{1.0f, 1.0f, 1.0f, 0.12f};
constexpr glm::vec4 kKnobColor{1.0f, 1.0f, 1.0f, 0.45f};
constexpr glm::vec4 kButtonColor{0.08f, 0.08f, 0.1f, 0.45f};
constexpr glm::vec4 kLabelColor{1.0f, 1.0f, 1.0f, 0.95f};
// Canvas units, so they grow and shrink with the screen like the buttons.
constexpr int kLabelSize = 19;
constexpr int kSmallLabelSize = 16;
constexpr int kArrowSize = 40;

// A layer over the whole canvas for one group of buttons.
engine::UiElement& GroupLayer(engine::Canvas& canvas, const char* name) {
    return UiLayout::Fill<engine::UiElement>(canvas, name);
}

// A caption over the middle of a button; touches go through it to the button.
void Label(engine::UiElement& button, const char* text, int fontSize) {
    UiLayout::Caption(button, GameHud::kLabelName, text, fontSize, kLabelColor);
}

struct Pad {
    engine::Image* area;
    engine::Image* hinge;
    engine::Image* stick;
};

// A touch area with its hinge in the middle and the knob placed `travel` away from it, which is
// how far the knob may go.
Pad MakePad(engine::Canvas& canvas, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
            float travel) {
    auto& area = UiLayout::Place<engine::Image>(canvas, name, anchor, position, size, kPadColor);
    auto& hinge = UiLayout::Place<engine::Image>(area, "Hinge", glm::vec2(0.5f), {0.0f, 0.0f},
                                                 glm::vec2(travel * 2.0f), kPadColor);
    hinge.SetRaycastTarget(false);
    auto& stick = UiLayout::Place<engine::Image>(hinge, "Stick", glm::vec2(0.5f), {travel, 0.0f},
                                                 glm::vec2(travel), kKnobColor);
    stick.SetRaycastTarget(false);
    return {&area, &hinge, &stick};
}

}  // namespace

GameHud GameHud::AddControls(engine::World& world, engine::GameObject& controls) {
    GameHud hud;
    engine::UiSystem* ui = engine::UiSystem::Of(world);
    if (!ui) return hud;
    engine::Canvas& canvas = UiLayout::SceneOwnedCanvas(*ui, controls, kCanvasName, 10);
    controls.AddComponent<ShowOnTouch>(canvas);

    // First, so that it lies under every other control and gets only the touches they leave.
    auto& dragArea = canvas.AddChild<engine::Image>(kCameraDragArea);
    dragArea.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    dragArea.SetColor(glm::vec4(0.0f));
    // Degrees per screen width and height; dragging up looks up, as the mouse does.
    controls.AddComponent<CameraControls>(&dragArea, glm::vec2(180.0f, -90.0f));

    // Units of a 1280 x 720 screen. The middle of the screen stays free for the mouse.
    const Pad move = MakePad(canvas, kMoveJoystick, {0.0f, 0.0f}, {190.0f, 150.0f}, {360.0f, 280.0f}, 70.0f);
    controls.AddComponent<Joystick>(move.area, move.hinge, move.stick, glm::vec2(1.5f));
    const Pad shoot =
        MakePad(canvas, kShootJoystick, {1.0f, 0.0f}, {-160.0f, 150.0f}, {260.0f, 260.0f}, 70.0f);
    ShootingJoystick::Settings aim;
    aim.speed = {60.0f, 60.0f};
    aim.ignoreLastSpeed = {90.0f, 60.0f};
    // On an object of its own: the firing follows the joystick on its object, never the walking pad.
    engine::GameObject& shooting = world.CreateGameObject("Shooting", &controls.GetTransform());
    shooting.AddComponent<ShootingJoystick>(shoot.area, shoot.hinge, shoot.stick, aim);
    shooting.AddComponent<OnJoystickHeld_UseEquippedWeapon>();

    engine::UiElement& onFoot = GroupLayer(canvas, "On Foot");
    auto& jump = UiLayout::Place<engine::Image>(onFoot, kJumpButton, {1.0f, 0.0f}, {-340.0f, 90.0f},
                                                {90.0f, 90.0f}, kButtonColor);
    Label(jump, "Jump", kLabelSize);
    hud._jump = &controls.AddComponent<HoldButton>(&jump);
    hud._reload = &UiLayout::Place<engine::Button>(onFoot, kReloadButton, {1.0f, 0.0f}, {-230.0f, 340.0f},
                                                   {80.0f, 80.0f}, kButtonColor);
    hud._switchWeapon = &UiLayout::Place<engine::Button>(onFoot, kSwitchWeaponButton, {1.0f, 0.0f},
                                                         {-100.0f, 340.0f}, {80.0f, 80.0f}, kButtonColor);
    Label(*hud._reload, "Reload", kLabelSize);
    Label(*hud._switchWeapon, "Switch\nweapon", kSmallLabelSize);
    hud._enterCar = &UiLayout::Place<engine::Button>(onFoot, kEnterCarButton, {1.0f, 0.0f}, {-360.0f, 340.0f},
                                                     {80.0f, 80.0f}, kButtonColor);
    Label(*hud._enterCar, "Get in", kLabelSize);

    // The brake where the thumb finds the jump on foot, the steering above the movement pad.
    engine::UiElement& inCar = GroupLayer(canvas, "In Car");
    auto& brake = UiLayout::Place<engine::Image>(inCar, kBrakeButton, {1.0f, 0.0f}, {-340.0f, 90.0f},
                                                 {90.0f, 90.0f}, kButtonColor);
    Label(brake, "Brake", kLabelSize);
    hud._brake = &controls.AddComponent<HoldButton>(&brake);
    hud._exitCar = &UiLayout::Place<engine::Button>(inCar, kExitCarButton, {1.0f, 0.0f}, {-360.0f, 340.0f},
                                                    {80.0f, 80.0f}, kButtonColor);
    Label(*hud._exitCar, "Get out", kLabelSize);
    auto& steerLeft = UiLayout::Place<engine::Image>(inCar, kSteerLeftButton, {0.0f, 0.0f}, {90.0f, 380.0f},
                                                     {110.0f, 90.0f}, kButtonColor);
    auto& steerRight = UiLayout::Place<engine::Image>(inCar, kSteerRightButton, {0.0f, 0.0f},
                                                      {240.0f, 380.0f}, {110.0f, 90.0f}, kButtonColor);
    Label(steerLeft, "\u25C0", kArrowSize);
    Label(steerRight, "\u25B6", kArrowSize);
    auto& left = controls.AddComponent<HoldButton>(&steerLeft);
    auto& right = controls.AddComponent<HoldButton>(&steerRight);
    controls.AddComponent<SteerButtons>(left, right);
    controls.AddComponent<SeatButtonGroups>(ButtonGroup{&onFoot, {hud._jump}},
                                            ButtonGroup{&inCar, {hud._brake, &left, &right}});
    return hud;
}

void GameHud::Bind(InputHandler& handler) const {
    if (_jump) _jump->OnHold().Subscribe([&handler] { handler.TryJump(); }, &handler);
    if (_reload) _reload->Clicked().Subscribe([&handler] { handler.TryReload(); }, &handler);
    if (_switchWeapon)
        _switchWeapon->Clicked().Subscribe([&handler] { handler.ShiftEquippedWeapon(1); }, &handler);
    if (_enterCar) _enterCar->Clicked().Subscribe([&handler] { handler.TryEnterCar(); }, &handler);
    if (_exitCar) _exitCar->Clicked().Subscribe([&handler] { handler.TryExitCar(); }, &handler);
    if (_brake) _brake->OnHold().Subscribe([&handler] { handler.BrakeOrReverse(); }, &handler);
}

}  // namespace game
