#pragma once

// The application's resources (the "main bundle") and the per-user application-support folder.
// The resources lie beside the executable in the build tree, and in the data folder of an
// installed copy. Tests point both at temporary folders.

#include <QString>

class Bundle {
public:
    static Bundle& main();

    // The folder the resources lie in: resourceFolderFor(the executable's folder) unless
    // overridden.
    QString resourcePath() const;
    // The installed data folder when `executableFolder` has one beside it (for /usr/bin, the
    // folder /usr/share/<app>), else `executableFolder` itself, as in the build tree.
    static QString resourceFolderFor(const QString& executableFolder);
    // Where an install puts the resources, relative to the executable's folder.
    static QString installedLocation();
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
// Replaces the folder for tests; an empty path restores the platform's location.
void setApplicationSupportDirectory(const QString& folder);
