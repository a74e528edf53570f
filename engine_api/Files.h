#pragma once
// Durable whole-file replacement: readers and a crash at any moment see either the old or the new
// content of a file, never a mix and never an empty file.

#include <string>
#include <string_view>

namespace eng {

/// Suffix of the temporary file written next to a file that is being replaced.
inline constexpr const char* kTemporaryFileSuffix = ".tmp";

/// Writes `content` to `path` + kTemporaryFileSuffix, flushes it to the disk, renames it over `path`
/// and flushes the directory so that the rename itself survives a power loss. False when any step
/// fails: `path` then keeps its previous content (or stays absent), the temporary file is removed and
/// `error` describes the failure.
bool WriteFileDurably(const std::string& path, std::string_view content, std::string& error);

/// Removes the temporary file a crash during WriteFileDurably(`path`) may have left behind. True when
/// one was there and is gone.
bool RemoveLeftoverTemporary(const std::string& path);

}  // namespace eng
