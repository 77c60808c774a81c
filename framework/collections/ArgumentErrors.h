#pragma once
// Argument failures of the collection toolkit. They carry the offending parameter's name apart
// from the message, so callers can test either, and join both in what() the way our tools show
// them: "message (Parameter 'name')".
#include <stdexcept>
#include <string>

namespace VexilFramework::Util {

class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message)
        : std::invalid_argument(message), _message(message) {}
    ArgumentException(const std::string& message, const std::string& paramName)
        : std::invalid_argument(message + " (Parameter '" + paramName + "')"),
          _message(message),
          _paramName(paramName) {}

    const std::string& Message() const { return _message; }
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _message;
    std::string _paramName;
};

class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& paramName)
        : ArgumentException("Value cannot be null.", paramName) {}
};

}  // namespace VexilFramework::Util
