// What the transport editor's tests share: the project with its mesh, one
// hydrodynamic model (5) and three transport models of study 1 (21 and 22 of
// kind 2, 23 of kind 0), and a window of the editor shown for a kind, its
// message boxes and mesh view recorded.
#pragma once

#include "DatabaseError.h"
#include "EditorFixture.h"
#include "PaginasEntradaTransporte.h"
#include "SchemaColumns.h"
#include "TADOQueryZv.h"
#include "TdmMQA.h"
#include "TfrmModeloEuleriano.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <memory>

namespace transptest {

class Transporte : public editortest::ProjetoComMalha {
protected:
    void preenche() override
    {
        exec(
            QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHTITULORODADAMH, MDHDIRETORIO, "
                           "MDHESTADOEXECUCAO, MDHPASSOTEMPOSIMULACAO) VALUES (5, 1, 1, 'mh', 'MH5', 'OK', 30)"));
        exec(QStringLiteral(
            "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2TIPOMODELO, MT2TITULO, MT2DIRETORIO, "
            "MT2ESTADOEXECUCAO, MT2TIPOCALCSALINIDADE, MT2TIPOCALCTEMPERATURA, MT2TEMPOINICIALSIMULACAOTRANSP, "
            "MT2INTTEMPOT90) VALUES (21, 1, 1, 5, 2, 'qa', 'MQA21', 'VE', '0', '0', 0, 3600), (22, 1, 1, 5, 2, 'qb', "
            "'MQA22', 'EX', '0', '0', 0, 0), (23, 1, 1, 5, 0, 'me', 'MTE23', 'NT', '1', '0', 0, 0)"));
    }
    void TearDown() override
    {
        esperaListas();
        if (w)
            w->close();
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProjetoComMalha::TearDown();
    }
    // The list threads the window started end and are freed before the
    // window goes: their receivers and threads free themselves through the
    // event loop.
    void esperaListas()
    {
        if (!w)
            return;
        if (auto* r = w->paginaDe<TPaginaResultadosTransporte>()) {
            EXPECT_TRUE(QTest::qWaitFor([r] { return !r->listasEmCurso(); }, 10000)) << "a list thread never ended";
        }
    }
    // A window of the kind shown from the menu (or made for `classe`).
    TfrmModeloEuleriano& janela(int tipo, bool dois = false)
    {
        esperaListas();
        if (dois)
            w = std::make_unique<TfrmModelotransporte2dh>();
        else
            w = std::make_unique<TfrmModeloEuleriano>();
        prepara(*w);
        w->tipoModelo = tipo;
        w->show();
        return *w;
    }
    void prepara(TfrmModeloEuleriano& j)
    {
        j.mensagem = [this](const QString& t, TMsgDlgType tipo) {
            mensagens << t;
            tiposMensagem << tipo;
        };
        j.pergunta = [this](const QString& t) {
            perguntas << t;
            return respostaSim;
        };
        j.escolheMalha = [] { return 1; };
        j.mostraMalhaEuleriano = [this](const TMalhaEuleriano& m) { malhas.push_back(m); };
    }
    QVariant valor(const QString& sql)
    {
        TADOQueryZv q(&conn(), sql);
        q.Open();
        return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
    }
    int conta(const QString& sql) { return valor(sql).toInt(); }
    QString estado(int mt2id)
    {
        return valor(QStringLiteral("SELECT MT2ESTADOEXECUCAO FROM MODELOTRANSPORTE2DH WHERE MT2ID = %1").arg(mt2id))
            .toString();
    }
    void vaiPara(int id) { ASSERT_TRUE(w->tblModelo().Locate(QStringLiteral("MT2ID"), {id})); }
    // A new model of the window's kind, titled and posted; its key.
    int novoModelo(const QString& titulo = QStringLiteral("novo"))
    {
        auto& t = w->tblModelo();
        t.Append();
        t.FieldByName(QStringLiteral("MT2TITULO")).setValue(titulo);
        w->dados().PostaModelo();
        return t.FieldByName(QStringLiteral("MT2ID")).AsInteger();
    }
    void escreve(const QString& caminho)
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }

    std::unique_ptr<TfrmModeloEuleriano> w;
    QStringList mensagens, perguntas;
    QList<TMsgDlgType> tiposMensagem;
    bool respostaSim = true;
    std::vector<TMalhaEuleriano> malhas;
};

} // namespace transptest
