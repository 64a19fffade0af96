/*
 * Packs parsed tilesets and sheet tables into flat byte strings and unpacks them again. The
 * encoders append fields to one buffer through a Writer, and the decoders take them back through a
 * Reader that moves a single position over the form. Apart from property values, fields carry no
 * type tag, so each read function must take its fields in the order and width the matching write
 * function used. A Reader that has failed stays failed, which lets the decoders read on and judge
 * the result at the end. The header is checked before any content is read.
 */
#include "level/preparsed.h"

#include <cstring>
#include <algorithm>
#include <type_traits>

namespace eng::level {

namespace {

// A form: the magic, the kind, the path, the JSON text's size and hash, then the payload.
// Numbers are written in the machine's own byte order (the forms are read on the machine
// family they ship for; a form read elsewhere fails its magic and the JSON is read).
constexpr char kMagic[8] = {'Z', 'u', 'b', 'P', 'r', 'e', '1', static_cast<char>(0x01)};
// The value is stored as one byte in the header, so changing a number here makes the forms already
// written with it stop matching.
enum class Kind : std::uint8_t { Tileset = 1, Sheet = 2 };

class Writer {
public:
    // Copies the bytes of the value as they lie in memory, so the type passed in fixes the width
    // of the field. That is why the callers below cast to fixed-width types first.
    template <typename T>
    void raw(T v) {
        // A type such as std::string would put its internal pointer in the form instead of its
        // text.
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* p = reinterpret_cast<const char*>(&v);
        out_.append(p, sizeof v);
    }
    void u8(std::uint8_t v) { raw(v); }
    void i32(int v) { raw(static_cast<std::int32_t>(v)); }
    void count(std::size_t n) { raw(static_cast<std::uint32_t>(n)); }
    void f64(double v) { raw(v); }
    // A four-byte length and then the bytes, with no terminator: "abc" takes 7 bytes and an empty
    // string takes 4.
    void str(const std::string& s) {
        count(s.size());
        out_.append(s);
    }
    void properties(const Properties& p) {
        count(p.size());
        for (const auto& [key, value] : p) {
            str(key);
            // The tag is the index of the variant's alternative, which makes the order of those
            // alternatives part of the format: Reader::properties takes 0 as a bool, 1 as a double
            // and 2 as a string.
            u8(static_cast<std::uint8_t>(value.index()));
            if (const bool* b = std::get_if<bool>(&value)) u8(*b ? 1 : 0);
            else if (const double* d = std::get_if<double>(&value)) f64(*d);
            else str(std::get<std::string>(value));
        }
    }
    // Takes 29 bytes plus the path: 8 of magic, 1 of kind, 4 of path length, 8 of text size and 8
    // of hash. Reader::header checks them in this same order.
    void header(Kind kind, const std::string& path, std::string_view jsonText) {
        out_.append(kMagic, sizeof kMagic);
        u8(static_cast<std::uint8_t>(kind));
        str(path);
        raw(static_cast<std::uint64_t>(jsonText.size()));
        raw(textHash(jsonText));
    }
    // Moves the buffer out, so this is the last call on a Writer.
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

/// Reads what Writer wrote; every read is checked against the end, and a failed read
/// leaves the reader failed (so a damaged form gives nothing, never garbage sizes).
class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}
    bool ok() const { return ok_; }
    void fail() { ok_ = false; }
    bool atEnd() const { return ok_ && pos_ == in_.size(); }

    template <typename T>
    T raw() {
        T v{};
        if (!take(sizeof v)) return v;
        // take() has already moved the position past the value, so its bytes start sizeof v before
        // pos_. They are copied because a field may lie at an address not aligned for its type.
        std::memcpy(&v, in_.data() + pos_ - sizeof v, sizeof v);
        return v;
    }
    std::uint8_t u8() { return raw<std::uint8_t>(); }
    int i32() { return raw<std::int32_t>(); }
    double f64() { return raw<double>(); }
    // Bytes other than 0 and 1 fail the reader, since the encoders write no others.
    bool flag() {
        const std::uint8_t v = u8();
        if (v > 1) ok_ = false;
        return v == 1;
    }
    /// A count of items of at least `itemBytes` each: more than the rest could hold fails.
    std::size_t count(std::size_t itemBytes) {
        // The limit guards the reserve and resize calls that use the result. With 20 bytes left
        // and items of at least 6, a count of 3 passes and 4 fails. After a failure the result is
        // 0, so the caller's loop does not run.
        const std::size_t n = raw<std::uint32_t>();
        if (n > (in_.size() - pos_) / std::max<std::size_t>(itemBytes, 1)) ok_ = false;
        return ok_ ? n : 0;
    }
    std::string str() {
        const std::size_t n = count(1);
        if (!take(n)) return {};
        return std::string(in_.substr(pos_ - n, n));
    }
    /// Compares a string without copying it.
    bool strEquals(std::string_view s) {
        const std::size_t n = count(1);
        if (!take(n)) return false;
        return in_.substr(pos_ - n, n) == s;
    }
    Properties properties() {
        Properties p;
        // The smallest property is a bool with an empty key: 4 bytes of key length, 1 of tag and 1
        // of value.
        const std::size_t n = count(6);
        for (std::size_t i = 0; i < n && ok_; ++i) {
            // The key is read in a statement of its own because the order in which call arguments
            // are evaluated is unspecified, and the key comes before the value in the form.
            std::string key = str();
            switch (u8()) {
                case 0: p.emplace_hint(p.end(), std::move(key), flag()); break;
                case 1: p.emplace_hint(p.end(), std::move(key), f64()); break;
                case 2: p.emplace_hint(p.end(), std::move(key), str()); break;
                default: ok_ = false;
            }
        }
        return p;
    }
    /// The header: whether the form is of this kind, made for `path` from `jsonText`.
    bool header(Kind kind, const std::string& path, std::string_view jsonText) {
        // Comparing at the start of the input is right only on a fresh Reader, so the header must
        // be the first thing read.
        if (!take(sizeof kMagic) || std::memcmp(in_.data(), kMagic, sizeof kMagic) != 0) return ok_ = false;
        if (u8() != static_cast<std::uint8_t>(kind) || !strEquals(path)) return ok_ = false;
        if (raw<std::uint64_t>() != jsonText.size()) return ok_ = false;
        if (raw<std::uint64_t>() != textHash(jsonText)) return ok_ = false;
        return ok_;
    }

private:
    // All reading passes through here. pos_ never exceeds the input size, so the subtraction
    // cannot wrap, whereas adding a huge n to pos_ could. A refused request leaves the position
    // where it was.
    bool take(std::size_t n) {
        if (!ok_ || n > in_.size() - pos_) return ok_ = false;
        pos_ += n;
        return true;
    }
    std::string_view in_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

void writeShape(Writer& w, const TiledShape& s) {
    w.u8(static_cast<std::uint8_t>(s.kind));
    for (double v : {s.x, s.y, s.width, s.height, s.rotation}) w.f64(v);
    w.count(s.points.size());
    for (const Vec2& p : s.points) {
        w.f64(p.x);
        w.f64(p.y);
    }
}

TiledShape readShape(Reader& r) {
    TiledShape s;
    const std::uint8_t kind = r.u8();
    // A kind above Tile fails the reader. The cast below still runs, but the decoder then discards
    // the whole result.
    if (kind > static_cast<std::uint8_t>(TiledShape::Kind::Tile)) r.fail();
    s.kind = static_cast<TiledShape::Kind>(kind);
    s.x = r.f64();
    s.y = r.f64();
    s.width = r.f64();
    s.height = r.f64();
    s.rotation = r.f64();
    // Each point is two doubles, 16 bytes.
    const std::size_t n = r.count(16);
    s.points.reserve(n);
    for (std::size_t i = 0; i < n && r.ok(); ++i) {
        const double x = r.f64();
        s.points.push_back({x, r.f64()});
    }
    return s;
}

// readTile mirrors this field by field, and a field added here also changes the minimum tile size
// that decodeTileset passes to count().
void writeTile(Writer& w, const Tile& t) {
    w.i32(t.id);
    w.str(t.image);
    w.str(t.imageRef);
    w.u8(t.imageEscapes ? 1 : 0);
    w.f64(t.width);
    w.f64(t.height);
    w.properties(t.properties);
    w.str(t.className);
    w.count(t.shapes.size());
    for (const CollisionShape& c : t.shapes) {
        writeShape(w, c.shape);
        w.properties(c.properties);
    }
    w.count(t.animation.size());
    for (const auto& [id, ms] : t.animation) {
        w.i32(id);
        w.f64(ms);
    }
}

Tile readTile(Reader& r) {
    Tile t;
    t.id = r.i32();
    t.image = r.str();
    t.imageRef = r.str();
    t.imageEscapes = r.flag();
    t.width = r.f64();
    t.height = r.f64();
    t.properties = r.properties();
    t.className = r.str();
    // The least a collision shape takes: 1 byte of kind, 40 for five doubles, 4 for the point
    // count and 4 for the property count.
    const std::size_t shapes = r.count(49);
    for (std::size_t i = 0; i < shapes && r.ok(); ++i) {
        TiledShape s = readShape(r);
        t.shapes.push_back({std::move(s), r.properties()});
    }
    // A step is a 4-byte tile id and an 8-byte duration.
    const std::size_t frames = r.count(12);
    t.animation.reserve(frames);
    for (std::size_t i = 0; i < frames && r.ok(); ++i) {
        const int id = r.i32();
        t.animation.emplace_back(id, r.f64());
    }
    return t;
}

}  // namespace

std::uint64_t textHash(std::string_view text) {
    // Eight bytes a step, each mixed in by a multiply and a shift: a few instructions per
    // word, so checking a form costs little beside reading its JSON file.
    constexpr std::uint64_t kMul = 0xff51afd7ed558ccdull;
    // Starting from the length separates texts that differ only in trailing zero bytes, which the
    // padded tail alone could not tell apart.
    std::uint64_t h = 0x9e3779b97f4a7c15ull ^ text.size();
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, text.data() + i, 8);
        h = (h ^ w) * kMul;
        h ^= h >> 29;
    }
    // The last 0 to 7 bytes, padded with zeros. A 13-byte text takes one full step and leaves 5
    // bytes here.
    std::uint64_t tail = 0;
    std::memcpy(&tail, text.data() + i, text.size() - i);
    h = (h ^ tail) * kMul;
    return h ^ (h >> 32);
}

std::string encodeTileset(const Tileset& ts, std::string_view jsonText) {
    Writer w;
    w.header(Kind::Tileset, ts.path, jsonText);
    w.str(ts.name);
    w.properties(ts.properties);
    w.count(ts.tiles.size());
    // The map key is not written. decodeTileset takes it from the tile's own id, so the two must
    // agree.
    for (const auto& [id, t] : ts.tiles) writeTile(w, t);
    w.str(ts.sheet);
    w.str(ts.alignment);
    w.f64(ts.tileOffset.x);
    w.f64(ts.tileOffset.y);
    w.str(ts.image);
    w.str(ts.imageRef);
    w.u8(ts.imageEscapes ? 1 : 0);
    for (int v : {ts.columns, ts.tileCount, ts.margin, ts.spacing}) w.i32(v);
    for (double v : {ts.tileWidth, ts.tileHeight, ts.imageWidth, ts.imageHeight}) w.f64(v);
    w.count(ts.sequences.size());
    for (const auto& [name, id] : ts.sequences) {
        w.str(name);
        w.i32(id);
    }
    w.count(ts.frameOfTile.size());
    for (const auto& [id, frame] : ts.frameOfTile) {
        w.i32(id);
        w.i32(frame);
    }
    return w.take();
}

std::shared_ptr<Tileset> decodeTileset(std::string_view form, const std::string& path, std::string_view jsonText) {
    Reader r(form);
    if (!r.header(Kind::Tileset, path, jsonText)) return nullptr;
    auto ts = std::make_shared<Tileset>();
    ts->path = path;
    ts->name = r.str();
    ts->properties = r.properties();
    const std::size_t tiles = r.count(45);  // the least a tile takes: its fixed fields and empty lists
    for (std::size_t i = 0; i < tiles && r.ok(); ++i) {
        Tile t = readTile(r);
        const int id = t.id;
        // Tiles were written in map order, so the end is the right hint and insertion stays cheap.
        // A repeated id inserts nothing, which leaves the map smaller than the count read, and the
        // size check at the end rejects the form.
        ts->tiles.emplace_hint(ts->tiles.end(), id, std::move(t));
    }
    ts->sheet = r.str();
    ts->alignment = r.str();
    ts->tileOffset.x = r.f64();
    ts->tileOffset.y = r.f64();
    ts->image = r.str();
    ts->imageRef = r.str();
    ts->imageEscapes = r.flag();
    ts->columns = r.i32();
    ts->tileCount = r.i32();
    ts->margin = r.i32();
    ts->spacing = r.i32();
    ts->tileWidth = r.f64();
    ts->tileHeight = r.f64();
    ts->imageWidth = r.f64();
    ts->imageHeight = r.f64();
    // An entry takes at least 8 bytes: the length of an empty name and a 4-byte id.
    const std::size_t sequences = r.count(8);
    for (std::size_t i = 0; i < sequences && r.ok(); ++i) {
        std::string name = r.str();
        ts->sequences.emplace_hint(ts->sequences.end(), std::move(name), r.i32());
    }
    const std::size_t frames = r.count(8);
    for (std::size_t i = 0; i < frames && r.ok(); ++i) {
        const int id = r.i32();
        ts->frameOfTile.emplace_hint(ts->frameOfTile.end(), id, r.i32());
    }
    // The maps must come back as they were written (ascending, no key twice).
    if (!r.atEnd() || ts->tiles.size() != tiles || ts->sequences.size() != sequences ||
        ts->frameOfTile.size() != frames)
        return nullptr;
    return ts;
}

std::string encodeSheetTables(const SheetTables& tables, const std::string& path, std::string_view jsonText) {
    Writer w;
    w.header(Kind::Sheet, path, jsonText);
    w.f64(tables.sheet.sheetContentWidth);
    w.f64(tables.sheet.sheetContentHeight);
    w.count(tables.sheet.frames.size());
    for (const SheetFrame& f : tables.sheet.frames)
        for (double v : {f.x, f.y, f.width, f.height, f.sourceX, f.sourceY, f.sourceWidth, f.sourceHeight}) w.f64(v);
    w.count(tables.names.size());
    for (const auto& [name, index] : tables.names) {
        w.str(name);
        w.i32(index);
    }
    return w.take();
}

bool decodeSheetTables(std::string_view form, const std::string& path, std::string_view jsonText, SheetTables& out) {
    Reader r(form);
    if (!r.header(Kind::Sheet, path, jsonText)) return false;
    // Clears what the caller passed in, but only once the header has matched.
    out = {};
    out.sheet.sheetContentWidth = r.f64();
    out.sheet.sheetContentHeight = r.f64();
    // Eight doubles a frame. Since count() has made sure that many bytes remain, the loop below
    // needs no check of its own.
    const std::size_t frames = r.count(64);
    out.sheet.frames.resize(frames);
    for (SheetFrame& f : out.sheet.frames)
        for (double* v : {&f.x, &f.y, &f.width, &f.height, &f.sourceX, &f.sourceY, &f.sourceWidth, &f.sourceHeight})
            *v = r.f64();
    const std::size_t names = r.count(8);
    for (std::size_t i = 0; i < names && r.ok(); ++i) {
        std::string name = r.str();
        out.names.emplace_hint(out.names.end(), std::move(name), r.i32());
    }
    // Leftover bytes, an earlier failed read or a repeated name all make the result false.
    return r.atEnd() && out.names.size() == names;
}

}  // namespace eng::level
