#pragma once

// Qt headers the libraries include most, compiled once and reused by every library.

#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>
