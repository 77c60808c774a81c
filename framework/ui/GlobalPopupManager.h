#pragma once
// The second popup manager, in the global namespace; popups that destroy
// themselves on close go through it.
#include "framework/ui/SingletonPopupManager.h"

class PopupManager : public VexilFramework::UI::SingletonPopupManager<::PopupManager> {};
