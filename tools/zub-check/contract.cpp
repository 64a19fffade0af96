#include "contract.h"

#include <map>
#include <regex>

#include "libs/chapters.h"

namespace zubcheck {

using eng::level::Node;
using eng::level::Problem;

namespace {

const char* const kZubAnimations[] = {"wait", "wait-B", "wait-R", "wait-Y", "shoot", "shoot-B", "shoot-R", "shoot-Y"};
// Names the game looks up: two nodes of one of these names would leave one unseen.
const char* const kLookedUp[] = {"zub", "MFblueRing", "MFOrbBox", "SwampAlert", "MFbigRedRing", "MFbigCloud",
                                 "MFsmallCloud", "topWall", "leftWall", "rightWall", "gateway", "portalEntry1",
                                 "portalEntry2", "portalExit1", "portalExit2", "portalExitBase1", "portalExitBase2",
                                 "destination", "buttomWall", "MFblueOrb", "MFredOrb", "CastleBoostArrow",
                                 "CastleBoostArrow1", "CastleBoostArrow2", "CastleBoostArrow3", "SwampGuard",
                                 "SwampGuard1"};
const char* const kArrows[] = {"CastleBoostArrow", "CastleBoostArrow1", "CastleBoostArrow2", "CastleBoostArrow3"};

class Checker {
public:
    Checker(eng::level::Level& root, DocumentKind kind) : root_(root), kind_(kind) {}

    std::vector<Problem> run() {
        const bool room = kind_ != DocumentKind::Level;
        checkNames();
        if (Node* zub = require("zub")) checkZub(*zub);
        require("MFblueRing");
        if (kind_ == DocumentKind::Level) {
            for (const char* wall : {"topWall", "leftWall", "rightWall"})
                if (Node* w = require(wall)) needBody(*w);
            // The scene fits the side walls around the content centre and the top wall
            // above the safe area: their reference points must be where it expects.
            for (const char* wall : {"leftWall", "rightWall"})
                if (Node* w = find(wall)) needOrigin(*w, Node::Origin::Center);
            if (Node* w = find("topWall")) needOrigin(*w, Node::Origin::Bottom);
        }
        if (kind_ == DocumentKind::BossRoom) {
            require("destination");
            require("buttomWall");
        }
        if (kind_ != DocumentKind::SkyRoom) {
            if (root_.listByTags({"JUMP"}).empty()) add("", "no node is tagged \"JUMP\"");
            if (!root_.listByTags({"ORB"}).empty() && !find("MFOrbBox"))
                add("", "nodes are tagged \"ORB\" but the node \"MFOrbBox\" is missing");
        }
        for (int n : {1, 2}) {
            const std::string entry = "portalEntry" + std::to_string(n);
            if (!find(entry)) continue;
            for (const std::string& needed : {"portalExit" + std::to_string(n), "portalExitBase" + std::to_string(n)}) {
                if (!room && needed.rfind("portalExitBase", 0) == 0) continue;
                if (!find(needed)) add(entry, "has no \"" + needed + "\"");
            }
        }
        checkPerches();
        checkArrowsAndGuards();
        return problems_;
    }

private:
    Node* find(const std::string& name) { return root_.findByName(name).get(); }
    Node* require(const std::string& name) {
        Node* n = find(name);
        if (!n) add("", "the required node \"" + name + "\" is missing");
        return n;
    }
    void add(const std::string& node, const std::string& message) { problems_.push_back({root_.path(), node, message}); }
    void needBody(Node& n) {
        if (!n.stringProperty("body")) add(n.uniqueName(), "has no body (property `body`)");
    }
    void needOrigin(Node& n, Node::Origin o) {
        if (n.origin() == o) return;
        add(n.uniqueName(), o == Node::Origin::Center ? "needs origin \"center\"" : "needs origin \"bottom\"");
    }

    void checkNames() {
        std::map<std::string, int> count;
        for (const auto& n : root_.allNodes())
            if (n && n->kind() == Node::Kind::Object) ++count[n->uniqueName()];
        for (const char* name : kLookedUp)
            if (count[name] > 1) add(name, "appears " + std::to_string(count[name]) + " times; the game uses the first");
    }

    void checkZub(Node& zub) {
        // Zub falls where the document puts it, turns about its centre and perches by it.
        needOrigin(zub, Node::Origin::Center);
        if (zub.stringProperty("body").value_or("") != "dynamic") add("zub", "needs a dynamic body");
        for (const char* a : kZubAnimations)
            if (!zub.hasAnimation(a)) add("zub", std::string("lacks the animation \"") + a + "\"");
    }

    void checkPerches() {
        // The contact rules measure a perch by its line y - height: bottom-origin nodes
        // with a body (see docs/levels.md for the body offsets).
        for (const auto& ref : root_.allNodes()) {
            Node* n = ref.get();
            if (!n || n->kind() != Node::Kind::Object) continue;
            const std::string& tag = n->firstTag();
            const std::string& name = n->uniqueName();
            const bool perch = tag == "GROUND" || tag == "WOODENPOST" || tag == "BLUE" || name == "buttomWall" ||
                               name == "portalExitBase1" || name == "portalExitBase2";
            if (!perch) continue;
            needOrigin(*n, Node::Origin::Bottom);
            needBody(*n);
        }
    }

    void checkArrowsAndGuards() {
        // The arrow rule reads the arrow's centre and rotation and needs a contact to act on:
        // a solid body (a sensor raises none), turned about the middle.
        for (const char* name : kArrows) {
            Node* a = find(name);
            if (!a) continue;
            needOrigin(*a, Node::Origin::Center);
            needBody(*a);
            if (a->boolProperty("sensor").value_or(false)) add(name, "has a sensor body: it never meets Zub");
        }
        // The yellow power removes a guard only through the yellow rule, which reads the first tag.
        for (const char* name : {"SwampGuard", "SwampGuard1"}) {
            Node* g = find(name);
            if (!g) continue;
            needBody(*g);
            if (g->firstTag() != "YELLOW") add(name, "needs the first tag \"YELLOW\"");
        }
    }

    eng::level::Level& root_;
    DocumentKind kind_;
    std::vector<Problem> problems_;
};

}  // namespace

bool classify(const std::string& fileName, DocumentKind& kind) {
    static const std::regex pattern(R"(^([A-Z])([1-9][0-9]?)(-2)?\.json$)");
    std::smatch m;
    if (!std::regex_match(fileName, m, pattern)) return false;
    const auto code = zub::LevelCode::parse(m[1].str() + m[2].str());
    if (!code) return false;
    if (!m[3].matched) kind = DocumentKind::Level;
    else kind = code->level == zub::kBossRoomLevel ? DocumentKind::BossRoom : DocumentKind::SkyRoom;
    return true;
}

std::vector<Problem> checkContract(eng::level::Level& root, DocumentKind kind) { return Checker(root, kind).run(); }

}  // namespace zubcheck
