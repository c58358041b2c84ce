/*
 * Checks the exact text that FsaLogger writes for the events of a small two-state machine. The
 * logger gets its words from the FsaTextForm specialization below and hands each finished line to
 * a callback, which the fixture stores in a vector. Start and Stop decide which events reach that
 * vector.
 */
#include "FsaRecorder.h"

#include "Plugins/FSA/Logging/FsaLogger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fsa_test {

class NamedMachine : public Machine {
public:
    NamedMachine(std::string name, StateBase* initial) : Machine(initial), Name(std::move(name)) {}
    std::string Name;
};

}  // namespace fsa_test

// This specialization must stand before the first use that would instantiate the template for this
// trigger type.
template <>
struct game::FsaTextForm<fsa_test::Trigger> {
    static std::string Of(const IFsa<fsa_test::Trigger>& fsa) {
        // The cast to a reference throws std::bad_cast for a machine that is not a NamedMachine.
        return dynamic_cast<const fsa_test::NamedMachine&>(fsa).Name;
    }
    static std::string Of(const IState<fsa_test::Trigger>* state) {
        // A null state becomes empty text, which is why the first change after Run reads "from  to
        // Idle" with two spaces.
        return state ? fsa_test::NameOf(state) : "";
    }
    static std::string Of(const fsa_test::Trigger& trigger) { return "<" + trigger + ">"; }
};

namespace fsa_test {
namespace {

using ::testing::ElementsAre;

struct LoggedMachine : ::testing::Test {
    LoggedMachine() {
        idle.Add("noise", &alert);
        alert.Add("calm", &idle);
    }
    NamedState idle{"Idle"}, alert{"Alert"};
    NamedMachine fsa{"Brain", &idle};
    std::vector<std::string> lines;
    // Declared last because it takes fsa and its callback fills lines; members are built in this
    // order and destroyed in reverse.
    game::FsaLogger<Trigger> logger{fsa, [this](const std::string& line) { lines.push_back(line); }};
};

TEST_F(LoggedMachine, WritesOneLinePerEventWhileStarted) {
    fsa.Run();
    logger.Start();
    fsa.Trigger("noise");
    fsa.Trigger("noise");
    fsa.Stop();
    fsa.Run();
    logger.Stop();
    // The machine is running again here, but the logger is stopped, so this trigger adds no line.
    fsa.Trigger("noise");
    EXPECT_THAT(lines, ElementsAre("State of the FSA Brain has been changed from Idle to Alert.",
                                   "FSA Brain has received trigger <noise>.",
                                   "FSA Brain has received trigger <noise>.", "FSA Brain has been stopped.",
                                   "FSA Brain has been ran from state Idle.",
                                   "State of the FSA Brain has been changed from  to Idle."));
}

TEST_F(LoggedMachine, RanLineNamesTheInitialStateEvenWhenEnteredFromElsewhere) {
    logger.Start();
    fsa.Run();
    fsa.Trigger("noise");
    fsa.Stop();
    lines.clear();
    fsa.SetInitialState(&alert);
    fsa.Run();
    EXPECT_EQ(lines.front(), "FSA Brain has been ran from state Alert.");
}

// Each Start adds one more set of lines: Run raises two events, and two Starts make that four
// lines. One Stop takes away one set, and the third Stop, which has no Start to match, changes
// nothing.
TEST_F(LoggedMachine, ExtraStartDoublesLinesUntilMatchedByStop) {
    logger.Start();
    logger.Start();
    fsa.Run();
    EXPECT_EQ(lines.size(), 4u);
    logger.Stop();
    lines.clear();
    fsa.Stop();
    EXPECT_THAT(lines, ElementsAre("FSA Brain has been stopped."));
    logger.Stop();
    logger.Stop();
    fsa.Run();
    EXPECT_THAT(lines, ElementsAre("FSA Brain has been stopped."));
}

}  // namespace
}  // namespace fsa_test
