// A scratch project base for the mesh-window tests: a template copy with the
// fixture's rows (foreign keys off while they go in), a data module on it,
// the study folder as the active one, and the rows of a query as text.
#pragma once

#include "LinkedMarquel.h"
#include "Marquel.h"
#include "MeshEngines.h"
#include "MessageDlg.h"
#include "SharedRoutines.h"
#include "ShellState.h"
#include "ShellTestSupport.h"
#include "TADOQueryZv.h"
#include "filtro.h"

#include <QDir>
#include <QStringList>

#include <vector>

namespace meshformtest {

// The utility exports from Marquel linked into the test.
using meshtest::linkedMarquel;

// The smoothing exports from filtro, for tests that link it.
inline const corvane::FiltroBinding& linkedFiltro()
{
    static const corvane::FiltroBinding b = [] {
        corvane::FiltroBinding f;
#define CORVANE_LINK_SLOT(name) f.name = &::name;
        FILTRO_EXPORTS(CORVANE_LINK_SLOT)
#undef CORVANE_LINK_SLOT
        return f;
    }();
    return b;
}

// The study's scratch folder "Rascunho" made and set for one test.
class ScratchFolder {
public:
    explicit ScratchFolder(const QString& estudo)
        : path(estudo + QStringLiteral("Rascunho")), saved_(DiretorioRascunho())
    {
        QDir().mkpath(path);
        setDiretorioRascunho(path);
    }
    ~ScratchFolder() { setDiretorioRascunho(saved_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const QString path;

private:
    QString saved_;
};

class MeshBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::isolateSettings();
        file = scratch.path(QStringLiteral("projeto.mdb"));
        shelltest::copyTemplate(file);
        estudo = scratch.path(QStringLiteral("estudo")) + QLatin1Char('/');
        QDir().mkpath(estudo + QStringLiteral("Resultados"));
        QDir().mkpath(estudo + QStringLiteral("Malhas"));
        savedBase = DiretorioBase();
        setDiretorioBase(estudo);
        setMeshEngines(&linkedMarquel());
    }
    void TearDown() override
    {
        module.reset();
        setMeshEngines(nullptr);
        setDiretorioBase(savedBase);
    }
    // Rows first, then the module: the data module reads through its own connection.
    void exec(const QString& sql) { shelltest::execRaw(file, sql); }
    void open()
    {
        module = shelltest::openModule(file, recorder);
        module->SetEstudoID(1);
    }

public:
    // Each row as its fields separated by blanks ("NULL" for a null field).
    static QStringList rows(const QString& sql)
    {
        TADOQueryZv q(&ProjectConnection(), sql);
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList r;
            for (int i = 0; i < q.FieldCount(); ++i)
                r << (q.Fields(i).IsNull() ? QStringLiteral("NULL") : q.Fields(i).AsString());
            out << r.join(QLatin1Char(' '));
        }
        return out;
    }

protected:
    shelltest::ScratchDir scratch;
    QString file, estudo, savedBase;
    shelltest::Recorder recorder;
    std::unique_ptr<TdmKqz> module;
};

} // namespace meshformtest

namespace meshformtest {

// Answers every box: questions by the queue (default Yes), and records them.
struct Boxes {
    QStringList texts;
    std::vector<int> answers;
    Boxes()
    {
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            texts << r.text;
            if (r.buttons & mbYes) {
                if (answers.empty())
                    return int(mrYes);
                const int a = answers.front();
                answers.erase(answers.begin());
                return a;
            }
            return r.buttons & mbOK ? int(mrOk) : int(mrCancel);
        });
    }
    ~Boxes() { corvane::setMessageBoxHook({}); }
};

// The user's regional settings for one block: Brazilian Portuguese (decimal
// comma) or the C locale; both number formats are put back afterwards.
class UserLocale {
public:
    explicit UserLocale(bool brazilian) : savedUser_(FormatSettings()), savedProgram_(FormatoPrograma())
    {
        const QLocale l = brazilian ? QLocale(QLocale::Portuguese, QLocale::Brazil) : QLocale::c();
        FormatSettings() = formatSettingsOf(l);
        rebuildFormatoPrograma(l);
    }
    ~UserLocale()
    {
        FormatSettings() = savedUser_;
        FormatoPrograma() = savedProgram_;
    }
    UserLocale(const UserLocale&) = delete;
    UserLocale& operator=(const UserLocale&) = delete;

private:
    TFormatSettings savedUser_, savedProgram_;
};

} // namespace meshformtest
