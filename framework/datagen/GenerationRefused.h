#pragma once
// Sheet text becomes source code and file names, so anything that is not
// plainly a name or a known type is refused before a file is written. The
// message names the sheet, the column and the reason.
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vexil::Util::DataControl {

class GenerationRefused : public std::runtime_error {
public:
    GenerationRefused(std::string_view sheet, std::string_view column, std::string_view reason);

    const std::string& Sheet() const { return _sheet; }
    const std::string& Column() const { return _column; }
    const std::string& Reason() const { return _reason; }

private:
    std::string _sheet;
    std::string _column;
    std::string _reason;
};

}  // namespace Vexil::Util::DataControl
