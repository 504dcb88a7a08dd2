// The process's local time zone set for one test and put back afterwards.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

class LocalZone {
public:
    explicit LocalZone(const char* zone) : saved_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalZone()
    {
        if (had_)
            qputenv("TZ", saved_);
        else
            qunsetenv("TZ");
        tzset();
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

private:
    QByteArray saved_;
    bool had_;
};
