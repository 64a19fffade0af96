// Images and text of the display tree.
//
// An Image draws a picture file from the resource root at a display size (its natural
// size, read from the file, when none is given), or one frame of a packed sheet. A Text
// draws a string in a font style and colour; its size is measured by the back end's font.
#pragma once

#include <optional>
#include <string>

#include "core/display.h"
#include "core/render.h"

namespace eng {

/// The pixel size of a PNG file under the resource root (its 1x size), if readable.
std::optional<Vec2> imageNaturalSize(const std::string& path);

class Image : public DisplayObject {
public:
    Image() = default;
    Image(std::string path, double w, double h) : path_(std::move(path)), w_(w), h_(h) {}

    const std::string& path() const { return path_; }
    /// Assigns in place, so switching between frames of a sheet allocates nothing once warm.
    void setPath(const std::string& p) {
        if (p != path_) path_.assign(p);
    }
    /// Draws only this rectangle of the picture (content units of its 1x size).
    void setSourceRect(double sx, double sy, double sw, double sh, double sheetW, double sheetH);
    void clearSourceRect() { hasSource_ = false; }
    Color tint{1, 1, 1, 1};
    /// Mirror horizontally / vertically when drawing.
    bool flipX = false, flipY = false;

    double width() const override { return w_; }
    double height() const override { return h_; }
    void setWidth(double w) override { w_ = w; }
    void setHeight(double h) override { h_ = h; }
    void render(RenderContext& ctx) const override;

private:
    std::string path_;
    double w_ = 0, h_ = 0;
    bool hasSource_ = false;
    double u0_ = 0, v0_ = 0, u1_ = 1, v1_ = 1;
};

/// Draws a textured quad covering `box` (own coordinates) with texture coordinates u0..u1, v0..v1.
void drawTexturedQuad(RenderContext& ctx, TextureId tex, const Bounds& box, double u0, double v0, double u1,
                      double v1, Color tint);

enum class Align { Left, Center, Right };

class Text : public DisplayObject {
public:
    Text() = default;
    Text(std::string s, TextStyle st) : style(std::move(st)), text_(std::move(s)) {}

    TextStyle style;
    Color color{1, 1, 1, 1};
    Align align = Align::Center;

    const std::string& text() const { return text_; }
    void setText(std::string s) { text_ = std::move(s); }

    double width() const override { return measureText(text_, style).width; }
    double height() const override { return measureText(text_, style).height; }
    void render(RenderContext& ctx) const override;

private:
    std::string text_;
};

/// An image at (x, y) with a display size; width or height 0 takes the file's natural size.
Ref<Image> newImage(Group* parent, const std::string& path, double x, double y, double w = 0, double h = 0);
Ref<Text> newText(Group* parent, const std::string& text, double x, double y, const TextStyle& style,
                  Color color = Color{1, 1, 1, 1});

}  // namespace eng
