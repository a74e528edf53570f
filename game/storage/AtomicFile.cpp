/*
 * Hands the replacement to the engine's durable write. The temporary suffix is appended to the
 * full name, so "save.json" becomes "save.json.tmp".
 */
#include "game/storage/AtomicFile.h"

#include "engine_api/Files.h"

namespace game {

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& target) {
    std::filesystem::path temp = target;
    temp += eng::kTemporaryFileSuffix;
    return temp;
}

bool AtomicFile::Write(const std::filesystem::path& target, std::string_view content, std::string& error) {
    return eng::WriteFileDurably(target.string(), content, error);
}

}  // namespace game
