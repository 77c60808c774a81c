/*
 * Composes the message once, in the constructor, and keeps the three texts beside it. Only the
 * message passes sheet and column through SourceNames::Quote, so Sheet() and Column() give them
 * back unescaped and at full length.
 */
#include "framework/datagen/GenerationRefused.h"

#include "framework/datagen/SourceNames.h"

namespace Vexil::Util::DataControl {
namespace {

std::string Describe(std::string_view sheet, std::string_view column, std::string_view reason) {
    std::string text = "Sheet " + SourceNames::Quote(sheet);
    if (!column.empty())
        text += ", column " + SourceNames::Quote(column);
    return text + ": " + std::string(reason);
}

}  // namespace

GenerationRefused::GenerationRefused(std::string_view sheet, std::string_view column,
                                     std::string_view reason)
    : std::runtime_error(Describe(sheet, column, reason)),
      _sheet(sheet),
      _column(column),
      _reason(reason) {}

}  // namespace Vexil::Util::DataControl
