// Fuzz target: a ".pex" emitter description. Whatever it holds, parsing ends, and the
// emitter it describes emits for two seconds of game time without ever holding more
// particles than its description allows.
#include <string>

#include "core/engine.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/targets.h"
#include "particles/emitter.h"

namespace zub_fuzz {

int pex(const std::uint8_t* data, std::size_t size) {
    eng::EngineConfig config;
    config.resourceRoot = assetsDir();
    config.echoConsole = false;
    eng::Engine engine(config);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<eng::particles::EmitterDesc> desc = eng::particles::parsePex(text, "emitters/texture.png");
    if (!desc) return 0;
    eng::Ref<eng::particles::Emitter> emitter = eng::particles::newEmitter(&engine.root(), *desc);
    eng::particles::Emitter* e = emitter.get();
    if (!e) fail("no emitter was made from a description that parsed");
    e->x = 320;
    e->y = 480;
    e->start();
    for (int frame = 0; frame < 120; ++frame) {
        engine.step();
        if (e->liveCount() > static_cast<std::size_t>(std::max(0, e->desc.maxParticles)))
            fail("more live particles than maxParticles");
    }
    e->removeSelf();
    engine.step();
    return 0;
}

}  // namespace zub_fuzz
