/*
 * Tests the text format for recorded input, from writing it during a run to parsing it and playing
 * it back. The main test records 300 random frames, loads the file and demands the same readings
 * and frame times from a second Input. The others cover the grammar line by line, the error
 * messages, the refusal of unsuitable files and the placing of events on frames. In both recording
 * and replay, the events and the frame time of a frame come before its BeginFrame.
 */
#include "Engine/Input/Input.h"
#include "Engine/Input/InputRecorder.h"
#include "Engine/Input/InputReplayer.h"
#include "Engine/Input/InputScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::Input;
using engine::InputEvent;
using engine::InputEventType;
using engine::KeyCode;

// What the game reads each frame; a replay must reproduce it exactly.
struct FrameReading {
    float horizontal, vertical;
    bool jump, jumpDown, eDown, shift;
    std::size_t pointers;
    glm::vec2 mouse;
    // The defaulted comparison is exact for floats too, so a value that lost a digit in the file
    // would fail.
    bool operator==(const FrameReading&) const = default;
};

FrameReading Read(const Input& input) {
    return {input.GetAxis("Horizontal"), input.GetAxis("Vertical"),    input.GetButton("Jump"),
            input.GetButtonDown("Jump"), input.GetKeyDown(KeyCode::E), input.GetKey(KeyCode::LeftShift),
            input.Pointers().size(),     input.MousePosition()};
}

// The process id keeps parallel runs from writing to the same file.
std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()) + ".txt");
}

TEST(InputScript, RecordedRunReplaysToTheSameReadingsAndFrameTimes) {
    // A random but seeded player: keys, a gamepad, fingers and the mouse.
    std::mt19937 random(7);
    const std::vector<KeyCode> keys = {KeyCode::W,     KeyCode::A, KeyCode::S,        KeyCode::D,
                                       KeyCode::Space, KeyCode::E, KeyCode::LeftShift};
    const auto path = TempFile("recorded-run");
    std::vector<FrameReading> live;
    std::vector<float> liveDeltas;
    {
        // This block ends the recorder's life before the file is loaded below.
        Input input;
        engine::InputRecorder recorder(input, path, 1234u);
        for (int frame = 0; frame < 300; ++frame) {
            // Pushes 0, 1 or 2 events, so some frames have none and others have two whose order
            // matters.
            for (int n = static_cast<int>(random() % 3); n > 0; --n) {
                // Of the ten values, 0 to 5 give a key, 6 and 7 a finger, 8 a mouse move and 9 the
                // left stick.
                const auto pick = random() % 10;
                InputEvent event;
                if (pick < 6) {
                    // Down and up are drawn without regard to what is held, so repeated presses
                    // and releases of keys that were never down occur as well.
                    event.type = random() % 2 ? InputEventType::KeyDown : InputEventType::KeyUp;
                    event.code = static_cast<int>(keys[random() % keys.size()]);
                } else if (pick < 8) {
                    // Picks TouchDown or one of the two enumerators after it, so this line depends
                    // on the order of the enum.
                    event.type = static_cast<InputEventType>(static_cast<int>(InputEventType::TouchDown) +
                                                             static_cast<int>(random() % 3));
                    event.pointerId = static_cast<int>(random() % 2);
                    event.position = {static_cast<float>(random() % 1280) + 0.25f,
                                      static_cast<float>(random() % 720)};
                } else if (pick < 9) {
                    event.type = InputEventType::MouseMove;
                    // Thirds mostly have no short decimal form, so the file must keep enough
                    // digits to give back the same float.
                    event.position = {static_cast<float>(random() % 1280) / 3.0f, 7.5f};
                } else {
                    event.type = InputEventType::GamepadAxisMotion;
                    event.code = static_cast<int>(engine::GamepadAxis::LeftX);
                    // Maps 0 to 2000 onto -1 to 1; for example, 500 gives -0.5.
                    event.value = static_cast<float>(random() % 2001) / 1000.0f - 1.0f;
                }
                input.Push(event);
            }
            // Frame times lie between 1/79 and 1/50 of a second.
            const float delta = 1.0f / (50.0f + static_cast<float>(random() % 30));
            recorder.RecordFrameDelta(delta);
            liveDeltas.push_back(delta);
            input.BeginFrame();
            live.push_back(Read(input));
        }
    }

    const engine::InputScript script = engine::LoadInputScript(path);
    EXPECT_EQ(script.seed, 1234u);
    engine::InputReplayer replayer(script);
    Input input;
    std::vector<FrameReading> replayed;
    std::vector<float> replayedDeltas;
    for (int frame = 0; frame < 300; ++frame) {
        // A frame without a recorded time becomes -1, which can match no live value, so a lost
        // delta line shows up in the comparison.
        replayedDeltas.push_back(replayer.PrepareFrame(input).value_or(-1.0f));
        input.BeginFrame();
        replayed.push_back(Read(input));
    }
    EXPECT_TRUE(replayer.Finished());
    EXPECT_EQ(replayedDeltas, liveDeltas);
    ASSERT_EQ(replayed.size(), live.size());
    // Stops at the first frame that differs, since one wrong event can upset the frames after it.
    for (std::size_t i = 0; i < live.size(); ++i) ASSERT_EQ(replayed[i], live[i]) << "frame " << i;
    std::filesystem::remove(path);
}

TEST(InputScript, EveryKindOfLineRoundTrips) {
    const std::string text =
        "# comment line\n"
        "seed 99\n"
        "0 delta 0.016666668\n"
        "0 key down LeftShift   # trailing comment\n"
        "2 mouse down Right 10.5 20\n"
        "2 mouse move 11 21\n"
        "2 mouse delta -3.5 7\n"
        "3 wheel 0 -1\n"
        "4 touch down 3 100 200\n"
        "4 touch cancel 3 100 200\n"
        "5 pad down DpadUp\n"
        "5 pad axis RightTrigger 0.75\n"
        "6 text U+20AC\n";
    const engine::InputScript script = engine::ParseInputScript(text, "t.txt");
    // The comment and the seed line make no entry, which leaves 11 of the 13 lines.
    ASSERT_EQ(script.entries.size(), 11u);
    // For a text line, the code field holds the character's code point.
    EXPECT_EQ(script.entries[10].event.code, 0x20AC);
    EXPECT_EQ(script.seed, 99u);
    std::string again;
    // Only the entries are formatted again, without the seed, so the comparison below looks at
    // entries alone.
    for (const auto& entry : script.entries) again += engine::FormatInputScriptEntry(entry) + "\n";
    const engine::InputScript reparsed = engine::ParseInputScript(again, "again");
    EXPECT_EQ(reparsed.entries, script.entries);
    EXPECT_EQ(script.entries[2].event.code, static_cast<int>(engine::MouseButton::Right));
    EXPECT_EQ(script.entries[4].event.type, InputEventType::MouseDelta);
    EXPECT_EQ(script.entries[4].event.position, glm::vec2(-3.5f, 7.0f));
    EXPECT_EQ(script.entries[7].event.type, InputEventType::TouchCancel);
    EXPECT_EQ(script.entries[7].event.pointerId, 3);
}

TEST(InputScript, ErrorsNameTheSourceLineAndProblem) {
    struct Case {
        std::string text;
        int line;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"0 key down W\n1 key down Q1\n", 2, "s.txt:2: unknown key 'Q1'"},
        {"\n\nx key down W\n", 3, "s.txt:3: expected a frame number or 'seed', found 'x'"},
        {"5 key down W\n4 key up W\n", 2, "s.txt:2: frame 4 comes after frame 5"},
        {"0 touch down 1 100\n", 1, "s.txt:1: missing y"},
        {"0 mouse move 1 2 3\n", 1, "s.txt:1: unexpected '3' at the end of the line"},
        {"0 pad axis LeftX 2\n", 1, "s.txt:1: axis value must lie in -1 … 1"},
        {"0 delta 0\n", 1, "s.txt:1: delta must be positive"},
        {"0 joystick down A\n", 1,
         "s.txt:1: unknown device 'joystick' (key, mouse, wheel, touch, pad, text or delta)"},
        {"0 text a\n", 1, "s.txt:1: character 'a' is not written U+hex"},
        {"0 key press W\n", 1, "s.txt:1: unknown action 'press' (down or up)"},
        {"0 touch down -1 0 0\n", 1, "s.txt:1: finger must not be negative"},
        {"seed 1\nseed 2\n", 2, "s.txt:2: the seed is given twice"},
        {"0 mouse move 1 abc\n", 1, "s.txt:1: y 'abc' is not a number"},
        {"0 mouse move nan 360\n", 1, "s.txt:1: x 'nan' is not a finite number"},
        {"0 wheel 0 -inf\n", 1, "s.txt:1: y '-inf' is not a finite number"},
        {"0 mouse move 1e39 0\n", 1, "s.txt:1: x '1e39' is not a number"},
        {"0 pad axis LeftX nan\n", 1, "s.txt:1: value 'nan' is not a finite number"},
        {"0 delta inf\n", 1, "s.txt:1: delta 'inf' is not a finite number"},
        {"0 delta 3600\n", 1, "s.txt:1: delta must be at most 60 seconds"},
        {"0 text U+D800\n", 1, "s.txt:1: U+D800 is a lone surrogate"},
        {"0 text U+DFFF\n", 1, "s.txt:1: U+DFFF is a lone surrogate"},
        // Garbage is shown, never echoed raw to the terminal.
        {"0 key down \x1b[2J\n", 1, "s.txt:1: unknown key '\\x1B[2J'"},
        {"\x7f\xff\\\n", 1, "s.txt:1: expected a frame number or 'seed', found '\\x7F\\xFF\\'"},
        {"0 key down W\n" + std::string(1025, 'x') + "\n", 2, "s.txt:2: line is longer than 1024 characters"},
    };
    for (const Case& c : cases) {
        try {
            engine::ParseInputScript(c.text, "s.txt");
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const engine::InputScriptError& error) {
            EXPECT_EQ(error.Line(), c.line) << c.text;
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

TEST(InputScript, ALoadRefusesWhatIsNoScriptBeforeReadingItAll) {
    // Returns the message of the exception, or "no error" if the load succeeds, so each check is a
    // plain string comparison.
    const auto messageOf = [](const std::filesystem::path& path) -> std::string {
        try {
            engine::LoadInputScript(path);
        } catch (const engine::ArgumentException& error) {
            return error.Message();
        }
        return "no error";
    };
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    EXPECT_EQ(messageOf(folder), "Input script " + folder.string() + " is a folder, not a file");
    // This device never reaches an end, so a load that read everything before checking the size
    // would not return.
    EXPECT_EQ(messageOf("/dev/zero"), "Input script /dev/zero is larger than 64 MiB");
    EXPECT_EQ(messageOf(folder / "no-such-script.txt"),
              "Cannot open input script " + (folder / "no-such-script.txt").string());
}

TEST(InputScript, ReplayPlacesEventsOnTheirFramesEvenAfterGaps) {
    engine::InputReplayer replayer(engine::ParseInputScript("2 key down W\n5 key up W\n", "s"));
    Input input;
    std::vector<float> vertical;
    for (int frame = 0; frame < 7; ++frame) {
        // The script has no delta lines, so no frame offers a time of its own.
        EXPECT_FALSE(replayer.PrepareFrame(input).has_value());
        input.BeginFrame();
        vertical.push_back(input.GetAxis("Vertical"));
    }
    // W goes down on frame 2 and up on frame 5, so frames 2, 3 and 4 read 1, including the two
    // that have no event.
    EXPECT_EQ(vertical, (std::vector<float>{0, 0, 1, 1, 1, 0, 0}));
}

}  // namespace
