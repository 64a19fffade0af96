#include "level/sprite.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/engine.h"
#include "core/image.h"
#include "core/render.h"
#include "level/animation_schedule.h"

namespace eng::level {

std::shared_ptr<const FrameSet> FrameSet::fromSheet(const SheetModule& module, const std::string& imagePath) {
    auto set = std::make_shared<FrameSet>();
    const SpriteSheetData data = module.getSpriteSheetData();
    set->names = module.getFrameNamesMap();
    const double sw = data.sheetContentWidth > 0 ? data.sheetContentWidth : 1;
    const double sh = data.sheetContentHeight > 0 ? data.sheetContentHeight : 1;
    for (const SheetFrame& f : data.frames) {
        Frame fr;
        fr.image = imagePath;
        fr.u0 = f.x / sw;
        fr.v0 = f.y / sh;
        fr.u1 = (f.x + f.width) / sw;
        fr.v1 = (f.y + f.height) / sh;
        // A trimmed frame sits at (sourceX, sourceY) inside its untrimmed box.
        const double uw = f.sourceWidth > 0 ? f.sourceWidth : f.width;
        const double uh = f.sourceHeight > 0 ? f.sourceHeight : f.height;
        if (uw > 0 && uh > 0) {
            fr.left = f.sourceX / uw;
            fr.top = f.sourceY / uh;
            fr.right = (f.sourceX + f.width) / uw;
            fr.bottom = (f.sourceY + f.height) / uh;
        }
        set->frames.push_back(std::move(fr));
    }
    set->onePicture_ = 1;  // every frame is drawn from the sheet's image
    for (const auto& [name, index] : set->names)
        if (index >= 1 && index <= static_cast<int>(set->frames.size()))
            set->frames[static_cast<std::size_t>(index - 1)].name = name;
    return set;
}

std::optional<int> FrameSet::indexOf(const std::string& name) const {
    auto it = names.find(name);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

bool FrameSet::onePicture() const {
    if (onePicture_ < 0)
        onePicture_ = std::all_of(frames.begin(), frames.end(), [&](const Frame& f) { return f.image == frames.front().image; });
    return onePicture_ > 0;
}

namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();
}

Sprite::Sprite(std::shared_ptr<const FrameSet> frames, double width, double height)
    : Image("", width, height), frames_(std::move(frames)) {
    frameCount_ = frames_ ? static_cast<int>(frames_->frames.size()) : 0;
    setFrame(1);
    // The first frame has set the path; with one picture for all, no later frame changes it.
    onePicture_ = frameCount_ > 0 && frames_->onePicture();
}

Sprite::~Sprite() {
    if (schedule_) schedule_->drop(scheduleSlot_);
}

void Sprite::onRemoved() {
    // A removed sprite plays no more: its schedule lets it go now, and never reaches it again.
    if (schedule_) schedule_->drop(scheduleSlot_);
    Image::onRemoved();
}

// A change to the timing wakes the sprite before it is made: a sprite that follows
// another takes its leader's timing as it leaves (see AnimationSchedule::unlink).
void Sprite::wake() {
    if (schedule_) schedule_->wake(scheduleSlot_);
}

const std::string& Sprite::frameName() const {
    static const std::string none;
    if (frame_ < 1 || frame_ > frameCount_) return none;
    return frames_->frames[static_cast<std::size_t>(frame_ - 1)].name;
}

void Sprite::showPicture() { setPath(frames_->frames[static_cast<std::size_t>(frame_ - 1)].image); }

void Sprite::bindActive() {
    if (active_ < 0) return;
    const Sequence& s = sequences_[static_cast<std::size_t>(active_)];
    stepFrames_ = s.frames.data();
    stepDurations_ = s.durationsMs.data();
    stepCount_ = s.frames.size();
    loopCount_ = s.loopCount;
    plainSteps_ = onePicture_ && std::all_of(s.frames.begin(), s.frames.end(), [&](int f) { return f >= 1 && f <= frameCount_; });
}

bool Sprite::inStepWith(const Sprite& o) const {
    return stepStartMs_ == o.stepStartMs_ && step_ == o.step_ && stepMs_ == o.stepMs_ && playing_ == o.playing_ &&
           loopsDone_ == o.loopsDone_ && loopCount_ == o.loopCount_ && stepCount_ == o.stepCount_ &&
           (stepCount_ == 0 || std::memcmp(stepDurations_, o.stepDurations_, stepCount_ * sizeof(double)) == 0);
}

bool Sprite::setFrameByName(const std::string& name) {
    if (!frames_) return false;
    const auto i = frames_->indexOf(name);
    if (!i) return false;
    setFrame(*i);
    return true;
}

void Sprite::addSequence(Sequence s) {
    if (s.frames.empty()) return;
    s.durationsMs.resize(s.frames.size(), kFrameMs);
    for (auto& d : s.durationsMs) d = std::max(d, 1.0);
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        if (sequences_[i].name != s.name) continue;
        if (active_ == static_cast<int>(i)) {
            // The active one changes under its step: the step keeps its start, with the
            // new duration (a step past the new end goes back to the first).
            wake();
            sequences_[i] = std::move(s);
            bindActive();
            if (step_ >= stepCount_) step_ = 0;
            if (playing_) stepMs_ = stepDurations_[step_];
        } else {
            sequences_[i] = std::move(s);
        }
        return;
    }
    sequences_.push_back(std::move(s));
    bindActive();  // the list may have moved
}

bool Sprite::hasSequence(const std::string& name) const {
    return std::any_of(sequences_.begin(), sequences_.end(), [&](const Sequence& s) { return s.name == name; });
}

std::vector<std::string> Sprite::sequenceNames() const {
    std::vector<std::string> out;
    for (const auto& s : sequences_) out.push_back(s.name);
    return out;
}

const std::string& Sprite::sequence() const {
    static const std::string none;
    return active_ < 0 ? none : sequences_[static_cast<std::size_t>(active_)].name;
}

bool Sprite::setSequence(const std::string& name) {
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        if (sequences_[i].name != name) continue;
        if (active_ == static_cast<int>(i) && playing_) return true;
        active_ = static_cast<int>(i);
        bindActive();
        restart();
        return true;
    }
    return false;
}

void Sprite::restart() {
    if (active_ < 0) return;
    wake();
    loopsDone_ = 0;
    playing_ = true;
    stepStartMs_ = hasEngine() ? engine().clock.nowMs() : 0;
    showStep(0);
}

void Sprite::play() {
    if (active_ < 0 || playing_) return;
    wake();
    playing_ = true;
    stepStartMs_ = hasEngine() ? engine().clock.nowMs() : 0;
    stepMs_ = stepDurations_[step_];
}

void Sprite::pause() {
    wake();  // (it no longer plays in step with others)
    playing_ = false;
    stepMs_ = kInfinity;
}

void Sprite::showStep(std::size_t step) {
    step_ = step;
    stepMs_ = stepDurations_[step];
    setFrame(stepFrames_[step]);
}

bool Sprite::advance(double nowMs) {
    // Called once the active step is over (update() has checked): catch up over as many
    // steps as the time passed covers.
    bool shown = false;
    do {
        stepStartMs_ += stepMs_;
        if (step_ + 1 < stepCount_) {
            showStep(step_ + 1);
            shown = true;
            continue;
        }
        ++loopsDone_;
        if (loopCount_ > 0 && loopsDone_ >= loopCount_) {
            playing_ = false;
            stepMs_ = kInfinity;
            return shown;
        }
        showStep(0);
        shown = true;
    } while (nowMs - stepStartMs_ >= stepMs_);
    return shown;
}

std::int64_t Sprite::dueFrame() const {
    // The step ends at the first frame f with msAt(f) - start >= d, the comparison update()
    // makes. Both sides of it only grow with f, so the first such frame is found from an
    // estimate by trying the frames around it with that very comparison.
    const double start = stepStartMs_, d = stepMs_;
    const double estimate = (start + d) * (kFramesPerSecond / 1000.0);
    if (!(estimate < 1e15)) return kNoFrame;  // nothing playing (infinity), or beyond any run
    auto ended = [&](std::int64_t f) { return Clock::msAt(f) - start >= d; };
    std::int64_t f = estimate > 0 ? static_cast<std::int64_t>(estimate) : 0;
    if (ended(f)) {
        while (f > 0 && ended(f - 1)) --f;
    } else {
        do ++f;
        while (!ended(f));
    }
    return f;
}

void Sprite::render(RenderContext& ctx) const {
    if (frame_ < 1 || frame_ > frameCount_) return;
    const FrameSet::Frame& f = frames_->frames[static_cast<std::size_t>(frame_ - 1)];
    const TextureId tex = ctx.renderer.imageTexture(f.image);
    if (!tex) return;
    const Bounds box = localBox();
    double left = f.left, right = f.right, top = f.top, bottom = f.bottom;
    double u0 = f.u0, u1 = f.u1, v0 = f.v0, v1 = f.v1;
    if (flipX) {
        std::swap(u0, u1);
        left = 1 - f.right;
        right = 1 - f.left;
    }
    if (flipY) {
        std::swap(v0, v1);
        top = 1 - f.bottom;
        bottom = 1 - f.top;
    }
    Bounds drawn;
    drawn.add(Vec2{box.xMin + left * box.width(), box.yMin + top * box.height()});
    drawn.add(Vec2{box.xMin + right * box.width(), box.yMin + bottom * box.height()});
    drawTexturedQuad(ctx, tex, drawn, u0, v0, u1, v1, tint);
}

}  // namespace eng::level
