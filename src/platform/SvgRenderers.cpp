#include "platform/SvgRenderers.h"

#include <QHash>
#include <QSvgRenderer>

std::shared_ptr<QSvgRenderer> sharedSvgRenderer(const QString& path) {
    // Few files, each drawn by many views: kept for the process, unreadable ones too.
    static QHash<QString, std::shared_ptr<QSvgRenderer>> parsed;
    const auto found = parsed.constFind(path);
    if (found != parsed.cend())
        return *found;
    auto renderer = std::make_shared<QSvgRenderer>(path);
    if (!renderer->isValid())
        renderer.reset();
    parsed.insert(path, renderer);
    return renderer;
}
