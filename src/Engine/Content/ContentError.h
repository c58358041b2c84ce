#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Bad designer data: the message names the file and, when there is one, the
// field, e.g. "content/weapons/pistol.json: field 'levels[2].damage': expected a number".
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string fieldPath, std::string problem);

    const std::string& File() const { return _file; }
    const std::string& FieldPath() const { return _fieldPath; }
    const std::string& Problem() const { return _problem; }

private:
    std::string _file;
    std::string _fieldPath;
    std::string _problem;
};

}  // namespace engine
