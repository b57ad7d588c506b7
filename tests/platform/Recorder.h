#pragma once

#include "platform/ViewController.h"

#include <QStringList>

// A screen that writes each lifecycle call, with its name, into a shared log.
class Recorder : public ViewController {
public:
    Recorder(const QString& name, QStringList* log, QWidget* parent = nullptr)
        : ViewController(parent), name(name), log(log) {
        setObjectName(name);
    }

protected:
    void viewDidLoad() override { write(QStringLiteral("didLoad")); }
    void viewWillAppear(bool) override { write(QStringLiteral("willAppear")); }
    void viewDidAppear(bool) override { write(QStringLiteral("didAppear")); }
    void viewWillDisappear(bool) override { write(QStringLiteral("willDisappear")); }
    void viewDidDisappear(bool) override { write(QStringLiteral("didDisappear")); }

private:
    void write(const QString& what) { log->append(name + QLatin1Char(' ') + what); }

    QString name;
    QStringList* log;
};
