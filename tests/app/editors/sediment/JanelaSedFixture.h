// What the sediment window tests share: the project of the editor tests
// (study 1, mesh 1 of 15 nodes with 12 boundary nodes on contour 1) plus a
// compatible copy of that mesh (mesh 2 on contour 2), a hydrodynamic model
// on mesh 1, the window with a scripted run thread, and small helpers to
// write and read rows.
#pragma once

#include "ClientDataSet.h"
#include "EditorFixture.h"
#include "ExecucaoModSed.h"
#include "PaginaParametrosSed.h"
#include "TADOQueryZv.h"
#include "TfrmModeloSedimentos.h"
#include "WindowMessages.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace sedtest {

// The run thread as the window drives it, scripted by the test: `aoCriar`
// plays the model's messages while it is built and gives Cria's answer.
class ExecucaoFalsa : public TExecucaoModSed {
public:
    struct Registro {
        std::vector<TCriaModelo> criados;
        int iniciados = 0, cancelados = 0;
        bool executando = false;
        std::function<bool(const TCriaModelo&)> aoCriar;
    };
    explicit ExecucaoFalsa(Registro& r) : r_(r) {}
    bool Cria(const TCriaModelo& a) override
    {
        r_.criados.push_back(a);
        return r_.aoCriar ? r_.aoCriar(a) : true;
    }
    void Inicia() override
    {
        ++r_.iniciados;
        r_.executando = true;
    }
    void Cancel() override
    {
        ++r_.cancelados;
        r_.executando = false;
    }
    bool executando() const override { return r_.executando; }
    void Segura(bool) override {}

private:
    Registro& r_;
};

class JanelaSed : public editortest::ProjetoComMalha {
protected:
    void preenche() override
    {
        // Mesh 2: the same nodes and boundary on contour 2.
        exec(QStringLiteral("INSERT INTO MALHA (MALID, MALNOME) VALUES (2, 'copia')"));
        exec(QStringLiteral("INSERT INTO CONTORNO (CONID, MALID) VALUES (2, 2)"));
        exec(
            QStringLiteral("INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ) "
                           "SELECT 2, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ FROM [NO] WHERE MALID=1"));
        exec(
            QStringLiteral("INSERT INTO FRONTEIRA (CONID, MALID, NONUMERO, FROTIPOFRONTEIRA, FROPOSICAO) "
                           "SELECT 2, 2, NONUMERO, FROTIPOFRONTEIRA, FROPOSICAO FROM FRONTEIRA WHERE MALID=1"));
        exec(
            QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHTITULORODADAMH, "
                           "MDHESTADOEXECUCAO, MDHDIRETORIO, MDHCALCULOPERFILVELOCIDADE, MDHNUMPONTOSVERTICAL) "
                           "VALUES (1, 1, 1, 'mh', 'NT', 'mh', 'NC', 1)"));
        linhas();
    }
    // The test's own rows, before the data module opens.
    virtual void linhas() {}

    // Sediment model `id` on mesh 1 with hydrodynamic model 1, state `estado`.
    void modelo(int id, const QString& estado = QStringLiteral("NT"), const QString& extra = QString(),
                const QString& valores = QString())
    {
        exec(QStringLiteral("INSERT INTO MODELOSEDIMENTO (MSDID, ESTID, MALID, MDHID, MSDTITULO, MSDESTADOEXECUCAO, "
                            "MSDDIRETORIO, MSDTEMPOINICIAL, MSDTEMPOFINAL, MSDPASSOTEMPO, MSDINTTEMPORESULTESP, "
                            "MSDTIPOMODELO, MSDTIPOVELOCIDADE, MSDMEYERPETER, MSDMODOFILTRO, MSDTERMOFILTRO, "
                            "MSDMODOFILTRODHACUM, MSDTERMOFILTRODHACUM, MSDMODOFILTROVAZAOSOLIDA, "
                            "MSDTERMOFILTROVAZAOSOLIDA%1) VALUES (%2, 1, 1, 1, 'sed %2', '%3', 'sed%2', 0, 7200, 600, "
                            "3600, 1, 1, 'T', 'N', '1', 'N', 1, 'N', '1'%4)")
                 .arg(extra)
                 .arg(id)
                 .arg(estado)
                 .arg(valores));
    }
    void classes(int msdid, int n)
    {
        for (int k = 1; k <= n; ++k)
            exec(QStringLiteral("INSERT INTO CLASSESEDIMENTO (CLSID, MSDID, CLSNOME) VALUES (%1, %2, 'c%3')")
                     .arg(msdid * 10 + k)
                     .arg(msdid)
                     .arg(k));
    }

    // The window, shown from the main menu (`abre`) after the module opened.
    void abre()
    {
        w = std::make_unique<TfrmModeloSedimentos>();
        w->fabricaExecucao = [this] { return std::make_unique<ExecucaoFalsa>(execucao); };
        w->escolheMalha = [this](int) { return malhaEscolhida; };
        w->mostraMalhaSed = [this](int malid, int mdhid, int msdid) {
            malhasMostradas.push_back({malid, mdhid, msdid});
        };
        w->fechaMalha = [this] { ++malhasFechadas; };
        w->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        w.reset();
        ProjetoComMalha::TearDown();
    }

    QString valor(const QString& sql)
    {
        TADOQueryZv q(&conn(), sql);
        q.Open();
        return q.Eof() ? QString() : q.Fields(0).AsString();
    }
    int conta(const QString& sql) { return valor(sql).toInt(); }
    TField& campo(const char* nome) { return w->tblModelo().FieldByName(QString::fromLatin1(nome)); }
    void edita(const char* nome, const QVariant& v)
    {
        if (!corvane::isEditing(w->tblModelo()))
            w->tblModelo().Edit();
        campo(nome).setValue(v);
    }
    void vaiPara(int msdid) { ASSERT_TRUE(w->tblModelo().Locate(QStringLiteral("MSDID"), {msdid})); }
    TPaginaParametrosSed& par() { return *w->paginaParametros(); }
    // A result file of the model of folder `pasta` at time t: a field of one
    // row per node of its mesh (the project's first mesh for a folder no
    // model names), as the windows list only whole fields.
    QString resultado(const QString& pasta, double t)
    {
        const QString dir = base + QStringLiteral("Resultados/") + pasta + QLatin1Char('/');
        QDir().mkpath(dir);
        const QString arquivo =
            dir + QStringLiteral("MSD%1m000.CDS").arg(static_cast<qlonglong>(t + 0.1), 8, 10, QLatin1Char('0'));
        int nos = conta(QStringLiteral("SELECT COUNT(*) FROM [NO] WHERE MALID=(SELECT MALID FROM MODELOSEDIMENTO "
                                       "WHERE MSDDIRETORIO='%1')")
                            .arg(pasta));
        if (nos == 0)
            nos = conta(QStringLiteral("SELECT COUNT(*) FROM [NO] WHERE MALID=(SELECT MIN(MALID) FROM MALHA)"));
        corvane::ClientDataSet ds;
        ds.addFieldDef(QStringLiteral("DHACUM"), corvane::FieldType::Double);
        ds.createDataSet();
        ds.appendRows(static_cast<std::size_t>(nos));
        ds.saveToFile(arquivo);
        return arquivo;
    }

    std::unique_ptr<TfrmModeloSedimentos> w;
    ExecucaoFalsa::Registro execucao;
    int malhaEscolhida = 1;
    std::vector<std::array<int, 3>> malhasMostradas; // mesh, hydrodynamic model, sediment model
    int malhasFechadas = 0;
};

// A stand-in for the hydrodynamic window: records the messages it gets.
class JanelaHidroFalsa : public QWidget {
public:
    struct Mensagem {
        int numero;
        QString texto;
        std::intptr_t wParam;
    };
    std::vector<Mensagem> recebidas;
    bool event(QEvent* e) override
    {
        if (!corvane::WindowMessage::isMessage(e))
            return QWidget::event(e);
        auto* m = static_cast<corvane::WindowMessage*>(e);
        const auto texto = m->number() == 1045 ? m->block<QString>() : nullptr;
        recebidas.push_back({m->number(), texto ? *texto : QString(), m->wParam()});
        return true;
    }
    std::vector<int> numeros() const
    {
        std::vector<int> v;
        for (const auto& m : recebidas)
            v.push_back(m.numero);
        return v;
    }
};

} // namespace sedtest
