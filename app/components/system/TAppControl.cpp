/*
 * Creates, tracks and destroys the program's windows by class name, and keeps the program log in
 * memory. CriaForm returns the live window of a class or makes one through its factory, and stamps
 * the entry with a rising usage number; DestroiLRU picks the lowest. DestroiForm, DestroiLRU and
 * the Kill methods share destroyEntry, which clears an entry but leaves it in the list, so indexes
 * stay valid. One control is allowed at a time, reachable through AppControl. A mutex guards the
 * log lines; the window list has no lock.
 */
#include "TAppControl.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ProgramLog.h"
#include "u_str.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <QTemporaryFile>

TAppControl* AppControl = nullptr;

namespace {

const QString kCriado = QStringLiteral("Criado");
const QString kDestruido = QString::fromUtf8("Destruído");

// The hourglass while windows are made or destroyed; the cursor before it
// comes back on every way out.
class WaitCursor {
public:
    WaitCursor()
    {
        // With a plain QCoreApplication there is no cursor to change; active_ remembers this, so
        // the destructor restores only what was set here.
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            active_ = true;
        }
    }
    ~WaitCursor()
    {
        if (active_)
            QApplication::restoreOverrideCursor();
    }

private:
    bool active_ = false;
};

QString classNameOf(const QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className());
}

} // namespace

TAppControl::TAppControl()
{
    if (AppControl)
        throw corvane::ComponentError(QString::fromUtf8("Impossível instanciar mais de um objeto TAppControl"));
    AppControl = this;
}

TAppControl::~TAppControl()
{
    // The windows go while AppControl is still set, so code run by their destructors can still
    // reach the control and its log.
    for (Entry& e : forms_)
        delete e.form.data();
    if (AppControl == this)
        AppControl = nullptr;
}

int TAppControl::findEntry(const QString& className) const
{
    for (size_t i = 0; i < forms_.size(); ++i)
        if (forms_[i].className.compare(className, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

void TAppControl::CriaForm(const QString& className, const FormFactory& create, QWidget*& reference)
{
    WaitCursor wait;
    AddLog("Chamada a CriaForm(" + className + ")");
    ++usage_;
    int index = findEntry(className);
    // A window destroyed outside the control counts as destroyed.
    if (index >= 0 && forms_[static_cast<size_t>(index)].live && !forms_[static_cast<size_t>(index)].form)
        forms_[static_cast<size_t>(index)].live = false;
    if (index < 0 || !forms_[static_cast<size_t>(index)].live) {
        AddLog(QString::fromUtf8("Criação de form da classe ") + className);
        // When create() throws or returns null, reference and the list stay as they were.
        QWidget* w = create(); // an exception passes on; nothing was registered
        if (!w)
            throw corvane::ComponentError(
                QString::fromUtf8("Não há recursos de sistema disponíveis para abrir esta janela."));
        reference = w;
        lastCreatedForm_ = w;
        if (index < 0) {
            forms_.push_back(Entry{className, true, w, 0});
            index = static_cast<int>(forms_.size()) - 1;
        } else {
            forms_[static_cast<size_t>(index)].live = true;
            forms_[static_cast<size_t>(index)].form = w;
        }
    } else {
        // The live window; the caller's variable names it again.
        reference = forms_[static_cast<size_t>(index)].form;
    }
    // Reusing a window renews its number too, so a higher number means a more recent request.
    forms_[static_cast<size_t>(index)].usage = usage_;
}

void TAppControl::RegisterFormClass(const QString& className, FormFactory create)
{
    // Keys are upper-cased, so names differing only in case share one entry and a later
    // registration replaces the earlier factory.
    registry_[className.toUpper()] = std::move(create);
}

bool TAppControl::IsFormClassRegistered(const QString& className) const
{
    return registry_.count(className.toUpper()) > 0;
}

QWidget* TAppControl::CriaForm(const QString& className)
{
    auto it = registry_.find(className.toUpper());
    if (it == registry_.end())
        throw corvane::ComponentError(QString::fromUtf8("Classe de janela não registrada: %1").arg(className));
    const int index = findEntry(className);
    QWidget* ref = index >= 0 ? forms_[static_cast<size_t>(index)].form.data() : nullptr;
    // Sets ref on both paths: to the window already live, or to the one the factory makes.
    CriaForm(className, it->second, ref);
    return ref;
}

void TAppControl::destroyEntry(int index, QWidget* form)
{
    if (!form)
        return;
    const QString name = classNameOf(form);
    const bool report = name == QLatin1String("TQuickRep");
    const bool mdiChild = qobject_cast<QMdiSubWindow*>(form->parentWidget()) != nullptr;
    // A visible window is left alone and stays registered, unless it is an MDI child or a
    // TQuickRep.
    if (form->isVisible() && !mdiChild && !report)
        return;
    WaitCursor wait;
    const QString entryName = index >= 0 ? forms_[static_cast<size_t>(index)].className : name;
    AddLog(QString::fromUtf8("Destruição de form da classe ") + entryName);
    // DestroiForm passes -1, so the entry is found by its window. A window with no entry is still
    // destroyed.
    if (index < 0)
        for (size_t i = 0; i < forms_.size(); ++i)
            if (forms_[i].live && forms_[i].form == form)
                index = static_cast<int>(i);
    // Cleared at once, although deleteLater frees the window later: a CriaForm call in between
    // makes a new window instead of handing out the one about to go.
    if (index >= 0) {
        Entry& e = forms_[static_cast<size_t>(index)];
        e.form = nullptr;
        e.usage = 0;
        e.live = false;
    }
    if (lastCreatedForm_ == form)
        lastCreatedForm_ = nullptr;
    if (report)
        delete form;
    else
        form->deleteLater(); // freed once the events in hand are handled
}

void TAppControl::DestroiForm(QWidget* form)
{
    destroyEntry(-1, form);
}

int TAppControl::DestroiLRU()
{
    int smallest = 0;
    // Usage 0 marks an entry with nothing to reclaim. With usages 5, 0 and 3 the smallest is 3, so
    // the third entry is chosen and 3 is returned; with only zeros the result is -1.
    for (const Entry& e : forms_)
        if (e.usage != 0 && (smallest == 0 || e.usage < smallest))
            smallest = e.usage;
    if (smallest == 0)
        return -1;
    for (size_t i = 0; i < forms_.size(); ++i)
        if (forms_[i].usage == smallest) {
            destroyEntry(static_cast<int>(i), forms_[i].form);
            // Zeroed even when destroyEntry left a visible window alone. The next call then moves
            // on to another entry, and repeated calls come to -1; CriaForm gives the window a new
            // number when it is next requested.
            forms_[i].usage = 0;
            break;
        }
    return smallest;
}

void TAppControl::CloseForms()
{
    // close() is a request that a window may refuse, and the entries are not changed here.
    for (const Entry& e : forms_)
        if (e.form)
            e.form->close();
}

void TAppControl::KillForms()
{
    for (size_t i = 0; i < forms_.size(); ++i)
        destroyEntry(static_cast<int>(i), forms_[i].form);
}

void TAppControl::KillFormsExcept(QWidget* form)
{
    // Compares windows, not class names; with a null form this does the same as KillForms.
    for (size_t i = 0; i < forms_.size(); ++i)
        if (forms_[i].form != form)
            destroyEntry(static_cast<int>(i), forms_[i].form);
}

QWidget* TAppControl::GetForm(int ind) const
{
    if (ind < 0 || ind >= GetFormCount())
        return nullptr;
    return forms_[static_cast<size_t>(ind)].live ? forms_[static_cast<size_t>(ind)].form.data() : nullptr;
}

QString TAppControl::GetFormName(int ind) const
{
    if (ind < 0 || ind >= GetFormCount())
        return QString();
    return forms_[static_cast<size_t>(ind)].className;
}

QStringList TAppControl::GetFormsList() const
{
    QStringList out;
    // Entries of destroyed windows are listed too, as in "TForm1=Criado" or "TForm1=Destruído".
    for (const Entry& e : forms_)
        out.append(e.className + "=" + (e.live ? kCriado : kDestruido));
    return out;
}

int TAppControl::FormUsage(int ind) const
{
    if (ind < 0 || ind >= GetFormCount())
        return 0;
    return forms_[static_cast<size_t>(ind)].usage;
}

// ---- program log

namespace corvane {

void addToProgramLog(const QString& line)
{
    if (AppControl)
        AppControl->AddLog(line);
}

void saveProgramLog(const QString& dir)
{
    if (AppControl)
        AppControl->SaveLog(dir);
}

} // namespace corvane

void TAppControl::AddLog(const QString& s)
{
    // Gives lines such as "14:05:09 90  - text". The line is built before the lock is taken, so
    // the lock covers only the append.
    const QString line = FormatDateTime(QStringLiteral("hh:nn:ss"), QDateTime::currentDateTime(), FormatSettings()) +
                         QStringLiteral(" 90  - ") + s;
    std::lock_guard<std::mutex> lock(logMutex_);
    logList_.append(line);
}

void TAppControl::GetLog(QStringList& ts) const
{
    std::lock_guard<std::mutex> lock(logMutex_);
    ts = logList_;
}

QStringList TAppControl::GetLog() const
{
    QStringList l;
    GetLog(l);
    return l;
}

QString TAppControl::LogFolder(const QString& dir, const QString& programFolder)
{
    if (!dir.isEmpty())
        return dir;
    // Creating a temporary file tests whether the program folder can be written to; the probe is
    // removed when it goes out of scope. Otherwise the log goes to the user's data folder.
    QTemporaryFile probe(programFolder + QStringLiteral("/.corvane-log-XXXXXX"));
    if (probe.open())
        return programFolder;
    const QString data =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Corvane");
    QDir().mkpath(data);
    return data;
}

void TAppControl::SaveLog(const QString& dir)
{
    // Saving is best effort: an exception ends it quietly, as does a log file that cannot be
    // opened.
    try {
        const QFileInfo program(QCoreApplication::applicationFilePath());
        const QString base = ConcatPath(LogFolder(dir, program.absolutePath()), program.completeBaseName());
        // Must come before the lock: AddLog takes the same mutex, which is not recursive, and
        // would block here.
        AddLog(QString::fromUtf8("Gravação de arquivo de log"));
        std::lock_guard<std::mutex> lock(logMutex_);
        auto copy = [&](int n) { return base + "_" + QString::number(n).rightJustified(3, '0') + ".LOG"; };
        // Oldest first, so no copy is overwritten before it has moved: _002 becomes _003, _001
        // becomes _002, then the last .LOG becomes _001. Each target is removed beforehand because
        // QFile::rename does not replace an existing file.
        for (int n = 3; n >= 2; --n) {
            QFile::remove(copy(n));
            QFile::rename(copy(n - 1), copy(n));
        }
        QFile::remove(copy(1));
        QFile::rename(base + ".LOG", copy(1));
        QFile f(base + ".LOG");
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        // The list is not emptied, so each save writes the whole log again, earlier lines
        // included.
        for (const QString& line : logList_)
            f.write((line + "\n").toUtf8());
    } catch (...) {
    }
}
