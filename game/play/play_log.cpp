/*
 * Reading gives null until keepPlayLog has made the context's shared log.
 */
#include "play/play_log.h"

#include "base/context.h"

namespace zub {

PlayLog* playLog() { return hasContext() && context().has<PlayLog>() ? &shared<PlayLog>() : nullptr; }

PlayLog& keepPlayLog() { return shared<PlayLog>(); }

}  // namespace zub
