// A scratch project base for the tide prediction tests: a template copy with
// one study, a data module on it, a scratch folder, the prediction library
// linked in as the engine, message boxes answered from a queue, and the
// user's regional settings for one block.
#pragma once

#include "DelphiFormat.h"
#include "MessageDlg.h"
#include "PrevisaoMare.h"
#include "ShellState.h"
#include "ShellTestSupport.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QDir>
#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace tidetest {

// The exports of libprevisao linked into the test.
inline const corvane::PrevisaoBinding& linkedPrevisao()
{
    static const corvane::PrevisaoBinding b = [] {
        corvane::PrevisaoBinding p;
#define CORVANE_LINK_SLOT(name) p.name = &::name;
        PREVISAO_EXPORTS(CORVANE_LINK_SLOT)
#undef CORVANE_LINK_SLOT
        return p;
    }();
    return b;
}

// Answers every box: questions from the queue (Yes once it is empty), and
// records the texts.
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
    Boxes(const Boxes&) = delete;
    Boxes& operator=(const Boxes&) = delete;
};

// Brazilian Portuguese (decimal comma) or the C locale for one block.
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

class TideBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::isolateSettings();
        file = scratch.path(QStringLiteral("projeto.mdb"));
        shelltest::copyTemplate(file);
        rascunho = scratch.path(QStringLiteral("Rascunho"));
        QDir().mkpath(rascunho);
        savedRascunho = DiretorioRascunho();
        setDiretorioRascunho(rascunho);
        setPrevisaoMotor(&linkedPrevisao());
        exec("INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (1, 'e');");
    }
    void TearDown() override
    {
        module.reset();
        setPrevisaoMotor(nullptr);
        setDiretorioRascunho(savedRascunho);
    }
    // Rows go in before the module opens the base.
    void exec(const QString& sql) { shelltest::execRaw(file, sql); }
    void exec(const char* sql) { exec(QString::fromUtf8(sql)); }
    void open(int tipoFase = 1)
    {
        module = shelltest::openModule(file, recorder);
        module->SetEstudoID(1);
        module->SetTipoFase(tipoFase);
    }
    void estacao(int prmid, const char* nome, double lat = -23, double lon = -43)
    {
        exec(QStringLiteral("INSERT INTO PREVISAOMARE (PRMID, ESTID, PRMNOMEESTACAO, PRMLATITUDE, PRMLONGITUDE, "
                            "PRMAJUSTEINTERVALOALTMARE, PRMINTERVALOALTMARE, PRMNIVELMEDIO) VALUES (%1, 1, '%2', "
                            "%3, %4, '0', 30, 0);")
                 .arg(prmid)
                 .arg(QString::fromUtf8(nome))
                 .arg(lat, 0, 'g', 17)
                 .arg(lon, 0, 'g', 17));
    }
    void constante(int prmid, int ncm, double amp, double fase)
    {
        exec(QStringLiteral("INSERT INTO CONSTANTESDAPREVISAO (PRMID, NCMNUMERO, CDAAMPLITUDE, CDAFASE) VALUES "
                            "(%1, %2, %3, %4);")
                 .arg(prmid)
                 .arg(ncm)
                 .arg(amp, 0, 'g', 17)
                 .arg(fase, 0, 'g', 17));
    }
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

    shelltest::ScratchDir scratch;
    QString file, rascunho, savedRascunho;
    shelltest::Recorder recorder;
    std::unique_ptr<TdmKqz> module;
};

} // namespace tidetest
