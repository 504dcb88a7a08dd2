// Every model window the program registers keeps one contract, checked here
// over the registry the program's start-up fills (a window added later joins
// by itself): a model of the window, on the fixture's mesh, has its results
// folder renamed in letter case only (the files follow the new name) and is
// deleted through the navigator with every row that names it and its folder,
// while a delete that another model's row or a base held elsewhere refuses
// is said and changes nothing; what was typed is stored when the window
// closes by Escape or its close box, and kept in the open window, on the
// field it names, when the close meets a refusal or a "Não"; a refused
// delete keeps an edit in progress; a grid's pending row is stored (or
// given up when untouched) before the window's action runs; the tables that
// hold a model's key without a declared key are declared with the schema;
// the error map places every control code its model declares its checks
// send; on a model with results every input of every kind takes nothing, a
// reading control does its job and a read-only field looks so; and the
// scratch files handed between windows are named by one constant.
#include "MainWindowTestSupport.h"

#include "ArquivosRascunho.h"
#include "CascadeDelete.h"
#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DataSetModel.h"
#include "DataSource.h"
#include "DeclaredSchema.h"
#include "ErrosDriftan.h"
#include "ErrosExecucao.h"
#include "Extensions.h"
#include "FieldText.h"
#include "GridZv.h"
#include "LinhaMinima.h"
#include "MessageDlg.h"
#include "ModelMessages.h"
#include "ModelosCarregados.h"
#include "PapelControle.h"
#include "ProgramStart.h"
#include "ProgramWindows.h"
#include "ProgramaCorvane.h"
#include "RegistrySettings.h"
#include "ShellState.h"
#include "StudyFolders.h"
#include "TAppControl.h"
#include "TDriftan.h"
#include "TFormModelo.h"
#include "THidro.h"
#include "TKelvra1D.h"
#include "TModGeracaoOnda.h"
#include "TModQual.h"
#include "TModSed.h"
#include "TModTransporte.h"
#include "TModTransporte1D.h"
#include "TRoteiroMPO.h"
#include "TSwelkin.h"
#include "TdmKqz.h"
#include "TiposControle.h"
#include "WindowMessages.h"
#include "formCorvane.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

using namespace maintest;
using corvane::schema::DeclaredSchema;

// The run's moments of the frame, as a window's run thread meets them.
struct TAcessoExecucao {
    static bool comeca(TFormModelo& j, const std::function<void()>& inicia) { return j.comecaExecucao(inicia); }
};

namespace {

// The registered windows that hold no model record.
const std::set<QString> kSemModelo = {
    "TfrmPrincipal",
    "TfrmChecandoAtualizacao",
    "TfrmProjeto",
    "TfrmLogUsoSis",
    "TfrmMalha",
    "TfrmAnimador",
    "TfrmCopiaMalhasModelos",
    "TdlgImportaCondInicialEuleriano",
    "TdlgFiltragem",
    "TfrmResultado",
    "TfrmExtraiValFrontDeResult",
};

// The steps of the contract, in the order a user takes them.
enum class Passo { Insere, Verifica, Executa, Renomeia, TrocaCancela, TrocaGrava, Remove };

// How a window's user chooses its model's mesh: the button that opens the
// mesh dialog on a stored model, or the page's mesh list when there is no
// dialog; whether the insert opens the dialog by itself, and whether the
// meshes are 1D networks.
struct MalhaJanela {
    const char* botao = "btnEditaMalha";
    const char* lista = nullptr;
    bool aoInserir = true;
    bool rede = false;
};

const std::map<QString, MalhaJanela>& malhasJanelas()
{
    static const std::map<QString, MalhaJanela> m = {
        {"TfrmModeloHidrodinamico", {"btnEditaMalha", nullptr, false, false}},
        {"TfrmDriftan", {"btnAlteraMalha", nullptr, true, false}},
        {"TfrmGeracaoOndas", {nullptr, "cmbMalha", false, false}},
        {"TfrmPropagOndas", {nullptr, "cmbMalhaBatimetria", false, false}},
        {"TfrmKelvra1D", {"btnEditaMalha", nullptr, true, true}},
        {"TfrmModTransporte1D", {"btnEditaMalha", nullptr, true, true}},
        {"TfrmMalha1D", {nullptr, nullptr, false, false}},
    };
    return m;
}

MalhaJanela malhaJanela(const QString& janela)
{
    const auto it = malhasJanelas().find(janela);
    return it == malhasJanelas().end() ? MalhaJanela{} : it->second;
}

// The steps a window cannot take through its controls, and why.
const std::map<std::pair<QString, Passo>, const char*>& semPasso()
{
    // The run needs inputs a bare mesh and a new model lack (times, a
    // boundary with levels, a hydrodynamic model, a wave climate, a network
    // with sections): each window's run is driven through its run control on
    // a complete model by its own tests, named here.
    static const std::map<std::pair<QString, Passo>, const char*> m = {
        {{"TfrmModeloHidrodinamico", Passo::Executa}, "needs a tide boundary and times: UserRoad, RunStart"},
        {{"TfrmModeloEuleriano", Passo::Executa}, "needs a run hydrodynamic model: ExecucaoRealTransporte"},
        {{"TfrmModelotransporte2dh", Passo::Executa}, "needs a run hydrodynamic model: ExecucaoRealTransporte"},
        {{"TfrmModeloSedimentos", Passo::Executa}, "needs a hydrodynamic model and times: ExecucaoRealSed"},
        {{"TfrmDriftan", Passo::Executa}, "needs a run hydrodynamic model and sources: RodadaReal"},
        {{"TfrmGeracaoOndas", Passo::Executa}, "needs a wind of some duration: the wave generation window's tests"},
        {{"TfrmPropagOndas", Passo::Executa}, "needs a grid and its sides: the wave propagation window's tests"},
        {{"TfrmKelvra1D", Passo::Executa}, "needs a network with sections and boundaries: Kelvra1DRealRun"},
        {{"TfrmModTransporte1D", Passo::Executa}, "needs a run 1D hydrodynamic model: Transporte1DRealRun"},
        // The 1D network's window edits a network, not a model: it has no
        // mesh, results folder or run of its own.
        {{"TfrmMalha1D", Passo::Verifica}, "a network has no checks of a model"},
        {{"TfrmMalha1D", Passo::Executa}, "a network has no run"},
    };
    return m;
}

// The control codes a window's model declares its checks send (the model's
// table of codes, which its checks read), how the window finds a code's row
// (by default its `tabelaErros`), and the codes it only shows as text (no
// control of its own). Every registered window has its entry here, or says
// among the steps it cannot take that it has no checks.
struct CodigosModelo {
    std::function<std::vector<int>()> codigos;
    std::set<int> soTexto;
    std::function<bool(const TFormModelo&, int)> mapeado;
};

const std::map<QString, CodigosModelo>& codigosModelos()
{
    static const std::map<QString, CodigosModelo> m = {
        // Péclet number, the section data of the construction, the weather
        // series and the kinetic constants have no control of the run's map.
        {"TfrmModTransporte1D",
         {&TModTransporte1D::CodigosControle,
          {38, 50, 63, 64, 65, 66, 67, 68, 69, 70, 72, 73, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89},
          {}}},
        // The hydrodynamic model's own checks, its wind's and fluxes', and
        // those of its wave script; the wind stations' interval (19) and the
        // initial condition's questions on the absorption (53, 55) name no
        // control of the window and only show their text.
        {"TfrmModeloHidrodinamico",
         {[] {
              std::vector<int> c = THidro::CodigosControle();
              for (int k : TRoteiroMPO::CodigosControle())
                  c.push_back(k);
              return c;
          },
          {19, 53, 55},
          {}}},
        // The transport models' checks: their own, the velocity field's (the
        // flow kind) and those of their inputs.
        // Organic carbon (the last slot) has no control of the window for
        // its initial condition (112) or infiltration (161, 181, 241).
        {"TfrmModeloEuleriano", {&TModQual::CodigosControle, {112, 161, 181, 241}, {}}},
        {"TfrmModelotransporte2dh", {&TModQual::CodigosControle, {112, 161, 181, 241}, {}}},
        // The network, its tide stations, the open boundary's series (1) and
        // the stations (52) only show their text.
        {"TfrmKelvra1D", {&TKelvra1D::CodigosControle, {1, 52}, {}}},
        // A database without boundary rows (33) only shows its text.
        {"TfrmModeloSedimentos", {&TModSed::CodigosControle, {33}, {}}},
        {"TfrmGeracaoOndas", {&TModGeracaoOnda::CodigosControle, {}, {}}},
        // The wave script's checks are the hydrodynamic model's: its window
        // places them.
        {"TfrmPropagOndas", {&TSwelkin::CodigosControle, {}, {}}},
        // The particle window places codes 1 to 56 but 10; the boom's stop
        // time (60) and the wave-stress kind of the wave reader (102) only
        // show their text.
        {"TfrmDriftan",
         {&TDriftan::CodigosControle,
          {10, 60, 102},
          [](const TFormModelo&, int codigo) { return ErroDriftan(codigo) != nullptr; }}},
    };
    return m;
}

// The visible button of `dentro` whose hint is `dica` (the navigator's
// buttons are known by their hints).
QAbstractButton* comDica(QWidget* dentro, const QString& dica)
{
    if (dentro)
        for (QAbstractButton* b : dentro->findChildren<QAbstractButton*>())
            if (b->toolTip() == dica && b->isVisible())
                return b;
    return nullptr;
}

// Brings `w` forward on the pages it lies on, from the outermost in.
void mostra(QWidget* w)
{
    std::vector<std::pair<QTabWidget*, QWidget*>> abas;
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (auto* t = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr);
            t && t->indexOf(p) >= 0)
            abas.emplace_back(t, p);
    for (auto a = abas.rbegin(); a != abas.rend(); ++a)
        a->first->setCurrentWidget(a->second);
    QCoreApplication::processEvents();
}

// A click on `b` as the user gives it; false when the button is not there
// to be clicked.
bool clica(QAbstractButton* b)
{
    if (!b)
        return false;
    mostra(b);
    if (!b->isVisible() || !b->isEnabled())
        return false;
    QTest::mouseClick(b, Qt::LeftButton);
    QCoreApplication::processEvents();
    return true;
}

// The mesh `nome` chosen in the list of the mesh dialog `d`, then its
// accept or cancel button.
void respondeMalha(QWidget* d, const QString& nome, bool aceita)
{
    auto* lista = d->findChild<QComboBox*>(QStringLiteral("cmbMalha"));
    ASSERT_NE(lista, nullptr) << d->objectName().toStdString() << " has no mesh list";
    const int i = lista->findText(nome);
    ASSERT_GE(i, 0) << nome.toStdString() << " is not in the mesh list";
    lista->setCurrentIndex(i);
    emit lista->activated(i);
    QAbstractButton* b = d->findChild<QAbstractButton*>(QLatin1String(aceita ? "btnAceitaMalha" : "btnCancelaMalha"));
    if (!b)
        if (auto* caixa = d->findChild<QDialogButtonBox*>())
            b = caixa->button(aceita ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    ASSERT_NE(b, nullptr) << d->objectName().toStdString() << " has no " << (aceita ? "accept" : "cancel") << " button";
    QTest::mouseClick(b, Qt::LeftButton);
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
        // Its land boundary, the rows a model on it takes; a second mesh and
        // network alike, for the mesh change.
        QStringList fronteira;
        for (int n = 1; n <= 5; ++n)
            fronteira << QStringLiteral("(1,%1,1,%1,'TE')").arg(n);
        exec(file, "INSERT INTO FRONTEIRA (MALID, NONUMERO, CONID, FROPOSICAO, FROTIPOFRONTEIRA) VALUES " +
                       fronteira.join(','));
        exec(file, "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (2, 1, 'outra')");
        exec(file, "INSERT INTO CONTORNO (CONID, MALID) VALUES (2, 2)");
        exec(file,
             "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ) SELECT 2, "
             "NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ FROM [NO] WHERE MALID = 1");
        exec(file,
             "INSERT INTO FRONTEIRA (MALID, NONUMERO, CONID, FROPOSICAO, FROTIPOFRONTEIRA) SELECT 2, NONUMERO, "
             "2, FROPOSICAO, FROTIPOFRONTEIRA FROM FRONTEIRA WHERE MALID = 1");
        exec(file,
             "INSERT INTO MALHA1D (M1DID, ESTID, M1DTITULO, M1DFOIVERIFICADA) VALUES (1, 1, 'rede', 1), "
             "(2, 1, 'outra rede', 1)");
        corvane::RegistrySettings::write("\\Software\\Corvane\\Estudo", "IDENTIFICADOR", 1);
        openDataModule(file);
        // A section on each network: the 1D windows offer networks with
        // sections.
        for (int rede : {1, 2})
            insere("SECAO1D", {{"SE1ID", rede}, {"M1DID", rede}, {"SE1NOME", QStringLiteral("S%1").arg(rede)}});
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
    static void insere(const QString& tabela, std::vector<std::pair<QString, QVariant>> valores)
    {
        editortest::insereLinhaMinima(tabela, std::move(valores));
    }
    QString resultados(const QString& pasta) const { return base + "Resultados/" + pasta; }

    // The rows of a model in every table that holds its key, by mesh where
    // the table names one: "TABLE@mesh=count ...".
    QString linhasModelo(const TRegistroModelo& r, int id)
    {
        QStringList l;
        const QString chave = QLatin1String(r.chave);
        for (const QString& t : tabelasCom(chave)) {
            if (t.compare(QLatin1String(r.tabela), Qt::CaseInsensitive) == 0)
                continue;
            const auto* tabela = DeclaredSchema::embedded().table(t);
            QString malha;
            for (const char* c : {r.malha, "MALID", "M1DID"})
                if (c && tabela->column(QLatin1String(c))) {
                    malha = QLatin1String(c);
                    break;
                }
            const QString porMalha = malha.isEmpty() ? QStringLiteral("''") : malha;
            const QString v = valor(QStringLiteral("SELECT GROUP_CONCAT(m || '=' || n, ' ') FROM (SELECT %1 m, "
                                                   "COUNT(*) n FROM %2 WHERE %3 = %4 GROUP BY %1)")
                                        .arg(porMalha, t, chave)
                                        .arg(id))
                                  .toString();
            if (!v.isEmpty())
                l << t + '@' + v;
        }
        return l.join(' ');
    }
    QString campoModelo(const TRegistroModelo& r, const char* coluna, int id)
    {
        return valor(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4")
                         .arg(QLatin1String(coluna), QLatin1String(r.tabela), QLatin1String(r.chave))
                         .arg(id))
            .toString();
    }
    QString caixas() const { return boxes.join(" | "); }

    // Chooses the mesh `nome` as the window's user does: in the dialog its
    // button opens (accepted or cancelled), or in the page's list.
    bool escolheMalha(TFormModelo& j, const MalhaJanela& mj, const QString& nome, bool aceita)
    {
        if (mj.lista) {
            auto* lista = j.findChild<QComboBox*>(QLatin1String(mj.lista));
            if (!lista)
                return false;
            mostra(lista);
            const int i = lista->findText(nome);
            if (i < 0 || !lista->isEnabled())
                return false;
            if (j.tblModelo().State() == dsBrowse)
                j.tblModelo().Edit();
            lista->setCurrentIndex(i);
            emit lista->activated(i);
            QCoreApplication::processEvents();
            return true;
        }
        auto* botao = mj.botao ? j.findChild<QAbstractButton*>(QLatin1String(mj.botao)) : nullptr;
        if (!botao)
            return false;
        onModal([nome, aceita](QWidget* d) { respondeMalha(d, nome, aceita); });
        const bool clicado = clica(botao);
        QCoreApplication::processEvents();
        EXPECT_EQ(pendingModalActions(), 0) << "the mesh dialog did not open " << caixas().toStdString();
        return clicado;
    }

    // The model inserted and posted through the window's controls: its key
    // (0 when none was stored). With `fechaComEsc` the window is closed by
    // Escape instead of a post, with the title `titulo` still being typed;
    // with `notaComEsc`, that note is typed after the title and Escape
    // pressed in it, the window left as Escape leaves it (0 returned).
    int insereNaJanela(TFormModelo& j, const MalhaJanela& mj, bool fechaComEsc = false,
                       const QString& titulo = QStringLiteral("contrato"), const QString& notaComEsc = QString())
    {
        const QString malha = QLatin1String(mj.rede ? "rede" : "duas");
        const bool temMalha = j.registroModelo().malha != nullptr;
        if (temMalha && mj.aoInserir && !mj.lista)
            onModal([malha](QWidget* d) { respondeMalha(d, malha, true); });
        if (!clica(comDica(j.navegador, QStringLiteral("Insere registro")))) {
            ADD_FAILURE() << "the navigator offers no insert";
            return 0;
        }
        EXPECT_EQ(pendingModalActions(), 0) << "the insert opened no mesh dialog";
        if (j.tblModelo().State() != dsInsert) {
            ADD_FAILURE() << "the insert was not taken " << caixas().toStdString();
            return 0;
        }
        if (temMalha && (!mj.aoInserir || mj.lista)) {
            EXPECT_TRUE(escolheMalha(j, mj, malha, true)) << "the mesh cannot be chosen";
        }
        j.txtTitulo->setFocus();
        QTest::keyClicks(j.txtTitulo, titulo);
        if (!notaComEsc.isEmpty()) {
            // The note typed on its page, then Escape there: the window
            // answers as its close does.
            j.bokModelo->setCurrentWidget(j.tabObservacao);
            j.memObservacao->setFocus();
            QTest::keyClicks(j.memObservacao, notaComEsc);
            QTest::keyClick(j.memObservacao, Qt::Key_Escape);
            QCoreApplication::processEvents();
            return 0;
        }
        if (fechaComEsc) {
            QTest::keyClick(j.txtTitulo, Qt::Key_Escape);
            QCoreApplication::processEvents();
            EXPECT_FALSE(j.isVisible()) << "Escape left the window open " << caixas().toStdString();
            const TRegistroModelo& r = j.registroModelo();
            return valor(QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %3 = '%4'")
                             .arg(QLatin1String(r.chave), QLatin1String(r.tabela), QLatin1String(r.titulo), titulo))
                .toInt();
        }
        grava(j);
        if (j.tblModelo().State() != dsBrowse) {
            ADD_FAILURE() << "the post was refused " << caixas().toStdString();
            j.tblModelo().Cancel();
            return 0;
        }
        return j.IdModelo();
    }

    // Stores the pending edit of the record, as "Aceita" does.
    void grava(TFormModelo& j)
    {
        QCoreApplication::processEvents();
        if (clica(comDica(j.navegador, QStringLiteral("Aceita"))))
            return;
        // An edit has no post button: the record stores it as the user
        // leaves it.
        if (j.tblModelo().State() == dsEdit) {
            try {
                j.tblModelo().Post();
            } catch (const std::exception& e) {
                ADD_FAILURE() << "the edit was refused: " << e.what() << " " << caixas().toStdString();
            }
            return;
        }
        QStringList dicas;
        for (QAbstractButton* b : j.navegador->findChildren<QAbstractButton*>())
            if (b->isVisible())
                dicas << b->toolTip() + (b->isEnabled() ? "" : " (disabled)");
        ADD_FAILURE() << "the navigator offers no post: " << dicas.join(", ").toStdString();
    }

    // Gives up the pending edit of the record, as "Cancela" or "Desfaz" do.
    void desfaz(TFormModelo& j)
    {
        if (!clica(comDica(j.navegador, QStringLiteral("Cancela")))) {
            EXPECT_TRUE(clica(comDica(j.navegador, QStringLiteral("Desfaz")))) << "the navigator offers no cancel";
        }
    }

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
    // with a row in every table the schema gives as holding its key without
    // a key (written past the other keys those rows name), other models'
    // tables aside.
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
        const corvane::CascadeRules regras = j.regrasRemocao();
        for (const QString& filha : regras.undeclared)
            if (!regras.kept.contains(filha, Qt::CaseInsensitive))
                insere(filha, {{r.chave, id}});
        conn().ExecuteNative("PRAGMA foreign_keys=ON");
    }

    // The window shown with its model `id` current.
    void mostraModelo(TFormModelo& j, int id)
    {
        j.show();
        QCoreApplication::processEvents();
        j.tblModelo().Requery();
        EXPECT_TRUE(j.tblModelo().Locate(QLatin1String(j.registroModelo().chave), {id}));
    }

    // The seeded model of a window as a run leaves it: a row in each of
    // its input tables, every column of its rows holding a value (so that
    // no handler of a control returns early on an empty one), the state
    // "OK", current in the shown window. Its input tables.
    QStringList semeiaComResultados(TFormModelo& j, int id);

    QString file, base;
};

} // namespace

TEST_F(ContratoJanelas, EveryModelWindowTakesTheContractsStepsThroughItsOwnControls)
{
    const auto janelas = janelasModelo();
    EXPECT_GE(janelas.size(), 10u) << "the program registers fewer model windows than it has";
    int semeado = 900;
    for (const auto& [nome, j] : janelas) {
        SCOPED_TRACE(nome.toStdString());
        const auto pode = [&nome = nome](Passo p) { return !semPasso().count({nome, p}); };
        const TRegistroModelo& r = j->registroModelo();
        const QString tabela = QLatin1String(r.tabela), chave = QLatin1String(r.chave);
        const MalhaJanela mj = malhaJanela(nome);
        const QString outra = QLatin1String(mj.rede ? "outra rede" : "outra");
        auto& t = j->tblModelo();
        boxes.clear();
        j->show();
        QCoreApplication::processEvents();
        // A window the start-up already showed reads its list again.
        t.Requery();

        // Insert and post: the row on the chosen mesh, its results folder
        // made at once (a first run needs it), the record stored.
        int id = 0;
        if (pode(Passo::Insere)) {
            id = insereNaJanela(*j, mj);
            if (!id) {
                j->close();
                continue;
            }
        } else {
            id = ++semeado;
            semeia(*j, id);
            t.Requery();
        }
        ASSERT_TRUE(t.Locate(chave, {id})) << "the model is not in the window's list";
        EXPECT_EQ(campoModelo(r, r.titulo, id), "contrato");
        if (r.malha) {
            EXPECT_EQ(campoModelo(r, r.malha, id), "1");
        }
        const QString pasta = r.diretorio ? campoModelo(r, r.diretorio, id) : QString();
        if (r.diretorio) {
            EXPECT_FALSE(pasta.trimmed().isEmpty()) << "the model has no results folder";
            EXPECT_TRUE(QFileInfo(resultados(pasta)).isDir()) << "the first post made no results folder";
        }
        EXPECT_EQ(t.State(), dsBrowse);
        if (r.estado) {
            EXPECT_TRUE(j->btnVerificar->isEnabled()) << "a stored model cannot be verified";
        }

        // Verify through the window's own control: the model's checks speak
        // at once (a model stored once needs nothing more to be checked).
        if (r.estado && pode(Passo::Verifica)) {
            defaultAnswer = mrYes;
            EXPECT_TRUE(clica(j->btnVerificar)) << "the model cannot be verified";
            defaultAnswer = mrNo;
            const QString estado = campoModelo(r, r.estado, id);
            EXPECT_TRUE(estado == "VE" || !boxes.isEmpty()) << "the verification said nothing";
            EXPECT_TRUE(estado == "VE" || estado == "NT") << estado.toStdString();
            EXPECT_EQ(t.State(), dsBrowse);
            boxes.clear();
        }
        // And run, through "Executa...", once verified.
        if (r.estado && pode(Passo::Executa)) {
            EXPECT_EQ(campoModelo(r, r.estado, id), "VE") << caixas().toStdString();
            EXPECT_TRUE(clica(j->btnExecuta));
            EXPECT_TRUE(QTest::qWaitFor([&] { return campoModelo(r, r.estado, id) == "OK"; }, 60000))
                << caixas().toStdString();
        }

        // The results folder renamed in letter case only: on Linux another
        // folder, so the results follow.
        const QString resultado = QStringLiteral("M00000000m000.CDS");
        const auto marcaResultado = [&](const QString& em) {
            QDir().mkpath(resultados(em));
            QFile f(resultados(em + '/') + resultado);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        };
        QString atual = pasta;
        if (r.diretorio && pode(Passo::Renomeia)) {
            marcaResultado(pasta);
            const QString minusculas = pasta.toLower() == pasta ? pasta.toUpper() : pasta.toLower();
            t.Edit();
            t.FieldByName(QLatin1String(r.diretorio)).setValue(minusculas);
            grava(*j);
            EXPECT_EQ(t.State(), dsBrowse) << "the rename was refused " << caixas().toStdString();
            if (t.State() != dsBrowse)
                t.Cancel();
            EXPECT_EQ(campoModelo(r, r.diretorio, id), minusculas);
            EXPECT_TRUE(QFileInfo::exists(resultados(minusculas + '/') + resultado)) << "the results stayed behind";
            EXPECT_FALSE(QFileInfo::exists(resultados(pasta)));
            atual = campoModelo(r, r.diretorio, id);
        }

        // The mesh changed and cancelled: in the dialog, and (where the
        // window keeps the change in the record until it is stored) by the
        // record's cancel. The old mesh and its rows stay, and the results.
        bool aplicada = false;
        if (r.malha && pode(Passo::TrocaCancela)) {
            if (r.diretorio)
                marcaResultado(atual);
            const QString antes = linhasModelo(r, id);
            const auto inalterado = [&](const char* como) {
                SCOPED_TRACE(como);
                EXPECT_EQ(campoModelo(r, r.malha, id), "1");
                EXPECT_EQ(linhasModelo(r, id), antes);
                if (r.diretorio) {
                    EXPECT_TRUE(QFileInfo::exists(resultados(atual + '/') + resultado)) << "the results went";
                }
            };
            if (!mj.lista) {
                EXPECT_TRUE(escolheMalha(*j, mj, outra, false));
                inalterado("dialog cancelled");
            }
            answer({mrYes, mrYes, mrYes});
            EXPECT_TRUE(escolheMalha(*j, mj, outra, true));
            clearAnswers();
            if (campoModelo(r, r.malha, id) == "2") {
                // The window stores an accepted change at once: a cancel of
                // the record afterwards gives back nothing the row lost.
                aplicada = true;
                if (corvane::isEditing(t))
                    desfaz(*j);
                EXPECT_EQ(t.FieldByName(QLatin1String(r.malha)).AsString(), "2") << "the record shows another mesh";
            } else {
                EXPECT_TRUE(corvane::isEditing(t)) << "the accepted change is neither stored nor pending";
                desfaz(*j);
                EXPECT_EQ(t.State(), dsBrowse);
                inalterado("record cancelled");
            }
            boxes.clear();
        }

        // The mesh changed and stored: the rows of the new mesh alone, the
        // results gone.
        if (r.malha && pode(Passo::TrocaGrava)) {
            if (r.diretorio && !aplicada)
                marcaResultado(atual);
            const QString antes = linhasModelo(r, id);
            if (!aplicada) {
                answer({mrYes, mrYes, mrYes});
                EXPECT_TRUE(escolheMalha(*j, mj, outra, true));
                clearAnswers();
                if (corvane::isEditing(t))
                    grava(*j);
            }
            EXPECT_EQ(t.State(), dsBrowse) << caixas().toStdString();
            EXPECT_EQ(campoModelo(r, r.malha, id), "2") << caixas().toStdString();
            QString esperado = antes;
            esperado.replace(QRegularExpression(QStringLiteral("@1=")), QStringLiteral("@2="));
            if (!aplicada) {
                EXPECT_EQ(linhasModelo(r, id), esperado) << "the rows of the old mesh stayed or the new one's lack";
            } else {
                EXPECT_FALSE(linhasModelo(r, id).contains("@1=")) << linhasModelo(r, id).toStdString();
            }
            if (r.diretorio) {
                EXPECT_FALSE(QFileInfo::exists(resultados(atual + '/') + resultado)) << "the results stayed";
            }
            boxes.clear();
        }

        // Delete through the navigator: every row that names the model and
        // its folder.
        if (pode(Passo::Remove)) {
            answer({mrOk}); // "Delete record?"
            EXPECT_TRUE(t.Locate(chave, {id}));
            clica(comDica(j->navegador, QStringLiteral("Remove registro")));
            const QStringList mantidas = j->regrasRemocao().kept;
            for (const QString& filha : tabelasCom(chave)) {
                if (mantidas.contains(filha, Qt::CaseInsensitive))
                    continue;
                EXPECT_EQ(
                    valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3").arg(filha, chave).arg(id)).toInt(), 0)
                    << filha.toStdString() << " keeps rows of the deleted model";
            }
            if (r.diretorio) {
                EXPECT_FALSE(QFileInfo::exists(resultados(atual))) << "the results folder stayed";
            }
            EXPECT_FALSE(t.Locate(chave, {id})) << "the window still lists the deleted model";
        }
        EXPECT_EQ(pendingModalActions(), 0);
        j->close();
        QCoreApplication::processEvents();
    }
}

// What a user types is stored when the window closes as when a button
// posts it: a new model's title typed and the window closed by Escape, then
// the title and a number of the model's parameters typed in the stored model
// and the window closed by its close box; reopened, the window shows them.
TEST_F(ContratoJanelas, EveryModelWindowStoresWhatWasTypedWhenItCloses)
{
    for (const auto& [nome, j] : janelasModelo()) {
        SCOPED_TRACE(nome.toStdString());
        const TRegistroModelo& r = j->registroModelo();
        auto& t = j->tblModelo();
        boxes.clear();
        j->show();
        QCoreApplication::processEvents();
        t.Requery();
        const int id = insereNaJanela(*j, malhaJanela(nome), true);
        ASSERT_NE(id, 0) << "the model typed was not stored " << caixas().toStdString();

        j->show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(t.Locate(QLatin1String(r.chave), {id}));
        j->txtTitulo->setFocus();
        j->txtTitulo->selectAll();
        QTest::keyClicks(j->txtTitulo, QStringLiteral("fechado"));
        // A stored number of the model's own, in an edit the user can type in.
        TDBEditZv* numero = nullptr;
        for (TDBEditZv* e : j->findChildren<TDBEditZv*>()) {
            TField* f = e->DataLink().Field();
            if (e->DataSource() && e->DataSource()->DataSet() == &t && f && corvane::isNumericField(*f) &&
                !f->OriginTable().isEmpty() && e->DataField() != QLatin1String(r.chave)) {
                mostra(e);
                if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) {
                    numero = e;
                    break;
                }
            }
        }
        if (numero) {
            numero->setFocus();
            numero->selectAll();
            QTest::keyClicks(numero, QStringLiteral("7"));
        }
        j->close();
        QCoreApplication::processEvents();
        EXPECT_FALSE(j->isVisible()) << "the close box left the window open " << caixas().toStdString();
        EXPECT_EQ(campoModelo(r, r.titulo, id), "fechado");
        if (numero) {
            EXPECT_EQ(campoModelo(r, numero->DataField().toLatin1().constData(), id), "7")
                << numero->objectName().toStdString();
        }
        j->show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(t.Locate(QLatin1String(r.chave), {id}));
        EXPECT_EQ(j->txtTitulo->text(), "fechado");
        if (numero) {
            EXPECT_EQ(numero->DataLink().Field()->AsFloat(), 7.0);
        }
        EXPECT_EQ(pendingModalActions(), 0);
        j->close();
        QCoreApplication::processEvents();
    }
}

// A page that keeps what the frame tells it of the record's columns.
class PaginaOuvinte : public TPaginaModelo {
public:
    using TPaginaModelo::TPaginaModelo;
    void campoAlterado(const QString& campo) override { campos << campo; }
    QStringList campos;
};

// Every changed column of the record reaches every page once, through the
// frame: a page added to any registered window hears of the whole record
// when another model becomes current, of each column an edit changes (once,
// whatever the window does of its own with it), and of the whole record
// again when the edit is given up.
TEST_F(ContratoJanelas, EveryChangeOfTheRecordReachesEveryPageOnceThroughTheFrame)
{
    int semeado = 960;
    for (const auto& [nome, j] : janelasModelo()) {
        SCOPED_TRACE(nome.toStdString());
        const TRegistroModelo& r = j->registroModelo();
        const int id = ++semeado;
        semeia(*j, id);
        auto ouvinte = std::make_unique<PaginaOuvinte>(*j);
        PaginaOuvinte& p = *ouvinte;
        j->adicionaPagina(std::move(ouvinte));
        auto& t = j->tblModelo();
        boxes.clear();
        mostraModelo(*j, id);
        EXPECT_TRUE(p.campos.contains(QString())) << "no page heard of the record opened";

        p.campos.clear();
        t.Edit();
        t.FieldByName(QLatin1String(r.titulo)).setValue(QStringLiteral("ouvido"));
        EXPECT_EQ(p.campos.count(QLatin1String(r.titulo)), 1) << p.campos.join(',').toStdString();
        for (const QString& c : p.campos)
            EXPECT_EQ(p.campos.count(c), 1) << c.toStdString() << " told more than once";

        p.campos.clear();
        t.Cancel();
        EXPECT_TRUE(p.campos.contains(QString())) << "no page heard that the edit was given up";
        EXPECT_FALSE(p.campos.contains(QLatin1String(r.titulo))) << p.campos.join(',').toStdString();
        j->close();
        QCoreApplication::processEvents();
    }
}

// A refused check shows the field at fault the same way on every registered
// window: the pages that hold the control become current, the control takes
// the focus, and the refusal's text is raised for the error box.
TEST_F(ContratoJanelas, ARefusedCheckShowsAndFocusesItsControlOnEveryWindow)
{
    int semeado = 940;
    for (const auto& [nome, j] : janelasModelo()) {
        SCOPED_TRACE(nome.toStdString());
        const int id = ++semeado;
        semeia(*j, id);
        mostraModelo(*j, id);
        // A field of the model on a page other than the first.
        QWidget* campo = nullptr;
        for (TDBEditZv* e : j->bokModelo->findChildren<TDBEditZv*>()) {
            if (e->isVisible() || !e->isEnabled())
                continue;
            mostra(e);
            if (e->isVisible()) {
                campo = e;
                break;
            }
        }
        if (!campo) {
            campo = j->memObservacao; // a window of one page of inputs
        }
        j->bokModelo->setCurrentWidget(campo == j->memObservacao ? j->tabParametros : j->tabObservacao);
        j->txtTitulo->setFocus();
        QCoreApplication::processEvents();
        ASSERT_FALSE(campo->isVisible());
        try {
            j->Recusa(campo, QStringLiteral("recusado"));
        } catch (const corvane::ComponentError& e) {
            EXPECT_STREQ(e.what(), "recusado");
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(campo->isVisible()) << campo->objectName().toStdString() << " is not shown";
        EXPECT_EQ(j->focusWidget(), campo) << campo->objectName().toStdString() << " has not the focus";
        j->close();
        QCoreApplication::processEvents();
    }
}

// "Edita" on a model with results is the frame's step on every registered
// window: its button asks the one question (a "Não" leaves the model, its
// state and its results as they were), and a "Sim" empties the results
// folder, stores the state a released model takes and unlocks the inputs.
TEST_F(ContratoJanelas, EditaAsksTheFramesQuestionOnceAndReleasesTheModel)
{
    // A wave model without its results has not run.
    const std::map<QString, QString> liberado = {{"TfrmGeracaoOndas", "NT"}, {"TfrmPropagOndas", "NT"}};
    const QString pergunta = QStringLiteral("Para editar este modelo, serão removidos todos os resultados associados.");
    int semeado = 920;
    for (const auto& [nome, j] : janelasModelo()) {
        const TRegistroModelo& r = j->registroModelo();
        if (!r.estado || !r.diretorio)
            continue; // a network has no run nor results
        SCOPED_TRACE(nome.toStdString());
        const int id = ++semeado;
        semeia(*j, id);
        ExecutaSql(conn(),
                   QStringLiteral("UPDATE %1 SET %2 = 'OK' WHERE %3 = :ID")
                       .arg(QLatin1String(r.tabela), QLatin1String(r.estado), QLatin1String(r.chave)),
                   {{QStringLiteral("ID"), id}});
        const QString arquivo = resultados(QStringLiteral("CTR%1").arg(id)) + "/resultado.txt";
        QDir().mkpath(QFileInfo(arquivo).path());
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        mostraModelo(*j, id);
        ASSERT_FALSE(j->Editavel());

        boxes.clear();
        answer({mrNo});
        ASSERT_TRUE(clica(comDica(j->navegador, QStringLiteral("Edita")))) << "no \"Edita\" to click";
        ASSERT_EQ(boxes.size(), 1) << caixas().toStdString();
        EXPECT_TRUE(boxes[0].startsWith(pergunta) && boxes[0].endsWith(QStringLiteral(" Confirma?")))
            << boxes[0].toStdString();
        EXPECT_EQ(campoModelo(r, r.estado, id), "OK");
        EXPECT_TRUE(QFile::exists(arquivo));
        EXPECT_FALSE(j->Editavel());

        boxes.clear();
        answer({mrYes});
        ASSERT_TRUE(clica(comDica(j->navegador, QStringLiteral("Edita"))));
        ASSERT_EQ(boxes.size(), 1) << caixas().toStdString();
        EXPECT_TRUE(boxes[0].startsWith(pergunta)) << boxes[0].toStdString();
        const auto l = liberado.find(nome);
        EXPECT_EQ(campoModelo(r, r.estado, id), l == liberado.end() ? QStringLiteral("VE") : l->second);
        EXPECT_FALSE(QFile::exists(arquivo));
        EXPECT_TRUE(j->Editavel());
        EXPECT_EQ(j->tblModelo().State(), dsBrowse);
        j->close();
        QCoreApplication::processEvents();
    }
}

// The run's life is the frame's on every model window: when its thread
// starts, the model is "EX" with the run's record and the flag; the state
// changes afterwards only on the thread's end message (the end's state on
// the model and on every model its run carries, by the models' one rule),
// an end that comes later changes nothing; the program's end during the
// run leaves the model and its carried models "TA", no flag, no record.
TEST_F(ContratoJanelas, EveryModelWindowsRunLivesAndEndsThroughTheFrame)
{
    const auto registros = [this] { return ValorSql(conn(), QStringLiteral("SELECT COUNT(*) FROM EXECUCAOVIVA")); };
    int semeado = 940;
    for (const auto& [nome, j] : janelasModelo()) {
        const TRegistroModelo& r = j->registroModelo();
        if (!r.estado)
            continue; // a network has no run
        SCOPED_TRACE(nome.toStdString());
        for (const bool termina : {false, true}) {
            SCOPED_TRACE(termina ? "the program ends" : "the thread ends");
            const int id = ++semeado;
            semeia(*j, id);
            mostraModelo(*j, id);
            const auto carregados = ModelosCarregados(conn(), QLatin1String(r.tabela), id);
            const auto estados = [&] {
                QStringList e{campoModelo(r, r.estado, id)};
                for (const TModeloCarregado& m : carregados)
                    e << ValorSql(conn(),
                                  QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :ID")
                                      .arg(QLatin1String(m.estado), QLatin1String(m.tabela), QLatin1String(m.chave)),
                                  {{QStringLiteral("ID"), m.id}})
                             .toString();
                e.removeDuplicates();
                return e.join(QLatin1Char(','));
            };
            QString aoIniciar;
            ASSERT_TRUE(TAcessoExecucao::comeca(*j, [&] {
                aoIniciar =
                    campoModelo(r, r.estado, id) + ":" + registros().toString() + (j->Executando() ? ":run" : ":idle");
            }));
            EXPECT_EQ(aoIniciar, "EX:1:run");
            EXPECT_FALSE(j->Editavel()) << "the inputs of a running model are locked";
            if (!termina) {
                corvane::sendMessage(j, ModelMessage::FimExecucao, {});
                QCoreApplication::processEvents();
                EXPECT_FALSE(j->Executando());
                EXPECT_EQ(estados(), "OK") << caixas().toStdString();
                EXPECT_EQ(registros().toInt(), 0);
                // A late end message stores nothing.
                ExecutaSql(conn(),
                           QStringLiteral("UPDATE %1 SET %2 = 'RP' WHERE %3 = :ID")
                               .arg(QLatin1String(r.tabela), QLatin1String(r.estado), QLatin1String(r.chave)),
                           {{QStringLiteral("ID"), id}});
                corvane::sendMessage(j, ModelMessage::FimExecucao, {});
                QCoreApplication::processEvents();
                EXPECT_EQ(campoModelo(r, r.estado, id), "RP");
                j->close();
            } else {
                corvane::endOnTermination();
                corvane::clearProgramEndRequest();
                EXPECT_FALSE(j->isVisible());
                EXPECT_FALSE(j->Executando());
                EXPECT_EQ(estados(), "TA");
                EXPECT_EQ(registros().toInt(), 0);
            }
            QCoreApplication::processEvents();
            boxes.clear();
        }
    }
}

// Escape on a new model in which nothing was typed gives the insert up: the
// window closes without a word and stores nothing. With a note typed but no
// title, Escape closes as the close box does: the model is stored with its
// note, or (where a title is required) the refusal is shown, the window
// stays open and the note is kept.
TEST_F(ContratoJanelas, EscapeOnANewModelWithoutATitleGivesTheInsertUpUnlessSomethingWasTyped)
{
    for (const auto& [nome, j] : janelasModelo()) {
        for (const QString& nota : {QString(), QStringLiteral("nota digitada")}) {
            SCOPED_TRACE(nome.toStdString() + " note '" + nota.toStdString() + "'");
            const TRegistroModelo& r = j->registroModelo();
            const auto linhas = [&r] {
                return valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(r.tabela))).toInt();
            };
            boxes.clear();
            j->show();
            QCoreApplication::processEvents();
            j->tblModelo().Requery();
            const int antes = linhas();
            if (nota.isEmpty()) {
                insereNaJanela(*j, malhaJanela(nome), true, QString());
                EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
                EXPECT_NE(j->tblModelo().State(), dsInsert);
                EXPECT_EQ(linhas(), antes);
            } else if (insereNaJanela(*j, malhaJanela(nome), false, QString(), nota); j->isVisible()) {
                // A model the title is required of: refused, the note kept.
                EXPECT_EQ(boxes.size(), 1) << caixas().toStdString();
                EXPECT_EQ(j->tblModelo().State(), dsInsert);
                EXPECT_EQ(j->memObservacao->toPlainText(), nota);
                EXPECT_EQ(linhas(), antes);
            } else {
                // A model stored without a title: stored with its note.
                EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
                EXPECT_EQ(linhas(), antes + 1);
                EXPECT_EQ(valor(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3 DESC LIMIT 1")
                                    .arg(QLatin1String(r.observacao), QLatin1String(r.tabela), QLatin1String(r.chave)))
                              .toString(),
                          nota);
            }
            EXPECT_EQ(pendingModalActions(), 0);
            if (j->isVisible())
                j->tblModelo().Cancel();
            j->close();
            QCoreApplication::processEvents();
        }
    }
}

// A new row nothing was typed in, left in a grid of a stored model's window
// with the focus outside the grid, is given up by the window's Escape: the
// window closes without a word and the grid's table holds no row of empty
// fields. Each grid of every window on its own.
TEST_F(ContratoJanelas, EscapeGivesUpANewGridRowNothingWasTypedIn)
{
    for (const auto& [nome, j] : janelasModelo()) {
        SCOPED_TRACE(nome.toStdString());
        const TRegistroModelo& r = j->registroModelo();
        boxes.clear();
        j->show();
        QCoreApplication::processEvents();
        j->tblModelo().Requery();
        const int id = insereNaJanela(*j, malhaJanela(nome), true);
        ASSERT_NE(id, 0) << caixas().toStdString();
        const QList<TGridZv*> grades = j->findChildren<TGridZv*>();
        for (TGridZv* g : grades) {
            SCOPED_TRACE(g->objectName().toStdString());
            boxes.clear();
            j->show();
            QCoreApplication::processEvents();
            ASSERT_TRUE(j->tblModelo().Locate(QLatin1String(r.chave), {id}));
            mostra(g);
            corvane::SqlDataset* ds = g->dataModel()->DataSet();
            const bool aberta = ds && ds->Active() && !ds->baseTable().isEmpty() && ds->State() == dsBrowse &&
                                g->isVisible() && g->isEnabled() &&
                                g->editTriggers() != QAbstractItemView::NoEditTriggers;
            const auto linhas = [ds] {
                return valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(ds->baseTable())).toInt();
            };
            bool inserindo = false;
            const int antes = aberta ? linhas() : 0;
            if (aberta) {
                try {
                    ds->Append();
                    inserindo = ds->State() == dsInsert;
                } catch (const std::exception&) {
                    // a grid that takes new rows through its page's buttons only
                }
            }
            if (!inserindo) {
                boxes.clear();
                j->close();
                QCoreApplication::processEvents();
                continue;
            }
            QCoreApplication::processEvents();
            j->txtTitulo->setFocus();
            QCoreApplication::processEvents();
            ASSERT_EQ(ds->State(), dsInsert) << "the row went before the close";
            QTest::keyClick(j->txtTitulo, Qt::Key_Escape);
            QCoreApplication::processEvents();
            EXPECT_FALSE(j->isVisible()) << caixas().toStdString();
            EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
            EXPECT_EQ(linhas(), antes) << "an untouched row was stored in " << ds->baseTable().toStdString();
            if (j->isVisible()) {
                ds->Cancel();
                j->close();
                QCoreApplication::processEvents();
            }
        }
        EXPECT_EQ(pendingModalActions(), 0);
    }
}

// A pending row before every action: a row of a grid, new and untouched or
// with a cell typed, and "Verificar" clicked at once (no event let through
// between, as a quick hand gives it). The check runs on the rows as the
// user left them: the untouched row given up (never stored), the typed one
// stored; or, when the base refuses the typed row, its refusal is said once
// and the check does not run. Each grid of every window on its own.
TEST_F(ContratoJanelas, APendingGridRowIsStoredOrGivenUpBeforeTheWindowsAction)
{
    for (const auto& [nome, j] : janelasModelo()) {
        SCOPED_TRACE(nome.toStdString());
        const TRegistroModelo& r = j->registroModelo();
        boxes.clear();
        j->show();
        QCoreApplication::processEvents();
        j->tblModelo().Requery();
        const int id = insereNaJanela(*j, malhaJanela(nome), true);
        ASSERT_NE(id, 0) << caixas().toStdString();
        j->show();
        QCoreApplication::processEvents();
        j->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(j));
        int verificacoes = 0;
        const auto ligacao = QObject::connect(j->btnVerificar, &QAbstractButton::clicked, [&] { ++verificacoes; });
        for (TGridZv* g : j->findChildren<TGridZv*>()) {
            for (const bool digitada : {false, true}) {
                SCOPED_TRACE(g->objectName().toStdString() + (digitada ? ", a cell typed" : ", untouched"));
                ASSERT_TRUE(j->tblModelo().Locate(QLatin1String(r.chave), {id}));
                mostra(g);
                corvane::SqlDataset* ds = g->dataModel()->DataSet();
                if (!ds || !ds->Active() || ds->baseTable().isEmpty() || ds->State() != dsBrowse || !g->isVisible() ||
                    !g->isEnabled() || g->editTriggers() == QAbstractItemView::NoEditTriggers)
                    break;
                const auto linhas = [ds] {
                    return valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(ds->baseTable())).toInt();
                };
                const int antes = linhas();
                try {
                    ds->Append();
                } catch (const std::exception&) {
                    break; // a grid that takes new rows through its page's buttons only
                }
                if (ds->State() != dsInsert)
                    break;
                QCoreApplication::processEvents();
                g->setFocus();
                bool escrita = false;
                for (int c = 0; digitada && !escrita && c < g->model()->columnCount(); ++c) {
                    const QModelIndex i = g->model()->index(ds->RecNo() - 1, c);
                    // as the cell's editor writes what was typed
                    escrita = !g->isComputedColumn(c) && (g->model()->flags(i) & Qt::ItemIsEditable) &&
                              g->model()->setData(i, QStringLiteral("1"), Qt::EditRole);
                }
                // A cell that takes no input of its own (a value the grid
                // sets) leaves the row untouched: the other case.
                if (digitada && (!escrita || g->newRowUntouched())) {
                    ds->Cancel();
                    break;
                }
                mostra(j->btnVerificar);
                if (!j->btnVerificar->isVisible() || !j->btnVerificar->isEnabled()) {
                    ds->Cancel();
                    break;
                }
                boxes.clear();
                verificacoes = 0;
                QTest::mouseClick(j->btnVerificar, Qt::LeftButton);
                const int caixasNaAcao = boxes.size();
                if (!digitada) {
                    EXPECT_NE(ds->State(), dsInsert) << "the check ran with the new row pending";
                    EXPECT_EQ(linhas(), antes) << "an untouched row was stored in " << ds->baseTable().toStdString();
                    EXPECT_EQ(verificacoes, 1);
                } else if (corvane::isEditing(*ds)) {
                    // refused: said once, and no check
                    EXPECT_EQ(verificacoes, 0) << "the check ran with the row pending " << caixas().toStdString();
                    EXPECT_EQ(caixasNaAcao, 1) << caixas().toStdString();
                } else {
                    EXPECT_EQ(linhas(), antes + 1) << ds->baseTable().toStdString();
                    EXPECT_EQ(verificacoes, 1);
                }
                QCoreApplication::processEvents();
                EXPECT_EQ(boxes.size(), caixasNaAcao)
                    << "the row was taken up again after the action " << caixas().toStdString();
                if (corvane::isEditing(*ds))
                    ds->Cancel();
            }
        }
        QObject::disconnect(ligacao);
        boxes.clear();
        j->close();
        QCoreApplication::processEvents();
        if (j->isVisible()) {
            j->tblModelo().Cancel();
            j->close();
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(pendingModalActions(), 0);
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
                << " without a key the delete follows: declare it among the schema's references without a key";
    }
}

// A rename of the results folder whose post fails (the base held by a
// second connection) or whose move fails once the row is stored (the new
// name taken by a plain file between the check and the move): in every
// window the row keeps naming the folder that holds the results.
TEST_F(ContratoJanelas, TheRowAndTheResultsFolderAgreeWhenARenameFails)
{
    const QString resultado = QStringLiteral("M00000000m000.CDS");
    int semeado = 950;
    for (const auto& [nome, j] : janelasModelo()) {
        const TRegistroModelo& r = j->registroModelo();
        if (!r.diretorio)
            continue;
        SCOPED_TRACE(nome.toStdString());
        const int id = ++semeado;
        semeia(*j, id);
        auto& t = j->tblModelo();
        boxes.clear();
        j->show();
        QCoreApplication::processEvents();
        t.Requery();
        ASSERT_TRUE(t.Locate(QLatin1String(r.chave), {id}));
        const QString antiga = QStringLiteral("CTR%1").arg(id), nova = QStringLiteral("NOVA%1").arg(id);
        QDir().mkpath(resultados(antiga));
        {
            QFile f(resultados(antiga + '/') + resultado);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        const auto concordam = [&](const QString& guardada, const char* quando) {
            SCOPED_TRACE(quando);
            EXPECT_EQ(campoModelo(r, r.diretorio, id), guardada);
            EXPECT_TRUE(QFileInfo::exists(resultados(guardada + '/') + resultado)) << "the results are not there";
            const QString outra = guardada == antiga ? nova : antiga;
            EXPECT_FALSE(QFileInfo::exists(resultados(outra + '/') + resultado)) << "the results went elsewhere";
        };
        // The folder's name typed into the window's folder edit.
        const auto digita = [&](const QString& pasta) {
            QLineEdit* edit = nullptr;
            for (auto* e : j->findChildren<QLineEdit*>())
                if (auto* dc = dynamic_cast<TDataControl*>(e);
                    dc && dc->DataField() == QLatin1String(r.diretorio) && e->isEnabled() && !e->isReadOnly())
                    edit = e;
            if (!edit) {
                ADD_FAILURE() << "the window has no folder edit";
                return;
            }
            mostra(edit);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, pasta);
            // The user leaves the field for the title, which stores the text.
            j->txtTitulo->setFocus();
            QCoreApplication::processEvents();
            EXPECT_TRUE(corvane::isEditing(t));
            EXPECT_EQ(t.FieldByName(QLatin1String(r.diretorio)).AsString(), pasta) << "the typed name was not taken";
        };
        const auto posta = [&]() -> QString {
            try {
                t.Post();
            } catch (const std::exception& e) {
                return QString::fromUtf8(e.what());
            }
            return {};
        };

        // The base held by another connection: the post fails, the files
        // stay with the name the row holds; once it is free, they move.
        {
            sqlite3* outra = nullptr;
            ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &outra), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(outra, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_busy_timeout(conn().handle(), 50);
            digita(nova);
            EXPECT_FALSE(posta().isEmpty()) << "the post went through a held base";
            concordam(antiga, "post refused");
            EXPECT_TRUE(corvane::isEditing(t)) << "the typed name was given up";
            sqlite3_exec(outra, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(outra);
            sqlite3_busy_timeout(conn().handle(), 5000);
            if (corvane::isEditing(t)) {
                EXPECT_EQ(posta(), QString()) << caixas().toStdString();
            }
            concordam(nova, "post taken");
        }

        // The old name taken by a plain file after the check: the row is
        // stored, the files cannot follow, and the row names them again.
        {
            const auto decide = t.BeforePost;
            t.BeforePost = [&, decide](corvane::SqlDataset& ds) {
                decide(ds);
                QFile bloqueio(resultados(antiga));
                EXPECT_TRUE(bloqueio.open(QIODevice::WriteOnly));
            };
            boxes.clear();
            digita(antiga);
            EXPECT_EQ(posta(), QString()) << caixas().toStdString();
            t.BeforePost = decide;
            QFile::remove(resultados(antiga));
            concordam(nova, "move failed");
            EXPECT_EQ(t.FieldByName(QLatin1String(r.diretorio)).AsString(), nova) << "the window shows another name";
            EXPECT_FALSE(boxes.isEmpty()) << "the failed move was not told";
        }
        if (corvane::isEditing(t))
            t.Cancel();
        j->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(ContratoJanelas, EveryControlCodeAModelsChecksSendIsPlacedByItsWindow)
{
    const auto janelas = janelasModelo();
    for (const auto& [nome, j] : janelas) {
        SCOPED_TRACE(nome.toStdString());
        // A window without checks of a model says so among the steps it
        // cannot take; every other one names its model's codes here.
        if (semPasso().count({nome, Passo::Verifica}))
            continue;
        const auto it = codigosModelos().find(nome);
        if (it == codigosModelos().end()) {
            ADD_FAILURE() << "a registered window whose model's control codes are not in codigosModelos";
            continue;
        }
        j->show();
        QCoreApplication::processEvents();
        const CodigosModelo& cm = it->second;
        const TTabelaErros* mapa = j->tabelaErros();
        if (!cm.mapeado) {
            ASSERT_NE(mapa, nullptr);
        }
        const std::vector<int> codigos = cm.codigos();
        EXPECT_FALSE(codigos.empty()) << "the model declares no control code of its checks";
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

namespace {

// A row of another model that names a window's model and refuses its delete
// (set up past the windows: each is made by another model's window), and
// the text the user reads.
struct Referencia {
    std::function<void(int id)> cria;
    QString texto;
};

// The windows whose model no other model's row names through a kept key,
// and why: only a base held elsewhere refuses their delete.
const std::map<QString, const char*> kSemReferencia = {
    {"TfrmModeloEuleriano", "no other model names a 2DH transport model through a key"},
    {"TfrmModelotransporte2dh", "no other model names a 2DH transport model through a key"},
    {"TfrmDriftan", "no other model names a particle model"},
    {"TfrmModTransporte1D", "its couplings go with it"},
};

// A second program holding the base: an open write transaction on a
// connection of its own. The project connection waits `espera` ms for it.
class BaseOcupada {
public:
    BaseOcupada(const QString& arquivo, TADOConnectionZV& projeto, int espera) : projeto_(projeto)
    {
        EXPECT_EQ(sqlite3_open_v2(arquivo.toUtf8().constData(), &outra_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(outra_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_busy_timeout(projeto_.handle(), espera);
    }
    ~BaseOcupada()
    {
        sqlite3_exec(outra_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(outra_);
        sqlite3_busy_timeout(projeto_.handle(), 5000);
    }
    BaseOcupada(const BaseOcupada&) = delete;
    BaseOcupada& operator=(const BaseOcupada&) = delete;

private:
    TADOConnectionZV& projeto_;
    sqlite3* outra_ = nullptr;
};

} // namespace

TEST_F(ContratoJanelas, ARefusedDeleteThroughTheNavigatorIsSaidAndTheModelStays)
{
    // A hydrodynamic model of the study, for the rows that name one.
    insere("MODELOHIDRODINAMICO", {{"MDHID", 7100}, {"ESTID", 1}, {"MALID", 1}, {"MDHTITULO", "base"}});
    const auto cascata = [](const char* tabela, const char* quem) {
        return QStringLiteral("Não foi possível remover o registro de %1: 1 linha(s) de %2 ainda se referem a ele.")
            .arg(QLatin1String(tabela), QLatin1String(quem));
    };
    const std::map<QString, Referencia> referencias = {
        {"TfrmModeloHidrodinamico",
         {[](int id) {
              insere("MODELOSEDIMENTO", {{"MSDID", 7200}, {"ESTID", 1}, {"MALID", 1}, {"MDHID", id}});
          },
          QString::fromUtf8("O modelo não pode ser removido pois existe(m) modelo(s) usando os seus resultados: "
                            "\r1 Modelo(s) de Sedimento Não Coesivos\r")}},
        {"TfrmModeloSedimentos",
         {[](int id) {
              for (int mdhid : {7101, 7102})
                  insere("MODELOHIDRODINAMICO", {{"MDHID", mdhid}, {"ESTID", 1}, {"MALID", 1}, {"MSDID", id}});
          },
          QString::fromUtf8("O modelo não pode ser removido pois esta sendo utilizado por 2 modelos hidrodinâmicos.")}},
        {"TfrmGeracaoOndas",
         {[](int id) {
              ExecutaSql(conn(), "UPDATE MODELOHIDRODINAMICO SET MGOID = :ID WHERE MDHID = 7100", {{"ID", id}});
          },
          cascata("MODGERACAOONDA", "MODELOHIDRODINAMICO")}},
        {"TfrmPropagOndas",
         {[](int id) {
              insere("PROPAGONDAACOPLADOMH", {{"MDHID", 7100}, {"RDFID", id}});
          },
          cascata("REFDIF", "PROPAGONDAACOPLADOMH")}},
        {"TfrmKelvra1D",
         {[](int id) {
              insere("MODTRANSP1D", {{"MT1ID", 7300}, {"ESTID", 1}, {"M1DID", 1}, {"MH1ID", id}});
          },
          cascata("KELVRA1D", "MODTRANSP1D")}},
        {"TfrmMalha1D",
         {[](int id) {
              insere("KELVRA1D", {{"MH1ID", 7400}, {"ESTID", 1}, {"M1DID", id}});
          },
          QString::fromUtf8("Não é possível remover a malha pois existem modelos associados a ela.")}},
    };
    // What a user's delete must leave as it was.
    const auto retrato = [&](TFormModelo& j, int id) {
        const TRegistroModelo& r = j.registroModelo();
        QString pasta;
        if (r.diretorio) {
            const QString nome = campoModelo(r, r.diretorio, id);
            pasta = nome + (QFileInfo::exists(resultados(nome + "/M00000000m000.CDS")) ? ":files" : ":gone");
        }
        return QStringList{campoModelo(r, r.titulo, id), linhasModelo(r, id), pasta}.join(" | ");
    };
    for (const auto& [nome, j] : janelasModelo()) {
        SCOPED_TRACE(nome.toStdString());
        const TRegistroModelo& r = j->registroModelo();
        auto& t = j->tblModelo();
        boxes.clear();
        j->show();
        QCoreApplication::processEvents();
        t.Requery();
        const int id = insereNaJanela(*j, malhaJanela(nome));
        if (!id) {
            j->close();
            continue;
        }
        if (r.diretorio) {
            const QString pasta = resultados(campoModelo(r, r.diretorio, id));
            QDir().mkpath(pasta);
            QFile f(pasta + "/M00000000m000.CDS");
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        }
        const auto recusada = [&](const char* como, const std::function<bool(const QString&)>& texto) {
            SCOPED_TRACE(como);
            const QString antes = retrato(*j, id);
            boxes.clear();
            answer({mrOk}); // "Delete record?"
            ASSERT_TRUE(t.Locate(QLatin1String(r.chave), {id}));
            EXPECT_TRUE(clica(comDica(j->navegador, QStringLiteral("Remove registro"))));
            clearAnswers();
            ASSERT_FALSE(boxes.isEmpty());
            EXPECT_EQ(boxes.front(), "Delete record?");
            EXPECT_TRUE(boxes.size() > 1 && texto(boxes.back())) << caixas().toStdString();
            EXPECT_EQ(retrato(*j, id), antes);
            EXPECT_TRUE(t.Locate(QLatin1String(r.chave), {id})) << "the window no longer lists the model";
            EXPECT_EQ(t.State(), dsBrowse);
            // The program goes on: the window's navigator still moves.
            EXPECT_TRUE(j->isVisible());
            EXPECT_TRUE(QApplication::activeModalWidget() == nullptr || QApplication::activeModalWidget() == j);
        };
        // (a) A row of another model names it.
        if (const auto it = referencias.find(nome); it != referencias.end()) {
            it->second.cria(id);
            recusada("named by another model", [&](const QString& b) { return b == it->second.texto; });
            for (const char* sql :
                 {"DELETE FROM MODELOSEDIMENTO WHERE MSDID = 7200",
                  "DELETE FROM MODELOHIDRODINAMICO WHERE MDHID IN (7101, 7102)",
                  "UPDATE MODELOHIDRODINAMICO SET MGOID = NULL WHERE MDHID = 7100",
                  "DELETE FROM PROPAGONDAACOPLADOMH WHERE MDHID = 7100", "DELETE FROM MODTRANSP1D WHERE MT1ID = 7300",
                  "DELETE FROM KELVRA1D WHERE MH1ID = 7400"})
                ExecutaSql(conn(), QLatin1String(sql), {});
        } else {
            EXPECT_TRUE(kSemReferencia.count(nome)) << "no row that refuses this window's delete is named here";
        }
        // (b) Another program holds the base.
        {
            BaseOcupada ocupada(file, conn(), 100);
            recusada("base held by another connection",
                     [](const QString& b) { return b.contains(QString::fromUtf8("está ocupada por outro programa")); });
        }
        // Once the base is free, the same delete goes through.
        answer({mrOk});
        EXPECT_TRUE(clica(comDica(j->navegador, QStringLiteral("Remove registro"))));
        clearAnswers();
        EXPECT_FALSE(t.Locate(QLatin1String(r.chave), {id})) << caixas().toStdString();
        EXPECT_EQ(pendingModalActions(), 0);
        j->close();
        QCoreApplication::processEvents();
    }
}

namespace {

// The edit of the window's record bound to `coluna` that the user can type
// in (null when there is none).
QLineEdit* editDe(TFormModelo& j, const char* coluna)
{
    for (auto* e : j.findChildren<QLineEdit*>())
        if (auto* dc = dynamic_cast<TDataControl*>(e);
            dc && dc->DataSource() && dc->DataSource()->DataSet() == &j.tblModelo() &&
            dc->DataField().compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0) {
            mostra(e);
            if (e->isEnabled() && !e->isReadOnly())
                return e;
        }
    return nullptr;
}

// `texto` typed over what `edit` shows, then the title focused, as a user
// leaving the field does.
void digitaEm(TFormModelo& j, QLineEdit* edit, const QString& texto)
{
    mostra(edit);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, texto);
    j.txtTitulo->setFocus();
    QCoreApplication::processEvents();
}

// A question a window's post asks of a typed value, whose "Não" gives the
// post up: the column, the value typed and the question.
struct PerguntaGravacao {
    const char* coluna;
    const char* valor;
    const char* pergunta;
    const char* outraColuna; // another column typed before the close
};

const std::multimap<QString, PerguntaGravacao> kPerguntasGravacao = {
    {"TfrmMalha1D",
     {"M1DMASSAESPECIFICAAGUA", "1030", "A massa específica da água é maior que 1027. Confirma?", "M1DDIFERENCARN"}},
    {"TfrmMalha1D",
     {"M1DMASSAESPECIFICAAGUA", "990", "A massa específica da água é menor que 995. Confirma?", "M1DDIFERENCARN"}},
};

} // namespace

// A results folder typed with the name of a folder that exists, then the
// close box: the window refuses the name, or asks whether the stored name
// stays; a "Não" or the refusal keeps the window open on the folder field
// with the title and the folder as typed, and nothing stored. Another name
// typed, the close stores both.
TEST_F(ContratoJanelas, AFolderNameRefusedOrDeclinedAtTheCloseKeepsTheWindowOpenWithWhatWasTyped)
{
    int semeado = 1100;
    for (const auto& [nome, j] : janelasModelo()) {
        const TRegistroModelo& r = j->registroModelo();
        if (!r.diretorio)
            continue;
        SCOPED_TRACE(nome.toStdString());
        const int id = ++semeado;
        semeia(*j, id);
        const QString guardada = QStringLiteral("CTR%1").arg(id), ocupada = QStringLiteral("OCUP%1").arg(id),
                      livre = QStringLiteral("LIVRE%1").arg(id);
        QDir().mkpath(resultados(guardada));
        QDir().mkpath(resultados(ocupada));
        {
            QFile f(resultados(guardada + "/M00000000m000.CDS"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        auto& t = j->tblModelo();
        boxes.clear();
        j->show();
        QCoreApplication::processEvents();
        t.Requery();
        ASSERT_TRUE(t.Locate(QLatin1String(r.chave), {id}));
        QLineEdit* pasta = editDe(*j, r.diretorio);
        ASSERT_NE(pasta, nullptr) << "the window has no folder edit";
        j->txtTitulo->setFocus();
        j->txtTitulo->selectAll();
        QTest::keyClicks(j->txtTitulo, QStringLiteral("digitado"));
        digitaEm(*j, pasta, ocupada);
        defaultAnswer = mrNo;
        j->close();
        QCoreApplication::processEvents();
        EXPECT_TRUE(j->isVisible()) << "the window closed " << caixas().toStdString();
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const QString& b) {
            return b.contains(QString::fromUtf8("O subdiretório especificado já existe"));
        })) << caixas().toStdString();
        EXPECT_TRUE(corvane::isEditing(t)) << "the typed record was given up";
        EXPECT_EQ(j->txtTitulo->text(), "digitado");
        EXPECT_EQ(pasta->text(), ocupada);
        EXPECT_EQ(j->focusWidget(), pasta) << "the folder field is not the one shown";
        EXPECT_EQ(campoModelo(r, r.titulo, id), "contrato");
        EXPECT_EQ(campoModelo(r, r.diretorio, id), guardada);

        boxes.clear();
        digitaEm(*j, pasta, livre);
        j->close();
        QCoreApplication::processEvents();
        EXPECT_FALSE(j->isVisible()) << caixas().toStdString();
        EXPECT_EQ(campoModelo(r, r.titulo, id), "digitado");
        EXPECT_EQ(campoModelo(r, r.diretorio, id), livre);
        EXPECT_TRUE(QFileInfo::exists(resultados(livre + "/M00000000m000.CDS"))) << "the results stayed behind";
        EXPECT_EQ(pendingModalActions(), 0);
        if (j->isVisible()) {
            t.Cancel();
            j->close();
        }
    }
}

// A question the post asks of a typed value, answered "Não" at the close:
// the window stays open on the field it names, with every field as typed;
// answered "Sim" at the next close, everything is stored.
TEST_F(ContratoJanelas, ANoToAQuestionOfThePostAtTheCloseKeepsTheWindowOpenOnItsField)
{
    for (const auto& [nome, j] : janelasModelo()) {
        const auto [de, ate] = kPerguntasGravacao.equal_range(nome);
        for (auto it = de; it != ate; ++it) {
            const PerguntaGravacao& p = it->second;
            SCOPED_TRACE(nome.toStdString() + " " + p.valor);
            const TRegistroModelo& r = j->registroModelo();
            auto& t = j->tblModelo();
            boxes.clear();
            j->show();
            QCoreApplication::processEvents();
            t.Requery();
            const int id = insereNaJanela(*j, malhaJanela(nome));
            ASSERT_NE(id, 0) << caixas().toStdString();
            QLineEdit* perguntado = editDe(*j, p.coluna);
            QLineEdit* outro = editDe(*j, p.outraColuna);
            ASSERT_TRUE(perguntado && outro);
            // The value stored once, the question answered "Sim".
            defaultAnswer = mrYes;
            digitaEm(*j, perguntado, QLatin1String(p.valor));
            grava(*j);
            defaultAnswer = mrNo;
            ASSERT_EQ(campoModelo(r, p.coluna, id), QLatin1String(p.valor)) << caixas().toStdString();
            const QString antes = campoModelo(r, p.outraColuna, id);

            boxes.clear();
            digitaEm(*j, outro, QStringLiteral("3"));
            j->close();
            QCoreApplication::processEvents();
            EXPECT_TRUE(j->isVisible()) << "the window closed on a \"Não\"";
            EXPECT_EQ(boxes, QStringList{QString::fromUtf8(p.pergunta)});
            EXPECT_TRUE(corvane::isEditing(t)) << "the typed record was given up";
            EXPECT_EQ(outro->text(), "3");
            EXPECT_EQ(j->focusWidget(), perguntado) << "the field the question names is not the one shown";
            EXPECT_EQ(campoModelo(r, p.outraColuna, id), antes);

            boxes.clear();
            defaultAnswer = mrYes;
            j->close();
            QCoreApplication::processEvents();
            defaultAnswer = mrNo;
            EXPECT_FALSE(j->isVisible()) << caixas().toStdString();
            EXPECT_EQ(campoModelo(r, p.outraColuna, id).toDouble(), 3.0);
            EXPECT_EQ(pendingModalActions(), 0);
            if (j->isVisible()) {
                t.Cancel();
                j->close();
            }
        }
    }
}

// A delete refused while the model's record is being edited keeps the
// edit: the base held by another program, for every window, and the rules
// of the windows whose models another model's row keeps. Once stored, the
// edit is the model's.
TEST_F(ContratoJanelas, ARefusedDeleteKeepsTheEditInProgress)
{
    const std::map<QString, std::pair<std::function<void(int)>, const char*>> referencias = {
        {"TfrmModeloSedimentos",
         {[](int id) {
              for (int mdhid : {7501, 7502})
                  insere("MODELOHIDRODINAMICO", {{"MDHID", mdhid}, {"ESTID", 1}, {"MALID", 1}, {"MSDID", id}});
          },
          "DELETE FROM MODELOHIDRODINAMICO WHERE MDHID IN (7501, 7502)"}},
        {"TfrmMalha1D",
         {[](int id) {
              insere("KELVRA1D", {{"MH1ID", 7503}, {"ESTID", 1}, {"M1DID", id}});
          },
          "DELETE FROM KELVRA1D WHERE MH1ID = 7503"}},
    };
    for (const auto& [nome, j] : janelasModelo()) {
        SCOPED_TRACE(nome.toStdString());
        const TRegistroModelo& r = j->registroModelo();
        auto& t = j->tblModelo();
        boxes.clear();
        j->show();
        QCoreApplication::processEvents();
        t.Requery();
        const int id = insereNaJanela(*j, malhaJanela(nome));
        ASSERT_NE(id, 0) << caixas().toStdString();
        const auto recusada = [&](const char* como, const QString& titulo) {
            SCOPED_TRACE(como);
            j->txtTitulo->setFocus();
            j->txtTitulo->selectAll();
            QTest::keyClicks(j->txtTitulo, titulo);
            QCoreApplication::processEvents();
            ASSERT_TRUE(corvane::isEditing(t));
            boxes.clear();
            answer({mrOk}); // "Delete record?"
            EXPECT_TRUE(clica(comDica(j->navegador, QStringLiteral("Remove registro"))));
            clearAnswers();
            EXPECT_GE(boxes.size(), 2) << "the refusal was not said " << caixas().toStdString();
            EXPECT_TRUE(corvane::isEditing(t)) << "the edit was given up";
            EXPECT_EQ(j->txtTitulo->text(), titulo);
            EXPECT_EQ(campoModelo(r, r.chave, id).toInt(), id) << "the model went";
        };
        {
            BaseOcupada ocupada(file, conn(), 100);
            recusada("base held by another program", QStringLiteral("editado"));
        }
        grava(*j);
        EXPECT_EQ(t.State(), dsBrowse);
        EXPECT_EQ(campoModelo(r, r.titulo, id), "editado");
        if (const auto it = referencias.find(nome); it != referencias.end()) {
            it->second.first(id);
            recusada("kept by another model", QStringLiteral("outra vez"));
            ExecutaSql(conn(), QLatin1String(it->second.second), {});
            grava(*j);
            EXPECT_EQ(campoModelo(r, r.titulo, id), "outra vez");
        }
        // The delete that goes through gives the edit up with the model.
        j->txtTitulo->setFocus();
        QTest::keyClicks(j->txtTitulo, QStringLiteral(" e removido"));
        QCoreApplication::processEvents();
        answer({mrOk});
        EXPECT_TRUE(clica(comDica(j->navegador, QStringLiteral("Remove registro"))));
        clearAnswers();
        EXPECT_FALSE(corvane::isEditing(t));
        EXPECT_FALSE(t.Locate(QLatin1String(r.chave), {id})) << caixas().toStdString();
        EXPECT_TRUE(campoModelo(r, r.chave, id).isEmpty());
        EXPECT_EQ(pendingModalActions(), 0);
        j->close();
        QCoreApplication::processEvents();
    }
}

// The folder a model stored with a blank name takes: the prefix of its kind
// and its key (the window made as the program registers it).
const std::map<QString, const char*> kPrefixoPasta = {
    {"TfrmModeloHidrodinamico", "MH"}, {"TfrmModeloSedimentos", "MS"},     {"TfrmDriftan", "ML"},
    {"TfrmModeloEuleriano", "MTE"},    {"TfrmModelotransporte2dh", "MTE"}, {"TfrmKelvra1D", "PRADUN"},
    {"TfrmModTransporte1D", "ME1D"},   {"TfrmGeracaoOndas", "MGO"},        {"TfrmPropagOndas", "MPO"},
};

// A stored model whose folder name is cleared and posted takes the default
// name, and its results follow; a blank title is refused on the title, the
// edit kept.
TEST_F(ContratoJanelas, ABlankFolderTakesTheDefaultNameOfItsModelAndABlankTitleIsRefused)
{
    int semeado = 1200;
    for (const auto& [nome, j] : janelasModelo()) {
        const TRegistroModelo& r = j->registroModelo();
        if (!r.diretorio)
            continue;
        SCOPED_TRACE(nome.toStdString());
        const auto prefixo = kPrefixoPasta.find(nome);
        ASSERT_NE(prefixo, kPrefixoPasta.end()) << "the default folder of this window's models is not named here";
        const int id = ++semeado;
        semeia(*j, id);
        const QString guardada = QStringLiteral("CTR%1").arg(id);
        QDir().mkpath(resultados(guardada));
        {
            QFile f(resultados(guardada + "/M00000000m000.CDS"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        auto& t = j->tblModelo();
        boxes.clear();
        j->show();
        QCoreApplication::processEvents();
        t.Requery();
        ASSERT_TRUE(t.Locate(QLatin1String(r.chave), {id}));

        // The title cleared: refused on the title, nothing stored.
        j->txtTitulo->setFocus();
        j->txtTitulo->selectAll();
        QTest::keyClick(j->txtTitulo, Qt::Key_Delete);
        QLineEdit* pasta = editDe(*j, r.diretorio);
        ASSERT_NE(pasta, nullptr) << "the window has no folder edit";
        pasta->setFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(corvane::isEditing(t));
        try {
            t.Post();
            ADD_FAILURE() << "a model without a title was stored";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "O título do modelo é de preenchimento obrigatório.");
        }
        EXPECT_TRUE(corvane::isEditing(t));
        EXPECT_EQ(j->focusWidget(), j->txtTitulo);
        EXPECT_EQ(campoModelo(r, r.titulo, id), "contrato");

        // A title again and the folder cleared: the default name, the
        // results in it.
        QTest::keyClicks(j->txtTitulo, QStringLiteral("sem pasta"));
        mostra(pasta);
        pasta->setFocus();
        pasta->selectAll();
        QTest::keyClick(pasta, Qt::Key_Delete);
        j->txtTitulo->setFocus();
        QCoreApplication::processEvents();
        grava(*j);
        EXPECT_EQ(t.State(), dsBrowse) << caixas().toStdString();
        const QString padrao = QLatin1String(prefixo->second) + QString::number(id);
        EXPECT_EQ(campoModelo(r, r.titulo, id), "sem pasta");
        EXPECT_EQ(campoModelo(r, r.diretorio, id), padrao);
        EXPECT_TRUE(QFileInfo::exists(resultados(padrao + "/M00000000m000.CDS"))) << "the results stayed behind";
        EXPECT_EQ(pendingModalActions(), 0);
        if (corvane::isEditing(t))
            t.Cancel();
        j->close();
        QCoreApplication::processEvents();
    }
}

namespace {

// The controls a window keeps editable on a model with results, and why.
const std::map<std::pair<QString, QString>, const char*> kEditaveisComResultados = {
    {{"TfrmKelvra1D", "txtsubDiretorio"}, "the results folder's name: a rename moves the results with it"},
    {{"TfrmKelvra1D", "grdEstacao"}, "the station names, which name the stored series"},
    {{"TfrmKelvra1D", "memObservacao"}, "the notes on the model"},
};

// The tables whose rows are a model's inputs: its own and every table its
// delete reaches (the other models kept included, where a page's "+" would
// make one).
QStringList tabelasEntradas(const TFormModelo& j)
{
    const TRegistroModelo& r = j.registroModelo();
    QStringList t{QLatin1String(r.tabela)};
    for (const corvane::CascadeStep& s : corvane::cascadePlan(DeclaredSchema::embedded(), QLatin1String(r.tabela),
                                                              QLatin1String(r.chave), j.regrasRemocao()))
        if (!t.contains(s.table, Qt::CaseInsensitive))
            t << s.table;
    return t;
}

// Every row of `tabelas`, as text, table by table.
QString retratoTabelas(sqlite3* db, const QStringList& tabelas)
{
    QStringList tudo;
    for (const QString& t : tabelas) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, QStringLiteral("SELECT * FROM %1").arg(t).toUtf8().constData(), -1, &st, nullptr) !=
            SQLITE_OK)
            continue;
        QStringList linhas;
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList v;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                v << (texto ? QString::fromUtf8(texto) : QStringLiteral("<null>"));
            }
            linhas << v.join(',');
        }
        sqlite3_finalize(st);
        linhas.sort();
        tudo << t + ": " + linhas.join(" ; ");
    }
    return tudo.join('\n');
}

// A control the user reaches: on pages the window shows, brought forward,
// shown and enabled.
bool alcancavel(QWidget* w)
{
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (auto* t = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
            if (const int i = t->indexOf(p); i >= 0 && !t->isTabVisible(i))
                return false;
    mostra(w);
    return w->isVisible() && w->isEnabled();
}

// The edit of a spin box or a list, or a grid's editor: a part of another
// control.
bool parteDeControle(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractItemView*>(p))
            return true;
    return false;
}

QString nomeControle(const QWidget* w)
{
    QString n = w->objectName();
    if (n.isEmpty())
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            n = '"' + b->text() + '"';
    return QString::fromLatin1(w->metaObject()->className()) + ' ' + n + " on " +
           (w->parentWidget() ? w->parentWidget()->objectName() : QString());
}

// What the user does with a control: types into an edit that takes typing,
// picks another item, ticks a box, clicks a button, types into the first
// row's cells of a grid that edits. False when the control takes nothing.
bool tenta(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->isReadOnly())
            return false;
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("7"));
        return true;
    }
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        if (e->isReadOnly())
            return false;
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("7"));
        return true;
    }
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
        if (s->isReadOnly())
            return false;
        s->setFocus();
        s->stepUp();
        return true;
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->count() < 2)
            return false;
        const int i = c->currentIndex() == 0 ? 1 : 0;
        c->setCurrentIndex(i);
        emit c->activated(i);
        return true;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // The tab bars' own arrows move between tabs.
        if (qobject_cast<QTabBar*>(b->parentWidget()))
            return false;
        QTest::mouseClick(b, Qt::LeftButton);
        return true;
    }
    if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
        if (qobject_cast<QHeaderView*>(v) || v->editTriggers() == QAbstractItemView::NoEditTriggers || !v->model() ||
            v->model()->rowCount() == 0)
            return false;
        for (int c = 0; c < v->model()->columnCount(); ++c) {
            const QModelIndex i = v->model()->index(0, c);
            if (!(v->model()->flags(i) & Qt::ItemIsEditable))
                continue;
            v->setCurrentIndex(i);
            v->edit(i);
            QCoreApplication::processEvents();
            if (auto* ed = qobject_cast<QLineEdit*>(QApplication::focusWidget()); ed && v->isAncestorOf(ed)) {
                ed->selectAll();
                QTest::keyClicks(ed, QStringLiteral("7"));
                QTest::keyClick(ed, Qt::Key_Return);
            }
        }
        return true;
    }
    return false;
}

// Every empty column of the rows of `tabela` whose `chave` is `id` given a
// value of its kind (a date, the text "1", the number 1); a value the base
// refuses (one a unique index holds already) is left out.
void preencheVazias(sqlite3* db, const QString& tabela, const QString& chave, int id)
{
    const auto* t = DeclaredSchema::embedded().table(tabela);
    if (!t || !t->column(chave))
        return;
    for (const auto& c : t->columns) {
        const QString tipo = c.type.toUpper();
        const QString v = tipo.contains("DATE") || tipo.contains("TIME") ? QStringLiteral("'2020-01-01 00:00:00'")
                          : tipo.contains("CHAR") || tipo.contains("TEXT") || tipo.contains("MEMO")
                              ? QStringLiteral("'1'")
                              : QStringLiteral("1");
        const QByteArray sql = QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4 = %5 AND %2 IS NULL")
                                   .arg(tabela, c.name, v, chave)
                                   .arg(id)
                                   .toUtf8();
        sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    }
}

QStringList ContratoJanelas::semeiaComResultados(TFormModelo& j, int id)
{
    const TRegistroModelo& r = j.registroModelo();
    semeia(j, id);
    const QStringList tabelas = tabelasEntradas(j);
    conn().ExecuteNative("PRAGMA foreign_keys=OFF");
    for (const QString& t : tabelas.mid(1)) {
        const auto* d = DeclaredSchema::embedded().table(t);
        if (!d || !d->column(QLatin1String(r.chave)) ||
            valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3").arg(t, QLatin1String(r.chave)).arg(id))
                    .toInt() > 0)
            continue;
        std::vector<std::pair<QString, QVariant>> v = {{QLatin1String(r.chave), id}};
        if (r.malha && d->column(QLatin1String(r.malha)))
            v.emplace_back(QLatin1String(r.malha), 1);
        // A key of its own that no other seeded row holds.
        std::vector<const corvane::schema::KeyConstraint*> chaves;
        if (d->primaryKey)
            chaves.push_back(&*d->primaryKey);
        for (const auto& u : d->unique)
            chaves.push_back(&u);
        for (const auto* k : chaves)
            for (const QString& c : k->columns)
                if (std::none_of(v.begin(), v.end(), [&](const auto& x) { return x.first == c; }))
                    v.emplace_back(c, id * 100 + static_cast<int>(v.size()));
        insere(t, v);
    }
    for (const QString& t : tabelas)
        preencheVazias(conn().handle(), t, QLatin1String(r.chave), id);
    conn().ExecuteNative("PRAGMA foreign_keys=ON");
    ExecutaSql(conn(),
               QStringLiteral("UPDATE %1 SET %2 = 'OK' WHERE %3 = :ID")
                   .arg(QLatin1String(r.tabela), QLatin1String(r.estado), QLatin1String(r.chave)),
               {{QStringLiteral("ID"), id}});
    auto& t = j.tblModelo();
    boxes.clear();
    j.show();
    QCoreApplication::processEvents();
    t.Requery();
    EXPECT_TRUE(t.Locate(QLatin1String(r.chave), {id}));
    return tabelas;
}

} // namespace

// A model with results keeps every input: on each registered window's model
// in the state "OK", with a row in each of its input tables, every control
// the user reaches on its pages is tried (typed in, picked, ticked, clicked,
// every question answered Yes) and nothing the base holds of its inputs
// changes, neither at once nor when the window closes; a field bound to its
// inputs shows read-only or disabled, and a read-only field of any kind
// looks read only. Every column of the seeded rows holds a value, so that
// no control's handler gives up on an empty one.
TEST_F(ContratoJanelas, AModelWithResultsTakesNoInputThroughAnyControlOfItsPages)
{
    int semeado = 980;
    for (const auto& [nome, j] : janelasModelo()) {
        const TRegistroModelo& r = j->registroModelo();
        if (!r.estado)
            continue; // no run, no results
        SCOPED_TRACE(nome.toStdString());
        const int id = ++semeado;
        const QStringList tabelas = semeiaComResultados(*j, id);
        auto& t = j->tblModelo();
        ASSERT_EQ(j->IdModelo(), id);
        ASSERT_FALSE(j->Editavel()) << "a model with results is not locked";

        // Whatever window a control opens is closed at once (a dialog given
        // up), and every question is answered Yes.
        defaultAnswer = mrYes;
        QTimer fechaModais;
        QObject::connect(&fechaModais, &QTimer::timeout, [] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                if (auto* d = qobject_cast<QDialog*>(m))
                    d->reject();
                else
                    m->close();
            }
        });
        fechaModais.start(10);
        std::set<QWidget*> janelasAntes;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                janelasAntes.insert(w);

        const auto datasetsEntradas = [&] {
            std::vector<corvane::SqlDataset*> ds{&t};
            for (const auto& p : j->paginas())
                for (const auto& d : p->detalhes())
                    ds.push_back(d.get());
            return ds;
        };
        // A field bound to the model's inputs shows that it takes nothing.
        const auto editavel = [&nome = nome](const QWidget* w) {
            for (const QWidget* p = w; p; p = p->parentWidget())
                if (kEditaveisComResultados.count({nome, p->objectName()}))
                    return true;
            return false;
        };
        for (QWidget* w : j->bokModelo->findChildren<QWidget*>()) {
            auto* dc = dynamic_cast<TDataControl*>(w);
            if (!dc || !dc->DataSource() || editavel(w) || !alcancavel(w))
                continue;
            const auto ds = datasetsEntradas();
            if (std::find(ds.begin(), ds.end(), dc->DataSource()->DataSet()) == ds.end())
                continue;
            const int ro = w->metaObject()->indexOfProperty("readOnly");
            EXPECT_TRUE(ro >= 0 && w->property("readOnly").toBool())
                << nomeControle(w).toStdString() << " (" << dc->DataField().toStdString() << ") looks editable";
        }
        // A field that takes no typing, of whatever kind, looks so.
        for (QWidget* w : j->bokModelo->findChildren<QWidget*>())
            if (editortest::ehCampo(w) && !parteDeControle(w) && w->property("readOnly").toBool() && alcancavel(w)) {
                EXPECT_TRUE(editortest::pareceSoLeitura(w)) << nomeControle(w).toStdString() << " looks writable";
            }

        QString antes = retratoTabelas(conn().handle(), tabelas);
        QStringList tentados;
        for (const QPointer<QWidget> w : j->bokModelo->findChildren<QWidget*>()) {
            if (!w || !j->isVisible() || editavel(w) || !alcancavel(w))
                continue;
            const QString controle = nomeControle(w);
            if (!tenta(w))
                continue;
            tentados << controle;
            QCoreApplication::processEvents();
            // A window the control opened goes.
            for (QWidget* outra : QApplication::topLevelWidgets())
                if (outra->isVisible() && !janelasAntes.count(outra) && outra != j)
                    outra->close();
            if (!j->isVisible())
                j->show();
            j->txtTitulo->setFocus();
            QCoreApplication::processEvents();
            for (corvane::SqlDataset* ds : datasetsEntradas())
                if (ds->Active() && corvane::isEditing(*ds)) {
                    ADD_FAILURE() << controle.toStdString() << " took input into the model's " << ds->FieldCount()
                                  << "-column list";
                    ds->Cancel();
                }
            const QString agora = retratoTabelas(conn().handle(), tabelas);
            EXPECT_EQ(agora.toStdString(), antes.toStdString())
                << controle.toStdString() << " changed the inputs " << caixas().toStdString();
            antes = agora;
        }
        EXPECT_FALSE(tentados.isEmpty()) << "no control was reached";
        j->close();
        QCoreApplication::processEvents();
        EXPECT_EQ(retratoTabelas(conn().handle(), tabelas).toStdString(), antes.toStdString())
            << "the close stored what a control took";
        fechaModais.stop();
        defaultAnswer = mrNo;
        EXPECT_EQ(pendingModalActions(), 0);
    }
}

namespace {

// Whether `w` lies in a part of its window that reads (declared as
// reading, or keeping a level of its own), up to `raiz`.
bool emLeitura(const QWidget* w, const QWidget* raiz)
{
    for (const QWidget* p = w; p && p != raiz; p = p->parentWidget())
        if (const TExtensions* s = TExtensions::GetExtensions(p); MarcadoLeitura(p) || (s && !s->ParentLevel()))
            return true;
    return false;
}

// The columns a list of times shows.
QList<int> colunasVisiveis(const QTableView* v)
{
    QList<int> c;
    for (int i = 0; v->model() && i < v->model()->columnCount(); ++i)
        if (!v->isColumnHidden(i))
            c << i;
    return c;
}

} // namespace

// Every kind of control, of the library and plain Qt, put on every page of
// every window on a model with results while the model is locked (as a page
// builds one later), as an input and as a reading control: each input takes
// nothing (a field looking read only), also once the record is shown again,
// and each reading control stays usable.
TEST_F(ContratoJanelas, EveryKindOfControlOnEveryPageIsHeldAsAnInputOrLeftAsAReadingControl)
{
    int semeado = 1980;
    for (const auto& [nome, j] : janelasModelo()) {
        if (!j->registroModelo().estado)
            continue;
        SCOPED_TRACE(nome.toStdString());
        const int id = ++semeado;
        semeiaComResultados(*j, id);
        ASSERT_FALSE(j->Editavel()) << "a model with results is not locked";
        // The window's pages and the pages inside them, but those it declares
        // as reading (a page of results).
        std::vector<QWidget*> paginas;
        QList<QTabWidget*> abas = j->bokModelo->findChildren<QTabWidget*>();
        abas.prepend(j->bokModelo);
        for (QTabWidget* a : abas)
            for (int i = 0; i < a->count(); ++i)
                if (!emLeitura(a->widget(i), j->bokModelo))
                    paginas.push_back(a->widget(i));
        ASSERT_FALSE(paginas.empty());
        struct Posto {
            QPointer<QWidget> w;
            bool leitura;
        };
        std::vector<Posto> postos;
        for (QWidget* pagina : paginas)
            for (const editortest::TipoControle& tipo : editortest::tiposControle())
                for (const bool leitura : {false, true}) {
                    QWidget* w = tipo.cria(pagina);
                    w->setObjectName(
                        QStringLiteral("%1 %2 on %3")
                            .arg(QLatin1String(tipo.nome), leitura ? "reading" : "input", pagina->objectName()));
                    if (leitura)
                        MarcaLeitura(w);
                    w->show();
                    postos.push_back({w, leitura});
                }
        QCoreApplication::processEvents();
        for (const bool deNovo : {false, true}) {
            SCOPED_TRACE(deNovo ? "the record shown again" : "built while locked");
            if (deNovo) {
                j->tblModelo().Requery();
                ASSERT_TRUE(j->tblModelo().Locate(QLatin1String(j->registroModelo().chave), {id}));
                QCoreApplication::processEvents();
            }
            for (const Posto& p : postos) {
                ASSERT_TRUE(p.w);
                EXPECT_EQ(editortest::usavel(p.w), p.leitura) << p.w->objectName().toStdString();
                if (!p.leitura && editortest::ehCampo(p.w)) {
                    EXPECT_TRUE(editortest::pareceSoLeitura(p.w))
                        << p.w->objectName().toStdString() << " is held read only and looks writable";
                }
            }
        }
        for (const Posto& p : postos)
            delete p.w.data();
        j->close();
        QCoreApplication::processEvents();
    }
}

// The reading controls of a model with results do their job: the listing
// units change the columns of the time lists, a clause of the occurrence
// filter is added and removed, and a node search answers.
TEST_F(ContratoJanelas, TheReadingControlsOfAModelWithResultsDoTheirJob)
{
    // A unit of a time list: its button and the list.
    const std::multimap<QString, std::pair<const char*, const char*>> unidades = {
        {"TfrmModeloHidrodinamico", {"rgrHoras2D", "vieResult2D"}},
        {"TfrmModeloHidrodinamico", {"rgrHoras3D", "vieResult3D"}},
        {"TfrmModelotransporte2dh", {"rgrHorasResult", "vieResult"}},
        {"TfrmModeloEuleriano", {"rgrHorasResult", "vieResult"}},
        {"TfrmKelvra1D", {"rgrHorasResult", "vieResultados"}},
        {"TfrmDriftan", {"rgrHorasNuvem", "vieNuvem"}},
    };
    // A node search: the node's field and the search button.
    const std::multimap<QString, std::pair<const char*, const char*>> buscas = {
        {"TfrmModeloHidrodinamico", {"txtBuscaNo", "btnBuscaNO"}},
        {"TfrmModeloHidrodinamico", {"txtBuscaNoSoleira", "btnBuscaNoSoleira"}},
        {"TfrmModelotransporte2dh", {"txtBuscaNo", "btnBuscaNO"}},
        {"TfrmModelotransporte2dh", {"txtBuscaNoAberta", "btnBuscaNOFronteiraAberta"}},
        {"TfrmModelotransporte2dh", {"txtBuscaNoTerra", "btnBuscaNOFronteiraTerra"}},
        {"TfrmModeloEuleriano", {"txtBuscaNo", "btnBuscaNO"}},
        {"TfrmModeloSedimentos", {"txtBuscaNoFronteiraTerra", "btnBuscaNOFronteiraTerra"}},
        {"TfrmDriftan", {"txtBuscaNo", "btnBuscaNo"}},
    };
    // The occurrence filter's clauses.
    const std::set<QString> clausulas = {"TfrmModelotransporte2dh", "TfrmModeloEuleriano"};

    int semeado = 2980;
    std::set<QString> vistas;
    for (const auto& [nome, j] : janelasModelo()) {
        if (!j->registroModelo().estado)
            continue;
        SCOPED_TRACE(nome.toStdString());
        semeiaComResultados(*j, ++semeado);
        ASSERT_FALSE(j->Editavel()) << "a model with results is not locked";
        const auto controle = [&, j = j](const char* n) {
            auto* w = j->bokModelo->findChild<QWidget*>(QLatin1String(n));
            EXPECT_NE(w, nullptr) << n << " is not there";
            if (w)
                mostra(w);
            return w;
        };
        for (auto [i, fim] = unidades.equal_range(nome); i != fim; ++i) {
            vistas.insert(nome);
            auto* radio = qobject_cast<QAbstractButton*>(controle(i->second.first));
            auto* lista = qobject_cast<QTableView*>(controle(i->second.second));
            if (!radio || !lista)
                continue;
            const QList<int> antes = colunasVisiveis(lista);
            // Clicked on its mark, as a user does.
            mostra(radio);
            if (!radio->isVisible() || !radio->isEnabled()) {
                ADD_FAILURE() << i->second.first << " cannot be clicked";
                continue;
            }
            QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(radio->height() / 2, radio->height() / 2));
            QCoreApplication::processEvents();
            EXPECT_TRUE(radio->isChecked());
            // A list with its columns (the times of a run) shows another.
            if (lista->model() && lista->model()->columnCount() > 1) {
                EXPECT_NE(colunasVisiveis(lista), antes) << i->second.first << " changed nothing the list shows";
            }
        }
        for (auto [i, fim] = buscas.equal_range(nome); i != fim; ++i) {
            vistas.insert(nome);
            QWidget* campo = controle(i->second.first);
            auto* botao = qobject_cast<QAbstractButton*>(controle(i->second.second));
            if (!campo || !botao)
                continue;
            if (auto* s = qobject_cast<QSpinBox*>(campo)) {
                EXPECT_FALSE(s->isReadOnly()) << i->second.first << " takes no node";
                s->setValue(9999);
            } else if (auto* e = qobject_cast<QLineEdit*>(campo)) {
                EXPECT_FALSE(e->isReadOnly()) << i->second.first << " takes no node";
                e->setFocus();
                e->selectAll();
                QTest::keyClicks(e, QStringLiteral("9999"));
            }
            boxes.clear();
            EXPECT_TRUE(clica(botao)) << i->second.second << " cannot be clicked";
            QCoreApplication::processEvents();
            EXPECT_FALSE(boxes.isEmpty()) << i->second.second << " did not say that node 9999 is not there";
        }
        if (clausulas.count(nome)) {
            vistas.insert(nome);
            auto* insere = qobject_cast<QAbstractButton*>(controle("btnInsereFiltro2d"));
            auto* remove = qobject_cast<QAbstractButton*>(controle("btnRemoveFiltro2d"));
            auto* grade = qobject_cast<QAbstractItemView*>(controle("vieFiltro"));
            if (insere && remove && grade) {
                EXPECT_TRUE(clica(insere)) << "the clause cannot be added";
                EXPECT_EQ(grade->model()->rowCount(), 1);
                EXPECT_TRUE(clica(remove)) << "the clause cannot be removed";
                EXPECT_EQ(grade->model()->rowCount(), 0);
            }
        }
        j->close();
        QCoreApplication::processEvents();
    }
    // Every window named above is registered.
    for (const auto& m : {unidades, buscas})
        for (const auto& [nome, _] : m)
            EXPECT_TRUE(vistas.count(nome)) << nome.toStdString() << " is not a registered window with a run";
}

// No key leaves the program running without a window: with the main window
// as the program shows it, Escape on every registered window leaves that
// window or the main window on the screen, and Escape on the main window
// leaves it there.
TEST_F(ContratoJanelas, EscapeOnAnyWindowLeavesAWindowOnTheScreen)
{
    QWidget* principal = AppControl->CriaForm(QStringLiteral("TfrmPrincipal"));
    ASSERT_NE(principal, nullptr);
    TformCorvane::setMainWindow(principal);
    struct Solta {
        ~Solta() { TformCorvane::setMainWindow(nullptr); }
    } solta;
    principal->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(principal->isVisible());
    // A window a show opens is given up at once.
    QTimer fechaModais;
    QObject::connect(&fechaModais, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
    });
    fechaModais.start(10);
    const auto escape = [](QWidget* w) {
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
        QCoreApplication::processEvents();
    };
    for (const corvane::FormClass& c : corvane::programFormClasses()) {
        if (c.name == QLatin1String("TfrmPrincipal") || c.name == QLatin1String("TfrmChecandoAtualizacao"))
            continue; // the main window below; the update notice is a part of it
        SCOPED_TRACE(c.name.toStdString());
        QWidget* w = AppControl->CriaForm(c.name);
        if (!w || !w->isWindow())
            continue;
        w->show();
        QCoreApplication::processEvents();
        escape(w);
        EXPECT_TRUE(w->isVisible() || principal->isVisible()) << "Escape left no window on the screen";
        if (w->isVisible())
            w->close();
        if (w->isVisible())
            w->hide();
        QCoreApplication::processEvents();
        EXPECT_TRUE(principal->isVisible()) << "the main window did not come back";
        principal->show();
    }
    boxes.clear();
    escape(principal);
    EXPECT_TRUE(principal->isVisible()) << "Escape hid the main window";
    fechaModais.stop();
}

TEST(ArquivosRascunho, EveryScratchFileIsNamedByItsConstantAlone)
{
    // Every name the scratch files' header gives (a name added there joins
    // by itself).
    QStringList nomes;
    {
        QFile h(QStringLiteral(CORVANE_SOURCE_DIR "/app/output/ArquivosRascunho.h"));
        ASSERT_TRUE(h.open(QIODevice::ReadOnly));
        const QRegularExpression constante(
            QStringLiteral("inline const QString (\\w+) = QStringLiteral\\(\"([^\"]+)\"\\);"));
        for (auto m = constante.globalMatch(QString::fromUtf8(h.readAll())); m.hasNext();)
            nomes << m.next().captured(2);
    }
    EXPECT_TRUE(nomes.contains(kArquivoResultado) && nomes.contains(kArquivoContornoMalha) &&
                nomes.contains(kArquivoNumerosSecoes))
        << nomes.join(' ').toStdString();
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

namespace {

// Whether a column's values may be negative, from what it holds:
// coordinates, positions and extents, levels, elevations and datums,
// angles, directions and phases, signed velocity components, the
// coefficients of a relation between nodes, temperatures in degrees Celsius,
// the settling velocity of particles (negative: rising) and the flows at
// the boundaries of a network (negative: withdrawn).
bool podeSerNegativa(const QString& coluna)
{
    static const QRegularExpression r(QStringLiteral(
        "LATITUDE|LONGITUDE|ALTITUDE|ANGULO|DIRECAOCENTRAL|FASE$|DIFERENCARN|^(MAL|MGO)NIVEL|NIVELDOMAR$|"
        "NIVELMAREONDAS$|ELEVACAO$|COORDENADA[XY]$|(MIN|MAX)[XY]GRADE|GRADESED(MIN|MAX)[XY]$|POSICAO[XY]ORIGEM$|"
        "DESLOCORIGEM$|TRANSLACAOIMAGEM$|VELOCIDADE[XY]$|TEMPAR(MAX|MIN)$|TEMPPTOORVALHO$|"
        "(MIN|MAX)CONCTEMP(ERATURA)?$|^(REG|FON)VELSEDIMENTACAO$|^(CIHCOEF[ABC]|NRE[ABC]|CISCOEF_[AB]|"
        "CISVALORINDEPENDENTE)$|^(VLT|FLT|VMH|FTM)VAZAO$"));
    return r.match(coluna.toUpper()).hasMatch();
}

} // namespace

// Every number box of every registered window, on a model (or mesh) whose
// rows hold a value in every column: "-2" typed into a box over a column
// whose values may be negative is stored as -2; in any other the minus is
// refused and 2 is stored. A grid's cell over such a column takes "-2"
// too. Every such column met is typed into at least once.
TEST_F(ContratoJanelas, EveryNumberBoxOverAColumnThatMayBeNegativeStoresATypedNegativeValue)
{
    QTimer fechaModais;
    QObject::connect(&fechaModais, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
    });
    fechaModais.start(10);
    std::set<QString> comSinal, digitadas;
    int semeado = 2980;
    for (const corvane::FormClass& c : corvane::programFormClasses()) {
        if (c.name == QLatin1String("TfrmPrincipal") || c.name == QLatin1String("TfrmChecandoAtualizacao"))
            continue;
        SCOPED_TRACE(c.name.toStdString());
        QWidget* w = AppControl->CriaForm(c.name);
        if (!w)
            continue;
        if (auto* j = dynamic_cast<TFormModelo*>(w)) {
            const TRegistroModelo& r = j->registroModelo();
            const int id = ++semeado;
            if (r.estado) {
                semeiaComResultados(*j, id);
                ExecutaSql(conn(),
                           QStringLiteral("UPDATE %1 SET %2 = 'NT' WHERE %3 = :ID")
                               .arg(QLatin1String(r.tabela), QLatin1String(r.estado), QLatin1String(r.chave)),
                           {{QStringLiteral("ID"), id}});
            } else {
                semeia(*j, id);
            }
            mostraModelo(*j, id);
        } else {
            w->show();
        }
        QCoreApplication::processEvents();
        for (TDBEditZv* e : w->findChildren<TDBEditZv*>()) {
            TField* f = e->DataLink().Field();
            if (!f || !corvane::isNumericField(*f))
                continue;
            const QString coluna = e->DataField().toUpper();
            const bool negativa = podeSerNegativa(coluna);
            if (negativa)
                comSinal.insert(coluna);
            corvane::SqlDataset* ds = e->DataLink().DataSet();
            if (!ds || !ds->Active())
                continue;
            // A box the window holds back for the present choices takes the
            // key the same way once given: it is given here.
            e->setEnabled(true);
            e->setReadOnly(false);
            SCOPED_TRACE((e->objectName() + QLatin1Char(' ') + coluna).toStdString());
            e->setFocus();
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Delete);
            QTest::keyClicks(e, QStringLiteral("-2"));
            // Leaving the box writes what it holds into its field.
            QFocusEvent sai(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(e, &sai);
            QCoreApplication::processEvents();
            if (!corvane::isEditing(*ds))
                continue; // the window took the box's value elsewhere
            EXPECT_EQ(f->AsFloat(), negativa ? -2.0 : 2.0) << "typed \"-2\", the box shows " << e->text().toStdString();
            if (negativa)
                digitadas.insert(coluna);
            ds->Cancel();
            QCoreApplication::processEvents();
        }
        // A grid's cell over such a column takes the sign as the boxes do.
        for (TGridZv* g : w->findChildren<TGridZv*>()) {
            TDataSetModel* m = g->dataModel();
            corvane::SqlDataset* ds = m ? m->DataSet() : nullptr;
            if (!ds || !ds->Active() || ds->IsEmpty() || g->editTriggers() == QAbstractItemView::NoEditTriggers)
                continue;
            for (int c = 0; c < m->columnCount(); ++c) {
                TField* f = m->fieldOf(c);
                const QModelIndex i = m->index(0, c);
                if (!f || !corvane::isNumericField(*f) || f->ReadOnly() || !(m->flags(i) & Qt::ItemIsEditable))
                    continue;
                const QString coluna = f->FieldName().toUpper();
                const bool negativa = podeSerNegativa(coluna);
                if (!negativa)
                    continue;
                comSinal.insert(coluna);
                SCOPED_TRACE((g->objectName() + QLatin1Char(' ') + coluna).toStdString());
                mostra(g);
                g->setCurrentIndex(i);
                g->edit(i);
                QCoreApplication::processEvents();
                auto* ed = g->viewport()->findChild<QLineEdit*>();
                if (!ed || !ed->isVisible()) {
                    ADD_FAILURE() << "the cell opens no editor";
                    continue;
                }
                ed->selectAll();
                QTest::keyClick(ed, Qt::Key_Delete);
                QTest::keyClicks(ed, QStringLiteral("-2"));
                QTest::keyClick(ed, Qt::Key_Return);
                QCoreApplication::processEvents();
                EXPECT_EQ(m->data(i, Qt::EditRole).toString().toDouble(), -2.0)
                    << "typed \"-2\" in the cell, it holds " << m->data(i, Qt::EditRole).toString().toStdString();
                digitadas.insert(coluna);
                if (corvane::isEditing(*ds))
                    ds->Cancel();
                QCoreApplication::processEvents();
            }
        }
        boxes.clear();
        w->close();
        QCoreApplication::processEvents();
    }
    fechaModais.stop();
    std::vector<QString> nunca;
    std::set_difference(comSinal.begin(), comSinal.end(), digitadas.begin(), digitadas.end(),
                        std::back_inserter(nunca));
    EXPECT_TRUE(nunca.empty()) << "never typed into: "
                               << QStringList(nunca.begin(), nunca.end()).join(' ').toStdString();
    EXPECT_GT(digitadas.size(), 40u);
}
