#pragma once

#include "content.h"

// The problems that make `content` unfit to ship, one message per problem naming the file and
// the item; empty when the content is sound. Artwork is looked up as <image>.svg in `artDirs`.
Problems validate(const Content& content, const QStringList& artDirs);
