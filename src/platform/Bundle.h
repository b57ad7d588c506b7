#pragma once

// The application's resources, which lie beside the executable (the "main bundle"), and the
// per-user application-support folder. Tests point both at temporary folders.

#include <QString>

class Bundle {
public:
    static Bundle& main();

    // The folder the resources lie in: the executable's folder unless overridden.
    QString resourcePath() const;
    // Path of the resource `name`.`type` (in `subdirectory` when given); empty when it is missing.
    QString path(const QString& name, const QString& type, const QString& subdirectory = {}) const;

    // Points the bundle at another folder; an empty path restores the executable's folder.
    void setResourcePath(const QString& folder) { overridePath = folder; }

private:
    Bundle() = default;
    QString overridePath;
};

// The user's application-support folder (created when missing); empty when it cannot be created.
QString applicationSupportDirectory();
// Replaces the folder for tests; an empty path restores the platform's location.
void setApplicationSupportDirectory(const QString& folder);
