// Whole copy runs on the fixture study: everything inside the project base,
// everything into an older second base, and a step that fails.
#include "BaseAtVersion.h"
#include "CopyRunSupport.h"
#include "DestinoCopia.h"
#include "TADOConnectionZV.h"
#include "VersionText.h"

using namespace copytest;

namespace {

class InsideBase : public CopyBase {};

// The key of the row of `table` whose `titleColumn` is the copy's title.
QString keyOf(const char* table, const char* key, const char* titleColumn, int source)
{
    return QStringLiteral("(SELECT %1 FROM %2 WHERE %3=' copia %4 ')").arg(key, table, titleColumn).arg(source);
}

TEST_F(InsideBase, EveryTableDoubledWithNewKeysAndLinks)
{
    const auto before = counts(file_);
    run(fullChoice());
    const auto after = counts(file_);
    for (const auto& [table, n] : before) {
        // The sector that no connection names is not copied; every transport
        // copy has its source parameters, the Eulerian source has none.
        const qint64 expected = table == "SETOR" ? n + 2 : table == "PARAMFONTEMODTRANSP" ? n + 3 : 2 * n;
        EXPECT_EQ(after.at(table), expected) << table.toStdString();
    }
    EXPECT_EQ(foreignKeyProblems(file_), QStringList());
    // Every copied row that lies on the mesh lies on the new mesh: as many
    // rows there as on the source mesh, table by table.
    for (const auto& [table, n] : before) {
        for (const char* column : {"MALID", "MALID_ELEMENTO"}) {
            if (scalar(file_, QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('%1') WHERE name='%2'")
                                  .arg(table, column)) == 0 ||
                table == "ACOPLAMENTO1D")
                continue;
            EXPECT_EQ(
                value(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE %2=%3").arg(table, column).arg(state_.malha)),
                value(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE %2=%3").arg(table, column).arg(kMalha)))
                << table.toStdString() << "." << column;
        }
    }

    // Model rows: the typed title, not run, their own folder, the study kept,
    // on the new mesh.
    struct Model {
        const char *table, *key, *title, *state, *folder, *prefix;
        int source;
        bool onMesh;
    };
    const std::vector<Model> models = {
        {"MODELOHIDRODINAMICO", "MDHID", "MDHTITULORODADAMH", "MDHESTADOEXECUCAO", "MDHDIRETORIO", "MH", kHidro, true},
        {"MODELOTRANSPORTE2DH", "MT2ID", "MT2TITULO", "MT2ESTADOEXECUCAO", "MT2DIRETORIO", "ME", kQualidade, true},
        {"MODELOTRANSPORTE2DH", "MT2ID", "MT2TITULO", "MT2ESTADOEXECUCAO", "MT2DIRETORIO", "ME", kEuleriano, true},
        {"MODELOTRANSPORTE2DH", "MT2ID", "MT2TITULO", "MT2ESTADOEXECUCAO", "MT2DIRETORIO", "ME", kCoesivo, true},
        {"MODELOLAGRANGEANO", "MTLID", "MTLTITULO", "MTLESTADOEXECUCAO", "MTLDIRETORIO", "ML", kLagrangeano, true},
        {"MODELOSEDIMENTO", "MSDID", "MSDTITULO", "MSDESTADOEXECUCAO", "MSDDIRETORIO", "MS", kSedimento, true},
        {"MODGERACAOONDA", "MGOID", "MGOTITULO", "MGOESTADOEXECUCAO", "MGODIRETORIO", "MGO", kGeracaoOnda, true},
        {"REFDIF", "RDFID", "RDFTITULO", "RDFESTADOEXECUCAO", "RDFDIRETORIO", "MPO", kPropagacaoOnda, false},
        {"KELVRA1D", "MH1ID", "MH1TITULO", "MH1ESTADOEXECUCAO", "PRADUNIRETORIO", "MH1", kHidro1D, false},
        {"MODTRANSP1D", "MT1ID", "MT1TITULO", "MT1ESTADOEXECUCAO", "MT1DIRETORIO", "MTR", kEuleriano1D, false},
        {"MODTRANSP1D", "MT1ID", "MT1TITULO", "MT1ESTADOEXECUCAO", "MT1DIRETORIO", "MTR", kQualidade1D, false},
    };
    for (const Model& m : models) {
        SCOPED_TRACE(std::string(m.table) + " " + std::to_string(m.source));
        const QString where = QStringLiteral("%1=' copia %2 '").arg(m.title).arg(m.source);
        ASSERT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(m.table, where)), 1);
        const qint64 key = value(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(m.key, m.table, where));
        EXPECT_NE(key, m.source);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 AND %3='NT' AND %4='%5%6' AND ESTID=%7")
                            .arg(m.table, where, m.state, m.folder, m.prefix)
                            .arg(key)
                            .arg(kEstudo)),
                  1);
        if (m.onMesh) {
            EXPECT_EQ(value(QStringLiteral("SELECT MALID FROM %1 WHERE %2").arg(m.table, where)), state_.malha);
        }
    }
    EXPECT_NE(state_.malha, kMalha);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM MALHA WHERE MALID=%1 AND MALNOME=' copia 1 ' AND ESTID=1")
                        .arg(state_.malha)),
              1);

    // The new hydrodynamic model names the copies of its coupled models, which name it back.
    const QString mh = QString::number(state_.hidro);
    const QString qualidade = keyOf("MODELOTRANSPORTE2DH", "MT2ID", "MT2TITULO", kQualidade);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MODELOHIDRODINAMICO WHERE MDHID=" + mh + " AND MT2ID=" + qualidade +
                    " AND MDHMT2ID_MSEDCOESIVO=" + keyOf("MODELOTRANSPORTE2DH", "MT2ID", "MT2TITULO", kCoesivo) +
                    " AND MSDID=" + keyOf("MODELOSEDIMENTO", "MSDID", "MSDTITULO", kSedimento) +
                    " AND MGOID=" + keyOf("MODGERACAOONDA", "MGOID", "MGOTITULO", kGeracaoOnda)),
              1);
    for (int m : {kQualidade, kCoesivo})
        EXPECT_EQ(value(QStringLiteral("SELECT MDHID FROM MODELOTRANSPORTE2DH WHERE MT2TITULO=' copia %1 '").arg(m)),
                  state_.hidro);
    EXPECT_EQ(value("SELECT MDHID FROM MODELOSEDIMENTO WHERE MSDTITULO=' copia 41 '"), state_.hidro);
    // The Eulerian model was not the coupled one: it keeps its source's model.
    EXPECT_EQ(value("SELECT MDHID FROM MODELOTRANSPORTE2DH WHERE MT2TITULO=' copia 22 '"), kHidro);
    // The Lagrangian model keeps the source's hydrodynamic model too.
    EXPECT_EQ(value("SELECT MDHID FROM MODELOLAGRANGEANO WHERE MTLTITULO=' copia 31 '"), kHidro);

    // Boundary-keyed rows follow the new boundaries by title.
    EXPECT_EQ(value("SELECT COUNT(*) FROM CONDICOESFRONTEIRA C JOIN CONTORNO K ON K.CONID=C.CONID WHERE C.MDHID=" + mh +
                    " AND K.MALID=" + QString::number(state_.malha) +
                    " AND ((C.NONUMERO=1 AND K.CONTITULO='A mar') OR (C.NONUMERO=3 AND K.CONTITULO='B terra'))"),
              2);
    EXPECT_EQ(value("SELECT COUNT(*) FROM FRONTEIRA F JOIN CONTORNO K ON K.CONID=F.CONID WHERE F.MALID=" +
                    QString::number(state_.malha) + " AND K.MALID=F.MALID"),
              3);

    // The 1D copies name the new mesh and its sections; transport keeps its 1D hydrodynamic model.
    const QString m1 = QString::number(state_.malha1D);
    const QString h1 = keyOf("KELVRA1D", "MH1ID", "MH1TITULO", kHidro1D);
    EXPECT_EQ(value("SELECT M1DID FROM KELVRA1D WHERE MH1ID=" + h1), state_.malha1D);
    EXPECT_EQ(value("SELECT COUNT(*) FROM CONDINICPRADUN C JOIN SECAO1D S ON S.SE1ID=C.SE1ID WHERE C.MH1ID=" + h1 +
                    " AND S.M1DID=" + m1),
              4);
    EXPECT_EQ(value("SELECT COUNT(*) FROM ESTACAOPRADUN E JOIN SECAO1D S ON S.SE1ID=E.SE1ID WHERE E.MH1ID=" + h1 +
                    " AND S.M1DID=" + m1 + " AND S.SE1NOME='S703'"),
              1);
    for (int m : {kEuleriano1D, kQualidade1D}) {
        const QString t1 = keyOf("MODTRANSP1D", "MT1ID", "MT1TITULO", m);
        EXPECT_EQ(value("SELECT MH1ID FROM MODTRANSP1D WHERE MT1ID=" + t1), kHidro1D);
        EXPECT_EQ(value("SELECT COUNT(*) FROM ESTACAOSORVEL E JOIN SECAO1D S ON S.SE1ID=E.SE1ID WHERE E.MT1ID=" + t1 +
                        " AND S.M1DID=" + m1),
                  1);
    }
    // Connections: sections of the new mesh; the two on one sector share its one copy.
    EXPECT_EQ(value("SELECT COUNT(*) FROM CONECSECAO1D C JOIN SECAO1D A ON A.SE1ID=C.DESE1ID JOIN SECAO1D B ON "
                    "B.SE1ID=C.PARASE1ID WHERE C.M1DID=" +
                    m1 + " AND A.M1DID=" + m1 + " AND B.M1DID=" + m1),
              3);
    EXPECT_EQ(value("SELECT COUNT(DISTINCT SETID) FROM CONECSECAO1D WHERE M1DID=" + m1), 2);
    EXPECT_EQ(value("SELECT COUNT(*) FROM SETOR WHERE M1DID=" + m1), 2);
    EXPECT_EQ(value("SELECT COUNT(*) FROM PERFILSECAO1D P JOIN SECAO1D S ON S.SE1ID=P.SE1ID WHERE S.M1DID=" + m1), 8);
}

// Into a second base at an older version: migrated first, rows in the chosen
// study, the project base untouched.
class IntoOtherBase : public CopyBase {
protected:
    void prepare() override
    {
        // Rows that name models of the project base only, which a second
        // base cannot hold.
        execFile(file_,
                 "DELETE FROM ACOPLAMENTO1D; DELETE FROM PROPAGONDAACOPLADOMH; DELETE FROM ACOPLAMENTOMT1D;"
                 "UPDATE MODTRANSP1D SET MH1ID=NULL; UPDATE MODELOLAGRANGEANO SET MDHID=NULL;"
                 "UPDATE MODELOTRANSPORTE2DH SET MDHID=NULL WHERE MT2ID=22; UPDATE MODELOSEDIMENTO SET MDHID=NULL;");
    }
};

TEST_F(IntoOtherBase, MigratedTargetGetsEveryRowInTheChosenStudy)
{
    const QString other = dir_.path("outra.mdb");
    corvane::schema::test::writeBaseAtVersion(
        other, 40.0, corvane::schema::versionText(40.0),
        {QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (7, 'Alvo')")});
    const QByteArray source = shelltest::readFile(file_);
    const auto sourceCounts = counts(file_);

    TADOConnectionZV* destino = corvane::copy::ConectaOutraBase(*dm_, other);
    ASSERT_NE(destino, nullptr);
    TEscolhaCopia e = fullChoice();
    e.outraBase = true;
    e.estudoDestino = 7;
    run(e, destino);
    dm_->bdPara.Close();

    EXPECT_EQ(shelltest::readFile(file_), source);
    const auto copied = counts(other);
    for (const auto& [table, n] : sourceCounts)
        EXPECT_EQ(copied.at(table), table == "SETOR"                 ? 2
                                    : table == "PARAMFONTEMODTRANSP" ? 3
                                                                     : n)
            << table.toStdString();
    EXPECT_EQ(foreignKeyProblems(other), QStringList());
    for (const char* t : {"MALHA", "MODELOHIDRODINAMICO", "MODELOTRANSPORTE2DH", "MODELOLAGRANGEANO", "MODELOSEDIMENTO",
                          "MODGERACAOONDA", "REFDIF", "MALHA1D", "KELVRA1D", "MODTRANSP1D"})
        EXPECT_EQ(scalar(other, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ESTID<>7").arg(t)), 0) << t;
}

TEST_F(IntoOtherBase, DeclinedConversionOfAnOldBaseWritesNothing)
{
    // A base older than the announced conversion: the user says no.
    const QString other = dir_.path("antiga.mdb");
    corvane::schema::test::writeBaseAtVersion(other, 30.0, corvane::schema::versionText(30.0),
                                              {QStringLiteral("INSERT INTO ESTUDO (ESTID) VALUES (7)")});
    const QByteArray before = shelltest::readFile(other);
    rec_.answer = false;
    rec_.questions.clear();
    EXPECT_EQ(corvane::copy::ConectaOutraBase(*dm_, other), nullptr);
    EXPECT_EQ(rec_.questions.size(), 1);
    EXPECT_FALSE(dm_->bdPara.Connected());
    EXPECT_EQ(shelltest::readFile(other), before);
}

TEST_F(IntoOtherBase, ProjectBaseItselfIsRefused)
{
    const QString link = dir_.path("ligacao.mdb");
    ASSERT_TRUE(QFile::link(file_, link));
    for (const QString& name : {file_, link}) {
        try {
            corvane::copy::ConectaOutraBase(*dm_, name);
            ADD_FAILURE() << "accepted " << name.toStdString();
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), "A base de destino deve ser diferente da base do projeto.");
        }
    }
    EXPECT_FALSE(dm_->bdPara.Connected());
}

// A step that fails leaves nothing of itself; the steps before stay, the later ones do not run.
class FailingStep : public CopyBase {};

TEST_F(FailingStep, RollsBackOnlyItsStep)
{
    struct Case {
        TItemCopia item;
        QString message;
        const char* untouched; // a table only the failing step writes
        const char* earlier;   // a table an earlier step doubled (or null)
        const char* later;     // a table a later step writes (or null)
        QString separator;
    };
    const std::vector<Case> cases = {
        {TItemCopia::Malha, "Não foi possível fazer a cópia da malha.", "NO", nullptr, "CONDICAOINICIAL", " "},
        {TItemCopia::Hidrodinamico, "A cópia do modelo Modelo Hidrodinâmico esta incompleta.", "CONDICAOINICIAL", "NO",
         "CONDICAOINICIAL2DH", ""},
        {TItemCopia::GeracaoOnda, "Não foi possível fazer a cópia do Modelo de Geração de Onda.", "MODGERACAOONDA",
         "REFDIFCOMPONDA", "SECAO1D", ""},
        {TItemCopia::Malha1D, "Não foi possível fazer a cópia da malha 1D.", "SECAO1D", "MODGERACAOONDA",
         "CONDINICPRADUN", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        fresh();
        const auto before = counts(file_);
        fault_ = [&](TItemCopia item) {
            if (item == c.item)
                throw std::runtime_error("falha injetada");
        };
        log_.clear();
        try {
            run(fullChoice());
            ADD_FAILURE() << "no failure";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), c.message);
        }
        const auto after = counts(file_);
        EXPECT_EQ(after.at(c.untouched), before.at(c.untouched));
        if (c.earlier) {
            EXPECT_EQ(after.at(c.earlier), 2 * before.at(c.earlier));
        }
        if (c.later) {
            EXPECT_EQ(after.at(c.later), before.at(c.later));
        }
        ASSERT_FALSE(log_.isEmpty());
        EXPECT_EQ(log_.last(), c.message + c.separator + "falha injetada");
        EXPECT_EQ(foreignKeyProblems(file_), QStringList());
    }
}

} // namespace
