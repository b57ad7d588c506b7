#pragma once

#include <QString>
#include <memory>

class QSvgRenderer;

// The parsed picture of an SVG file, parsed once per process and shared by everything that draws
// it; nullptr when the file cannot be read as SVG.
std::shared_ptr<QSvgRenderer> sharedSvgRenderer(const QString& path);
