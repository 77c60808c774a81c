#pragma once
// What sheet text may become in generated source: identifiers for classes,
// fields and enumerations, dotted identifiers for namespaces, plain names for
// the files written.
#include <string>
#include <string_view>

namespace Vexil::Util::DataControl::SourceNames {

// An ASCII letter or '_' followed by letters, digits and '_'; no C++ keyword and no
// name reserved to the compiler ("__", a leading '_' and capital).
bool IsIdentifier(std::string_view text);
bool IsKeyword(std::string_view text);

// Identifiers joined by "." (as the sheets write them) or "::".
bool IsNamespace(std::string_view text);
// "Vexil.Mendro" -> "Vexil::Mendro".
std::string NamespaceCode(std::string_view text);

// One file name inside a folder: no separator, no "..", not absolute, only
// letters, digits, '_', '-' and '.'.
bool IsPlainFileName(std::string_view text);

// ASCII letters lowered; sheet type names are ASCII.
std::string Lower(std::string_view text);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

// The text for a message: quoted, control characters escaped, cut at 60
// characters.
std::string Quote(std::string_view text);

}  // namespace Vexil::Util::DataControl::SourceNames
