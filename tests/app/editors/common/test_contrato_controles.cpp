// What the controls of every registered window are to the user: a button
// that is not enabled takes no click, no key and no shortcut, moves no focus
// and stores nothing (the base row for row the same); a read-only field takes
// no key and looks read only, focused or not; and a button that only shows
// stays usable on a model with results.
#include "MainWindowTestSupport.h"

#include "CascadeDelete.h"
#include "DeclaredSchema.h"
#include "LinhaMinima.h"
#include "MeshEngines.h"
#include "MeshFormFixture.h"
#include "MessageDlg.h"
#include "ProgramStart.h"
#include "ProgramWindows.h"
#include "RegistrySettings.h"
#include "ShellState.h"
#include "StudyFolders.h"
#include "TAppControl.h"
#include "TFormModelo.h"
#include "TdmKqz.h"
#include "TiposControle.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <sqlite3.h>

#include <map>
#include <memory>
#include <set>

using namespace maintest;
using corvane::schema::DeclaredSchema;

namespace {

// Every row of every table of the base, as text, table by table.
QString retratoBase(sqlite3* db)
{
    QStringList tabelas;
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            tabelas << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    QStringList tudo;
    for (const QString& t : tabelas) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, QStringLiteral("SELECT * FROM [%1]").arg(t).toUtf8().constData(), -1, &st,
                               nullptr) != SQLITE_OK)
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

// Whether the base changed since `marca` (rows written through this
// connection, or another's commit).
struct MarcaBase {
    explicit MarcaBase(sqlite3* db) : db_(db), escritas_(sqlite3_total_changes64(db)), versao_(versao(db)) {}
    bool mudou() const { return sqlite3_total_changes64(db_) != escritas_ || versao(db_) != versao_; }

private:
    static qint64 versao(sqlite3* db)
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &st, nullptr);
        const qint64 v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
        sqlite3_finalize(st);
        return v;
    }
    sqlite3* db_;
    qint64 escritas_, versao_;
};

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

// A control the user sees: on pages the window shows, brought forward and
// shown (enabled or not).
bool visivel(QWidget* w)
{
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (auto* t = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
            if (const int i = t->indexOf(p); i >= 0 && !t->isTabVisible(i))
                return false;
    mostra(w);
    return w->isVisible();
}

// The edit of a spin box or a list, a grid's editor or a tab bar's arrow: a
// part of another control.
bool parteDeControle(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QTabBar*>(p))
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

// The text a field holds.
QString textoDe(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w))
        return e->toPlainText();
    if (auto* e = qobject_cast<const QTextEdit*>(w))
        return e->toPlainText();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return s->text();
    return {};
}

// Every empty column of the rows of `tabela` whose `chave` is `id` given a
// value of its kind; a value the base refuses is left out.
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

// Tells whether a window showed while it watches.
class VigiaJanelas : public QObject {
public:
    VigiaJanelas() { qApp->installEventFilter(this); }
    ~VigiaJanelas() override { qApp->removeEventFilter(this); }
    bool mostrou = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            mostrou = true;
        return false;
    }
};

class ContratoControles : public WindowTest {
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
        // A mesh of 15 nodes with its land boundary, and a 1D network with a
        // section.
        exec(file, "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (1, 1, 'duas')");
        exec(file, "INSERT INTO CONTORNO (CONID, MALID) VALUES (1, 1)");
        QStringList nos;
        for (int n = 1; n <= 15; ++n)
            nos << QStringLiteral("(1,%1,%2,%3,2)").arg(n).arg((n - 1) % 5 * 10).arg((n - 1) / 5 * 10);
        exec(file,
             "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ) VALUES " + nos.join(','));
        QStringList fronteira;
        for (int n = 1; n <= 5; ++n)
            fronteira << QStringLiteral("(1,%1,1,%1,'TE')").arg(n);
        exec(file, "INSERT INTO FRONTEIRA (MALID, NONUMERO, CONID, FROPOSICAO, FROTIPOFRONTEIRA) VALUES " +
                       fronteira.join(','));
        exec(file, "INSERT INTO MALHA1D (M1DID, ESTID, M1DTITULO, M1DFOIVERIFICADA) VALUES (1, 1, 'rede', 1)");
        corvane::RegistrySettings::write("\\Software\\Corvane\\Estudo", "IDENTIFICADOR", 1);
        openDataModule(file);
        editortest::insereLinhaMinima("SECAO1D", {{"SE1ID", 1}, {"M1DID", 1}, {"SE1NOME", QStringLiteral("S1")}});
        module_->SetEstudoID(1);
        setDiretorioBase(base);
        ASSERT_NE(AppControl, nullptr);
        ASSERT_NE(corvane::createStartupWindows(corvane::installProgram()), nullptr) << boxes.join(" | ").toStdString();
        setDiretorioRascunho(path("Rascunho"));
        QDir().mkpath(DiretorioRascunho());
        // The mesh and smoothing engines the program loads, linked in.
        setMeshEngines(&meshformtest::linkedMarquel());
        setFiltroEngines(&meshformtest::linkedFiltro());
        // A window a control opens is given up.
        QObject::connect(&fechaModais, &QTimer::timeout, [] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                if (auto* d = qobject_cast<QDialog*>(m))
                    d->reject();
                else
                    m->close();
            }
        });
        fechaModais.start(10);
    }
    void TearDown() override
    {
        fechaModais.stop();
        if (AppControl)
            AppControl->KillForms();
        setMeshEngines(nullptr);
        setFiltroEngines(nullptr);
        WindowTest::TearDown();
        QCoreApplication::setApplicationVersion(QString());
    }

    static TADOConnectionZV& conn() { return ProjectConnection(); }
    static sqlite3* db() { return conn().handle(); }

    // The model `id` of a window in the state `estado`: a row in its own
    // table and in each table its delete reaches, every column holding a
    // value (so that no control's handler gives up on an empty one).
    void semeia(const TFormModelo& j, int id, const char* estado)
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
            v.emplace_back(r.estado, QLatin1String(estado));
        for (const char* tipo : {"MT2TIPOMODELO", "MT1TIPOMODELO"})
            if (t->column(tipo))
                v.emplace_back(tipo, 0);
        editortest::insereLinhaMinima(tabela, v);
        QStringList tabelas{tabela};
        for (const corvane::CascadeStep& s :
             corvane::cascadePlan(DeclaredSchema::embedded(), tabela, QLatin1String(r.chave), j.regrasRemocao()))
            if (!tabelas.contains(s.table, Qt::CaseInsensitive))
                tabelas << s.table;
        conn().ExecuteNative("PRAGMA foreign_keys=OFF");
        for (const QString& nome : tabelas.mid(1)) {
            const auto* d = DeclaredSchema::embedded().table(nome);
            if (!d || !d->column(QLatin1String(r.chave)))
                continue;
            std::vector<std::pair<QString, QVariant>> linha = {{QLatin1String(r.chave), id}};
            if (r.malha && d->column(QLatin1String(r.malha)))
                linha.emplace_back(QLatin1String(r.malha), 1);
            std::vector<const corvane::schema::KeyConstraint*> chaves;
            if (d->primaryKey)
                chaves.push_back(&*d->primaryKey);
            for (const auto& u : d->unique)
                chaves.push_back(&u);
            for (const auto* k : chaves)
                for (const QString& c : k->columns)
                    if (std::none_of(linha.begin(), linha.end(), [&](const auto& x) { return x.first == c; }))
                        linha.emplace_back(c, id * 100 + static_cast<int>(linha.size()));
            editortest::insereLinhaMinima(nome, linha);
        }
        for (const QString& nome : tabelas)
            preencheVazias(db(), nome, QLatin1String(r.chave), id);
        conn().ExecuteNative("PRAGMA foreign_keys=ON");
    }
    // The window shown on its model `id`, read again from the base.
    void mostraModelo(TFormModelo& j, int id)
    {
        j.show();
        QCoreApplication::processEvents();
        j.tblModelo().Requery();
        EXPECT_TRUE(j.tblModelo().Locate(QLatin1String(j.registroModelo().chave), {id}));
        QCoreApplication::processEvents();
    }
    // Whether a list of the window holds input it took.
    static bool tomouEntrada(TFormModelo& j)
    {
        bool tomou = corvane::isEditing(j.tblModelo());
        for (const auto& p : j.paginas())
            for (const auto& d : p->detalhes())
                tomou = tomou || (d->Active() && corvane::isEditing(*d));
        return tomou;
    }
    static void desfazEntrada(TFormModelo& j)
    {
        for (const auto& p : j.paginas())
            for (const auto& d : p->detalhes())
                if (d->Active() && corvane::isEditing(*d))
                    d->Cancel();
        if (corvane::isEditing(j.tblModelo()))
            j.tblModelo().Cancel();
    }
    // The windows open now.
    static std::set<QWidget*> janelasAbertas()
    {
        std::set<QWidget*> r;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                r.insert(w);
        return r;
    }
    // Every window the program registers, as it makes it, with the model it
    // shows (none for a window without a model record).
    template <class F>
    void emCadaJanela(F&& f)
    {
        int semeado = 3980;
        for (const corvane::FormClass& c : corvane::programFormClasses()) {
            if (c.name == QLatin1String("TfrmChecandoAtualizacao"))
                continue; // a part of the main window
            SCOPED_TRACE(c.name.toStdString());
            QWidget* w = AppControl->CriaForm(c.name);
            if (!w || !w->isWindow())
                continue;
            auto* j = dynamic_cast<TFormModelo*>(w);
            const int id = ++semeado;
            if (j && j->registroModelo().estado) {
                semeia(*j, id, "NT");
                mostraModelo(*j, id);
            } else {
                w->show();
                QCoreApplication::processEvents();
            }
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            f(c.name, w, j, id);
            if (w->isVisible())
                w->close();
            if (w->isVisible())
                w->hide();
            QCoreApplication::processEvents();
        }
    }

    QString file, base;
    QTimer fechaModais;
};

// A button that is not enabled takes nothing: clicked and double-clicked,
// given Space, Return and Enter, its shortcut pressed in its window; on
// every registered window, every page brought forward, a model window on an
// unrun model and on one with results. The focus stays, no window or box
// opens, no list takes input and the base stays the same, row for row.
TEST_F(ContratoControles, EveryButtonThatIsNotEnabledTakesNoClickKeyOrShortcutAndStoresNothing)
{
    int vistos = 0;
    emCadaJanela([&](const QString& nome, QWidget* w, TFormModelo* j, int id) {
        const auto pressionaDesabilitados = [&] {
            const QString antes = retratoBase(db());
            for (const QPointer<QAbstractButton> b : w->findChildren<QAbstractButton*>()) {
                if (!b || !w->isVisible() || parteDeControle(b) || !visivel(b) || b->isEnabled())
                    continue;
                ++vistos;
                const QString controle = nomeControle(b);
                // The focus on a control the user works in, near the button:
                // a click that moves it leaves a grid's row and posts it.
                QWidget* foco = nullptr;
                for (QWidget* p = b->parentWidget(); p && !foco && p != w->parentWidget(); p = p->parentWidget())
                    for (QWidget* o : p->findChildren<QWidget*>())
                        if ((qobject_cast<QAbstractItemView*>(o) || qobject_cast<QLineEdit*>(o)) &&
                            !parteDeControle(o) && o->isVisible() && o->isEnabled() &&
                            (o->focusPolicy() & Qt::ClickFocus)) {
                            o->setFocus();
                            foco = o;
                            break;
                        }
                QCoreApplication::processEvents();
                foco = w->focusWidget();
                const auto abertas = janelasAbertas();
                const MarcaBase marca(db());
                const int caixas = static_cast<int>(boxes.size());
                QTest::mouseClick(b, Qt::LeftButton);
                QTest::mouseDClick(b, Qt::LeftButton);
                for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
                    QTest::keyClick(b, k);
                // Its shortcut, when no control that is enabled shares it.
                const QKeySequence atalho = b->shortcut();
                bool partilhado = false;
                for (QAbstractButton* o : w->findChildren<QAbstractButton*>())
                    partilhado = partilhado || (o != b && o->isEnabled() && o->shortcut() == atalho);
                if (!atalho.isEmpty() && !partilhado)
                    QTest::keySequence(w, atalho);
                QCoreApplication::processEvents();
                EXPECT_EQ(w->focusWidget(), foco) << controle.toStdString() << " moved the focus";
                EXPECT_EQ(janelasAbertas(), abertas) << controle.toStdString() << " opened or closed a window";
                EXPECT_EQ(boxes.size(), caixas)
                    << controle.toStdString() << " showed " << boxes.join('|').toStdString();
                EXPECT_FALSE(marca.mudou()) << controle.toStdString() << " stored something";
                if (j && tomouEntrada(*j)) {
                    ADD_FAILURE() << controle.toStdString() << " took input into a list";
                    desfazEntrada(*j);
                }
            }
            EXPECT_EQ(retratoBase(db()).toStdString(), antes.toStdString()) << nome.toStdString();
        };
        pressionaDesabilitados();
        if (j && j->registroModelo().estado) {
            SCOPED_TRACE("a model with results");
            const TRegistroModelo& r = j->registroModelo();
            ExecutaSql(conn(),
                       QStringLiteral("UPDATE %1 SET %2 = 'OK' WHERE %3 = :ID")
                           .arg(QLatin1String(r.tabela), QLatin1String(r.estado), QLatin1String(r.chave)),
                       {{QStringLiteral("ID"), id}});
            mostraModelo(*j, id);
            ASSERT_FALSE(j->Editavel());
            pressionaDesabilitados();
        }
    });
    EXPECT_GT(vistos, 0) << "no button that is not enabled was found";
}

// A read-only field, of any kind, on every page of every registered window
// (a model window on a model with results too) takes no key, focused or not,
// and looks read only, focused or not.
TEST_F(ContratoControles, EveryReadOnlyFieldTakesNoKeyAndLooksReadOnlyFocusedOrNot)
{
    int vistos = 0;
    emCadaJanela([&](const QString&, QWidget* w, TFormModelo* j, int id) {
        const auto confere = [&] {
            for (const QPointer<QWidget> c : w->findChildren<QWidget*>()) {
                if (!c || !editortest::ehCampo(c) || parteDeControle(c) || !c->property("readOnly").toBool() ||
                    !visivel(c) || !c->isEnabled())
                    continue;
                ++vistos;
                const QString controle = nomeControle(c);
                EXPECT_TRUE(editortest::pareceSoLeitura(c)) << controle.toStdString() << " looks writable";
                const QString antes = textoDe(c);
                c->setFocus();
                QCoreApplication::processEvents();
                if (QApplication::focusWidget() == c || c->isAncestorOf(QApplication::focusWidget())) {
                    EXPECT_TRUE(editortest::pareceSoLeitura(c)) << controle.toStdString() << " looks writable focused";
                }
                QTest::keyClicks(c, QStringLiteral("7"));
                QTest::keyClick(c, Qt::Key_Up);
                QTest::keyClick(c, Qt::Key_Delete);
                EXPECT_EQ(textoDe(c).toStdString(), antes.toStdString()) << controle.toStdString() << " took a key";
                if (j && tomouEntrada(*j)) {
                    ADD_FAILURE() << controle.toStdString() << " took input into a list";
                    desfazEntrada(*j);
                }
            }
        };
        confere();
        if (j && j->registroModelo().estado) {
            SCOPED_TRACE("a model with results");
            const TRegistroModelo& r = j->registroModelo();
            ExecutaSql(conn(),
                       QStringLiteral("UPDATE %1 SET %2 = 'OK' WHERE %3 = :ID")
                           .arg(QLatin1String(r.tabela), QLatin1String(r.estado), QLatin1String(r.chave)),
                       {{QStringLiteral("ID"), id}});
            mostraModelo(*j, id);
            confere();
        }
    });
    EXPECT_GT(vistos, 0) << "no read-only field was found";
}

// What a model with results shows is still shown: a particle source or
// region (its "Mostra" in place of "Edita") and the graph of the
// differential mean level; each button is enabled, opens its window and
// stores nothing.
TEST_F(ContratoControles, WhatAModelWithResultsShowsIsStillShown)
{
    const struct {
        const char* janela;
        const char* botao;
    } casos[] = {
        {"TfrmDriftan", "btnMostraFonte"},
        {"TfrmDriftan", "btnMostraRegiao"},
        {"TfrmModeloHidrodinamico", "btnMostraNivelDiferencial"},
    };
    int id = 4990;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.janela) + " " + c.botao);
        auto* j = dynamic_cast<TFormModelo*>(AppControl->CriaForm(QLatin1String(c.janela)));
        ASSERT_NE(j, nullptr);
        semeia(*j, ++id, "OK");
        mostraModelo(*j, id);
        ASSERT_FALSE(j->Editavel()) << "a model with results is not locked";
        auto* b = j->bokModelo->findChild<QAbstractButton*>(QLatin1String(c.botao));
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(visivel(b)) << "not shown on a model with results";
        EXPECT_TRUE(b->isEnabled()) << "locked on a model with results";
        if (b->isEnabled()) {
            const MarcaBase marca(db());
            const int caixas = static_cast<int>(boxes.size());
            VigiaJanelas vigia;
            QTest::mouseClick(b, Qt::LeftButton);
            QCoreApplication::processEvents();
            EXPECT_TRUE(vigia.mostrou) << "nothing was shown";
            EXPECT_EQ(boxes.size(), caixas) << boxes.join('|').toStdString();
            EXPECT_FALSE(marca.mudou()) << "showing stored something";
            EXPECT_FALSE(tomouEntrada(*j)) << "showing took input into a list";
        }
        j->close();
        QCoreApplication::processEvents();
    }
}

} // namespace
