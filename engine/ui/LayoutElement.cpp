/*
 * Registers LayoutElement and its fields by name with the component registry. There is no logic
 * here: LayoutUtility reads the values, takes a negative size as not set, and treats a disabled
 * element as absent.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/ComponentRegistry.h"

namespace Engine {

ZEMBRANT_REGISTER_COMPONENT(LayoutElement, "LayoutElement",
                            r.Field("ignoreLayout", &LayoutElement::ignoreLayout),
                            r.Field("minWidth", &LayoutElement::minWidth),
                            r.Field("minHeight", &LayoutElement::minHeight),
                            r.Field("preferredWidth", &LayoutElement::preferredWidth),
                            r.Field("preferredHeight", &LayoutElement::preferredHeight),
                            r.Field("flexibleWidth", &LayoutElement::flexibleWidth),
                            r.Field("flexibleHeight", &LayoutElement::flexibleHeight));

}  // namespace Engine
