// zub-preparse: writes the pre-parsed form of every tileset under the assets folder and of
// the frame data of every sheet they name (level/preparsed.h), so that the first level of a
// run is built without decoding those JSON texts. Run it after a tileset or a sheet's frame
// data changes (a tileset saved in Tiled, `make art`); until then the game reads the JSON:
//
//   zub-preparse [--assets DIR] [--check]
//
// --check writes nothing: it names every form that is missing, out of date or left over
// and exits with 1 when there is one.
#include <iostream>
#include <string>

#include "core/files.h"
#include "preparse.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    fs::path assets = fs::path(ZUB_SOURCE_DIR) / "assets";
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--check") {
            check = true;
        } else if (a == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else {
            std::cerr << "usage: zub-preparse [--assets DIR] [--check]\n";
            return 2;
        }
    }
    std::vector<std::string> errors;
    const auto forms = zubpreparse::formsFor(assets, errors);
    for (const std::string& e : errors) std::cerr << "zub-preparse: " << e << '\n';
    int stale = 0;
    for (const auto& form : forms) {
        const auto current = eng::Files::readFile(form.file);
        if (current && *current == form.bytes) continue;
        ++stale;
        if (check) {
            std::cout << form.file.generic_string() << (current ? ": out of date\n" : ": missing\n");
        } else if (!eng::Files::writeFileAtomic(form.file, form.bytes)) {
            std::cerr << "zub-preparse: cannot write " << form.file.generic_string() << '\n';
            return 1;
        }
    }
    for (const fs::path& orphan : zubpreparse::orphanForms(assets, forms)) {
        ++stale;
        std::error_code ec;
        if (check) std::cout << orphan.generic_string() << ": no document calls for it\n";
        else fs::remove(orphan, ec);
    }
    if (check && stale > 0) {
        std::cerr << "zub-preparse: " << stale << " pre-parsed form(s) to write: run ./build/release/zub-preparse\n";
        return 1;
    }
    return errors.empty() ? 0 : 1;
}
