// Every model window the program registers keeps one contract, checked here
// over the registry the program's start-up fills (a window added later joins
// by itself): a model of the window, on the fixture's mesh, has its results
// folder renamed in letter case only (the files follow the new name) and is
// deleted through the navigator with every row that names it and its folder;
// the tables that hold a model's key without a declared key are named by the
// window; the error map places every control code its model's checks send;
// and the scratch files handed between windows are named by one constant.
#include "MainWindowTestSupport.h"

#include "ArquivosRascunho.h"
#include "CascadeDelete.h"
#include "ConstrutorForm.h"
#include "DeclaredSchema.h"
#include "ErrosDriftan.h"
#include "ErrosExecucao.h"
#include "MessageDlg.h"
#include "ProgramStart.h"
#include "ProgramWindows.h"
#include "RegistrySettings.h"
#include "ShellState.h"
#include "StudyFolders.h"
#include "TAppControl.h"
#include "TDriftan.h"
#include "TFonteLagrangeano.h"
#include "TFormModelo.h"
#include "TModTransporte1D.h"
#include "TdmKqz.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>
#include <map>
#include <set>

using namespace maintest;
using corvane::schema::DeclaredSchema;

namespace {

// The registered windows that hold no model record.
const std::set<QString> kSemModelo = {
    "TfrmPrincipal", "TfrmChecandoAtualizacao", "TfrmProjeto", "TfrmLogUsoSis", "TfrmMalha",
    "TfrmAnimador",  "TfrmCopiaMalhasModelos",
};

// Where a window's model checks say which control codes they send, how the
// window finds a code's row (by default its `tabelaErros`), and the codes it
// only shows as text (no control of its own).
struct CodigosModelo {
    std::function<std::vector<int>()> codigos;
    std::set<int> soTexto;
    std::function<bool(const TFormModelo&, int)> mapeado;
};

// The control codes of the particle model's check tables.
std::vector<int> codigosDriftan()
{
    std::vector<int> c;
    for (const TDriftan::Verificacao& v : TDriftan::verificacoes())
        c.push_back(v.codCtrl);
    for (const TFonteLagrangeano::Verificacao& v : TFonteLagrangeano::verificacoes())
        c.push_back(v.codCtrl);
    return c;
}

// The control codes a model's checks write out as numbers: the second
// argument of every call of the checks (TestaCondicao... unless `chamadas`,
// alternatives of a pattern, names others) in the model's sources (`pasta`,
// a folder or a file under app/models, but the files of `fora`).
std::vector<int> codigosDasFontes(const QString& pasta, const QStringList& fora = {},
                                  const QString& chamadas = QStringLiteral("TestaCondicao\\w*"))
{
    std::vector<int> codigos;
    const QRegularExpression chamada(QStringLiteral("\\b(?:%1)\\s*\\(").arg(chamadas));
    const QString raiz = QStringLiteral(CORVANE_SOURCE_DIR "/app/models/") + pasta;
    QStringList caminhos;
    if (QFileInfo(raiz).isFile())
        caminhos << raiz;
    for (QDirIterator it(raiz, {"*.cpp"}, QDir::Files); it.hasNext();)
        caminhos << it.next();
    for (const QString& caminho : caminhos) {
        if (fora.contains(QFileInfo(caminho).fileName()))
            continue;
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString texto = QString::fromUtf8(f.readAll());
        for (auto m = chamada.globalMatch(texto); m.hasNext();) {
            // The arguments up to the second comma at the call's own depth.
            qsizetype i = m.next().capturedEnd();
            int profundidade = 1, virgulas = 0;
            QString segundo;
            for (; i < texto.size() && profundidade > 0 && virgulas < 2; ++i) {
                const QChar c = texto[i];
                if (c == '(' || c == '[' || c == '{')
                    ++profundidade;
                else if (c == ')' || c == ']' || c == '}')
                    --profundidade;
                else if (c == ',' && profundidade == 1)
                    ++virgulas;
                else if (virgulas == 1)
                    segundo += c;
            }
            bool numero = false;
            const int codigo = segundo.trimmed().toInt(&numero);
            if (numero)
                codigos.push_back(codigo);
        }
    }
    return codigos;
}

const std::map<QString, CodigosModelo>& codigosModelos()
{
    static const std::map<QString, CodigosModelo> m = {
        // Péclet number, the section data of the construction, the weather
        // series and the kinetic constants have no control of the run's map.
        {"TfrmModTransporte1D",
         {&TModTransporte1D::CodigosControle,
          {38, 50, 63, 64, 65, 66, 67, 68, 69, 70, 72, 73, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89},
          {}}},
        // The hydrodynamic model's own checks and those of its wave script.
        {"TfrmModeloHidrodinamico",
         {[] {
              std::vector<int> c = codigosDasFontes("hydro");
              for (const char* f : {"VerificaRoteiroMPO.cpp", "RoteiroMPOHidro.cpp"})
                  for (int k : codigosDasFontes("waves/propagation/" + QString::fromLatin1(f)))
                      c.push_back(k);
              return c;
          },
          {0},
          {}}},
        // A database without boundary rows (33) only shows its text.
        // The transport models' checks: their own, the velocity field's (the
        // flow kind) and those of their inputs.
        {"TfrmModeloEuleriano",
         {[] { return codigosDasFontes("transport", {}, QStringLiteral("TestaCondicao\\w*|testa|Verifica")); },
          {0},
          {}}},
        // The 1D hydrodynamic model's checks and those of its inputs; the
        // network, its tide stations, the open boundary's series (1) and the
        // stations (52) only show their text.
        {"TfrmKelvra1D",
         {[] {
              std::vector<int> c;
              for (const char* f :
                   {"TKelvra1D.cpp", "TKelvra1DInicio.cpp", "TFrontAbertaPradun.cpp", "TCondInicialPradun.cpp"})
                  for (int k : codigosDasFontes("oned/" + QString::fromLatin1(f)))
                      c.push_back(k);
              return c;
          },
          {0, 1, 52},
          {}}},
        {"TfrmModeloSedimentos", {[] { return codigosDasFontes("sediment"); }, {0, 33}, {}}},
        {"TfrmGeracaoOndas", {[] { return codigosDasFontes("waves/generation"); }, {0}, {}}},
        // The wave script's checks are the hydrodynamic model's: its window
        // places them.
        {"TfrmPropagOndas",
         {[] {
              return codigosDasFontes("waves/propagation", {"VerificaRoteiroMPO.cpp", "RoteiroMPOHidro.cpp"});
          },
          {0},
          {}}},
        // The particle window places codes 1 to 56 but 10; the boom's stop
        // time (60) only shows its text.
        {"TfrmDriftan",
         {&codigosDriftan, {0, 10, 60}, [](const TFormModelo&, int codigo) { return ErroDriftan(codigo) != nullptr; }}},
    };
    return m;
}

class ContratoJanelas : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        QCoreApplication::setApplicationVersion("12.0.0");
        file = path("base.mdb");
        base = path("estudo") + QLatin1Char('/');
        shelltest::copyTemplate(file);
        QDir().mkpath(base + "Resultados");
        exec(file,
             QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (1, 'E', '%1')").arg(base));
        // A mesh of two 9-node quadrilaterals and a 1D network, both empty
        // of models.
        exec(file, "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (1, 1, 'duas')");
        exec(file, "INSERT INTO CONTORNO (CONID, MALID) VALUES (1, 1)");
        QStringList nos;
        for (int n = 1; n <= 15; ++n)
            nos << QStringLiteral("(1,%1,%2,%3,2)").arg(n).arg((n - 1) % 5 * 10).arg((n - 1) / 5 * 10);
        exec(file,
             "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ) VALUES " + nos.join(','));
        exec(file, "INSERT INTO MALHA1D (M1DID, ESTID, M1DTITULO) VALUES (1, 1, 'rede')");
        corvane::RegistrySettings::write("\\Software\\Corvane\\Estudo", "IDENTIFICADOR", 1);
        openDataModule(file);
        module_->SetEstudoID(1);
        setDiretorioBase(base);
        ASSERT_NE(AppControl, nullptr);
        ASSERT_NE(corvane::createStartupWindows(corvane::installProgram()), nullptr) << boxes.join(" | ").toStdString();
        setDiretorioRascunho(path("Rascunho"));
        QDir().mkpath(DiretorioRascunho());
    }
    void TearDown() override
    {
        if (AppControl)
            AppControl->KillForms();
        WindowTest::TearDown();
        QCoreApplication::setApplicationVersion(QString());
    }

    static TADOConnectionZV& conn() { return ProjectConnection(); }
    static QVariant valor(const QString& sql) { return ValorSql(conn(), sql, {}); }
    // The tables of the schema that hold `coluna`.
    static QStringList tabelasCom(const QString& coluna)
    {
        QStringList r;
        for (const auto& t : DeclaredSchema::embedded().tables())
            if (t.column(coluna))
                r << t.name;
        return r;
    }
    // A row of `tabela` with `valores` and a plain value for every other
    // column that must have one.
    static void insere(const QString& tabela, std::vector<std::pair<QString, QVariant>> valores)
    {
        const auto* t = DeclaredSchema::embedded().table(tabela);
        ASSERT_NE(t, nullptr) << tabela.toStdString();
        for (const auto& c : t->columns) {
            const bool dado = std::any_of(valores.begin(), valores.end(), [&](const auto& v) {
                return v.first.compare(c.name, Qt::CaseInsensitive) == 0;
            });
            if (!dado && c.notNull && !c.defaultValue)
                valores.emplace_back(c.name, c.type.contains("CHAR") || c.type == "MEMO" ? QVariant("0") : QVariant(0));
        }
        QStringList colunas, marcas;
        TParametrosSql p;
        for (const auto& [nome, v] : valores) {
            colunas << nome;
            marcas << ':' + nome;
            p.push_back({nome, v});
        }
        ExecutaSql(conn(),
                   QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, colunas.join(','), marcas.join(',')),
                   p);
    }
    QString resultados(const QString& pasta) const { return base + "Resultados/" + pasta; }

    // Every registered window that holds a model record, made the way the
    // program makes it.
    std::vector<std::pair<QString, TFormModelo*>> janelasModelo()
    {
        std::vector<std::pair<QString, TFormModelo*>> r;
        for (const corvane::FormClass& c : corvane::programFormClasses()) {
            const QString& nome = c.name;
            if (kSemModelo.count(nome))
                continue;
            QWidget* w = AppControl->CriaForm(nome);
            auto* j = dynamic_cast<TFormModelo*>(w);
            EXPECT_NE(j, nullptr) << nome.toStdString()
                                  << " is registered but is no model window; list it in kSemModelo";
            if (j)
                r.emplace_back(nome, j);
        }
        return r;
    }

    // The seeded model of a window: key `id` on mesh 1, folder "CTR<id>",
    // with a row in every table the window names as holding its key without
    // a key (written past the other keys those rows name).
    void semeia(const TFormModelo& j, int id)
    {
        const TRegistroModelo& r = j.registroModelo();
        const QString tabela = QLatin1String(r.tabela);
        const auto* t = DeclaredSchema::embedded().table(tabela);
        ASSERT_NE(t, nullptr);
        std::vector<std::pair<QString, QVariant>> v = {{r.chave, id}, {r.titulo, "contrato"}};
        if (t->column("ESTID"))
            v.emplace_back("ESTID", 1);
        if (r.malha)
            v.emplace_back(r.malha, 1);
        if (r.diretorio)
            v.emplace_back(r.diretorio, QStringLiteral("CTR%1").arg(id));
        if (r.estado)
            v.emplace_back(r.estado, "NT");
        for (const char* tipo : {"MT2TIPOMODELO", "MT1TIPOMODELO"})
            if (t->column(tipo))
                v.emplace_back(tipo, 0);
        insere(tabela, v);
        conn().ExecuteNative("PRAGMA foreign_keys=OFF");
        for (const QString& filha : j.regrasRemocao().undeclared)
            insere(filha, {{r.chave, id}});
        conn().ExecuteNative("PRAGMA foreign_keys=ON");
    }

    QString file, base;
};

} // namespace

TEST_F(ContratoJanelas, EveryModelWindowRenamesItsFolderInLetterCaseAndDeletesItsModelWithEveryRowThatNamesIt)
{
    const auto janelas = janelasModelo();
    EXPECT_GE(janelas.size(), 10u) << "the program registers fewer model windows than it has";
    int id = 900;
    for (const auto& [nome, j] : janelas) {
        SCOPED_TRACE(nome.toStdString());
        const TRegistroModelo& r = j->registroModelo();
        const QString tabela = QLatin1String(r.tabela), chave = QLatin1String(r.chave);
        ++id;
        const QString pasta = QStringLiteral("CTR%1").arg(id), minusculas = pasta.toLower();
        semeia(*j, id);
        const QString resultado = QStringLiteral("M00000000m000.CDS");
        if (r.diretorio) {
            QDir().mkpath(resultados(pasta));
            QFile f(resultados(pasta + '/') + resultado);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        j->show();
        QCoreApplication::processEvents();
        auto& t = j->tblModelo();
        // A window the start-up already showed reads its list again.
        t.Requery();
        if (!t.Locate(chave, {id})) {
            ADD_FAILURE() << "the seeded model is not in the window's list";
            continue;
        }

        if (r.diretorio) {
            // On Linux another letter case is another folder: the results follow.
            t.Edit();
            t.FieldByName(QLatin1String(r.diretorio)).setValue(minusculas);
            try {
                t.Post();
            } catch (const std::exception& e) {
                ADD_FAILURE() << "the rename was refused: " << e.what();
                t.Cancel();
            }
            EXPECT_EQ(valor(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4")
                                .arg(QLatin1String(r.diretorio), tabela, chave)
                                .arg(id))
                          .toString(),
                      minusculas);
            EXPECT_TRUE(QFileInfo::exists(resultados(minusculas + '/') + resultado)) << "the results stayed behind";
            EXPECT_FALSE(QFileInfo::exists(resultados(pasta)));
        }

        answer({mrOk}); // "Delete record?"
        EXPECT_TRUE(t.Locate(chave, {id}));
        j->navegador->BtnClick(abDelete);
        QCoreApplication::processEvents();
        const QStringList mantidas = j->regrasRemocao().kept;
        for (const QString& filha : tabelasCom(chave)) {
            if (mantidas.contains(filha, Qt::CaseInsensitive))
                continue;
            EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3").arg(filha, chave).arg(id)).toInt(),
                      0)
                << filha.toStdString() << " keeps rows of the deleted model";
        }
        if (r.diretorio) {
            EXPECT_FALSE(QFileInfo::exists(resultados(minusculas))) << "the results folder stayed";
        }
        j->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(ContratoJanelas, EveryTableThatHoldsAModelsKeyIsReachedByItsWindowsDelete)
{
    for (const auto& [nome, j] : janelasModelo()) {
        SCOPED_TRACE(nome.toStdString());
        const TRegistroModelo& r = j->registroModelo();
        const corvane::CascadeRules regras = j->regrasRemocao();
        QStringList alcancadas;
        for (const corvane::CascadeStep& s :
             corvane::cascadePlan(DeclaredSchema::embedded(), QLatin1String(r.tabela), QLatin1String(r.chave), regras))
            alcancadas << s.table;
        for (const QString& t : tabelasCom(QLatin1String(r.chave)))
            EXPECT_TRUE(alcancadas.contains(t, Qt::CaseInsensitive) || regras.kept.contains(t, Qt::CaseInsensitive))
                << t.toStdString() << " holds " << r.chave
                << " without a key the delete follows: name it among the window's tables without a key";
    }
}

TEST_F(ContratoJanelas, EveryControlCodeAModelsChecksSendIsPlacedByItsWindow)
{
    const auto janelas = janelasModelo();
    for (const auto& [nome, j] : janelas) {
        const auto it = codigosModelos().find(nome);
        if (it == codigosModelos().end())
            continue;
        SCOPED_TRACE(nome.toStdString());
        j->show();
        QCoreApplication::processEvents();
        const CodigosModelo& cm = it->second;
        const TTabelaErros* mapa = j->tabelaErros();
        if (!cm.mapeado) {
            ASSERT_NE(mapa, nullptr);
        }
        const std::vector<int> codigos = cm.codigos();
        EXPECT_FALSE(codigos.empty()) << "no control code found in the model's checks";
        for (int codigo : codigos) {
            if (cm.soTexto.count(codigo))
                continue;
            const bool tem = cm.mapeado ? cm.mapeado(*j, codigo) : mapa->linha(codigo) != nullptr;
            EXPECT_TRUE(tem) << "code " << codigo << " has no row in the window's error map";
            if (tem && !cm.mapeado) {
                EXPECT_NE(mapa->controle(*j, codigo), nullptr)
                    << "code " << codigo << " names no control of the window";
            }
        }
        j->close();
    }
}

TEST(ArquivosRascunho, EveryScratchFileIsNamedByItsConstantAlone)
{
    const QStringList nomes = {kArquivoResultado, kArquivoNumerosElementos, kArquivoNumerosPropriedades,
                               kArquivoNoNodal,   kArquivoCurvaMare,        kArquivoNiveisMare,
                               kArquivoEstacoes1D};
    QStringList padroes;
    for (const QString& n : nomes)
        padroes << QRegularExpression::escape(n);
    const QRegularExpression literal(QStringLiteral("\"[^\"]*(%1)\"").arg(padroes.join('|')),
                                     QRegularExpression::CaseInsensitiveOption);
    // The wave propagation model's own result file is no scratch file.
    const QStringList fora = {"app/output/ArquivosRascunho.h", "app/models/waves/propagation/CamposResultadoMPO.h"};
    QStringList achados;
    QDirIterator it(QStringLiteral(CORVANE_SOURCE_DIR "/app"), {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        const QString relativo = QDir(QStringLiteral(CORVANE_SOURCE_DIR)).relativeFilePath(caminho);
        if (fora.contains(relativo))
            continue;
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        int n = 0;
        while (!f.atEnd()) {
            ++n;
            QString linha = QString::fromUtf8(f.readLine());
            if (const int c = linha.indexOf(QLatin1String("//")); c >= 0)
                linha.truncate(c);
            if (literal.match(linha).hasMatch())
                achados << QStringLiteral("%1:%2").arg(relativo).arg(n);
        }
    }
    EXPECT_TRUE(achados.isEmpty()) << "scratch file names written as literals: " << achados.join(", ").toStdString();
}
