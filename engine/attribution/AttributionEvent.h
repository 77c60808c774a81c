#pragma once
// One event for an attribution service: a name (custom, or one of the
// service's standard categories) with a category action, a label, a value,
// a currency and a transaction id, and custom and semantic attributes.
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Json.h"

namespace Engine::Attribution {

// The events every attribution service knows by itself.
enum class StandardCategory {
    AdImpression = 0,
    AdClick = 1,
    OrderCompleted = 2,
    OrderCancelled = 3,
    CheckoutStarted = 4,
};
// The name such an event is tracked under: "ad_impression", "ad_click"...
const char* StandardCategoryName(StandardCategory category);

class AttributionEvent {
public:
    explicit AttributionEvent(std::string name, bool standard = false);

    const std::string& Name() const { return _name; }
    // Whether the name is one of the standard categories.
    bool IsStandard() const { return _standard; }

    void SetAction(std::string action) { _action = std::move(action); }
    void SetLabel(std::string label) { _label = std::move(label); }
    void SetValue(double value) { _value = value; }
    void SetCurrency(std::string currency) { _currency = std::move(currency); }
    void SetTransactionId(std::string transactionId) { _transactionId = std::move(transactionId); }
    // A later attribute of the same key replaces the earlier one.
    void AddCustomAttribute(const std::string& key, Json value);
    void AddSemanticAttribute(const std::string& key, Json value);

    const std::optional<std::string>& Action() const { return _action; }
    const std::optional<std::string>& Label() const { return _label; }
    const std::optional<double>& Value() const { return _value; }
    const std::optional<std::string>& Currency() const { return _currency; }
    const std::optional<std::string>& TransactionId() const { return _transactionId; }
    const Json& CustomAttributes() const { return _customAttributes; }
    const Json& SemanticAttributes() const { return _semanticAttributes; }

    // Members that were never set are left out.
    Json ToJson() const;

private:
    std::string _name;
    bool _standard = false;
    std::optional<std::string> _action;
    std::optional<std::string> _label;
    std::optional<double> _value;
    std::optional<std::string> _currency;
    std::optional<std::string> _transactionId;
    Json _customAttributes = Json::object();
    Json _semanticAttributes = Json::object();
};

}  // namespace Engine::Attribution
