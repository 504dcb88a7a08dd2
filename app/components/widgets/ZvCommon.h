// Members that every wrapper of the library shares: the extension object
// `S`, created right after the platform control.
#pragma once

#include "Extensions.h"

#define CORVANE_EXTENSIONS                             \
public:                                                \
    TExtensions* S() const                             \
    {                                                  \
        return s_;                                     \
    }                                                  \
    void setS(const TExtensions& s)                    \
    {                                                  \
        s_->Assign(s);                                 \
    }                                                  \
                                                       \
private:                                               \
    TExtensions* s_ = corvane::attachExtensions(this); \
                                                       \
public:
