#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace pavenzo {

// Gives a file new contents so that a failure or a power cut leaves either the old file or the
// new one whole, never a mix, and no temporary file behind. The bytes go to a temporary file
// beside the target (one without a name where the system allows, so that even a killed program
// leaves nothing; else one created exclusively, so that a link planted at its name cannot
// redirect them), are flushed to the disk, and replace the target by a rename, which is flushed
// too. The target keeps its mode and, where the process may set it, its owner; a link is followed
// to the file it points to, except a link in a sticky folder that everybody may write whose owner
// is neither the folder's nor the user (anybody could have planted it). Where the folder refuses a
// new file but the target itself may be written (a writable file in someone else's folder), the
// target is written in place instead, once the room for the whole new content is taken on the
// disk; where it cannot be, the file stays as it was. A folder, a file that is not a plain file,
// and a file whose owner may not write it are refused.
// Returns false where the file could not be written.
bool ReplaceFileContents(const std::string& utf8Path, std::string_view bytes);

// The same for a file the user named: raises PlatformError("Datei %s kann nicht erstellt
// werden", the name's control characters escaped) where it could not be written.
void SaveFileContents(const std::string& utf8Path, std::string_view bytes);
// The same with the whole of an open file as the new contents, read from its start, for
// contents too large to hold in memory.
void SaveFileContents(const std::string& utf8Path, std::FILE* contents);

// The same, taking the names to try for the temporary file from `temporaryName` (tests plant
// files at the names it gives). A name that is taken is passed over.
bool ReplaceFileContents(const std::string& utf8Path, std::string_view bytes,
                         const std::function<std::string()>& temporaryName);

}  // namespace pavenzo
