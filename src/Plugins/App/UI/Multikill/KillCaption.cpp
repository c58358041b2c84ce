/*
 * Chooses the caption for a kill by trying sources from the most specific to the most general: the
 * message table indexed by combo size, then the entries in their given order, then the fallback.
 * The result is a view into strings this object owns, so it must not be kept longer than the
 * object.
 */
#include "Plugins/App/UI/Multikill/KillCaption.h"

#include "Engine/Core/Errors.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

// Empty text counts as blank too, because all_of holds over an empty range. Taking each character
// as unsigned keeps isspace defined for bytes above 127.
bool CaptionIsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

KillCaption::KillCaption(std::vector<std::string> messages, std::vector<Entry> entries, std::string fallback)
    : _messages(std::move(messages)), _entries(std::move(entries)), _fallback(std::move(fallback)) {
    if (_messages.empty())
        throw engine::ArgumentException("The kill messages must hold at least one entry.", "messages");
}

std::string_view KillCaption::For(int comboKills, TargetType target, DamageType damage) const {
    const auto count = static_cast<int>(_messages.size());
    // With six messages, 5 kills and 9 kills both give the one at index 5. The constructor's check
    // is what makes back() valid here.
    if (comboKills >= count) return _messages.back();
    if (comboKills >= 0 && !CaptionIsBlank(_messages[static_cast<std::size_t>(comboKills)]))
        return _messages[static_cast<std::size_t>(comboKills)];
    // The first match wins, so a narrow entry has to stand before a broader one for the same
    // target.
    for (const Entry& entry : _entries) {
        if (entry.target == target &&
            (static_cast<std::int32_t>(entry.damage) & static_cast<std::int32_t>(damage)) != 0)
            return entry.text;
    }
    return _fallback;
}

}  // namespace game
