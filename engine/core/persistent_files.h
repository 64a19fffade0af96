// Persistent files: the last step of a crash-safe write. On a desktop the file system is
// the persistent store, and a file written, synced and renamed into place has landed. In a
// browser the documents folder is an in-memory file system mirrored to the browser's
// IndexedDB, and a new file lasts only once the mirror has taken it: committing starts that
// copy (it finishes after the current frame; the page orders such copies, so the newest
// content is the one that stays).
#pragma once

namespace eng {

/// Makes the files written so far persistent (nothing to do on a desktop).
void commitPersistentFiles();

}  // namespace eng
