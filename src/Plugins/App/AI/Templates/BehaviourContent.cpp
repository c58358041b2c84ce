/*
 * Loads the AI content: one automaton per JSON file in the behaviours folder, then the people file
 * with its distributions, danger memory and traffic. BehaviourReader turns names into pointers
 * while it reads, and its Check rejects an automaton whose states or fired triggers do not fit
 * together. The people file comes last because its entries look up behaviours already loaded.
 * Triggers, types and conditions are owned by BehaviourContent through unique_ptr, so the raw
 * pointers handed out stay valid while its containers grow, but not beyond its lifetime. After
 * construction the lookup methods only read.
 */
#include "Plugins/App/AI/Templates/BehaviourContent.h"

#include "Plugins/App/Characters/Visuals/AppearanceCatalog.h"
#include "Plugins/App/Weapons/Settings/WeaponContent.h"

#include "Engine/Content/ContentDocument.h"
#include "Engine/Content/ContentError.h"
#include "Engine/Content/ContentReader.h"
#include "Engine/Core/Errors.h"

#include <algorithm>
#include <set>

namespace game {

using engine::ContentReader;
using engine::CountLimits;
using engine::Limits;

// Reads the files into the content, resolving names as it goes.
class BehaviourReader {
public:
    // Only references are kept, so the content, registry and catalogue must outlive the reader,
    // which is a local of the BehaviourContent constructor.
    BehaviourReader(BehaviourContent& content, const engine::AssetRegistry& registry,
                    const AppearanceCatalog& appearances)
        : _content(content), _registry(registry), _appearances(appearances) {}

    // Builds one automaton from one document; the id is passed in and not read from the text.
    // Names are collected first and verified by Check at the end, since a transition may point to
    // a state that comes later in the file.
    std::unique_ptr<BehaviourDefinition> Behaviour(ContentReader& r, const std::string& id) {
        auto behaviour = std::make_unique<BehaviourDefinition>();
        behaviour->id = id;
        _content._types.push_back(std::make_unique<BehaviourType>(id));
        // A plain pointer to the object the content owns. Distribution entries later copy this
        // same pointer, so the type must not be recreated.
        behaviour->type = _content._types.back().get();
        // The reader serves all files in turn. Without this, the triggers fired by the previous
        // behaviour would be checked against the transitions of this one.
        _used.clear();
        behaviour->states = r.Array(
            "States", [&](ContentReader& s) { return State(s); }, CountLimits::AtLeast(1));
        behaviour->initialState = r.RequiredString("Initial");
        // An empty name stands for no such state, and Check then skips it.
        behaviour->runAwayState = r.String("RunAway", "");
        behaviour->onDied = OptionalTrigger(r, "OnDied");
        behaviour->hostileToPlayer = r.Bool("HostileToPlayer", false);
        // Without this key response stays null, which Check tests before it walks the tree.
        if (r.Has("Response"))
            behaviour->response = r.Object("Response", [&](ContentReader& n) { return Node(n); });
        if (r.Has("CarTriggers")) {
            r.Object("CarTriggers", [&](ContentReader& c) {
                behaviour->enteredCar = OptionalTrigger(c, "Enter");
                behaviour->exitedCar = OptionalTrigger(c, "Exit");
            });
        }
        behaviour->ejected = r.Array("Ejected", [&](ContentReader& t) { return Trigger(t); });
        if (r.Has("PoliceTrigger")) {
            r.Object("PoliceTrigger", [&](ContentReader& p) {
                // Resolved without OptionalTrigger, so this use is not recorded and Check does not
                // ask for a transition that listens for it.
                behaviour->policeTrigger = TriggerNamed(p.RequiredString("Trigger"));
                behaviour->policePeriod = p.Vec2("Period", behaviour->policePeriod);
                // Equal ends are allowed: [5, 5] passes as a fixed period, while [5, 3] and [-1,
                // 3] are refused.
                if (behaviour->policePeriod.x < 0.0f || behaviour->policePeriod.y < behaviour->policePeriod.x)
                    p.Fail("Period", "must be [minimum, maximum] with 0 <= minimum <= maximum");
            });
        }
        // Has to come last, when all states are known and _used holds each recorded trigger of the
        // file.
        Check(r, *behaviour);
        return behaviour;
    }

    // Requires all behaviours to be loaded, because distributions and drivers refer to them by id
    // and fail on an unknown one.
    void People(ContentReader& r) {
        _content._peopleInScene = r.Int("PeopleInScene", 0, Limits::AtLeast(0));
        _content._pathIterationsPerFrame = r.Int("PathIterationsPerFrame", 100, Limits::AtLeast(1));
        r.Object("Memory", [&](ContentReader& m) {
            _content._priorities = m.Array("Priorities", [](ContentReader& p) {
                return DangerMemory::TeamPriority{ReadTeam(p), p.Int("Priority", 1)};
            });
            // The list holds only the outermost conditions; those nested in And or Or are reached
            // through their parents.
            _content._memoryConditions =
                m.Array("Conditions", [&](ContentReader& c) { return Condition(c); });
        });
        for (auto& [district, entries] : r.Map("Distributions", [&](ContentReader& d) {
                 return d.Array(
                     "Behaviours", [&](ContentReader& e) { return Entry(e); }, CountLimits::AtLeast(1));
             })) {
            // The entries are moved out of the map just read, so they must not be used again after
            // this line.
            _content._distributions.emplace(district, BehaviourDistribution(std::move(entries)));
        }
        // DistributionFor falls back to this entry without testing that it exists, so loading has
        // to stop here when it is absent.
        if (!_content._distributions.contains(BehaviourContent::kDefaultDistrict))
            r.Fail("Distributions", "needs a \"Default\" distribution for the districts it does not name");
        if (r.Has("Traffic")) r.Object("Traffic", [&](ContentReader& t) { Traffic(t); });
    }

private:
    static Team ReadTeam(ContentReader& r) {
        return r.RequiredEnum<Team>("Team", {{"Ally", Team::Ally},
                                             {"Enemy", Team::Enemy},
                                             {"None", Team::None},
                                             {"Vehicle", Team::Vehicle},
                                             {"Police", Team::Police}});
    }

    // Gives one shared trigger object per name across all behaviours. Code can therefore compare
    // triggers by address: the same name in two files, or in a transition and a timer, yields the
    // same pointer.
    EasyTriggerRef TriggerNamed(const std::string& name) {
        // The lookup adds an empty slot for a new name, and the next line fills it. Being a
        // reference, slot updates the map itself.
        auto& slot = _content._triggers[name];
        if (!slot) slot = std::make_unique<EasyTrigger>(name);
        return slot.get();
    }
    // A missing key and an empty string both give null. Any other name is noted in _used, so
    // triggers that get fired should be read through here, and those merely listened for through
    // TriggerNamed.
    EasyTriggerRef OptionalTrigger(ContentReader& r, std::string_view key) {
        const std::string name = r.String(key, "");
        if (name.empty()) return nullptr;
        EasyTriggerRef trigger = TriggerNamed(name);
        // The path is taken now, while the nested reader is at hand; Check gets only the outer one
        // and could not tell where the name stood.
        _used.push_back({trigger, r.FieldPath(key)});
        return trigger;
    }

    StateDefinition State(ContentReader& r) {
        StateDefinition s;
        s.name = r.RequiredString("Name");
        s.terminal = r.Bool("Terminal", false);
        s.transitions = r.Array("Transitions", [&](ContentReader& t) {
            // A transition listens for its trigger and does not fire it, so it is not recorded as
            // a use. Whether the target state exists is left to Check.
            return StateDefinition::Transition{TriggerNamed(t.RequiredString("Trigger")),
                                               t.RequiredString("To")};
        });
        // Assigned only when the key is present; otherwise the field keeps the value
        // StateDefinition starts with. The other reads guarded by Has follow the same pattern.
        if (r.Has("Speed")) s.speed = r.Float("Speed", 1.0f, Limits::AtLeast(0));
        s.areaCosts = r.Array("AreaCosts", [](ContentReader& a) {
            return StateDefinition::AreaCost{a.RequiredString("Area"),
                                             a.RequiredFloat("Cost", Limits::AtLeast(1))};
        });
        if (r.Has("Timer")) {
            r.Object("Timer", [&](ContentReader& t) {
                s.timerMaxTime = t.RequiredFloat("MaxTime", Limits::AtLeast(0));
                s.timerTrigger = OptionalTrigger(t, "Trigger");
                // The optional read is used for its record in _used, and the requirement is added
                // here: a timer that runs out needs something to fire.
                if (s.timerTrigger == nullptr) t.Fail("Trigger", "a timer needs a trigger to fire");
            });
        }
        s.maxSamplingDistance = r.Float("MaxSamplingDistance", 10.0f, Limits::AtLeast(0));
        s.destinations = r.Array("Destinations", [](ContentReader& d) { return Destination(d); });
        s.protection = r.Bool("Protection", false);
        if (r.Has("FaceAggressorWithin"))
            s.faceAggressorWithin = r.Float("FaceAggressorWithin", 10.0f, Limits::AtLeast(0));
        // The lower limit of 0.01 rules out zero, so a path reset cannot be configured without a
        // pause.
        if (r.Has("PathResetPeriod"))
            s.pathResetPeriod = r.Float("PathResetPeriod", 1.0f, Limits::AtLeast(0.01));
        s.resetPathOnEntry = r.Bool("ResetPathOnEntry", false);
        s.whenNoAggressor = OptionalTrigger(r, "WhenNoAggressor");
        s.whenAggressorAppears = OptionalTrigger(r, "WhenAggressorAppears");
        if (r.Has("Weapon")) s.weapon = r.Object("Weapon", [&](ContentReader& w) { return Weapon(w); });
        StateCar(r, s.car);
        if (r.Has("ChasePathReset")) {
            s.chasePathReset = r.Object("ChasePathReset", [](ContentReader& c) {
                return ChasePathResetDefinition{c.Float("Period", 1.0f, Limits::AtLeast(0.01)),
                                                c.Float("MaxDistance", 10.0f, Limits::AtLeast(0)),
                                                c.Float("FarPeriod", 1.0f, Limits::AtLeast(0.01))};
            });
        }
        return s;
    }

    // Writes into the state's car part in place. The optional objects act as switches as well as
    // settings: their presence turns a feature on, and missing fields inside fall back to
    // defaults.
    static void StateCar(ContentReader& r, StateCarDefinition& car) {
        car.stats = r.OptionalObject("CarStats", [](ContentReader& c) {
            StateCarDefinition::Stats stats;
            // The present value is passed as the default, so the defaults live in the Stats
            // definition and are not repeated here.
            stats.throttle = c.Float("Throttle", stats.throttle, Limits::Between(0, 1));
            stats.maxSpeed = c.Float("MaxSpeed", stats.maxSpeed, Limits::AtLeast(0));
            return stats;
        });
        car.chaseAggressor = r.Bool("ChaseAggressorByCar", false);
        car.autoEnter = r.OptionalObject("AutoEnterCar", [](ContentReader& c) {
            StateCarDefinition::AutoEnter autoEnter;
            autoEnter.maxWaitTime = c.Float("MaxWaitTime", autoEnter.maxWaitTime, Limits::AtLeast(0));
            autoEnter.enabledByDefault = c.Bool("EnabledByDefault", autoEnter.enabledByDefault);
            return autoEnter;
        });
        car.dragAggressorOut = r.OptionalObject("DragAggressorOutOfCar", [](ContentReader& c) {
            // The whole object shrinks to one number, the delay. An empty object still enables the
            // feature, with a delay of 2.
            return c.Float("DelayAfterEjection", 2.0f, Limits::AtLeast(0));
        });
        car.leaveWithEnemy = r.Bool("LeaveCarWithEnemy", false);
        car.leave = r.Bool("LeaveCar", false);
        if (r.Has("CarChase")) car.chase = r.Object("CarChase", [](ContentReader& c) { return CarChase(c); });
    }

    static CarChaseDefinition CarChase(ContentReader& r) {
        CarChaseDefinition c;
        c.requireCompletePath = r.Bool("RequireCompletePath", false);
        // Joining and leaving are separate options: with only one of the keys given, the other
        // field stays as CarChaseDefinition starts it.
        if (r.Has("JoinWhenFarther"))
            c.joinWhenFarther = r.Float("JoinWhenFarther", 10.0f, Limits::AtLeast(0));
        if (r.Has("ExitWithin")) c.exitWithin = r.Float("ExitWithin", 10.0f, Limits::AtLeast(0));
        c.exitBelowSpeed = r.Float("ExitBelowSpeed", 1.0f, Limits::AtLeast(0));
        return c;
    }

    // Fills the content's traffic settings through references, so a key left out keeps the default
    // from the settings types. The car kinds and the drivers need at least one element each.
    void Traffic(ContentReader& r) {
        TrafficDefinition& traffic = _content._traffic;
        traffic.carsInScene = r.Int("CarsInScene", 0, Limits::AtLeast(0));
        traffic.carKinds = r.StringArray("CarKinds", CountLimits::AtLeast(1));
        CarControlAI::Settings& d = traffic.driver.driving;
        r.OptionalObject("Driving", [&](ContentReader& c) {
            d.throttle = c.Float("Throttle", d.throttle, Limits::Between(0, 1));
            d.maxSpeed = c.Float("MaxSpeed", d.maxSpeed, Limits::AtLeast(0));
            d.turnMaxSpeed = c.Float("TurnMaxSpeed", d.turnMaxSpeed, Limits::AtLeast(0));
            d.turnDotThreshold = c.Float("TurnDotThreshold", d.turnDotThreshold, Limits::Between(-1, 1));
            d.distanceThreshold = c.Float("DistanceThreshold", d.distanceThreshold, Limits::AtLeast(0));
            d.distanceThresholdWhenNoPath =
                c.Float("DistanceThresholdWhenNoPath", d.distanceThresholdWhenNoPath, Limits::AtLeast(0));
            d.reverseDelay = c.Float("ReverseDelay", d.reverseDelay, Limits::AtLeast(0));
            d.reverseDurationCoefficient =
                c.Float("ReverseDurationCoefficient", d.reverseDurationCoefficient, Limits::AtLeast(0.01));
            d.pathActualityTime = c.Float("PathActualityTime", d.pathActualityTime, Limits::AtLeast(0));
            d.agentType.Name = c.String("AgentType", d.agentType.Name);
            // The returned 0 carries nothing; the values have already been stored through d. The
            // sensor readers below do the same.
            return 0;
        });
        DriverSettings& s = traffic.driver;
        r.OptionalObject("Sensors", [&](ContentReader& c) {
            s.sensorTimeToLive = c.Float("TimeToLive", s.sensorTimeToLive, Limits::AtLeast(0));
            // One reader serves the front and rear boxes, which keeps their fields and limits
            // alike.
            const auto box = [](ContentReader& b, BoxSensor::Settings& settings) {
                settings.originOffset = b.Vec3("Offset", settings.originOffset);
                settings.size = b.Vec3("Size", settings.size, Limits::AtLeast(0));
                return 0;
            };
            c.OptionalObject("FrontBox", [&](ContentReader& b) { return box(b, s.frontBox); });
            c.OptionalObject("RearBox", [&](ContentReader& b) { return box(b, s.rearBox); });
            c.OptionalObject("FrontRay", [&](ContentReader& b) {
                s.frontRay.originOffset = b.Vec3("Offset", s.frontRay.originOffset);
                s.frontRay.maxDistance = b.Float("Length", s.frontRay.maxDistance, Limits::AtLeast(0));
                return 0;
            });
            return 0;
        });
        // Drivers use the same entry format as the district distributions, so their behaviours
        // also have to be loaded beforehand.
        traffic.drivers = BehaviourDistribution(r.Array(
            "Drivers", [&](ContentReader& e) { return Entry(e); }, CountLimits::AtLeast(1)));
    }

    static DestinationDefinition Destination(ContentReader& r) {
        using Kind = DestinationDefinition::Kind;
        DestinationDefinition d;
        d.kind = r.RequiredEnum<Kind>("Kind", {{"WalkingArea", Kind::WalkingArea},
                                               {"FarPoint", Kind::FarPoint},
                                               {"Aggressor", Kind::Aggressor},
                                               {"Random", Kind::Random},
                                               {"CarOrAggressor", Kind::CarOrAggressor}});
        // Fields that belong to one kind are read for that kind alone; for the others they keep
        // the defaults from DestinationDefinition.
        if (d.kind == Kind::FarPoint) {
            d.distance = r.Vec2("Distance", d.distance);
            // The pair serves as the bounds of a random distance: [50, 100] and [50, 50] pass,
            // [100, 50] is refused.
            if (d.distance.x < 0.0f || d.distance.y < d.distance.x)
                r.Fail("Distance", "must be [minimum, maximum] with 0 <= minimum <= maximum");
        }
        if (d.kind == Kind::Random) d.radius = r.Float("Radius", d.radius, Limits::AtLeast(0));
        if (d.kind == Kind::CarOrAggressor)
            d.minDistanceToSearchForCar =
                r.Float("MinDistanceToSearchForCar", d.minDistanceToSearchForCar, Limits::AtLeast(0));
        return d;
    }

    WeaponStateDefinition Weapon(ContentReader& r) {
        WeaponStateDefinition w;
        const std::string kind = r.RequiredString("Kind");
        // The lookup reports an unknown name with an ArgumentException. Turning it into a reader
        // failure ties the message to the Kind field of the file; other exceptions pass through
        // unchanged.
        try {
            // Stores an address and not a copy, so the weapon kind must live as long as the
            // definition.
            w.kind = &WeaponContent::Get(_registry, kind);
        } catch (const engine::ArgumentException&) {
            r.Fail("Kind", "no weapon kind '" + kind + "'");
        }
        if (r.Has("FireWithin"))
            w.fireMaxDistanceCoefficient = r.Float("FireWithin", 1.0f, Limits::AtLeast(0));
        // The share and the distance belong together: either the object is present and both are
        // set, or neither is touched.
        if (r.Has("StopAt")) {
            r.Object("StopAt", [&](ContentReader& s) {
                w.stoppingDistanceCoefficient = s.Float("RangeShare", 0.5f, Limits::Between(0, 1));
                w.maxDistanceForWeapon = s.Float("WhenWithin", 20.0f, Limits::AtLeast(0));
            });
        }
        return w;
    }

    // Turns one weighted behaviour into pointers. It looks only at this entry: the share must lie
    // in 0 to 1, but the sum over a list is not checked here.
    BehaviourDistribution::Entry Entry(ContentReader& r) {
        BehaviourDistribution::Entry e;
        const std::string id = r.RequiredString("Behaviour");
        const BehaviourDefinition* behaviour = _content.FindBehaviour(id);
        // Relies on Fail not returning, because the next line dereferences behaviour.
        if (behaviour == nullptr) r.Fail("Behaviour", "no behaviour '" + id + "' in ai/behaviours");
        e.Type = behaviour->type;
        e.Probability = r.Float("Probability", 1.0f, Limits::Between(0, 1));
        const std::string looks = r.String("Appearances", "");
        if (!looks.empty()) {
            e.Appearances = _appearances.FindCollection(looks);
            // A collection that exists but has no looks is refused like an unknown one, so a named
            // collection has at least one look to offer.
            if (e.Appearances == nullptr || e.Appearances->Appearances().empty())
                r.Fail("Appearances", "no collection of looks '" + looks + "'");
        }
        return e;
    }

    // Creates a condition, hands it to the content's flat list and returns a plain pointer. And
    // and Or call this again for their parts, so children are stored before their parent: an And
    // of Distance and SameTeam stores Distance, SameTeam, And.
    const HitTriggerCondition* Condition(ContentReader& r) {
        enum class Kind { DamageType, Destination, Distance, SameTeam, And, Or };
        const Kind kind = r.RequiredEnum<Kind>("Kind", {{"DamageType", Kind::DamageType},
                                                        {"Destination", Kind::Destination},
                                                        {"Distance", Kind::Distance},
                                                        {"SameTeam", Kind::SameTeam},
                                                        {"And", Kind::And},
                                                        {"Or", Kind::Or}});
        std::unique_ptr<HitTriggerCondition> condition;
        switch (kind) {
            case Kind::DamageType: {
                std::int32_t mask = 0;
                for (const std::string& name : r.StringArray("Types", CountLimits::AtLeast(1))) {
                    const DamageType type = DamageTypeNamed(r, name);
                    // The types are merged as bits into a single condition, so naming one twice
                    // changes nothing.
                    mask |= static_cast<std::int32_t>(type);
                }
                condition = std::make_unique<DamageTypeHitTriggerCondition>(static_cast<DamageType>(mask));
                break;
            }
            case Kind::Destination: {
                using D = DamageDestinationHitTriggerCondition::Destination;
                condition = std::make_unique<DamageDestinationHitTriggerCondition>(r.RequiredEnum<D>(
                    "Destination",
                    {{"This", D::This}, {"Other", D::Other}, {"Any", D::Any}, {"None", D::None}}));
                break;
            }
            case Kind::Distance: {
                const float min = r.Float("Min", 0.0f, Limits::AtLeast(0));
                // max receives a number even when the key is missing, so this flag alone tells the
                // condition whether an upper bound applies.
                const bool useMax = r.Has("Max");
                // Min has to be read first as it is the lower limit here: with Min 5, a Max of 3
                // is refused and 5 is accepted.
                const float max = r.Float("Max", 10.0f, Limits::AtLeast(min));
                condition = std::make_unique<DistanceHitTriggerCondition>(min, useMax, max);
                break;
            }
            case Kind::SameTeam:
                condition = std::make_unique<SameTeamHitTriggerCondition>();
                break;
            case Kind::And:
            case Kind::Or:
                condition = std::make_unique<AggregateHitTriggerCondition>(
                    kind == Kind::And ? AggregateHitTriggerCondition::Type::And
                                      : AggregateHitTriggerCondition::Type::Or,
                    r.Array("Conditions", [&](ContentReader& c) { return Condition(c); }));
                break;
        }
        // Growing the vector moves the owning pointers but not the conditions, so addresses
        // returned earlier remain valid.
        _content._conditions.push_back(std::move(condition));
        return _content._conditions.back().get();
    }

    // Matches the exact spelling, including case. The function ends in Fail without a return
    // value, so it too depends on Fail not coming back.
    static DamageType DamageTypeNamed(ContentReader& r, const std::string& name) {
        static const std::pair<const char*, DamageType> kNames[] = {
            {"Gun", DamageType::Gun},
            {"Melee", DamageType::Melee},
            {"Explosion", DamageType::Explosion},
            {"Car", DamageType::Car},
            {"GunPotential", DamageType::GunPotential}};
        for (const auto& [label, type] : kNames) {
            if (name == label) return type;
        }
        r.Fail("Types", "unknown damage type '" + name + "'");
    }

    // Reads the decision tree recursively. Unlike conditions, which the content owns in one list,
    // each node owns its children and the whole tree goes with its behaviour.
    std::unique_ptr<DecisionNodeDefinition> Node(ContentReader& r) {
        using Kind = DecisionNodeDefinition::Kind;
        auto node = std::make_unique<DecisionNodeDefinition>();
        node->kind = r.RequiredEnum<Kind>(
            "Kind", {{"Branch", Kind::Branch}, {"InCar", Kind::InCar}, {"Triggers", Kind::Triggers}});
        auto child = [&](ContentReader& c) { return Node(c); };
        switch (node->kind) {
            case Kind::Branch:
                // Just names at this point; CheckStates compares them with the automaton's states
                // once the file has been read.
                node->states = r.StringArray("States");
                node->entries = r.Array(
                    "Entries",
                    [&](ContentReader& e) {
                        DecisionNodeDefinition::Entry entry;
                        entry.conditions =
                            e.Array("Conditions", [&](ContentReader& c) { return Condition(c); });
                        // Read without asking whether the key is there: CheckStates dereferences
                        // the node of each entry, so an entry cannot go without one.
                        entry.node = e.Object("Node", child);
                        return entry;
                    },
                    CountLimits::AtLeast(1));
                break;
            case Kind::InCar:
                // Either side may be left out and then stays null, which CheckStates allows for.
                if (r.Has("True")) node->whenTrue = r.Object("True", child);
                if (r.Has("False")) node->whenFalse = r.Object("False", child);
                break;
            case Kind::Triggers:
                // At least one is required; RandomTriggerExt::Get throws on an empty list.
                node->triggers = r.Array(
                    "Triggers", [&](ContentReader& t) { return Trigger(t); }, CountLimits::AtLeast(1));
                break;
        }
        return node;
    }

    RandomTrigger Trigger(ContentReader& t) {
        // Braces evaluate from left to right, so the trigger is read and recorded before the
        // probability. An absent trigger is reported only after the probability has been read.
        RandomTrigger trigger{OptionalTrigger(t, "Trigger"),
                              t.RequiredFloat("Probability", Limits::Between(0, 1))};
        if (trigger.Trigger == nullptr) t.Fail("Trigger", "is required");
        return trigger;
    }

    // Names resolve within the automaton: states, and triggers some transition listens for.
    void Check(ContentReader& r, const BehaviourDefinition& behaviour) {
        // This first pass gathers the state names and the triggers heard anywhere in the
        // automaton. A trigger passes if some state listens for it, even when the state that fires
        // it does not.
        std::set<std::string, std::less<>> names;
        std::set<EasyTriggerRef> heard;
        for (const StateDefinition& state : behaviour.states) {
            // insert reports false for a name already present. Two states of one name would leave
            // a transition's target ambiguous.
            if (!names.insert(state.name).second)
                r.Fail("States", "two states are called '" + state.name + "'");
            for (const auto& transition : state.transitions) heard.insert(transition.trigger);
        }
        // A second pass is needed because transitions may point forward: the first state can go to
        // the third, whose name is unknown while the first is being visited.
        for (const StateDefinition& state : behaviour.states) {
            for (const auto& transition : state.transitions) {
                if (!names.contains(transition.to))
                    r.Fail("States",
                           "state '" + state.name + "' goes to '" + transition.to + "', which is no state");
            }
        }
        if (!names.contains(behaviour.initialState))
            r.Fail("Initial", "no state '" + behaviour.initialState + "'");
        if (!behaviour.runAwayState.empty() && !names.contains(behaviour.runAwayState))
            r.Fail("RunAway", "no state '" + behaviour.runAwayState + "'");
        for (const auto& [trigger, field] : _used) {
            // Compares addresses, which works because TriggerNamed gives out one object per name.
            // The stored field path tells the author which entry fires into nothing.
            if (!heard.contains(trigger))
                r.Fail("States", field + " fires '" + trigger->Name() + "', which no transition listens for");
        }
        if (behaviour.response) CheckStates(r, *behaviour.response, names);
    }

    // Visits a node, then its children, and stops at the first unknown state name. Leaves have no
    // states, entries or sides, so the recursion ends there.
    void CheckStates(ContentReader& r, const DecisionNodeDefinition& node,
                     const std::set<std::string, std::less<>>& names) {
        for (const std::string& state : node.states) {
            if (!names.contains(state))
                r.Fail("Response", "a branch names '" + state + "', which is no state");
        }
        for (const auto& entry : node.entries) CheckStates(r, *entry.node, names);
        if (node.whenTrue) CheckStates(r, *node.whenTrue, names);
        if (node.whenFalse) CheckStates(r, *node.whenFalse, names);
    }

    // A trigger that something in the file fires, with the path of the field that named it for the
    // error message.
    struct Use {
        EasyTriggerRef trigger;
        std::string field;
    };

    BehaviourContent& _content;
    const engine::AssetRegistry& _registry;
    const AppearanceCatalog& _appearances;
    // Belongs to the behaviour being read: cleared at its start, filled by OptionalTrigger and
    // consumed by Check.
    std::vector<Use> _used;
};

// Loads everything or throws, so a constructed object has at least one behaviour and a default
// distribution.
BehaviourContent::BehaviourContent(const std::filesystem::path& contentDir,
                                   const engine::AssetRegistry& registry,
                                   const AppearanceCatalog& appearances) {
    BehaviourReader reader(*this, registry, appearances);
    const std::filesystem::path folder = contentDir / kBehavioursFolder;
    std::vector<std::filesystem::path> files;
    std::error_code missing;
    // With the error code a missing folder gives an empty listing and no filesystem exception, so
    // it ends in the same content error as a folder without JSON files.
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (files.empty()) throw engine::ContentError(folder.string(), "", "no behaviour files (*.json)");
    // Directory order is unspecified. Sorting gives the same load order, and the same first error,
    // on each run over the same files.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // The file name without its extension becomes the id: guard.json is referred to as guard.
        // Renaming a file therefore breaks the entries that name it.
        const std::string id = file.stem().string();
        const auto document = engine::ContentDocument::Load(file, file.string());
        _behaviours.push_back(document.Read([&](ContentReader& r) { return reader.Behaviour(r, id); }));
    }
    const std::filesystem::path people = contentDir / kPeopleFile;
    // Must stay after the loop, because reading people calls FindBehaviour on the list filled
    // above.
    engine::ContentDocument::Load(people, people.string()).Read([&](ContentReader& r) { reader.People(r); });
}

// A linear search by exact id, already used while the people file is being read. The pointer
// belongs to this content, and null means there is no such behaviour.
const BehaviourDefinition* BehaviourContent::FindBehaviour(std::string_view id) const {
    for (const auto& behaviour : _behaviours) {
        if (behaviour->id == id) return behaviour.get();
    }
    return nullptr;
}

const BehaviourDistribution& BehaviourContent::DistributionFor(std::string_view districtName) const {
    const auto found = _distributions.find(districtName);
    // The fallback is dereferenced without a test; the People reader has made sure that the
    // default district exists.
    return found != _distributions.end() ? found->second : _distributions.find(kDefaultDistrict)->second;
}

DangerMemory::Settings BehaviourContent::MemorySettings(DangerEventBus& bus) const {
    // The settings refer to the bus by address and to conditions owned by this content, so both
    // must outlive whoever uses them.
    return {&bus, _memoryConditions, _priorities};
}

// Unlike the reader's TriggerNamed, this does not create anything: a name that no loaded file
// mentions gives null.
EasyTriggerRef BehaviourContent::FindTrigger(std::string_view name) const {
    const auto found = _triggers.find(name);
    return found != _triggers.end() ? found->second.get() : nullptr;
}

}  // namespace game
