// Sprite: a display object that draws one frame of a frame set (a packed sheet, or a set
// of separate images) and plays named sequences of frames.
//
// A frame is shown inside the sprite's box (its width x height, anchored like any display
// object); a trimmed sheet frame is drawn at its place inside the untrimmed frame. Frame
// names are looked up in the frame set's name map; a name missing from the map leaves the
// frame unchanged. Sequences advance on the engine clock when update() is called; the
// level runtime calls it in the frames a step falls due (see AnimationSchedule), which
// the sprite reports through dueFrame() and tells it of again when its timing changes.
#pragma once

#include <cstdint>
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
    /// Whether every frame draws from the same picture (a packed sheet, a grid), so that
    /// changing frames never changes a sprite's path. Worked out on the first call: the
    /// frames are not to change once a sprite shows them.
    bool onePicture() const;

private:
    mutable signed char onePicture_ = -1;  ///< -1: not worked out yet
};

class AnimationSchedule;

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
    ~Sprite() override;

    const FrameSet* frameSet() const { return frames_.get(); }
    int frame() const { return frame_; }
    const std::string& frameName() const;
    /// Shows a frame by index; out-of-range indexes are ignored.
    void setFrame(int index) {
        if (index < 1 || index > frameCount_) return;
        frame_ = index;
        if (!onePicture_) showPicture();
    }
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
    /// Advances the active sequence to the engine time `nowMs`: a step ends once the time
    /// since it began reaches its duration. A call before that returns at once.
    void update(double nowMs) {
        wake();  // (a schedule that plays it in step with others lets it go its own way)
        step(nowMs);
    }
    /// No frame value this large: the sprite has no step to wait for.
    static constexpr std::int64_t kNoFrame = std::numeric_limits<std::int64_t>::max();
    /// The first engine frame (Clock::frame()) at whose time update() ends the active
    /// step, or kNoFrame while nothing plays. Earlier updates change nothing.
    std::int64_t dueFrame() const;

    void render(RenderContext& ctx) const override;

protected:
    void onRemoved() override;

private:
    friend class AnimationSchedule;
    /// update() for the schedule: 0 when no step ended, 1 when just one did and the next
    /// is not over too (the usual case, done here); after any other change 2, or 3 when
    /// the sequence ended without showing another step.
    int step(double nowMs) {
        if (!(nowMs - stepStartMs_ >= stepMs_)) return 0;
        const std::size_t next = step_ + 1;
        if (next < stepCount_) {
            const double start = stepStartMs_ + stepMs_, ms = stepDurations_[next];
            if (!(nowMs - start >= ms)) {
                stepStartMs_ = start;
                step_ = next;
                stepMs_ = ms;
                setFrame(stepFrames_[next]);
                return 1;
            }
        }
        return advance(nowMs) ? 2 : 3;
    }
    /// Whether the two play the same timing from the same state, so that every update
    /// changes both alike (their frames may differ).
    bool inStepWith(const Sprite& o) const;
    /// A sprite that follows a leader (inStepWith it) shows the frame of each single step
    /// the leader takes (the schedule does that). Its own step, start and duration are left
    /// as they were meanwhile: the leader's are its, copied over when it leaves the leader.
    /// Takes the timing of `o` (its leader).
    void takeTiming(const Sprite& o) { setTiming(o.stepStartMs_, o.step_, o.stepMs_); }
    void setTiming(double startMs, std::size_t step, double ms) {
        stepStartMs_ = startMs;
        step_ = step;
        stepMs_ = ms;
    }
    /// Whether it showed a step.
    bool advance(double nowMs);
    void showStep(std::size_t step);
    /// Sets the path to the shown frame's picture. Kept out of line: the frame steps stay
    /// small for the frame sets (nearly all) where it never runs.
    [[gnu::noinline]] void showPicture();
    /// Points the step data below at the active sequence (after it or the list changes).
    void bindActive();
    /// Its timing changed: the schedule looks at it again in its next frame.
    void wake();
    std::shared_ptr<const FrameSet> frames_;
    std::vector<Sequence> sequences_;
    int active_ = -1;
    std::size_t step_ = 0;
    /// The active sequence's frames and durations (its length is stepCount_).
    const int* stepFrames_ = nullptr;
    const double* stepDurations_ = nullptr;
    std::size_t stepCount_ = 0;
    int loopCount_ = 0;
    int loopsDone_ = 0;
    double stepStartMs_ = 0;
    /// The active step's duration while a sequence plays; infinity otherwise, so that
    /// update()'s one comparison also covers a sprite with nothing to play.
    double stepMs_ = std::numeric_limits<double>::infinity();
    bool playing_ = false;
    /// Every frame shares the picture the path already names.
    bool onePicture_ = false;
    /// Every frame of the active sequence is one of the set's and one picture serves all:
    /// showing a step's frame is storing its index (what setFrame() would do).
    bool plainSteps_ = false;
    int frameCount_ = 0;  ///< frames in the frame set
    int frame_ = 1;
    /// The schedule that plays this sprite and its place there; null when none does.
    AnimationSchedule* schedule_ = nullptr;
    std::uint32_t scheduleSlot_ = 0;
    /// The next sprite that follows the same leader there (see AnimationSchedule).
    Sprite* nextFollower_ = nullptr;
};

}  // namespace eng::level
