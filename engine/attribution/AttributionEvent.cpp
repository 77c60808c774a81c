/*
 * Names the standard events and gathers one event's data until ToJson writes it out as an object.
 * The setters and attribute calls may come in any order, since nothing is checked or sent here and
 * ToJson reads the members as they stand.
 */
#include "engine/attribution/AttributionEvent.h"

namespace Engine::Attribution {

const char* StandardCategoryName(StandardCategory category) {
    switch (category) {
        case StandardCategory::AdImpression:
            return "ad_impression";
        case StandardCategory::AdClick:
            return "ad_click";
        case StandardCategory::OrderCompleted:
            return "order_completed";
        case StandardCategory::OrderCancelled:
            return "order_cancelled";
        case StandardCategory::CheckoutStarted:
            return "checkout_started";
    }
    // Reached only by a value outside the enum, such as 5 cast to it.
    return "unknown";
}

AttributionEvent::AttributionEvent(std::string name, bool standard)
    : _name(std::move(name)), _standard(standard) {}

void AttributionEvent::AddCustomAttribute(const std::string& key, Json value) {
    _customAttributes[key] = std::move(value);
}

void AttributionEvent::AddSemanticAttribute(const std::string& key, Json value) {
    _semanticAttributes[key] = std::move(value);
}

Json AttributionEvent::ToJson() const {
    Json out = Json::object();
    out["name"] = _name;
    if (_standard)
        out["standard"] = true;
    if (_action)
        out["action"] = *_action;
    if (_label)
        out["label"] = *_label;
    // The test is for presence, not for zero: after SetValue(0) the member is still written, while
    // without SetValue it is absent.
    if (_value)
        out["value"] = *_value;
    if (_currency)
        out["currency"] = *_currency;
    if (_transactionId)
        out["transactionId"] = *_transactionId;
    if (!_customAttributes.empty())
        out["customAttributes"] = _customAttributes;
    if (!_semanticAttributes.empty())
        out["semanticAttributes"] = _semanticAttributes;
    return out;
}

}  // namespace Engine::Attribution
