/*
 * Keeps the queue in memory and mirrors each change to an append-only file, from which Open
 * rebuilds it. Open reads the tail of the file, Parse replays the lines through Reader, and the
 * caps are applied before appending starts. After that Append and Remove change _entries and
 * _bytes first and then write the matching lines, while _fileBytes tracks the file's growth so
 * that Compact knows when to rewrite it. Appended lines reach the file at once but are synced only
 * by Flush. Open must come before the first Append, because it replaces _entries with what it
 * read.
 */
#include "services/growthlog/GrowthLogJournal.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/platform/Json.h"
#include "framework/core/Debug.h"

namespace VexilFramework::Analytics {
namespace {

using Core::Debug;

// Deeper JSON than a record ever has is not handed to the parser.
constexpr int MAX_DEPTH = 32;

// Counts open brackets without parsing, skipping those inside strings, where an escaped quote does
// not end the string. Balance is left to the parser. The line's own object takes one level, so a
// record has 31 left.
bool IsShallow(std::string_view line) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : line) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > MAX_DEPTH)
                return false;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return true;
}

// The key goes in unescaped, which works because the characters IsValidKey accepts need no
// escaping in JSON. For key a1 the result is {"v":1,"k":"a1","r": and the record's text follows
// directly.
std::string Prefix(std::string_view key) {
    return "{\"v\":" + std::to_string(GrowthLogJournal::VERSION) + ",\"k\":\"" + std::string(key) +
           "\",\"r\":";
}

// The record's own text when the line is exactly as this journal writes it,
// so a record is sent byte for byte as it was logged; otherwise its text as
// read.
std::string RecordText(std::string_view line, const std::string& key, const Engine::Json& lineJson,
                       const Engine::Json& record) {
    std::string prefix = Prefix(key);
    // Three members and a matching prefix do not prove that the middle is the record alone. With
    // "r" given twice, as in {"v":1,"k":"a1","r":{},"r":{}}, the middle is {},"r":{} and does not
    // parse by itself, so the parsed record is written out instead.
    if (lineJson.size() == 3 && line.size() > prefix.size() + 1 && line.starts_with(prefix) &&
        line.back() == '}') {
        std::string_view middle = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        Engine::Json reread = Engine::Json::parse(middle, nullptr, false);
        if (!reread.is_discarded() && reread == record)
            return std::string(middle);
    }
    return record.dump();
}

const Engine::Json* Member(const Engine::Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Accepts null so that a lookup can be passed straight in. The returned pointer refers into the
// JSON value and lives only as long as it does.
const std::string* KeyOf(const Engine::Json* value) {
    if (value == nullptr || !value->is_string())
        return nullptr;
    const std::string& key = value->get_ref<const std::string&>();
    return GrowthLogJournal::IsValidKey(key) ? &key : nullptr;
}

// Reads journal lines in order into entries, skipping what is not sound.
class Reader {
public:
    explicit Reader(GrowthLogJournal::Contents& out) : _out(out) {}

    void Line(std::string_view line) {
        if (!ReadLine(line))
            ++_out.damaged;
    }

    // Moves the surviving entries out of the slots, so it is called once, after the last line.
    void Finish() {
        for (auto& slot : _slots) {
            if (!slot.removed)
                _out.entries.push_back(std::move(slot.entry));
        }
    }

private:
    // Removed records keep their slot and are only marked, because _index stores positions in
    // _slots and erasing one would shift those after it.
    struct Slot {
        GrowthLogJournal::Entry entry;
        bool removed = false;
    };

    bool ReadLine(std::string_view line) {
        if (line.empty() || line.size() > GrowthLogJournal::MAX_BYTES || !IsShallow(line))
            return false;
        Engine::Json json = Engine::Json::parse(line, nullptr, false);
        if (json.is_discarded() || !json.is_object())
            return false;
        const Engine::Json* version = Member(json, "v");
        if (version == nullptr || !version->is_number_integer() ||
            version->get<int64_t>() != GrowthLogJournal::VERSION)
            return false;
        if (const std::string* key = KeyOf(Member(json, "k"))) {
            const Engine::Json* record = Member(json, "r");
            return record != nullptr && record->is_object() && AddRecord(line, *key, json, *record);
        }
        // A removal whose record was not read is still a sound line: the record may lie before the
        // part of the file that was read. It counts as a removal either way, which makes Open
        // rewrite the file.
        if (const std::string* key = KeyOf(Member(json, "x"))) {
            ++_out.removals;
            auto it = _index.find(*key);
            if (it != _index.end())
                _slots[it->second].removed = true;
            return true;
        }
        return false;
    }

    bool AddRecord(std::string_view line, const std::string& key, const Engine::Json& json,
                   const Engine::Json& record) {
        std::string text = RecordText(line, key, json, record);
        // Written out again, the line must read back: a record written in a
        // longer form than the line it came in is left out too.
        if (GrowthLogJournal::RecordLine(key, text).size() > GrowthLogJournal::MAX_BYTES)
            return false;
        // A key seen before is a repeat of a line already read.
        if (!_index.emplace(key, _slots.size()).second)
            return false;
        _slots.push_back({{key, std::move(text)}, false});
        return true;
    }

    GrowthLogJournal::Contents& _out;
    std::vector<Slot> _slots;
    std::unordered_map<std::string, size_t> _index;
};

}  // namespace

bool GrowthLogJournal::IsValidKey(std::string_view key) {
    return !key.empty() && key.size() <= MAX_KEY_LENGTH &&
           std::all_of(key.begin(), key.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
           });
}

GrowthLogJournal::Contents GrowthLogJournal::Parse(std::string_view text) {
    Contents out;
    Reader reader(out);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // Text after the last newline is not read even if it happens to be complete JSON, since
        // the newline is what marks a line as fully written. For two lines where the second lacks
        // its newline, the first is read and damaged becomes 1.
        if (end == std::string_view::npos) {
            out.tornEnd = true;
            ++out.damaged;
            break;
        }
        reader.Line(text.substr(start, end - start));
        start = end + 1;
    }
    reader.Finish();
    return out;
}

// The body is inserted as it stands, so it must be JSON text without a raw newline, which would
// split the record into two lines.
std::string GrowthLogJournal::RecordLine(std::string_view key, std::string_view body) {
    std::string line = Prefix(key);
    line.reserve(line.size() + body.size() + 2);
    line += body;
    line += "}\n";
    return line;
}

std::string GrowthLogJournal::RemovalLine(std::string_view key) {
    return "{\"v\":" + std::to_string(VERSION) + ",\"x\":\"" + std::string(key) + "\"}\n";
}

std::string GrowthLogJournal::ReadTail(size_t& skipped) const {
    skipped = 0;
    std::error_code error;
    auto size = std::filesystem::file_size(_path, error);
    if (error)
        return {};
    std::ifstream in(_path, std::ios::binary);
    if (!in)
        return {};
    // A 5 MiB file is read from offset 1 MiB, giving the last 4 MiB. A missing or unreadable file
    // has already returned as empty text, which Open treats as an empty queue.
    size_t wanted = static_cast<size_t>(std::min<uintmax_t>(size, MAX_READ_BYTES));
    in.seekg(static_cast<std::streamoff>(size - wanted));
    std::string text(wanted, '\0');
    in.read(text.data(), static_cast<std::streamsize>(wanted));
    text.resize(static_cast<size_t>(in.gcount()));
    if (wanted < size) {
        // The cut fell inside a line, or just after one: either way what
        // came before is not read.
        size_t newline = text.find('\n');
        text.erase(0, newline == std::string::npos ? text.size() : newline + 1);
        // Counted as one damaged line by Open, however much was cut off, so the oversized file
        // gets rewritten.
        skipped = 1;
    }
    return text;
}

void GrowthLogJournal::Open() {
    if (_opened)
        return;
    _opened = true;
    size_t skipped = 0;
    Contents contents = Parse(ReadTail(skipped));
    contents.damaged += skipped;
    _entries = std::move(contents.entries);
    _bytes = 0;
    for (const Entry& entry : _entries)
        _bytes += entry.body.size();
    size_t before = _entries.size();
    // No removal lines are collected here, because the rewrite below leaves the dropped records
    // out. _bytes must be summed first, as the caps are checked against it.
    DropForRoom(nullptr);
    bool dropped = _entries.size() != before;
    if (contents.damaged > 0)
        Debug::LogWarning("[VEXIL] The growth log journal had " + std::to_string(contents.damaged) +
                          " damaged lines, which were skipped; " + std::to_string(_entries.size()) +
                          " records wait to be sent.");
    if (contents.damaged > 0 || contents.removals > 0 || dropped) {
        // A successful rewrite has already opened the new file and set its size. If it fails, the
        // old file stays in use and is opened for appending below.
        if (RewriteFile(true))
            return;
    }
    _file.Open(_path);
    std::error_code error;
    _fileBytes = static_cast<size_t>(std::filesystem::file_size(_path, error));
    // A torn end that could not be rewritten away must not run into the
    // next line.
    if (contents.tornEnd)
        WriteLine("\n");
}

bool GrowthLogJournal::Append(std::string key, std::string body) {
    // The record and the removals it forces go in one write.
    std::string text = RecordLine(key, body);
    _bytes += body.size();
    _entries.push_back({std::move(key), std::move(body)});
    // The new record is last in the queue and so the last to go. A body above MAX_BYTES on its own
    // pushes out each record not in flight and then itself, leaving its record line and its
    // removal line in the same write.
    DropForRoom(&text);
    bool written = _file.IsOpen() && _file.Append(text);
    if (written) {
        _fileBytes += text.size();
        _unflushed = true;
    } else if (!_writeFailureReported) {
        _writeFailureReported = true;
        Debug::LogWarning(
            "[VEXIL] The growth log journal cannot be written; records wait in memory only.");
    }
    Compact();
    return written;
}

// An unknown key changes nothing. The key is read again after the entry is erased, so it must not
// be a reference to that entry's own key.
void GrowthLogJournal::Remove(const std::string& key) {
    auto it = std::find_if(_entries.begin(), _entries.end(),
                           [&](const Entry& entry) { return entry.key == key; });
    if (it == _entries.end())
        return;
    _bytes -= it->body.size();
    _entries.erase(it);
    if (_inFlight == key)
        _inFlight.clear();
    WriteLine(RemovalLine(key));
    Compact();
}

void GrowthLogJournal::DropForRoom(std::string* removals) {
    while (_entries.size() > MAX_RECORDS || _bytes > MAX_BYTES) {
        // With 1001 records and the oldest in flight, the second oldest goes. When only the record
        // in flight is left the loop stops, even if that record alone is over the byte cap.
        auto victim = std::find_if(_entries.begin(), _entries.end(),
                                   [&](const Entry& entry) { return entry.key != _inFlight; });
        if (victim == _entries.end())
            return;
        // Built before the erase, which destroys the victim's key.
        if (removals != nullptr)
            *removals += RemovalLine(victim->key);
        _bytes -= victim->body.size();
        _entries.erase(victim);
        ++_dropped;
    }
}

void GrowthLogJournal::WriteLine(const std::string& line) {
    if (_file.IsOpen() && _file.Append(line)) {
        _fileBytes += line.size();
        _unflushed = true;
    }
}

// Live bodies are normally held to 1 MiB, so a rewritten file starts well below the 2 MiB limit
// and a rewrite does not follow on every append. If a rewrite fails, _fileBytes stays high and the
// next change tries again.
void GrowthLogJournal::Compact() {
    bool grown = _fileBytes > COMPACT_FILE_BYTES;
    bool onlyRemovals = _entries.empty() && _fileBytes > COMPACT_EMPTY_BYTES;
    if (grown || onlyRemovals)
        RewriteFile(false);
}

// Whole or not at all, by a rename. Durable at once when reading the file;
// while logging the next flush makes it durable, so no record waits on a
// flush to disk.
bool GrowthLogJournal::RewriteFile(bool durable) {
    std::string text;
    for (const Entry& entry : _entries)
        text += RecordLine(entry.key, entry.body);
    if (!Engine::Files::WriteAtomic(_path, text, durable))
        return false;
    // The old file is gone; appends go to the new one.
    _file.Open(_path);
    _fileBytes = text.size();
    _unflushed = !durable;
    _renamedUnflushed = !durable;
    return true;
}

void GrowthLogJournal::Flush() {
    if (!_unflushed || !_file.IsOpen())
        return;
    // The file's contents are synced before the directory. The directory sync is needed only after
    // a rename, since the new name is recorded there and not in the file.
    _file.Sync();
    if (_renamedUnflushed)
        Engine::Files::SyncDirectory(_path.parent_path());
    _unflushed = false;
    _renamedUnflushed = false;
}

// The count also includes records that Open dropped while applying the caps.
size_t GrowthLogJournal::TakeDropped() {
    size_t dropped = _dropped;
    _dropped = 0;
    return dropped;
}

}  // namespace VexilFramework::Analytics
