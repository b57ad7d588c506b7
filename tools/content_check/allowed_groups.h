#pragma once

#include "rules.h"

#include <QString>
#include <QStringList>

// The groups of questions that were read and found to share words, meaning or a picture on
// purpose live in a data file beside the content:
//   {"same_topic": [{"ids": [502, 563, 575], "reason": "…"}, …], "same_picture": [ … ]}
namespace content_check {

// Fills `limits.sameTopic` and `limits.samePicture` from the file at `path`. A file that cannot
// be read, or an entry without at least two distinct positive ids or without a reason, adds a
// line naming the file and the entry to `problems`; only sound entries are taken.
void loadAllowedGroups(const QString& path, Limits& limits, QStringList& problems);

} // namespace content_check
