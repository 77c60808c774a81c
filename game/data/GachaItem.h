/*
 * A plain holder for one id, built explicitly from an int.
 */
#pragma once

namespace Quarn::Synthesis {

class GachaItem {
public:
    explicit GachaItem(int id) : Id(id) {}
    int Id;
};

}  // namespace Quarn::Synthesis
