/*
 * Tests the two components that turn machine activity into log text: a logger that reports the
 * machine's events, and a debugger that fires a chosen trigger by hand. LogCapture collects the
 * lines, so where it is constructed decides which part of the setup is compared. The debugger
 * cases run as one parameterised test, each row giving the setup and the expected outcome.
 */
#include "EasyMachine.h"

#include "Plugins/FSA/EditorUtils/EasyFsaDebugger.h"
#include "Plugins/FSA/Logging/EasyFsaLogger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace easy_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct LoggingTest : ::testing::Test, EasyMachineFixture {
    // Reads the fixture's fsa, so call it from the Build callback, where that pointer is already
    // set. The child object makes "Logger" the context of the lines, while the text names the
    // machine, "Brain".
    game::EasyFsaLogger& AddLogger(engine::GameObject& brain) {
        auto& logger =
            world.CreateGameObject("Logger", &brain.GetTransform()).AddComponent<game::EasyFsaLogger>();
        logger.SetFsa(fsa);
        return logger;
    }
};

TEST_F(LoggingTest, WritesTheMachinesLinesWithTriggerTextForms) {
    noise.SetOverrideName(true);
    noise.SetOverridenName("Heard something");
    LogCapture log;
    game::EasyFsaLogger* logger = nullptr;
    Build([&](engine::GameObject& brain) { logger = &AddLogger(brain); });
    Frame();
    fsa->Trigger(&noise);
    fsa->Trigger(&shot);
    fsa->Stop();
    // The first change has no old state, so its name is blank and two spaces remain after "from".
    // The line for a state change comes before the line for the trigger that caused it. Noise
    // shows its override text, while Shot, without one, shows its own name.
    EXPECT_THAT(log.Lines,
                ElementsAre("info Logger: FSA Brain has been ran from state Idle.",
                            "info Logger: State of the FSA Brain has been changed from  to Idle.",
                            "info Logger: State of the FSA Brain has been changed from Idle to Alert.",
                            "info Logger: FSA Brain has received trigger Heard something.",
                            "info Logger: State of the FSA Brain has been changed from Alert to Dead.",
                            "info Logger: FSA Brain has received trigger Shot.",
                            "info Logger: FSA Brain has been stopped."));

    log.Lines.clear();
    logger->SetEnabled(false);
    fsa->Run();
    EXPECT_THAT(log.Lines, IsEmpty());
}

TEST_F(LoggingTest, LoggerWithoutMachineSaysSoAndStaysQuiet) {
    // Capturing starts before Build, so the error is caught whether it is logged at creation or in
    // the first frame.
    LogCapture log;
    Build([&](engine::GameObject& brain) { AddLogger(brain).SetFsa(nullptr); });
    Frame();
    EXPECT_THAT(log.Lines, ElementsAre("error Logger: FSA was not set in the inspector."));
}

struct DebuggerCase {
    const char* name;
    bool withMachine;
    bool withTrigger;
    bool running;
    std::vector<std::string> lines;
    bool moved;
};
// GoogleTest finds this by name and prints the row's name instead of its raw bytes.
void PrintTo(const DebuggerCase& c, std::ostream* os) {
    *os << c.name;
}

class DebuggerTest : public LoggingTest, public ::testing::WithParamInterface<DebuggerCase> {};

TEST_P(DebuggerTest, ChecksInOrderThenFires) {
    const DebuggerCase& c = GetParam();
    noise.SetOverrideName(true);  // the firing line uses the asset name
    Build();
    auto& debugger = world.CreateGameObject("Debugger").AddComponent<game::EasyFsaDebugger>();
    if (c.withMachine) debugger.SetFsa(fsa);
    if (c.withTrigger) debugger.SetTriggerToFire(&noise);
    // Changing this after Build is early enough, because the machine starts in the first frame,
    // not at creation.
    if (!c.running) fsa->SetRunOnStart(false);
    Frame();
    EXPECT_EQ(debugger.ShouldHideTriggerField(), !c.withMachine);
    EXPECT_EQ(debugger.ShouldHideTriggerButton(), !c.withMachine || !c.withTrigger);
    // Starts after the frame, so only the lines written by FireTrigger are compared.
    LogCapture log;
    debugger.FireTrigger();
    EXPECT_THAT(log.Lines, ::testing::ElementsAreArray(c.lines));
    EXPECT_EQ(fsa->CurrentState() == alert, c.moved);
}

// The first three rows each break one condition and leave the machine out of Alert; the last
// breaks none and moves it from Idle.
INSTANTIATE_TEST_SUITE_P(
    Checks, DebuggerTest,
    ::testing::Values(
        DebuggerCase{"NoMachine", false, true, true, {"error Debugger: FSA is not attached."}, false},
        DebuggerCase{"NoTrigger", true, false, true, {"error Debugger: Trigger is not set."}, false},
        DebuggerCase{"NotRunning", true, true, false, {"warning Debugger: FSA is not running."}, false},
        DebuggerCase{"Fires", true, true, true, {"info Debugger: Firing trigger Noise..."}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace easy_test
