#pragma once

// Headers nearly every test includes, compiled once and reused by every test executable: the
// Qt headers dominate each test's compile time.

#include <QtCore>
#include <QtGui>
#include <QtTest>
#include <QtWidgets>
