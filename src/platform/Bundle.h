#pragma once

// The application's resources (the "main bundle"), its loadable modules and the per-user
// application-support folder. Resources and modules lie beside the executable in the build tree,
// and in the data and library folders of an installed copy. Tests point the resources and the
// support folder at temporary folders.

#include <QString>

class Bundle {
public:
    static Bundle& main();

    // The folder the resources lie in: resourceFolderFor(the executable's folder), looked up once
    // per executable folder, unless overridden.
    QString resourcePath() const;
    // The installed data folder when `executableFolder` has one beside it (for /usr/bin, the
    // folder /usr/share/<app>), else `executableFolder` itself, as in the build tree.
    static QString resourceFolderFor(const QString& executableFolder);
    // Where an install puts the resources, relative to the executable's folder.
    static QString installedLocation();
    // Whether the executable in `executableFolder` is an installed copy: its data folder lies
    // beside it.
    static bool isInstalledAt(const QString& executableFolder);
    // The folder of the app's loadable modules: the installed library folder for an installed
    // copy, else `executableFolder` itself. Only that one: an installed app never loads a module
    // of a build tree, nor the build's app one of an install.
    static QString moduleFolderFor(const QString& executableFolder);
    // moduleFolderFor(the executable's folder).
    static QString modulePath();
    // Path of the resource `name`.`type` (in `subdirectory` when given); empty when it is missing.
    QString path(const QString& name, const QString& type, const QString& subdirectory = {}) const;

    // Points the bundle at another folder; an empty path restores the default.
    void setResourcePath(const QString& folder) { overridePath = folder; }

private:
    Bundle() = default;
    QString overridePath;
};

// The user's application-support folder (created when missing); empty when it cannot be created.
QString applicationSupportDirectory();
// Where that folder is, without looking at the disk; empty when the platform has no place for it.
QString applicationSupportLocation();
// Replaces the folder for tests; an empty path restores the platform's location.
void setApplicationSupportDirectory(const QString& folder);
