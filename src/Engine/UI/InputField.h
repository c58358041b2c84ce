#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

#include <string>

namespace engine {

// A one-line text box: a press focuses it, typed characters append, backspace
// removes the last character, return (or selecting something else) ends the
// edit and the focus. ValueChanged hears every change of the text; EditEnded the text when
// editing stops.
class InputField : public Image, public ISelectHandler, public ITextInputHandler {
public:
    explicit InputField(std::string name = {});

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    // Characters at most (0: no limit).
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    bool IsFocused() const { return _focused; }
    Text& Label() { return *_label; }

    Event<const std::string&>& ValueChanged() { return _valueChanged; }
    Event<const std::string&>& EditEnded() { return _editEnded; }

    void OnSelect() override;
    void OnDeselect() override;
    void OnCharacter(char32_t character) override;
    void OnBackspace() override;
    void OnSubmit() override;

private:
    void Set(std::string_view text, bool notify);
    int CharacterCount() const;
    void Refresh();

    Text* _label;
    std::string _text;
    int _characterLimit = 0;
    bool _focused = false;
    Event<const std::string&> _valueChanged;
    Event<const std::string&> _editEnded;
};

}  // namespace engine
