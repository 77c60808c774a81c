/*
 * Tutorial progress under two keys: tutorials by enum value with a settable flag, merge effects by
 * index, which can be completed but not unset here.
 */
#pragma once
#include "game/data/ETutorial.h"

namespace Quarn::Data {

class ITutorialData {
public:
    virtual ~ITutorialData() = default;
    virtual bool IsSuccessTutorial(ETutorial tutorial) const = 0;
    virtual bool IsFirstMergeEffect(int index) const = 0;
    virtual void SetTutorial(ETutorial tutorial, bool value) = 0;
    virtual void CompleteMergeTutorial(int index) = 0;
};

}  // namespace Quarn::Data
