/*
 * Shows a background load's progress as a text line. Awake looks up the loader, Update polls its
 * progress each frame, and the loader's pre-activation event switches the line to the waiting
 * text. The flag that event sets ends the polling's writes, so the two never compete for the text.
 */
#include "Plugins/App/UI/Loader/AsyncSceneLoaderProgressText.h"

#include "Plugins/App/Loader/AsyncSceneLoader.h"
#include "Plugins/App/UI/Formatting/DesignerFormat.h"
#include "Plugins/App/UI/Loader/LoadingPercent.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/UI/Text.h"

namespace game {

AsyncSceneLoaderProgressText::AsyncSceneLoaderProgressText(engine::Text* text, std::string pleaseWaitText)
    : _pleaseWaitText(std::move(pleaseWaitText)), _text(text) {
    if (text == nullptr) throw engine::ArgumentNullException("text");
    // Room for the longest line, "Loading: 100%" at 13 characters, so Update can reuse the buffer
    // without growing it.
    _stringBuilder.reserve(24);
}

void AsyncSceneLoaderProgressText::Awake() {
    ValidationExtensions::RequireAnywhere(this, _asyncSceneLoader);
}

void AsyncSceneLoaderProgressText::OnEnable() {
    _onPreActivation = _asyncSceneLoader->PreSceneActivation().Subscribe(
        [this](AsyncSceneLoader&) {
            // Without this flag the next Update could write a percentage over the waiting text.
            _activated = true;
            _text->SetText(_pleaseWaitText);
        },
        this);
}

void AsyncSceneLoaderProgressText::OnDisable() {
    _asyncSceneLoader->PreSceneActivation().Unsubscribe(_onPreActivation);
}

void AsyncSceneLoaderProgressText::Update() {
    if (_activated) return;
    const int percent = LoadingPercent(_asyncSceneLoader->Progress());
    // Empty until the first pass, so even 0 percent is written once.
    if (_lastValue == percent) return;
    _lastValue = percent;
    _stringBuilder.assign("Loading: ");
    AppendInteger(_stringBuilder, percent);
    _stringBuilder += '%';
    _text->SetText(_stringBuilder);
}

}  // namespace game
