/*
 * Builds LocalAdsSettings by laying the fields found in a JSON document over the struct's
 * defaults. Load fetches the text and passes the parsed document to FromJson, which opens a Reader
 * on the root and goes down through one nested Reader per JSON object, each carrying the dotted
 * path that error messages name. A value of the wrong kind throws out of the whole walk, so
 * FromJson gives a complete result or none; Load turns that throw into a log line and the
 * defaults. Keys that no read asks for are ignored.
 */
#include "engine/ads/LocalAdsSettings.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Engine::Ads {
namespace {

// Indexed by the numeric value of LocalShowOutcome and used for both directions of the conversion,
// so the order must follow the enum: "FailsToOpen" at index 2 is LocalShowOutcome::FailsToOpen.
constexpr std::array<std::string_view, 3> OUTCOME_NAMES{"Completed", "ClosedEarly", "FailsToOpen"};

[[noreturn]] void Refuse(const std::string& field, const Json& value, const char* expected) {
    throw std::invalid_argument(field + " holds " + value.dump() + ", not " + expected);
}

// Reads data[key] into `out` when present; `path` names the field in errors.
class Reader {
public:
    // Refusing anything but an object here lets Find search by key without checking again. An
    // empty path marks the root.
    Reader(const Json& data, std::string path) : _data(data), _path(std::move(path)) {
        if (!_data.is_object())
            Refuse(_path.empty() ? "the settings" : _path, _data, "an object");
    }

    // An explicit null counts as absent, so "banner": null keeps the defaults. The result points
    // into the document, which the reader only references and which must outlive it.
    const Json* Find(const char* key) const {
        auto it = _data.find(key);
        return (it == _data.end() || it->is_null()) ? nullptr : &*it;
    }
    std::string Name(const char* key) const { return _path.empty() ? key : _path + "." + key; }

    void Bool(const char* key, bool& out) const {
        if (const Json* v = Find(key)) {
            if (!v->is_boolean())
                Refuse(Name(key), *v, "true or false");
            out = v->get<bool>();
        }
    }
    void Seconds(const char* key, double& out) const {
        if (const Json* v = Find(key)) {
            // The kind is tested first because get<double>() on a text would throw an error of its
            // own that lacks the field's path. Zero passes; -0.5 is refused.
            if (!v->is_number() || v->get<double>() < 0.0)
                Refuse(Name(key), *v, "a number of seconds");
            out = v->get<double>();
        }
    }
    void Number(const char* key, double& out) const {
        if (const Json* v = Find(key)) {
            if (!v->is_number())
                Refuse(Name(key), *v, "a number");
            out = v->get<double>();
        }
    }
    void Integer(const char* key, int64_t& out) const {
        if (const Json* v = Find(key)) {
            // Goes by how the number is written: 12345 passes, while 12345.0 is parsed as floating
            // point and refused.
            if (!v->is_number_integer())
                Refuse(Name(key), *v, "a whole number");
            out = v->get<int64_t>();
        }
    }
    void Text(const char* key, std::string& out) const {
        if (const Json* v = Find(key)) {
            if (!v->is_string())
                Refuse(Name(key), *v, "a text");
            out = v->get<std::string>();
        }
    }
    template <class E, class Parse>
    void Named(const char* key, E& out, Parse parse, const char* expected) const {
        if (const Json* v = Find(key)) {
            // A value that is not a text and a name the parser does not know both become nullopt,
            // so they share one refusal and `out` stays untouched.
            auto parsed = v->is_string() ? parse(v->get<std::string>()) : std::nullopt;
            if (!parsed)
                Refuse(Name(key), *v, expected);
            out = *parsed;
        }
    }
    template <class Fill>
    void Object(const char* key, Fill fill) const {
        // The nested reader's constructor refuses a non-object, under a path such as "rewarded".
        // `fill` runs before the temporary reader is gone and must not keep it.
        if (const Json* v = Find(key))
            fill(Reader(*v, Name(key)));
    }

private:
    const Json& _data;
    std::string _path;
};

std::optional<LocalShowOutcome> OutcomeFromName(const std::string& name) {
    for (size_t i = 0; i < OUTCOME_NAMES.size(); ++i) {
        if (OUTCOME_NAMES[i] == name)
            return static_cast<LocalShowOutcome>(i);
    }
    return std::nullopt;
}

void ReadFullScreen(const Reader& r, LocalFullScreenSettings& s) {
    r.Bool("loads", s.loads);
    r.Seconds("loadSeconds", s.loadSeconds);
    r.Bool("ready", s.ready);
    r.Named("show", s.show, OutcomeFromName, "Completed, ClosedEarly or FailsToOpen");
    r.Seconds("showSeconds", s.showSeconds);
    r.Bool("clicked", s.clicked);
    r.Text("loadError", s.loadError);
    r.Text("openError", s.openError);
}

void ReadBanner(const Reader& r, LocalBannerSettings& s) {
    r.Bool("loads", s.loads);
    r.Seconds("loadSeconds", s.loadSeconds);
    r.Text("loadError", s.loadError);
}

void ReadRevenue(const Reader& r, LocalAdsSettings& s) {
    r.Object("reward", [&](const Reader& o) {
        o.Text("type", s.reward.type);
        o.Number("amount", s.reward.amount);
    });
    r.Object("paid", [&](const Reader& o) {
        o.Integer("valueMicros", s.paid.valueMicros);
        o.Text("currencyCode", s.paid.currencyCode);
        o.Named("precision", s.paid.precision, PrecisionTypeFromName,
                "Unknown, Estimated, PublisherProvided or Precise");
    });
    // This one object fills two places: the mediation class name goes to the settings themselves,
    // the other three fields to loadedAdapter.
    r.Object("response", [&](const Reader& o) {
        o.Text("mediationAdapterClassName", s.mediationAdapterClassName);
        o.Text("adapterClassName", s.loadedAdapter.adapterClassName);
        o.Text("adSourceId", s.loadedAdapter.adSourceId);
        o.Text("adSourceName", s.loadedAdapter.adSourceName);
    });
}

}  // namespace

const char* LocalShowOutcomeName(LocalShowOutcome outcome) {
    // A value outside the enum makes at() throw std::out_of_range. The pointer is null-terminated
    // because the views cover whole string literals.
    return OUTCOME_NAMES.at(static_cast<size_t>(outcome)).data();
}

LocalAdsSettings LocalAdsSettings::FromJson(const Json& data) {
    LocalAdsSettings s;
    Reader r(data, "");
    r.Object("initialization", [&](const Reader& o) {
        o.Bool("completes", s.initializationCompletes);
        o.Seconds("seconds", s.initializationSeconds);
    });
    r.Named("consent", s.consent, ConsentStatusFromName,
            "Unknown, NotRequired, Required or Obtained");
    r.Object("rewarded", [&](const Reader& o) { ReadFullScreen(o, s.rewarded); });
    r.Object("interstitial", [&](const Reader& o) { ReadFullScreen(o, s.interstitial); });
    r.Object("banner", [&](const Reader& o) { ReadBanner(o, s.banner); });
    ReadRevenue(r, s);
    return s;
}

LocalAdsSettings LocalAdsSettings::Load() {
    std::optional<std::string> text = Resources::LoadText(FILE_NAME);
    // An absent file is a normal case and is not logged, unlike one that fails to parse.
    if (!text)
        return {};
    try {
        return FromJson(Json::parse(*text));
    } catch (const std::exception& e) {
        Log::Error(std::string("The local ads settings \"") + FILE_NAME +
                   "\" cannot be read; the stand-in uses its defaults: " + e.what());
        return {};
    }
}

}  // namespace Engine::Ads
