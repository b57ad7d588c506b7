#pragma once

#include "content.h"

// Writes `content` as the SQLite database at `path` (journal mode DELETE). The database is built
// in a temporary file beside `path` and renamed over it, so a failed write leaves `path` as it
// was. Returns an empty text on success, else what went wrong.
QString writeDatabase(const Content& content, const QString& path);
