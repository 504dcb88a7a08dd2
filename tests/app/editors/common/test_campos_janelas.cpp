// What the fields, captions and grid columns of every window the program
// registers show, checked over the registry the program's start-up fills (a
// window added later joins by itself): a caption shows every ampersand it
// means to show (a lone "&" before a blank is a mnemonic of nothing, shown as
// an underline); a field a window shows read only stays so and looks so,
// focused or not, and takes no key, also once "Edita" gave a model with
// results back to its user; and a grid column over a code shows the code's
// caption and one over a date shows it in the program's style, never the
// stored text.
#include "MainWindowTestSupport.h"

#include "CascadeDelete.h"
#include "ConstrutorForm.h"
#include "DataPrograma.h"
#include "DataSetModel.h"
#include "DeclaredSchema.h"
#include "EditoresGrade.h"
#include "GridZv.h"
#include "LinhaMinima.h"
#include "PaginaEntradas.h"
#include "ProgramStart.h"
#include "ProgramWindows.h"
#include "RegistrySettings.h"
#include "ShellState.h"
#include "TAppControl.h"
#include "TField.h"
#include "TFormModelo.h"
#include "TdmKqz.h"
#include "TiposControle.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <set>

using namespace maintest;
using corvane::schema::DeclaredSchema;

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

// Whether a caption that takes mnemonics holds an "&" that marks nothing a
// user could press: one before a blank or at the end (doubled, it shows).
bool ampersandSolto(const QString& t)
{
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] != QLatin1Char('&'))
            continue;
        if (i + 1 < t.size() && t[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (i + 1 == t.size() || t[i + 1].isSpace())
            return true;
    }
    return false;
}

// The captions of `w` and of what it holds that take mnemonics: buttons,
// group titles, labels that name a field, tabs and menu items.
QStringList legendasComMnemonico(QWidget* w)
{
    QStringList r;
    QList<QWidget*> todos = w->findChildren<QWidget*>();
    todos.prepend(w);
    for (QWidget* c : todos) {
        const QString onde = c->objectName();
        if (auto* b = qobject_cast<QAbstractButton*>(c))
            r << onde + ": " + b->text();
        if (auto* g = qobject_cast<QGroupBox*>(c))
            r << onde + ": " + g->title();
        if (auto* l = qobject_cast<QLabel*>(c); l && l->buddy())
            r << onde + ": " + l->text();
        if (auto* t = qobject_cast<QTabWidget*>(c))
            for (int i = 0; i < t->count(); ++i)
                r << onde + ": " + t->tabText(i);
        for (QAction* a : c->actions())
            r << onde + ": " + a->text();
    }
    for (QMenu* m : w->findChildren<QMenu*>())
        for (QAction* a : m->actions())
            r << m->objectName() + ": " + a->text();
    return r;
}

// A field the user types in: a line, text or spin edit that is no part of
// another control (a spin box's or a list's edit, a grid's editor).
bool campoProprio(const QWidget* w)
{
    if (!editortest::ehCampo(w))
        return false;
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractItemView*>(p))
            return false;
    return true;
}

QString textoCampo(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return t->toPlainText();
    if (auto* x = qobject_cast<const QTextEdit*>(w))
        return x->toPlainText();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return s->text();
    return QString();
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

// The visible button of `dentro` whose hint is `dica`.
QAbstractButton* comDica(QWidget* dentro, const QString& dica)
{
    for (QAbstractButton* b : dentro->findChildren<QAbstractButton*>())
        if (b->toolTip() == dica && b->isVisible())
            return b;
    return nullptr;
}

class CamposJanelas : public WindowTest {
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
        // A mesh of two 9-node quadrilaterals with a land boundary, and a 1D
        // network with one section.
        exec(file, "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (1, 1, 'duas')");
        exec(file, "INSERT INTO CONTORNO (CONID, MALID) VALUES (1, 1)");
        QStringList nos, fronteira;
        for (int n = 1; n <= 15; ++n)
            nos << QStringLiteral("(1,%1,%2,%3,2)").arg(n).arg((n - 1) % 5 * 10).arg((n - 1) / 5 * 10);
        for (int n = 1; n <= 5; ++n)
            fronteira << QStringLiteral("(1,%1,1,%1,'TE')").arg(n);
        exec(file,
             "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ) VALUES " + nos.join(','));
        exec(file, "INSERT INTO FRONTEIRA (MALID, NONUMERO, CONID, FROPOSICAO, FROTIPOFRONTEIRA) VALUES " +
                       fronteira.join(','));
        exec(file, "INSERT INTO MALHA1D (M1DID, ESTID, M1DTITULO, M1DFOIVERIFICADA) VALUES (1, 1, 'rede', 1)");
        corvane::RegistrySettings::write("\\Software\\Corvane\\Estudo", "IDENTIFICADOR", 1);
        openDataModule(file);
        editortest::insereLinhaMinima("SECAO1D", {{"SE1ID", 1}, {"M1DID", 1}, {"SE1NOME", QStringLiteral("S1")}});
        module_->SetEstudoID(1);
        setDiretorioBase(base);
        ASSERT_NE(AppControl, nullptr);
        principal_ = corvane::createStartupWindows(corvane::installProgram());
        ASSERT_NE(principal_, nullptr) << boxes.join(" | ").toStdString();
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

    // Every registered window that holds a model record, made as the
    // program makes it.
    std::vector<std::pair<QString, TFormModelo*>> janelasModelo()
    {
        std::vector<std::pair<QString, TFormModelo*>> r;
        for (const corvane::FormClass& c : corvane::programFormClasses()) {
            if (kSemModelo.count(c.name))
                continue;
            auto* j = dynamic_cast<TFormModelo*>(AppControl->CriaForm(c.name));
            EXPECT_NE(j, nullptr) << c.name.toStdString() << " is registered but is no model window";
            if (j)
                r.emplace_back(c.name, j);
        }
        return r;
    }

    // The model `id` of a window, on mesh 1, in the state "NT", shown
    // current; with `completo`, with a row in each table its delete reaches
    // (every column of its rows holding a value of its kind: a date, the
    // text "1", the number 1).
    void semeia(TFormModelo& j, int id, bool completo)
    {
        const TRegistroModelo& r = j.registroModelo();
        const QString tabela = QLatin1String(r.tabela);
        const auto* t = DeclaredSchema::embedded().table(tabela);
        ASSERT_NE(t, nullptr);
        std::vector<std::pair<QString, QVariant>> v = {{r.chave, id}, {r.titulo, "campos"}};
        if (t->column("ESTID"))
            v.emplace_back("ESTID", 1);
        if (r.malha)
            v.emplace_back(r.malha, 1);
        if (r.diretorio)
            v.emplace_back(r.diretorio, QStringLiteral("CPO%1").arg(id));
        if (r.estado)
            v.emplace_back(r.estado, "NT");
        for (const char* tipo : {"MT2TIPOMODELO", "MT1TIPOMODELO"})
            if (t->column(tipo))
                v.emplace_back(tipo, 0);
        editortest::insereLinhaMinima(tabela, v);
        if (completo)
            semeiaTabelas(j, id);
        j.show();
        QCoreApplication::processEvents();
        j.tblModelo().Requery();
        EXPECT_TRUE(j.tblModelo().Locate(QLatin1String(r.chave), {id}));
        QCoreApplication::processEvents();
    }
    void semeiaTabelas(TFormModelo& j, int id)
    {
        const TRegistroModelo& r = j.registroModelo();
        const QString tabela = QLatin1String(r.tabela);
        conn().ExecuteNative("PRAGMA foreign_keys=OFF");
        QStringList tabelas{tabela};
        for (const corvane::CascadeStep& s :
             corvane::cascadePlan(DeclaredSchema::embedded(), tabela, QLatin1String(r.chave), j.regrasRemocao()))
            if (!tabelas.contains(s.table, Qt::CaseInsensitive))
                tabelas << s.table;
        for (const QString& filha : tabelas.mid(1)) {
            const auto* d = DeclaredSchema::embedded().table(filha);
            if (!d || !d->column(QLatin1String(r.chave)))
                continue;
            std::vector<std::pair<QString, QVariant>> f = {{QLatin1String(r.chave), id}};
            if (r.malha && d->column(QLatin1String(r.malha)))
                f.emplace_back(QLatin1String(r.malha), 1);
            std::vector<const corvane::schema::KeyConstraint*> chaves;
            if (d->primaryKey)
                chaves.push_back(&*d->primaryKey);
            for (const auto& u : d->unique)
                chaves.push_back(&u);
            for (const auto* k : chaves)
                for (const QString& c : k->columns)
                    if (std::none_of(f.begin(), f.end(), [&](const auto& x) { return x.first == c; }))
                        f.emplace_back(c, id * 100 + static_cast<int>(f.size()));
            editortest::insereLinhaMinima(filha, f);
        }
        for (const QString& nome : tabelas) {
            const auto* d = DeclaredSchema::embedded().table(nome);
            if (!d || !d->column(QLatin1String(r.chave)))
                continue;
            for (const auto& c : d->columns) {
                const QString tipo = c.type.toUpper();
                const QString valorColuna =
                    tipo.contains("DATE") || tipo.contains("TIME") ? QStringLiteral("'2020-01-01 00:00:00'")
                    : tipo.contains("CHAR") || tipo.contains("TEXT") || tipo.contains("MEMO") ? QStringLiteral("'1'")
                                                                                              : QStringLiteral("1");
                // A value a unique index holds already is left out.
                try {
                    conn().ExecuteNative(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4 = %5 AND %2 IS NULL")
                                             .arg(nome, c.name, valorColuna, QLatin1String(r.chave))
                                             .arg(id));
                } catch (const std::exception&) {
                }
            }
        }
        conn().ExecuteNative("PRAGMA foreign_keys=ON");
    }

    QString file, base;
    QWidget* principal_ = nullptr;
};

} // namespace

// A caption of a button, a group, a field's label, a tab or a menu item on
// any registered window (and on what the window holds: its dialogs, frames
// and menus) shows the ampersands it holds: no lone "&" before a blank,
// which the toolkit takes as the mnemonic of the blank.
TEST_F(CamposJanelas, EveryCaptionShowsTheAmpersandsItHolds)
{
    int vistas = 0;
    for (const corvane::FormClass& c : corvane::programFormClasses()) {
        if (c.name == QLatin1String("TfrmPrincipal") || c.name == QLatin1String("TfrmChecandoAtualizacao"))
            continue;
        SCOPED_TRACE(c.name.toStdString());
        QPointer<QWidget> w = AppControl->CriaForm(c.name);
        if (!w)
            continue;
        ++vistas;
        for (const QString& legenda : legendasComMnemonico(w))
            EXPECT_FALSE(ampersandSolto(legenda)) << legenda.toStdString();
        AppControl->KillFormsExcept(principal_);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (const QString& legenda : legendasComMnemonico(principal_))
        EXPECT_FALSE(ampersandSolto(legenda)) << "main window: " << legenda.toStdString();
    EXPECT_GE(vistas, 10);
}

// The fields a model window shows read only on a model its user may edit
// (its totals, counts and the times it computes) stay read only and look so
// once the model had results and "Edita" gave it back, focused or not, and
// a key typed in one changes nothing.
TEST_F(CamposJanelas, AReadOnlyFieldStaysReadOnlyFocusedOrNotAlsoAfterEdita)
{
    int semeado = 500;
    int vistos = 0;
    for (const auto& [nome, j] : janelasModelo()) {
        const TRegistroModelo& r = j->registroModelo();
        if (!r.estado || !r.diretorio)
            continue; // no run, no results to release
        SCOPED_TRACE(nome.toStdString());
        const int id = ++semeado;
        semeia(*j, id, false);
        ASSERT_TRUE(j->Editavel());
        // The window's own read-only fields, on the pages it shows.
        std::vector<QPointer<QWidget>> soLeitura;
        for (QWidget* w : j->bokModelo->findChildren<QWidget*>())
            if (campoProprio(w) && w->property("readOnly").toBool())
                soLeitura.emplace_back(w);
        // Results, then "Edita".
        ExecutaSql(conn(),
                   QStringLiteral("UPDATE %1 SET %2 = 'OK' WHERE %3 = :ID")
                       .arg(QLatin1String(r.tabela), QLatin1String(r.estado), QLatin1String(r.chave)),
                   {{QStringLiteral("ID"), id}});
        j->tblModelo().Requery();
        ASSERT_TRUE(j->tblModelo().Locate(QLatin1String(r.chave), {id}));
        QCoreApplication::processEvents();
        ASSERT_FALSE(j->Editavel());
        answer({mrYes});
        QAbstractButton* edita = comDica(j->navegador, QStringLiteral("Edita"));
        ASSERT_NE(edita, nullptr);
        QTest::mouseClick(edita, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_TRUE(j->Editavel()) << boxes.join(" | ").toStdString();
        for (const QPointer<QWidget>& w : soLeitura) {
            if (!w)
                continue;
            mostra(w);
            if (!w->isVisible())
                continue;
            ++vistos;
            const std::string campo = w->objectName().toStdString();
            EXPECT_TRUE(w->property("readOnly").toBool()) << campo << " takes typing after \"Edita\"";
            EXPECT_TRUE(editortest::pareceSoLeitura(w)) << campo << " looks writable";
            const QString antes = textoCampo(w);
            w->setFocus(Qt::MouseFocusReason);
            QCoreApplication::processEvents();
            EXPECT_TRUE(editortest::pareceSoLeitura(w)) << campo << " looks writable while focused";
            QTest::keyClicks(w, QStringLiteral("7"));
            QTest::keyClick(w, Qt::Key_Backspace);
            EXPECT_EQ(textoCampo(w), antes) << campo << " took a key";
        }
        j->close();
        QCoreApplication::processEvents();
    }
    EXPECT_GE(vistos, 10) << "too few read-only fields were seen";
}

// A grid column over a code shows its caption, one over a date the program's
// style: on every model window with a row in each of its tables (each code
// "1", each date the first of January 2020), no visible column of a code
// shows the stored "1", and no column of a date its stored text.
TEST_F(CamposJanelas, EveryGridShowsItsCodesByCaptionAndItsDatesInTheProgramsStyle)
{
    int semeado = 700;
    int colunas = 0;
    const QString dataGuardada = QStringLiteral("2020-01-01 00:00:00");
    const QString dataMostrada = TextoDataPrograma(QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC), false);
    for (const auto& [nome, j] : janelasModelo()) {
        SCOPED_TRACE(nome.toStdString());
        semeia(*j, ++semeado, true);
        for (TGridZv* g : j->bokModelo->findChildren<TGridZv*>()) {
            mostra(g);
            TDataSetModel* m = g->dataModel();
            if (!g->isVisible() || !m || m->rowCount() == 0)
                continue;
            for (int c = 0; c < m->columnCount(); ++c) {
                TField* f = m->fieldOf(c);
                if (g->isColumnHidden(c) || !f || f->OriginTable().isEmpty())
                    continue;
                const auto* t = DeclaredSchema::embedded().table(f->OriginTable());
                const auto* coluna = t ? t->column(f->FieldName()) : nullptr;
                if (!coluna)
                    continue;
                const QString tipo = coluna->type.toUpper();
                const bool data = tipo.contains("DATE") || tipo.contains("TIME");
                const bool codigo = f->FieldName().contains(QLatin1String("TIPO"), Qt::CaseInsensitive) &&
                                    (tipo.startsWith("CHAR") || tipo.contains("INT"));
                if (!data && !codigo)
                    continue;
                const QModelIndex i = m->index(0, c);
                QString mostrado = i.data(Qt::DisplayRole).toString();
                QAbstractItemDelegate* d = g->itemDelegateForColumn(c);
                QStyleOptionViewItem o;
                o.initFrom(g);
                if (auto* dg = dynamic_cast<TDelegadoGrade*>(d)) {
                    dg->initStyleOption(&o, i);
                    mostrado = o.text;
                } else if (auto* dt = dynamic_cast<TDelegadoTexto*>(d)) {
                    dt->initStyleOption(&o, i);
                    mostrado = o.text;
                } else if (auto* ds = qobject_cast<QStyledItemDelegate*>(d ? d : g->itemDelegate())) {
                    mostrado = ds->displayText(i.data(Qt::DisplayRole), g->locale());
                }
                ++colunas;
                const std::string onde = g->objectName().toStdString() + " column " + f->FieldName().toStdString();
                if (data) {
                    EXPECT_NE(mostrado, dataGuardada) << onde << " shows the stored text of its date";
                    EXPECT_TRUE(mostrado.startsWith(dataMostrada)) << onde << " shows " << mostrado.toStdString();
                } else {
                    EXPECT_NE(mostrado.trimmed(), QStringLiteral("1")) << onde << " shows its stored code";
                }
            }
        }
        j->close();
        QCoreApplication::processEvents();
    }
    EXPECT_GE(colunas, 5) << "too few code or date columns were seen";
}
