/*
 * Owns the ImGui context and its SDL and OpenGL backends for one window, and draws a single debug
 * window from figures and callbacks supplied by others. Events arrive through a hook on the
 * window, where F1 toggles visibility and other events reach ImGui only while it is shown. Frame
 * figures are accepted while hidden too, so the average is current when the overlay opens.
 */
#include "Engine/Rendering/DebugOverlay.h"

#include "Engine/Core/Errors.h"
#include "Engine/Platform/Window.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

namespace engine {

DebugOverlay::DebugOverlay(Window& window) : _window(window) {
    // Checked before anything is created, because the destructor does not run when a constructor
    // throws.
    if (window.IsHeadless())
        throw InvalidOperationException("The debug overlay needs a window; none exists headless.");
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // never write imgui.ini into the working directory
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window.NativeHandle(), window.GlContext());
    ImGui_ImplOpenGL3_Init("#version 330 core");
    // Hooked up last, once ImGui can take events. The hook captures this, so the destructor
    // removes it before shutting ImGui down.
    _eventHook = window.AddEventHook([this](const SDL_Event& event) { HandleEvent(event); });
}

DebugOverlay::~DebugOverlay() {
    _window.RemoveEventHook(_eventHook);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void DebugOverlay::AddCounter(std::string name, Counter counter) {
    _counters.push_back({std::move(name), std::move(counter)});
}

void DebugOverlay::AddSection(std::string title, Section section) {
    _sections.push_back({std::move(title), std::move(section)});
}

void DebugOverlay::SetFrameFigures(double frameMilliseconds, int drawCalls) {
    _frameMs = frameMilliseconds;
    // The first sample seeds the average; after that each one weighs 5%, so 20 ms followed by 40
    // ms gives 21 ms.
    _smoothedMs = _smoothedMs == 0.0 ? frameMilliseconds : _smoothedMs * 0.95 + frameMilliseconds * 0.05;
    _drawCalls = drawCalls;
}

bool DebugOverlay::HandleEvent(const SDL_Event& event) {
    // Key repeats are ignored, or holding F1 would make the overlay flicker.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1 && event.key.repeat == 0) {
        _visible = !_visible;
        return true;
    }
    if (!_visible) return false;
    // ImGui sees the event even if the game gets it as well; the result only says whether ImGui
    // claims it.
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    const bool mouse = event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN ||
                       event.type == SDL_MOUSEBUTTONUP || event.type == SDL_MOUSEWHEEL;
    const bool keys = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT;
    return (mouse && io.WantCaptureMouse) || (keys && io.WantCaptureKeyboard);
}

bool DebugOverlay::WantsInput() const {
    return _visible && (ImGui::GetIO().WantCaptureMouse || ImGui::GetIO().WantCaptureKeyboard);
}

void DebugOverlay::Render() {
    if (!_visible) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // Set after the SDL backend has written the real mouse state and before ImGui::NewFrame reads
    // it. ImGui's y runs down, so a pointer at y 100 in a 720 high display becomes 620.
    if (_scriptedPointer) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = ImVec2(_scriptedPointer->position.x, io.DisplaySize.y - _scriptedPointer->position.y);
        io.MouseDown[0] = _scriptedPointer->leftDown;
    }
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(380, 520), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.8f);
    if (ImGui::Begin("Debug (F1)")) {
        ImGui::Text("Frame %.2f ms (avg %.2f ms, %.0f fps)", _frameMs, _smoothedMs,
                    _smoothedMs > 0.0 ? 1000.0 / _smoothedMs : 0.0);
        ImGui::Text("Draw calls %d", _drawCalls);
        // Counters are called only when the window is expanded, so a collapsed overlay does not
        // pay for them.
        for (const NamedCounter& c : _counters) ImGui::Text("%s %lld", c.name.c_str(), c.counter());
        for (const NamedSection& s : _sections) {
            if (ImGui::CollapsingHeader(s.title.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) s.section();
        }
    }
    // ImGui requires End even when Begin returned false.
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
