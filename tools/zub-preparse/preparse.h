// The pre-parsed forms a resource root ships (level/preparsed.h): one for every tileset
// ("*.tsj") under the root, and one for the frame-data file of every sheet those tilesets
// name ("<sheet>.json"), each made from the file's JSON text as it is now.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zubpreparse {

struct Form {
    std::filesystem::path file;  ///< where the form belongs: the JSON file's path plus ".pre"
    std::string bytes;
};

/// Every form the root's documents call for, in path order; a document that does not
/// read is named in `errors` and has no form.
std::vector<Form> formsFor(const std::filesystem::path& root, std::vector<std::string>& errors);

/// The ".pre" files under the root that no document calls for any more.
std::vector<std::filesystem::path> orphanForms(const std::filesystem::path& root, const std::vector<Form>& forms);

}  // namespace zubpreparse
