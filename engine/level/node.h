// Node: one object (or layer) of a loaded level document, as a display group.
//
// A node knows its unique name (the object's name), its ordered tags, its custom
// properties, its box (width x height) and its reference point: the node's x and y are
// the position of that point in the level, and rotation pivots about it. The reference
// point is the middle of the box's bottom edge ("bottom", the default) or the box's
// centre ("center"), chosen per object with the property `origin`. So for a bottom-origin
// node, y - height is the top edge of its drawn box. docs/levels.md has the whole contract.
//
// A node that draws a sprite frame can play the named animations its document gives it.
// Lookups walk the node's subtree in document order (depth first) and skip removed nodes.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/display.h"
#include "level/sprite.h"

namespace eng::level {

/// A custom property value: Tiled's bool, int/float/object (as a number), and
/// string/color/file (as text).
using Property = std::variant<bool, double, std::string>;

class Node : public Group {
public:
    enum class Kind { Object, Layer, Map };
    enum class Origin { Bottom, Center };

    Node() = default;

    Kind kind() const { return kind_; }
    /// The object's name in the document (also `name`).
    const std::string& uniqueName() const { return name; }
    /// Tags in document order (the `tags` property, comma separated).
    const std::vector<std::string>& tags() const { return tags_; }
    bool hasTag(std::string_view tag) const;
    /// The first tag, or "" when the node has none.
    const std::string& firstTag() const;
    /// The object's class (Tiled 1.9 `class`, Tiled 1.8 `type`).
    const std::string& className() const { return className_; }
    /// The object's id in the document (0 for the map and for layers without one).
    int documentId() const { return id_; }
    Origin origin() const { return origin_; }

    const std::map<std::string, Property>& properties() const { return properties_; }
    const Property* property(const std::string& key) const;
    std::optional<double> numberProperty(const std::string& key) const;
    std::optional<std::string> stringProperty(const std::string& key) const;
    std::optional<bool> boolProperty(const std::string& key) const;

    /// The node's box (unscaled). Layers and the map report their content's extent.
    double width() const override;
    double height() const override;
    /// Resizes the box; the drawing follows, a physics body keeps its shape.
    void setWidth(double w) override;
    void setHeight(double h) override;
    Bounds localBox() const override;
    /// The box in content coordinates (layers and the map: their content's extent).
    Bounds contentBounds() const override;

    /// The drawn sprite, if the node draws one.
    Sprite* sprite() const { return sprite_.get(); }
    bool hasAnimation(const std::string& name) const;
    std::vector<std::string> animationNames() const;
    /// Makes an animation the active one and plays it (see Sprite::setSequence); false
    /// when the node has no such animation.
    bool setSequence(const std::string& name);
    /// The active animation's name ("" when none).
    const std::string& sequence() const;
    /// Plays the active animation again from its first frame.
    void restart();
    /// Shows a sprite frame by name; false when the node has no sprite or no such frame.
    bool setFrameByName(const std::string& name);

    /// The first node of this subtree (this node included), in document order, with
    /// that unique name; empty when there is none.
    Ref<Node> findByName(std::string_view uniqueName);
    /// Every node of this subtree, in document order, that carries any of the tags.
    std::vector<Ref<Node>> listByTags(std::initializer_list<std::string_view> anyOf);
    std::vector<Ref<Node>> listByTags(const std::vector<std::string>& anyOf);
    /// The child nodes in document order (drawing order may differ).
    std::vector<Ref<Node>> childNodes() const;

private:
    friend class Builder;
    void layoutDrawing();
    template <class Match>
    void collect(std::vector<Ref<Node>>& out, const Match& match, bool firstOnly);

    Kind kind_ = Kind::Object;
    Origin origin_ = Origin::Bottom;
    int id_ = 0;
    std::string className_;
    std::vector<std::string> tags_;
    std::map<std::string, Property> properties_;
    double boxW_ = 0, boxH_ = 0;
    bool hasBox_ = false;
    Ref<Sprite> sprite_;
    Ref<DisplayObject> drawing_;
    Vec2 drawOffset_;
    std::vector<Ref<Node>> docChildren_;
};

/// The node behind a display object (a pre-collision listener's `other`), or null.
Node* asNode(const Ref<DisplayObject>& obj);

}  // namespace eng::level
