#include "level/sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/engine.h"
#include "core/image.h"
#include "core/render.h"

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

Sprite::Sprite(std::shared_ptr<const FrameSet> frames, double width, double height)
    : Image("", width, height), frames_(std::move(frames)) {
    setFrame(1);
}

const std::string& Sprite::frameName() const {
    static const std::string none;
    if (!frames_ || frame_ < 1 || frame_ > static_cast<int>(frames_->frames.size())) return none;
    return frames_->frames[static_cast<std::size_t>(frame_ - 1)].name;
}

void Sprite::setFrame(int index) {
    if (!frames_ || index < 1 || index > static_cast<int>(frames_->frames.size())) return;
    frame_ = index;
    setPath(frames_->frames[static_cast<std::size_t>(index - 1)].image);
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
    for (auto& existing : sequences_)
        if (existing.name == s.name) {
            existing = std::move(s);
            nextStepAtMs_ = -std::numeric_limits<double>::infinity();  // it may be the active one
            return;
        }
    sequences_.push_back(std::move(s));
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
        restart();
        return true;
    }
    return false;
}

void Sprite::restart() {
    if (active_ < 0) return;
    nextStepAtMs_ = -std::numeric_limits<double>::infinity();
    loopsDone_ = 0;
    playing_ = true;
    stepStartMs_ = hasEngine() ? engine().clock.nowMs() : 0;
    showStep(0);
}

void Sprite::play() {
    if (active_ < 0 || playing_) return;
    nextStepAtMs_ = -std::numeric_limits<double>::infinity();
    playing_ = true;
    stepStartMs_ = hasEngine() ? engine().clock.nowMs() : 0;
}

void Sprite::pause() { playing_ = false; }

void Sprite::showStep(std::size_t step) {
    nextStepAtMs_ = -std::numeric_limits<double>::infinity();
    step_ = step;
    setFrame(sequences_[static_cast<std::size_t>(active_)].frames[step]);
}

void Sprite::advance(double nowMs) {
    if (!playing_ || active_ < 0) {
        // Nothing to do until play(), restart() or a new sequence, which look again.
        nextStepAtMs_ = std::numeric_limits<double>::infinity();
        return;
    }
    const Sequence& s = sequences_[static_cast<std::size_t>(active_)];
    // Catch up over as many frames as the time passed covers.
    while (nowMs - stepStartMs_ >= s.durationsMs[step_]) {
        stepStartMs_ += s.durationsMs[step_];
        if (step_ + 1 < s.frames.size()) {
            showStep(step_ + 1);
            continue;
        }
        ++loopsDone_;
        if (s.loopCount > 0 && loopsDone_ >= s.loopCount) {
            playing_ = false;
            nextStepAtMs_ = std::numeric_limits<double>::infinity();
            return;
        }
        showStep(0);
    }
    scheduleNextStep();
}

void Sprite::scheduleNextStep() {
    // The step is due once nowMs - stepStartMs_ >= d. That difference never falls as nowMs
    // grows, so the earliest time it holds is a bound below which no update does anything:
    // start + d, moved down while the time just before it qualifies as well. Updates at or
    // after the bound run the comparison itself, so the steps come when they always did.
    const double d = sequences_[static_cast<std::size_t>(active_)].durationsMs[step_];
    double t = stepStartMs_ + d;
    nextStepAtMs_ = -std::numeric_limits<double>::infinity();
    if (!(t > 0) || !std::isfinite(t)) return;  // (times are positive; others just look each time)
    for (int tries = 0; tries < 4; ++tries) {
        // The double just below t (t is positive and finite): its bits less one. (Copied
        // through memcpy: the browser build's library has no std::bit_cast.)
        std::uint64_t bits = 0;
        std::memcpy(&bits, &t, sizeof bits);
        --bits;
        double before = 0;
        std::memcpy(&before, &bits, sizeof before);
        if (!(before - stepStartMs_ >= d)) {
            nextStepAtMs_ = t;
            return;
        }
        t = before;
    }
}

void Sprite::render(RenderContext& ctx) const {
    if (!frames_ || frame_ < 1 || frame_ > static_cast<int>(frames_->frames.size())) return;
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
