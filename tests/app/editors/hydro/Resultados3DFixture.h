// The hydrodynamic window on a model with 3D results: model 11 of the window
// fixture with velocity profiles on 11 vertical points, stored planes 0 and
// 5, two stations ("A" at node 3, "B" inside element 2), a results folder
// and a scratch folder; spatial ("M") and level ("N") files written by the
// tests; dates "dd/mm/yyyy hh:nn" with "/"; the message boxes recorded.
#pragma once

#include "Aguarde.h"
#include "ClientDataSet.h"
#include "DelphiFormat.h"
#include "HydroFixture.h"
#include "MessageDlg.h"
#include "ResultLayouts.h"
#include "StudyFolders.h"
#include "TfrmModeloHidrodinamico.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace res3dtest {

inline constexpr int kNos = 15;

class Resultados3DJanela : public hydrotest::HydroProject {
protected:
    void SetUp() override
    {
        HydroProject::SetUp();
        programa_ = FormatoPrograma();
        usuario_ = FormatSettings();
        FormatSettings().DateSeparator = QLatin1Char('/');
        FormatoPrograma().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
        FormatoPrograma().ShortTimeFormat = QStringLiteral("hh:nn");
        exec("UPDATE [NO] SET NORUGOSIDADE=0.05 WHERE MALID=1");
        exec("UPDATE MALHA SET MALMASSAESPECIFICAAGUA=1000, MALCONSTANTEDAGRAVIDADE=9.81 WHERE MALID=1");
        exec(
            "UPDATE MODELOHIDRODINAMICO SET MDHCALCULOPERFILVELOCIDADE='CP', MDHNUMPONTOSVERTICAL=11, "
            "MDHDATAINICIALMODELO=45352.25, MDHTEMPOFINALSIMULACAO=7200 WHERE MDHID=11");
        exec("INSERT INTO PLANORESULTADO3D (MDHID, PLAPLANO) VALUES (11, 0), (11, 5)");
        exec("INSERT INTO PROFUNDIDADERESULTADO3D (MDHID, PROPROFUNDIDADE) VALUES (11, 1.25)");
        exec(
            "INSERT INTO ESTACAO (ESTID, MALID, NONUMERO, MDHID, ESTCOORDENADAX, ESTCOORDENADAY, ESTNOME, "
            "ESTNUMERO) VALUES (1, 1, 3, 11, 20, 0, 'A', 1)");
        exec(
            "INSERT INTO ESTACAO (ESTID, MDHID, ESTCOORDENADAX, ESTCOORDENADAY, ESTELEMENTO, MALID_ELEMENTO, ESTNOME, "
            "ESTNUMERO) VALUES (2, 11, 25, 5, 2, 1, 'B', 2)");
        pasta = DiretorioResultados(QStringLiteral("MH11"));
        QDir().mkpath(pasta);
        rascunho = base + "Rascunho";
        QDir().mkpath(rascunho);
        setDiretorioRascunho(rascunho);
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            caixas << r.text;
            return TModalResult(mrOk);
        });
    }
    void TearDown() override
    {
        w.reset();
        delete frmAguarde;
        frmAguarde = nullptr;
        corvane::setMessageBoxHook({});
        FormatoPrograma() = programa_;
        FormatSettings() = usuario_;
        HydroProject::TearDown();
    }
    // The window on model 11 with the 3D list holding `tempos`.
    void abreJanela(const std::vector<double>& tempos = {})
    {
        w = std::make_unique<TfrmModeloHidrodinamico>();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(w->tblModelo().Locate(QStringLiteral("MDHID"), {11}));
        w->listasTempos.setComPerfis(true);
        w->listasTempos.Limpa();
        for (double t : tempos)
            w->listasTempos.Adiciona(t);
    }
    // Node k (1-based) at t: elevation 0.1 k, U = k, V = t / 600.
    void gravaM(double t)
    {
        corvane::ClientDataSet ds(QDir(pasta).filePath(NomeArquivoResultado("M", t)));
        CriaArquivoResultado(ds, CamposHidro(false));
        ds.appendRows(kNos);
        for (int k = 0; k < kNos; ++k) {
            ds.setFloatAt(k, ds.fieldIndex("ELEVACAO"), 0.1 * (k + 1));
            ds.setFloatAt(k, ds.fieldIndex("U"), k + 1.0);
            ds.setFloatAt(k, ds.fieldIndex("V"), t / 600);
        }
        ds.close();
    }
    // The stored levels 0 and 5 at t: U = 10 × level + node + t / 3600, V = -U.
    static double uNivel(int nivel, int no, double t) { return 10.0 * nivel + no + t / 3600; }
    void gravaN(double t)
    {
        const std::vector<int32_t> niveis{0, 5};
        corvane::ClientDataSet ds(QDir(pasta).filePath(NomeArquivoResultado("N", t)));
        CriaArquivoNiveis(ds, CamposNiveis3D(), kNos, niveis);
        for (int no = 1; no <= kNos; ++no)
            for (int k = 0; k < 2; ++k) {
                ds.setFloatAt(LinhaVertical(no - 1, k, 2), 1, uNivel(niveis[k], no, t));
                ds.setFloatAt(LinhaVertical(no - 1, k, 2), 2, -uNivel(niveis[k], no, t));
            }
        ds.close();
    }
    // The stored depth plane 1.25 m at t: U = 1000 + node, V = -U.
    void gravaP(double t)
    {
        corvane::ClientDataSet ds(QDir(pasta).filePath(NomeArquivoResultado("P", t)));
        CriaArquivoProfundidades(ds, CamposProfundidades3D(), kNos, {1.25f});
        for (int no = 1; no <= kNos; ++no) {
            ds.setFloatAt(LinhaVertical(no - 1, 0, 1), 1, 1000.0 + no);
            ds.setFloatAt(LinhaVertical(no - 1, 0, 1), 2, -1000.0 - no);
        }
        ds.close();
    }
    QString recusa(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }

    QString pasta, rascunho;
    QStringList caixas;
    std::unique_ptr<TfrmModeloHidrodinamico> w;

private:
    TFormatSettings programa_, usuario_;
};

} // namespace res3dtest
