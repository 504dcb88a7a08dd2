// A project for the 1D hydrodynamic window: the editors' study with three 1D
// meshes written as a verified 1D mesh leaves them (sections with their
// types, profiles and connections), and model 20 "RIO" on mesh 10 with its
// rows. The window's boxes and mesh dialog answer from the test.
#pragma once

#include "ClientDataSet.h"
#include "ConstrutorForm.h"
#include "DialogoMalha1D.h"
#include "EditorFixture.h"
#include "ResultLayouts.h"
#include "SchemaColumns.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TfrmKelvra1D.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

namespace oned1dtest {

class Kelvra1DProject : public editortest::ProjetoComMalha {
protected:
    void preenche() override
    {
        // Mesh 10 "A": 1 (open end) -> 2 -> 3 -> 4 -> 5 (upstream end);
        // mesh 30 "B": 31 (open) -> 32 -> 33 (upstream), verified;
        // mesh 40 "C": one reach of two sections, never verified.
        malha(10, "A", true, {{1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 6}});
        malha(30, "B", true, {{31, 1}, {32, 2}, {33, 6}});
        malha(40, "C", false, {{41, 1}, {42, 6}});
        exec(
            QStringLiteral(
                "INSERT INTO KELVRA1D (MH1ID, MH1TITULO, ESTID, MH1TEMPOINICIAL, MH1TEMPOFINAL, MH1PASSOTEMPO, M1DID, "
                "PRADUNIRETORIO, MH1ESTADOEXECUCAO, MH1INTTEMPORESULT, MH1INTTEMPORESULTTEMP, MH1TIPOFRONTABERTA, "
                "MH1TIPOFRONTMONT, MH1TIPOVAZAOLAT, MH1TIPOVALORCI, MH1MODOFILTRO, MH1TERMOFILTRO, MH1FORCAFILTRO, "
                "MH1MODOFILTROVAZAO, MH1TERMOFILTROVAZAO, MH1FORCAFILTROVAZAO, PRADUNATAINICIALMODELO) VALUES "
                "(20, 'RIO', 1, 0, 14400, 600, 10, 'rio', '%1', 3600, 600, '1', '0', '0', 0, 'N', 1, 0.5, 'N', 1, 0.5, "
                "'2026-01-01 00:00:00')")
                .arg(estadoInicial()));
        for (int s = 1; s <= 5; ++s)
            exec(QStringLiteral("INSERT INTO CONDINICPRADUN (MH1ID, SE1ID, CIHELEVACAO, CIHVELOCIDADE) VALUES (20, %1, "
                                "1.5, 0.2)")
                     .arg(s));
        exec(QStringLiteral(
            "INSERT INTO FRONTABERTAPRADUN (MH1ID, SE1ID, FTAELEVACAO, FTADEFASAGEM) VALUES (20, 1, 1, 0)"));
        exec(
            QStringLiteral("INSERT INTO ELEVFRONTABERTAVARIAVELPRADUN (MH1ID, SE1ID, EFAPASSOTEMPO, EFAELEVACAO) "
                           "VALUES (20, 1, 1, 0.5)"));
        exec(QStringLiteral(
            "INSERT INTO FRONTMONTANTEPRADUN (MH1ID, SE1ID, FTMTALUDE, FTMVAZAO) VALUES (20, 5, 1, -3)"));
        exec(QStringLiteral("INSERT INTO FRONTLATERALPRADUN (MH1ID, SE1ID, FLTVAZAO) VALUES (20, 3, 2)"));
        exec(QStringLiteral(
            "INSERT INTO ESTACAOPRADUN (EH1ID, SE1ID, EH1NOME, MH1ID, EH1NUMERO) VALUES (70, 2, 'E1', 20, 1)"));
    }
    virtual QString estadoInicial() const { return QStringLiteral("NT"); }
    std::map<int, QStringList> secoesDe; // the section names of each mesh, in the order of their ids

    void malha(int m1did, const char* titulo, bool verificada, std::vector<std::pair<int, int>> secoes)
    {
        exec(QStringLiteral("INSERT INTO MALHA1D (M1DID, M1DTITULO, ESTID, M1DFOIVERIFICADA, M1DCONSTANTEDAGRAVIDADE, "
                            "M1DMASSAESPECIFICAAGUA) VALUES (%1, '%2', 1, %3, 9.81, 1025)")
                 .arg(m1did)
                 .arg(QLatin1String(titulo))
                 .arg(verificada ? -1 : 0));
        exec(QStringLiteral("INSERT INTO SETOR (SETID, SETNOME, M1DID) VALUES (%1, 'TRECHO', %1)").arg(m1did));
        for (std::size_t i = 0; i < secoes.size(); ++i) {
            const auto [id, tipo] = secoes[i];
            secoesDe[m1did] << QStringLiteral("S%1").arg(id);
            exec(QStringLiteral("INSERT INTO SECAO1D (SE1ID, M1DID, SE1NOME, SE1DISTANCIA, SE1TIPO, SE1MARGEMDIRX, "
                                "SE1MARGEMDIRY, SE1MARGEMESQX, SE1MARGEMESQY) VALUES (%1, %2, 'S%1', %3, %4, %3, 0, "
                                "%3, 10)")
                     .arg(id)
                     .arg(m1did)
                     .arg(i * 1000.0)
                     .arg(tipo));
            for (double d : {0.0, 5.0, 10.0})
                exec(QStringLiteral("INSERT INTO PERFILSECAO1D (SE1ID, PS1DISTANCIA, PS1PROFUNDIDADE, PS1RUGOSIDADE) "
                                    "VALUES (%1, %2, 3, 0.05)")
                         .arg(id)
                         .arg(d));
            if (i > 0)
                exec(QStringLiteral(
                         "INSERT INTO CONECSECAO1D (DESE1ID, PARASE1ID, M1DID, SETID) VALUES (%1, %2, %3, %3)")
                         .arg(secoes[i - 1].first)
                         .arg(id)
                         .arg(m1did));
        }
    }

    QString valor(const QString& sql)
    {
        TADOQueryZv q(&conn(), sql);
        q.Open();
        return q.Eof() ? QString() : q.Fields(0).AsString();
    }
    int conta(const QString& sql) { return valor(sql).toInt(); }
    QString resultados(const QString& sub) const
    {
        return base + QStringLiteral("Resultados/") + sub + QLatin1Char('/');
    }
    // A stored field of mesh `m1did` at `arquivo` as a run writes it: one
    // row per section, named, in the layout of the file's kind ("M1D" or
    // "MQU"), every value `valor`; only the first `linhas` rows when given
    // (a field cut short by a killed run, 0 the empty table it leaves).
    void campo1D(const QString& arquivo, int m1did = 10, std::optional<std::size_t> linhas = {}, double valor = 0)
    {
        const QStringList secoes = secoesDe.at(m1did);
        const std::size_t n = std::min(linhas.value_or(secoes.size()), static_cast<std::size_t>(secoes.size()));
        QDir().mkpath(QFileInfo(arquivo).path());
        corvane::ClientDataSet ds;
        CriaArquivoResultado(ds, QFileInfo(arquivo).fileName().startsWith(PrefixoResultado::Qualidade1D)
                                     ? CamposQualidade1D(false, {})
                                     : CamposHidro1D());
        ds.appendRows(n);
        for (std::size_t r = 0; r < n; ++r) {
            ds.setStringAt(r, 0, secoes[static_cast<int>(r)]);
            for (int c = 1; c < ds.fieldCount(); ++c)
                ds.setFloatAt(r, c, valor);
        }
        ds.saveToFile(arquivo);
    }
    // A file that is no data file at all.
    static void grava(const QString& arquivo)
    {
        QDir().mkpath(QFileInfo(arquivo).path());
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
};

// The window over the project, shown, with its boxes and mesh dialog
// answered by the test: `respostas` for the Yes/No boxes (Yes when none is
// left), `malhaEscolhida` for the dialog (0 cancels it).
class Kelvra1DWindow : public Kelvra1DProject {
protected:
    void SetUp() override
    {
        Kelvra1DProject::SetUp();
        w = std::make_unique<TfrmKelvra1D>();
        w->pergunta = [this](const QString& t) {
            perguntas << t;
            if (respostas.empty())
                return true;
            const bool r = respostas.front();
            respostas.pop_front();
            return r;
        };
        w->mensagem = [this](const QString& t, TMsgDlgType) { mensagens << t; };
        w->executaDialogoMalha = [this](TdlgSelecionaMalha1D& d) {
            ++dialogos;
            if (malhaEscolhida == 0)
                return false;
            d.escolhe(malhaEscolhida);
            d.btnAceitaMalhaClick();
            return d.result() == QDialog::Accepted;
        };
        w->mostraMalha1D = [this](int m1did, int mh1id) { vistas << QStringLiteral("%1/%2").arg(m1did).arg(mh1id); };
        w->show();
    }
    void TearDown() override
    {
        w.reset();
        Kelvra1DProject::TearDown();
    }
    TField& campo(const char* nome) { return w->tblModelo().FieldByName(QString::fromLatin1(nome)); }
    void edita(const char* nome, const QVariant& v)
    {
        if (!corvane::isEditing(w->tblModelo()))
            w->tblModelo().Edit();
        campo(nome).setValue(v);
    }
    template <class W>
    W* controle(const char* nome) const
    {
        return w->findChild<W*>(QString::fromLatin1(nome));
    }

    std::unique_ptr<TfrmKelvra1D> w;
    std::deque<bool> respostas;
    QStringList perguntas, mensagens, vistas;
    int malhaEscolhida = 10;
    int dialogos = 0;
};

} // namespace oned1dtest
