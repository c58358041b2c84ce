/*
 * Reads cull distances by layer name from a content file and applies them to the camera on the
 * same object. Names are checked at load, where the error can point to the field, and again when
 * Awake turns them into layer indices.
 */
#include "Plugins/App/Graphics/GraphicsPerLayerCulling.h"

#include "Engine/Content/ContentDocument.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Plugins/App/Shared/GameLayers.h"

namespace game {

std::vector<LayerCullSetting> LoadLayerCulling(const std::filesystem::path& file) {
    return engine::ContentDocument::Load(file, file.string()).Read([](engine::ContentReader& r) {
        return r.Array("LayerCulling", [](engine::ContentReader& s) {
            LayerCullSetting setting{s.RequiredString("LayerName"),
                                     s.RequiredFloat("Distance", engine::Limits::AtLeast(0))};
            if (!GameLayerNamed(setting.LayerName))
                s.Fail("LayerName", "no layer is named '" + setting.LayerName + "'");
            return setting;
        });
    });
}

void GraphicsPerLayerCulling::Awake() {
    auto* camera = GetGameObject().GetComponent<engine::Camera>();
    if (camera == nullptr)
        throw engine::InvalidOperationException("GraphicsPerLayerCulling needs a Camera on its object.");
    // Starting from the camera's present distances leaves layers without a setting unchanged; a
    // layer listed twice takes the later distance.
    auto distances = camera->LayerCullDistances();
    for (const LayerCullSetting& setting : _settings) {
        const int layer = engine::Physics::NameToLayer(setting.LayerName);
        // Must come before the cast below, which would turn a negative index into a huge one.
        if (layer < 0)
            throw engine::InvalidOperationException("No layer is named '" + setting.LayerName + "'.");
        distances[static_cast<std::size_t>(layer)] = setting.Distance;
    }
    camera->SetLayerCullDistances(distances);
}

}  // namespace game
