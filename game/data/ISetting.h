/*
 * Two on/off settings, readable as booleans and changed by calls that take no value.
 */
#pragma once

namespace Quarn::Data {

class ISetting {
public:
    virtual ~ISetting() = default;
    virtual void ChangeBGMSetting() = 0;
    virtual void ChangeHapticSetting() = 0;
    virtual bool IsBGM() const = 0;
    virtual bool IsHaptic() const = 0;
};

}  // namespace Quarn::Data
