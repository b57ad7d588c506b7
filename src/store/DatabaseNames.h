#pragma once

// Names of the content and progress databases and of their tables. A question or sign table is
// chosen by "language_selected" each time it is needed; the progress tables carry the same names
// as the content tables of their language.

#include <QString>

extern const QString dbName;           // "rok_exam"
extern const QString dbExtension;      // "db"
extern const QString localDbName;      // "rok_exam_local"
extern const QString localDbExtension; // "db"
extern const QString questionTableEn;
extern const QString questionTableEs;
extern const QString trafficSignTableEn;
extern const QString trafficSignTableEs;
extern const QString stateTable; // "exam"

// "question_es" when "language_selected" is exactly "es", else "question_en".
QString questionTableName();
// "traffic_sign_es" when "language_selected" is exactly "es", else "traffic_sign".
QString trafficSignTableName();

// The content database in the main bundle; ends the process with a message naming the file when
// it is missing, since the app cannot work without it.
QString contentDatabasePath();
// "rok_exam_localdb" in the application-support folder; throws DatabaseError when the folder
// cannot be made.
QString progressDatabasePath();
// The same path without making the folder or looking at the disk.
QString progressDatabaseLocation();
