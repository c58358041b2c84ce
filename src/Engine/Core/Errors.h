#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Base of every error of programming or content. The message is the text
// players of the log see; ParamName names the offending parameter, if any.
class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message, std::string paramName = {})
        : std::invalid_argument(paramName.empty() ? message : message + " (Parameter '" + paramName + "')"),
          _message(message),
          _paramName(std::move(paramName)) {}

    const std::string& Message() const { return _message; }
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _message;
    std::string _paramName;
};

class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string paramName, const std::string& message = "Value cannot be null.")
        : ArgumentException(message, std::move(paramName)) {}
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    // actualValue is the offending value as text ("" when not carried).
    explicit ArgumentOutOfRangeException(std::string paramName,
                                         const std::string& message = "Specified argument was out of the range of valid values.",
                                         std::string actualValue = {})
        : ArgumentException(actualValue.empty() ? message : message + " Actual value was " + actualValue + ".",
                            std::move(paramName)),
          _actualValue(std::move(actualValue)) {}

    const std::string& ActualValue() const { return _actualValue; }

private:
    std::string _actualValue;
};

class InvalidOperationException : public std::logic_error {
public:
    explicit InvalidOperationException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace engine
