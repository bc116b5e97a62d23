/*
 * Holds one process-wide set of three folders, which the setters replace and every lookup reads.
 * Resolving a name checks it first and then joins it to the chosen folder, without touching the
 * disk.
 */
#include "VantelLib/Paths.h"

namespace VantelLib::Paths {
namespace {
// Until a setter runs, each folder is the current working directory.
struct Folders {
    std::filesystem::path documents{"."};
    std::filesystem::path temporary{"."};
    std::filesystem::path resource{"."};
};
// Built on first use, so a setter called during static initialisation still finds it ready.
// Getters return references into it, which show later changes.
Folders& folders() {
    static Folders f;
    return f;
}
}  // namespace

void setDocuments(const std::filesystem::path& dir) { folders().documents = dir; }
void setTemporary(const std::filesystem::path& dir) { folders().temporary = dir; }
void setResource(const std::filesystem::path& dir) { folders().resource = dir; }

const std::filesystem::path& documents() { return folders().documents; }
const std::filesystem::path& temporary() { return folders().temporary; }
const std::filesystem::path& resource() { return folders().resource; }

const std::filesystem::path& folder(Folder which) {
    switch (which) {
        case Folder::Temporary: return temporary();
        case Folder::Resource: return resource();
        case Folder::Documents: break;
    }
    return documents();
}

bool isSafeName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 keeps the NUL in the searched set; a plain literal would end before
    // it.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<std::filesystem::path> resolve(Folder which, std::string_view name) {
    if (!isSafeName(name)) return std::nullopt;
    return folder(which) / std::filesystem::path(std::string(name));
}

}  // namespace VantelLib::Paths
