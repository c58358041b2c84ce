/*
 * Keeps a look's identifier filled in: the constructor stores its arguments and then validates,
 * which derives a missing identifier from the name.
 */
#include "Plugins/App/Characters/Visuals/AppearanceConfig.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

// An empty text counts as blank too, since all_of is true over nothing.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

AppearanceConfig::AppearanceConfig(std::string name, std::string id,
                                   const engine::AnimatorController* animator, Sex sex, HumanoidLook body)
    : _name(std::move(name)), _id(std::move(id)), _animator(animator), _sex(sex), _body(body) {
    OnValidate();
}

void AppearanceConfig::OnValidate() {
    if (IsBlank(_id)) _id = IdFromName(_name);
}

std::string AppearanceConfig::IdFromName(std::string_view name) {
    const auto first =
        std::find_if_not(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); });
    // One past the last character that is not a space. For a name of only spaces this is the
    // beginning while first is the end, so the loop below does not run and the id is empty.
    const auto last =
        std::find_if_not(name.rbegin(), name.rend(), [](unsigned char c) { return std::isspace(c); }).base();
    std::string id;
    for (auto it = first; it < last; ++it) {
        const auto c = static_cast<unsigned char>(*it);
        id.push_back(c == ' ' ? '_' : static_cast<char>(std::tolower(c)));
    }
    return id;
}

}  // namespace game
