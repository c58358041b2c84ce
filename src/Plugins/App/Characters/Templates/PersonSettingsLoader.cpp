/*
 * Turns a person's JSON into a PersonSettings. Parsing and loading differ only in where the text
 * comes from; both end in ReadPersonSettings, which hands the nested movement and jump objects to
 * their own readers. Floats and vectors are read with a default and a permitted range, so the
 * content reader does the checking.
 */
#include "Plugins/App/Characters/Templates/PersonSettingsLoader.h"

#include "Engine/Content/ContentDocument.h"
#include "Engine/Content/ContentReader.h"

namespace game {
namespace {

using engine::Limits;

CharacterMovement::Settings ReadMovement(engine::ContentReader& r) {
    // An untouched instance supplies the fallbacks, so a default changed in the struct takes
    // effect here too.
    const CharacterMovement::Settings d;
    CharacterMovement::Settings s;
    s.speed = r.Float("Speed", d.speed, Limits::Between(0, 50));
    s.accelerationNormalized =
        r.Float("AccelerationNormalized", d.accelerationNormalized, Limits::Between(0, 100));
    s.sideSpeedMultiplier = r.Float("SideSpeedMultiplier", d.sideSpeedMultiplier, Limits::Between(0, 5));
    s.backSpeedMultiplier = r.Float("BackSpeedMultiplier", d.backSpeedMultiplier, Limits::Between(0, 5));
    s.sprintSpeedCoefficient =
        r.Float("SprintSpeedCoefficient", d.sprintSpeedCoefficient, Limits::Between(0, 5));
    return s;
}

// The caller passes the defaults because a person's jump differs from a plain
// CharacterJump::Settings, for example in its probe starting 0.05 up. Fields not read here, such
// as groundMask, keep the value from d.
CharacterJump::Settings ReadJump(engine::ContentReader& r, CharacterJump::Settings d) {
    CharacterJump::Settings s = d;
    s.height = r.Float("Height", d.height, Limits::Between(0, 20));
    s.originOffset = r.Vec3("OriginOffset", d.originOffset, Limits::Between(-5, 5));
    s.maxDistanceToGround = r.Float("MaxDistanceToGround", d.maxDistanceToGround, Limits::Between(0, 5));
    s.cooldown = r.Float("Cooldown", d.cooldown, Limits::Between(0, 60));
    return s;
}

}  // namespace

PersonSettings ReadPersonSettings(engine::ContentReader& r) {
    const PersonSettings d;
    PersonSettings p;
    p.team = r.Enum("Team", d.team,
                    {{"Ally", Team::Ally},
                     {"Enemy", Team::Enemy},
                     {"None", Team::None},
                     {"Vehicle", Team::Vehicle},
                     {"Police", Team::Police}});
    p.maxHealth = r.Float("MaxHealth", d.maxHealth, Limits::Between(0, 100000));
    p.aimOffset = r.Vec3("AimOffset", d.aimOffset, Limits::Between(-5, 5));
    p.mass = r.Float("Mass", d.mass, Limits::Between(1, 1000));
    p.capsuleRadius = r.Float("CapsuleRadius", d.capsuleRadius, Limits::Between(0.01, 5));
    p.capsuleHeight = r.Float("CapsuleHeight", d.capsuleHeight, Limits::Between(0.02, 10));
    // The two round caps alone take up one diameter, so a radius of 0.3 needs a height of at least
    // 0.6. The ranges above test each number by itself and cannot catch a bad pair.
    if (p.capsuleHeight < 2.0f * p.capsuleRadius)
        r.Fail("CapsuleHeight", "must be at least twice CapsuleRadius");
    if (r.Has("Movement")) p.movement = r.Object("Movement", ReadMovement);
    p.sprintDuration = r.Float("SprintDuration", d.sprintDuration, Limits::Between(0, 3600));
    // The lambda is there to carry the person's own jump defaults into ReadJump.
    if (r.Has("Jump"))
        p.jump = r.Object("Jump", [&](engine::ContentReader& jr) { return ReadJump(jr, d.jump); });
    p.turnSpeedByAngle = r.Curve("TurnSpeedByAngle", d.turnSpeedByAngle);
    return p;
}

PersonSettings ParsePersonSettings(std::string_view json, std::string displayName) {
    return engine::ContentDocument::Parse(json, std::move(displayName)).Read(ReadPersonSettings);
}

PersonSettings LoadPersonSettings(const std::filesystem::path& file) {
    return engine::ContentDocument::Load(file, file.string()).Read(ReadPersonSettings);
}

}  // namespace game
