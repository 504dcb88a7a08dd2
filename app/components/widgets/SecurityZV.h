// Access levels of windows and controls and the shared level source.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class TDataSource;

// Ordered: a lower level grants less.
enum TAccessLevel { alDenied, alReadOnly, alFull };
// Whether a button or label only shows data or changes it.
enum TActionType { atRead, atChange };
enum THelpMouseStatus { hmsRightMouseButton, hmsInactive };

TAccessLevel IIfLevel(bool cond, TAccessLevel trueLevel, TAccessLevel falseLevel);
// alFull when cond holds, else alReadOnly.
TAccessLevel BoolToAccessLevel(bool cond);

inline TAccessLevel minLevel(TAccessLevel a, TAccessLevel b)
{
    return a < b ? a : b;
}

// A component that can serve as a shared level source. It keeps the
// controls registered with it; Refresh does not change them.
class TSecurityZv : public QObject {
    Q_OBJECT
public:
    using LevelChangeEvent = std::function<void(TSecurityZv*, TAccessLevel)>;
    using VerifyLevelEvent = std::function<void(TSecurityZv*, TAccessLevel&)>;

    explicit TSecurityZv(QObject* owner = nullptr);

    TAccessLevel AccessLevel() const { return accessLevel_; }
    void setAccessLevel(TAccessLevel level);
    TAccessLevel InterfaceLevel() const { return interfaceLevel_; }
    void setInterfaceLevel(TAccessLevel level);

    TDataSource* DataSource() const { return dataSource_; }
    void setDataSource(TDataSource* ds) { dataSource_ = ds; }
    const QString& DataField() const { return dataField_; }
    void setDataField(const QString& f) { dataField_ = f; }

    void Refresh();
    void AddObj(QObject* obj);
    void RemoveObj(QObject* obj);
    const std::vector<QObject*>& ListaObj() const { return objs_; }
    int refreshCount() const { return refreshes_; }

    LevelChangeEvent OnAccessLevelChange, OnInterfaceLevelChange;
    VerifyLevelEvent OnVerifyAccessLevel, OnVerifyInterfaceLevel;

private:
    TAccessLevel accessLevel_ = alFull;
    TAccessLevel interfaceLevel_ = alFull;
    TDataSource* dataSource_ = nullptr;
    QString dataField_;
    std::vector<QObject*> objs_;
    int refreshes_ = 0;
};
