// Sprite: a display object that draws one frame of a frame set (a packed sheet, or a set
// of separate images) and plays named sequences of frames.
//
// A frame is shown inside the sprite's box (its width x height, anchored like any display
// object); a trimmed sheet frame is drawn at its place inside the untrimmed frame. Frame
// names are looked up in the frame set's name map; a name missing from the map leaves the
// frame unchanged. Sequences advance on the engine clock when update() is called (the
// level runtime calls it every frame while the level exists).
#pragma once

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/image.h"
#include "level/sheet.h"

namespace eng::level {

/// The frames a sprite can show.
struct FrameSet {
    struct Frame {
        std::string image;                 ///< image file under the resource root
        double u0 = 0, v0 = 0, u1 = 1, v1 = 1;  ///< texture rectangle (0..1)
        /// The drawn rectangle as fractions of the untrimmed frame box.
        double left = 0, top = 0, right = 1, bottom = 1;
        std::string name;
    };
    std::vector<Frame> frames;  ///< index 1 is frames[0]
    std::map<std::string, int> names;

    /// A frame set from a sheet module's data, drawn from `imagePath`.
    static std::shared_ptr<const FrameSet> fromSheet(const SheetModule& module, const std::string& imagePath);
    std::optional<int> indexOf(const std::string& name) const;
};

struct Sequence {
    std::string name;
    std::vector<int> frames;           ///< frame indexes (1-based)
    std::vector<double> durationsMs;   ///< one per frame
    int loopCount = 0;                 ///< 0: forever
};

/// A sheet image: its path() is the picture of the frame it shows.
class Sprite : public Image {
public:
    Sprite() = default;
    Sprite(std::shared_ptr<const FrameSet> frames, double width, double height);

    const FrameSet* frameSet() const { return frames_.get(); }
    int frame() const { return frame_; }
    const std::string& frameName() const;
    /// Shows a frame by index; out-of-range indexes are ignored.
    void setFrame(int index);
    /// Shows a frame by name; false (frame unchanged) when the name is not in the map.
    bool setFrameByName(const std::string& name);

    void addSequence(Sequence s);
    bool hasSequence(const std::string& name) const;
    std::vector<std::string> sequenceNames() const;
    /// Makes a sequence active and plays it. Asking for the sequence that is already
    /// active and playing changes nothing; otherwise it starts from its first frame.
    /// False (nothing changes) for an unknown name.
    bool setSequence(const std::string& name);
    /// The active sequence's name ("" when none).
    const std::string& sequence() const;
    /// Plays the active sequence again from its first frame.
    void restart();
    void play();
    void pause();
    bool isPlaying() const { return playing_; }
    /// Advances the active sequence to the engine time `nowMs`. Called for every animated
    /// sprite every frame, so a call before the next step is due returns at once.
    void update(double nowMs) {
        if (nowMs >= nextStepAtMs_) advance(nowMs);
    }

    void render(RenderContext& ctx) const override;

private:
    void advance(double nowMs);
    void showStep(std::size_t step);
    /// Works out nextStepAtMs_ for the active step of a playing sequence.
    void scheduleNextStep();
    std::shared_ptr<const FrameSet> frames_;
    std::vector<Sequence> sequences_;
    int active_ = -1;
    std::size_t step_ = 0;
    int loopsDone_ = 0;
    double stepStartMs_ = 0;
    bool playing_ = false;
    int frame_ = 1;
    /// No update before this time changes anything; -infinity: the next update looks.
    double nextStepAtMs_ = -std::numeric_limits<double>::infinity();
};

}  // namespace eng::level
