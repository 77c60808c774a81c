#include "engine/platform/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <string>

namespace Engine::Gzip {
namespace {

constexpr int GZIP_WINDOW_BITS = 15 + 16;  // deflate window of 32 KiB inside a gzip wrapper
constexpr int MEMORY_LEVEL = 8;
constexpr size_t CHUNK = 64 * 1024;

std::string ZlibMessage(const z_stream& stream, int code) {
    if (stream.msg != nullptr)
        return stream.msg;
    return "zlib error " + std::to_string(code);
}

// zlib counts in uInt; feed a large buffer in pieces it can count.
void Feed(z_stream& stream, const uint8_t*& next, size_t& left) {
    if (stream.avail_in != 0 || left == 0)
        return;
    size_t piece = std::min<size_t>(left, UINT_MAX);
    stream.next_in = const_cast<Bytef*>(next);
    stream.avail_in = static_cast<uInt>(piece);
    next += piece;
    left -= piece;
}

class Deflater {
public:
    Deflater() {
        int rc = deflateInit2(&_stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS,
                              MEMORY_LEVEL, Z_DEFAULT_STRATEGY);
        if (rc != Z_OK)
            throw GzipError("gzip compressor could not start: " + ZlibMessage(_stream, rc));
    }
    ~Deflater() { deflateEnd(&_stream); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    z_stream& Stream() { return _stream; }

private:
    z_stream _stream{};
};

class Inflater {
public:
    Inflater() {
        int rc = inflateInit2(&_stream, GZIP_WINDOW_BITS);
        if (rc != Z_OK)
            throw GzipError("gzip decompressor could not start: " + ZlibMessage(_stream, rc));
    }
    ~Inflater() { inflateEnd(&_stream); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    z_stream& Stream() { return _stream; }

private:
    z_stream _stream{};
};

// Runs one inflate step into `buffer`, appends what came out and returns zlib's code.
int InflateStep(z_stream& stream, std::vector<uint8_t>& buffer, std::vector<uint8_t>& out) {
    stream.next_out = buffer.data();
    stream.avail_out = static_cast<uInt>(buffer.size());
    int rc = inflate(&stream, Z_NO_FLUSH);
    out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - stream.avail_out));
    return rc;
}

}  // namespace

std::vector<uint8_t> Compress(const std::vector<uint8_t>& data) {
    Deflater deflater;
    z_stream& stream = deflater.Stream();
    const uint8_t* next = data.data();
    size_t left = data.size();
    std::vector<uint8_t> out;
    std::vector<uint8_t> buffer(CHUNK);
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        Feed(stream, next, left);
        int flush = (left == 0) ? Z_FINISH : Z_NO_FLUSH;
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        rc = deflate(&stream, flush);
        if (rc == Z_STREAM_ERROR)
            throw GzipError("gzip compression failed: " + ZlibMessage(stream, rc));
        out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - stream.avail_out));
    }
    return out;
}

std::vector<uint8_t> Decompress(const std::vector<uint8_t>& data) {
    if (data.empty())
        throw GzipError("gzip stream is empty");
    Inflater inflater;
    z_stream& stream = inflater.Stream();
    const uint8_t* next = data.data();
    size_t left = data.size();
    std::vector<uint8_t> out;
    std::vector<uint8_t> buffer(CHUNK);
    for (;;) {
        Feed(stream, next, left);
        int rc = InflateStep(stream, buffer, out);
        bool inputDone = stream.avail_in == 0 && left == 0;
        if (rc == Z_OK)
            continue;
        if (rc == Z_STREAM_END) {
            if (inputDone)
                return out;
            // Bytes after a member must be another member (as gzip itself reads them).
            inflateReset(&stream);
            continue;
        }
        if (rc == Z_BUF_ERROR && inputDone)
            throw GzipError("gzip stream is truncated");
        throw GzipError("gzip stream is broken: " + ZlibMessage(stream, rc));
    }
}

bool HasGzipHeader(const std::vector<uint8_t>& data) {
    return data.size() >= 2 && data[0] == 0x1f && data[1] == 0x8b;
}

}  // namespace Engine::Gzip
