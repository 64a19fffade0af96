// Documents the runtime cannot use give no root and one line on standard error naming
// the file, the node and the problem; with checkAll every problem is listed.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <unistd.h>

#include "level/level_fixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Assembles small Tiled maps from json helpers, writes them into a resource root private to the
// test, loads them through the LevelTest fixture and compares the root, the problem list and the
// captured standard error with what is expected. A plain load reports one problem and gives no
// root; a load with checkAll returns its problems silently and can still build. The root's name
// joins the process id and a counter, so tests running side by side do not meet, and anything left
// under that name is cleared first.
fs::path freshRoot() {
    static std::atomic<int> n{0};
    fs::path p = fs::temp_directory_path() / ("zub-level-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    fs::remove_all(p);
    fs::create_directories(p / "levels");
    // The tiny sheet, for the sheet cases.
    const fs::path fixtures = fs::path(ZUB_SOURCE_DIR) / "tests" / "fixtures" / "maps";
    fs::create_directories(p / "maps");
    // The sheet cases name this pair as "maps/tiny", so it has to lie under maps/ in the root.
    for (const char* f : {"tiny.json", "tiny.png"}) fs::copy_file(fixtures / f, p / "maps" / f);
    return p;
}

// A usable object with the caller's keys laid over it: update() replaces a key that exists and
// adds one that does not. So {"x", "abc"} turns the number 10 into a string, while {"gid", 5}
// makes the object a tile object.
json object(json extra) {
    json o = {{"id", 1}, {"name", "thing"}, {"x", 10}, {"y", 20}, {"width", 30}, {"height", 40},
              {"rotation", 0}, {"type", ""}, {"visible", true}};
    o.update(extra);
    return o;
}

// Anything but a string is declared as "float", whole numbers included: prop("moveX", 10) has type
// float and value 10.
json prop(const std::string& name, json value) {
    return {{"name", name}, {"type", value.is_string() ? "string" : "float"}, {"value", value}};
}

// An image-collection tileset, which Tiled marks with 0 columns. With firstgid 1, a gid is the
// tile's id plus one, so gid 1 means tile 0. The extra keys are laid over the defaults and must
// form an object, since update() throws on other types.
json collection(json tiles, json extra = json::object()) {
    json t = {{"firstgid", 1}, {"name", "set"}, {"columns", 0}, {"tilecount", tiles.size()}, {"tilewidth", 16},
              {"tileheight", 16}, {"tiles", tiles}};
    t.update(extra);
    return t;
}

// The id is fixed at 0, so a collection can hold just one of these without a duplicate. The image
// path is relative to the map's folder: "pics/none.png" is reported as levels/pics/none.png.
json imageTile(const std::string& image, json props = json::array()) {
    return {{"id", 0}, {"image", image}, {"imagewidth", 16}, {"imageheight", 16}, {"properties", props}};
}

// The objects go into a single object layer named "layer"; further layers follow it, which is how
// a case adds a layer of an unsupported type.
std::string map(json objects, json tilesets = json::array(), json moreLayers = json::array()) {
    json layers = json::array({{{"id", 1}, {"name", "layer"}, {"type", "objectgroup"}, {"objects", objects}}});
    for (auto& l : moreLayers) layers.push_back(l);
    return json{{"type", "map"},     {"version", "1.8"},       {"orientation", "orthogonal"}, {"width", 20},
                {"height", 30},      {"tilewidth", 32},        {"tileheight", 32},            {"layers", layers},
                {"tilesets", tilesets}}
        .dump(1);
}

// GoogleTest makes a new fixture object for each test, so each gets its own root. The destructor
// can still read the path from engine_ because the base class is destroyed after this body has
// run.
class BadDocumentTest : public testing_support::LevelTest {
protected:
    BadDocumentTest() : LevelTest(freshRoot()) {}
    ~BadDocumentTest() override { fs::remove_all(engine_.files.resourceRoot); }
    // Makes missing parent folders and replaces an existing file. The stream is a temporary, so
    // the file is flushed and closed before the caller goes on to load it.
    void write(const std::string& path, const std::string& text) {
        const fs::path p = engine_.files.resourceRoot / path;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
};

// Each case must yield exactly one problem, so its document has to be usable in all other respects
// that the loader looks at before stopping.
TEST_F(BadDocumentTest, EachProblemGivesNoRootAndOneLineNamingIt) {
    // A tile asking for frame "nope". Two cases share it: with an unknown sheet module the module
    // is reported, and with maps/tiny the lookup gets as far as the frame.
    const json sheetTiles = json::array({imageTile("tiny/ball.png", json::array({prop("frame", "nope")}))});
    struct Case {
        const char* what;
        std::string load;
        std::vector<std::pair<std::string, std::string>> files;
        std::string message;  ///< the whole stderr line after "level: "
    };
    // Paths in the messages are relative to the root, with the map's folder put in front:
    // "none.tsj" becomes levels/none.tsj. In the unknown tile case gid 5 would be tile 4, but the
    // collection holds only tile 0. That case and the missing animation one also write a.png, so
    // that a missing image cannot be the problem reported.
    const std::vector<Case> cases = {
        {"missing file", "levels/none.json", {}, "levels/none.json: missing file"},
        {"malformed JSON", "levels/m.json", {{"levels/m.json", "{\"layers\": ["}}, "levels/m.json: malformed JSON"},
        {"not a map", "levels/m.json", {{"levels/m.json", "[1, 2]"}}, "levels/m.json: not a Tiled JSON map"},
        {"path above the root", "../outside.json", {}, "../outside.json: the path leads outside the resource root"},
        {"absolute path", "/etc/passwd", {}, "/etc/passwd: the path leads outside the resource root"},
        {"tileset above the root", "levels/m.json",
         {{"levels/m.json", map(json::array(), json::array({{{"firstgid", 1}, {"source", "../../../etc/x.tsj"}}}))}},
         "levels/m.json: tileset path ../../../etc/x.tsj leads outside the resource root"},
        {"missing tileset", "levels/m.json",
         {{"levels/m.json", map(json::array(), json::array({{{"firstgid", 1}, {"source", "none.tsj"}}}))}},
         "levels/m.json: missing tileset levels/none.tsj"},
        {"XML tileset", "levels/m.json",
         {{"levels/m.json", map(json::array(), json::array({{{"firstgid", 1}, {"source", "a.tsx"}}}))}},
         "levels/m.json: tileset levels/a.tsx is not a JSON tileset (.tsj)"},
        {"unknown tile id", "levels/m.json",
         {{"levels/m.json", map(json::array({object({{"gid", 5}})}), json::array({collection(json::array({imageTile("a.png")}))}))},
          {"levels/a.png", "x"}},
         "levels/m.json: thing: unknown tile id 5"},
        {"missing image", "levels/m.json",
         {{"levels/m.json", map(json::array({object({{"gid", 1}})}), json::array({collection(json::array({imageTile("pics/none.png")}))}))}},
         "levels/m.json: thing: missing image levels/pics/none.png"},
        {"image above the root", "levels/m.json",
         {{"levels/m.json", map(json::array({object({{"gid", 1}})}), json::array({collection(json::array({imageTile("../../../x.png")}))}))}},
         "levels/m.json: thing: image path ../../../x.png leads outside the resource root"},
        {"unknown sheet module", "levels/m.json",
         {{"levels/m.json", map(json::array({object({{"gid", 1}})}),
                                json::array({collection(sheetTiles, {{"properties", json::array({prop("sheet", "Published/Nothing")})}})}))}},
         "levels/m.json: thing: no sprite-sheet module Published.Nothing (tileset set)"},
        {"frame not in the sheet", "levels/m.json",
         {{"levels/m.json", map(json::array({object({{"gid", 1}})}),
                                json::array({collection(sheetTiles, {{"properties", json::array({prop("sheet", "maps/tiny")})}})}))}},
         "levels/m.json: thing: frame \"nope\" is not in sheet maps/tiny"},
        {"tile layer", "levels/m.json",
         {{"levels/m.json", map(json::array(), json::array(), json::array({{{"type", "tilelayer"}, {"name", "ground"}}}))}},
         "levels/m.json: ground: tile layers are not supported; place tiles as tile objects"},
        {"unknown body", "levels/m.json",
         {{"levels/m.json", map(json::array({object({{"properties", json::array({prop("body", "wobbly")})}})}))}},
         "levels/m.json: thing: body \"wobbly\" is none of static, dynamic, kinematic"},
        {"unknown origin", "levels/m.json",
         {{"levels/m.json", map(json::array({object({{"properties", json::array({prop("origin", "top")})}})}))}},
         "levels/m.json: thing: origin \"top\" is none of bottom, center"},
        {"tile alignment", "levels/m.json",
         {{"levels/m.json", map(json::array(), json::array({collection(json::array({imageTile("a.png")}), {{"objectalignment", "top"}})}))}},
         "levels/m.json: tileset set has objectalignment top; tile objects need bottomleft"},
        {"wrong field type", "levels/m.json", {{"levels/m.json", map(json::array({object({{"x", "abc"}})}))}},
         "levels/m.json: malformed document"},
        {"moving dynamic body", "levels/m.json",
         {{"levels/m.json", map(json::array({object({{"properties", json::array({prop("body", "dynamic"), prop("moveX", 10),
                                                                                  prop("movePeriod", 100)})}})}))}},
         "levels/m.json: thing: a moving node needs a kinematic body or none"},
        {"missing template", "levels/m.json",
         {{"levels/m.json", map(json::array({{{"id", 1}, {"name", "t"}, {"template", "none.tj"}, {"x", 0}, {"y", 0}}}))}},
         "levels/m.json: t: missing template levels/none.tj"},
        {"missing animation", "levels/m.json",
         {{"levels/m.json", map(json::array({object({{"gid", 1}, {"properties", json::array({prop("animations", "jump")})}})}),
                                json::array({collection(json::array({imageTile("a.png")}))}))},
          {"levels/a.png", "x"}},
         "levels/m.json: thing: animation \"jump\" is not in tileset set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [path, text] : c.files) write(path, text);
        testing::internal::CaptureStderr();
        const auto r = load(c.load);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(r.root);
        ASSERT_EQ(r.problems.size(), 1u);
        // rfind with position 0 can match only at the start, so this is a prefix test: detail
        // after the message is allowed, and the newline count below still holds it to one line.
        EXPECT_EQ(err.rfind("level: " + c.message, 0), 0u) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(r.error().rfind(c.message, 0), 0u);
        // The files go before the next case, so that one case's image or map cannot satisfy
        // another's lookup.
        for (const auto& [path, text] : c.files) fs::remove(engine_.files.resourceRoot / path);
    }
    // Checked once after all the cases: a body left in the world by any refused document would
    // show up here.
    EXPECT_EQ(world.bodyCount(), 0u);
    EXPECT_EQ(engine_.root().numChildren(), 1);  // the scene stage only
}

// Documents made to break the loader: refused with one line before anything is built,
// and the checker (checkAll) finds the same problem, so both agree on every file.
TEST_F(BadDocumentTest, HostileDocumentsAreRefusedBeforeAnythingIsBuilt) {
    // Writes the nesting as text. The map and its layers array make two levels, each group adds
    // two and the inner layer with its objects array adds two more, so depth 40 gives 84 levels,
    // over the limit of 64, and depth 12 gives 28.
    auto nestedGroups = [](int depth) {
        json layer = {{"id", 1}, {"name", "inner"}, {"type", "objectgroup"}, {"objects", json::array()}};
        std::string open, close;
        for (int i = 0; i < depth; ++i) {
            open += R"({"id":1,"name":"g","type":"group","layers":[)";
            close += "]}";
        }
        return R"({"type":"map","orientation":"orthogonal","tilesets":[],"layers":[)" + open + layer.dump() + close + "]}";
    };
    json many = json::array();
    // One object more than the 20000 allowed.
    for (int i = 0; i < 20001; ++i) many.push_back(object({{"id", i}}));
    // 17 MiB is 17825792 bytes, above the limit of 16777216. It all sits in one string property of
    // one object, so neither the object count nor the nesting can be what refuses it.
    const std::string big = map(json::array({object({{"properties", json::array({prop("note", std::string(17u << 20, 'x'))})}})}));
    struct Case {
        const char* what;
        std::string text;
        std::string message;  ///< the start of the line after "level: levels/m.json: "
    };
    // Numbers appear in the messages with six significant digits: 4294967296, one more than the
    // largest unsigned 32-bit value, reads 4.29497e+09, and -2e6 reads -2e+06. Most messages here
    // are cut short, as only the start of the line is compared.
    const std::vector<Case> cases = {
        {"a far-away x", map(json::array({object({{"x", 1e300}})})),
         "the number 1e+300 of \"x\" is outside the range a level can use (-1000000 to 1000000)"},
        {"a huge height", map(json::array({object({{"height", 1e78}})})), "the number 1e+78 of \"height\" is outside"},
        {"a huge polygon point", map(json::array({object({{"polygon", json::array({{{"x", 0}, {"y", -2e6}}})}})})),
         "the number -2e+06 of \"y\" is outside"},
        {"a gid beyond 32 bits", map(json::array({object({{"gid", 4294967296.0}})})), "the number 4.29497e+09 of \"gid\""},
        {"19 400 nested group layers", nestedGroups(19400), "malformed JSON (nested deeper than 64 levels)"},
        {"40 nested group layers", nestedGroups(40), "malformed JSON (nested deeper than 64 levels)"},
        {"20 001 objects", map(many), "more than 20000 objects"},
        {"17 MB", big, "malformed JSON (larger than 16777216 bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("levels/m.json", c.text);
        testing::internal::CaptureStderr();
        const auto r = load("levels/m.json");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(r.root);
        EXPECT_EQ(err.rfind("level: levels/m.json: " + c.message, 0), 0u) << err.substr(0, 300);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
        // The same file again, now collecting problems. The list must not be empty before front()
        // is called on it, hence the ASSERT that follows.
        const auto checked = load("levels/m.json", true);
        ASSERT_FALSE(checked.problems.empty());
        EXPECT_EQ(checked.problems.front().line().rfind("levels/m.json: " + c.message, 0), 0u);
    }
    EXPECT_EQ(world.bodyCount(), 0u);
    // Group layers nested as deep as a designer would are fine.
    write("levels/m.json", nestedGroups(12));
    EXPECT_TRUE(load("levels/m.json").root);
}

TEST_F(BadDocumentTest, BinaryBytesInAParseErrorAreEscaped) {
    // 0xFF and 0xFE never occur in valid UTF-8, and 0x1B followed by [31m is the terminal sequence
    // for red text, which would recolour a console if echoed as it is.
    write("levels/m.json", std::string("{\"layers\": \xff\xfe\x1b[31m"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(load("levels/m.json").root);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("level: levels/m.json: malformed JSON", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    for (const char c : err) {
        // Taken as unsigned so that 0xFF is compared and printed as 255, not as -1 where char is
        // signed. Printable ASCII and the newline are allowed; 0x7F, the delete character, is not.
        const auto b = static_cast<unsigned char>(c);
        EXPECT_TRUE(c == '\n' || (b >= 0x20 && b < 0x7F)) << "a raw byte " << int(b) << " in: " << err;
    }
    // The byte must appear in its escaped spelling, so simply dropping it would not pass.
    EXPECT_NE(err.find("\\xFF"), std::string::npos) << err;
}

// Three of the four objects have a problem and "d" has none. For "a", gid 9 would be tile 8, which
// the set lacks; "b" uses tile 0, whose image does not exist; "c" names an unknown body type.
TEST_F(BadDocumentTest, CheckingAllListsEveryProblemAndStillBuilds) {
    write("levels/m.json",
          map(json::array({object({{"name", "a"}, {"gid", 9}}), object({{"name", "b"}, {"gid", 1}}),
                           object({{"name", "c"}, {"properties", json::array({prop("body", "soft")})}}),
                           object({{"name", "d"}, {"properties", json::array({prop("tags", "OK")})}})}),
              json::array({collection(json::array({imageTile("gone.png")}))})));
    testing::internal::CaptureStderr();
    const auto r = load("levels/m.json", true);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(r.root);
    // A root alone does not mean a usable document under checkAll: the root is there while ok() is
    // false.
    EXPECT_FALSE(r.ok());
    std::vector<std::string> lines;
    for (const auto& p : r.problems) lines.push_back(p.line());
    // Comparing the whole list fixes the count and the order, which follows the objects in the
    // map. The missing image is reported against the tileset here, not against "b" as a plain load
    // would do.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "levels/m.json: a: unknown tile id 9",
                         "levels/m.json: tileset set: missing image levels/gone.png",
                         "levels/m.json: c: body \"soft\" is none of static, dynamic, kinematic",
                     }));
    EXPECT_TRUE(r.root->findByName("d"));
    EXPECT_EQ(r.root->findByName("d")->firstTag(), "OK");
}

}  // namespace
