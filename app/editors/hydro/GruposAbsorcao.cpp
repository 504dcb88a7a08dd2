/*
 * Keeps the absorption groups of a hydrodynamic model in the database: the mesh nodes of each
 * group, their coefficients, and the level and velocity values. Nodes come from a saved selection,
 * a rotated rectangle or an imported file, and TNosDosGrupos tells which group already holds a
 * node, so that it is not inserted into a second one. The weights all come from one law, lei, fed
 * with offsets scaled by the rectangle's half sides or by the largest distances to a pivot.
 * Importacao reads a whole file in a fixed order: header, each group with its nodes, then the time
 * series.
 */
#include "GruposAbsorcao.h"

#include "ClockId.h"
#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DelphiFormat.h"
#include "ImportLine.h"
#include "ImportTransaction.h"
#include "LeituraCampos.h"
#include "SchemaColumns.h"
#include "SqliteStatement.h"
#include "TdmKqz.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include "DatabaseError.h"
#include "ElementGeometry.h"
#include "u_str.h"

namespace {

void pede(const TImportacaoUi& ui, const QString& m)
{
    if (ui.showError)
        ui.showError(m);
}

// An import's failure in its own text.
QString textoDaFalha(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// Without a confirm callback the answer is no, so the deletions and moves that hang on a question
// are not made.
bool pergunta(const TImportacaoUi& ui, const QString& q)
{
    return ui.confirm && ui.confirm(q);
}

std::vector<int> nosDoGrupo(int gabid)
{
    std::vector<int> r;
    for (const QVariant& v :
         ColunaVinculada(QStringLiteral("SELECT NGANO FROM NOSGRUPOABSORCAO WHERE GABID=?1 ORDER BY NGANO"), {gabid}))
        r.push_back(v.toInt());
    return r;
}

} // namespace

// Rebuilds the node-to-group map from the rows of one model. The join leaves out node rows whose
// group row does not exist, and clearing first lets the same object be loaded again.
void TNosDosGrupos::carrega(int mdhid)
{
    grupo_.clear();
    titulos_.clear();
    corvane::SqliteStatement st(ProjectConnection().handle(),
                                QStringLiteral("SELECT N.NGANO, G.GABID, G.GABTITULO FROM NOSGRUPOABSORCAO N, "
                                               "GRUPOABSORCAO G WHERE G.MDHID=?1 AND G.GABID=N.GABID"));
    st.bind(1, mdhid);
    while (st.step())
        marca(st.value(0).toInt(), st.value(1).toInt(), st.value(2).toString());
}

// Returns 0 for a free node, which is why callers can use the result directly as a condition.
int TNosDosGrupos::grupoDe(int no) const
{
    const auto it = grupo_.find(no);
    return it == grupo_.end() ? 0 : it->second;
}

QString TNosDosGrupos::titulo(int gabid) const
{
    const auto it = titulos_.find(gabid);
    return it == titulos_.end() ? QString() : it->second;
}

void TNosDosGrupos::marca(int no, int gabid, const QString& titulo)
{
    grupo_[no] = gabid;
    titulos_[gabid] = titulo;
}

// Both marks in the text are %d, but the group is given by its title, which is text, so they are
// replaced by hand. The order matters: the second search finds the group's mark because the node's
// is already gone. A text without a mark is left as it is.
QString TextoNoEmOutroGrupo(int no, const QString& tituloGrupo)
{
    QString t = traduz("O nó %d não foi incluído pois já faz parte do grupo %d.");
    const qsizetype p = t.indexOf(QLatin1String("%d"));
    if (p >= 0)
        t.replace(p, 2, QString::number(no));
    const qsizetype q = t.indexOf(QLatin1String("%d"));
    if (q >= 0)
        t.replace(q, 2, tituloGrupo);
    return t;
}

int NovoIdRegistro(const QString& tabela, const QString& coluna)
{
    const QVariant maior = ValorVinculado(QStringLiteral("SELECT MAX(%1) FROM %2").arg(coluna, tabela));
    // Raises the clock to the table's largest id when that is equal or higher. With 500 stored and
    // a last id of 480, the next id is drawn from 500 on, not from 480. An empty table gives null
    // and leaves the clock alone.
    if (!maior.isNull() && maior.toLongLong() >= static_cast<qlonglong>(corvane::lastClockId()))
        corvane::setLastClockId(static_cast<uint32_t>(maior.toLongLong()));
    return static_cast<int>(NewClockId());
}

QString ChecaGrupoAbsorcao(int valorAbsorvido)
{
    // Bit 1 is the level and bit 2 the velocity, so 1, 2 and 3 pass, while 0 or 4 has neither bit
    // and is refused.
    if ((valorAbsorvido & 3) == 0)
        return traduz("Escolha os tipo de valores a serem absorvidos (elevação e/ou velocidade).");
    return {};
}

QString ChecaNoAbsorcao(const QVariant& no, const QVariant& coeficiente)
{
    if (no.isNull() || !no.isValid())
        return traduz("O número do nó é de preenchimento obrigatório.");
    // A missing coefficient is accepted, and so are the limits 0 and 1 themselves.
    if (!coeficiente.isNull() && coeficiente.isValid() && (coeficiente.toDouble() > 1 || coeficiente.toDouble() < 0))
        return traduz("O Coeficiente de Absorção deve ser preenchido com um valor compreendido entre 0 e 1.");
    return {};
}

// Looks the node up among all groups of the model, so it can tell a repeat in this group from a
// node held by another one. The text is empty when no group has the node.
QString MensagemNoRecusado(int no, int mdhid, int gabid)
{
    corvane::SqliteStatement st(ProjectConnection().handle(),
                                QStringLiteral("SELECT N.GABID, GABTITULO FROM NOSGRUPOABSORCAO N, GRUPOABSORCAO G "
                                               "WHERE NGANO=?1 AND N.MDHID=?2 AND G.GABID=N.GABID"));
    st.bind(1, no);
    st.bind(2, mdhid);
    if (!st.step())
        return {};
    if (st.value(0).toInt() == gabid)
        return traduz("O nó especificado já faz parte do grupo.");
    return Format(traduz("O nó especificado já faz parte de outro grupo '%s'."), {st.value(1).toString()});
}

// Fills a group with the nodes inside a rectangle, each with its weight there, and returns how
// many were inserted. Nodes that already have a group are reported and left where they are.
int EscolheNosAutomaticos(int gabid, int mdhid, const TRetanguloAbsorcao& r, const std::vector<double>& x,
                          const std::vector<double>& y, const TImportacaoUi& ui)
{
    TADOConnectionZV& db = ProjectConnection();
    corvane::Savepoint sp(db);
    if (!nosDoGrupo(gabid).empty() && pergunta(ui, traduz("Deseja remover os nós já existentes no grupo?")))
        ExecutaVinculado(QStringLiteral("DELETE FROM NOSGRUPOABSORCAO WHERE GABID=?1"), {gabid});
    TNosDosGrupos donos;
    // Loaded after the optional delete; before it, the nodes just removed would still count as
    // taken and would not be inserted again.
    donos.carrega(mdhid);
    if (ui.waitStart)
        ui.waitStart(static_cast<int>(x.size()));
    corvane::SqliteStatement ins(db.handle(), QStringLiteral("INSERT INTO NOSGRUPOABSORCAO (GABID, NGANO, "
                                                             "NGACOEFICIENTE, MDHID) VALUES (?1,?2,?3,?4)"));
    int inseridos = 0;
    // The nodes inside come in node order; the gauge moves once per mesh node.
    const std::vector<std::pair<int, double>> dentro = NosNoRetangulo(r, x, y);
    std::size_t k = 0;
    for (int no = 1; no <= static_cast<int>(x.size()); ++no) {
        if (ui.waitStep)
            ui.waitStep();
        // NosNoRetangulo returns ascending node numbers, so one index into `dentro` is enough. The
        // end test comes first because dentro[k] does not exist once the list is used up.
        if (k == dentro.size() || dentro[k].first != no)
            continue;
        // The index moves on before the owner is checked. If a taken node left it in place, no
        // later node would match and the rest of the rectangle would be lost.
        const double peso = dentro[k++].second;
        if (const int outro = donos.grupoDe(no)) {
            const QString m = TextoNoEmOutroGrupo(no, donos.titulo(outro));
            pede(ui, m);
            if (ui.addLog)
                ui.addLog(m);
            continue;
        }
        ins.reset();
        ins.bind(1, gabid);
        ins.bind(2, no);
        ins.bind(3, peso);
        ins.bind(4, mdhid);
        ins.step();
        ++inseridos;
    }
    if (ui.waitClose)
        ui.waitClose();
    sp.release();
    return inseridos;
}

// Stores the difference between the selection and the group's rows. With nodes 3 and 4 stored and
// 3, 5 and 9 selected, 5 and 9 are inserted, 4 is deleted, and 3 is not touched and so keeps its
// coefficient.
void SalvaSelecaoNos(int gabid, int mdhid, const std::vector<int>& selecao, bool fezAlteracao, const TImportacaoUi& ui)
{
    if (!fezAlteracao ||
        !pergunta(ui, traduz("A composição de nós da região foi modificada. Deseja salvar as alterações?")))
        return;
    TADOConnectionZV& db = ProjectConnection();
    corvane::Savepoint sp(db);
    const std::vector<int> antigos = nosDoGrupo(gabid);
    // Sets drop repeated numbers in the selection, so a node is not inserted twice, and make the
    // membership tests below cheap.
    const std::set<int> novos(selecao.begin(), selecao.end());
    const std::set<int> velhos(antigos.begin(), antigos.end());
    TNosDosGrupos donos;
    donos.carrega(mdhid);
    std::vector<int> separados;
    for (const int no : novos) {
        if (velhos.count(no))
            continue;
        // A node of another group is set aside here, since moving it needs a second answer from
        // the user.
        if (donos.grupoDe(no)) {
            separados.push_back(no);
            continue;
        }
        ExecutaVinculado(QStringLiteral("INSERT INTO NOSGRUPOABSORCAO (GABID, NGANO, NGACOEFICIENTE, MDHID) "
                                        "VALUES (?1,?2,NULL,?3)"),
                         {gabid, no, mdhid});
    }
    for (const int no : velhos)
        if (!novos.count(no))
            ExecutaVinculado(QStringLiteral("DELETE FROM NOSGRUPOABSORCAO WHERE GABID=?1 AND NGANO=?2"), {gabid, no});
    // Released before the second question, so that refusing the move still keeps the insertions
    // and deletions.
    sp.release();
    if (separados.empty())
        return;
    QStringList nomes;
    for (const int no : separados)
        nomes << QString::number(no);
    if (!pergunta(ui, Format(traduz("Os nós %s não foram inseridos pois já fazem parte de outro grupo. Deseja que eles "
                                    "mudem para este grupo?"),
                             {nomes.join(QStringLiteral(", "))})))
        return;
    corvane::Savepoint move(db);
    // The row itself changes group, so the node takes its old coefficient along. The model id
    // keeps the same node number in other models out of it.
    for (const int no : separados)
        ExecutaVinculado(QStringLiteral("UPDATE NOSGRUPOABSORCAO SET GABID=?1 WHERE MDHID=?2 AND NGANO=?3"),
                         {gabid, mdhid, no});
    move.release();
}

// Recomputes the coefficient of every node of the group from its distance to the pivot node. The
// pivot need not belong to the group; only its coordinates are used.
void RecalculaCoeficientesPivot(int gabid, int pivo, double pesoMaximo, double alfa, int tipo,
                                const std::vector<double>& x, const std::vector<double>& y)
{
    const std::vector<int> nos = nosDoGrupo(gabid);
    auto posicao = [&](int no, std::vector<double>& xs, std::vector<double>& ys) {
        const std::size_t i = static_cast<std::size_t>(no - 1);
        // Node n sits at index n - 1. A number outside the arrays gets coordinate 0 instead of a
        // read past their end.
        xs.push_back(no >= 1 && i < x.size() ? x[i] : 0);
        ys.push_back(no >= 1 && i < y.size() ? y[i] : 0);
    };
    std::vector<double> xs, ys, px, py;
    for (const int no : nos)
        posicao(no, xs, ys);
    posicao(pivo, px, py);
    const std::vector<double> coef = CoeficientesPivot(xs, ys, px[0], py[0], pesoMaximo, alfa, tipo);
    corvane::Savepoint sp(ProjectConnection());
    // coef[i] belongs to nos[i], because the coordinates were pushed in the order of `nos`.
    for (std::size_t i = 0; i < nos.size(); ++i)
        ExecutaVinculado(QStringLiteral("UPDATE NOSGRUPOABSORCAO SET NGACOEFICIENTE=?1 WHERE GABID=?2 AND NGANO=?3"),
                         {coef[i], gabid, nos[i]});
    sp.release();
}

// Adds time steps to one group, one per line that does not start with '#'. When the old values are
// kept, numbering goes on from the largest stored step: after 10 steps the first new line becomes
// step 11.
bool ImportaValoresAbsorcao(const QStringList& linhas, int gabid, int valorAbsorvido, const TImportacaoUi& ui)
{
    TADOConnectionZV& db = ProjectConnection();
    return ImportaEmTransacao(db, ui, textoDaFalha, [&] {
        int passo =
            ValorVinculado(QStringLiteral("SELECT MAX(VAVPASSOTEMPO) FROM VELABSORCAOVARIAVEL WHERE GABID=?1"), {gabid})
                .toInt();
        if (passo > 0 && pergunta(ui, traduz("Deseja remover os valores existentes?"))) {
            ExecutaVinculado(QStringLiteral("DELETE FROM VELABSORCAOVARIAVEL WHERE GABID=?1"), {gabid});
            passo = 0;
        }
        corvane::SqliteStatement ins(db.handle(), QStringLiteral("INSERT INTO VELABSORCAOVARIAVEL (GABID, "
                                                                 "VAVPASSOTEMPO, VAVELEVACAO, VAVVELOCIDADEX, "
                                                                 "VAVVELOCIDADEY) VALUES (?1,?2,?3,?4,?5)"));
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            if (linhas[i].startsWith(QLatin1Char('#')))
                continue;
            TLinhaImportacao l(linhas[i], static_cast<int>(i + 1));
            // Field 1 is not read; values start at field 2, level first and then the two
            // velocities. With both absorbed they are fields 2, 3 and 4; with velocity alone, 2
            // and 3.
            int campo = 2;
            // What the group does not absorb stays a null variant and is bound as such.
            QVariant nivel, u, v;
            if (valorAbsorvido & 1)
                nivel = l.real(campo++);
            if (valorAbsorvido & 2) {
                u = l.real(campo++);
                v = l.real(campo++);
            }
            // `campo` already points one past the last field read, so the line must hold campo - 1
            // fields.
            l.confere(campo - 1);
            ins.reset();
            ins.bind(1, gabid);
            ins.bind(2, ++passo);
            ins.bind(3, nivel);
            ins.bind(4, u);
            ins.bind(5, v);
            ins.step();
        }
    });
}

void RemoveValorAbsorcao(int gabid, int passo)
{
    RemovePassoRenumerando(QStringLiteral("VELABSORCAOVARIAVEL"), col::VELABSORCAOVARIAVEL::VAVPASSOTEMPO,
                           QStringLiteral("GABID=?1"), {gabid}, passo);
}

// The weights of the groups.
namespace {
// A node counted inside within the point test's tolerance may sit a hair
// beyond a side: its offset is taken as the side's, so the weight is 0, never
// the NaN of a negative base under a fractional exponent.
double lei(double xi, double eta, double pmax, double alfa, int tipo)
{
    xi = std::min(xi, 1.0);
    eta = std::min(eta, 1.0);
    // Both laws give pmax at the centre and 0 at a side for a positive alfa, but fall off
    // differently. With xi 0.5, eta 0, alfa 2 and pmax 1, the first gives 1 - 0.25 = 0.75 and the
    // second 0.5 squared = 0.25.
    if (tipo == 1)
        return pmax * (1 - std::pow(xi, alfa)) * (1 - std::pow(eta, alfa));
    return pmax * std::pow(1 - xi, alfa) * std::pow(1 - eta, alfa);
}
} // namespace

// Turns the four corners by the angle, in degrees counterclockwise, about the centre. They go
// round the rectangle in sequence, as a quadrilateral needs. Length 4, width 2 and angle 90 about
// the origin put the first corner, (-2, 1) before turning, at (-1, -2).
void CantosRetangulo(const TRetanguloAbsorcao& r, double xs[4], double ys[4])
{
    const double t = r.angulo * std::numbers::pi / 180;
    const double c = std::cos(t), s = std::sin(t);
    const double u[4] = {-r.comprimento / 2, r.comprimento / 2, r.comprimento / 2, -r.comprimento / 2};
    const double v[4] = {r.largura / 2, r.largura / 2, -r.largura / 2, -r.largura / 2};
    for (int k = 0; k < 4; ++k) {
        xs[k] = r.x0 + u[k] * c - v[k] * s;
        ys[k] = r.y0 + u[k] * s + v[k] * c;
    }
}

double PesoAbsorcao(const TRetanguloAbsorcao& r, double x, double y)
{
    const double t = r.angulo * std::numbers::pi / 180;
    const double c = std::cos(t), s = std::sin(t);
    // The inverse turn of CantosRetangulo: a is the offset along the length and b along the width.
    // Divided by the half sides they become 0 at the centre and 1 at a side, whatever the angle.
    const double a = (x - r.x0) * c + (y - r.y0) * s;
    const double b = (y - r.y0) * c - (x - r.x0) * s;
    return lei(std::fabs(a) / (r.comprimento / 2), std::fabs(b) / (r.largura / 2), r.pesoMaximo, r.alfa, r.tipo);
}

std::vector<std::pair<int, double>> NosNoRetangulo(const TRetanguloAbsorcao& r, const std::vector<double>& x,
                                                   const std::vector<double>& y)
{
    double xs[4], ys[4];
    CantosRetangulo(r, xs, ys);
    std::vector<std::pair<int, double>> dentro;
    // The shorter array sets the limit, so unequal coordinate arrays are not read past their end.
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i)
        if (PontoNoQuadrilatero(x[i], y[i], xs[0], xs[1], xs[2], xs[3], ys[0], ys[1], ys[2], ys[3]))
            dentro.emplace_back(static_cast<int>(i + 1), PesoAbsorcao(r, x[i], y[i]));
    return dentro;
}

// Weighs nodes by their x and y distances to the pivot, each scaled by the largest one found on
// that axis. The result follows the order of `xs`, and `ys` must be at least as long.
std::vector<double> CoeficientesPivot(const std::vector<double>& xs, const std::vector<double>& ys, double xp,
                                      double yp, double pesoMaximo, double alfa, int tipo)
{
    // The smallest normal double keeps the divisors above zero: when all nodes share the pivot's
    // x, the ratio is 0 / dx = 0 and not a NaN.
    double dx = 2.2250738585072014e-308, dy = 2.2250738585072014e-308;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        dx = std::max(dx, std::fabs(xs[i] - xp));
        dy = std::max(dy, std::fabs(ys[i] - yp));
    }
    // The margin keeps the farthest node from a weight of 0. With a largest distance of 100 the
    // divisor is 105 and the ratio 0.952, which for alfa 1 leaves a factor of about 0.048.
    dx *= 1.05;
    dy *= 1.05;
    std::vector<double> coef(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i)
        coef[i] = lei(std::fabs(xs[i] - xp) / dx, std::fabs(ys[i] - yp) / dy, pesoMaximo, alfa, tipo);
    return coef;
}

// The import of whole groups from one text file.
namespace {

// A failure of the whole import with the text the user sees.
struct FalhaImportacao {
    QString mensagem;
};

[[noreturn]] void formatoIncorreto()
{
    throw FalhaImportacao{TextoFormatoIncorreto()};
}

// A field that cannot be read refuses the whole file with the general format text, in place of the
// reader's own message.
int inteiro(TLinhaImportacao& l, int campo)
{
    try {
        return l.inteiro(campo);
    } catch (const corvane::ComponentError&) {
        formatoIncorreto();
    }
}

double real(TLinhaImportacao& l, int campo)
{
    try {
        return l.real(campo);
    } catch (const corvane::ComponentError&) {
        formatoIncorreto();
    }
}

// The data lines of the file and the number of each in the file.
struct LinhasDados {
    QStringList textos;
    // Runs parallel to `textos`: entry i is the file line, counted from 1, that textos[i] came
    // from.
    std::vector<int> numeros;
};

// The group count of the header (data line 1, field 1); a file without one,
// or with a negative count, is refused.
int contaGrupos(const QStringList& textos, const std::vector<int>& numeros)
{
    if (textos.isEmpty())
        formatoIncorreto();
    TLinhaImportacao h(textos[0], numeros[0]);
    const int n = inteiro(h, 1);
    if (n < 0)
        formatoIncorreto();
    return n;
}

struct Grupo {
    int tipo = 0;    // 0 permanent, 1 variable
    int absorve = 0; // 1 level, 2 velocity, 3 both
    // Stays 0 until insereGrupo draws the id. grupoDe also returns 0 for a free node, so
    // nosListados run before that would take each free node for a repeat.
    int gabid = 0;
    double nivel = 0, u = 0, v = 0;
};

// The values of group j (1-based) on a values line: level, U, V, each 0 when
// not absorbed. Level only: field j + 1; velocity only: U 2j, V 2j + 1; both:
// U 3j − 1, V 3j, level 3j + 1.
void valores(TLinhaImportacao& l, int j, int absorve, double& nivel, double& u, double& v)
{
    nivel = u = v = 0;
    if (absorve == 1) {
        nivel = real(l, j + 1);
    } else if (absorve == 2) {
        u = real(l, 2 * j);
        v = real(l, 2 * j + 1);
    } else {
        u = real(l, 3 * j - 1);
        v = real(l, 3 * j);
        nivel = real(l, 3 * j + 1);
    }
}

// The fields of a values line of `grupos` groups that absorb alike: the
// index and each group's columns (valores).
int camposValores(std::size_t grupos, int absorve)
{
    // For two groups that absorb both, 1 + 2 * 3 = 7, which matches the last column that valores
    // reads for group 2, the level at 3 * 2 + 1.
    return 1 + static_cast<int>(grupos) * (absorve == 1 ? 1 : absorve == 2 ? 2 : 3);
}

// One run of the group import. It keeps references to the data lines, the mesh and the callbacks,
// so these must outlive it, and it is meant for a single executa(), which depends on what each
// step leaves in the members.
class Importacao {
public:
    Importacao(const LinhasDados& dados, int mdhid, int m, const TMalhaAbsorcao& malha, const TImportacaoUi& ui)
        : d_(dados.textos),
          numeros_(dados.numeros),
          mdhid_(mdhid),
          m_(m),
          malha_(malha),
          ui_(ui),
          insNo_(ProjectConnection().handle(), QStringLiteral("INSERT INTO NOSGRUPOABSORCAO (GABID, NGANO, "
                                                              "NGACOEFICIENTE, MDHID) VALUES (?1,?2,?3,?4)"))
    {
        // Read at construction, so old groups that are to go must be deleted before the object is
        // made, or their nodes would still count as taken.
        donos_.carrega(mdhid);
    }

    void executa()
    {
        leCabecalho();
        passo();
        // A group's row comes before its nodes, which need its id, and the groups go in file
        // order, so a node named by two of them stays with the first.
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
    // Data lines are numbered without blank and '#' lines. A number past the end means that the
    // file is shorter than its header says, and it is refused.
    TLinhaImportacao linha(int n) const // data line n, 1-based
    {
        if (n < 1 || n > d_.size())
            formatoIncorreto();
        return TLinhaImportacao(d_[n - 1], numeros_[static_cast<std::size_t>(n - 1)]);
    }

    void leCabecalho()
    {
        const int n = contaGrupos(d_, numeros_);
        TLinhaImportacao h = linha(1);
        automatico_ = inteiro(h, 2) >= 1;
        // Every group has its line or two after the header, so a count the
        // file cannot hold is refused before anything is sized from it.
        const qsizetype porGrupo = automatico_ ? 1 : 2;
        // With 6 data lines and listed nodes, (6 - 1) / 2 = 2 groups are the most that fit, so a
        // count of 3 is refused here.
        if (n > (d_.size() - 1) / porGrupo)
            formatoIncorreto();
        grupos_.resize(n);
        for (int j = 1; j <= n; ++j) {
            // The header holds the count, the mode, then all types, then all absorbed kinds. For 2
            // groups the types are fields 3 and 4 and the kinds 5 and 6, hence 2 * n + 2 fields.
            grupos_[j - 1].tipo = inteiro(h, j + 2);
            grupos_[j - 1].absorve = inteiro(h, n + j + 2);
            // The value columns of a group follow from its number and what it
            // absorbs, so one file can only hold groups that absorb alike.
            if (grupos_[j - 1].absorve < 1 || grupos_[j - 1].absorve > 3 ||
                grupos_[j - 1].absorve != grupos_[0].absorve)
                formatoIncorreto();
        }
        h.confere(2 * n + 2);
        primeiraValores_ = n * (automatico_ ? 1 : 2) + 2;
    }

    void insereGrupo(int j)
    {
        Grupo& g = grupos_[j - 1];
        // A permanent group takes its values from the first values line and keeps them in its own
        // row. A variable one is stored with zeros here and gets its values in series().
        if (g.tipo != 1) {
            TLinhaImportacao l = linha(primeiraValores_);
            valores(l, j, g.absorve, g.nivel, g.u, g.v);
            l.confere(camposValores(grupos_.size(), g.absorve));
        }
        g.gabid = NovoIdRegistro(QStringLiteral("GRUPOABSORCAO"), col::GRUPOABSORCAO::GABID);
        ExecutaVinculado(QStringLiteral("INSERT INTO GRUPOABSORCAO (GABID, GABTITULO, GABTIPOABSORCAO, "
                                        "GABVALORABSORVIDO, GABELEVACAO, GABVELOCIDADEX, GABVELOCIDADEY, MDHID) "
                                        "VALUES (?1,?2,?3,?4,?5,?6,?7,?8)"),
                         {g.gabid, titulo(j), QString::number(g.tipo), g.absorve, g.nivel, g.u, g.v, mdhid_});
    }
    // Titles go on from the m_ groups already there: with 3 kept, the first imported group is
    // called 4.
    QString titulo(int j) const { return QString::number(m_ + j); }

    // Stores one node; false when the database refused it.
    bool insereNo(int gabid, int no, double coef)
    {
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
        TLinhaImportacao nos = linha(2 * j);
        TLinhaImportacao coefs = linha(2 * j + 1);
        // Both lines read whole before a value is looked at: a decimal comma
        // would make other numbers of them.
        const int k = inteiro(nos, 1);
        std::vector<int> numeros;
        std::vector<double> coeficientes;
        for (int t = 1; t <= k; ++t) {
            numeros.push_back(inteiro(nos, t + 1));
            coeficientes.push_back(real(coefs, t));
        }
        nos.confere(k + 1);
        coefs.confere(k);
        for (int t = 1; t <= k; ++t) {
            const int no = numeros[static_cast<std::size_t>(t - 1)];
            if (no < 1 || no > malha_.totalNos)
                throw FalhaImportacao{Format(traduz("Erro na linha %d, o nó %d não existe na malha."), {2 * j, no})};
            const double coef = coeficientes[static_cast<std::size_t>(t - 1)];
            if (coef < 0 || coef > 1)
                throw FalhaImportacao{
                    traduz("O Coeficiente de Absorção deve ser preenchido com um valor compreendido entre 0 e 1.")};
            const int dono = donos_.grupoDe(no);
            // marca() below records each node as it is stored, so finding this same group as owner
            // means that the list repeats the number.
            if (dono == g.gabid) {
                if (ui_.showError)
                    ui_.showError(Format(traduz("O nó %d aparece mais de 1 vez na lista de nós."), {no}));
                return; // the rest of this group is skipped
            }
            if (dono) {
                if (ui_.addLog)
                    ui_.addLog(TextoNoEmOutroGrupo(no, donos_.titulo(dono)));
                // A node of another group costs only itself; the list goes on with the next one.
                continue;
            }
            if (!insereNo(g.gabid, no, coef))
                return;
            // Without this mark, neither a repeat in this list nor a claim by a later group of the
            // file would be noticed.
            donos_.marca(no, g.gabid, titulo(j));
        }
    }

    // Takes the group's nodes from a rectangle given on its single line, line j + 1 after the
    // header. Its eight fields are length, width, centre x and y, angle, largest weight, exponent
    // and law.
    void nosAutomaticos(int j)
    {
        const Grupo& g = grupos_[j - 1];
        TLinhaImportacao l = linha(j + 1);
        TRetanguloAbsorcao r;
        r.comprimento = real(l, 1);
        r.largura = real(l, 2);
        r.x0 = real(l, 3);
        r.y0 = real(l, 4);
        r.angulo = real(l, 5);
        r.pesoMaximo = real(l, 6);
        r.alfa = real(l, 7);
        // Any number other than 1 selects the second law.
        r.tipo = inteiro(l, 8) == 1 ? 1 : 2;
        l.confere(8);
        // Only the centre is converted; length and width are used as read. It must happen before
        // the search, which compares the rectangle with the mesh coordinates.
        if (malha_.centroParaMetrico)
            malha_.centroParaMetrico(r.x0, r.y0);
        const std::vector<double>* x = nullptr;
        const std::vector<double>* y = nullptr;
        if (malha_.coordenadas)
            malha_.coordenadas(x, y);
        // Stands in when no coordinates are given: no node is then found, and the message below is
        // shown.
        static const std::vector<double> vazio;
        const auto dentro = NosNoRetangulo(r, x ? *x : vazio, y ? *y : vazio);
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

    // Stores the values lines as time steps 1, 2, 3 and so on for the variable groups. The step is
    // the line's position among the values lines, not its first field.
    void series()
    {
        corvane::SqliteStatement ins(ProjectConnection().handle(),
                                     QStringLiteral("INSERT INTO VELABSORCAOVARIAVEL (GABID, VAVPASSOTEMPO, "
                                                    "VAVVELOCIDADEX, VAVVELOCIDADEY, VAVELEVACAO) VALUES "
                                                    "(?1,?2,?3,?4,?5)"));
        int s = 0;
        for (int n = primeiraValores_; n <= d_.size(); ++n) {
            ++s;
            TLinhaImportacao l = linha(n);
            for (int j = 1; j <= int(grupos_.size()); ++j) {
                const Grupo& g = grupos_[j - 1];
                // Permanent groups still own columns in the line, so they are passed over without
                // changing the column numbers of the others.
                if (g.tipo != 1)
                    continue;
                double nivel, u, v;
                valores(l, j, g.absorve, nivel, u, v);
                ins.reset();
                ins.bind(1, g.gabid);
                ins.bind(2, s);
                ins.bind(3, u);
                ins.bind(4, v);
                ins.bind(5, nivel);
                ins.step();
            }
            // All groups absorb alike, as leCabecalho demands, so the first one settles the width.
            // Without groups a line may hold just its index.
            l.confere(camposValores(grupos_.size(), grupos_.empty() ? 1 : grupos_.front().absorve));
            passo();
        }
    }

    const QStringList& d_;
    const std::vector<int>& numeros_; // each data line's number in the file
    int mdhid_, m_;
    const TMalhaAbsorcao& malha_;
    const TImportacaoUi& ui_;
    corvane::SqliteStatement insNo_;
    TNosDosGrupos donos_;
    std::vector<Grupo> grupos_;
    bool automatico_ = false;
    int primeiraValores_ = 2;
};

LinhasDados linhasDeDados(const QStringList& linhas)
{
    LinhasDados d;
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (!linhas[i].trimmed().isEmpty() && !linhas[i].startsWith(QLatin1Char('#'))) {
            d.textos << linhas[i];
            d.numeros.push_back(static_cast<int>(i + 1));
        }
    return d;
}

} // namespace

bool ImportaGruposAbsorcao(const QStringList& linhas, int mdhid, const TMalhaAbsorcao& malha, const TImportacaoUi& ui)
{
    TADOConnectionZV& db = ProjectConnection();
    const bool ok = ImportaEmTransacao(db, EsperaFechadaNaFalha(ui), textoDaFalha, [&] {
        try {
            // A header the import cannot read refuses the file before the old groups are touched.
            const LinhasDados dados = linhasDeDados(linhas);
            // Called only for its refusal; the count itself is read again by leCabecalho.
            contaGrupos(dados.textos, dados.numeros);
            int m =
                ValorVinculado(QStringLiteral("SELECT COUNT(*) FROM GRUPOABSORCAO WHERE MDHID=?1"), {mdhid}).toInt();
            // When the old groups are kept, m stays at their count and the new titles follow on.
            // Otherwise it returns to 0 and titles start at 1.
            if (m > 0 && ui.confirm && ui.confirm(traduz("Deseja remover os grupos já existentes?"))) {
                ExecutaVinculado(QStringLiteral("DELETE FROM GRUPOABSORCAO WHERE MDHID=?1"), {mdhid});
                m = 0;
            }
            if (ui.hourGlass)
                ui.hourGlass(true);
            if (ui.waitStart)
                ui.waitStart(static_cast<int>(dados.textos.size()));
            Importacao(dados, mdhid, m, malha, ui).executa();
        } catch (const FalhaImportacao& f) {
            // FalhaImportacao is a plain struct, not a std::exception such as textoDaFalha takes,
            // so it is exchanged here before it leaves the transaction's body.
            throw EImportacaoRecusada(f.mensagem);
        }
    });
    if (ok) {
        if (ui.waitClose)
            ui.waitClose();
        if (ui.hourGlass)
            ui.hourGlass(false);
    }
    return ok;
}
