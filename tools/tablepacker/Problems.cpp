/*
 * Builds the one-line message of a problem, leaving out the row, ID or field when the problem has
 * none.
 */
#include "tools/tablepacker/Problems.h"

namespace TablePacker {

std::string Problem::Text() const {
    std::string text = File;
    if (Row) {
        text += ": row " + std::to_string(*Row);
        if (!Id.empty())
            text += " (ID " + Id + ")";
    }
    if (!Field.empty())
        text += (Row ? ", field \"" : ": field \"") + Field + "\"";
    return text + ": " + Message;
}

}  // namespace TablePacker
