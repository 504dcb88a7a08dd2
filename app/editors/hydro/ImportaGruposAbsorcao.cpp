/*
 * Reads groups of absorbing nodes from a text and stores them for one mdhid inside a single
 * transaction. ImportaGruposAbsorcao drops blank and # lines, opens the transaction and runs
 * Importacao over the rest: header first, then each group's row and its nodes, then the time
 * series. Node lists come either from the text or from a rectangle test on the mesh. A format
 * error or other exception that reaches the top rolls everything back, while a repeated node or a
 * refused node insert only cuts its own group short.
 */
#include "ImportaGruposAbsorcao.h"

#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "GruposAbsorcao.h"
#include "LeituraCampos.h"
#include "SchemaColumns.h"
#include "SqliteStatement.h"
#include "TdmKqz.h"
#include "u_str.h"

#include <QCoreApplication>

namespace {

// A failure of the whole import with the text the user sees.
struct FalhaImportacao {
    // Shown to the user as it stands. The struct does not derive from std::exception, so
    // ImportaGruposAbsorcao needs a separate catch for it.
    QString mensagem;
};

// Being noreturn, it lets inteiro and real end in their catch block without returning a value.
[[noreturn]] void formatoIncorreto()
{
    throw FalhaImportacao{traduz("Arquivo com formato incorreto.")};
}

int inteiro(const QString& l, int campo)
{
    try {
        return GetIntField(l, campo);
    } catch (const corvane::ComponentError&) {
        formatoIncorreto();
    }
}

double real(const QString& l, int campo)
{
    try {
        return CampoReal(l, campo);
    } catch (const corvane::ComponentError&) {
        formatoIncorreto();
    }
}

// Filled in two stages: leCabecalho sets tipo and absorve, insereGrupo sets the rest. gabid is 0
// until then, so nodes and series can only be stored after insereGrupo has run for the group.
struct Grupo {
    int tipo = 0;    // 0 permanent, 1 variable
    int absorve = 0; // 1 level, 2 velocity, 3 both
    int gabid = 0;
    double nivel = 0, u = 0, v = 0;
};

// The values of group j (1-based) on a values line: level, U, V, each 0 when
// not absorbed. Level only: field j + 1; velocity only: U 2j, V 2j + 1; both:
// U 3j − 1, V 3j, level 3j + 1.
void valores(const QString& l, int j, int absorve, double& nivel, double& u, double& v)
{
    // Clearing all three first gives the components that are not absorbed their 0; series passes
    // uninitialized variables and relies on this.
    nivel = u = v = 0;
    if (absorve == 1) {
        nivel = real(l, j + 1);
    } else if (absorve == 2) {
        u = real(l, 2 * j);
        v = real(l, 2 * j + 1);
    } else {
        // Three fields per group, starting at field 2: group 1 takes 2, 3 and 4, group 2 takes U
        // 5, V 6 and level 7.
        u = real(l, 3 * j - 1);
        v = real(l, 3 * j);
        nivel = real(l, 3 * j + 1);
    }
}

// One run of the import, used once through executa. It keeps references to the lines, the mesh and
// the callbacks, so these must outlive it. It neither begins nor ends a transaction; that is the
// caller's part.
class Importacao {
public:
    Importacao(const QStringList& dados, int mdhid, int m, const TMalhaAbsorcao& malha, const TImportacaoUi& ui)
        : d_(dados),
          mdhid_(mdhid),
          m_(m),
          malha_(malha),
          ui_(ui),
          insNo_(ProjectConnection().handle(), QStringLiteral("INSERT INTO NOSGRUPOABSORCAO (GABID, NGANO, "
                                                              "NGACOEFICIENTE, MDHID) VALUES (?1,?2,?3,?4)"))
    {
        // Construction comes after the caller's optional delete, so the owners are loaded with
        // that choice already applied.
        donos_.carrega(mdhid);
    }

    void executa()
    {
        if (d_.isEmpty())
            formatoIncorreto();
        leCabecalho();
        passo();
        for (int j = 1; j <= int(grupos_.size()); ++j) {
            insereGrupo(j);
            passo();
            if (automatico_)
                nosAutomaticos(j);
            else
                nosListados(j);
            passo();
        }
        series();
    }

private:
    void passo()
    {
        if (ui_.waitStep)
            ui_.waitStep();
    }
    // A text that ends too early fails here as a format error instead of indexing past the list.
    const QString& linha(int n) const // data line n, 1-based
    {
        if (n < 1 || n > d_.size())
            formatoIncorreto();
        return d_[n - 1];
    }

    // Field 1 is the group count n, field 2 the mode, then n types and n absorption codes. With n
    // = 2 the types are fields 3 and 4 and the codes fields 5 and 6.
    void leCabecalho()
    {
        const QString& h = d_[0];
        const int n = inteiro(h, 1);
        automatico_ = inteiro(h, 2) >= 1;
        // Every group has its line or two after the header, so a count the
        // file cannot hold is refused before anything is sized from it.
        const qsizetype porGrupo = automatico_ ? 1 : 2;
        // With 5 data lines in listed mode, (5 - 1) / 2 allows at most 2 groups.
        if (n > (d_.size() - 1) / porGrupo)
            formatoIncorreto();
        grupos_.resize(std::max(n, 0));
        for (int j = 1; j <= n; ++j) {
            grupos_[j - 1].tipo = inteiro(h, j + 2);
            grupos_[j - 1].absorve = inteiro(h, n + j + 2);
            // The value columns of a group follow from its number and what it
            // absorbs, so one file can only hold groups that absorb alike.
            if (grupos_[j - 1].absorve < 1 || grupos_[j - 1].absorve > 3 ||
                grupos_[j - 1].absorve != grupos_[0].absorve)
                formatoIncorreto();
        }
        primeiraValores_ = n * (automatico_ ? 1 : 2) + 2;
    }

    void insereGrupo(int j)
    {
        Grupo& g = grupos_[j - 1];
        // A permanent group takes its values from the first values line, which must then exist. A
        // variable group keeps zeros in its row, and series stores its values per step.
        if (g.tipo != 1)
            valores(linha(primeiraValores_), j, g.absorve, g.nivel, g.u, g.v);
        g.gabid = NovoIdRegistro(QStringLiteral("GRUPOABSORCAO"), col::GRUPOABSORCAO::GABID);
        ExecutaVinculado(QStringLiteral("INSERT INTO GRUPOABSORCAO (GABID, GABTITULO, GABTIPOABSORCAO, "
                                        "GABVALORABSORVIDO, GABELEVACAO, GABVELOCIDADEX, GABVELOCIDADEY, MDHID) "
                                        "VALUES (?1,?2,?3,?4,?5,?6,?7,?8)"),
                         {g.gabid, titulo(j), QString::number(g.tipo), g.absorve, g.nivel, g.u, g.v, mdhid_});
    }
    // Numbering continues after the groups that were kept: with m_ = 3 the first imported group is
    // titled "4".
    QString titulo(int j) const { return QString::number(m_ + j); }

    // Stores one node; false when the database refused it.
    bool insereNo(int gabid, int no, double coef)
    {
        // The statement is shared by all nodes and must be reset before it is bound again. A
        // refusal becomes false, so the callers stop this group while the import carries on.
        try {
            insNo_.reset();
            insNo_.bind(1, gabid);
            insNo_.bind(2, no);
            insNo_.bind(3, coef);
            insNo_.bind(4, mdhid_);
            insNo_.step();
        } catch (const corvane::DatabaseError&) {
            return false;
        }
        return true;
    }

    void nosListados(int j)
    {
        const Grupo& g = grupos_[j - 1];
        const QString& nos = linha(2 * j);
        const QString& coefs = linha(2 * j + 1);
        const int k = inteiro(nos, 1);
        for (int t = 1; t <= k; ++t) {
            const int no = inteiro(nos, t + 1);
            // An unknown node or a coefficient outside 0 to 1 throws and undoes the whole import,
            // unlike the ownership cases below.
            if (no < 1 || no > malha_.totalNos)
                throw FalhaImportacao{Format(traduz("Erro na linha %d, o nó %d não existe na malha."), {2 * j, no})};
            const double coef = real(coefs, t);
            if (coef < 0 || coef > 1)
                throw FalhaImportacao{
                    traduz("O Coeficiente de Absorção deve ser preenchido com um valor compreendido entre 0 e 1.")};
            const int dono = donos_.grupoDe(no);
            // The owner is this very group, so the node was already stored from this list. Nodes
            // stored before the repeat remain.
            if (dono == g.gabid) {
                if (ui_.showError)
                    ui_.showError(Format(traduz("O nó %d aparece mais de 1 vez na lista de nós."), {no}));
                return; // the rest of this group is skipped
            }
            // A node belongs to one group at most: the earlier owner keeps it, and the skip is
            // only logged.
            if (dono) {
                if (ui_.addLog)
                    ui_.addLog(TextoNoEmOutroGrupo(no, donos_.titulo(dono)));
                continue;
            }
            if (!insereNo(g.gabid, no, coef))
                return;
            // Marked only after a successful insert, so that later entries and groups see the node
            // as taken.
            donos_.marca(no, g.gabid, titulo(j));
        }
    }

    // Group j has a single line, j + 1, describing a rectangle; NosNoRetangulo supplies the nodes
    // and their weights, which are stored as the coefficients.
    void nosAutomaticos(int j)
    {
        const Grupo& g = grupos_[j - 1];
        const QString& l = linha(j + 1);
        TRetanguloAbsorcao r;
        r.comprimento = real(l, 1);
        r.largura = real(l, 2);
        r.x0 = real(l, 3);
        r.y0 = real(l, 4);
        r.angulo = real(l, 5);
        r.pesoMaximo = real(l, 6);
        r.alfa = real(l, 7);
        r.tipo = inteiro(l, 8) == 1 ? 1 : 2;
        // The centre has to go through this conversion before the rectangle test uses it.
        if (malha_.centroParaMetrico)
            malha_.centroParaMetrico(r.x0, r.y0);
        const std::vector<double>* x = nullptr;
        const std::vector<double>* y = nullptr;
        if (malha_.coordenadas)
            malha_.coordenadas(x, y);
        static const std::vector<double> vazio;
        const auto dentro = NosNoRetangulo(r, x ? *x : vazio, y ? *y : vazio);
        // Finding no node is reported but is not a failure; the group row already inserted stays.
        if (dentro.empty() && ui_.showError)
            ui_.showError(Format(traduz("Não foi inserido nenhum nó no grupo %d."), {m_ + j}));
        for (const auto& [no, peso] : dentro) {
            if (const int dono = donos_.grupoDe(no)) {
                if (ui_.addLog)
                    ui_.addLog(TextoNoEmOutroGrupo(no, donos_.titulo(dono)));
                continue;
            }
            if (!insereNo(g.gabid, no, peso))
                return;
            donos_.marca(no, g.gabid, titulo(j));
        }
    }

    // Every line from primeiraValores_ to the end is one time step, numbered from 1 by position;
    // field 1 of the line is not read. Each variable group gets one row per step, and other groups
    // are passed over.
    void series()
    {
        corvane::SqliteStatement ins(ProjectConnection().handle(),
                                     QStringLiteral("INSERT INTO VELABSORCAOVARIAVEL (GABID, VAVPASSOTEMPO, "
                                                    "VAVVELOCIDADEX, VAVVELOCIDADEY, VAVELEVACAO) VALUES "
                                                    "(?1,?2,?3,?4,?5)"));
        int s = 0;
        for (int n = primeiraValores_; n <= d_.size(); ++n) {
            ++s;
            for (int j = 1; j <= int(grupos_.size()); ++j) {
                const Grupo& g = grupos_[j - 1];
                if (g.tipo != 1)
                    continue;
                double nivel, u, v;
                valores(d_[n - 1], j, g.absorve, nivel, u, v);
                ins.reset();
                ins.bind(1, g.gabid);
                ins.bind(2, s);
                ins.bind(3, u);
                ins.bind(4, v);
                ins.bind(5, nivel);
                ins.step();
            }
            passo();
        }
    }

    const QStringList& d_;
    int mdhid_, m_;
    const TMalhaAbsorcao& malha_;
    const TImportacaoUi& ui_;
    corvane::SqliteStatement insNo_;
    TNosDosGrupos donos_;
    std::vector<Grupo> grupos_;
    bool automatico_ = false;
    int primeiraValores_ = 2;
};

// Only a # in the first column marks a comment; one after spaces leaves the line as data. Line
// numbers inside Importacao count the lines kept here.
QStringList linhasDeDados(const QStringList& linhas)
{
    QStringList d;
    for (const QString& l : linhas)
        if (!l.trimmed().isEmpty() && !l.startsWith(QLatin1Char('#')))
            d << l;
    return d;
}

} // namespace

bool ImportaGruposAbsorcao(const QStringList& linhas, int mdhid, const TMalhaAbsorcao& malha, const TImportacaoUi& ui)
{
    TADOConnectionZV& db = ProjectConnection();
    db.BeginTrans();
    QString falha;
    try {
        int m = ValorVinculado(QStringLiteral("SELECT COUNT(*) FROM GRUPOABSORCAO WHERE MDHID=?1"), {mdhid}).toInt();
        // Without a confirm callback, or when the user declines, existing groups stay and m
        // remains their count, which offsets the new titles.
        if (m > 0 && ui.confirm && ui.confirm(traduz("Deseja remover os grupos já existentes?"))) {
            ExecutaVinculado(QStringLiteral("DELETE FROM GRUPOABSORCAO WHERE MDHID=?1"), {mdhid});
            m = 0;
        }
        if (ui.hourGlass)
            ui.hourGlass(true);
        const QStringList dados = linhasDeDados(linhas);
        if (ui.waitStart)
            ui.waitStart(static_cast<int>(dados.size()));
        // The temporary is destroyed at the end of this statement, so its prepared insert is gone
        // before the commit, and on an exception before the rollback.
        Importacao(dados, mdhid, m, malha, ui).executa();
        db.CommitTrans();
    } catch (const FalhaImportacao& f) {
        falha = f.mensagem;
    } catch (const std::exception& e) {
        falha = QString::fromUtf8(e.what());
    }
    // Failure is told by null, not by empty: an exception with an empty what() gives an empty but
    // non-null string and still rolls back.
    if (!falha.isNull())
        db.RollbackTrans();
    // The closing callbacks run on success and failure alike, and before the error is shown, so
    // the message does not appear under the wait display.
    if (ui.waitClose)
        ui.waitClose();
    if (ui.hourGlass)
        ui.hourGlass(false);
    if (!falha.isNull() && ui.showError)
        ui.showError(falha);
    return falha.isNull();
}
