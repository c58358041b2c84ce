/*
 * Keeps the text as UTF-8 and mirrors it into a child label. Each edit builds the whole new string
 * and hands it to Set, which cuts it to the limit, stops if nothing changed, refreshes the label
 * and raises the event. Typing and backspace count only while focused.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Input/Utf8.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UiSystem.h"

namespace engine {

InputField::InputField(std::string name) : Image(std::move(name)) {
    SetSizeDelta({240.0f, 40.0f});
    _label = &AddChild<Text>("Text");
    _label->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    _label->SetSizeDelta({-16.0f, -8.0f});
    _label->SetAlignment(Text::Alignment::MiddleLeft);
    _label->SetRichText(false);  // what the player types is shown as typed
    _label->SetRaycastTarget(false);
    _label->SetColor({0.1f, 0.1f, 0.1f, 1.0f});
}

int InputField::CharacterCount() const {
    int count = 0;
    for (std::size_t i = 0; i < _text.size();) {
        DecodeUtf8(_text, i);
        ++count;
    }
    return count;
}

void InputField::Set(std::string_view text, bool notify) {
    std::string limited;
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        // Counts characters, not bytes: a limit of 3 keeps "äöü" whole, though it takes six bytes.
        if (_characterLimit > 0 && count == _characterLimit) break;
        AppendUtf8(limited, DecodeUtf8(text, i));
        ++count;
    }
    if (limited == _text) return;
    // The argument may be a view into _text, as from OnBackspace; it has been fully read by now.
    _text = std::move(limited);
    Refresh();
    if (notify) _valueChanged.Raise(_text);
}

void InputField::SetText(std::string_view text) {
    Set(text, true);
}
void InputField::SetTextWithoutNotify(std::string_view text) {
    Set(text, false);
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(0, limit);
    Set(std::string(_text), true);
}

void InputField::Refresh() {
    // The cursor exists only in the label, never in _text.
    _label->SetText(_focused ? _text + "|" : _text);
}

void InputField::OnSelect() {
    _focused = true;
    Refresh();
}

void InputField::OnDeselect() {
    // After a submit the element can still be selected; this keeps the later deselect from raising
    // EditEnded twice.
    if (!_focused) return;
    _focused = false;
    Refresh();
    _editEnded.Raise(_text);
}

void InputField::OnCharacter(char32_t character) {
    if (!_focused || character < 0x20 || (_characterLimit > 0 && CharacterCount() >= _characterLimit)) return;
    std::string text = _text;
    AppendUtf8(text, character);
    SetText(text);
}

void InputField::OnBackspace() {
    if (!_focused || _text.empty()) return;
    SetText(std::string_view(_text).substr(0, LastUtf8CharacterStart(_text)));
}

void InputField::OnSubmit() {
    OnDeselect();
}

}  // namespace engine
