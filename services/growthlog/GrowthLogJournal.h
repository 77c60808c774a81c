#pragma once
// The growth log's queue on disk, so a record survives a closed, killed or
// offline game until the log service has accepted it. One line per change,
// appended in one write: a record line when a record is logged, a removal
// line when it is accepted, refused or dropped. Reading keeps every sound
// record in order and skips damaged lines; the file is rewritten without
// the removed and damaged lines when they pile up.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/Files.h"

namespace VexilFramework::Analytics {

class GrowthLogJournal {
public:
    static constexpr const char* FILE_NAME = "growthlog.journal";
    static constexpr int VERSION = 1;
    // The queue keeps at most this many records and record bytes; past
    // either, the oldest record goes.
    static constexpr size_t MAX_RECORDS = 1000;
    static constexpr size_t MAX_BYTES = 1024 * 1024;
    // Only the end of a larger file is read; the newest records are there.
    static constexpr size_t MAX_READ_BYTES = 4 * MAX_BYTES;
    // Rewritten once the file has grown past this, or once it holds only
    // removals beyond COMPACT_EMPTY_BYTES.
    static constexpr size_t COMPACT_FILE_BYTES = 2 * MAX_BYTES;
    static constexpr size_t COMPACT_EMPTY_BYTES = 64 * 1024;
    static constexpr size_t MAX_KEY_LENGTH = 80;

    struct Entry {
        std::string key;
        std::string body;  // the record's JSON text
    };

    struct Contents {
        std::deque<Entry> entries;
        size_t damaged = 0;   // lines skipped
        size_t removals = 0;  // removal lines read
        // The text ended inside a line.
        bool tornEnd = false;
    };

    // What a journal's text holds; never throws.
    static Contents Parse(std::string_view text);
    static std::string RecordLine(std::string_view key, std::string_view body);
    static std::string RemovalLine(std::string_view key);
    static bool IsValidKey(std::string_view key);

    explicit GrowthLogJournal(std::filesystem::path path) : _path(std::move(path)) {}

    // Reads the file (one warning when lines were damaged), applies the
    // caps, rewrites the file when it held more than its records, and opens
    // it for appending.
    void Open();
    bool IsOpen() const { return _opened; }

    // Written before it returns; false when only memory holds it now.
    bool Append(std::string key, std::string body);
    // The record to send next, or null.
    const Entry* Oldest() const { return _entries.empty() ? nullptr : &_entries.front(); }
    // Accepted, refused or dropped: gone from memory and, by a removal line,
    // from the file.
    void Remove(const std::string& key);
    // The record being sent is never dropped for room.
    void SetInFlight(std::string key) { _inFlight = std::move(key); }

    // Makes what was appended survive a power cut; nothing when nothing is
    // waiting.
    void Flush();
    bool HasUnflushed() const { return _unflushed; }

    size_t Count() const { return _entries.size(); }
    size_t Bytes() const { return _bytes; }
    const std::deque<Entry>& Entries() const { return _entries; }
    // Records dropped for room since the last call.
    size_t TakeDropped();
    const std::filesystem::path& Path() const { return _path; }

private:
    // Adds the removal lines of the dropped records to `removals`, when given.
    void DropForRoom(std::string* removals);
    void WriteLine(const std::string& line);
    void Compact();
    bool RewriteFile(bool durable);
    std::string ReadTail(size_t& skipped) const;

    std::filesystem::path _path;
    Engine::Files::AppendFile _file;
    std::deque<Entry> _entries;
    size_t _bytes = 0;
    size_t _fileBytes = 0;
    size_t _dropped = 0;
    std::string _inFlight;
    bool _opened = false;
    bool _unflushed = false;
    bool _renamedUnflushed = false;
    bool _writeFailureReported = false;
};

}  // namespace VexilFramework::Analytics
