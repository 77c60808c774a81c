#pragma once
// What the packer found wrong, each with the file, row and field it is in.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace TablePacker {

struct Problem {
    std::string File;
    std::optional<size_t> Row;  // 1-based position in the row array
    std::string Id;             // the row's ID as text, when it has one
    std::string Field;
    std::string Message;

    // "Unit.json: row 3 (ID 1003), field "Ability": <message>"
    std::string Text() const;
};

class Problems {
public:
    void Add(Problem problem) { _problems.push_back(std::move(problem)); }
    bool Empty() const { return _problems.empty(); }
    size_t Count() const { return _problems.size(); }
    const std::vector<Problem>& All() const { return _problems; }

private:
    std::vector<Problem> _problems;
};

}  // namespace TablePacker
