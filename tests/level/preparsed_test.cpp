// Pre-parsed tilesets and sheet frame data: a form gives back exactly what its JSON gives;
// a form that was not made from the file's present text (an edit in Tiled, another path, a
// damaged file) is refused and the JSON is read instead; the shipped forms are current.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/engine.h"
#include "core/files.h"
#include "core/temporary_folder.h"
#include "level/preparsed.h"
#include "level/sheet.h"
#include "level/tileset.h"
#include "zub-preparse/preparse.h"

namespace {

namespace fs = std::filesystem;
using namespace eng::level;

// Every field a tileset can carry: a grid image, an offset and alignment, properties of
// each type, a class, an image outside the root, collision shapes with points and their
// own properties, an animation.
constexpr const char* kTileset = R"({"type": "tileset", "name": "every field", "columns": 4,
  "tilecount": 8, "tilewidth": 16, "tileheight": 8, "margin": 1, "spacing": 2,
  "image": "grid.png", "imagewidth": 70, "imageheight": 20, "objectalignment": "bottomleft",
  "tileoffset": {"x": 3, "y": -4},
  "properties": [{"name": "sheet", "type": "string", "value": "maps/tiny"},
                 {"name": "heavy", "type": "bool", "value": true},
                 {"name": "scale", "type": "float", "value": 0.1}],
  "tiles": [
    {"id": 1, "class": "crate", "properties": [{"name": "frame", "type": "string", "value": "block"},
                                                {"name": "count", "type": "int", "value": 3}],
     "objectgroup": {"objects": [
        {"id": 1, "x": 1, "y": 2, "width": 3, "height": 4, "rotation": 30,
         "properties": [{"name": "sensor", "type": "bool", "value": false}]},
        {"id": 2, "x": 0, "y": 0, "polygon": [{"x": 0, "y": 0}, {"x": 5, "y": 0}, {"x": 0, "y": 5}]},
        {"id": 3, "x": 2, "y": 2, "width": 6, "height": 6, "ellipse": true}]}},
    {"id": 2, "image": "../../outside.png", "imagewidth": 5, "imageheight": 6,
     "properties": [{"name": "frame", "type": "string", "value": "ball"},
                    {"name": "sequence", "type": "string", "value": "spin"}],
     "animation": [{"tileid": 2, "duration": 100}, {"tileid": 5, "duration": 16.5}]}]})";

std::shared_ptr<Tileset> parsed(const std::string& text, const std::string& path = "maps/every.tsj") {
    std::string error;
    auto ts = parseTilesetText(text, path, error);
    EXPECT_TRUE(ts) << error;
    return ts;
}

TEST(Preparsed, ATilesetFormGivesBackWhatItsJsonGives) {
    const auto ts = parsed(kTileset);
    ASSERT_TRUE(ts);
    const std::string form = encodeTileset(*ts, kTileset);
    const auto back = decodeTileset(form, "maps/every.tsj", kTileset);
    ASSERT_TRUE(back);
    // The form holds every field: what comes back encodes to the same bytes...
    EXPECT_EQ(encodeTileset(*back, kTileset), form);
    // ...and a few read back plainly, one of each kind.
    EXPECT_EQ(back->name, "every field");
    EXPECT_EQ(back->sheet, "maps/tiny");
    EXPECT_EQ(std::get<bool>(back->properties.at("heavy")), true);
    EXPECT_EQ(std::get<double>(back->properties.at("scale")), 0.1);
    EXPECT_EQ(back->tileOffset.y, -4);
    EXPECT_EQ(back->spacing, 2);
    EXPECT_EQ(back->tiles.size(), 8u);
    const Tile& crate = back->tiles.at(1);
    EXPECT_EQ(crate.className, "crate");
    ASSERT_EQ(crate.shapes.size(), 3u);
    EXPECT_EQ(crate.shapes[0].shape.rotation, 30);
    EXPECT_EQ(std::get<bool>(crate.shapes[0].properties.at("sensor")), false);
    EXPECT_EQ(crate.shapes[1].shape.points.size(), 3u);
    EXPECT_EQ(crate.shapes[2].shape.kind, TiledShape::Kind::Ellipse);
    const Tile& ball = back->tiles.at(2);
    EXPECT_TRUE(ball.imageEscapes);
    EXPECT_EQ(ball.animation, (std::vector<std::pair<int, double>>{{2, 100}, {5, 16.5}}));
    EXPECT_EQ(back->sequences.at("spin"), 2);
    EXPECT_EQ(back->frameOfTile, ts->frameOfTile);
}

TEST(Preparsed, AGridOfBareTilesReadsBack) {
    // Tiles with nothing of their own are the smallest a form holds: many of them still read.
    const std::string text = R"({"type": "tileset", "name": "grid", "columns": 20, "tilecount": 500,
        "tilewidth": 8, "tileheight": 8, "image": "grid.png", "imagewidth": 160, "imageheight": 200})";
    const auto ts = parsed(text, "maps/grid.tsj");
    ASSERT_TRUE(ts);
    const std::string form = encodeTileset(*ts, text);
    const auto back = decodeTileset(form, "maps/grid.tsj", text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->tiles.size(), 500u);
    EXPECT_EQ(encodeTileset(*back, text), form);
}

TEST(Preparsed, ASheetFormGivesBackWhatItsJsonGives) {
    const std::string text = R"({"sheetContentWidth": 64, "sheetContentHeight": 32, "frames": [
        {"name": "a", "x": 1, "y": 2, "width": 3, "height": 4},
        {"name": "b", "x": 5, "y": 6, "width": 7, "height": 8, "sourceX": 1, "sourceY": 2,
         "sourceWidth": 9.5, "sourceHeight": 10}]})";
    SheetTables tables;
    ASSERT_EQ(parseSheetText(text, "maps/s.json", tables), "");
    const std::string form = encodeSheetTables(tables, "maps/s.json", text);
    SheetTables back;
    ASSERT_TRUE(decodeSheetTables(form, "maps/s.json", text, back));
    EXPECT_EQ(back.names, tables.names);
    EXPECT_EQ(back.sheet.sheetContentWidth, 64);
    ASSERT_EQ(back.sheet.frames.size(), 2u);
    EXPECT_EQ(back.sheet.frames[1].sourceWidth, 9.5);
    EXPECT_EQ(encodeSheetTables(back, "maps/s.json", text), form);
}

TEST(Preparsed, AFormNotMadeFromThePresentTextIsRefused) {
    const auto ts = parsed(kTileset);
    ASSERT_TRUE(ts);
    const std::string text = kTileset;
    const std::string form = encodeTileset(*ts, text);
    std::string edited = text;
    edited[edited.find("16")] = '2';  // the same size, one byte changed
    SheetTables tables;
    const std::string sheetForm = encodeSheetTables(tables, "maps/every.tsj", text);
    struct Case {
        const char* what;
        std::string form, path, text;
    };
    const Case cases[] = {
        {"the JSON edited since", form, "maps/every.tsj", edited},
        {"the JSON grown since", form, "maps/every.tsj", text + " "},
        {"made for another path", form, "maps/other.tsj", text},
        {"a sheet's form", sheetForm, "maps/every.tsj", text},
        {"a byte left over", form + '\0', "maps/every.tsj", text},
        {"not a form", std::string(text), "maps/every.tsj", text},
        {"empty", "", "maps/every.tsj", text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(decodeTileset(c.form, c.path, c.text));
    }
    // Cut anywhere, the form reads as nothing (never past its end).
    for (std::size_t n = 0; n < form.size(); ++n) EXPECT_FALSE(decodeTileset(form.substr(0, n), "maps/every.tsj", text)) << n;
}

/// A resource root of its own holding one tileset.
class PreparsedFileTest : public ::testing::Test {
protected:
    PreparsedFileTest() : folder_("preparsed-test"), engine_(config(folder_.path())) {}
    static eng::EngineConfig config(const fs::path& root) {
        eng::EngineConfig c;
        c.resourceRoot = root;
        c.documentsDir = root;
        c.echoConsole = false;
        return c;
    }
    void write(const std::string& rel, const std::string& bytes) {
        fs::create_directories((folder_.path() / rel).parent_path());
        std::ofstream(folder_.path() / rel, std::ios::binary) << bytes;
    }
    eng::TemporaryFolder folder_;
    eng::Engine engine_;
};

TEST_F(PreparsedFileTest, ATilesetIsReadFromItsFormUntilItsJsonIsEdited) {
    const std::string text = kTileset;
    write("maps/every.tsj", text);
    // A form whose tileset differs from its JSON tells which of the two was read.
    auto marked = parsed(text);
    marked->name = "from the form";
    write("maps/every.tsj.pre", encodeTileset(*marked, text));
    std::string error;
    auto ts = loadTileset("maps/every.tsj", error);
    ASSERT_TRUE(ts) << error;
    EXPECT_EQ(ts->name, "from the form");
    EXPECT_EQ(ts->path, "maps/every.tsj");

    // A designer saves the tileset in Tiled: the form no longer matches, the JSON is read.
    std::string edited = text;
    edited.replace(edited.find("every field"), 11, "edited in Tiled");
    write("maps/every.tsj", edited);
    ts = loadTileset("maps/every.tsj", error);
    ASSERT_TRUE(ts) << error;
    EXPECT_EQ(ts->name, "edited in Tiled");
}

TEST_F(PreparsedFileTest, SheetFrameDataIsReadFromItsFormOnlyWhenItMatches) {
    const std::string text = R"({"sheetContentWidth": 8, "sheetContentHeight": 8, "frames": [
        {"name": "a", "x": 0, "y": 0, "width": 4, "height": 4}]})";
    SheetTables marked;
    ASSERT_EQ(parseSheetText(text, "maps/m.json", marked), "");
    marked.names = {{"from the form", 1}};
    write("maps/m.json", text);
    write("maps/m.json.pre", encodeSheetTables(marked, "maps/m.json", text));
    EXPECT_EQ(JsonSheetModule("maps/m.json").getFrameForName("from the form"), 1);
    // Another sheet beside it with a form made from other text: read from its JSON.
    write("maps/n.json", text);
    write("maps/n.json.pre", encodeSheetTables(marked, "maps/n.json", text + "\n"));
    const JsonSheetModule n("maps/n.json");
    EXPECT_TRUE(n.ok()) << n.error();
    EXPECT_EQ(n.getFrameForName("a"), 1);
    EXPECT_FALSE(n.getFrameForName("from the form"));
}

TEST(Preparsed, TheShippedFormsAreCurrent) {
    const fs::path assets = fs::path(ZUB_SOURCE_DIR) / "assets";
    std::vector<std::string> errors;
    const auto forms = zubpreparse::formsFor(assets, errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_FALSE(forms.empty());
    for (const auto& form : forms) {
        SCOPED_TRACE(form.file.string());
        const auto shipped = eng::Files::readFile(form.file);
        EXPECT_TRUE(shipped && *shipped == form.bytes)
            << "out of date: run ./build/release/zub-preparse after changing a tileset or a sheet's frame data";
        // And it reads back, against the JSON beside it, as the game reads it.
        const fs::path json = fs::path(form.file).replace_extension();
        const std::string rel = json.lexically_relative(assets).generic_string();
        const auto text = eng::Files::readFile(json);
        ASSERT_TRUE(shipped && text);
        SheetTables tables;
        EXPECT_TRUE(json.extension() == ".tsj" ? decodeTileset(*shipped, rel, *text) != nullptr
                                               : decodeSheetTables(*shipped, rel, *text, tables));
    }
    for (const fs::path& orphan : zubpreparse::orphanForms(assets, forms))
        ADD_FAILURE() << orphan << " is left over: run ./build/release/zub-preparse";
}

}  // namespace
