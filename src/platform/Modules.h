#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

// The app's loadable modules: parts that bring large libraries with them (the web engine, the
// multimedia module) and are loaded when first needed rather than with the app.
namespace Modules {
// The entry points `symbols` of the module `name` in `folder`, in the order asked; empty, after one
// console message naming the module (`what`, "web engine"), where it was looked for and the cause,
// when the module cannot be loaded or lacks one of them. A loaded module stays loaded.
std::vector<QFunctionPointer> load(const QString& what, const QString& folder, const char* name,
                                   std::initializer_list<const char*> symbols);
// The same from the app's own module folder (Bundle::modulePath()) only: an installed app never
// reaches into a build tree for a module, nor the build's app into an install.
std::vector<QFunctionPointer> load(const QString& what, const char* name,
                                   std::initializer_list<const char*> symbols);
// Loads the module `name` of the app's module folder on a thread of its own, once, for a use soon
// to come: load() then finds it loaded, or waits for the loading under way. Says nothing of a
// module that cannot be loaded; load() does.
void loadAhead(const char* name);
} // namespace Modules
