#include "Engine/Content/ContentError.h"

#include "Engine/Util/PrintableText.h"

namespace engine {
namespace {

// Names and values come from the file: shown, never echoed raw to a terminal.
std::string Compose(const std::string& file, const std::string& fieldPath, const std::string& problem) {
    if (fieldPath.empty()) return PrintableText(file + ": " + problem);
    return PrintableText(file + ": field '" + fieldPath + "': " + problem);
}

}  // namespace

ContentError::ContentError(std::string file, std::string fieldPath, std::string problem)
    : std::runtime_error(Compose(file, fieldPath, problem)),
      _file(std::move(file)),
      _fieldPath(std::move(fieldPath)),
      _problem(std::move(problem)) {}

}  // namespace engine
