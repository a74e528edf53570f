#pragma once
// The save file's XML document: its initial content and the fixed places where the level store reads
// and writes. Scene names are never pasted into a query; they are compared as attribute values.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace game {

/// Lookups and edits on a level-store document.
class LevelXml {
  public:
    /// The exact text of a new, empty store.
    static constexpr std::string_view kInitialContent =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?><config><currentlevel name=""/>)"
        R"(<levels></levels></config>)";
    /// Largest save file that is read; bigger files are treated as unreadable.
    static constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

    /// Loads `path` into `doc` (declaration kept). False, with `doc` emptied and `error` set, when the
    /// file is missing, too big or not well-formed XML.
    static bool Load(pugi::xml_document& doc, const std::filesystem::path& path, std::string& error);
    /// The document as the XML library writes it: declaration, elements on indented lines.
    static std::string Serialize(const pugi::xml_document& doc);

    /// The first "currentlevel" child of a "config" element, or a null node.
    static pugi::xml_node CurrentLevel(const pugi::xml_document& doc);
    /// The first "levels" child of a "config" element, or a null node.
    static pugi::xml_node Levels(const pugi::xml_document& doc);
    /// The first "level" child of `levels` whose "name" equals `sceneName`, or a null node.
    static pugi::xml_node FindLevel(pugi::xml_node levels, std::string_view sceneName);
    /// The first "level" child of any config/levels element (document order) whose "name" equals
    /// `sceneName`, or a null node.
    static pugi::xml_node FindLevelInDocument(const pugi::xml_document& doc, std::string_view sceneName);
};

}  // namespace game
