// The project of the input-page tests: the window fixture's mesh (5 x 3
// nodes) with its land boundary split over two contours ("Costa": the bottom
// and left sides, "Ilha": the top side), twenty element rows, gravity 9.81,
// model 12 verified ("VE") and a transport model 21 on it; plus a recorder
// of the questions, messages, log lines and wait-window steps of an import.
#pragma once

#include "DatabaseError.h"
#include "EditoresGrade.h"
#include "HydroFixture.h"
#include "SqlDataset.h"
#include "TextImport.h"

#include <QTableView>
#include <QVariant>

#include <functional>
#include <memory>

class TfrmModeloHidrodinamico;

namespace hydrotest {

struct UiGravada {
    QStringList perguntas, mensagens, log;
    bool resposta = false;
    int passos = 0, inicio = -1;
    bool fechou = false;
    TImportacaoUi ui()
    {
        TImportacaoUi u;
        u.confirm = [this](const QString& q) {
            perguntas << q;
            return resposta;
        };
        u.showError = [this](const QString& m) { mensagens << m; };
        u.addLog = [this](const QString& m) { log << m; };
        u.waitStart = [this](int n) { inicio = n; };
        u.waitStep = [this] { ++passos; };
        u.waitClose = [this] { fechou = true; };
        return u;
    }
};

class EntradasProject : public HydroProject {
protected:
    void SetUp() override
    {
        HydroProject::SetUp();
        exec(QStringLiteral("UPDATE CONTORNO SET CONTITULO='Costa' WHERE CONID=1"));
        exec(QStringLiteral("INSERT INTO CONTORNO (CONID, MALID, CONTITULO) VALUES (2, 1, 'Ilha')"));
        exec(QStringLiteral("UPDATE FRONTEIRA SET CONID=2 WHERE NONUMERO BETWEEN 11 AND 14"));
        exec(QStringLiteral("UPDATE MALHA SET MALCONSTANTEDAGRAVIDADE=9.81 WHERE MALID=1"));
        QStringList elems;
        for (int e = 1; e <= 20; ++e)
            elems << QStringLiteral("(1,%1,1,2,3,4,5,6,0,0,0)").arg(e);
        exec(QStringLiteral("INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, "
                            "ELENO6, ELENO7, ELENO8, ELENO9) VALUES ") +
             elems.join(QLatin1Char(',')));
        exec(
            QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='VE', MDHTEMPOINICIALSIMULACAO=100 "
                           "WHERE MDHID=12"));
        exec(QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, MDHID) VALUES (21, 12)"));
        module.reset();
        module = shelltest::openModule(file, recorder);
        module->SetEstudoID(1);
    }
    // Rows of a query as "a|b|c" texts (NULL as "-").
    QStringList linhas(const QString& sql);
    QString valor(const QString& sql);
    UiGravada gravada;
};

// The input pages in the window: every message box answered Yes and recorded.
class PaginasProject : public EntradasProject {
protected:
    void SetUp() override;
    void TearDown() override;
    // Shows the window on model 12.
    void mostra(TfrmModeloHidrodinamico& w);
    static void poe(corvane::SqlDataset& ds, const char* campo, const QVariant& v)
    {
        ds.FieldByName(QString::fromLatin1(campo)).setValue(v);
    }
    QString estado()
    {
        return valor(QStringLiteral("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=12"));
    }
    // The text of the refusal f raises (empty when it passes).
    static QString refusal(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const corvane::ComponentError& e) {
            return e.message();
        }
        return {};
    }
    void verificado() { exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='VE' WHERE MDHID=12")); }
    QStringList caixas;
};

} // namespace hydrotest

namespace hydrotest {

// What a grid cell shows, through its column's display editor when it has one.
inline QString TextoCelula(QTableView* g, int linha, int coluna)
{
    const QModelIndex i = g->model()->index(linha, coluna);
    auto* d = dynamic_cast<TDelegadoGrade*>(g->itemDelegateForIndex(i));
    if (!d)
        return i.data().toString();
    QStyleOptionViewItem o;
    d->initStyleOption(&o, i);
    return o.text;
}

// Opens a cell's editor as the user would, lets `mexe` act on it and stores
// it; false when the cell gives no editor.
inline bool EditaCelula(QTableView* g, int linha, int coluna, const std::function<void(QWidget*)>& mexe)
{
    const QModelIndex i = g->model()->index(linha, coluna);
    QAbstractItemDelegate* d = g->itemDelegateForIndex(i);
    QStyleOptionViewItem o;
    std::unique_ptr<QWidget> e(d->createEditor(g->viewport(), o, i));
    if (!e)
        return false;
    d->setEditorData(e.get(), i);
    mexe(e.get());
    d->setModelData(e.get(), g->model(), i);
    return true;
}

} // namespace hydrotest
