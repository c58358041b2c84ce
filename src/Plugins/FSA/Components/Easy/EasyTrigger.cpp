/*
 * Builds a trigger from a content file, with a default given for each field.
 */
#include "Plugins/FSA/Components/Easy/EasyTrigger.h"

#include "Engine/Content/ContentReader.h"

#include <filesystem>

namespace game {

EasyTrigger EasyTrigger::Read(engine::ContentReader& reader) {
    // The default id is the bare file name: "door/open.json" gives "open".
    EasyTrigger trigger(reader.String("id", std::filesystem::path(reader.File()).stem().string()));
    trigger._overrideName = reader.Bool("overrideName", false);
    trigger._overridenName = reader.String("overridenName", "Trigger");
    return trigger;
}

}  // namespace game
