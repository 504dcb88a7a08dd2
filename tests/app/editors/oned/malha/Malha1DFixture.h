// A project with study 1 (the common fixture's) and two empty 1D meshes, 10
// and 20, and the helpers that build networks of sections on them: each
// section placed by its left bank, its right bank 10 m further in y.
#pragma once

#include "EditorFixture.h"
#include "SqliteStatement.h"

#include <QVariant>

#include <map>

namespace malha1dtest {

class Malha1DFixture : public editortest::ProjetoComMalha {
protected:
    void preenche() override
    {
        exec(
            QStringLiteral("INSERT INTO MALHA1D (M1DID, M1DTITULO, ESTID, M1DFOIVERIFICADA, M1DMASSAESPECIFICAAGUA) "
                           "VALUES (10, 'Rio', 1, 0, 998.5), (20, 'Outro', 1, 0, 998.5)"));
    }

public:
    // A section of mesh m1did named `nome` with its left bank at (x, y).
    int secao(const QString& nome, double x, double y, int m1did = 10)
    {
        const int id = ++ultimoId_;
        run(QStringLiteral("INSERT INTO SECAO1D (SE1ID, M1DID, SE1NOME, SE1TIPO, SE1MARGEMESQX, SE1MARGEMESQY, "
                           "SE1MARGEMDIRX, SE1MARGEMDIRY) VALUES (?1, ?2, ?3, 0, ?4, ?5, ?4, ?6)"),
            {id, m1did, nome, x, y, y + 10});
        ids[nome] = id;
        return id;
    }
    // A reach of mesh m1did.
    int trecho(int m1did = 10)
    {
        const int id = 500 + ++ultimoTrecho_;
        run(QStringLiteral("INSERT INTO SETOR (SETID, SETNOME, M1DID) VALUES (?1, ?2, ?3)"),
            {id, QStringLiteral("T%1").arg(id), m1did});
        return id;
    }
    // Connections along the names, in reach `setid`.
    void liga(const QStringList& nomes, int setid, int m1did = 10)
    {
        for (int i = 0; i + 1 < nomes.size(); ++i)
            run(QStringLiteral("INSERT INTO CONECSECAO1D (DESE1ID, PARASE1ID, M1DID, SETID) VALUES (?1,?2,?3,?4)"),
                {ids.at(nomes[i]), ids.at(nomes[i + 1]), m1did, setid});
    }

    void run(const QString& sql, const QVariantList& v = {})
    {
        corvane::SqliteStatement st(conn().handle(), sql);
        for (int i = 0; i < v.size(); ++i)
            st.bind(i + 1, v[i]);
        while (st.step()) {
        }
    }
    QVariant valor(const QString& sql, const QVariantList& v = {})
    {
        corvane::SqliteStatement st(conn().handle(), sql);
        for (int i = 0; i < v.size(); ++i)
            st.bind(i + 1, v[i]);
        return st.step() ? st.value(0) : QVariant();
    }
    int tipo(const QString& nome)
    {
        return valor("SELECT SE1TIPO FROM SECAO1D WHERE SE1ID=?1", {ids.at(nome)}).toInt();
    }
    QVariant distancia(const QString& nome)
    {
        return valor("SELECT SE1DISTANCIA FROM SECAO1D WHERE SE1ID=?1", {ids.at(nome)});
    }
    // The connections of a mesh as "De>Para" names, sorted.
    QStringList conexoes(int m1did = 10)
    {
        corvane::SqliteStatement st(conn().handle(),
                                    "SELECT D.SE1NOME || '>' || P.SE1NOME FROM CONECSECAO1D C JOIN SECAO1D D ON "
                                    "D.SE1ID=C.DESE1ID JOIN SECAO1D P ON P.SE1ID=C.PARASE1ID WHERE C.M1DID=?1");
        st.bind(1, m1did);
        QStringList r;
        while (st.step())
            r << st.value(0).toString();
        r.sort();
        return r;
    }

    std::map<QString, int> ids;

private:
    int ultimoId_ = 1000;
    int ultimoTrecho_ = 0;
};

} // namespace malha1dtest
