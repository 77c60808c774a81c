/*
 * Writes records as JSON text by appending to one string, and masks the identifiers in such text
 * for display. LogContent::ToJsonText builds the object through ObjectWriter, which puts strings
 * through AppendJsonString and takes finished blocks (user properties, parameters, device block)
 * as they are. The device block can be made once by SystemInfo::ToJsonText and passed in for many
 * records. MaskIdentifiers goes the other way: it parses the text, cuts the identifiers and writes
 * it out again.
 */
#include "services/growthlog/LogContent.h"

#include <cstdio>

#include "engine/platform/Json.h"
#include "framework/core/IsoDateTime.h"

namespace VexilFramework::Analytics {
namespace {

// Writes one JSON object member by member, commas between them.
class ObjectWriter {
public:
    explicit ObjectWriter(std::string& out) : _out(out) { _out += '{'; }
    // The closing brace comes only from here, so the writer's scope has to end before its string
    // is read or returned.
    ~ObjectWriter() { _out += '}'; }
    // A copy would add a second closing brace.
    ObjectWriter(const ObjectWriter&) = delete;
    ObjectWriter& operator=(const ObjectWriter&) = delete;

    void Text(std::string_view key, std::string_view value) {
        Key(key);
        AppendJsonString(_out, value);
    }
    // A member whose value is JSON text already.
    void Raw(std::string_view key, std::string_view json) {
        Key(key);
        _out += json;
    }

private:
    void Key(std::string_view key) {
        if (!_first)
            _out += ',';
        _first = false;
        _out += '"';
        _out += key;
        _out += "\":";
    }

    std::string& _out;
    bool _first = true;
};

// An id of up to four characters is hidden whole, since its start would be all of it; "abcdef"
// becomes "abcd****".
std::string Masked(const std::string& id) {
    constexpr size_t SHOWN = 4;
    return id.size() <= SHOWN ? std::string("****") : id.substr(0, SHOWN) + "****";
}

void MaskMember(Engine::Json& object, const char* key) {
    auto it = object.find(key);
    if (it != object.end() && it->is_string())
        *it = Masked(it->get<std::string>());
}

// The stored-file form of a UTC time (Core::FormatIsoUtc), its whole-second
// part made once per second: records come many to a second.
std::string FormatTimestamp(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    using Ticks = duration<int64_t, std::ratio<1, 10000000>>;
    // Per thread, so the cached pair needs no lock. An empty head marks it unfilled, as the
    // initial zero second is itself a valid time.
    static thread_local sys_seconds cachedSecond{};
    static thread_local std::string cachedHead;
    // Rounds down, not towards zero, so that the fraction is not negative for times before 1970.
    auto second = floor<seconds>(time);
    if (cachedHead.empty() || second != cachedSecond) {
        cachedSecond = second;
        cachedHead = Core::FormatIsoUtc(second);
        cachedHead.pop_back();  // the "Z"
    }
    std::string text = cachedHead;
    // In ticks of 100 ns: 50 ms is 500000, padded to ".0500000" and trimmed to ".05". A whole
    // second gets no fraction at all.
    int64_t fraction = floor<Ticks>(time - second).count();
    if (fraction != 0) {
        char digits[8] = {'.', '0', '0', '0', '0', '0', '0', '0'};
        for (int i = 7; i >= 1; --i, fraction /= 10)
            digits[i] = static_cast<char>('0' + fraction % 10);
        size_t length = 8;
        // Ends before the point, as a fraction other than 0 has a non-zero digit.
        while (digits[length - 1] == '0')
            --length;
        text.append(digits, length);
    }
    text += 'Z';
    return text;
}

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
size_t Utf8SequenceLength(std::string_view text) {
    // Plain char may be signed, which would make bytes from 0x80 up negative in the comparisons.
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    // 0x80 to 0xC1 cannot start a sequence: they are continuation bytes or leads of overlong
    // pairs. The text must not be empty, as its first byte is read at once.
    size_t length = lead < 0x80                    ? 1
                    : lead >= 0xC2 && lead <= 0xDF ? 2
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                   : 0;
    if (length == 0 || text.size() < length)
        return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    }
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F) ||
        (lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) > 0x8F))
        return 0;
    return length;
}

void AppendEscaped(std::string& out, unsigned char c) {
    switch (c) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default:
            break;
    }
    if (c < 0x20) {
        char escaped[8];
        std::snprintf(escaped, sizeof(escaped), "\\u%04x", c);
        out += escaped;
        return;
    }
    out += static_cast<char>(c);
}

}  // namespace

// Text that is not UTF-8 has its stray bytes replaced, so every record stays
// readable JSON for the journal and the service.
void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    size_t i = 0;
    while (i < text.size()) {
        // Plain characters go in runs; most texts are nothing else.
        size_t run = i;
        while (run < text.size()) {
            auto c = static_cast<unsigned char>(text[run]);
            // Stops at whatever needs escaping or a UTF-8 check.
            if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\')
                break;
            ++run;
        }
        out.append(text.data() + i, run - i);
        i = run;
        if (i == text.size())
            break;
        size_t length = Utf8SequenceLength(text.substr(i));
        // Replaces one byte and resumes at the next, so a valid character behind it survives: the
        // bytes E2 82 followed by "b" give two replacements and then b.
        if (length == 0) {
            out += "\\ufffd";
            ++i;
        } else if (length == 1) {
            AppendEscaped(out, static_cast<unsigned char>(text[i]));
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    out += '"';
}

std::string SystemInfo::ToJsonText() const {
    std::string out;
    out.reserve(256);
    {
        ObjectWriter object(out);
        object.Text("SessionID", SessionID);
        if (Adid)
            object.Text("Adid", *Adid);
        if (Idfa)
            object.Text("Idfa", *Idfa);
        object.Text("OS", OS);
        object.Text("DeviceID", DeviceID);
        object.Text("ClientVersion", ClientVersion);
        object.Text("PhoneModel", PhoneModel);
        object.Text("Country", Country);
    }
    return out;
}

std::string LogContent::ToJsonText() const {
    // Without a device block the empty text makes the overload leave the member out.
    return ToJsonText(SystemInfo ? SystemInfo->ToJsonText() : std::string());
}

std::string LogContent::ToJsonText(std::string_view systemInfoText) const {
    std::string out;
    out.reserve(256 + systemInfoText.size());
    {
        ObjectWriter object(out);
        object.Text("ProjectCode", ProjectCode);
        object.Text("Userid", Userid);
        object.Text("EventName", EventName);
        object.Text("Timestamp", FormatTimestamp(Timestamp));
        if (UserProperties)
            object.Raw("UserProperties", UserProperties->ToJsonText());
        if (EventParams) {
            // Built in its own string because Raw takes finished text; a present but empty set of
            // parameters becomes {}.
            std::string params;
            {
                ObjectWriter inner(params);
                for (const auto& [key, value] : *EventParams)
                    inner.Text(key, value);
            }
            object.Raw("EventParams", params);
        }
        if (!systemInfoText.empty())
            object.Raw("SystemInfo", systemInfoText);
    }
    return out;
}

std::string MaskIdentifiers(std::string_view recordJson) {
    // With exceptions off, bad text gives a value that is not an object, so the test below catches
    // it, along with valid JSON of another kind such as an array.
    Engine::Json record = Engine::Json::parse(recordJson, nullptr, false);
    if (!record.is_object())
        return "(a record that is not JSON)";
    MaskMember(record, "Userid");
    auto info = record.find("SystemInfo");
    if (info != record.end() && info->is_object()) {
        for (const char* key : {"SessionID", "DeviceID", "Adid", "Idfa"})
            MaskMember(*info, key);
    }
    return record.dump();
}

}  // namespace VexilFramework::Analytics
