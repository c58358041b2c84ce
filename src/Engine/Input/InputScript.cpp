/*
 * Reads and writes the line-based text form of recorded input. LoadInputScript pulls a file into
 * memory and hands it to ParseInputScript, which cuts each line into words and walks them with a
 * LineReader; ReadEvent decodes the device events. A malformed line ends parsing with an
 * InputScriptError that carries the source name and line number, so a script is returned whole or
 * not at all. FormatInputScriptEntry goes the other way, one entry to one line, and must stay in
 * step with the words ReadEvent accepts.
 */
#include "Engine/Input/InputScript.h"

#include "Engine/Input/KeyCode.h"
#include "Engine/Util/PrintableText.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <type_traits>

namespace engine {
namespace {

// A recorded hour is a few megabytes; anything far larger is not a script (or is /dev/zero).
constexpr std::size_t kMaxScriptBytes = 64u << 20;
constexpr std::size_t kMaxLineBytes = 1024;
// A recorded frame that lasted longer than this is a stalled machine, not input to replay.
constexpr float kMaxFrameSeconds = 60.0f;

// The words are views into the line, so the text behind it must outlive them. Carriage return
// counts as a blank, which lets files with CRLF line ends parse.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        // Trailing blanks leave i equal to start here; without the test they would add an empty
        // word.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Hands out the words of one line in order and reports problems against that line. It keeps views
// of the source name and the words, so it must not outlive the text. Copying it copies the
// position too, which ParseInputScript uses to look ahead.
class LineReader {
public:
    LineReader(std::string_view source, int line, std::vector<std::string_view> words)
        : _source(source), _line(line), _words(std::move(words)) {}

    [[noreturn]] void Fail(const std::string& problem) const {
        throw InputScriptError(_source, _line, problem);
    }

    std::string_view Word(const char* what) {
        if (_next >= _words.size()) Fail(fmt::format("missing {}", what));
        return _words[_next++];
    }

    // Takes the whole word or fails: '12x' stops from_chars early, so end falls short, and a value
    // too large for Number sets error. Both are reported as not a number.
    template <typename Number>
    Number ReadNumber(const char* what) {
        const std::string_view word = Word(what);
        Number value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc{} || end != word.data() + word.size()) {
            Fail(fmt::format("{} '{}' is not a number", what, PrintableText(word)));
        }
        // from_chars reads 'inf' and 'nan' as valid floats, so they are turned away here; later
        // range checks can count on a finite value.
        if constexpr (std::is_floating_point_v<Number>) {
            if (!std::isfinite(value))
                Fail(fmt::format("{} '{}' is not a finite number", what, PrintableText(word)));
        }
        return value;
    }

    glm::vec2 ReadPosition() {
        const float x = ReadNumber<float>("x");
        const float y = ReadNumber<float>("y");
        return {x, y};
    }

    template <typename Enum>
    Enum ReadName(const char* what, std::optional<Enum> (*fromName)(std::string_view)) {
        const std::string_view word = Word(what);
        const std::optional<Enum> value = fromName(word);
        if (!value) Fail(fmt::format("unknown {} '{}'", what, PrintableText(word)));
        return *value;
    }

    void ExpectEnd() const {
        if (_next < _words.size())
            Fail(fmt::format("unexpected '{}' at the end of the line", PrintableText(_words[_next])));
    }

private:
    std::string_view _source;
    int _line;
    std::vector<std::string_view> _words;
    std::size_t _next = 0;
};

InputEventType DownOrUp(LineReader& reader, InputEventType down, InputEventType up) {
    const std::string_view action = reader.Word("action");
    if (action == "down") return down;
    if (action == "up") return up;
    reader.Fail(fmt::format("unknown action '{}' (down or up)", PrintableText(action)));
}

// Starts at the device word, with the frame number already taken, and leaves the check for surplus
// words to the caller. Fields a device does not use keep their InputEvent defaults.
InputEvent ReadEvent(LineReader& reader) {
    InputEvent event;
    const std::string_view device = reader.Word("device");
    if (device == "key") {
        event.type = DownOrUp(reader, InputEventType::KeyDown, InputEventType::KeyUp);
        event.code = static_cast<std::int32_t>(reader.ReadName<KeyCode>("key", KeyFromName));
    } else if (device == "mouse") {
        const std::string_view action = reader.Word("action");
        if (action == "move") {
            event.type = InputEventType::MouseMove;
        } else if (action == "delta") {
            event.type = InputEventType::MouseDelta;
        } else if (action == "down" || action == "up") {
            event.type = action == "down" ? InputEventType::MouseDown : InputEventType::MouseUp;
            event.code =
                static_cast<std::int32_t>(reader.ReadName<MouseButton>("mouse button", MouseButtonFromName));
        } else {
            reader.Fail(fmt::format("unknown action '{}' (down, up, move or delta)", PrintableText(action)));
        }
        event.position = reader.ReadPosition();
    } else if (device == "wheel") {
        event.type = InputEventType::MouseWheel;
        event.position = reader.ReadPosition();
    } else if (device == "touch") {
        const std::string_view action = reader.Word("action");
        if (action == "down") {
            event.type = InputEventType::TouchDown;
        } else if (action == "move") {
            event.type = InputEventType::TouchMove;
        } else if (action == "up") {
            event.type = InputEventType::TouchUp;
        } else if (action == "cancel") {
            event.type = InputEventType::TouchCancel;
        } else {
            reader.Fail(fmt::format("unknown action '{}' (down, move, up or cancel)", PrintableText(action)));
        }
        event.pointerId = reader.ReadNumber<std::int32_t>("finger");
        if (event.pointerId < 0) reader.Fail("finger must not be negative");
        event.position = reader.ReadPosition();
    } else if (device == "pad") {
        const std::string_view action = reader.Word("action");
        if (action == "axis") {
            event.type = InputEventType::GamepadAxisMotion;
            event.code =
                static_cast<std::int32_t>(reader.ReadName<GamepadAxis>("gamepad axis", GamepadAxisFromName));
            event.value = reader.ReadNumber<float>("value");
            if (!(event.value >= -1.0f && event.value <= 1.0f)) reader.Fail("axis value must lie in -1 … 1");
        } else if (action == "down" || action == "up") {
            event.type = action == "down" ? InputEventType::GamepadDown : InputEventType::GamepadUp;
            event.code = static_cast<std::int32_t>(
                reader.ReadName<GamepadButton>("gamepad button", GamepadButtonFromName));
        } else {
            reader.Fail(fmt::format("unknown action '{}' (down, up or axis)", PrintableText(action)));
        }
    } else if (device == "text") {
        event.type = InputEventType::TextInput;
        const std::string_view word = reader.Word("character");
        std::uint32_t codepoint = 0;
        const bool hex = word.size() > 2 && word.starts_with("U+");
        const auto [end, error] =
            hex ? std::from_chars(word.data() + 2, word.data() + word.size(), codepoint, 16)
                : std::from_chars_result{};
        // hex must be tested first: when it is false no parse ran and end is null. 'U+41' parses
        // from its third character to 0x41, or 65. Zero and values above 0x10FFFF, the last
        // Unicode code point, are refused.
        if (!hex || error != std::errc{} || end != word.data() + word.size() || codepoint == 0 ||
            codepoint > 0x10FFFF) {
            reader.Fail(fmt::format("character '{}' is not written U+hex", PrintableText(word)));
        }
        // Half of a UTF-16 pair is no character: it cannot be typed nor written as UTF-8.
        if (codepoint >= 0xD800 && codepoint <= 0xDFFF)
            reader.Fail(fmt::format("{} is a lone surrogate", word));
        event.code = static_cast<std::int32_t>(codepoint);
    } else {
        reader.Fail(fmt::format("unknown device '{}' (key, mouse, wheel, touch, pad, text or delta)",
                                PrintableText(device)));
    }
    return event;
}

}  // namespace

InputScriptError::InputScriptError(std::string_view source, int line, const std::string& problem)
    : ArgumentException(fmt::format("{}:{}: {}", source, line, problem)), _line(line) {}

// Frame numbers may repeat but not fall, because InputReplayer walks the entries once, front to
// back, and skips those behind the current frame. Entries of one frame keep their file order.
InputScript ParseInputScript(std::string_view text, std::string_view sourceName) {
    InputScript script;
    int lineNumber = 0;
    std::int64_t lastFrame = 0;
    std::size_t start = 0;
    // The last line sets end to text.size(), so start goes one past it and the loop stops. A text
    // ending in a newline gives one more empty line, which is skipped below.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Measured before the comment is cut off, so a long comment counts too: 1024 bytes pass,
        // 1025 fail.
        if (line.size() > kMaxLineBytes)
            throw InputScriptError(sourceName, lineNumber,
                                   fmt::format("line is longer than {} characters", kMaxLineBytes));

        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        std::vector<std::string_view> words = SplitWords(line);
        if (words.empty()) continue;

        LineReader reader(sourceName, lineNumber, std::move(words));
        const std::string_view first = reader.Word("frame");
        // A seed line carries no frame, may stand anywhere in the script and leaves lastFrame
        // alone.
        if (first == "seed") {
            if (script.seed) reader.Fail("the seed is given twice");
            script.seed = reader.ReadNumber<std::uint64_t>("seed");
            reader.ExpectEnd();
            continue;
        }
        InputScriptEntry entry;
        const auto [ptr, error] = std::from_chars(first.data(), first.data() + first.size(), entry.frame);
        if (error != std::errc{} || ptr != first.data() + first.size() || entry.frame < 0) {
            reader.Fail(fmt::format("expected a frame number or 'seed', found '{}'", PrintableText(first)));
        }
        if (entry.frame < lastFrame) {
            reader.Fail(fmt::format("frame {} comes after frame {}", entry.frame, lastFrame));
        }
        lastFrame = entry.frame;

        // Peek for the frame-time line; everything else is a device event.
        LineReader peek = reader;
        // peek has its own position, so when this is no delta line, reader still stands before the
        // device word that ReadEvent expects.
        if (peek.Word("device") == "delta") {
            entry.isDelta = true;
            entry.delta = peek.ReadNumber<float>("delta");
            if (!(entry.delta > 0.0f)) peek.Fail("delta must be positive");
            if (entry.delta > kMaxFrameSeconds)
                peek.Fail(fmt::format("delta must be at most {} seconds", kMaxFrameSeconds));
            peek.ExpectEnd();
        } else {
            entry.event = ReadEvent(reader);
            reader.ExpectEnd();
        }
        script.entries.push_back(entry);
    }
    return script;
}

InputScript LoadInputScript(const std::filesystem::path& path) {
    const std::string shown = PrintableText(path.string());
    std::error_code error;
    // Some platforms open a folder as a stream and fail only on reading, which would give a vaguer
    // message. If the query itself fails it returns false, and the open below decides.
    if (std::filesystem::is_directory(path, error))
        throw ArgumentException(fmt::format("Input script {} is a folder, not a file", shown), "path");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ArgumentException("Cannot open input script " + shown, "path");
    // Read in pieces and stop past the cap, so a stream without end cannot fill the memory.
    std::string text;
    std::array<char, 1 << 16> piece{};
    // The last piece is usually short: read then fails, yet gcount still tells how many bytes
    // arrived. A file of 100000 bytes comes as 65536, then 34464, then 0, which ends the loop.
    while (file.read(piece.data(), piece.size()) || file.gcount() > 0) {
        text.append(piece.data(), static_cast<std::size_t>(file.gcount()));
        // Checked after each piece, so text passes the cap by at most one 64 KiB piece before this
        // throws.
        if (text.size() > kMaxScriptBytes)
            throw ArgumentException(
                fmt::format("Input script {} is larger than {} MiB", shown, kMaxScriptBytes >> 20), "path");
    }
    // Reaching the end sets the eof and fail bits in normal use; only bad marks a real read error.
    if (file.bad()) throw ArgumentException("Cannot read input script " + shown, "path");
    return ParseInputScript(text, shown);
}

// Writes what ParseInputScript reads back. fmt prints a float in the shortest form that parses to
// the same value, so positions and times survive the round trip; names do so as long as KeyName
// and its siblings match the FromName lookups.
std::string FormatInputScriptEntry(const InputScriptEntry& entry) {
    // Tested first because a delta entry's event is only a default one, which would print as a key
    // press.
    if (entry.isDelta) return fmt::format("{} delta {}", entry.frame, entry.delta);
    const InputEvent& e = entry.event;
    const auto position = [&e] { return fmt::format("{} {}", e.position.x, e.position.y); };
    const std::string_view action = [&e] {
        switch (e.type) {
            case InputEventType::KeyDown:
            case InputEventType::MouseDown:
            case InputEventType::TouchDown:
            case InputEventType::GamepadDown:
                return "down";
            case InputEventType::KeyUp:
            case InputEventType::MouseUp:
            case InputEventType::TouchUp:
            case InputEventType::GamepadUp:
                return "up";
            case InputEventType::TouchCancel:
                return "cancel";
            // Only TouchMove uses this word; the other types that land here write their line
            // without action.
            default:
                return "move";
        }
    }();
    switch (e.type) {
        case InputEventType::KeyDown:
        case InputEventType::KeyUp:
            return fmt::format("{} key {} {}", entry.frame, action, KeyName(static_cast<KeyCode>(e.code)));
        case InputEventType::MouseDown:
        case InputEventType::MouseUp:
            return fmt::format("{} mouse {} {} {}", entry.frame, action,
                               MouseButtonName(static_cast<MouseButton>(e.code)), position());
        case InputEventType::MouseMove:
            return fmt::format("{} mouse move {}", entry.frame, position());
        case InputEventType::MouseDelta:
            return fmt::format("{} mouse delta {}", entry.frame, position());
        case InputEventType::MouseWheel:
            return fmt::format("{} wheel {}", entry.frame, position());
        case InputEventType::TouchDown:
        case InputEventType::TouchMove:
        case InputEventType::TouchUp:
        case InputEventType::TouchCancel:
            return fmt::format("{} touch {} {} {}", entry.frame, action, e.pointerId, position());
        case InputEventType::GamepadDown:
        case InputEventType::GamepadUp:
            return fmt::format("{} pad {} {}", entry.frame, action,
                               GamepadButtonName(static_cast<GamepadButton>(e.code)));
        case InputEventType::TextInput:
            // Pads to at least four digits: 65 gives U+0041, 0x1F600 gives U+1F600.
            return fmt::format("{} text U+{:04X}", entry.frame, static_cast<std::uint32_t>(e.code));
        case InputEventType::GamepadAxisMotion:
            return fmt::format("{} pad axis {} {}", entry.frame,
                               GamepadAxisName(static_cast<GamepadAxis>(e.code)), e.value);
    }
    // Reached only when type holds a value outside the enumerators, since each of them returns
    // above.
    return {};
}

}  // namespace engine
