/*
 * Reads and writes the save document and finds its fixed elements. Load leaves either a fully
 * parsed document or an empty one, and the lookups return null nodes when nothing matches, so
 * callers can test the result directly.
 */
#include "game/storage/LevelXml.h"

#include <sstream>
#include <system_error>

namespace game {
namespace {

bool HasName(pugi::xml_node node, std::string_view name) {
    // A missing attribute never matches, not even an empty scene name.
    pugi::xml_attribute attribute = node.attribute("name");
    return attribute && std::string_view(attribute.value()) == name;
}

}  // namespace

bool LevelXml::Load(pugi::xml_document& doc, const std::filesystem::path& path, std::string& error) {
    doc.reset();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "no save file " + path.string();
        return false;
    }
    std::uintmax_t size = std::filesystem::file_size(path, ec);
    // The size is checked before parsing, so an oversized file is never read into memory.
    if (ec || size > kMaxFileBytes) {
        error = "save file too big or unreadable: " + path.string();
        return false;
    }
    // The default flags drop the XML declaration; keeping it lets Serialize write it back with its
    // attributes.
    pugi::xml_parse_result result =
        doc.load_file(path.c_str(), pugi::parse_default | pugi::parse_declaration, pugi::encoding_auto);
    if (!result) {
        error = "save file " + path.string() + " is not XML: " + result.description() + " at offset " +
                std::to_string(result.offset);
        // A failed parse can leave the nodes read so far, so they are cleared.
        doc.reset();
        return false;
    }
    return true;
}

std::string LevelXml::Serialize(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return std::move(out).str();
}

pugi::xml_node LevelXml::CurrentLevel(const pugi::xml_document& doc) {
    return doc.select_node("//config/currentlevel").node();
}

pugi::xml_node LevelXml::Levels(const pugi::xml_document& doc) {
    return doc.select_node("//config/levels").node();
}

pugi::xml_node LevelXml::FindLevel(pugi::xml_node levels, std::string_view sceneName) {
    for (pugi::xml_node level : levels.children("level"))
        if (HasName(level, sceneName)) return level;
    return {};
}

pugi::xml_node LevelXml::FindLevelInDocument(const pugi::xml_document& doc, std::string_view sceneName) {
    // Searches every "levels" element, while Levels returns just the first, so a scene listed only
    // in a second one is still found.
    for (const pugi::xpath_node& levels : doc.select_nodes("//config/levels"))
        if (pugi::xml_node level = FindLevel(levels.node(), sceneName)) return level;
    return {};
}

}  // namespace game
