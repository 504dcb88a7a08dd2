// A project base for the non-cohesive sediment model tests: the channel of
// the transport tests (9-node quadrilaterals, a stored steady run, an
// external contour walked counter-clockwise from (0, 0)) with corner nodes
// marked as vertices, a sediment model row whose columns the tests adjust,
// its classes, erodible-thickness limit, bed region and boundary rows, and
// the fake bed engine installed.
#pragma once

#include "ChannelFixture.h"
#include "ColumnRow.h"
#include "FakeTolvik.h"
#include "ModelTestSupport.h"
#include "TModSed.h"

#include <memory>

namespace sedtest {

using transporttest::Colunas;

class SedimentFixture : public transporttest::ChannelFixture {
protected:
    void SetUp() override
    {
        ChannelFixture::SetUp();
        nx = 4;
        ny = 2;
        setModelEngines(&tolvik.tables);
    }

    QString pastaSed() const { return resultados(QStringLiteral("sed")); }

    // The channel and its stored run (every hour up to `fim`), vertices marked.
    void escreveCanalSed(double fim = 7200)
    {
        escreveCanal(fim);
        QStringList vertices;
        for (int i = 0; i < ni(); i += 2)
            for (int j = 0; j < nj(); j += 2)
                vertices << QString::number(no(i, j));
        exec(QStringLiteral("UPDATE [NO] SET NOVERTICE='T' WHERE NONUMERO IN (%1)").arg(vertices.join(',')));
    }

    // Sediment model 1 (kind 1, Ackers & White) with working defaults;
    // `mudancas` replaces columns (SQL literals).
    void escreveModeloSed(const Colunas& mudancas = {})
    {
        Colunas c{{"MSDID", "1"},
                  {"ESTID", "1"},
                  {"MALID", "1"},
                  {"MDHID", "1"},
                  {"MSDDIRETORIO", "'sed'"},
                  {"MSDTIPOMODELO", "1"},
                  {"MSDTEMPOINICIAL", "0"},
                  {"MSDTEMPOFINAL", "600"},
                  {"MSDPASSOTEMPO", "60"},
                  {"MSDINTTEMPORESULTESP", "120"},
                  {"MSDINTTEMPORESULTTEMP", "60"},
                  {"MSDCICLOVELOCIDADE", "'F'"},
                  {"MSDTIPOVELOCIDADE", "1"},
                  {"MSDACKERSWHITE", "'T'"},
                  {"MSDVISCSINEMATICA", "0.000001"},
                  {"MSDFATORACELERACAOMORFOLOGICA", "1"},
                  {"MSDMODOFILTRO", "'O'"},
                  {"MSDMODOFILTRODHACUM", "'O'"},
                  {"MSDMODOFILTROVAZAOSOLIDA", "'O'"},
                  {"MDSMODODEVAZAOFRONT", "'1'"},
                  {"MSDINTTEMPOFRONT", "0"},
                  {"MSDCOMCONDCONTINUACAO", "0"},
                  {"MSDCOMCONDINTERNA", "0"},
                  {"MSDCOEFICIENTEK", "1"},
                  {"MSDCOMTRANSPTRANSV", "0"},
                  {"MSDCOMENCOURACAMENTO", "0"}};
        exec(testsupport::insertRowSql(QStringLiteral("MODELOSEDIMENTO"),
                                       testsupport::comMudancas(std::move(c), mudancas)));
    }

    // Classes 11, 12, ... of sand of 0.2 mm.
    void escreveClasses(int n, const QString& diametro = QStringLiteral("0.2"))
    {
        QStringList v;
        for (int k = 1; k <= n; ++k)
            v << QStringLiteral("(%1,1,'areia %2',%3,2650,10,0.4)").arg(10 + k).arg(k).arg(diametro);
        exec(QStringLiteral("INSERT INTO CLASSESEDIMENTO (CLSID,MSDID,CLSNOME,CLSDIAMETROSEDIMENTO,CLSMASSAESPSED,"
                            "CLSTOLERANCIA,CLSPOROSIDADE) VALUES ") +
             v.join(','));
    }

    // The erodible-thickness limit `valor` at every node (rows in reverse
    // order, so a reader by row order would misplace them).
    void escreveLimite(const std::function<double(int)>& valor)
    {
        QStringList v;
        for (int n = numNos(); n >= 1; --n)
            v << QStringLiteral("(1,1,%1,%2)").arg(n).arg(valor(n));
        exec(QStringLiteral("INSERT INTO LIMITEEROSAOSED (MSDID,MALID,NONUMERO,LESLIMITE) VALUES ") + v.join(','));
    }

    // One bed region over `nos` with the classes' percentages.
    void escreveFundo(const std::vector<int>& nos, const std::vector<double>& percentagens, int funid = 1)
    {
        exec(QStringLiteral("INSERT INTO FUNDO (FUNID,FUNNOME,MSDID) VALUES (%1,'fundo %1',1)").arg(funid));
        QStringList c;
        for (std::size_t k = 0; k < percentagens.size(); ++k)
            c << QStringLiteral("(%1,%2,%3)").arg(funid).arg(percentagens[k]).arg(11 + k);
        exec(QStringLiteral("INSERT INTO CARACSEDIMENTO (FUNID,CSDESPESSURAINICIAL,CLSID) VALUES ") + c.join(','));
        QStringList n;
        for (int no : nos)
            n << QStringLiteral("(1,%1,%2,1)").arg(no).arg(funid);
        exec(QStringLiteral("INSERT INTO NOSDOFUNDO (MALID,NONUMERO,FUNID,MSDID) VALUES ") + n.join(','));
    }

    std::vector<int> todosNos() const
    {
        std::vector<int> v;
        for (int n = 1; n <= numNos(); ++n)
            v.push_back(n);
        return v;
    }

    // Boundary rows of the model at `nos` of contour 1 with type `tipo` and
    // the steady discharge `vazao` (t/day/m) for every class of `classes`.
    void escreveFronteiraSed(const std::vector<int>& nos, int tipo, double vazao, int classes = 1)
    {
        QStringList f, v;
        for (int n : nos) {
            f << QStringLiteral("(1,1,%1,1,0,'%2')").arg(n).arg(tipo);
            for (int k = 1; k <= classes; ++k)
                v << QStringLiteral("(%1,0,1,1,%2,1,%3)").arg(10 + k).arg(n).arg(vazao);
        }
        exec(QStringLiteral("INSERT INTO CONDFRONTMODSED (MSDID,MALID,NONUMERO,CONID,FTSPOSICAO,FTSTIPONO) VALUES ") +
             f.join(','));
        exec(QStringLiteral("INSERT INTO VAZAOMODSED (CLSID,VTSPASSOTEMPO,MSDID,MALID,NONUMERO,CONID,VTSVAZAOSOLIDA) "
                            "VALUES ") +
             v.join(','));
    }

    // A kind-1 model of one class over the whole channel, limit 0.5 m,
    // boundary at the upstream end.
    void escreveTudoSed(const Colunas& mudancas = {}, int classes = 1)
    {
        escreveCanalSed();
        escreveModeloSed(mudancas);
        escreveClasses(classes);
        escreveLimite([](int) { return 0.5; });
        std::vector<double> p(classes, 100.0 / classes);
        escreveFundo(todosNos(), p);
        escreveFronteiraSed({no(0, 0), no(0, 1), no(0, 2)}, 2, 0, classes);
    }

    // Builds model 1 (alone); verifica: with the verification pass.
    std::unique_ptr<TModSed> constroi(bool verifica = false, bool iraExecutar = true)
    {
        return std::make_unique<TModSed>(nullptr, &janela, nullptr, 1, iraExecutar, std::nullopt, std::nullopt, 0,
                                         verifica, -1);
    }

    // Texts of the messages `numero` the window received.
    QStringList textos(int numero) const
    {
        QStringList t;
        for (const auto& r : janela.received)
            if (r.number == numero)
                t << r.status.msg;
        return t;
    }

    FakeTolvik tolvik;
    modeltest::RecordingWindow janela;
};

} // namespace sedtest
