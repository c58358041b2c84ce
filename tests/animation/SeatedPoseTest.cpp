#include "AnimatedPersonFixture.h"

#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Vehicles/Templates/CarSettingsLoader.h"
#include "Plugins/App/Vehicles/Templates/CarTemplate.h"
#include "Plugins/App/Vehicles/Visuals/CarBodyVisuals.h"

#include "Engine/Util/Paths.h"

namespace animation_test {
namespace {

using SeatedPose = AnimatedPersonTest;

// The seat heights of the designer data against the seated clip: the head stays under the drawn
// roof and the feet above the street, in every seat of every kind of car.
TEST_F(SeatedPose, APersonSeatedInAnyCarKeepsItsHeadUnderTheRoof) {
    constexpr float kHeadTop = 0.22f;  // above the head bone, with hair and cap
    float x = 0.0f;
    for (const game::CarSettings& settings :
         game::LoadAllCarSettings(engine::Paths::ContentDir() / "vehicles")) {
        game::CarTemplate::Register(world, settings, bus, destroyedBus);
        game::Car& car = *world.Instantiate(settings.name).GetComponent<game::Car>();
        car.GetTransform().SetPosition({x, 0, 0});
        x += 10.0f;
        Run(1.0f);
        const float roof = car.GetGameObject()
                               .GetComponentInChildren<game::CarBodyVisuals>()
                               ->GetPart(game::CarBodyPart::Roof)
                               .intact->GetTransform()
                               .Position()
                               .y;
        for (game::CarSit* seat : car.Sits()) {
            SCOPED_TRACE(settings.name + " " + seat->Name());
            engine::GameObject& person = Spawn(seat->GetEntryPoint() * glm::vec3(1, 0, 1), true);
            auto& passenger = *person.GetComponentInChildren<game::CharacterInVehicle>();
            ASSERT_TRUE(passenger.Enter(*seat));
            Run(3.0f);  // the climb in, then the seated pose
            ASSERT_EQ(passenger.State(), game::PassengerState::Inside);
            EXPECT_LT(Bone(person, engine::HumanBone::Head).Position().y + kHeadTop, roof);
            EXPECT_GT(Bone(person, engine::HumanBone::LeftFoot).Position().y, 0.0f);
            EXPECT_GT(Bone(person, engine::HumanBone::RightFoot).Position().y, 0.0f);
        }
    }
}

}  // namespace
}  // namespace animation_test
