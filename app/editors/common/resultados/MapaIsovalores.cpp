/*
 * Writes values given at points to a text table and has the map program draw them as isolines over
 * an optional base map. LeOpcoesIsovalores copies the dialog frame into a plain struct, so the
 * later steps need no widgets, and ParametrosIsovalores turns that struct into the arguments of
 * DesenhaIsolinhas. MapaIsovalores runs the steps in order: the table comes first, because writing
 * it yields the value range the isolines need. The map program object is shared through
 * SurferDoModulo, so the drawing ends by restoring its window on success and on failure alike.
 */
#include "MapaIsovalores.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <limits>
#include <stdexcept>

#include "ArquivosRascunho.h"
#include "ComposicaoMapa.h"
#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "EditNum.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "PlotDocument.h"
#include "SettingsFrames.h"
#include "SharedRoutines.h"
#include "ShellState.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

TOpcoesIsovalores LeOpcoesIsovalores(const TframeIsolinha& f, bool mapaBase, const QString& arquivoMapaBase,
                                     double extensaoX, double extensaoY, const QString& pastaRascunho)
{
    TOpcoesIsovalores o;
    o.mapaBase = mapaBase;
    o.arquivoMapaBase = arquivoMapaBase;
    o.usaPadraoIsolinha = f.chkUsaPadraoIsolinha->isChecked();
    o.arquivoNiveis = f.txtNomeArquivoLVL->text();
    o.escalaCores = f.chkEscalaCores->isChecked();
    o.escalaEsquerda = f.txtEscalaLeft->Value();
    o.escalaTopo = f.txtEscalaTop->Value();
    o.escalaAltura = f.txtEscalaAltura->Value();
    o.escalaLargura = f.txtEscalaLargura->Value();
    // The position in the list is itself the method number handed to DesenhaIsolinhas, with no
    // table between them, so reordering the items would select other methods.
    o.metodo = f.cmbMetodoInterpolacao->currentIndex();
    o.gradeXMin = f.txtMinimoDirX->Value();
    o.gradeXMax = f.txtMaximoDirX->Value();
    o.gradeYMin = f.txtMinimoDirY->Value();
    o.gradeYMax = f.txtMaximoDirY->Value();
    o.subDivisoesX = f.txtSubDivisoesDirX->Value();
    o.subDivisoesY = f.txtSubDivisoesDirY->Value();
    o.modoSubdivisao = f.rgrModoSubdivisao->ItemIndex();
    o.formatoRotulo = f.rgrFormatoLabel->ItemIndex();
    o.casasDecimais = f.txtDigitosDecimais->Value();
    o.digitosSignificativos = f.txtDigitosSig->Value();
    o.extensaoX = extensaoX;
    o.extensaoY = extensaoY;
    o.pastaRascunho = pastaRascunho;
    return o;
}

QString MapaBaseDaMalha(int malid)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MALNOMEARQUIVOGRAFICOBASE FROM MALHA WHERE MALID = :MALID"));
    q.SetParam(QStringLiteral("MALID"), malid, ftInteger);
    q.Open();
    // Eof is tested before the field is read. A missing mesh row, an empty name and a name of
    // blanks all end in the same empty result.
    const QString nome = q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
    if (nome.isEmpty())
        return {};
    // The mesh belongs to the active study: its "Mapas" folder.
    return QDir(DiretorioBase()).filePath(QStringLiteral("Mapas/") + nome);
}

void EscreveArquivoIsovalores(const QString& arquivo, std::span<const double> x, std::span<const double> y,
                              std::span<const double> valores, double& minimo, double& maximo)
{
    // The loop below runs to the size of x and indexes the other two spans with it, so a shorter
    // one would be read past its end.
    if (x.size() != y.size() || x.size() != valores.size())
        throw std::invalid_argument("EscreveArquivoIsovalores: arrays of different lengths");
    // Start values for the running range: with 2, 5, 3 it goes from 2..2 to 2..5 and stays there.
    // Without points they are returned as they are, with minimo above maximo.
    minimo = std::numeric_limits<double>::max();
    maximo = -1e200;
    QByteArray texto = "X Y VALOR\r\n";
    const QString formato = QStringLiteral("%g %g %g");
    for (size_t i = 0; i < x.size(); ++i) {
        texto += FormataPonto(formato, {x[i], y[i], valores[i]}).toUtf8();
        texto += "\r\n";
        minimo = std::min(minimo, valores[i]);
        maximo = std::max(maximo, valores[i]);
    }
    // QSaveFile writes to a temporary file and replaces the target in commit, so a failure in one
    // of the three steps leaves an earlier table untouched. Comparing the written count also
    // catches a partial write.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size() || !f.commit())
        throw std::runtime_error(Format(traduz("Não foi possível gravar o arquivo %s."), {arquivo}).toStdString());
}

TParamIsolinhas ParametrosIsovalores(const TOpcoesIsovalores& o, const QString& titulo, double minimo, double maximo,
                                     int numPontos)
{
    const QDir rascunho(o.pastaRascunho);
    TParamIsolinhas p;
    p.desenha = true;
    p.niveisPrescritos = o.usaPadraoIsolinha;
    p.naoUsado = false;
    p.escalaCores = o.escalaCores;
    p.apagaDados = false;
    p.apagaGrade = false;
    p.titulo = titulo.toStdString();
    p.arquivoDados = rascunho.filePath(kArquivoIsovalores).toStdString();
    p.arquivoGrade = rascunho.filePath(kArquivoGradeIsovalores).toStdString();
    p.arquivoNiveis = o.arquivoNiveis.toStdString();
    p.escalaEsquerda = o.escalaEsquerda;
    p.escalaTopo = o.escalaTopo;
    p.escalaAltura = o.escalaAltura;
    p.escalaLargura = o.escalaLargura;
    p.minimo = minimo;
    p.maximo = maximo;
    p.gradeXMin = o.gradeXMin;
    p.gradeXMax = o.gradeXMax;
    p.gradeYMin = o.gradeYMin;
    p.gradeYMax = o.gradeYMax;
    p.subDivisoesX = o.subDivisoesX;
    p.subDivisoesY = o.subDivisoesY;
    p.extensaoX = o.extensaoX;
    p.extensaoY = o.extensaoY;
    p.numPontos = numPontos;
    // Columns count from 1, so 3 is VALOR in the table written by EscreveArquivoIsovalores.
    p.colunaValor = 3;
    p.modoEscala = ModoEscalaSubdivisao(o.modoSubdivisao);
    p.formatoRotulo = o.formatoRotulo;
    p.casasDecimais = int(Round(o.casasDecimais));
    p.digitosSignificativos = int(Round(o.digitosSignificativos));
    p.passesFiltro = 0;
    p.arquivoBranco.clear();
    p.perguntaRefazGrade = false;
    p.inverteNiveis = false;
    p.limiteRaioX = 0;
    p.limiteRaioY = 0;
    p.valorLimite = 0;
    p.pastaRascunho = o.pastaRascunho.toStdString();
    return p;
}

void MapaIsovalores(QWidget* janela, const TOpcoesIsovalores& o, std::span<const double> x, std::span<const double> y,
                    std::span<const double> valores, const QString& titulo, const std::function<void(bool)>& ampulheta)
{
    QCoreApplication::processEvents();
    // The hour-glass goes off on every way out, a failed table included.
    struct Ampulheta {
        const std::function<void(bool)>& f;
        bool ligada = false;
        void liga()
        {
            if (f)
                f(true);
            ligada = true;
        }
        void desliga()
        {
            // The flag lets desliga run twice: fecha switches the hour-glass off, and the
            // destructor then finds nothing to do.
            if (ligada && f)
                f(false);
            ligada = false;
        }
        ~Ampulheta() { desliga(); }
    } cursor{ampulheta};
    cursor.liga();
    const QString mapaBase = o.mapaBase ? o.arquivoMapaBase : QString();
    double minimo = 0, maximo = 0;
    // Built just for the path of the table. The real range is known after the table is written, so
    // the parameters are built again for the isolines.
    const TParamIsolinhas semValores = ParametrosIsovalores(o, titulo, 0, 0, 0);
    EscreveArquivoIsovalores(QString::fromStdString(semValores.arquivoDados), x, y, valores, minimo, maximo);

    TAppSurfer& s = SurferDoModulo();
    s.SetScreenUpdating(false);
    TPlotDocument plot;
    // From here the map program is shown and released whatever happens; a
    // failure of the map comes first, then one of the closing.
    auto fecha = [&] {
        cursor.desliga();
        s.SetVisible(true);
        if (s.GetVisible())
            s.SetScreenUpdating(true);
        s.Maximiza(plot);
        s.DisConnect();
    };
    try {
        DesenhaMapaBase(plot, mapaBase.toStdString(), o.mapaBase, false, true);
        int32_t metodo = o.metodo;
        bool ofereceGrande = false;
        DesenhaIsolinhas(janela, plot, metodo, ofereceGrande,
                         ParametrosIsovalores(o, titulo, minimo, maximo, static_cast<int>(x.size())));
    } catch (...) {
        // A std::exception from the closing is dropped here, so that the rethrow below still
        // passes on the failure of the map itself.
        try {
            fecha();
        } catch (const std::exception&) {
        }
        throw;
    }
    // Outside the try block, so an error in closing reaches the caller without fecha being run a
    // second time.
    fecha();
}
