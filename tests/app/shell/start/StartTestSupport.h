// Readable QString values in the start tests' failure messages.
#pragma once

#include "ProgramaCorvane.h"

#include <QString>
#include <QWidget>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// The classes a test gives, with a plain hidden widget for every other
// long-lived window of the start (the start refuses a name it lacks).
inline corvane::FormClasses withStartupStubs(corvane::FormClasses classes)
{
    for (const QString& name : corvane::startupWindowClasses()) {
        bool given = false;
        for (const corvane::FormClass& c : classes)
            given = given || c.name.compare(name, Qt::CaseInsensitive) == 0;
        if (!given)
            classes.push_back({name, [] { return new QWidget(); }});
    }
    return classes;
}
