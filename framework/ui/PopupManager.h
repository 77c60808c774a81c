/*
 * Gives the shared popup manager a concrete class with its own instance.
 */
#pragma once
#include "framework/ui/SingletonPopupManager.h"

namespace VexilFramework::UI {

class PopupManager : public SingletonPopupManager<PopupManager> {};

}  // namespace VexilFramework::UI
