#pragma once

#include <QString>

// Where the app's resources lie: beside the executable unless a test points elsewhere.
QString resourcePath(const QString& relative);
void setResourceRoot(const QString& directory);
