#pragma once

#include "content.h"

// Reads states.json, questions/en/*.json, questions/es/*.json, signs/en.json and signs/es.json
// under `dir`. Every file must hold an array of objects with exactly the fields of its kind, of
// the right JSON types; items that do not are reported in `problems` and left out.
Content loadContent(const QString& dir, Problems& problems);
