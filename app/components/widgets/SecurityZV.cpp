#include "SecurityZV.h"

#include <algorithm>

TAccessLevel IIfLevel(bool cond, TAccessLevel trueLevel, TAccessLevel falseLevel)
{
    return cond ? trueLevel : falseLevel;
}

TAccessLevel BoolToAccessLevel(bool cond)
{
    return cond ? alFull : alReadOnly;
}

TSecurityZv::TSecurityZv(QObject* owner) : QObject(owner)
{
}

void TSecurityZv::setAccessLevel(TAccessLevel level)
{
    if (level != accessLevel_) {
        accessLevel_ = level;
        Refresh();
    }
    if (OnAccessLevelChange)
        OnAccessLevelChange(this, accessLevel_);
}

void TSecurityZv::setInterfaceLevel(TAccessLevel level)
{
    if (level != interfaceLevel_) {
        interfaceLevel_ = level;
        Refresh();
    }
    if (OnInterfaceLevelChange)
        OnInterfaceLevelChange(this, interfaceLevel_);
}

// The registered controls keep their own levels; nothing of this program
// verifies levels against a user table.
void TSecurityZv::Refresh()
{
    ++refreshes_;
}

void TSecurityZv::AddObj(QObject* obj)
{
    if (obj && std::find(objs_.begin(), objs_.end(), obj) == objs_.end())
        objs_.push_back(obj);
}

void TSecurityZv::RemoveObj(QObject* obj)
{
    objs_.erase(std::remove(objs_.begin(), objs_.end(), obj), objs_.end());
}
