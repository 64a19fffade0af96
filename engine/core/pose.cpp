#include "core/pose.h"

namespace eng {

bool PoseWatch::raised_[kChannels] = {};
bool PoseWatch::taken_[kChannels] = {};

PoseWatch::PoseWatch() {
    for (std::size_t c = 1; c < kChannels; ++c)
        if (!taken_[c]) {
            taken_[c] = true;
            channel_ = static_cast<std::uint8_t>(c);
            raised_[c] = true;  // nothing is known of the poses yet
            return;
        }
    always_ = true;
}

PoseWatch::~PoseWatch() {
    // Objects may keep the channel: their writes raise it for whoever takes it next,
    // which costs that watcher a look and misses nothing.
    if (channel_) taken_[channel_] = false;
}

void PoseWatch::watch(const Pose& pose) {
    std::uint8_t& channel = pose.channel.id_;
    if (channel == channel_) return;
    if (channel != 0 && taken_[channel]) {
        always_ = true;
        return;
    }
    channel = channel_;
    if (channel_ == 0) always_ = true;
}

}  // namespace eng
