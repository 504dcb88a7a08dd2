// The application control: the window factory that keeps at most one live
// window per class, and the program log, kept in memory and saved as
// "<program>.LOG" with three older copies "<program>_001.LOG" ... "_003.LOG".
//
// There is one instance; the global AppControl points to it. The log may be
// written from worker threads; the window operations run in the window thread.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

class TAppControl {
public:
    using FormFactory = std::function<QWidget*()>;

    // Raises "Impossível instanciar mais de um objeto TAppControl" when an
    // instance exists.
    TAppControl();
    // Frees the lists and the windows that are still alive.
    ~TAppControl();
    TAppControl(const TAppControl&) = delete;
    TAppControl& operator=(const TAppControl&) = delete;

    // Makes sure one window of the class exists and that `reference` names it.
    void CriaForm(const QString& className, const FormFactory& create, QWidget*& reference);
    template <class F>
    void CriaForm(F*& reference)
    {
        QWidget* w = reference;
        CriaForm(
            QString::fromLatin1(F::staticMetaObject.className()), [] { return new F(); }, w);
        reference = static_cast<F*>(w);
    }
    // Window classes registered by the program body, so lower layers can open
    // higher windows by class name. Raises for a class never registered.
    void RegisterFormClass(const QString& className, FormFactory create);
    bool IsFormClassRegistered(const QString& className) const;
    QWidget* CriaForm(const QString& className);

    // Destroys a window made through CriaForm; a visible window (not a
    // multiple-document child) is left alone. The window is freed once the
    // events in hand are handled; the next CriaForm of its class makes a new one.
    void DestroiForm(QWidget* form);
    // Destroys the least recently used window; its usage number or -1.
    int DestroiLRU();
    void CloseForms();
    void KillForms();
    void KillFormsExcept(QWidget* form);
    QWidget* GetForm(int ind) const;
    QString GetFormName(int ind) const;
    int GetFormCount() const { return static_cast<int>(forms_.size()); }
    // The lines "Class=Criado" / "Class=Destruído" in order of first creation.
    QStringList GetFormsList() const;
    int FormUsage(int ind) const;
    QWidget* LastCreatedForm() const { return lastCreatedForm_; }

    // ---- program log
    // Appends "hh:nn:ss 90  - s" (the user's time separator).
    void AddLog(const QString& s);
    void GetLog(QStringList& ts) const;
    QStringList GetLog() const;
    // Writes the log to Dir/<program>.LOG (beside the program when Dir is
    // empty), shifting the older copies. Never fails towards the caller.
    void SaveLog(const QString& dir);
    // The folder SaveLog writes to: `dir` when given; else the program's
    // folder when a file can be made there; else the user's data folder
    // ("$XDG_DATA_HOME/Corvane", made when missing), so a program installed
    // where the user cannot write still keeps its log.
    static QString LogFolder(const QString& dir, const QString& programFolder);

private:
    struct Entry {
        QString className;
        bool live = false;
        QPointer<QWidget> form;
        int usage = 0;
    };
    int findEntry(const QString& className) const;
    void destroyEntry(int index, QWidget* form);

    std::vector<Entry> forms_;
    int usage_ = 0;
    QPointer<QWidget> lastCreatedForm_;
    std::map<QString, FormFactory> registry_;
    QStringList logList_;
    mutable std::mutex logMutex_;
};

// The one application-control object (null before its creation and after its end).
extern TAppControl* AppControl;
