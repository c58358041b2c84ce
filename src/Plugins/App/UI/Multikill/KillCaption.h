#pragma once

#include "Plugins/App/Characters/DamageType.h"
#include "Plugins/App/MoneyAndScores/Types/TargetType.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// What a kill is called on screen: the combo's own message when the table has one for this
// many kills (past the end the last one), else the first entry for the kind of target and the
// damage done, else the fallback.
class KillCaption {
public:
    struct Entry {
        TargetType target = TargetType::Citizen;
        DamageType damage = DamageType::None;  // a mask: any shared bit matches
        std::string text;
    };

    // An empty message table is a content error (throws ArgumentException for "messages").
    KillCaption(std::vector<std::string> messages, std::vector<Entry> entries, std::string fallback = "Kill");

    std::string_view For(int comboKills, TargetType target, DamageType damage) const;

private:
    std::vector<std::string> _messages;
    std::vector<Entry> _entries;
    std::string _fallback;
};

}  // namespace game
