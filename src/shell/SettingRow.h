#pragma once

#include <QString>

// One row of the settings screen as shown: its id (what a tap on it does), its title and value in
// the language current when the rows were built, its kind, the name of its icon and, for a switch
// row, whether its setting was on then.
struct SettingRow {
    enum Type { Value = 0, Navigation = 1, Switch = 2 };

    int id = 0;
    QString text;
    QString subText; // shown by value rows only
    int type = Value;
    QString icon;
    bool on = false; // shown by switch rows only
};
